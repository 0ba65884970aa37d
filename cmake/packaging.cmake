# Installing and packaging: "cmake --install" puts the program, its icon and (on Linux) its desktop
# entry in place; "cpack" makes a Debian package on Linux and a ZIP of the installed tree on Windows
# (doc/windows.md: windeployqt and the installer come after it). The program has no translations of
# its own: its texts are Portuguese; Qt's dialogs take Qt's pt_BR catalogue (qt6-translations-l10n).

include(GNUInstallDirs)

install(TARGETS relatorios RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET relatorios_console)
  install(TARGETS relatorios_console RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(UNIX AND NOT APPLE)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/relatorios.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/relatorios.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/relatorios.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

set(CPACK_PACKAGE_NAME relatorios)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Módulo de Relatórios da loja: vendas, compras, estoque e notas fiscais")
set(CPACK_PACKAGE_CONTACT "Módulo de Relatórios <relatorios@localhost>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Relatorios")
set(CPACK_STRIP_FILES ON)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The linked libraries come from dpkg-shlibdeps. libpq is loaded only when a server connection opens,
# libxlsxwriter only when a workbook is written, and the toolkit's platform plugins, its Portuguese
# texts and the listings' fonts are read at run time: none of them shows in the executable's links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libpq5, libxlsxwriter4, qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation")
include(CPack)
