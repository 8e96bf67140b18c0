# The Debian changelog (packaging/changelog): its latest entry is this release, so its version
# must be the project's, and its date is the release date that the AppStream metadata and the
# man pages show. Installed compressed as Debian keeps it.
find_program(TALMUN_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
find_program(TALMUN_GZIP gzip REQUIRED)

set(changelog ${CMAKE_CURRENT_SOURCE_DIR}/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})

function(talmun_changelog_field field out_var)
    execute_process(COMMAND ${TALMUN_PARSECHANGELOG} -l ${changelog} -S ${field}
                    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    set(${out_var} ${value} PARENT_SCOPE)
endfunction()

talmun_changelog_field(Version changelog_version)
if(NOT changelog_version STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "packaging/changelog: the latest entry is for ${changelog_version}, "
                        "the project's version is ${PROJECT_VERSION}: add an entry for it")
endif()
# Seconds since 1970, the form of SOURCE_DATE_EPOCH, which help2man reads for the man pages'
# date; CMake's own TIMESTAMP reads it too.
talmun_changelog_field(Timestamp TALMUN_RELEASE_EPOCH)
set(saved_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${TALMUN_RELEASE_EPOCH})
string(TIMESTAMP TALMUN_RELEASE_DATE "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved_epoch}")

# gzip -n leaves out the name and time of the file, so the same changelog packs the same.
set(changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz}
                   COMMAND ${CMAKE_COMMAND} -E copy ${changelog} ${CMAKE_CURRENT_BINARY_DIR}/changelog
                   COMMAND ${TALMUN_GZIP} -n -9 -f ${CMAKE_CURRENT_BINARY_DIR}/changelog
                   DEPENDS ${changelog}
                   COMMENT "Compressing the Debian changelog"
                   VERBATIM)
add_custom_target(talmun-changelog ALL DEPENDS ${changelog_gz})
add_dependencies(talmun-installed talmun-changelog)
install(FILES ${changelog_gz} DESTINATION ${TALMUN_DOC_DIR})
