# Stages the installed tree, lists it for the installer and the uninstaller (which then
# removes exactly what was put in place), and runs makensis. EXTRA (optional) is one more
# file put beside the program, as an older build that shipped more would have it.
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE} --strip
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
if(EXTRA)
    file(COPY ${EXTRA} DESTINATION ${STAGE})
endif()
# The libraries of Qt and MinGW without their debugging symbols, as the program.
file(GLOB_RECURSE binaries ${STAGE}/*.dll)
execute_process(COMMAND ${STRIP} --strip-unneeded ${binaries} COMMAND_ERROR_IS_FATAL ANY)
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
# The notices the installer shows on a page of their own, as installed. NSIS reads a text
# without a byte order mark in the build machine's code page, so the page gets a copy
# marked as UTF-8.
set(notices_name NOTICE.txt) # THIRD-PARTY-NOTICES.txt once the build ships it
if(NOT EXISTS ${STAGE}/${notices_name})
    message(FATAL_ERROR "the installed tree has no ${notices_name} to show")
endif()
file(READ ${STAGE}/${notices_name} notices)
string(ASCII 239 187 191 bom)
file(WRITE ${lists}/notices.txt "${bom}${notices}")
execute_process(COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 -DVERSION=${VERSION} -DSETUP=${SETUP}
    -DICON=${ICON} -DPUT=${lists}/put.nsh -DREMOVE=${lists}/remove.nsh -DKILOBYTES=${kilobytes}
    -DNOTICES=${lists}/notices.txt -DNOTICES_NAME=${notices_name}
    ${NSI} COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "installer: ${SETUP}, installs ${kilobytes} KiB")
