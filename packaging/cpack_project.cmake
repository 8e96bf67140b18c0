# Read by cpack before it installs the build tree for the package. An installation leaves the
# web page out when it has not been built; the package never does.
if(NOT EXISTS "${CPACK_TALMUN_PAGE}")
    message(FATAL_ERROR "The Debian package needs the web page ${CPACK_TALMUN_PAGE}, which has "
                        "not been built: run make package, or make web before cpack")
endif()
