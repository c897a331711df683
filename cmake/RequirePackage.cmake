# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# Stops the configuration when an optional part that was turned on lacks what it is
# built with, and names the Debian packages that provide it: a newcomer reads what to
# install instead of a search path.

# After find_package(NAME) or pkg_check_modules(PREFIX ...): FOUND_VARIABLE is its
# result, PART the part of the project that needs it.
function(line_length_require found_variable part packages)
    if(NOT ${found_variable})
        message(FATAL_ERROR "${part} cannot be built without the Debian package(s) "
            "${packages}: apt-get install ${packages}, or leave ${part} off "
            "(./dev installs what each of its commands needs).")
    endif()
endfunction()

# Before project(): the compiler a preset names, by name or by path.
function(line_length_require_compiler compiler packages)
    if(compiler STREQUAL "")
        return()
    endif()
    find_program(line_length_compiler_path "${compiler}")
    if(NOT line_length_compiler_path)
        message(FATAL_ERROR "the compiler ${compiler} is not installed (Debian: apt-get install "
            "${packages}).")
    endif()
endfunction()
