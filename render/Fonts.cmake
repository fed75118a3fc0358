# The UI font: Debian's DejaVu Sans for Latin, Cyrillic and Vietnamese, WenQuanYi Micro Hei for
# Chinese, each cut down at build time to the characters of the language files and the game's own
# texts so the atlas built at start stays small. Without fontTools (python3-fonttools) the full
# fonts are used.
set(TIDEWILD_FONT_SOURCES
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
# Debian's fontTools lives with Debian's own interpreter, which may not be the first on PATH.
find_package(Python3 COMPONENTS Interpreter)
set(FONT_SUBSETTER "")
foreach(python /usr/bin/python3 ${Python3_EXECUTABLE})
    if(NOT FONT_SUBSETTER AND EXISTS ${python})
        execute_process(COMMAND ${python} -c "import fontTools.subset"
            RESULT_VARIABLE no_font_tools OUTPUT_QUIET ERROR_QUIET)
        if(no_font_tools EQUAL 0)
            set(FONT_SUBSETTER ${python} -m fontTools.subset)
        endif()
    endif()
endforeach()
file(GLOB_RECURSE font_text_files CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/assets/Localization/*.json
    ${CMAKE_SOURCE_DIR}/game/*.cpp ${CMAKE_SOURCE_DIR}/content/*.cpp)

set(TIDEWILD_FONT_FILES "")
if(FONT_SUBSETTER)
    set(text_options "")
    foreach(text_file ${font_text_files})
        list(APPEND text_options "--text-file=${text_file}")
    endforeach()
    foreach(source ${TIDEWILD_FONT_SOURCES})
        get_filename_component(stem ${source} NAME_WE)
        set(subset ${CMAKE_BINARY_DIR}/fonts/${stem}-subset.ttf)
        add_custom_command(OUTPUT ${subset}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
            COMMAND ${FONT_SUBSETTER} ${source} --font-number=0 ${text_options}
                "--text=0123456789 abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.,:;!?%+-*/()[]'\"#&<>="
                # The no-break spaces French puts before its colons and question marks.
                --unicodes=U+00A0,U+202F
                --output-file=${subset}
            DEPENDS ${source} ${font_text_files}
            COMMENT "Cutting ${stem} down to the game's characters" VERBATIM)
        list(APPEND TIDEWILD_FONT_FILES ${subset})
    endforeach()
else()
    message(STATUS "render: fontTools not found (python3-fonttools); using the full system fonts")
    set(TIDEWILD_FONT_FILES ${TIDEWILD_FONT_SOURCES})
endif()
add_custom_target(render_fonts DEPENDS ${TIDEWILD_FONT_FILES})
