#!/usr/bin/env python3
"""The licence texts as the installer ships them, beside the program: every component
compiled into the Qt libraries and the MinGW-w64 run-time with its licence, nothing of
what was left out of the build, the font's licence with its copyright lines, all with
Windows line ends; and the Qt source archive that NOTICE.txt offers, next to the
installer, holding the Debian source package as fetched and the recipe.
  test_notices.py BUILD_DIR QT_SOURCE_ARCHIVE"""

import hashlib
import pathlib
import re
import subprocess
import sys
import tarfile
import tempfile

build, archive = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


# Components of the Qt libraries that ship, by the names their attribution gives them.
SHIPPED = [
    "PCRE2",
    "Efficient Binary-Decimal and Decimal-Binary Conversion Routines for IEEE Doubles",
    "Easing Equations by Robert Penner",
    "Freetype 2",
    "HarfBuzz-NG",
    "LibPNG",
    "Data Compression Library (zlib)",
    "MD4C",
    "TinyCBOR",
    "Unicode Character Database (UCD)",
    "Anti-aliasing rasterizer from FreeType 2",
]
# Third-party code of the Qt source that is not in the shipped libraries: left out of the
# build (JPEG, Vulkan, X11, networking, Android, WebAssembly) or only in Qt Test.
LEFT_OUT = ["LibJPEG-turbo", "Vulkan Memory Allocator", "XCB-XInput", "libpsl",
            "Native Style for Android", "Valgrind", "Linux Performance Events", "Gradle wrapper"]
RUNTIME = ["GCC RUNTIME LIBRARY EXCEPTION", "mingw-w64-libraries/winpthreads/*",
           "License: ZPL-2.1"]

with tempfile.TemporaryDirectory() as folder:
    subprocess.run(["cmake", "--install", str(build), "--prefix", folder],
                   check=True, stdout=subprocess.DEVNULL)
    installed = pathlib.Path(folder)
    texts = {p.name: p.read_bytes() for p in installed.glob("*.txt")}
    for name in ["NOTICE.txt", "THIRD-PARTY-NOTICES.txt", "LiberationSans-OFL.txt",
                 "LGPL-3.0-only.txt", "GPL-3.0-only.txt", "LICENSE.txt"]:
        check(name in texts, f"{name} is not installed beside the program")
    # The program's own licence, the GPL version 3 in full (GPL-3.0-or-later).
    licence = (pathlib.Path(__file__).parents[2] / "LICENSE").read_bytes()
    check(texts.get("LICENSE.txt") == licence.replace(b"\n", b"\r\n"),
          "LICENSE.txt is not the project's LICENSE with Windows line ends")
    check(b"GNU GENERAL PUBLIC LICENSE\n                       Version 3, 29 June 2007" in licence,
          "LICENSE is not the GNU GPL version 3")
    for name, data in texts.items():
        bare = len(re.findall(rb"(?<!\r)\n", data))
        check(bare == 0 and data.endswith(b"\r\n"), f"{name}: {bare} lines without CRLF end")
        try:
            data.decode("utf-8")
        except UnicodeDecodeError as error:
            failures.append(f"{name} is not UTF-8: {error}")

notices = texts.get("THIRD-PARTY-NOTICES.txt", b"").decode("utf-8", "replace")
headings = set(re.findall(r"^-{78}\r\n(.*?)(?:, version [^\r]*)?\r$", notices, re.M))
for name in SHIPPED:
    check(name in headings, f"THIRD-PARTY-NOTICES.txt has no section for «{name}»")
for name in LEFT_OUT:
    check(not any(h.startswith(name) for h in headings),
          f"THIRD-PARTY-NOTICES.txt names «{name}», which is not in the shipped libraries")
for text in RUNTIME:
    check(text in notices, f"THIRD-PARTY-NOTICES.txt lacks «{text}» of the MinGW-w64 run-time")
# The licence texts themselves, not only their names: FreeType's, PCRE2's and zlib's.
for phrase in ["The FreeType Project LICENSE", "PCRE2 LICENCE",
               "This software is provided 'as-is', without any express or implied"]:
    check(phrase in notices, f"THIRD-PARTY-NOTICES.txt lacks the licence text «{phrase}»")

font = texts.get("LiberationSans-OFL.txt", b"").decode("utf-8", "replace")
check(font.startswith("Digitized data copyright") and "Reserved Font Name Liberation" in font,
      "LiberationSans-OFL.txt does not start with the font's copyright lines")
check("SIL OPEN FONT LICENSE Version 1.1 - 26 February 2007" in font, "no OFL text in it")
check("common-licenses" not in font and "GPL" not in font,
      "LiberationSans-OFL.txt still points at a Debian path or the GPL")

notice = texts.get("NOTICE.txt", b"").decode("utf-8", "replace")
check(archive.name in notice, f"NOTICE.txt does not name {archive.name}")
check("apt-get source" not in notice, "NOTICE.txt still offers the source as an apt-get command")
check(archive.is_file(), f"no {archive} next to the installer")
if archive.is_file():
    with tarfile.open(archive) as tar:
        members = {m.name.split("/", 1)[1]: m for m in tar.getmembers() if m.isfile()}
        for name in ["build_qt.sh", "mingw-w64-x86_64.cmake"]:
            check(name in members, f"the archive lacks the recipe's {name}")
        dsc = [n for n in members if n.endswith(".dsc")]
        check(len(dsc) == 1, f"the archive holds {len(dsc)} .dsc files")
        if len(dsc) == 1:
            text = tar.extractfile(members[dsc[0]]).read().decode("utf-8")
            listed = re.findall(r"^ ([0-9a-f]{64}) (\d+) (\S+)$",
                                text.split("Checksums-Sha256:")[1].split("\nFiles:")[0], re.M)
            check(len(listed) >= 2, "the .dsc lists no source tarballs")
            for digest, size, name in listed:
                if name not in members:
                    failures.append(f"the archive lacks {name}, which the .dsc lists")
                    continue
                data = tar.extractfile(members[name]).read()
                check(hashlib.sha256(data).hexdigest() == digest and len(data) == int(size),
                      f"{name} in the archive is not the one the .dsc lists")

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
sys.exit(1 if failures else 0)
