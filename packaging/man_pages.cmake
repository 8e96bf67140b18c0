# A man page for each program installed in bin/, written by Debian's help2man from the
# program's own --help and --version: the options live in the program's tables alone, and the
# page follows them. Compressed as Debian keeps man pages (gzip -9, -n for the same bytes from
# the same page); dated with the release (SOURCE_DATE_EPOCH) so that a rebuild is the same.
find_program(TALMUN_HELP2MAN help2man REQUIRED)

# talmun_man_page(TARGET NAME): the page of the program TARGET, whose NAME line (what apropos
# and whatis show) says what it is.
function(talmun_man_page target name)
    set(page ${CMAKE_CURRENT_BINARY_DIR}/man/${target}.1)
    add_custom_command(OUTPUT ${page}.gz
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
                       COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${TALMUN_RELEASE_EPOCH}
                               ${TALMUN_HELP2MAN} --no-info --section=1 --name=${name}
                               --output=${page} $<TARGET_FILE:${target}>
                       COMMAND ${TALMUN_GZIP} -n -9 -f ${page}
                       DEPENDS ${target}
                       COMMENT "Writing the man page of ${target}"
                       VERBATIM)
    add_custom_target(${target}-man-page ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    add_dependencies(talmun-installed ${target}-man-page)
endfunction()

talmun_man_page(talmun-simulator "${TALMUN_SUMMARY}")
talmun_man_page(talmun-replay "replay events through the simulator's core and show its state as JSON")
