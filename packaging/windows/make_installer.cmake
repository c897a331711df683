# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# Stages the installed tree, signs its programs and libraries when a certificate is given, lists the tree
# for the installer and the uninstaller (which then removes exactly what was put in
# place), and runs makensis. EXTRA (optional) is one more file put beside the program,
# as an older build that shipped more would have it.
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE} --strip
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
if(EXTRA)
    file(COPY ${EXTRA} DESTINATION ${STAGE})
endif()
# The MinGW run-time without its debugging symbols, as the program. The Qt libraries come
# stripped by their own recipe, with their source's date in their headers, so that they
# are the bytes that the Qt source archive rebuilds.
file(GLOB binaries ${STAGE}/lib*.dll)
execute_process(COMMAND ${STRIP} --strip-unneeded ${binaries} COMMAND_ERROR_IS_FATAL ANY)

# Signed with the certificate the environment names (sign.cmake), or not at all.
set(sign_vars LINE_LENGTH_SIGN_PKCS12 LINE_LENGTH_SIGN_PASSWORD_FILE)
set(finalize)
if(NOT "$ENV{LINE_LENGTH_SIGN_PKCS12}$ENV{LINE_LENGTH_SIGN_PASSWORD_FILE}" STREQUAL "")
    foreach(var IN LISTS sign_vars)
        if(NOT EXISTS "$ENV{${var}}")
            message(FATAL_ERROR "signing needs both ${sign_vars}; ${var} names no file")
        endif()
    endforeach()
    # Every program and library the installer puts in place, Qt's and the run-time's
    # too: Windows checks each as it loads it (SmartScreen, application control).
    file(GLOB_RECURSE portable LIST_DIRECTORIES false ${STAGE}/*.exe ${STAGE}/*.dll)
    list(SORT portable)
    foreach(file IN LISTS portable)
        execute_process(COMMAND ${CMAKE_COMMAND} -DFILE=${file} -P ${SIGN}
            COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    # makensis signs the uninstaller before it packs it, and the installer once written.
    set(sign_command "'\"${CMAKE_COMMAND}\" -DFILE=\"%1\" -P \"${SIGN}\"' = 0")
    set(finalize "-X!uninstfinalize ${sign_command}" "-X!finalize ${sign_command}")
endif()

# The files' dates, which the installer records and puts in place, are the commit's, not
# those of the build: two builds of one commit give the same installer.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
    execute_process(COMMAND git -C ${SOURCE_DIR} log -1 --format=%ct
        OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
file(GLOB_RECURSE staged LIST_DIRECTORIES false ${STAGE}/*)
execute_process(COMMAND touch --no-dereference --date=@${epoch} ${staged} COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
list(SORT files)
set(put "")
set(remove "")
set(folders "")
set(bytes 0)
set(current "-")
foreach(file IN LISTS files)
    get_filename_component(folder ${file} DIRECTORY)
    string(REPLACE "/" "\\" folder "${folder}")
    if(NOT folder STREQUAL current)
        set(current "${folder}")
        if(folder STREQUAL "")
            string(APPEND put "SetOutPath \"$INSTDIR\"\n")
        else()
            string(APPEND put "SetOutPath \"$INSTDIR\\${folder}\"\n")
            list(PREPEND folders "${folder}")
        endif()
    endif()
    string(APPEND put "File \"${STAGE}/${file}\"\n")
    string(REPLACE "/" "\\" windows "${file}")
    string(APPEND remove "!insertmacro REMOVE_FILE \"$INSTDIR\\${windows}\"\n")
    file(SIZE ${STAGE}/${file} size)
    math(EXPR bytes "${bytes} + ${size}")
endforeach()
string(APPEND remove "!macro REMOVE_FOLDERS\n")
foreach(folder IN LISTS folders)
    string(APPEND remove "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
string(APPEND remove "!macroend\n")
set(lists ${STAGE}.nsh)
file(MAKE_DIRECTORY ${lists})
file(WRITE ${lists}/put.nsh "${put}")
file(WRITE ${lists}/remove.nsh "${remove}")
math(EXPR kilobytes "(${bytes} + 1023) / 1024")
# The texts the installer shows, as installed: the program's licence on a page of its
# own, then the notices of the libraries and the font on another. NSIS reads a text without
# a byte order mark in the build machine's code page, so the pages get copies marked as
# UTF-8. The page is narrower than the files' 78-character rules, which it would wrap
# into a rule and a stub: the copies shown have shorter ones.
string(ASCII 239 187 191 bom)
function(page_text out)
    set(text "")
    foreach(name IN LISTS ARGN)
        if(NOT EXISTS ${STAGE}/${name})
            message(FATAL_ERROR "the installed tree has no ${name} to show")
        endif()
        file(READ ${STAGE}/${name} part)
        if(NOT text STREQUAL "")
            string(APPEND text "\n")
        endif()
        string(APPEND text "${part}")
    endforeach()
    # (file(READ) gives the lines without their CR; the page takes LF alone.)
    string(REGEX REPLACE "(^|\n)=========================================+" "\\1${page_rule}"
        text "${text}")
    string(REGEX REPLACE "(^|\n)-----------------------------------------+" "\\1${page_thin_rule}"
        text "${text}")
    file(WRITE ${out} "${bom}${text}")
endfunction()
string(REPEAT "=" 40 page_rule)
string(REPEAT "-" 40 page_thin_rule)
set(licence_name LICENSE.txt)
set(notices_names NOTICE.txt THIRD-PARTY-NOTICES.txt LiberationSans-OFL.txt)
page_text(${lists}/licence.txt ${licence_name})
page_text(${lists}/notices.txt ${notices_names})
string(REPLACE ";" ", " notices_names "${notices_names}")
# Who the program is, as cmake/identity.cmake says, in a file of its own: the name in
# Cyrillic reaches makensis whole, whatever the command line's code page.
include(${SOURCE_DIR}/cmake/identity.cmake)
file(WRITE ${lists}/identity.nsh "!define PRODUCT \"${LINE_LENGTH_NAME}\"\n"
    "!define PUBLISHER \"${LINE_LENGTH_ORGANISATION}\"\n")
execute_process(COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${VERSION} -DSETUP=${SETUP}
    -DIDENTITY=${lists}/identity.nsh
    -DICON=${ICON} -DPUT=${lists}/put.nsh -DREMOVE=${lists}/remove.nsh -DKILOBYTES=${kilobytes}
    -DLICENCE=${lists}/licence.txt -DLICENCE_NAME=${licence_name}
    "-DNOTICES=${lists}/notices.txt" "-DNOTICES_NAME=${notices_names}"
    -DSTAGED=${STAGE} ${finalize} ${NSI} COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "installer: ${SETUP}, installs ${kilobytes} KiB")
