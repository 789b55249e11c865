# Who makes Prismfall, read from the LICENSE so that it is written once: its copyright line
# ("Copyright 2026 The Prismfall developers") and the holder it names. The holder is the
# packages' vendor: the Debian package's maintainer, the installer's Publisher and the Windows
# programs' CompanyName.
#
#   PRISMFALL_COPYRIGHT  the copyright line as the LICENSE gives it
#   PRISMFALL_VENDOR     the holder: the line without "Copyright" and its years
include_guard(GLOBAL)

file(STRINGS "${CMAKE_SOURCE_DIR}/LICENSE" PRISMFALL_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright +[-0-9, ]+ +" "" PRISMFALL_VENDOR "${PRISMFALL_COPYRIGHT}")
if(NOT PRISMFALL_COPYRIGHT OR PRISMFALL_VENDOR STREQUAL PRISMFALL_COPYRIGHT)
  message(FATAL_ERROR "LICENSE: no \"Copyright YEARS HOLDER\" line to take the vendor from")
endif()
