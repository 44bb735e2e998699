# Expands every "{@file}" in a window description into "{<hex bytes of file>}", so the
# compiled-in description carries its pictures while the source stays readable.
# Usage: cmake -DINPUT=... -DOUTPUT=... -DPICTURE_DIR=... -P embed_pictures.cmake
file(READ "${INPUT}" text)
string(REGEX MATCHALL "{@[^}]+}" references "${text}")
list(REMOVE_DUPLICATES references)
foreach(reference IN LISTS references)
  string(REGEX REPLACE "^{@(.+)}$" "\\1" name "${reference}")
  set(path "${PICTURE_DIR}/${name}")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${INPUT}: picture '${name}' not found in ${PICTURE_DIR}")
  endif()
  file(READ "${path}" hex HEX)
  string(TOUPPER "${hex}" hex)
  # Break the hex into lines of 64 digits so the generated text stays line-oriented.
  string(REGEX REPLACE "([0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F][0-9A-F])" "\\1\n" hex "${hex}")
  string(REPLACE "${reference}" "{\n${hex}}" text "${text}")
endforeach()
file(WRITE "${OUTPUT}.tmp" "${text}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
