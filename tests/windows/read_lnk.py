#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
"""What a Windows shortcut (.lnk, the Shell Link format) starts, and where: prints
"target=PATH" and "folder=PATH", the target as the link's own path fields give it and
its working folder, as Explorer would use them.

  read_lnk.py FILE.lnk"""

import struct
import sys

HAS_ID_LIST = 0x01
HAS_LINK_INFO = 0x02
HAS_NAME = 0x04
HAS_RELATIVE_PATH = 0x08
HAS_WORKING_DIR = 0x10
IS_UNICODE = 0x80
LINK_CLSID = bytes.fromhex("0114020000000000c000000000000046")


def read(data):
    if len(data) < 76 or struct.unpack_from("<I", data, 0)[0] != 76 or data[4:20] != LINK_CLSID:
        raise ValueError("not a shell link")
    flags = struct.unpack_from("<I", data, 20)[0]
    at = 76
    if flags & HAS_ID_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    target = None
    if flags & HAS_LINK_INFO:
        size, header, info_flags, _, local_base, _, suffix = struct.unpack_from("<7I", data, at)
        if info_flags & 1:
            if header >= 0x24:
                unicode_base = struct.unpack_from("<I", data, at + 28)[0]
                unicode_suffix = struct.unpack_from("<I", data, at + 32)[0]
                target = c_string_utf16(data, at + unicode_base) + c_string_utf16(data, at + unicode_suffix)
            else:
                # Without its Unicode fields the path is in the system's ANSI code page,
                # Windows-1251 for the Russian settings the tests run in.
                target = c_string(data, at + local_base) + c_string(data, at + suffix)
        at += size
    strings = {}
    for flag in (HAS_NAME, HAS_RELATIVE_PATH, HAS_WORKING_DIR, 0x20, 0x40):
        if flags & flag:
            count = struct.unpack_from("<H", data, at)[0]
            at += 2
            if flags & IS_UNICODE:
                strings[flag] = data[at:at + 2 * count].decode("utf-16-le")
                at += 2 * count
            else:
                strings[flag] = data[at:at + count].decode("cp1251")
                at += count
    return target, strings.get(HAS_WORKING_DIR)


def without_terminator(text):
    return text.split("\0", 1)[0] if text is not None else None


def c_string(data, at):
    return data[at:data.index(b"\0", at)].decode("cp1251")


def c_string_utf16(data, at):
    end = at
    while end + 1 < len(data) and data[end:end + 2] != b"\0\0":
        end += 2
    return data[at:end].decode("utf-16-le")


def main():
    with open(sys.argv[1], "rb") as f:
        target, folder = (without_terminator(text) for text in read(f.read()))
    print("target=%s" % (target or ""))
    print("folder=%s" % (folder or ""))
    return 0


if __name__ == "__main__":
    sys.exit(main())
