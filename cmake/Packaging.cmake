# What `make install` puts in place and what `make package` (CPack) wraps into a Debian
# package: the stripped program, the man page, the bash completion, the README with its
# pictures and the manual, the copyright file and the Debian changelog.
include(GNUInstallDirs)

install(TARGETS solanta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The man page is made from the manual (doc/manual.md), with the column tables and method
# lists of the program's own tables. Debian keeps man pages gzip-compressed; -n leaves the
# name and time out, so the package is the same from one build to the next.
set(SOLANTA_MAN_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/solanta.1)
set(SOLANTA_MAN_PAGE ${CMAKE_CURRENT_BINARY_DIR}/solanta.1.gz)
add_executable(solanta_make_man_page tools/manual/make_man_page.cpp)
target_link_libraries(solanta_make_man_page PRIVATE solanta_manual_source solanta_cli)
add_custom_command(OUTPUT ${SOLANTA_MAN_SOURCE}
  COMMAND solanta_make_man_page ${CMAKE_CURRENT_SOURCE_DIR}/doc/manual.md ${PROJECT_VERSION} 2026
          ${SOLANTA_MAN_SOURCE}
  DEPENDS solanta_make_man_page ${CMAKE_CURRENT_SOURCE_DIR}/doc/manual.md
  COMMENT "Writing the man page from the manual")
add_custom_command(OUTPUT ${SOLANTA_MAN_PAGE}
  COMMAND gzip -9 -n -c ${SOLANTA_MAN_SOURCE} > ${SOLANTA_MAN_PAGE}
  DEPENDS ${SOLANTA_MAN_SOURCE}
  COMMENT "Compressing the man page")

# The completion is written by the program's own tables (cli/bash_completion), so a new
# command, option or method name reaches it without a second list to keep.
set(SOLANTA_COMPLETION ${CMAKE_CURRENT_BINARY_DIR}/solanta.bash-completion)
add_executable(solanta_bash_completion packaging/print_bash_completion.cpp)
target_link_libraries(solanta_bash_completion PRIVATE solanta_cli)
add_custom_command(OUTPUT ${SOLANTA_COMPLETION}
  COMMAND solanta_bash_completion > ${SOLANTA_COMPLETION}
  DEPENDS solanta_bash_completion
  COMMENT "Writing the bash completion")

# Debian keeps the package's changelog beside the copyright, compressed the same way.
set(SOLANTA_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(OUTPUT ${SOLANTA_CHANGELOG}
  COMMAND gzip -9 -n -c ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog.Debian > ${SOLANTA_CHANGELOG}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog.Debian
  COMMENT "Compressing the Debian changelog")

add_custom_target(solanta_install_files ALL DEPENDS ${SOLANTA_MAN_PAGE} ${SOLANTA_COMPLETION} ${SOLANTA_CHANGELOG})

install(FILES ${SOLANTA_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${SOLANTA_COMPLETION} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME solanta)
install(FILES README.md packaging/copyright ${SOLANTA_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The README links its pictures as doc/images/NAME.png and the manual as doc/manual.md:
# they go where the links point.
install(FILES doc/images/clima.png doc/images/balanco.png DESTINATION ${CMAKE_INSTALL_DOCDIR}/doc/images)
install(FILES doc/manual.md DESTINATION ${CMAKE_INSTALL_DOCDIR}/doc)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME solanta)
set(CPACK_PACKAGE_VENDOR "SOLANTA")
set(CPACK_PACKAGE_CONTACT "SOLANTA maintainers <maintainers@solanta.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "logbook of an agro-meteorological station")
set(CPACK_PACKAGE_DESCRIPTION "Station logbook of an agro-meteorological station: daily observations typed on an
80x25 text screen (Portuguese), reference evapotranspiration by five methods, the
monthly climate report and the soil water balance. The command line writes the
site's parameters (config), imports days from CSV or the national archive (import),
writes them as CSV (export), removes the days after a date (truncate), prints the
climate report (report) and the water balance (balance), both with SVG charts, and
lists the suspect days of a record (check).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The completion loads through bash-completion; the program works without it.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS bash-completion)
# dpkg-shlibdeps (dpkg-dev) names every library the binary links with, at the versions
# of the build machine: libncursesw6, libtinfo6 and the C and C++ runtime. Without it
# the package names the terminal library and the runtime by hand.
find_program(SOLANTA_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(SOLANTA_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libncursesw6 (>= 6), libtinfo6 (>= 6), libstdc++6 (>= 11), libgcc-s1, libc6")
endif()
include(CPack)
