#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
"""The licence texts as the installer ships them, beside the program: every component
compiled into the Qt libraries and the MinGW-w64 run-time with its licence, nothing of
what was left out of the build, the font's licence with its copyright lines, all with
Windows line ends; Qt's Russian texts in the program with their licence; and the
source archive that NOTICE.txt offers in writing, next to the installer, holding the
Debian source package of Qt, the recipe and the record of the tools that reproduce the
libraries.
  test_notices.py BUILD_DIR QT_SOURCE_ARCHIVE
  test_notices.py BUILD_DIR QT_SOURCE_ARCHIVE --translations
      only the directions to the source of Qt's Russian texts: in NOTICE.txt and in the
      archive's record, the installed version's files as apt names them."""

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


def installed_version(package):
    return subprocess.run(["dpkg-query", "-W", "-f=${source:Version}", package], check=True,
                          capture_output=True, text=True).stdout


def source_package(tar, members, source, version):
    """The archive holds the source package whole, as its .dsc lists it."""
    dsc = f"{source}_{version.split(':')[-1]}.dsc"
    if dsc not in members:
        failures.append(f"the archive lacks {dsc}")
        return
    text = tar.extractfile(members[dsc]).read().decode("utf-8")
    listed = re.findall(r"^ ([0-9a-f]{64}) (\d+) (\S+)$",
                        text.split("Checksums-Sha256:")[1].split("\nFiles:")[0], re.M)
    check(len(listed) >= 2, f"{dsc} lists no source tarballs")
    for digest, size, name in listed:
        if name not in members:
            failures.append(f"the archive lacks {name}, which {dsc} lists")
            continue
        data = tar.extractfile(members[name]).read()
        check(hashlib.sha256(data).hexdigest() == digest and len(data) == int(size),
              f"{name} in the archive is not the one {dsc} lists")


def archive_members(tar):
    return {m.name.split("/", 1)[1]: m for m in tar.getmembers() if m.isfile()}


def finish():
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


# Components of the Qt libraries that ship, by the names their attribution gives them.
SHIPPED = [
    "PCRE2",
    "Efficient Binary-Decimal and Decimal-Binary Conversion Routines for IEEE Doubles",
    "Easing Equations by Robert Penner",
    "Freetype 2",
    "HarfBuzz-NG",
    "LibPNG",
    "Data Compression Library (zlib)",
    "TinyCBOR",
    "Unicode Character Database (UCD)",
    "Anti-aliasing rasterizer from FreeType 2",
]
# Third-party code of the Qt source that is not in the shipped libraries: left out of the
# build (JPEG, Vulkan, X11, networking, Android, WebAssembly, Markdown) or only in Qt Test.
LEFT_OUT = ["LibJPEG-turbo", "Vulkan Memory Allocator", "XCB-XInput", "libpsl", "MD4C",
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
notice = texts.get("NOTICE.txt", b"").decode("utf-8", "replace")
RECORD = "qt6-translations-source.txt"

# The source of Qt's Russian texts in the program: Debian's source package qt6-translations
# of the installed qt6-translations-l10n, given by directions, not copied. The files and
# digests are apt's (from Debian's signed index, as the .dsc lists them); without apt's
# answer there is nothing to check the directions against.
if len(sys.argv) == 4 and sys.argv[3] == "--translations":
    version = installed_version("qt6-translations-l10n")
    apt = subprocess.run(["apt-get", "source", "--print-uris", f"qt6-translations={version}"],
                         capture_output=True, text=True)
    listed = re.findall(r"^'[^']*/(pool/[^']+/)(\S+)' \2 (\d+) SHA256:([0-9a-f]{64})$",
                        apt.stdout, re.M)
    dsc = f"qt6-translations_{version.split(':')[-1]}.dsc"
    if apt.returncode != 0 or dsc not in [name for _, name, _, _ in listed]:
        failures.append(f"apt-get source --print-uris qt6-translations={version} names no "
                        f"{dsc} (exit {apt.returncode}): {apt.stdout.strip()} {apt.stderr.strip()}")
    check(len(listed) >= 3, f"apt names {len(listed)} files of qt6-translations, not the .dsc "
          "and its tarballs")
    record = ""
    check(archive.is_file(), f"no {archive} next to the installer")
    if archive.is_file():
        with tarfile.open(archive) as tar:
            members = archive_members(tar)
            copies = [n for n in members if n.startswith("qt6-translations_")]
            check(not copies, f"the archive holds copies of qt6-translations: {copies}")
            check(RECORD in members, f"the archive lacks {RECORD}")
            if RECORD in members:
                data = tar.extractfile(members[RECORD]).read()
                check(b"\r\n" in data and not re.search(rb"(?<!\r)\n", data),
                      f"{RECORD} has lines without CRLF end")
                record = data.decode("utf-8").replace("\r\n", "\n")
    notice_lf = notice.replace("\r\n", "\n")
    for where, text in (("NOTICE.txt", notice_lf), (RECORD, record)):
        for pool, name, size, digest in listed:
            entry = f"    {name}\n    {int(size):,} bytes, SHA-256:\n    {digest}\n"
            check(entry in text, f"{where} does not give {name} by size and SHA-256 as apt "
                  f"does ({int(size):,} bytes, {digest})")
        for place in {f"https://deb.debian.org/debian/{pool}" for pool, _, _, _ in listed} | {
                f"https://snapshot.debian.org/package/qt6-translations/{version}/"}:
            check(place in text, f"{where} does not direct to {place}")
        check(f"version {version}" in text, f"{where} does not name version {version}")
    offer = notice_lf.split("Written offer of the source", 1)[-1]
    check("for at least three years" in offer and "files of qt6-translations" in offer,
          "NOTICE.txt's written offer does not cover the files of qt6-translations")
    check("qtbase_ru.qm" in notice and "Qt Company GPL Exception 1.0" in " ".join(notice.split()),
          "NOTICE.txt does not name qtbase_ru.qm with its licence")
    check("qtbase_ru.qm" in notices and "GPL-3 with Qt-1.0 exception" in notices,
          "THIRD-PARTY-NOTICES.txt does not name qtbase_ru.qm with its licence")
    finish()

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

# Qt's Russian texts, built into the program, under their own licence.
for text in ["qtbase_ru.qm", "GPL-3 with Qt-1.0 exception", "The Qt Company GPL Exception 1.0"]:
    check(text in notices, f"THIRD-PARTY-NOTICES.txt lacks «{text}» of Qt's Russian texts")


# The written offer names the archive by name, size and digest, and what it holds.
check("apt-get source" not in notice, "NOTICE.txt still offers the source as an apt-get command")
check("Written offer" in notice and "for at least three years" in notice,
      "NOTICE.txt makes no written offer of the source")
check("qtbase_ru.qm" in notice, "NOTICE.txt does not name Qt's Russian texts")
check("@" not in notice, "NOTICE.txt has a placeholder left")
check(archive.is_file(), f"no {archive} next to the installer")
if archive.is_file():
    data = archive.read_bytes()
    for text in [archive.name, f"{len(data):,} bytes", hashlib.sha256(data).hexdigest()]:
        check(text in notice, f"NOTICE.txt does not name the archive by «{text}»")
    with tarfile.open(archive) as tar:
        members = archive_members(tar)
        for name in ["build.sh", "mingw-w64-x86_64.cmake", "TOOLCHAIN.txt", "README.txt"]:
            check(name in members, f"the archive lacks the recipe's {name}")
        if "TOOLCHAIN.txt" in members:
            tools = tar.extractfile(members["TOOLCHAIN.txt"]).read().decode("utf-8")
            for package in ["gcc-mingw-w64-x86-64-posix", "binutils-mingw-w64-x86-64"]:
                line = re.search(rf"^{package} (\S+)$", tools, re.M)
                check(line is not None and line.group(1) in notice,
                      f"NOTICE.txt does not give the version of {package} of TOOLCHAIN.txt")
        if "README.txt" in members:
            readme = tar.extractfile(members["README.txt"]).read().decode("utf-8")
            check("x86_64-w64-mingw32-strip --strip-unneeded" in readme
                  and "SOURCE_DATE_EPOCH" in readme, "README.txt does not give the strip step")
        # Qt's source package whole, as its .dsc lists it, of the Linux Qt's version.
        source_package(tar, members, "qt6-base", installed_version("qt6-base-dev"))
        extra = [n for n in members if not n.startswith("qt6-base_")
                 and n not in ("build.sh", "mingw-w64-x86_64.cmake", "TOOLCHAIN.txt", "README.txt",
                               RECORD)]
        check(not extra, f"the archive holds files nothing names: {extra}")

finish()
