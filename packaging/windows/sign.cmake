# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# Signs one Windows program in place with osslsigncode (Authenticode, SHA-256), with the
# certificate named by the environment; run by make_installer.cmake on the program and by
# makensis on the uninstaller and the installer it writes.
#   cmake -DFILE=program.exe -P sign.cmake
# LINE_LENGTH_SIGN_PKCS12: the certificate and its key (.p12/.pfx);
# LINE_LENGTH_SIGN_PASSWORD_FILE: a file holding its password, which osslsigncode reads
# itself, so that it never shows in a command line or the environment;
# LINE_LENGTH_SIGN_TIMESTAMP (optional): an RFC 3161 time-stamping server, so that the
# signature stays valid after the certificate expires.
# The signature names the program (Windows shows it in the prompt for a download).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/identity.cmake)
find_program(OSSLSIGNCODE osslsigncode REQUIRED)
set(signed "${FILE}.signing")
set(timestamp)
if(NOT "$ENV{LINE_LENGTH_SIGN_TIMESTAMP}" STREQUAL "")
    set(timestamp -ts "$ENV{LINE_LENGTH_SIGN_TIMESTAMP}")
endif()
file(REMOVE "${signed}")
execute_process(COMMAND ${OSSLSIGNCODE} sign -pkcs12 "$ENV{LINE_LENGTH_SIGN_PKCS12}"
        -readpass "$ENV{LINE_LENGTH_SIGN_PASSWORD_FILE}" -h sha256
        -n "${LINE_LENGTH_NAME}" ${timestamp} -in "${FILE}" -out "${signed}"
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
if(failed)
    file(REMOVE "${signed}")
    message(FATAL_ERROR "signing ${FILE} failed:\n${output}")
endif()
file(RENAME "${signed}" "${FILE}")
