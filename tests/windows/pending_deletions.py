#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
"""The files and folders Windows is to delete at the next restart, as a `reg export` of
HKLM\\System\\CurrentControlSet\\Control\\Session Manager gives them: the sources of
PendingFileRenameOperations whose target is empty, one Windows path a line, lower case.
  pending_deletions.py EXPORTED_REG"""

import re
import sys

raw = open(sys.argv[1], "rb").read()
text = raw.decode("utf-16") if raw[:2] in (b"\xff\xfe", b"\xfe\xff") else raw.decode("utf-8")
# The value, hex(7) (REG_MULTI_SZ) over continued lines: UTF-16LE strings, each ended by
# a zero, the list by another.
match = re.search(r'"PendingFileRenameOperations"=hex\(7\):((?:[0-9a-fA-F,]|\\\r?\n\s*)*)', text)
if match:
    data = bytes(int(h, 16) for h in re.findall(r"[0-9a-fA-F]{2}", match.group(1)))
    names = data.decode("utf-16-le").split("\0")
    # Source, target pairs; the list ends with an empty name (and a second zero).
    for source, target in zip(names[0::2], names[1::2]):
        if source and not target:
            print(re.sub(r"^\\\?\?\\", "", source).lower())
