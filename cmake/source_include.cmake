# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# The users of a library include "<folder>/..." and see nothing else of the source
# tree: its include folder holds only a link, named as the library's source folder,
# to that folder. A part inside another folder is included by both names,
# "<parent>/<folder>/...": include_as_folder(target PREFIX parent).
function(include_as_folder target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX" "")
    get_filename_component(name ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(include ${CMAKE_CURRENT_BINARY_DIR}/include)
    set(folder ${include})
    if(arg_PREFIX)
        set(folder ${include}/${arg_PREFIX})
    endif()
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${include})
endfunction()
