# What `cmake --install` puts where: the program, its data, the desktop
# entry, the icons, the AppStream file and the manual page. The Debian
# package sets the two game folders to games and share/games/lumora-quorbit.
set(LUMORA_DESKTOP_DIR ${CMAKE_CURRENT_SOURCE_DIR}/data/desktop)

install(TARGETS lumora RUNTIME DESTINATION ${LUMORA_INSTALL_BINDIR})
install(DIRECTORY data/ DESTINATION ${LUMORA_INSTALL_DATADIR} PATTERN desktop EXCLUDE)
install(DIRECTORY ${LUMORA_GENERATED_DIR}/sounds ${LUMORA_GENERATED_DIR}/music DESTINATION ${LUMORA_INSTALL_DATADIR})
# The game reads its pictures packed; the PNGs of the generated folder are the build's record.
install(FILES ${LUMORA_GENERATED_DIR}/pictures/atlas.sheet DESTINATION ${LUMORA_INSTALL_DATADIR}/pictures)
install(FILES ${LUMORA_GENERATED_DIR}/icons/window.sheet DESTINATION ${LUMORA_INSTALL_DATADIR}/icons)

install(FILES ${LUMORA_DESKTOP_DIR}/lumora-quorbit.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 48 64 128 256 512)
  set(icon ${LUMORA_GENERATED_DIR}/icons/${size}.png)
  if(size EQUAL 512)
    set(icon ${LUMORA_GENERATED_DIR}/icon.png)
  endif()
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME lumora-quorbit.png)
endforeach()

# The AppStream file is named after the release identifier of app.cfg.
file(STRINGS data/app.cfg LUMORA_PACKAGE_ID_LINE REGEX "^app\\.packageId[ \t]*=")
string(REGEX REPLACE "^app\\.packageId[ \t]*=[ \t]*\"?([^\" \t]+)\"?.*$" "\\1" LUMORA_PACKAGE_ID
       "${LUMORA_PACKAGE_ID_LINE}")
if(NOT LUMORA_PACKAGE_ID MATCHES "^[a-z0-9_]+(\\.[a-z0-9_]+)+$")
  message(FATAL_ERROR "data/app.cfg: app.packageId must be a reverse domain name, not '${LUMORA_PACKAGE_ID}'")
endif()
set(LUMORA_METAINFO ${CMAKE_BINARY_DIR}/${LUMORA_PACKAGE_ID}.metainfo.xml)
configure_file(${LUMORA_DESKTOP_DIR}/metainfo.xml.in ${LUMORA_METAINFO} @ONLY)
install(FILES ${LUMORA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page is written for players (data/desktop/lumora.6.in); the
# suite checks that it names every option --help lists.
set(LUMORA_MANPAGE_FILE ${CMAKE_BINARY_DIR}/lumora.6)
configure_file(${LUMORA_DESKTOP_DIR}/lumora.6.in ${LUMORA_MANPAGE_FILE} @ONLY)
option(LUMORA_MANPAGE "Install the manual page lumora.6" ON)
if(LUMORA_MANPAGE)
  install(FILES ${LUMORA_MANPAGE_FILE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()
