# Programs find their assets in ../share/belay, in the build folder and once installed alike.
set(BELAY_SHARE_DIR ${CMAKE_BINARY_DIR}/share/belay)
file(MAKE_DIRECTORY ${BELAY_SHARE_DIR})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/data ${BELAY_SHARE_DIR}/data SYMBOLIC)

# Each baking tool hangs its output on this target.
add_custom_target(belay_assets ALL)
