# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# The version of every build, MAJOR.MINOR.N: MAJOR.MINOR from the file VERSION, and N
# the number of commits since VERSION last changed. Each commit on main so gets a
# higher version than the one before it (the installer's downgrade guard tells two
# builds apart by it), and every build of one commit the same one.
#
# A source tree without its git history (an exported tarball) cannot count its commits:
# it is configured with -DLINE_LENGTH_VERSION=MAJOR.MINOR.N, the version of the commit
# it was exported from, or configuration stops and says so. Guessing one would give two
# different sources the same version.
set(version_file ${CMAKE_CURRENT_SOURCE_DIR}/VERSION)
file(STRINGS ${version_file} base LIMIT_COUNT 1)
if(NOT base MATCHES "^([0-9]+)\\.([0-9]+)$")
    message(FATAL_ERROR "${version_file} holds «${base}», not MAJOR.MINOR")
endif()
set(LINE_LENGTH_VERSION "" CACHE STRING
    "The version of a build from a source tree without git history (MAJOR.MINOR.N)")

if(NOT LINE_LENGTH_VERSION STREQUAL "")
    if(NOT LINE_LENGTH_VERSION MATCHES "^${base}\\.[0-9]+$")
        message(FATAL_ERROR "LINE_LENGTH_VERSION «${LINE_LENGTH_VERSION}» is not ${base}.N "
            "(MAJOR.MINOR from ${version_file})")
    endif()
    set(line_length_version ${LINE_LENGTH_VERSION})
    # An exported tree's files carry the commit's time (git archive).
    file(TIMESTAMP ${version_file} line_length_date "%Y-%m-%d" UTC)
else()
    find_program(LINE_LENGTH_GIT git)
    string(CONCAT no_history "${CMAKE_CURRENT_SOURCE_DIR} is not a git checkout with its history, "
        "whose commits give the build's version: configure with "
        "-DLINE_LENGTH_VERSION=${base}.N, N from the commit the sources come from "
        "(git rev-list --count $(git log -1 --format=%H -- VERSION)..COMMIT)")
    if(NOT LINE_LENGTH_GIT)
        message(FATAL_ERROR "git is missing (the git package); without it ${no_history}")
    endif()
    macro(line_length_git out)
        execute_process(COMMAND ${LINE_LENGTH_GIT} -C ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN}
            OUTPUT_VARIABLE ${out} RESULT_VARIABLE failed ERROR_VARIABLE said
            OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(failed)
            message(FATAL_ERROR ${no_history} "\n(git ${ARGN}: ${said})")
        endif()
    endmacro()
    line_length_git(top rev-parse --show-toplevel)
    file(REAL_PATH ${top} top)
    file(REAL_PATH ${CMAKE_CURRENT_SOURCE_DIR} here)
    if(NOT top STREQUAL here)
        # A tarball unpacked inside some other checkout.
        message(FATAL_ERROR ${no_history})
    endif()
    # A shallow clone lacks the commits to count and would give a smaller version.
    line_length_git(shallow rev-parse --is-shallow-repository)
    if(shallow STREQUAL "true")
        message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR} is a shallow clone: its version "
            "cannot be counted (git fetch --unshallow)")
    endif()
    line_length_git(changed log -1 --format=%H -- VERSION)
    if(changed STREQUAL "")
        message(FATAL_ERROR "VERSION is not committed: ${no_history}")
    endif()
    line_length_git(count rev-list --count ${changed}..HEAD)
    set(line_length_version ${base}.${count})
    line_length_git(line_length_date log -1 --format=%cs HEAD)
    # A new commit or another checkout gives a new version: configured again.
    foreach(state HEAD logs/HEAD)
        line_length_git(path rev-parse --path-format=absolute --git-path ${state})
        if(EXISTS ${path})
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
        endif()
    endforeach()
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${version_file})
string(REGEX MATCH "[0-9]+$" patch ${line_length_version})
# line_length_date: the commit's day (YYYY-MM-DD), the release date the metadata give.
# Windows keeps each part of a file version in 16 bits.
if(patch GREATER 65535)
    message(FATAL_ERROR "version ${line_length_version}: raise MINOR in ${version_file}")
endif()
