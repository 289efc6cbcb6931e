# Every third-party library, as a target pkg::<name>. HEADERS gives the include prefixes that belong to it, which
# scripts/check_layers.py reads too.
find_package(PkgConfig REQUIRED)

function(nimbus_package name)
    cmake_parse_arguments(ARG "" "" "MODULES;LINK;HEADERS" ${ARGN})
    add_library(pkg::${name} INTERFACE IMPORTED GLOBAL)
    target_link_libraries(pkg::${name} INTERFACE ${ARG_LINK})
    if(ARG_MODULES AND NOT CMAKE_CROSSCOMPILING)
        pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARG_MODULES})
        target_link_libraries(pkg::${name} INTERFACE PkgConfig::${name})
    endif()
endfunction()

nimbus_package(fmt MODULES fmt HEADERS fmt/)
if(CMAKE_CROSSCOMPILING)
    target_compile_definitions(pkg::fmt INTERFACE FMT_HEADER_ONLY)
endif()
nimbus_package(glm HEADERS glm/)
nimbus_package(utf8 HEADERS utf8)
nimbus_package(nettle MODULES nettle HEADERS nettle/)
nimbus_package(json HEADERS nlohmann/)
nimbus_package(xml MODULES pugixml HEADERS pugixml)
nimbus_package(zip MODULES libzip HEADERS zip.h)
nimbus_package(zlib MODULES zlib HEADERS zlib.h)
nimbus_package(cli HEADERS CLI/)
nimbus_package(boost HEADERS boost/)
# The sockets' fences are a compile error under ThreadSanitizer, which cannot model them; their queues lock anyway.
if(NIMBUS_SANITIZERS MATCHES "thread")
    target_compile_definitions(pkg::boost INTERFACE BOOST_ASIO_DISABLE_FENCED_BLOCK)
endif()

nimbus_package(curl MODULES libcurl HEADERS curl/)
nimbus_package(httplib MODULES cpp-httplib HEADERS httplib.h)
nimbus_package(protobuf LINK protobuf z HEADERS google/protobuf/)

nimbus_package(luajit MODULES luajit HEADERS lua.h lauxlib.h lualib.h luajit.h)
nimbus_package(lpeg LINK -l:liblua5.1-lpeg.a pkg::luajit)

nimbus_package(sdl MODULES sdl2 HEADERS SDL)
nimbus_package(x11 HEADERS X11/)
nimbus_package(xlib LINK X11 pkg::x11)
nimbus_package(gles MODULES glesv2 HEADERS GLES3/)
nimbus_package(gltf LINK tinygltf HEADERS tiny_gltf.h)
nimbus_package(stb MODULES stb HEADERS stb)
nimbus_package(text MODULES freetype2 raqm fontconfig HEADERS ft2build.h freetype/ raqm.h fontconfig/)
nimbus_package(fribidi MODULES fribidi HEADERS fribidi)
nimbus_package(harfbuzz MODULES harfbuzz HEADERS hb.h)

nimbus_package(bullet MODULES bullet HEADERS btBullet Bullet LinearMath/)
nimbus_package(recast LINK Recast Detour DetourCrowd DetourTileCache HEADERS recastnavigation/)

nimbus_package(openal MODULES openal HEADERS AL/)
nimbus_package(alsa MODULES alsa HEADERS alsa/)
nimbus_package(sndfile MODULES sndfile HEADERS sndfile)
nimbus_package(av MODULES libavformat libavcodec libavutil libswscale libswresample HEADERS libav libsw)

nimbus_package(gtest MODULES gmock HEADERS gtest/ gmock/)
nimbus_package(benchmark MODULES benchmark HEADERS benchmark/)
