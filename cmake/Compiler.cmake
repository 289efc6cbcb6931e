set(NIMBUS_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty")
set(NIMBUS_BUILD "everything" CACHE STRING "What the default target builds: everything, threaded or portable")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Results must not depend on the CPU: no fused multiply-add, and one kind of char.
add_compile_options(-ffp-contract=off -fsigned-char)
# How every source sees vectors and matrices, and the threaded C library that SDL asks for: defined alike everywhere,
# since one set of precompiled headers serves every source.
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED _REENTRANT)
add_compile_options(-Wall -Wextra -Werror -Wsuggest-override -Woverloaded-virtual -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # g++ 12 raises these inside its own standard library.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-stringop-overread
        -Wno-array-bounds -Wno-psabi)
else()
    # The stable sort of g++ 12's standard library calls a function that the same library marks deprecated.
    add_compile_options(-Wno-deprecated-declarations)
    # A precompiled header without its time in it can be cached.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

if(NIMBUS_SANITIZERS)
    add_compile_options(-fsanitize=${NIMBUS_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${NIMBUS_SANITIZERS})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout share one cache; the precompiled headers need the sloppiness.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    # Debian's mold can begin the range that turns read-only after relocation on a page that no segment maps, and the
    # loader then refuses the program; segments on pages of their own keep that page mapped.
    add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
    # Every test is its own program with the whole client's debug information in it; compressed, a build takes a
    # third of the disk.
    add_link_options(-Wl,--compress-debug-sections=zlib)
endif()
