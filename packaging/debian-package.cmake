# The Debian package: `cpack -G DEB` in the build folder (tools/build-package.sh runs it and
# lintian) writes thermexa_<version>_amd64.deb. Its dependencies: the shared libraries the
# program links (dpkg-shlibdeps), the fonts it draws with, listed in font-packages.txt, and
# the toolkit's translations, which put the print dialog and the key names beside the menu
# items into the chosen language (i18n/toolkit_translation.h).
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/font-packages.txt font_packages REGEX "^[a-z0-9]")
list(JOIN font_packages ", " font_depends)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME thermexa)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${THERMEXA_ORGANIZATION_NAME} GmbH")
set(CPACK_PACKAGE_CONTACT "${CPACK_PACKAGE_VENDOR} <thermexa@norvalen.de>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "thermal elongation calculator for hot-runner nozzles")
# The long description, one line per line of the control file (lintian wants them short);
# the languages as the shipped list names them, a few to a line.
set(language_lines)
set(line)
foreach(abbreviation IN LISTS THERMEXA_LANGUAGES)
  set(name "${THERMEXA_LANGUAGE_${abbreviation}_MENU_NAME},")
  string(LENGTH "${line} ${name}" length)
  if(line AND length GREATER 72)
    list(APPEND language_lines "${line}")
    set(line "${name}")
  elseif(line)
    string(APPEND line " ${name}")
  else()
    set(line "${name}")
  endif()
endforeach()
string(REGEX REPLACE ",$" "." line "${line}")
list(APPEND language_lines "${line}")
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Thermexa helps mould designers who install hot-runner nozzles in injection"
  "moulds. From the nozzle length, tip angle, gate diameter, manifold height and"
  "temperature difference it shows the nozzle's thermal elongation with the tip"
  "correction, the air gap to leave in the cold mould and the cold length, next"
  "to an assembly drawing that names every dimension."
  "The windows are German; the language menu switches them to any of these"
  "languages, and the chosen language is remembered for each user:"
  ${language_lines})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.norvalen.de/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${font_depends}, qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Only the package: no source archives.
set(CPACK_SOURCE_GENERATOR "")

include(CPack)
