# What `cmake --install` puts in place. On Linux: the program, its desktop
# entry, the icon in the hicolor theme, the manual page and the docs with the
# licence (share/doc/tamo/copyright). For Windows: one folder with tamo.exe,
# README.txt and LICENSE.txt, as the zips hold it (tools/package.sh).
set(pkg ${CMAKE_SOURCE_DIR}/package)
if(WIN32)
  install(TARGETS tamo RUNTIME DESTINATION .)
  # Notepad's own form: CR LF line ends (README.txt's UTF-8 mark is in the
  # file, so that Notepad shows the Cyrillic).
  foreach(pair "README.txt:README.txt" "copyright:LICENSE.txt")
    string(REPLACE ":" ";" pair ${pair})
    list(GET pair 0 from)
    list(GET pair 1 to)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pkg}/${from})
    file(READ ${pkg}/${from} text)
    string(REPLACE "@VERSION@" "${PROJECT_VERSION}" text "${text}")
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${CMAKE_BINARY_DIR}/package/${to} "${text}")
    install(FILES ${CMAKE_BINARY_DIR}/package/${to} DESTINATION .)
  endforeach()
else()
  include(GNUInstallDirs)
  install(TARGETS tamo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${pkg}/tamo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${pkg}/icons/tamo-${size}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME tamo.png)
  endforeach()
  install(FILES ${pkg}/tamo.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${CMAKE_BINARY_DIR}/tamo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES README.md docs/utf8.md docs/headless-scripts.md docs/settings.md ${pkg}/copyright
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
