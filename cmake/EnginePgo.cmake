# The engine compiled from a profile of its own run (GCC's profile feedback): an
# instrumented copy of the library, linked into a copy of quendal-bench, runs the bench's
# fixed searches and perft; the library every program links is then compiled from the
# counts. The counts steer inlining, block layout and unrolling only: the programs behave
# exactly as without (Bench.Signature holds in both trees).
#
# Any change of an engine source or header rebuilds the copy, reruns the training and
# recompiles the library, so the profile is never stale; should a count file still be
# missing or not match its source, the compile fails instead of quietly making a slow
# library.

set(PGO_DIR ${CMAKE_BINARY_DIR}/pgo)
set(PGO_PROFILE ${PGO_DIR}/profile)
set(PGO_STAMP ${PGO_DIR}/trained)

get_target_property(library_sources engine SOURCES)
set(engine_sources ${library_sources})
list(TRANSFORM engine_sources PREPEND ${CMAKE_SOURCE_DIR}/engine/)

# GCC finds the counts of a file's own (static) functions under names made from the
# object's path, and the two compilations' objects lie apart. So both name each source's
# auxiliary files PGO_PROFILE/<source>; its counts are written and read there as
# <source>.gcda.
foreach(source ${library_sources})
  set_source_files_properties(${CMAKE_SOURCE_DIR}/engine/${source} DIRECTORY . engine
    PROPERTIES COMPILE_OPTIONS "-dumpdir;${PGO_PROFILE}/;-dumpbase;${source}")
endforeach()

add_library(engine-train OBJECT ${engine_sources})
target_include_directories(engine-train PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(engine-train PRIVATE -fprofile-generate)
target_link_options(engine-train INTERFACE -fprofile-generate)

add_executable(quendal-bench-train bench/quendal-bench.cpp)
target_link_libraries(quendal-bench-train PRIVATE engine-train)
set_target_properties(quendal-bench-train PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PGO_DIR})

add_custom_command(OUTPUT ${PGO_STAMP}
  COMMAND ${CMAKE_COMMAND} -DTRAINER=$<TARGET_FILE:quendal-bench-train>
          -DPROFILE=${PGO_PROFILE} -DSTAMP=${PGO_STAMP}
          -P ${CMAKE_SOURCE_DIR}/cmake/TrainEngine.cmake
  DEPENDS quendal-bench-train ${CMAKE_SOURCE_DIR}/cmake/TrainEngine.cmake
  COMMENT "Training the engine's profile"
  VERBATIM)
add_custom_target(engine-profile DEPENDS ${PGO_STAMP})

# What the training never runs (the clock's checks, the game's move texts) stays optimised
# for speed as without a profile, not for size as code that never runs.
add_dependencies(engine engine-profile)
target_compile_options(engine PRIVATE -fprofile-use -fprofile-partial-training
  -Werror=missing-profile)
# Source properties belong to a directory: set in engine/'s, this reaches the library only.
set_source_files_properties(${engine_sources} DIRECTORY engine PROPERTIES
  OBJECT_DEPENDS ${PGO_STAMP})
