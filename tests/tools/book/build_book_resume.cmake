# A book built in runs stopped after some leaves, with a leftover temporary
# file beside it, ends the same byte for byte as one built straight
# through, whatever the number of threads; --info then finds nothing left
# to value, and a damaged book is refused, not overwritten.
# Usage: cmake -DTOOL=<build_book> -DSCRATCH=<folder> -P build_book_resume.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
set(common --plies 5 --depth 2 --exact 0 --error 1 --line-error 2 --chunk 4)

function(build expected_status)
    execute_process(COMMAND "${TOOL}" ${ARGN}
        WORKING_DIRECTORY "${SCRATCH}" RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
    if(NOT status EQUAL expected_status)
        message(FATAL_ERROR "build_book ${ARGN}: status ${status}, not ${expected_status}:\n${log}")
    endif()
    set(log "${log}" PARENT_SCOPE)
endfunction()

build(0 ${common} --threads 2 --book whole.bin)
string(REGEX MATCH "([0-9]+) leaves valued" valued "${log}")
set(whole_leaves ${CMAKE_MATCH_1})

build(3 ${common} --threads 3 --book resumed.bin --stop-after 7)
build(0 --info resumed.bin)
if(NOT log MATCHES "leaves \\([1-9][0-9]* not valued yet\\)")
    message(FATAL_ERROR "a stopped run left no leaf to value:\n${log}")
endif()
# What a run killed while writing leaves beside the book.
file(WRITE "${SCRATCH}/resumed.bin.tmp" "half a book")
build(3 ${common} --threads 1 --book resumed.bin --stop-after 30)
build(0 ${common} --threads 2 --book resumed.bin)
string(REGEX MATCH "([0-9]+) leaves valued" valued "${log}")
math(EXPR left "${whole_leaves} - 37")
if(NOT CMAKE_MATCH_1 EQUAL left)
    message(FATAL_ERROR "the last run valued ${CMAKE_MATCH_1} leaves, not the ${left} left:\n${log}")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${SCRATCH}/whole.bin"
    "${SCRATCH}/resumed.bin" RESULT_VARIABLE differ)
if(differ)
    message(FATAL_ERROR "the resumed book differs from the one built straight through")
endif()
build(0 --info whole.bin --position "---------------------------OX------XO--------------------------- X")
if(NOT log MATCHES "\\(0 not valued yet\\)" OR NOT log MATCHES "deepest ply 5"
   OR NOT log MATCHES "\nd3 [-+][0-9]+\\.[0-9][0-9]\n")
    message(FATAL_ERROR "--info:\n${log}")
endif()

file(READ "${SCRATCH}/whole.bin" bytes HEX)
string(SUBSTRING "${bytes}" 0 200 bytes)
file(WRITE "${SCRATCH}/cut.bin" "${bytes}")
file(SIZE "${SCRATCH}/cut.bin" before)
build(2 ${common} --book cut.bin)
file(SIZE "${SCRATCH}/cut.bin" after)
if(NOT before EQUAL after)
    message(FATAL_ERROR "a damaged book was overwritten")
endif()
