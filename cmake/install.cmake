# The install: `cmake --install <build> --prefix <folder>` puts the six programs together in
# <prefix>/bin, where the lesson-book programs find the others beside themselves (no locations
# file, no build tree), with a freedesktop desktop entry and an icon for each program and the
# mime types of the suite's documents (desktop/suite-mime.xml, the types the association code
# registers: platform/shell/associations.h).
#
# Components, to install some of it (`--component NAME`): each program is one, named as the
# program; "desktop" holds the entries, the icons and the mime types. A plain install takes all.
include(GNUInstallDirs)

set(SUITE_PROGRAMS tabulon tabulon-classic curvello folioforge folianto quizwright)
set(_suite_installed "")
foreach(_p IN LISTS SUITE_PROGRAMS)
  if(TARGET ${_p})
    install(TARGETS ${_p} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${_p})
    install(FILES "${SUITE_ROOT}/desktop/icons/${_p}.svg" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
            COMPONENT desktop)
    # The same icon drawn at each size (scripts/icons), for desktops that read no SVG files.
    foreach(_n IN LISTS SUITE_ICON_SIZES)
      install(FILES "${SUITE_ROOT}/desktop/icons/${_n}x${_n}/${_p}.png"
              DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_n}x${_n}/apps COMPONENT desktop)
    endforeach()
    list(APPEND _suite_installed ${_p})
  endif()
endforeach()
install(FILES "${SUITE_ROOT}/desktop/suite-mime.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages COMPONENT desktop)

# The entries name the programs by their full installed path, so that a prefix off the PATH
# (one below the home folder) works too: they are written at install time, when the prefix is
# known. Only programs this build makes get one.
install(CODE "
  set(_prefix \"\${CMAKE_INSTALL_PREFIX}\")
  set(_bin \"\${_prefix}/${CMAKE_INSTALL_BINDIR}\")
  set(_apps \"\$ENV{DESTDIR}\${_prefix}/${CMAKE_INSTALL_DATADIR}/applications\")
  set(_built \"${_suite_installed}\")
  file(MAKE_DIRECTORY \"\${_apps}\")
  file(STRINGS \"${SUITE_ROOT}/desktop/programs.txt\" _lines REGEX \"^[^#]\")
  foreach(_line IN LISTS _lines)
    string(REPLACE \"\\t\" \";\" _fields \"\${_line}\")
    list(GET _fields 0 _program)
    list(GET _fields 1 _name)
    list(GET _fields 2 _comment)
    list(GET _fields 3 _types)
    string(REPLACE \",\" \";\" _types \"\${_types}\")
    list(FIND _built \"\${_program}\" _at)
    if(_at LESS 0)
      continue()
    endif()
    message(STATUS \"Installing: \${_apps}/\${_program}.desktop\")
    file(WRITE \"\${_apps}/\${_program}.desktop\"
\"[Desktop Entry]
Type=Application
Name=\${_name}
Comment=\${_comment}
Exec=\\\"\${_bin}/\${_program}\\\" %f
Icon=\${_program}
Terminal=false
Categories=Education;Math;
MimeType=\${_types};
\")
  endforeach()
" COMPONENT desktop)
