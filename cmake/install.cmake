# What `cmake --install` puts on a machine: the programs, the manual page and
# the documentation. Tests, benchmarks, tools and libraries stay in the build.

if(WIN32)
    # A folder to play from: the program with the README beside it.
    install(TARGETS sorvelt sorvelt-gtp RUNTIME DESTINATION .)
    install(FILES README.md DESTINATION .)
    return()
endif()

include(GNUInstallDirs)

# Debian names the documentation folder after the package, in lower case.
if("$CACHE{CMAKE_INSTALL_DOCDIR}" STREQUAL "")
    set(CMAKE_INSTALL_DOCDIR "${CMAKE_INSTALL_DATAROOTDIR}/doc/sorvelt")
endif()

install(TARGETS sorvelt sorvelt-gtp RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The front end starts the game it finds beside itself, as in the build tree.
if(TARGET sorvelt-tty)
    install(TARGETS sorvelt-tty RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES man/sorvelt.6 man/sorvelt-gtp.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR})
