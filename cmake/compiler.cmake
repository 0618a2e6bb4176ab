set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(TEMPOTIDE_SANITIZERS "" CACHE STRING "A value for -fsanitize=")

# Fused multiply-adds would make the onsets of an imported song depend on the processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these inside the standard library's own strings and optionals.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # Only one ABI that we do not build for tells a class from a struct.
    add_compile_options(-Wno-mismatched-tags)
endif()

if(TEMPOTIDE_SANITIZERS)
    add_compile_options(-fsanitize=${TEMPOTIDE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # clang 14 cannot assemble the check of indirect calls into a coroutine.
        add_compile_options(-fno-sanitize=function)
    endif()
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${TEMPOTIDE_SANITIZERS})
endif()

# ccache and mold, which only make rebuilds quicker, are looked for on each compile and link (cmake/compile and
# cmake/link), not here: the commands stay the same whether or not they are installed, so that their arrival with the
# tests' packages does not build a player's game again. With relative paths, every checkout shares one cache.
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
                                ${PROJECT_SOURCE_DIR}/cmake/compile)
set(CMAKE_CXX_LINKER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/link)
