# The rooms of src/, each a static library, and the one table of which room builds on which.
#
#   base                              the frame state, angles, print wrappers, windows.h
#   settings -> base                  the settings block and its file
#   shapes   -> base                  meshes, generators, outlines, clocks, the catalogue
#   bodies   -> settings, shapes      the pool, spawning, motion, the lens lists, culling
#   render   -> bodies (GL, GLU)      GL resources, the view, the body pass's draw, glow, lenses
#   app      -> render (GLFW, X11,    entry points, windows, input, the panel
#              Wayland and EGL)
#
# A room may include its own headers and those of every room below it, never one above: each
# room's sources are checked before it compiles (cmake/check_room_includes.cmake), so an include
# that runs up the graph fails the build, naming the file and what the room may include.

set(PRISMFALL_ROOMS base settings shapes bodies render app)
set(PRISMFALL_ROOM_USES_base "")
set(PRISMFALL_ROOM_USES_settings base)
set(PRISMFALL_ROOM_USES_shapes base)
set(PRISMFALL_ROOM_USES_bodies settings shapes)
set(PRISMFALL_ROOM_USES_render bodies)
set(PRISMFALL_ROOM_USES_app render)

# The rooms below ROOM, through every room it uses, into OUT.
function(prismfall_rooms_below room out)
  set(below "")
  foreach(used ${PRISMFALL_ROOM_USES_${room}})
    prismfall_rooms_below(${used} further)
    list(APPEND below ${used} ${further})
  endforeach()
  list(REMOVE_DUPLICATES below)
  set(${out} ${below} PARENT_SCOPE)
endfunction()

# prismfall_room(ROOM SOURCES...): the library prismfall_ROOM of the sources (the platform's
# own of posix_*.cpp and win32_*.cpp, the build's own of wl_*.cpp and no_wl_*.cpp; the room's
# headers too, for the check), linked PUBLIC to the rooms it uses.
function(prismfall_room room)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${room}/*.h)
  set(sources "")
  # Platform code lives in files of its own: posix_*.cpp or win32_*.cpp, the platform's only.
  set(platform_sources ${ARGN})
  if(WIN32)
    list(FILTER platform_sources EXCLUDE REGEX "/posix_[a-z_]+\\.cpp$")
  else()
    list(FILTER platform_sources EXCLUDE REGEX "/win32_[a-z_]+\\.cpp$")
  endif()
  # The layer-shell window is wl_*.cpp where the Wayland libraries are built in, else
  # no_wl_*.cpp.
  if(PRISMFALL_WAYLAND)
    list(FILTER platform_sources EXCLUDE REGEX "/no_wl_[a-z_]+\\.cpp$")
  else()
    list(FILTER platform_sources EXCLUDE REGEX "/wl_[a-z_]+\\.cpp$")
  endif()
  foreach(source ${platform_sources})
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${PROJECT_SOURCE_DIR})
    list(APPEND sources ${source})
  endforeach()
  prismfall_rooms_below(${room} below)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/rooms/${room}.includes-checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOM=${room} "-DALLOWED=${room};${below}" "-DFILES=${sources};${headers}"
            -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/check_room_includes.cmake
    DEPENDS ${sources} ${headers} ${PROJECT_SOURCE_DIR}/cmake/check_room_includes.cmake
            ${PROJECT_SOURCE_DIR}/cmake/rooms.cmake
    COMMENT "Checking the includes of src/${room}"
    VERBATIM)
  add_library(prismfall_${room} STATIC ${sources} ${stamp})
  target_include_directories(prismfall_${room} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(prismfall_${room} PRIVATE prismfall_warnings)
  foreach(used ${PRISMFALL_ROOM_USES_${room}})
    target_link_libraries(prismfall_${room} PUBLIC prismfall_${used})
  endforeach()
endfunction()
