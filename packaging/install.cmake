# `cmake --install` (and `make install`, `make deb`): the game laid out as a desktop game. The
# executable finds its data in ../share/quarvent beside its own folder, so the two stay bin/ and
# share/ whatever the platform's install folders are called.
set(quarvent_app_id io.github.quarvent.Quarvent)
set(quarvent_packaging ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS quarvent RUNTIME DESTINATION bin)
# Only what ships: a Config.sav or Scores/ left in the game folder by `make run` is a player's.
foreach(folder Skins Music Docs)
  install(DIRECTORY ${QUARVENT_GAME_DIR}/${folder} DESTINATION share/quarvent)
endforeach()
install(FILES ${quarvent_packaging}/${quarvent_app_id}.desktop DESTINATION share/applications)
install(FILES ${quarvent_packaging}/${quarvent_app_id}.metainfo.xml DESTINATION share/metainfo)
# Compressed, as Debian's manual pages are.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/quarvent.6.gz
  COMMAND sh -c "gzip -9 -n -c '${quarvent_packaging}/quarvent.6' > '${CMAKE_BINARY_DIR}/quarvent.6.gz'"
  DEPENDS ${quarvent_packaging}/quarvent.6 VERBATIM)
add_custom_target(quarvent_man_page ALL DEPENDS ${CMAKE_BINARY_DIR}/quarvent.6.gz)
install(FILES ${CMAKE_BINARY_DIR}/quarvent.6.gz DESTINATION share/man/man6)
# Painted by skingen with the skins (tools/skingen), one folder per size.
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION share/icons/hicolor)

# `make deb`: a Debian package of the same layout below /usr, depending on the runtime packages
# of the libraries the executable really links (dpkg-shlibdeps finds them).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarvent)
set(CPACK_PACKAGE_VENDOR "The Quarvent developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour-matching falling-blocks game")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Quarvent developers <quarvent@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/quarvent/quarvent)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Three-cell columns of random colours fall into a 12 x 18 field; runs of three or more
equal colours vanish and chains follow. Four skins with their own music, ten-best
tables per difficulty, rebindable keys.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

# The desktop's own checkers judge the entry and the metadata as a software centre would.
# `make test` installs both checkers; a plain build without them only says so.
if(QUARVENT_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(APPSTREAMCLI appstreamcli)
  if(DESKTOP_FILE_VALIDATE AND APPSTREAMCLI)
    add_test(NAME desktop_entry_valid
      COMMAND ${DESKTOP_FILE_VALIDATE} ${quarvent_packaging}/${quarvent_app_id}.desktop)
    add_test(NAME metainfo_valid
      COMMAND ${APPSTREAMCLI} validate --no-net ${quarvent_packaging}/${quarvent_app_id}.metainfo.xml)
  else()
    message(STATUS "desktop-file-validate or appstreamcli missing: the desktop entry and metadata are not checked")
  endif()
endif()
