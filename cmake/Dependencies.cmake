find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_library(CHIPMUNK_LIBRARY chipmunk REQUIRED)
pkg_check_modules(PLATFORM_LIBRARIES REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_mixer glesv2 sqlite3 libpng libturbojpeg libqrencode libsodium)
