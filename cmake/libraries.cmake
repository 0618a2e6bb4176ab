find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

# The game alone needs none of what the tests and benchmarks are built with.
option(TEMPOTIDE_TESTS "Build the tests and the benchmarks" ON)
set(libraries alsa sdl2 SDL2_image glesv2 freetype2 raqm sndfile samplerate kissfft-float fluidsynth libcurl libcrypto sqlite3
              yaml-cpp libzip pugixml)
if(TEMPOTIDE_TESTS)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
    list(APPEND libraries cpp-httplib zlib)
endif()

# Each becomes the target PkgConfig::<name>.
foreach(name IN LISTS libraries)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${name})
endforeach()
