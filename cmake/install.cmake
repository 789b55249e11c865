# Install rules: the two programs, their man pages (section 6), the application's menu entry
# and, with PRISMFALL_INSTALL_SAVER_ENTRIES, the entries that let the screensaver daemons offer
# the saver: an XScreenSaver configuration file and a mate-screensaver theme.
#
#   bin/                                 prismfall, prismfall-saver
#   share/man/man6/                      prismfall.6, prismfall-saver.6
#   share/applications/                  prismfall.desktop
#   share/xscreensaver/config/           prismfall-saver.xml        (saver entries)
#   share/applications/screensavers/     prismfall-saver.desktop    (saver entries)
#   libexec/xscreensaver/                prismfall-saver, a link    (saver entries, X11)
#
# On Windows there are no man pages, menu entries or daemon entries: both programs, the README and
# the licence go into the one folder (the ZIP's and the installer's; cmake/packaging.cmake puts the saver into
# the system folder at install time).
if(WIN32)
  install(TARGETS prismfall prismfall-saver RUNTIME DESTINATION .)
  install(FILES README.md LICENSE DESTINATION .)
  return()
endif()

include(GNUInstallDirs)

install(TARGETS prismfall prismfall-saver RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/prismfall.6 data/prismfall-saver.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES data/prismfall.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

if(PRISMFALL_INSTALL_SAVER_ENTRIES)
  # xscreensaver-settings finds a hack's configuration by the program's own name, so the file
  # is installed under the saver's name.
  install(FILES data/prismfall.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/xscreensaver/config
          RENAME prismfall-saver.xml)
  # mate-screensaver lists the themes it finds in applications/screensavers.
  install(FILES data/prismfall-saver.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications/screensavers)
  if(UNIX AND NOT APPLE)
    # XScreenSaver (Debian's and others) runs its hacks from libexec/xscreensaver and lists only
    # those it finds there; the link leads it to the installed saver.
    # The link is relative, so the installed tree can move (a DESTDIR, a package's root).
    set(hacks_dir ${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver)
    file(RELATIVE_PATH saver_from_hacks /prefix/${hacks_dir} /prefix/${CMAKE_INSTALL_BINDIR}/prismfall-saver)
    install(CODE "
      set(hacks \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${hacks_dir}\")
      file(MAKE_DIRECTORY \"\${hacks}\")
      file(CREATE_LINK ${saver_from_hacks} \"\${hacks}/prismfall-saver\" SYMBOLIC)
    ")
  endif()
endif()
