# Install rules: the two programs and their desktop entries, man pages and screensaver entries.
include(GNUInstallDirs)
install(TARGETS prismfall prismfall-saver RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
