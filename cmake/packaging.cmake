# Installation layout and packages. Included by the top-level CMakeLists.txt after every
# folder, so the targets it refers to exist already.
include(GNUInstallDirs)

set(QUORVEX_APP_ID "example.quorvex.Config")
set(_res "${PROJECT_SOURCE_DIR}/resources")

if(WIN32)
  # On Linux cli/ installs the command line with its manual page; Windows has no manual pages.
  install(TARGETS quorvex-cli RUNTIME DESTINATION bin)
  # The icon and the manifest are Windows resources of the executable. The .rc names the
  # icon by its bare file name, so the icons folder goes on the resource compiler's path.
  target_sources(quorvex-config PRIVATE "${_res}/windows/quorvex.rc")
  set_source_files_properties("${_res}/windows/quorvex.rc" TARGET_DIRECTORY quorvex-config
    PROPERTIES INCLUDE_DIRECTORIES "${_res}/icons;${_res}/windows")
  if(MSVC)
    # Our manifest is the only one: the linker must not make and embed its own.
    target_link_options(quorvex-config PRIVATE /MANIFEST:NO)
  endif()
else()
  install(FILES "${_res}/linux/${QUORVEX_APP_ID}.desktop"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${_res}/linux/${QUORVEX_APP_ID}.metainfo.xml"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
  # The settings files' type; the desktop entry opens it. Debian's triggers rebuild the MIME
  # and desktop databases when the package is installed.
  install(FILES "${_res}/linux/quorvex-settings.mime.xml"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages"
          RENAME "${QUORVEX_APP_ID}.xml")
  foreach(_size 16 24 32 48 64 128 256)
    install(FILES "${_res}/icons/hicolor/${_size}x${_size}/apps/${QUORVEX_APP_ID}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps")
  endforeach()
  # The 512 px theme icon is the application icon itself.
  install(FILES "${_res}/icons/quorvex.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/512x512/apps"
          RENAME "${QUORVEX_APP_ID}.png")
endif()

# Documentation. The folder is read at install time, so guides added later are picked up
# without configuring again. The chart picture goes with its licence notes: it is not under
# the program's own licence.
# CMAKE_INSTALL_DOCDIR is share/doc/quorvex-config, after the project's name.
set(_docdir "${CMAKE_INSTALL_DOCDIR}")
# On Linux the licence travels in the copyright file below, as Debian asks; elsewhere as LICENSE.
set(_docs README.md)
if(WIN32)
  list(APPEND _docs LICENSE LICENSE.md LICENSE.txt COPYING)
endif()
foreach(_doc IN LISTS _docs)
  if(EXISTS "${PROJECT_SOURCE_DIR}/${_doc}")
    install(FILES "${PROJECT_SOURCE_DIR}/${_doc}" DESTINATION "${_docdir}")
  endif()
endforeach()
install(DIRECTORY "${PROJECT_SOURCE_DIR}/docs/" DESTINATION "${_docdir}"
        FILES_MATCHING PATTERN "*.md" PATTERN "*.png" PATTERN "*.json")
install(FILES "${_res}/chart/COPYRIGHT.md" "${_res}/chart/aprs-symbol-chart.png"
        DESTINATION "${_docdir}/chart")

if(NOT WIN32)
  # What Debian asks of every package: the copyright file in its machine-readable form, the
  # changelog and the manual pages compressed with gzip -9n (no name, no time stamp, so that
  # the same sources give the same bytes).
  find_program(QUORVEX_GZIP gzip REQUIRED)
  set(_packdir "${PROJECT_BINARY_DIR}/packaging")
  set(_compressed)
  foreach(_pair "changelog:changelog.gz" "quorvex-config.1:man/quorvex-config.1.gz"
                "quorvex-config.pt_BR.1:man/pt_BR/quorvex-config.1.gz"
                "quorvex-config.es.1:man/es/quorvex-config.1.gz")
    string(REPLACE ":" ";" _pair "${_pair}")
    list(GET _pair 0 _in)
    list(GET _pair 1 _out)
    get_filename_component(_outdir "${_packdir}/${_out}" DIRECTORY)
    add_custom_command(OUTPUT "${_packdir}/${_out}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${_outdir}"
      COMMAND sh -c "\"$1\" -9n -c \"$2\" > \"$3\"" gzip "${QUORVEX_GZIP}" "${_res}/linux/${_in}" "${_packdir}/${_out}"
      DEPENDS "${_res}/linux/${_in}"
      COMMENT "Compressing ${_in}"
      VERBATIM)
    list(APPEND _compressed "${_packdir}/${_out}")
  endforeach()
  add_custom_target(quorvex_package_docs ALL DEPENDS ${_compressed})

  install(FILES "${_res}/linux/copyright" "${_packdir}/changelog.gz" DESTINATION "${_docdir}")
  install(FILES "${_packdir}/man/quorvex-config.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
  install(FILES "${_packdir}/man/pt_BR/quorvex-config.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/pt_BR/man1")
  install(FILES "${_packdir}/man/es/quorvex-config.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/es/man1")
endif()

# Packages: a .deb on Linux; on Windows an NSIS installer and a zip (a build against a shared
# Qt needs windeployqt first, see docs/windows.md).
set(CPACK_PACKAGE_NAME "quorvex-config")
set(CPACK_PACKAGE_VENDOR "Halvane")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://${QUORVEX_MAKER_HOST}/")
set(CPACK_PACKAGE_CONTACT "Halvane <info@quorvex.example>")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")

if(WIN32)
  # An installer (Start-menu entries for the program, the user guide, a command prompt for
  # quorvex-cli and the uninstaller; settings files open the program; "Apps and features") and
  # the same files as a zip to run from any folder. The executables are static, so nothing else
  # goes with them. The installer's script is ours (resources/windows/nsis/NSIS.template.in):
  # CPack finds it on the module path before its own.
  set(CPACK_GENERATOR "NSIS;ZIP")
  list(PREPEND CMAKE_MODULE_PATH "${_res}/windows/nsis")
  set(CPACK_PACKAGE_INSTALL_DIRECTORY "Quorvex APRS Config")
  set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Quorvex APRS Config")
  set(CPACK_NSIS_PACKAGE_NAME "Quorvex APRS Config")
  set(CPACK_NSIS_DISPLAY_NAME "Quorvex APRS Config ${PROJECT_VERSION}")
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_NSIS_MUI_ICON "${_res}/icons/quorvex.ico")
  set(CPACK_NSIS_MUI_UNIICON "${_res}/icons/quorvex.ico")
  set(CPACK_NSIS_URL_INFO_ABOUT "${CPACK_PACKAGE_HOMEPAGE_URL}")
  set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
  set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
  # A 64-bit installer for a 64-bit program: makensis makes 32-bit ones unless told, and those
  # need the 32-bit half of Windows (absent from Wine without wine32, and from Windows on ARM
  # without emulation).
  set(CPACK_NSIS_DEFINES "Target amd64-unicode")

  # Windows opens .html with the user's browser and has nothing for .md: every guide goes along
  # as a page too, its links to the other guides following them. Debian's python3-markdown.
  find_program(QUORVEX_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
  find_program(QUORVEX_SYSTEM_PYTHON python3 REQUIRED)
  file(GLOB _guides CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/docs/*.md")
  set(_pages)
  foreach(_guide IN LISTS _guides)
    get_filename_component(_name "${_guide}" NAME_WE)
    set(_page "${PROJECT_BINARY_DIR}/guides/${_name}.html")
    add_custom_command(OUTPUT "${_page}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_BINARY_DIR}/guides"
      COMMAND "${QUORVEX_SYSTEM_PYTHON}" "${PROJECT_SOURCE_DIR}/cmake/markdown-to-html.py" "${_guide}" "${_page}"
      DEPENDS "${_guide}" "${PROJECT_SOURCE_DIR}/cmake/markdown-to-html.py"
      COMMENT "Turning ${_name}.md into a page"
      VERBATIM)
    list(APPEND _pages "${_page}")
  endforeach()
  add_custom_target(quorvex_guide_pages ALL DEPENDS ${_pages})
  install(FILES ${_pages} DESTINATION "${_docdir}")
else()
  set(CPACK_GENERATOR "DEB")
endif()

set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "hamradio")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${CPACK_PACKAGE_HOMEPAGE_URL}")
# The summary is the first line of the control file's Description; this is the text below it.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Reads the settings of a Quorvex APRS position tracker over its serial port,\n"
    "lets the user change them (callsign, symbol, beacon interval or SmartBeacon,\n"
    "fixed position, path, PHG) and writes them back to the board. Includes a\n"
    "chart of the APRS primary and alternate symbol tables, and quorvex-cli, a\n"
    "command-line companion that backs up, restores and verifies a tracker's\n"
    "settings (with a man page and bash completion).")
# The libraries come from dpkg-shlibdeps (dpkg-dev). Qt loads its platform plugin and finds
# fonts at run time, which no linker dependency shows: name those packages here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcurl is loaded at run time by the update check, so dpkg-shlibdeps cannot see it, and so are
# Qt's Portuguese texts (qtbase_pt_BR.qm).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, libcurl4 (>= 7.85), fonts-dejavu-core | fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme")

include(CPack)
