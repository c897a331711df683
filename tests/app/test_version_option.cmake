# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# `line-length --version` where no window system answers: exactly the name and the
# build's version on standard output, nothing on standard error, exit code 0.
#   cmake -DPROGRAM="[EMULATOR;...;]PROGRAM" -DVERSION=MAJOR.MINOR.N -P test_version_option.cmake
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
        QT_QPA_PLATFORM=xcb ${PROGRAM} --version
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 60)
set(expected "line-length ${VERSION}\n")
string(REPLACE "\r\n" "\n" out "${out}")
if(NOT status STREQUAL "0")
    message(FATAL_ERROR "FAIL: --version exited with «${status}», not 0; standard error: ${err}")
endif()
if(NOT out STREQUAL expected)
    message(FATAL_ERROR "FAIL: --version printed «${out}», not «${expected}»")
endif()
if(NOT err STREQUAL "")
    message(FATAL_ERROR "FAIL: --version wrote to standard error: ${err}")
endif()
message("--version: ${out}1 passed, 0 failed")
