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

# belay_bake(<name> <tool> <folder>) has the tool fill that folder of the assets, anew whenever the tool changes.
function(belay_bake name tool folder)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${tool} ${BELAY_SHARE_DIR}/${folder}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${tool}
    COMMENT "Baking the ${name}")
  add_custom_target(belay_${name} DEPENDS ${stamp})
  add_dependencies(belay_assets belay_${name})
endfunction()
