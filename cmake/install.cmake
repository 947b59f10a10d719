# What `cmake --install` puts on a machine: the programs, their manual pages
# and the documentation. Tests, benchmarks, tools and libraries stay in the
# build.

if(WIN32)
    # A folder to play from: the program with the README and the licence
    # beside it.
    install(TARGETS sorvelt sorvelt-gtp RUNTIME DESTINATION .)
    if(SORVELT_SEARCH_AI)
        install(TARGETS sorvelt-review sorvelt-nboard RUNTIME DESTINATION .)
    endif()
    install(FILES README.md LICENSE DESTINATION .)
    return()
endif()

include(GNUInstallDirs)

# The programs' names, each with its manual page man/NAME.6.
set(sorvelt_installed_programs sorvelt sorvelt-gtp sorvelt-tty)
# The review and sorvelt-nboard are the search player's: the search build
# installs them.
if(SORVELT_SEARCH_AI)
    list(APPEND sorvelt_installed_programs sorvelt-review sorvelt-nboard)
endif()

# Debian names the documentation folder after the package, in lower case.
if("$CACHE{CMAKE_INSTALL_DOCDIR}" STREQUAL "")
    set(CMAKE_INSTALL_DOCDIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/sorvelt")
endif()

# Under /usr, the prefix of the .deb, games go to /usr/games as Debian has
# them; any other prefix keeps bin/. Chosen when installing, since the
# prefix is given then (cpack, `cmake --install --prefix`).
install(CODE "
    if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
        set(sorvelt_games_dir games)
    else()
        set(sorvelt_games_dir \"${CMAKE_INSTALL_BINDIR}\")
    endif()")

# Manual pages and the changelog are installed compressed, as Debian wants
# them; man reads them so everywhere. Made when configuring, so that whatever
# targets a build makes (./play makes only the programs), they are there to
# install; -n keeps the name and time out, so that the bytes depend on the
# text alone.
find_program(GZIP gzip REQUIRED)
function(sorvelt_gzip source output)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    execute_process(COMMAND ${GZIP} -9 -n -c ${source} OUTPUT_FILE ${output}
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "cannot compress ${source}")
    endif()
endfunction()

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/man)
foreach(program IN LISTS sorvelt_installed_programs)
    set(page ${PROJECT_BINARY_DIR}/man/${program}.6.gz)
    sorvelt_gzip(${PROJECT_SOURCE_DIR}/man/${program}.6 ${page})
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()

# What a player types, `sorvelt`, is the front end, which shows the game on
# a UTF-8 terminal and passes its bytes on unchanged elsewhere. The game
# itself goes where a game's private programs do, lib/games/sorvelt/ under
# the prefix, which the front end looks in first (tty/game_program.h); the
# path is the front end's, whatever the prefix's libdir.
install(TARGETS sorvelt RUNTIME DESTINATION lib/games/sorvelt)
install(TARGETS sorvelt-gtp RUNTIME DESTINATION "\${sorvelt_games_dir}")
if(SORVELT_SEARCH_AI)
    install(TARGETS sorvelt-review sorvelt-nboard RUNTIME DESTINATION "\${sorvelt_games_dir}")
endif()
# install(TARGETS) cannot rename, so the front end is installed as a file,
# and stripped as install(TARGETS) would strip it for the packages.
install(PROGRAMS $<TARGET_FILE:sorvelt-tty> DESTINATION "\${sorvelt_games_dir}" RENAME sorvelt)
# sorvelt-tty stays a name for it: a relative link in the same folder, so
# that the front end finds the game from either name and the packages carry
# one copy.
install(CODE "
    set(sorvelt_front_end \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${sorvelt_games_dir}\")
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" \"\${sorvelt_front_end}/sorvelt\")
    endif()
    message(STATUS \"Installing: \${sorvelt_front_end}/sorvelt-tty -> sorvelt\")
    file(CREATE_LINK sorvelt \"\${sorvelt_front_end}/sorvelt-tty\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES
        \"\${CMAKE_INSTALL_PREFIX}/\${sorvelt_games_dir}/sorvelt-tty\")")

set(SORVELT_MAINTAINER "Sorvelt maintainers <maintainers@sorvelt.example>"
    CACHE STRING "Maintainer line of the packages and their history")

# The package's copyright and its history, which Debian wants beside the
# README.
set(sorvelt_changelog ${PROJECT_BINARY_DIR}/package/changelog)
configure_file(package/changelog.in ${sorvelt_changelog} @ONLY)
sorvelt_gzip(${sorvelt_changelog} ${sorvelt_changelog}.gz)

install(FILES README.md package/copyright ${sorvelt_changelog}.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
# As in the source tree, so that the README's links to docs/ lead there.
install(DIRECTORY docs DESTINATION ${CMAKE_INSTALL_DOCDIR})
