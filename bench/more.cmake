# The front end's benchmarks: per-frame drawing cost and the idle loop (run
# bench/idle_cpu.sh for the CPU figures of a still scene under Xvfb).
if(TARGET esc_sdl)
  add_executable(bench_render ${CMAKE_CURRENT_LIST_DIR}/render_bench.cpp)
  target_link_libraries(bench_render PRIVATE esc_sdl benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(bench_render PRIVATE ESCAPE_SOURCE_ASSETS="${ESCAPE_SOURCE_ASSETS}")

  add_executable(bench_naive_loop ${CMAKE_CURRENT_LIST_DIR}/naive_loop.cpp)
  target_link_libraries(bench_naive_loop PRIVATE esc_sdl)
endif()

# bench/speed.sh: the bare window the game's start-up is set beside, and the
# busiest frame of room 2 beside the same SDL calls replayed raw; bench/rooms.sh:
# the busiest frame of every room and level module.
if(TARGET esc_sdl)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(BARE_SDL2 REQUIRED IMPORTED_TARGET sdl2)  # SDL alone: no mixer, fonts or images
  add_executable(bench_bare_window ${CMAKE_CURRENT_LIST_DIR}/bare_window.cpp)
  target_link_libraries(bench_bare_window PRIVATE PkgConfig::BARE_SDL2)
endif()
if(TARGET esc_sdl AND TARGET esc_rooms AND TARGET esc_modules AND TARGET esc_curl)
  add_executable(bench_frame ${CMAKE_CURRENT_LIST_DIR}/frame_bench.cpp)
  # Its own SDL drawing functions, which note each call, must not be merged with others.
  set_target_properties(bench_frame PROPERTIES UNITY_BUILD OFF)
  target_link_libraries(bench_frame PRIVATE esc_rooms esc_modules esc_shell esc_puzzles esc_headless esc_sdl esc_curl
                        ${CMAKE_DL_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(bench_frame PRIVATE ESCAPE_SOURCE_ASSETS="${ESCAPE_SOURCE_ASSETS}"
                             ESCAPE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ESCAPE_MODULES_DIR="${ESCAPE_MODULES_DIR}")
  add_dependencies(bench_frame escape_level_modules)
endif()
