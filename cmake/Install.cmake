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

# The manual page is help2man's reading of --help, so it lists what the
# program itself says it takes.
option(LUMORA_MANPAGE "Make the manual page lumora.6 from lumora --help (needs help2man)" ON)
if(LUMORA_MANPAGE)
  find_program(LUMORA_HELP2MAN help2man)
  if(LUMORA_HELP2MAN)
    set(manpage ${CMAKE_BINARY_DIR}/lumora.6)
    add_custom_command(OUTPUT ${manpage}
      COMMAND ${LUMORA_HELP2MAN} --no-info --section=6 --source=Tavrin
              --version-string=${PROJECT_VERSION} "--name=a calm match-3 puzzle game"
              --include=${LUMORA_DESKTOP_DIR}/lumora.h2m --output=${manpage} $<TARGET_FILE:lumora>
      DEPENDS lumora ${LUMORA_DESKTOP_DIR}/lumora.h2m
      COMMENT "Writing the manual page from lumora --help" VERBATIM)
    add_custom_target(lumora_manpage ALL DEPENDS ${manpage})
    install(FILES ${manpage} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  else()
    message(WARNING "help2man is missing: no manual page (scripts/setup.sh installs it)")
  endif()
endif()
