# `cmake --install` (or `make install` in the build folder): the game and the leaderboard service in bin/, the data
# in share/dashwell/, and what a desktop needs to show the game in its menu. DESTDIR is honoured as usual.
set(DASHWELL_APP_ID org.dashwell.Dashwell)
# AppStream wants its screenshots on the web: the pictures in desktop/screenshots/, published under this address.
set(DASHWELL_SCREENSHOT_URL "https://dashwell.org/screenshots" CACHE STRING "Where desktop/screenshots/ is published")

install(TARGETS dashwell dashwell-leaderboard RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${DASHWELL_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dashwell)

configure_file(${CMAKE_SOURCE_DIR}/desktop/${DASHWELL_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/desktop/${DASHWELL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${DASHWELL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${DASHWELL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/icons/${DASHWELL_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/icons/${DASHWELL_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
