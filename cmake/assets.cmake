# Programs find their assets in ../share/belay, in the build folder and once installed alike.
set(BELAY_SHARE_DIR ${CMAKE_BINARY_DIR}/share/belay)
file(MAKE_DIRECTORY ${BELAY_SHARE_DIR})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/data ${BELAY_SHARE_DIR}/data SYMBOLIC)

foreach(font Mplus2-Black.otf Mplus2-Bold.otf DejaVuSans-Bold.ttf)
  find_file(FONT_${font} ${font} PATHS /usr/share/fonts PATH_SUFFIXES opentype/mplus truetype/dejavu REQUIRED)
  configure_file(${FONT_${font}} ${BELAY_SHARE_DIR}/fonts/${font} COPYONLY)
endforeach()

# Each baking tool hangs its output on this target.
add_custom_target(belay_assets ALL)
