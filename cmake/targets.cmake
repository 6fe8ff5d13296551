# Every target takes all the sources under its folders, so a new file needs no edit here.
function(belay_glob result)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Third-party headers that nearly every file reads.
set(BELAY_COMMON_HEADERS
    <algorithm> <any> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>
    <glm/vec3.hpp>)

# belay_layer(<name> FOLDERS <folder>... [USES <target>...]) makes the library belay_<name>.
function(belay_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;USES" ${ARGN})
  belay_glob(sources ${LAYER_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(belay_${name} INTERFACE)
    target_link_libraries(belay_${name} INTERFACE ${LAYER_USES})
    return()
  endif()
  add_library(belay_${name} STATIC ${sources})
  target_link_libraries(belay_${name} PUBLIC ${LAYER_USES})
  target_precompile_headers(belay_${name} PRIVATE ${BELAY_COMMON_HEADERS})
endfunction()
