# Installation and the Debian package: the launcher in bin, the program in
# libexec, the data tree (EXEC) in share/kv-tolp2, the manual page, the
# documentation and the desktop entry. `cmake --install` puts them under the
# prefix; `cpack -G DEB` (scripts/package.sh) builds the .deb.
include(GNUInstallDirs)
set(KV_PROGRAM_DIR ${CMAKE_INSTALL_LIBEXECDIR}/kv-tolp2)
set(KV_DATA_DIR ${CMAKE_INSTALL_DATADIR}/kv-tolp2)
set(KV_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/kv-tolp2)
configure_file(${CMAKE_SOURCE_DIR}/packaging/kv-tolp2.in ${CMAKE_BINARY_DIR}/packaging/kv-tolp2 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/kv-tolp2.1 ${CMAKE_BINARY_DIR}/packaging/kv-tolp2.1 @ONLY)
# Manual page and Debian changelog compressed as Debian wants them (-n: no
# time stamp, so the package is the same for the same sources).
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/kv-tolp2.1.gz
  COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/packaging/kv-tolp2.1 > ${CMAKE_BINARY_DIR}/packaging/kv-tolp2.1.gz
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/kv-tolp2.1)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/changelog > ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog)
add_custom_target(package_files ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/kv-tolp2.1.gz
                                            ${CMAKE_BINARY_DIR}/packaging/changelog.gz)

install(TARGETS kv-tolp2 kv-tolp2-browser RUNTIME DESTINATION ${KV_PROGRAM_DIR})
# The connection program lives beside the program; the hand-off finds it
# in the data tree (EXEC) as KV-QRM74/kv-qrm74, a relative link to it.
install(TARGETS kv-qrm74 RUNTIME DESTINATION ${KV_PROGRAM_DIR})
file(RELATIVE_PATH KV_QRM74_LINK /${KV_DATA_DIR}/KV-QRM74 /${KV_PROGRAM_DIR}/kv-qrm74)
install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${KV_DATA_DIR}/KV-QRM74\")
  file(CREATE_LINK ${KV_QRM74_LINK} \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${KV_DATA_DIR}/KV-QRM74/kv-qrm74\" SYMBOLIC)")
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/kv-tolp2 DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${KV_DATA_DIR}/KV-TOLP2/DATA
        PATTERN "README.md" EXCLUDE)
install(FILES ${CMAKE_BINARY_DIR}/packaging/kv-tolp2.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
              ${CMAKE_SOURCE_DIR}/README.md
        DESTINATION ${KV_DOC_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/kv-tolp2.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kv-tolp2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "KV-TOLP2 developers <kv-tolp2@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "timber roofs of the rafter and collar-beam kind to DIN and Eurocode")
set(CPACK_PACKAGE_DESCRIPTION "Analysis and design of mono-pitch, gable and collar-beam roofs
 (overhangs, notches, intermediate supports, purlins) to DIN 1052 and
 EN 1995 with the load standards, writing the calculation document.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "chromium, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "zenity")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
