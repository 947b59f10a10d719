# A training run stopped midway and started again, with a leftover temporary
# file and a damaged chunk in its folder, ends with the same weights as a run
# that was never stopped, whatever the number of threads.
# Usage: cmake -DTOOL=<train_patterns> -DSCRATCH=<folder> -P train_patterns_resume.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
set(common --games 40 --exact 10 --exact-games 20 --rest-exact 8 --play-depth 2 --epochs 20
    --chunk-games 10 --test-games 6 --test-from 8 --test-to 10)

# On so few games a stage may fit no better than 0 (status 1): this test
# asks only that both runs agree.
function(train expected_status)
    execute_process(COMMAND "${TOOL}" ${common} ${ARGN}
        WORKING_DIRECTORY "${SCRATCH}" RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
    if(NOT status MATCHES "^(${expected_status})$")
        message(FATAL_ERROR "train_patterns ${ARGN}: status ${status}, not ${expected_status}:\n${log}")
    endif()
    set(log "${log}" PARENT_SCOPE)
    set(status "${status}" PARENT_SCOPE)
endfunction()

train("0|1" --threads 2 --chunks whole --out whole.bin)
set(whole_status ${status})

train(3 --threads 3 --chunks resumed --stop-after 3 --out resumed.bin)
if(EXISTS "${SCRATCH}/resumed.bin")
    message(FATAL_ERROR "a stopped run wrote weights")
endif()
file(GLOB made RELATIVE "${SCRATCH}/resumed" "${SCRATCH}/resumed/*")
list(LENGTH made count)
if(NOT count EQUAL 3)
    message(FATAL_ERROR "a run stopped after 3 chunks left ${made}")
endif()
# What a run killed while writing could leave, and a chunk that lost bytes.
file(WRITE "${SCRATCH}/resumed/games-000001.bin.tmp" "half a chunk")
file(READ "${SCRATCH}/whole/games-000000.bin" bytes HEX)
string(SUBSTRING "${bytes}" 0 200 bytes)
file(WRITE "${SCRATCH}/resumed/games-000000.bin" "${bytes}")

train(${whole_status} --threads 1 --chunks resumed --out resumed.bin)
if(NOT log MATCHES "games-000000.bin: 10 games")
    message(FATAL_ERROR "the damaged chunk was not made again:\n${log}")
endif()
if(log MATCHES "test-000000.bin: ")
    message(FATAL_ERROR "a whole chunk was made again:\n${log}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${SCRATCH}/whole.bin"
    "${SCRATCH}/resumed.bin" RESULT_VARIABLE differ)
if(differ)
    message(FATAL_ERROR "the resumed run's weights differ from the whole run's")
endif()
