# The game finds its assets from where its program lies, so an installed folder may be moved as a whole.
install(TARGETS belay RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/data DESTINATION share/belay)
# All that was baked, without the build folder's links back into the source tree.
install(DIRECTORY ${BELAY_SHARE_DIR} DESTINATION share REGEX "/share/belay/(data|solutions.json)$" EXCLUDE)

install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/belay.svg DESTINATION share/icons/hicolor/scalable/apps)
# The prefix may be given as late as `cmake --install --prefix`, and its bin folder need not be on the PATH.
install(CODE "
  get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/bin/belay\" ABSOLUTE)
  configure_file(\"${CMAKE_SOURCE_DIR}/assets/desktop/belay.desktop.in\" \"${CMAKE_BINARY_DIR}/belay.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/belay.desktop DESTINATION share/applications)
