# Run by cmake -P before a room compiles: every #include "ROOM/..." of FILES must name ROOM or a
# room in ALLOWED (the room itself and those below it). Fails with every include that does not;
# writes STAMP when all hold.
cmake_policy(VERSION 3.20)
set(faults "")
foreach(file ${FILES})
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z_]+)/([^\"]*)\".*" "\\1" included "${line}")
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
    if(NOT included IN_LIST ALLOWED)
      string(APPEND faults "  ${file} includes ${header}\n")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN ALLOWED ", " allowed_text)
  message(FATAL_ERROR "src/${ROOM} includes a room above it:\n${faults}"
                      "src/${ROOM} may include ${allowed_text} only.")
endif()
file(WRITE "${STAMP}" "")
