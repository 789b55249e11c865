# The icon on Linux, drawn like the Windows one (scripts/make-icon, by prismfall-bench under an
# Xvfb of its own when there is no display): the freedesktop icon theme's PNGs, installed as
# share/icons/hicolor/SIZExSIZE/apps/prismfall.png (16 to 256 pixels) for the menu entries, and the
# window icon's images, built into both programs (prismfall_window_icon, 16 to 64 pixels).
#
# Without the tools or imagemagick, and on other systems, the programs get an icon of no images
# and the theme is not installed. A cross build draws nothing here.
include(GNUInstallDirs)
set(PRISMFALL_THEME_DIR "${CMAKE_BINARY_DIR}/icons")
set(PRISMFALL_WINDOW_ICON_SOURCE "${CMAKE_BINARY_DIR}/window_icon_images.cpp")
set(PRISMFALL_THEME_SIZES 16 22 24 32 48 64 128 256) # as scripts/make-icon's THEME_SIZES
set(PRISMFALL_WINDOW_ICON_SIZES 16 32 48 64)         # as scripts/make-icon's WINDOW_SIZES

find_program(PRISMFALL_BASH bash)
find_program(PRISMFALL_CONVERT convert)
set(PRISMFALL_THEME_ICONS OFF CACHE INTERNAL "The build draws the icon theme and the window icon")
if(UNIX AND NOT APPLE AND NOT CMAKE_CROSSCOMPILING AND TARGET prismfall-bench
   AND PRISMFALL_BASH AND PRISMFALL_CONVERT)
  set_property(CACHE PRISMFALL_THEME_ICONS PROPERTY VALUE ON)
endif()

if(PRISMFALL_THEME_ICONS)
  set(theme_files "")
  foreach(size ${PRISMFALL_THEME_SIZES})
    list(APPEND theme_files "${PRISMFALL_THEME_DIR}/hicolor/${size}x${size}/apps/prismfall.png")
  endforeach()
  # A list on a command line would split into arguments: the sizes go with commas.
  string(REPLACE ";" "," window_sizes "${PRISMFALL_WINDOW_ICON_SIZES}")
  add_custom_command(OUTPUT "${PRISMFALL_WINDOW_ICON_SOURCE}" ${theme_files}
    # A sanitizer build's bench would count Mesa's blocks, live when its driver unloads, as leaks.
    COMMAND "${CMAKE_COMMAND}" -E env ASAN_OPTIONS=detect_leaks=0
            "${PRISMFALL_BASH}" "${CMAKE_SOURCE_DIR}/scripts/make-icon"
            $<TARGET_FILE:prismfall-bench> --theme "${PRISMFALL_THEME_DIR}"
    COMMAND "${CMAKE_COMMAND}" -DIMAGES=${PRISMFALL_THEME_DIR}/window
            -DSIZES=${window_sizes} -DOUTPUT=${PRISMFALL_WINDOW_ICON_SOURCE}
            -P "${CMAKE_SOURCE_DIR}/cmake/window-icon.cmake"
    DEPENDS "${CMAKE_SOURCE_DIR}/scripts/make-icon" "${CMAKE_SOURCE_DIR}/cmake/window-icon.cmake"
            prismfall-bench
    COMMENT "Drawing the icon" VERBATIM)
  install(DIRECTORY "${PRISMFALL_THEME_DIR}/hicolor" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
else()
  message(STATUS "No icon tool (prismfall-bench, bash, imagemagick): the programs get no icon")
  execute_process(COMMAND "${CMAKE_COMMAND}" -DSIZES= -DOUTPUT=${PRISMFALL_WINDOW_ICON_SOURCE}
                  -P "${CMAKE_SOURCE_DIR}/cmake/window-icon.cmake")
endif()

# One library holds the images, so that the two programs never draw them at the same time.
add_library(prismfall_window_icon STATIC "${PRISMFALL_WINDOW_ICON_SOURCE}")
target_include_directories(prismfall_window_icon PRIVATE src)
target_link_libraries(prismfall PRIVATE prismfall_window_icon)
target_link_libraries(prismfall-saver PRIVATE prismfall_window_icon)
