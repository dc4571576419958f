# The libraries we call. packages.txt names the Debian packages that bring them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(box2d REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_library(SQLITECPP_LIBRARY SQLiteCpp REQUIRED)
find_path(VELTRA_FONT_DIR BIZUDPGothic-Bold.ttf PATHS /usr/share/fonts/truetype/bizud-gothic REQUIRED)

# libzip's CMake package is broken on Debian 12, so it comes through pkg-config with the rest.
pkg_check_modules(system REQUIRED IMPORTED_TARGET
                  sdl2 libpng zlib SDL2_mixer alsa vorbisfile freetype2 libunibreak sqlite3 libzip libcrypto libcurl
                  gmpxx)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)

add_library(veltra_dependencies INTERFACE)
target_link_libraries(veltra_dependencies INTERFACE
                      fmt::fmt box2d::box2d ${SQLITECPP_LIBRARY} PkgConfig::system Threads::Threads)
