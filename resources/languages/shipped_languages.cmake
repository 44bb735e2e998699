# The languages shipped with Thermexa, one line each, in the order of the language menu:
#
#   thermexa_shipped_language(<abbreviation> <identifier> <toolkit> <menu name>)
#
#   abbreviation  the three-letter abbreviated language name the program asks for: it names
#                 the module file (Thermexa.ENU) and the folder of the module's sources here
#                 (resources/languages/ENU/)
#   identifier    the locale identifier, the key of the language's line in Language.ini
#   toolkit       Qt's own translation that goes with the language (qtbase_<toolkit>.qm, for
#                 the print dialog and the key names beside menu items), or - where the
#                 toolkit's own English stands
#   menu name     the caption of its item in the language menu, in the language itself
#
# The first line is the built-in language: its module is made from the built-in texts
# (resources/strings/, resources/forms/), so it has no folder here. Everything else that names
# the languages is made from this list: the modules and their two-letter copies
# (resources/languages/CMakeLists.txt), Language.ini and Qt's translations beside the Windows
# program (data/), the installation, the packages and the manual page (packaging/), and every
# test that goes through the languages, which reads the lists the build writes from it
# (<build>/generated/languages/: thermexa_languages.h for C++, shipped_languages.json for
# Python). A new language is one line here and one folder beside this file.

# A module is staged under its abbreviation and, as a copy, under the abbreviation's first
# THERMEXA_MODULE_FALLBACK_LETTERS letters, the name the program tries next when the first is
# not there (Thermexa.ENU, then Thermexa.EN): a regional variant of a shipped language (en-GB
# asks for ENG) then finds its module. The program's loader takes the same number from the
# generated header (i18n/module_file_names.cpp).
set(THERMEXA_MODULE_FALLBACK_LETTERS 2)

set(THERMEXA_LANGUAGES)
function(thermexa_shipped_language abbreviation identifier toolkit menu_name)
  if(ARGC GREATER 4)
    message(FATAL_ERROR "thermexa_shipped_language(${abbreviation}): too many arguments "
                        "(a menu name with blanks is quoted): ${ARGN}")
  endif()
  if(NOT abbreviation MATCHES "^[A-Z][A-Z][A-Z]$")
    message(FATAL_ERROR "thermexa_shipped_language: \"${abbreviation}\" is no three-letter "
                        "abbreviation")
  endif()
  if(NOT identifier MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "thermexa_shipped_language(${abbreviation}): \"${identifier}\" is no "
                        "locale identifier")
  endif()
  if(NOT toolkit MATCHES "^(-|[a-z][a-z][a-z]?(_[A-Z][A-Z])?)$")
    message(FATAL_ERROR "thermexa_shipped_language(${abbreviation}): \"${toolkit}\" is no "
                        "language code of Qt's translations (de, pt_BR) nor -")
  endif()
  if(menu_name STREQUAL "" OR menu_name MATCHES "[\r\n\";\\\\]")
    message(FATAL_ERROR "thermexa_shipped_language(${abbreviation}): the menu name is empty or "
                        "holds a line break, a quotation mark, a semicolon or a backslash")
  endif()
  string(SUBSTRING ${abbreviation} 0 ${THERMEXA_MODULE_FALLBACK_LETTERS} fallback)
  foreach(other IN LISTS THERMEXA_LANGUAGES)
    if(THERMEXA_LANGUAGE_${other}_IDENTIFIER EQUAL identifier)
      message(FATAL_ERROR "thermexa_shipped_language: ${abbreviation} and ${other} have the "
                          "same identifier ${identifier}")
    endif()
    if(other STREQUAL abbreviation OR THERMEXA_LANGUAGE_${other}_FALLBACK STREQUAL fallback)
      message(FATAL_ERROR "thermexa_shipped_language: ${abbreviation} and ${other} would both "
                          "be staged as ${THERMEXA_APPLICATION_NAME}.${fallback}")
    endif()
  endforeach()
  if(toolkit STREQUAL "-")
    set(toolkit "")
  endif()
  set(THERMEXA_LANGUAGES ${THERMEXA_LANGUAGES} ${abbreviation} PARENT_SCOPE)
  set(THERMEXA_LANGUAGE_${abbreviation}_IDENTIFIER ${identifier} PARENT_SCOPE)
  set(THERMEXA_LANGUAGE_${abbreviation}_TOOLKIT "${toolkit}" PARENT_SCOPE)
  set(THERMEXA_LANGUAGE_${abbreviation}_MENU_NAME "${menu_name}" PARENT_SCOPE)
  set(THERMEXA_LANGUAGE_${abbreviation}_FALLBACK ${fallback} PARENT_SCOPE)
  # The module's file names, as the program looks for them: three letters, then two.
  set(THERMEXA_LANGUAGE_${abbreviation}_MODULES
      ${THERMEXA_APPLICATION_NAME}.${abbreviation} ${THERMEXA_APPLICATION_NAME}.${fallback}
      PARENT_SCOPE)
endfunction()

thermexa_shipped_language(DEU 1031 de "Deutsch")
thermexa_shipped_language(ENU 1033 - "English")
thermexa_shipped_language(FRA 1036 fr "Français")
thermexa_shipped_language(ITA 1040 it "Italiano")
thermexa_shipped_language(ESN 3082 es "Español")
# Qt has Portuguese only as Brazil's: its print dialog and questions read as Portuguese with
# Brazilian word forms ("arquivo" for "ficheiro"), which a reader in Portugal understands at
# once, where English would be foreign in the middle of Portuguese windows.
thermexa_shipped_language(PTG 2070 pt_BR "Português")
thermexa_shipped_language(PLK 1045 pl "Polski")
thermexa_shipped_language(CSY 1029 cs "Čeština")

list(GET THERMEXA_LANGUAGES 0 THERMEXA_BUILT_IN_LANGUAGE)
