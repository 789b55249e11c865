# Writes the window icon's source: the raw RGBA images scripts/make-icon made (IMAGES/SIZE.rgba,
# one for each of SIZES, separated by commas) as byte tables, and drawn_window_icon() that lists
# them. With no SIZES the icon holds no images.
#
#   cmake -DIMAGES=DIR -DSIZES=16,32,48,64 -DOUTPUT=window_icon_images.cpp -P window-icon.cmake
set(text "// Made by cmake/window-icon.cmake from the images of scripts/make-icon.\n")
string(APPEND text "#include \"app/window_icon.h\"\n\nnamespace {\n")
set(images "")
set(count 0)
string(REPLACE "," ";" SIZES "${SIZES}")
foreach(size ${SIZES})
  file(READ "${IMAGES}/${size}.rgba" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR expected "${size} * ${size} * 4 * 2")
  if(NOT digits EQUAL expected)
    message(FATAL_ERROR "${IMAGES}/${size}.rgba is not a ${size} x ${size} RGBA image")
  endif()
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
  string(APPEND text "constexpr unsigned char PIXELS_${size}[] = {\n${bytes}};\n")
  string(APPEND images "{${size}, PIXELS_${size}}, ")
  math(EXPR count "${count} + 1")
endforeach()
string(APPEND text "} // namespace\n\nWindowIcon drawn_window_icon() {\n")
string(APPEND text "    return {${count}, {${images}}};\n}\n")
file(WRITE "${OUTPUT}.new" "${text}")
# Unchanged text keeps the old file, so nothing is rebuilt for it.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
