# The installed layout. The programs find their shipped files relative to themselves, in
# ../share/velumo beside their bin folder, so an install under /usr, under ~/.local or into a
# DESTDIR works the same; users work in a folder of their own ($XDG_DATA_HOME/velumo).
include(GNUInstallDirs)
set(VELUMO_SHIPPED_DIR ${CMAKE_INSTALL_DATADIR}/velumo)

install(TARGETS velumo velumo-cli swf2png RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The template library and its manifest, without the working tree the build folder may hold.
install(DIRECTORY ${VELUMO_PROGRAM_DIR}/smxcwjj/wj_0_or_2/wjj_01 ${VELUMO_PROGRAM_DIR}/smxcwjj/wj_0_or_2/wjj_02
        DESTINATION ${VELUMO_SHIPPED_DIR}/smxcwjj/wj_0_or_2)
install(FILES ${VELUMO_PROGRAM_DIR}/smxcwjj/wj_0_or_1/wj_1.rar DESTINATION ${VELUMO_SHIPPED_DIR}/smxcwjj/wj_0_or_1)
install(FILES ${VELUMO_PROGRAM_DIR}/template-library.manifest DESTINATION ${VELUMO_SHIPPED_DIR})
# The probe movie, the help pages and the sample media.
install(DIRECTORY ${VELUMO_PROGRAM_DIR}/cj ${VELUMO_PROGRAM_DIR}/yinyuegeci ${PROJECT_SOURCE_DIR}/app/help
        DESTINATION ${VELUMO_SHIPPED_DIR})

# Desktop integration.
install(FILES ${PROJECT_SOURCE_DIR}/desktop/org.velumo.Velumo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/org.velumo.Velumo.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${VELUMO_DESKTOP_FILES_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${VELUMO_DESKTOP_FILES_DIR}/man/velumo-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# A Debian package: cpack -G DEB in the build folder writes velumo_<version>_amd64.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velumo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Velumo")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Turns photos into an album video with music, lyrics and captions")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Velumo developers <velumo@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION video)
# The first line of the control file's description is the summary above; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Every photo is placed in an animated template, the songs play with their lyrics and karaoke\nlines, and the album is written as a VCD, SVCD or DVD MPEG, a DVD disc image, an AVI, an MP4\nor a picture sequence. Includes velumo-cli, which makes albums without windows.")
# The Qt and FFmpeg libraries come from the programs' own links; the platform, image and
# multimedia plug-ins Qt loads are in those same packages (libqt6gui6, libqt6multimedia6).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils, fonts-noto-cjk | fonts-wqy-zenhei, qt6-translations-l10n")
# Only the DVD disc image needs these.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "dvdauthor, genisoimage")
include(CPack)
