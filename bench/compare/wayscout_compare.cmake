# The comparison library (compare/ and peers/), defined once for whichever folder needs it
# first: the benchmarks and the runner's bench subcommand, or the comparison's tests, which
# are built without the benchmarks. Boost Graph is optional: without it the Boost peer is
# left out and everything else still builds.
if(NOT TARGET wayscout_compare)
  set(wayscout_bench_dir ${CMAKE_SOURCE_DIR}/bench)
  file(GLOB compare_sources CONFIGURE_DEPENDS
    ${wayscout_bench_dir}/compare/*.cpp
    ${wayscout_bench_dir}/peers/*.cpp)
  add_library(wayscout_compare STATIC ${compare_sources})
  target_link_libraries(wayscout_compare PUBLIC wayscout_core)
  find_package(Boost 1.74 QUIET)
  find_path(WAYSCOUT_BOOST_ASTAR_DIR boost/graph/astar_search.hpp)
  if(TARGET Boost::headers AND WAYSCOUT_BOOST_ASTAR_DIR)
    target_link_libraries(wayscout_compare PRIVATE Boost::headers)
    target_compile_definitions(wayscout_compare PUBLIC WAYSCOUT_WITH_BOOST_GRAPH=1)
  endif()
  # Where the Node.js peer's script is, and where bench/run.sh installs its npm package.
  target_compile_definitions(wayscout_compare PRIVATE
    WAYSCOUT_PEERS_SOURCE_DIR="${wayscout_bench_dir}/peers"
    WAYSCOUT_NODE_MODULES_DIR="${CMAKE_BINARY_DIR}/peers/node_modules")
endif()
