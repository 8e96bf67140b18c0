# The Debian copyright file (machine-readable format) of the installed program, made from the
# two licence files so that their texts live in one place only.

# A licence text as a field continuation: every line indented by one blank, empty lines as ".".
function(talmun_copyright_field file out_var)
    file(READ ${file} text)
    string(STRIP "${text}" text)
    string(REPLACE "\n\n" "\n.\n" text "${text}")
    string(REPLACE "\n" "\n " text "${text}")
    set(${out_var} " ${text}" PARENT_SCOPE)
endfunction()

set(license_files ${PROJECT_SOURCE_DIR}/LICENSE
                  ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE.LiberationSans-OFL.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${license_files})
talmun_copyright_field(${PROJECT_SOURCE_DIR}/LICENSE TALMUN_MIT_TEXT)
talmun_copyright_field(${CMAKE_CURRENT_SOURCE_DIR}/LICENSE.LiberationSans-OFL.txt TALMUN_OFL_TEXT)
configure_file(copyright.in copyright @ONLY)
