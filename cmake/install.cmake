# What `cmake --install` puts on a machine: the programs, their manual pages
# and the documentation. Tests, benchmarks, tools and libraries stay in the
# build.

if(WIN32)
    # A folder to play from: the program with the README and the licence
    # beside it.
    install(TARGETS sorvelt sorvelt-gtp RUNTIME DESTINATION .)
    install(FILES README.md LICENSE DESTINATION .)
    return()
endif()

include(GNUInstallDirs)

# The programs a player gets, each with its manual page man/NAME.6; those
# that this build does not make are left out.
set(sorvelt_installed_programs sorvelt sorvelt-gtp sorvelt-tty)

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
    if(NOT TARGET ${program})
        continue()
    endif()
    # The front end starts the game it finds beside itself, as in the build.
    install(TARGETS ${program} RUNTIME DESTINATION "\${sorvelt_games_dir}")
    set(page ${PROJECT_BINARY_DIR}/man/${program}.6.gz)
    sorvelt_gzip(${PROJECT_SOURCE_DIR}/man/${program}.6 ${page})
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()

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
