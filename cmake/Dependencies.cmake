# Debian packages installed by `./dev.sh deps`.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(pugixml REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.1)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile vorbis ogg)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
# The X server's key event times (src/platform/input/XServerTime.cpp); XTest sends keys in tests.
pkg_check_modules(XLIB REQUIRED IMPORTED_TARGET x11 xi)
if(QEL_TESTS)
  pkg_check_modules(XTST REQUIRED IMPORTED_TARGET xtst)
endif()
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)

add_library(qel_thirdparty INTERFACE)
target_include_directories(qel_thirdparty SYSTEM INTERFACE ${STB_INCLUDE_DIR} ${ASIO_INCLUDE_DIR})
# FFmpeg's headers only: the video code loads its libraries when a recording starts
# (src/platform/video/FfmpegLibrary.h), so that no other run maps them.
target_include_directories(qel_thirdparty SYSTEM INTERFACE ${FFMPEG_INCLUDE_DIRS})
target_compile_definitions(qel_thirdparty INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED)
target_link_libraries(qel_thirdparty INTERFACE
  SDL2::SDL2 OpenSSL::SSL OpenSSL::Crypto pugixml::pugixml
  PkgConfig::EPOXY PkgConfig::FREETYPE PkgConfig::LUA PkgConfig::VORBIS PkgConfig::PNG PkgConfig::ZLIB PkgConfig::XLIB
  Threads::Threads ${CMAKE_DL_LIBS})
