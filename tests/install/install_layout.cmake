# Installs the build with DESTDIR into a scratch folder and checks that
# exactly the expected files arrive under the prefix, and that the installed
# game runs.
# Usage: cmake -DBUILD_DIR=<build> -DSCRATCH=<folder> -DPREFIX=<absolute>
#              -DEXPECTED=<file with a list of paths under the prefix> -P install_layout.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${SCRATCH}")
set(ENV{DESTDIR} "${SCRATCH}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE log
    ERROR_VARIABLE log)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (${status}):\n${log}")
endif()

file(READ "${EXPECTED}" relative)
list(REMOVE_ITEM relative "")
string(REGEX REPLACE "^/" "" root "${PREFIX}")
set(expected "")
foreach(path IN LISTS relative)
    list(APPEND expected "${root}/${path}")
endforeach()
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${SCRATCH}" "${SCRATCH}/*")
list(SORT expected)
list(SORT found)
if(NOT found STREQUAL expected)
    set(extra ${found})
    set(missing ${expected})
    if(expected)
        list(REMOVE_ITEM extra ${expected})
    endif()
    if(found)
        list(REMOVE_ITEM missing ${found})
    endif()
    list(JOIN extra "\n  " extra)
    list(JOIN missing "\n  " missing)
    if(extra STREQUAL "")
        set(extra "(none)")
    endif()
    if(missing STREQUAL "")
        set(missing "(none)")
    endif()
    message(FATAL_ERROR "installed files differ from the expected ones\n"
        "not expected:\n  ${extra}\nmissing:\n  ${missing}")
endif()

set(game "${SCRATCH}/${root}/bin/sorvelt")
execute_process(COMMAND "${game}" INPUT_FILE /dev/null OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 247)
    message(FATAL_ERROR "the installed game on empty input: status ${status}, expected 247")
endif()
