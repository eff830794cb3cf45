# What `cmake --install` and the Debian package put where, under the prefix (/usr for the
# package): the program in bin/, its own libraries in lib/<architecture>/dovrane/ (a private folder, found
# through the run path, so they never mix with the system's), the desktop entry, the icons
# and the documents.

get_property(dovrane_libraries GLOBAL PROPERTY DOVRANE_INSTALLED_LIBRARIES)
set_target_properties(dovrane PROPERTIES INSTALL_RPATH "$ORIGIN/../${DOVRANE_INSTALL_LIBDIR}")
set_target_properties(${dovrane_libraries} PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS dovrane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS ${dovrane_libraries} LIBRARY DESTINATION ${DOVRANE_INSTALL_LIBDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/dovrane.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/dovrane-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME dovrane.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/dovrane.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dovrane)

# The package's maintainer: the builder's own name and address as Debian's tools take them
# (DEBFULLNAME, DEBEMAIL), else the author of the sources' last commit; never an address the
# project does not have.
if(DEFINED ENV{DEBEMAIL} AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
  set(dovrane_maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 "--format=%an <%ae>"
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE dovrane_maintainer
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(NOT dovrane_maintainer)
    set(dovrane_maintainer "The Dovrane developers")
  endif()
endif()
set(DOVRANE_PACKAGE_MAINTAINER "${dovrane_maintainer}" CACHE STRING "Maintainer field of the Debian package")

# The changelog and the manual page, compressed as Debian wants them (gzip -9n: no name or
# time stamp, so the same sources give the same package).
find_program(GZIP_PROGRAM gzip REQUIRED)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
                   COMMAND ${GZIP_PROGRAM} -9nc ${CMAKE_BINARY_DIR}/packaging/changelog > changelog.gz
                   DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog
                   WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/packaging VERBATIM)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/dovrane.1.gz
                   COMMAND ${GZIP_PROGRAM} -9nc ${PROJECT_SOURCE_DIR}/packaging/dovrane.1 > dovrane.1.gz
                   DEPENDS ${PROJECT_SOURCE_DIR}/packaging/dovrane.1
                   WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/packaging VERBATIM)
add_custom_target(dovrane_package_docs ALL
                  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${CMAKE_BINARY_DIR}/packaging/dovrane.1.gz)
add_dependencies(dovrane dovrane_package_docs)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dovrane)
install(FILES ${CMAKE_BINARY_DIR}/packaging/dovrane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package: dovrane_<version>_amd64.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dovrane)
set(CPACK_PACKAGE_VENDOR "Dovrane")
set(CPACK_PACKAGE_CONTACT "${DOVRANE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Accounts and inventory for shops and dealers in India")
# Lines of the long description stay within 80 characters, as Debian's policy asks.
set(CPACK_PACKAGE_DESCRIPTION
    "Dovrane keeps the books of many companies: masters, accounting vouchers,
sales and purchase invoices, stock and statutory tax records. It prints
invoices and reports and computes books, trial balance, final accounts,
outstanding, stock valuation, VAT registers and returns. It is driven from
the keyboard and keeps each company in its own encrypted database.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links (Qt 6, SQLCipher, libzip, libxlsxwriter, OpenSSL, ICU) are read
# off the binaries by dpkg-shlibdeps; the fonts are named here: DejaVu draws every window and
# label, Lohit Devanagari the Hindi and Marathi names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-lohit-deva")
# Text-mode printing sends print files with `lp`.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-client")
set(CPACK_STRIP_FILES ON)
include(CPack)
