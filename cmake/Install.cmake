# What `cmake --install` puts under the prefix, and the .deb that CPack makes of it: the two programs, their package
# beside them, a desktop entry and the icon. A program finds its package from its own path (bin/../share/wobbet-tennis),
# so any prefix and any working folder will do, but the two folders keep these names.
install(TARGETS wobbet-tennis team-sport RUNTIME DESTINATION bin)
install(DIRECTORY ${WOBBET_PACKAGE_DIR} DESTINATION share)
install(FILES ${WOBBET_PACKAGE_DIR}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME wobbet-tennis.png)

# The entry names the program by its full path, which is known only once the prefix is.
install(CODE "
    set(program \"\${CMAKE_INSTALL_PREFIX}/bin/wobbet-tennis\")
    configure_file([[${CMAKE_CURRENT_LIST_DIR}/wobbet-tennis.desktop.in]] [[${PROJECT_BINARY_DIR}/wobbet-tennis.desktop]]
                   @ONLY)
    file(INSTALL [[${PROJECT_BINARY_DIR}/wobbet-tennis.desktop]]
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\")")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wobbet-tennis)
# The package carries the version that the game itself shows.
file(STRINGS ${PROJECT_SOURCE_DIR}/src/tennis/WobbetTennis.h version REGEX "VERSION = \"[0-9.]+\"")
if(NOT version MATCHES "\"([0-9.]+)\"")
    message(FATAL_ERROR "src/tennis/WobbetTennis.h names no VERSION")
endif()
set(CPACK_PACKAGE_VERSION ${CMAKE_MATCH_1})
set(CPACK_PACKAGE_VENDOR "The Wobbet Tennis team")
set(CPACK_PACKAGE_CONTACT "The Wobbet Tennis team <games@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Two big-headed figures swing brooms and guitars at a physics-driven ball, through a cup against the computer or "
    "in split screen, with power-ups, coins, 64 players and 25 rackets. A team-sport game comes with it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps (from dpkg-dev) names the packages of the libraries that the programs link. SDL opens EGL and the
# Mesa drivers only at run time, so those are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libegl-mesa0, libgl1-mesa-dri")
include(CPack)

if(WOBBET_DEVELOPMENT)
    add_test(NAME install COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-install ${PROJECT_BINARY_DIR})
endif()
