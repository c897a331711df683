# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
# The users of a library include "<folder>/..." and see nothing else of the source
# tree: its include folder holds only a link, named as the library's source folder,
# to that folder.
function(include_as_folder target)
    get_filename_component(name ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    set(include ${CMAKE_CURRENT_BINARY_DIR}/include)
    file(MAKE_DIRECTORY ${include})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${include})
endfunction()
