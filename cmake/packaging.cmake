# Binary packages of what the install rules deliver: a Debian package and a
# plain archive for other distributions (`cpack --preset search`, from the
# search build), or in the Windows search build a ZIP (`cpack --preset
# windows`). Another build packs what it has.

set(CPACK_PACKAGE_NAME sorvelt)
set(CPACK_PACKAGE_VENDOR "Sorvelt")
set(CPACK_PACKAGE_CONTACT "${SORVELT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The long description, in lines short enough for dpkg's listings.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Sorvelt plays one game of Reversi per run on an 8x8 board, in a console\n"
    "dialogue. Each seat is taken by a person at the keyboard or by a computer\n"
    "player from a numbered catalogue. Undo and redo work at every prompt of\n"
    "the game. All text is Japanese in code page 932 (Shift_JIS), and the board\n"
    "is drawn with full-width characters.")
if(SORVELT_SEARCH_AI)
    string(APPEND CPACK_PACKAGE_DESCRIPTION
        "\nThe catalogue holds a random player and a search player at six levels,\n"
        "from a newcomer's opponent (Lv1) to alpha-beta search for about a second\n"
        "a move that plays the last 18 moves perfectly (Lv6). sorvelt-gtp offers\n"
        "them to graphical boards that speak GTP. sorvelt-review shows where a\n"
        "game was won and lost: each move against the best, exact in the last 24\n"
        "squares, the mistakes flagged and a graph of the evaluation.\n"
        "sorvelt-nboard gives the NBoard GUI the search's hints, moves and analyses.")
else()
    string(APPEND CPACK_PACKAGE_DESCRIPTION
        "\nThe catalogue holds a random player alone; sorvelt-gtp offers it to\n"
        "graphical boards that speak GTP.")
endif()
if(TARGET sorvelt-tty)
    string(APPEND CPACK_PACKAGE_DESCRIPTION
        "\nThe command sorvelt is a front end (also named sorvelt-tty) that on a\n"
        "UTF-8 terminal converts the text and lines the board up, and elsewhere\n"
        "passes the game's bytes on unchanged; the game's own program is\n"
        "/usr/lib/games/sorvelt/sorvelt.")
endif()
# Built with debug information; the packages carry the programs without it.
set(CPACK_STRIP_FILES ON)

if(WIN32)
    # For Windows players: a ZIP of one folder, to unpack and play from.
    set(CPACK_GENERATOR ZIP)
else()
    set(CPACK_GENERATOR DEB TGZ)
endif()

# sorvelt_VERSION_ARCH.deb, with Depends found by dpkg-shlibdeps.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SORVELT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# sorvelt-VERSION-Linux-x86_64.tar.gz, one top folder with bin/, lib/ and
# share/.
set(CPACK_PACKAGE_FILE_NAME
    "${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}")

include(CPack)
