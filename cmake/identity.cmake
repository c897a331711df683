# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# Who the program is, in one place: the Russian name its users know it by (the menu
# entry, the installer, the boxes' titles, the report's author), the desktop id that
# matches its window to its menu entry and icon, and who makes it. Its version is
# counted from the commits (version.cmake). The sources read them from the generated
# header line_length/identity.h; the packages, the installer and the tests from these
# variables. Only set() here: the installer's scripts include it too (cmake -P).
set(LINE_LENGTH_NAME "Длина линии ЛУМ-7")
set(LINE_LENGTH_DESKTOP_ID net.linelength.LineLength)
set(LINE_LENGTH_ORGANISATION "The line-length developers")
