# Writes SORTIE, a C++ fragment listing the forms of SOURCE
# (tools/invariables-frequents.txt: one form a line, "#" comments), so that
# the program carries the list without reading tools/ once installed.
file(STRINGS "${SOURCE}" lignes ENCODING UTF-8)
set(formes "")
foreach(ligne IN LISTS lignes)
  string(REGEX REPLACE "#.*" "" ligne "${ligne}")
  string(STRIP "${ligne}" ligne)
  if(ligne STREQUAL "")
    continue()
  endif()
  if(NOT ligne MATCHES "^[a-z]+$")
    message(FATAL_ERROR "${SOURCE} : « ${ligne} » n'est pas une forme en lettres a à z")
  endif()
  string(APPEND formes "    \"${ligne}\",\n")
endforeach()
file(WRITE "${SORTIE}.tmp" "// Written by texte/invariables.cmake from ${SOURCE}.\n${formes}")
file(COPY_FILE "${SORTIE}.tmp" "${SORTIE}" ONLY_IF_DIFFERENT)
file(REMOVE "${SORTIE}.tmp")
