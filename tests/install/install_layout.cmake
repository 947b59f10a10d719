# Installs the build with DESTDIR into a scratch folder and checks that
# exactly the expected files arrive under the prefix, that the installed
# game runs, that the installed front end (sorvelt, and sorvelt-tty, a link
# to it) plays the transcripts on a pipe byte for byte as the game, and that
# without the game it says so in one line instead of starting itself.
# Usage: cmake -DBUILD_DIR=<build> -DSCRATCH=<folder> -DPREFIX=<absolute>
#              -DEXPECTED=<file with a list of paths under the prefix>
#              -DREPLAY=<sorvelt_replay_transcript> -DTRANSCRIPTS=<list of transcripts>
#              -P install_layout.cmake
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

set(installed "${SCRATCH}/${root}")
set(game "${installed}/lib/games/sorvelt/sorvelt")
execute_process(COMMAND "${game}" INPUT_FILE /dev/null OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 247)
    message(FATAL_ERROR "the installed game on empty input: status ${status}, expected 247")
endif()

# One file, found under either name.
file(READ_SYMLINK "${installed}/bin/sorvelt-tty" target)
if(NOT target STREQUAL "sorvelt")
    message(FATAL_ERROR "bin/sorvelt-tty leads to \"${target}\", expected sorvelt")
endif()

foreach(name sorvelt sorvelt-tty)
    execute_process(COMMAND "${REPLAY}" "${installed}/bin/${name}" ${TRANSCRIPTS}
        RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log TIMEOUT 60)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the installed bin/${name} on a pipe (${status}):\n${log}")
    endif()
endforeach()

# Without the game only the front end is left where it looks, under both
# names; a front end that started itself would not end.
file(REMOVE "${game}")
foreach(name sorvelt sorvelt-tty)
    execute_process(COMMAND "${installed}/bin/${name}" INPUT_FILE /dev/null
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 20)
    set(expected "sorvelt-tty: cannot start ${game}: No such file or directory\n")
    if(NOT status EQUAL 127 OR NOT output STREQUAL "" OR NOT errors STREQUAL expected)
        message(FATAL_ERROR "the installed bin/${name} without the game: status ${status}, "
            "expected 127; output \"${output}\", expected none; on standard error\n"
            "${errors}expected\n${expected}")
    endif()
endforeach()
