# The Debian package: `cpack -G DEB` in a build folder. Dependencies come from dpkg-shlibdeps,
# binaries are stripped (a packager who wants debug symbols builds them separately).
set(ZEL_PACKAGE_NAME velmora-nutrition)
set(ZEL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${ZEL_PACKAGE_NAME})

# Debian wants the machine-readable copyright and a gzipped changelog in the package's doc folder.
install(FILES ${PROJECT_SOURCE_DIR}/resources/copyright DESTINATION ${ZEL_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME ${ZEL_PACKAGE_NAME})
if(GZIP)
    set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian)
    configure_file(${PROJECT_SOURCE_DIR}/resources/changelog.Debian.in ${changelog} @ONLY)
    add_custom_command(
        OUTPUT ${changelog}.gz
        COMMAND ${GZIP} -9nkf ${changelog}
        DEPENDS ${changelog}
        VERBATIM)
    add_custom_target(zel_changelog ALL DEPENDS ${changelog}.gz)
    install(FILES ${changelog}.gz DESTINATION ${ZEL_DOC_DIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ZEL_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Velmora")
set(CPACK_PACKAGE_CONTACT "Velmora Nutrition Series developers <zel@velmora.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "diet and nutrition analysis for the desktop")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The help pages open in the web browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
# The long description under the summary line; CPack indents it and marks the empty line.
set(CPACK_PACKAGE_DESCRIPTION "Velmora Nutrition Series records a day of eating as six meals from 643
built-in foods (USDA SR24 data) and your own foods and recipes, shows weight,
energy, protein, carbohydrate and fat per food, meal and day, and compares the
day with your goals. It checks a day against the food pyramid, generates
balanced menus, prints an analysis report, and offers health calculators and
weight and diet trackers.

This package holds the desktop program zel and the command-line companion
zel-cli for scripts.")
include(CPack)
