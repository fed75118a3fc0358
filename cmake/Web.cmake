# The browser build, made with emscripten (emcmake): the game's libraries compiled to WebAssembly
# and linked into site/tidewild.js and site/tidewild.wasm, the assets and fonts packed into
# site/tidewild.data, beside our own page. No tests here: they run on the desktop build, and the
# browser test drives this site.

# Exceptions are on as on the desktop; coroutines hand over to each other with tail calls.
# No other call becomes a tail call: this compiler frees the caller's frame before the jump,
# and with it the copies of the aggregates passed by value (a colour, a point), which the
# callee's own locals then overwrite.
add_compile_options(-fexceptions -mtail-call -fno-optimize-sibling-calls
    # This compiler's coroutines live under std::experimental (see engine/core/Coroutine.h).
    -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)

# Debian's header-only libraries, seen without the rest of the system's own headers.
set(web_include ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${web_include})
file(CREATE_LINK /usr/include/nlohmann ${web_include}/nlohmann SYMBOLIC)
add_library(web_headers INTERFACE)
target_include_directories(web_headers SYSTEM INTERFACE ${web_include} /usr/include/stb)
# The game's libraries name the JSON library as they do on the desktop.
add_library(nlohmann_json::nlohmann_json ALIAS web_headers)

# The settings live in the browser's local storage, so the SQLite store stays out.
set(TIDEWILD_PREFS_LIBRARY "")
include(cmake/GameModules.cmake)
get_target_property(core_sources engine_core SOURCES)
list(FILTER core_sources EXCLUDE REGEX "SqlitePrefBackend")
set_target_properties(engine_core PROPERTIES SOURCES "${core_sources}")

include(render/Fonts.cmake)
# The fonts are packed under /fonts, where the renderer looks for them.
set(web_font_files "")
set(web_font_packs "")
foreach(font ${TIDEWILD_FONT_FILES})
    get_filename_component(font_name ${font} NAME)
    list(APPEND web_font_files /fonts/${font_name})
    # SHELL: keeps the repeated option from being merged away.
    list(APPEND web_font_packs "SHELL:--preload-file ${font}@/fonts/${font_name}")
endforeach()
list(JOIN web_font_files "|" font_file_list)
tidewild_module(render render content engine_ui engine_physics web_headers)
add_dependencies(render render_fonts)
target_compile_definitions(render PUBLIC TIDEWILD_FONT_FILES="${font_file_list}")
tidewild_module(platform_web platform/web platform_shared render engine_ui engine_audio
    engine_notifications engine_core web_headers)

set(site ${CMAKE_BINARY_DIR}/site)
add_executable(tidewild_web apps/tidewild_web/main.cpp)
target_link_libraries(tidewild_web PRIVATE platform_web content)
set_target_properties(tidewild_web PROPERTIES OUTPUT_NAME tidewild SUFFIX ".js"
    RUNTIME_OUTPUT_DIRECTORY ${site})
file(GLOB_RECURSE packed_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET tidewild_web APPEND PROPERTY LINK_DEPENDS ${packed_assets}
    ${TIDEWILD_FONT_FILES})
string(JOIN "," exported_functions _main _malloc _free _tidewild_scene _tidewild_control
    _tidewild_place _tidewild_widgetAt _tidewild_prefs _tidewild_storage_item _tidewild_import_text)
target_link_options(tidewild_web PRIVATE
    -sENVIRONMENT=web
    # A long play peaks at about 20 MB of heap (docs/performance.md): it starts with room to
    # spare and may grow to four times that; a growth the browser refuses stops the game with a
    # message to the player (page.js) instead of failing an allocation somewhere inside.
    -sINITIAL_MEMORY=33554432
    -sALLOW_MEMORY_GROWTH=1
    -sMAXIMUM_MEMORY=134217728
    -sABORTING_MALLOC=1
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
    -sEXPORTED_FUNCTIONS=${exported_functions}
    -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString,allocateUTF8
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    ${web_font_packs})
# Our own page beside the game's files, copied again whenever one of its files changes.
file(GLOB page_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/page/*)
set(site_page_files "")
foreach(page_file ${page_files})
    get_filename_component(page_name ${page_file} NAME)
    add_custom_command(OUTPUT ${site}/${page_name}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page_file} ${site}/${page_name}
        DEPENDS ${page_file} VERBATIM)
    list(APPEND site_page_files ${site}/${page_name})
endforeach()
add_custom_target(web_page ALL DEPENDS ${site_page_files})
