# The front end's benchmarks: per-frame drawing cost and the idle loop (run
# bench/idle_cpu.sh for the CPU figures of a still scene under Xvfb).
if(TARGET esc_sdl)
  add_executable(bench_render ${CMAKE_CURRENT_LIST_DIR}/render_bench.cpp)
  target_link_libraries(bench_render PRIVATE esc_sdl benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(bench_render PRIVATE ESCAPE_SOURCE_ASSETS="${ESCAPE_SOURCE_ASSETS}")

  add_executable(bench_naive_loop ${CMAKE_CURRENT_LIST_DIR}/naive_loop.cpp)
  target_link_libraries(bench_naive_loop PRIVATE esc_sdl)
endif()
