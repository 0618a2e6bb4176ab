find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(name IN ITEMS sdl2 SDL2_image glesv2 freetype2 raqm sndfile samplerate kissfft-float fluidsynth libcurl
                      libcrypto sqlite3 yaml-cpp libzip pugixml cpp-httplib)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET ${name})
endforeach()
