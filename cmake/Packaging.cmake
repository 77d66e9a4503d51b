# The Debian package: `cpack -G DEB` in a release build (the `package` workflow preset).
# Runtime dependencies come from dpkg-shlibdeps, so they are the libraries the program links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quendel)
set(CPACK_PACKAGE_VENDOR "The Quendel developers")
set(CPACK_PACKAGE_CONTACT "The Quendel developers <quendel@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "report writer for database tables")
set(CPACK_PACKAGE_DESCRIPTION
  "Quendel builds paged reports from Paradox, dBase and fixed-width text tables,
SQLite files, PostgreSQL servers and other servers through ODBC. Fields are
dragged into a grid, grouped, totalled, sorted, filtered and linked; the
program writes one SQL statement, runs it and lays the result out as a report
to preview, print, save as PDF or export to a table, a CSV file or an XLSX
workbook. Report definitions are kept in .QDL files, and batch commands run
reports without a window.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/quendel/quendel")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION database)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The report fonts (the program runs without them, with the system's stand-ins) and libsecret,
# which QtKeychain loads at run time to reach GNOME's keyring; Qt's own translations of its standard
# dialogs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, libsecret-1-0, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# What Debian asks of every package: its copyright and changelog under /usr/share/doc.
set(QDL_PACKAGE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quendel)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/packaging/changelog
  COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/packaging/changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${QDL_PACKAGE_DOC_DIR})

include(CPack)
