#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
"""The licence texts installed beside line-length.exe, written from the sources.

  notices.py third-party OUT QT_SOURCE_DIR SHIPPED_LIST GCC_COPYRIGHT MINGW_COPYRIGHT
             TRANSLATIONS_COPYRIGHT
      Every component compiled into the shipped Qt libraries, as the qt_attribution.json
      files of the Qt source that built them and its Debian copyright file record it,
      the MinGW-w64 run-time the program and those libraries load, and Qt's Russian
      texts built into the program.
  notices.py translations-source OUT PRINT_URIS VERSION
      The directions to Debian's source package qt6-translations of VERSION (the source
      of qtbase_ru.qm), from what apt-get source --print-uris printed for it: each file
      by name, size and SHA-256, in Debian's archive and in its permanent snapshot.
  notices.py notice OUT IN ARCHIVE TRANSLATIONS_SOURCE
      NOTICE.txt: IN with the source archive's size and SHA-256 and the directions to
      the translations' source (the output of translations-source) filled in.
  notices.py font OUT FONT_COPYRIGHT OFL_TEXT
      The bundled font's copyright lines (from its Debian copyright file) and its licence.
  notices.py crlf OUT IN
      A copy with Windows line ends.

Every text is written with CRLF line ends: Notepad of older Windows 10 builds shows a
file with bare LF ends as one long line.
"""

import fnmatch
import hashlib
import json
import pathlib
import posixpath
import re
import sys
import tarfile

RULE = "=" * 78
THIN = "-" * 78


def write_crlf(path, text):
    text = text.replace("\r\n", "\n").rstrip("\n") + "\n"
    pathlib.Path(path).write_bytes(text.replace("\n", "\r\n").encode("utf-8"))


def read_source_package(folder):
    """The files of the Debian source package's tarballs that the notices quote:
    the qt_attribution.json files and their licence files, and debian/copyright."""
    folder = pathlib.Path(folder)
    orig = sorted(folder.glob("*.orig.tar.*"))
    debian = sorted(folder.glob("*.debian.tar.*"))
    if len(orig) != 1 or len(debian) != 1:
        sys.exit(f"notices: expected one .orig and one .debian tarball in {folder}")
    files = {}
    with tarfile.open(orig[0]) as tar:
        for member in tar:
            if not member.isfile():
                continue
            # Drop the tarball's top folder (qtbase-everywhere-src-<version>/).
            name = member.name.split("/", 1)[1] if "/" in member.name else member.name
            base = posixpath.basename(name).lower()
            if base == "qt_attribution.json" or re.search(r"licen[cs]e|copying|copyright", base):
                files[name] = tar.extractfile(member).read().decode("utf-8", "replace")
    with tarfile.open(debian[0]) as tar:
        files["debian/copyright"] = tar.extractfile("debian/copyright").read().decode("utf-8")
    return files


def attribution_entries(files):
    for name in sorted(files):
        if posixpath.basename(name) != "qt_attribution.json":
            continue
        # Qt's files hold line breaks inside strings and repeat keys (the last one counts).
        data = json.loads(files[name], strict=False)
        for entry in data if isinstance(data, list) else [data]:
            yield posixpath.dirname(name), entry


def covers(folder, entry, shipped):
    """Whether any source compiled into the shipped libraries belongs to the entry."""
    if "Files" in entry:
        paths = [posixpath.normpath(posixpath.join(folder, f)) for f in entry["Files"].split()]
        return any(p in shipped for p in paths)
    root = posixpath.normpath(posixpath.join(folder, entry.get("Path", ".")))
    return any(s == root or s.startswith(root + "/") for s in shipped)


def attribution_text(folder, entry, files):
    lines = [THIN, entry["Name"] + (f", version {entry['Version']}" if "Version" in entry else "")]
    for key, label in (("QtUsage", "Use in Qt"), ("Homepage", "Homepage"),
                       ("License", "Licence")):
        if key in entry:
            value = entry[key]
            if key == "License" and "LicenseId" in entry:
                value += f" ({entry['LicenseId']})"
            lines.append(f"{label}: {value}")
    lines.append("")
    if "Copyright" in entry:
        lines += [entry["Copyright"].strip(), ""]
    names = entry.get("LicenseFiles", [entry["LicenseFile"]] if "LicenseFile" in entry else [])
    if "CopyrightFile" in entry:
        names = [entry["CopyrightFile"]] + names
    for name in names:
        path = posixpath.normpath(posixpath.join(folder, name))
        if path not in files:
            sys.exit(f"notices: {path}, named by {folder}/qt_attribution.json, is not in the source")
        lines += [files[path].strip(), ""]
    return "\n".join(lines)


def dep5_paragraphs(text):
    paragraphs = []
    for block in re.split(r"\n\s*\n", text.strip()):
        fields = {}
        key = None
        for line in block.splitlines():
            if line.startswith("#"):
                continue
            if line[:1] in (" ", "\t") and key:
                fields[key] += "\n" + line
            elif ":" in line:
                key, value = line.split(":", 1)
                fields[key] = value.strip()
        if fields:
            paragraphs.append(fields)
    return paragraphs


def debian_stanzas(copyright_text, shipped):
    """The Files stanzas of debian/copyright that give the licence of a shipped source
    (the last matching stanza counts), and the licence paragraphs they name."""
    paragraphs = dep5_paragraphs(copyright_text)
    stanzas = [p for p in paragraphs if "Files" in p]
    licences = {p["License"].split("\n", 1)[0].strip(): p["License"]
                for p in paragraphs if "Files" not in p and "License" in p}
    used = set()
    for source in shipped:
        owner = None
        for index, stanza in enumerate(stanzas):
            if any(fnmatch.fnmatchcase(source, pattern) for pattern in stanza["Files"].split()):
                owner = index
        if owner is not None:
            used.add(owner)
    chosen = [stanzas[i] for i in sorted(used)]
    named = set()
    for stanza in chosen:
        first = stanza["License"].split("\n", 1)[0]
        named.update(n.strip() for n in re.split(r"\bor\b|\band\b|,", first) if n.strip())
    return chosen, [licences[n] for n in sorted(named) if n in licences]


def dep5_text(fields):
    return "\n".join(f"{key}: {value}" for key, value in fields.items())


def third_party(out, source_dir, shipped_list, gcc_copyright, mingw_copyright,
                translations_copyright):
    files = read_source_package(source_dir)
    shipped = set(pathlib.Path(shipped_list).read_text().split())
    if not shipped:
        sys.exit(f"notices: {shipped_list} lists no sources")
    package = sorted(pathlib.Path(source_dir).glob("*.dsc"))[0].name[:-len(".dsc")]
    components = [(folder, entry) for folder, entry in attribution_entries(files)
                  if covers(folder, entry, shipped)]
    stanzas, licences = debian_stanzas(files["debian/copyright"], shipped)

    parts = [
        RULE,
        "Third-party software in line-length for Windows",
        RULE,
        "",
        "line-length itself and Qt are described in NOTICE.txt. This file gives the",
        "notices and licences of the other software inside the files installed here:",
        "",
        "  1. the third-party components compiled into the Qt libraries (Qt6Core.dll,",
        "     Qt6Gui.dll, Qt6Widgets.dll, platforms\\qwindows.dll and",
        "     styles\\qwindowsvistastyle.dll), as the Qt source they were built from",
        f"     ({package}) records them;",
        "  2. the same libraries' files as Debian's copyright file of that source lists",
        "     them;",
        "  3. the GCC run-time libraries libstdc++-6.dll and libgcc_s_seh-1.dll;",
        "  4. the MinGW-w64 run-time: its start-up code and C library extensions,",
        "     linked into every program and library here, and libwinpthread-1.dll;",
        "  5. Qt's Russian texts built into line-length.exe (qtbase_ru.qm, of Debian's",
        "     package qt6-translations-l10n), under the GPL version 3 with the Qt",
        "     Company GPL Exception 1.0; their source is offered as NOTICE.txt says.",
        "",
        "Debian's files (parts 2 to 5) name licence texts by their place on a Debian",
        "system (/usr/share/common-licenses/...). Of the GNU licences, the LGPL version 3",
        "and the GPL version 3 are beside this file (LGPL-3.0-only.txt, GPL-3.0-only.txt);",
        "the GCC run-time is under the GPL version 3 with the GCC Runtime Library",
        "Exception given in part 3. Where a component is offered under a choice that",
        "includes the GPL version 2 (Qt, FreeType), it is used here under the other",
        "licence (the LGPL version 3, the FreeType License).",
        "",
        RULE,
        f"1. Components compiled into the Qt libraries ({len(components)})",
        RULE,
    ]
    parts += [attribution_text(folder, entry, files) for folder, entry in components]
    parts += [
        RULE,
        f"2. Debian's copyright file of {package}: the files compiled into the Qt libraries",
        RULE,
        "",
    ]
    parts += [dep5_text(stanza) + "\n" for stanza in stanzas]
    parts += [THIN, "Licences named above", THIN, ""]
    parts += ["License: " + text + "\n" for text in licences]
    parts += [RULE, "3. libstdc++-6.dll and libgcc_s_seh-1.dll: Debian's copyright file of GCC",
              RULE, "", pathlib.Path(gcc_copyright).read_text(encoding="utf-8"),
              RULE, "4. The MinGW-w64 run-time and libwinpthread-1.dll: Debian's copyright file",
              RULE, "", pathlib.Path(mingw_copyright).read_text(encoding="utf-8"),
              RULE, "5. qtbase_ru.qm in line-length.exe: Debian's copyright file of "
              "qt6-translations-l10n",
              RULE, "", pathlib.Path(translations_copyright).read_text(encoding="utf-8")]
    write_crlf(out, "\n".join(parts))


DEBIAN = "https://deb.debian.org/debian/"
SNAPSHOT = "https://snapshot.debian.org/package/"
DIRECTIONS_START = "Where to find it"
OFFER_NOTE = "The written offer in NOTICE.txt"


def source_files(print_uris, source, version):
    """(name, size, SHA-256, pool folder) of each file of the source package, from the
    lines apt-get source --print-uris writes: 'URI' NAME SIZE SHA256:DIGEST."""
    text = pathlib.Path(print_uris).read_text(encoding="utf-8")
    files = []
    for uri, name, size, digest in re.findall(
            r"^'([^']+)' (\S+) (\d+) SHA256:([0-9a-f]{64})$", text, re.M):
        # The mirror this machine uses does not matter; the path in Debian's pool does.
        pool = re.search(r"/(pool/[^']+/)" + re.escape(name) + "$", uri)
        if not pool:
            sys.exit(f"notices: {uri} is not a file of a Debian pool:\n{text}")
        files.append((name, int(size), digest, pool.group(1)))
    dsc = f"{source}_{version.split(':')[-1]}.dsc"
    if dsc not in [f[0] for f in files] or len(files) < 2 or len({f[3] for f in files}) != 1:
        sys.exit(f"notices: apt-get source --print-uris {source}={version} names no {dsc} "
                 f"with its tarballs in one pool folder:\n{text}")
    return files


def translations_source(out, print_uris, version):
    source = "qt6-translations"
    files = source_files(print_uris, source, version)
    lines = [
        "The source of qtbase_ru.qm in line-length.exe",
        "=============================================",
        "",
        "qtbase_ru.qm, Qt's Russian texts built into line-length.exe, comes from Debian's",
        f"package qt6-translations-l10n, version {version}, under the GNU General Public",
        "License version 3 with the Qt Company GPL Exception 1.0. Its Corresponding Source",
        f"is Debian's source package {source}, version {version}: the translations of",
        "Qt's texts (translations/qtbase_ru.ts is the source of qtbase_ru.qm) and, in its",
        "debian/ folder, the rules Debian builds qtbase_ru.qm with (lrelease of Qt's",
        "tools). It is not in this archive; Debian distributes it, and these are the",
        "directions to it.",
        "",
        DIRECTIONS_START,
        "-" * len(DIRECTIONS_START),
        "Debian's archive, while the version is current there:",
        "",
        f"    {DEBIAN}{files[0][3]}",
        "",
        "and Debian's permanent copy of every version it has distributed:",
        "",
        f"    {SNAPSHOT}{source}/{version}/",
        "",
        "The files (the .dsc lists the others with the same SHA-256 values, and",
        "dpkg-source -x checks them when it unpacks the package):",
        "",
    ]
    for name, size, digest, _ in files:
        lines += [f"    {name}", f"    {size:,} bytes, SHA-256:", f"    {digest}", ""]
    lines += [OFFER_NOTE + ", installed beside line-length.exe, covers",
              "these files as well: should Debian's copies not be available, whoever",
              "distributes the installer provides them as it provides this archive."]
    write_crlf(out, "\n".join(lines))


def notice(out, template, archive, translations):
    data = pathlib.Path(archive).read_bytes()
    text = pathlib.Path(template).read_text(encoding="utf-8")
    record = pathlib.Path(translations).read_text(encoding="utf-8").replace("\r\n", "\n")
    directions = record.split(DIRECTIONS_START + "\n", 1)[1].split("\n", 1)[1]
    directions = directions.split(OFFER_NOTE, 1)[0].strip("\n")
    for key, value in (("QT_SOURCE_BYTES", f"{len(data):,}"),
                       ("QT_SOURCE_SHA256", hashlib.sha256(data).hexdigest()),
                       ("QT_TRANSLATIONS_DIRECTIONS", directions)):
        if f"@{key}@" not in text:
            sys.exit(f"notices: {template} has no @{key}@")
        text = text.replace(f"@{key}@", value)
    write_crlf(out, text)


def font(out, font_copyright, ofl_text):
    stanza = next(p for p in dep5_paragraphs(pathlib.Path(font_copyright).read_text(encoding="utf-8"))
                  if p.get("Files") == "*")
    holders = [line.strip() for line in stanza["Copyright"].splitlines() if line.strip()]
    text = "\n".join(holders) + "\n\n" + pathlib.Path(ofl_text).read_text(encoding="utf-8")
    write_crlf(out, text)


def main(argv):
    commands = {"third-party": (third_party, 6), "font": (font, 3), "notice": (notice, 4),
                "translations-source": (translations_source, 3),
                "crlf": (None, 2)}
    if len(argv) < 2 or argv[1] not in commands or len(argv) != commands[argv[1]][1] + 2:
        sys.exit(__doc__)
    if argv[1] == "crlf":
        write_crlf(argv[2], pathlib.Path(argv[3]).read_text(encoding="utf-8"))
    else:
        commands[argv[1]][0](*argv[2:])


if __name__ == "__main__":
    main(sys.argv)
