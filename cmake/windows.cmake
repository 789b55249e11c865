# What a Windows user gets: prismfall.exe, the application (console subsystem: it prints its
# banner), and prismfall.scr, the screensaver (GUI subsystem: no console window opens when Windows
# starts it). Both carry a manifest (cmake/prismfall.manifest.in), the icon and a version resource
# (cmake/prismfall.rc.in) with the project's version and the LICENSE's copyright and holder
# (cmake/identity.cmake); the saver also has the string table its listed name comes from.
#
# The icon is drawn by the program itself: prismfall-bench renders a few bodies to a 256-pixel PNG
# and scripts/make-icon turns it into a .ico of 16, 32, 48 and 256 pixels (imagemagick, and
# icoutils' icotool, which keeps the 256-pixel image a PNG). In a cross build the drawing tool must
# be the host's (PRISMFALL_ICON_TOOL, which scripts/build-windows passes); a native build with the
# tools, bash, imagemagick and icoutils uses its own prismfall-bench. Without any of them the
# programs and the installer have no icon of their own.
enable_language(RC)
include(${CMAKE_CURRENT_LIST_DIR}/identity.cmake)

# The four-part version Windows' version resources and manifests want: 0.1 is 0.1.0.0.
set(version_parts ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR} ${PROJECT_VERSION_PATCH}
    ${PROJECT_VERSION_TWEAK} 0 0 0)
list(SUBLIST version_parts 0 4 version_parts)
list(JOIN version_parts . PRISMFALL_FILE_VERSION)
list(JOIN version_parts , PRISMFALL_FILE_VERSION_LIST)

set_target_properties(prismfall-saver PROPERTIES OUTPUT_NAME prismfall SUFFIX .scr WIN32_EXECUTABLE ON)
if(MSVC)
  # A GUI program with main() as its entry point.
  target_link_options(prismfall-saver PRIVATE /ENTRY:mainCRTStartup)
  # The manifest is the resource script's; the linker's own would be a second one.
  target_link_options(prismfall PRIVATE /MANIFEST:NO)
  target_link_options(prismfall-saver PRIVATE /MANIFEST:NO)
endif()

set(PRISMFALL_ICON_TOOL "" CACHE FILEPATH "A host prismfall-bench that draws the icon (cross builds)")
set(PRISMFALL_ICON "${CMAKE_BINARY_DIR}/prismfall.ico")
set(icon_tool "${PRISMFALL_ICON_TOOL}")
set(icon_tool_depends "${PRISMFALL_ICON_TOOL}")
if(NOT icon_tool AND NOT CMAKE_CROSSCOMPILING AND TARGET prismfall-bench)
  set(icon_tool $<TARGET_FILE:prismfall-bench>)
  set(icon_tool_depends prismfall-bench)
endif()
find_program(PRISMFALL_BASH bash)
find_program(PRISMFALL_CONVERT convert)
find_program(PRISMFALL_ICOTOOL icotool)
set(PRISMFALL_ICON_RESOURCE "")
if(icon_tool AND PRISMFALL_BASH AND PRISMFALL_CONVERT AND PRISMFALL_ICOTOOL)
  add_custom_command(OUTPUT "${PRISMFALL_ICON}"
    COMMAND "${PRISMFALL_BASH}" "${CMAKE_SOURCE_DIR}/scripts/make-icon" "${icon_tool}" "${PRISMFALL_ICON}"
    DEPENDS "${CMAKE_SOURCE_DIR}/scripts/make-icon" ${icon_tool_depends}
    COMMENT "Drawing the icon")
  # One target makes it, so that the two programs never draw it at the same time.
  add_custom_target(prismfall_icon DEPENDS "${PRISMFALL_ICON}")
  set(PRISMFALL_ICON_RESOURCE "GLFW_ICON ICON \"${PRISMFALL_ICON}\"")
else()
  message(STATUS "No icon tool (PRISMFALL_ICON_TOOL, bash, imagemagick, icoutils): the programs get no icon")
endif()

# prismfall_resource TARGET DESCRIPTION [LISTED_NAME]: the resources of one program. A
# screensaver's LISTED_NAME is string 1 of its string table, the name Screen Saver Settings
# lists it by (without one, the list shows the file's name).
function(prismfall_resource target description)
  get_target_property(output_name ${target} OUTPUT_NAME)
  get_target_property(suffix ${target} SUFFIX)
  if(NOT output_name)
    set(output_name ${target})
  endif()
  if(NOT suffix)
    set(suffix .exe)
  endif()
  set(PRISMFALL_FILE_DESCRIPTION "${description}")
  set(PRISMFALL_ORIGINAL_FILENAME "${output_name}${suffix}")
  set(PRISMFALL_STRING_TABLE "")
  if(ARGC GREATER 2)
    set(PRISMFALL_STRING_TABLE "STRINGTABLE\nBEGIN\n  1 \"${ARGV2}\"\nEND")
  endif()
  set(PRISMFALL_MANIFEST "${CMAKE_BINARY_DIR}/${target}.manifest")
  configure_file("${CMAKE_SOURCE_DIR}/cmake/prismfall.manifest.in" "${PRISMFALL_MANIFEST}" @ONLY)
  set(resource "${CMAKE_BINARY_DIR}/${target}.rc")
  configure_file("${CMAKE_SOURCE_DIR}/cmake/prismfall.rc.in" "${resource}" @ONLY)
  # windres reads the files a resource names, but the build knows only of its #includes.
  set(depends "${PRISMFALL_MANIFEST}")
  if(PRISMFALL_ICON_RESOURCE)
    list(APPEND depends "${PRISMFALL_ICON}")
    add_dependencies(${target} prismfall_icon)
  endif()
  set_source_files_properties("${resource}" PROPERTIES OBJECT_DEPENDS "${depends}")
  target_sources(${target} PRIVATE "${resource}")
endfunction()

prismfall_resource(prismfall "Prismfall")
prismfall_resource(prismfall-saver "Prismfall screensaver" "Prismfall")
