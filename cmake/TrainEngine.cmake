# Runs the instrumented bench for the engine's profile: cmake -DTRAINER=<program>
# -DPROFILE=<count directory> -DSTAMP=<file touched when done>
# -P TrainEngine.cmake

# Counts left from an earlier run would be added to: they go first.
file(GLOB old ${PROFILE}/*.gcda)
if(old)
  file(REMOVE ${old})
endif()

function(train)
  execute_process(COMMAND ${TRAINER} ${ARGN} RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the engine's training run ${TRAINER} ${ARGN} failed: ${status}")
  endif()
endfunction()

# The bench's fixed searches and perft from the start, then perft where castling, en
# passant, promotions and checks come up often (perft's own counting).
train()
train(perft "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1" 4)
train(perft "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1" 5)
train(perft "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1" 4)

file(TOUCH ${STAMP})
