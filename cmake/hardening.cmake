# Debian's usual hardening, for every program of an optimised build on Linux and the like: stack
# protection of functions with arrays or addresses taken (-fstack-protector-strong), the C
# library's checked string and memory functions (-D_FORTIFY_SOURCE=2, which needs optimisation,
# so not in Debug builds), and relocations made read-only and resolved at start-up
# (-z relro, -z now). The Debian package's programs are built this way. Sanitizer builds go
# without it: the checked functions hide the calls the sanitizers watch. Windows builds (MinGW's
# stack protector needs a library of its own) and MSVC go without it too.
option(PRISMFALL_HARDENING "Build with Debian's usual hardening flags (GCC and Clang on ELF systems)" ON)
if(PRISMFALL_HARDENING AND NOT PRISMFALL_SANITIZE AND NOT WIN32 AND NOT APPLE
   AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-fstack-protector-strong $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
