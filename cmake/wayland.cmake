# The Wayland protocols the layer-shell window speaks: C bindings generated from their XML at
# build time. The layer shell's XML is kept in protocols/; xdg-shell (whose popups the layer
# shell names) and xdg-output come from wayland-protocols.
set(PRISMFALL_WAYLAND_XML
  ${CMAKE_SOURCE_DIR}/protocols/wlr-layer-shell-unstable-v1.xml
  ${WAYLAND_PROTOCOLS_DIR}/stable/xdg-shell/xdg-shell.xml
  ${WAYLAND_PROTOCOLS_DIR}/unstable/xdg-output/xdg-output-unstable-v1.xml)
set(protocol_dir ${CMAKE_BINARY_DIR}/protocols)
file(MAKE_DIRECTORY ${protocol_dir})
set(protocol_sources "")
foreach(xml ${PRISMFALL_WAYLAND_XML})
  get_filename_component(name ${xml} NAME_WE)
  add_custom_command(
    OUTPUT ${protocol_dir}/${name}-client-protocol.h ${protocol_dir}/${name}-protocol.c
    COMMAND ${WAYLAND_SCANNER} client-header ${xml} ${protocol_dir}/${name}-client-protocol.h
    COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${protocol_dir}/${name}-protocol.c
    DEPENDS ${xml} VERBATIM)
  list(APPEND protocol_sources ${protocol_dir}/${name}-protocol.c
       ${protocol_dir}/${name}-client-protocol.h)
endforeach()
add_library(prismfall_wayland_protocols STATIC ${protocol_sources})
target_include_directories(prismfall_wayland_protocols PUBLIC ${protocol_dir})
target_link_libraries(prismfall_wayland_protocols PUBLIC PkgConfig::WAYLAND)
