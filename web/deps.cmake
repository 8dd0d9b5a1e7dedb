# The page's libraries, built for WebAssembly by web/build_deps.sh into
# ESCAPE_WEB_DEPS (default build/web-deps/prefix), as the targets the desktop
# build finds through its packages.
set(ESCAPE_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "the page's libraries (web/build_deps.sh)")
if(NOT EXISTS "${ESCAPE_WEB_DEPS}/.stamp")
  message(FATAL_ERROR "no libraries for the page in ${ESCAPE_WEB_DEPS}: run web/build_deps.sh (./run.sh web does)")
endif()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${ESCAPE_WEB_DEPS}/include")

add_library(simdjson::simdjson STATIC IMPORTED)
set_target_properties(simdjson::simdjson PROPERTIES IMPORTED_LOCATION "${ESCAPE_WEB_DEPS}/lib/libsimdjson.a"
  INTERFACE_INCLUDE_DIRECTORIES "${ESCAPE_WEB_DEPS}/include")

# SDL2 with its text and sound libraries, in link order.
add_library(esc_web_sdl INTERFACE)
target_include_directories(esc_web_sdl INTERFACE "${ESCAPE_WEB_DEPS}/include/SDL2" "${ESCAPE_WEB_DEPS}/include")
foreach(lib SDL2_mixer vorbisfile vorbis ogg SDL2_ttf freetype z SDL2)
  target_link_libraries(esc_web_sdl INTERFACE "${ESCAPE_WEB_DEPS}/lib/lib${lib}.a")
endforeach()
