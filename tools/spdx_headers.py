#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
"""The licence header every tracked source carries: an SPDX identifier and a copyright
line, in the file's own comments, first (after a #! line). Adds it where it is missing
and leaves every file that has it as it is, so it can be run again at any time, after a
merge as after a new file.
  tools/spdx_headers.py            add the header where it is missing
  tools/spdx_headers.py --check    list the sources without it; exit 1 if there are any
Sources: C++ (.cpp, .h, .h.in), CMake (CMakeLists.txt, .cmake), shell (.sh) and Python
(.py), and extensionless programs whose #! line runs a shell or Python (./dev)."""

import pathlib
import subprocess
import sys

IDENTIFIER = "SPDX-License-Identifier: GPL-3.0-or-later"
COPYRIGHT = "Copyright (C) 2026 The line-length developers"
SLASHES = (".cpp", ".h", ".h.in")
HASHES = (".cmake", ".sh", ".py")
# Where the header is looked for: a #! line and the two of the header.
HEAD_LINES = 4
# The files the shipped Windows Qt is built from: their bytes name its cache entry and
# are recorded, checksum by checksum, in the source archive that reproduces it. They
# take the header with the next change of that recipe, which builds Qt afresh anyway;
# adding it alone would rebuild Qt for a comment.
QT_RECIPE = ("packaging/windows/build_qt.sh", "packaging/windows/qt_source/",
             "cmake/mingw-w64-x86_64.cmake")


def comment_of(path, text):
    name = path.name
    if name.endswith(SLASHES):
        return "//"
    if name == "CMakeLists.txt" or name.endswith(HASHES):
        return "#"
    if "." not in name and text.startswith("#!"):
        first = text.split("\n", 1)[0]
        if any(word in first for word in ("sh", "bash", "python")):
            return "#"
    return None


def has_header(text):
    return any(IDENTIFIER in line for line in text.split("\n")[:HEAD_LINES])


def with_header(text, comment):
    header = f"{comment} {IDENTIFIER}\n{comment} {COPYRIGHT}\n"
    if text.startswith("#!"):
        shebang, _, rest = text.partition("\n")
        return f"{shebang}\n{header}{rest}"
    # C++: a blank line between the header and what the file says first; a # comment
    # runs on into the file's own.
    if comment == "//" and text.strip():
        return f"{header}\n{text}"
    return f"{header}{text}"


def sources(root):
    listed = subprocess.run(["git", "-C", str(root), "ls-files", "-z"], check=True,
                            capture_output=True).stdout.decode("utf-8").split("\0")
    for name in filter(None, listed):
        if name.startswith(QT_RECIPE):
            continue
        path = root / name
        if not path.is_file() or path.is_symlink():
            continue
        try:
            text = path.read_text(encoding="utf-8")
        except UnicodeDecodeError:
            continue
        comment = comment_of(path, text)
        if comment:
            yield path, text, comment


def main(argv):
    check = argv[1:] == ["--check"]
    if argv[1:] not in ([], ["--check"]):
        sys.exit(__doc__)
    root = pathlib.Path(__file__).resolve().parent.parent
    missing = []
    count = 0
    for path, text, comment in sources(root):
        count += 1
        if has_header(text):
            continue
        missing.append(path.relative_to(root))
        if not check:
            path.write_text(with_header(text, comment), encoding="utf-8")
    if check:
        for path in missing:
            print(f"no licence header: {path}", file=sys.stderr)
        print(f"{count - len(missing)} of {count} sources carry the licence header")
        return 1 if missing else 0
    print(f"licence header added to {len(missing)} of {count} sources")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
