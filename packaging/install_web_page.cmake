# Run by an installation (cmake --install, cpack): installs the web page and the desktop entry
# that opens it, when the page has been built. The page needs emscripten and npm (make web),
# which a build of the window alone does without; the Debian package always has the page
# (cpack_project.cmake). packaging/CMakeLists.txt sets the TALMUN_ variables.
if(NOT EXISTS "${TALMUN_PAGE}")
    message(STATUS "Not installing the web page and its desktop entry: "
                   "${TALMUN_PAGE} has not been built (make web builds it)")
    return()
endif()
set(page_dir "${CMAKE_INSTALL_PREFIX}/${TALMUN_PAGE_DIR}")
file(INSTALL DESTINATION "${page_dir}" TYPE FILE FILES "${TALMUN_PAGE}")

# The entry in packaging/ opens the page where the Debian package puts it; an installation
# under another prefix gets an entry that opens its own copy. The path is quoted as a desktop
# entry quotes an argument: \ " ` $ escaped inside the quotes, each \ doubled once more by the
# file's string escapes, and % doubled.
get_filename_component(page_name "${TALMUN_PAGE}" NAME)
set(argument "${page_dir}/${page_name}")
string(REPLACE "\\" "\\\\\\\\" argument "${argument}")
foreach(reserved "\"" "`" "$")
    string(REPLACE "${reserved}" "\\\\${reserved}" argument "${argument}")
endforeach()
string(REPLACE "%" "%%" argument "${argument}")
file(READ "${TALMUN_WEB_ENTRY_SOURCE}" entry)
string(REGEX MATCH "\nExec=[^\n]*" exec_line "${entry}")
string(REPLACE "${exec_line}" "\nExec=xdg-open \"${argument}\"" entry "${entry}")
get_filename_component(entry_name "${TALMUN_WEB_ENTRY_SOURCE}" NAME)
set(installed_entry "${TALMUN_WEB_ENTRY_DIR}/${entry_name}")
file(WRITE "${installed_entry}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${TALMUN_APPLICATIONS_DIR}" TYPE FILE
     FILES "${installed_entry}")
