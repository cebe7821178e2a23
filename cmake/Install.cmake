# `cmake --install build [--prefix DIR]`: the game and the save-file tool in bin/, content/
# and assets/ in share/emberdeep/ (found from the executable's own place, so the installed
# game runs from any working directory), and the desktop entry with its icon.
install(TARGETS emberdeep emberdeep-save RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content ${CMAKE_SOURCE_DIR}/assets DESTINATION ${EMBER_INSTALL_DATADIR})
install(FILES ${CMAKE_SOURCE_DIR}/app/emberdeep.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/${EMBER_APP_ICON}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps
        RENAME emberdeep.png)
