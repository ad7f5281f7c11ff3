# Installation into a desktop, e.g. `cmake --install build --prefix ~/.local`:
#
#   <prefix>/lib/zelq/                  the program folder: zelq, S3_ZELQ.mdb, Html/, jpg/,
#                                       ZELQ_EXAM.iso (the figure volume, read in place)
#   <prefix>/bin/zelq                   -> ../lib/zelq/zelq
#   <prefix>/share/applications/zelq.desktop
#   <prefix>/share/icons/hicolor/<N>x<N>/apps/zelq.png   N = 16 22 24 32 48 64 128 256
#   <prefix>/share/metainfo/org.zelq.zelq.metainfo.xml   for software centres
#   <prefix>/share/man/man1/zelq.1
#
# The program writes zelq.txt (options and result history) into its own folder
# and answers into S3_ZELQ.mdb when it can write there (a prefix the user
# owns); in a folder it cannot write, it keeps both in the user's data folder
# ($XDG_DATA_HOME/zelq/, the database copied there at the first start).
# zelq.txt is never installed, and an installed S3_ZELQ.mdb is kept on a
# later install: it holds the answer history, or question data the user put
# there.

set(ZELQ_INSTALL_PROGRAM_DIR lib/zelq)

install(TARGETS zelq RUNTIME DESTINATION ${ZELQ_INSTALL_PROGRAM_DIR})
install(DIRECTORY ${ZELQ_PROGRAM_DIR}/Html ${ZELQ_PROGRAM_DIR}/jpg
        DESTINATION ${ZELQ_INSTALL_PROGRAM_DIR})

# The launcher in bin/: a relative link, so the whole prefix can move. The
# program finds its folder through /proc/self/exe, past the link.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install/bin)
file(CREATE_LINK ../${ZELQ_INSTALL_PROGRAM_DIR}/zelq ${CMAKE_BINARY_DIR}/install/bin/zelq SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/install/bin/zelq DESTINATION bin)

# The icon at each size it is drawn at (src/app/CMakeLists.txt), under the
# name the desktop entry's Icon= gives.
foreach(side ${ZELQ_ICON_SIDES})
  install(FILES ${ZELQ_ICON_DIR}/zelq-${side}.png
          DESTINATION share/icons/hicolor/${side}x${side}/apps RENAME zelq.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/org.zelq.zelq.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/zelq.1 DESTINATION share/man/man1)
# Made at build time by the figure drawings; absent from a build without them.
install(FILES ${CMAKE_BINARY_DIR}/ZELQ_EXAM.iso DESTINATION ${ZELQ_INSTALL_PROGRAM_DIR} OPTIONAL)

# The database and the desktop entry need the prefix given to `cmake --install`.
install(CODE "
  set(ZELQ_INSTALL_PROGRAM_DIR \"${ZELQ_INSTALL_PROGRAM_DIR}\")
  set(ZELQ_DATABASE \"${ZELQ_PROGRAM_DIR}/S3_ZELQ.mdb\")
  set(ZELQ_DESKTOP_IN \"${PROJECT_SOURCE_DIR}/data/desktop/zelq.desktop.in\")
")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallSteps.cmake)
