# Packages made by CPack from the install rules (cmake/install.cmake). Common settings first, then
# one section per platform's package formats; `cpack -G FORMAT` in the build tree makes one.
#
#   Debian and derivatives:  cpack -G DEB  ->  prismfall_VERSION_ARCH.deb
#   Windows:  prismfall-VERSION-win64.zip   both programs, the README and the licence, in one folder
#             prismfall-VERSION-win64.exe   an NSIS installer: prismfall.exe under Program Files
#                                           with a Start-menu entry, prismfall.scr in the system
#                                           folder where Windows looks for screensavers, and an
#                                           uninstaller that removes both

# ---------------------------------------------------------------------------------------------
# Common
# ---------------------------------------------------------------------------------------------
include(${CMAKE_CURRENT_LIST_DIR}/identity.cmake)
set(CPACK_PACKAGE_NAME "prismfall")
set(CPACK_PACKAGE_VENDOR "${PRISMFALL_VENDOR}")
set(CPACK_PACKAGE_CONTACT "${PRISMFALL_VENDOR} <prismfall@users.noreply.example>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "field of glowing wire-frame bodies, application and screensaver")
set(CPACK_RESOURCE_FILE_README "${CMAKE_SOURCE_DIR}/README.md")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGE_CHECKSUM SHA256)
# The values reach CPack as they are written here, backslashes and quotes included (the NSIS
# settings hold registry keys and quoted strings).
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_DESCRIPTION [[Prismfall draws a field of glowing wire-frame bodies that drift toward the
viewer, each tumbling about its own axis: solids and polytopes of up to six
dimensions, turned objects, hundreds of outline pictures, clocks, animated
figures, asteroids and lenses. The application changes every setting from the
keyboard and saves them; the screensaver shows the saved field on every
monitor, in XScreenSaver, mate-screensaver or after any locker.]])
# Installed programs carry no symbols; the build tree keeps them.
set(CPACK_STRIP_FILES ON)
# Settings that only one package format wants are set when that format is made.
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_BINARY_DIR}/CPackFormats.cmake")
set(prismfall_cpack_formats "")

# ---------------------------------------------------------------------------------------------
# Debian package
# ---------------------------------------------------------------------------------------------
if(UNIX AND NOT APPLE)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # prismfall_VERSION_ARCH.deb
  set(CPACK_DEBIAN_PACKAGE_SECTION "x11")
  set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
  # Dependencies from the shared libraries the programs link, as dpkg-shlibdeps finds them.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xscreensaver | mate-screensaver")

  # A Debian package lives under /usr, with its programs stripped as Debian strips them, its man
  # pages compressed and its copyright and changelog in its doc folder. The install step below
  # does that only when CPack installs for the DEB format (it passes PRISMFALL_DEBIAN_LAYOUT); a
  # plain `cmake --install` is unchanged.
  string(APPEND prismfall_cpack_formats [[
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
  set(CPACK_CUSTOM_INSTALL_VARIABLES "PRISMFALL_DEBIAN_LAYOUT=ON")
endif()
]])
  install(CODE "set(prismfall_source \"${CMAKE_SOURCE_DIR}\")")
  install(CODE "set(prismfall_strip \"${CMAKE_STRIP}\")")
  install(CODE "set(prismfall_bin \"${CMAKE_INSTALL_BINDIR}\")")
  install(CODE "set(prismfall_man6 \"${CMAKE_INSTALL_MANDIR}/man6\")")
  install(CODE [[
if(PRISMFALL_DEBIAN_LAYOUT)
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  # As Debian's dh_strip leaves programs: the symbols gone (CPACK_STRIP_FILES) and the compiler's
  # notes too, which nothing reads at run time.
  foreach(program prismfall prismfall-saver)
    execute_process(COMMAND "${prismfall_strip}" --remove-section=.comment --remove-section=.note
                            "${root}/${prismfall_bin}/${program}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  foreach(page prismfall.6 prismfall-saver.6)
    execute_process(COMMAND gzip -9 -n -f "${root}/${prismfall_man6}/${page}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  file(MAKE_DIRECTORY "${root}/share/doc/prismfall")
  file(COPY_FILE "${prismfall_source}/data/debian/copyright" "${root}/share/doc/prismfall/copyright")
  file(COPY_FILE "${prismfall_source}/data/debian/changelog" "${root}/share/doc/prismfall/changelog")
  execute_process(COMMAND gzip -9 -n -f "${root}/share/doc/prismfall/changelog" COMMAND_ERROR_IS_FATAL ANY)
endif()
]])
endif()

# ---------------------------------------------------------------------------------------------
# Windows: ZIP and NSIS
# ---------------------------------------------------------------------------------------------
if(WIN32)
  set(CPACK_GENERATOR ZIP NSIS)
  set(CPACK_SYSTEM_NAME win64)
  set(CPACK_PACKAGE_INSTALL_DIRECTORY Prismfall)
  set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Prismfall)

  set(CPACK_NSIS_PACKAGE_NAME Prismfall)
  set(CPACK_NSIS_DISPLAY_NAME "Prismfall ${PROJECT_VERSION}")
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
  # The Start-menu entry: the application, under its own name.
  set(CPACK_PACKAGE_EXECUTABLES prismfall Prismfall)
  set(CPACK_NSIS_INSTALLED_ICON_NAME prismfall.exe)
  set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
  # The installer and the uninstaller show the programs' icon. The build draws it, and cpack
  # runs after the build (the package target builds everything first), so it is named here
  # whether or not a build has drawn it yet: a fresh tree makes the same installer as a rebuilt one.
  if(PRISMFALL_ICON_RESOURCE)
    set(CPACK_NSIS_MUI_ICON "${PRISMFALL_ICON}")
    set(CPACK_NSIS_MUI_UNIICON "${PRISMFALL_ICON}")
  endif()
  # The uninstall entry's help: the user's guide, installed beside the application.
  set(CPACK_NSIS_HELP_LINK "$INSTDIR\\README.md")
  # A 64-bit installer for 64-bit programs: it writes to Program Files and System32 themselves
  # and to the 64-bit registry. The saver's steps, the installer's version resource and the
  # uninstall entry's size are NSIS macros of their own (cmake/prismfall-saver.nsh), given the
  # names and keys CPack uses.
  set(vendor_key "Software\\${CPACK_PACKAGE_VENDOR}")
  set(nsis_defines
    "Target amd64-unicode"
    "!define PRISMFALL_VERSION \"${PROJECT_VERSION}\""
    "!define PRISMFALL_FILE_VERSION \"${PRISMFALL_FILE_VERSION}\""
    "!define PRISMFALL_VENDOR \"${CPACK_PACKAGE_VENDOR}\""
    "!define PRISMFALL_COPYRIGHT \"${PRISMFALL_COPYRIGHT}\""
    "!define PRISMFALL_INSTALLER_FILE \"${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-${CPACK_SYSTEM_NAME}.exe\""
    "!define PRISMFALL_VENDOR_KEY \"${vendor_key}\""
    "!define PRISMFALL_REGISTRY_KEY \"${vendor_key}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\""
    "!define PRISMFALL_UNINSTALL_KEY \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\""
    "!include '${CMAKE_SOURCE_DIR}/cmake/prismfall-saver.nsh'")
  list(JOIN nsis_defines "\n  " CPACK_NSIS_DEFINES)
  set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!insertmacro PrismfallInstallSaver")
  set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "!insertmacro PrismfallUninstallSaver")
endif()

file(WRITE "${CMAKE_BINARY_DIR}/CPackFormats.cmake" "${prismfall_cpack_formats}")
include(CPack)
