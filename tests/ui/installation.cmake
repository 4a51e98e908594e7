# Installs the build into PREFIX and checks the folder a user starts from:
# the programs, the settings beside tabrin listing the sample texts by paths
# relative to it, and the lexicon when the build compiles it. Then moves the
# folder and, from another directory, has VERIFICATEUR (the window's
# start-up test) open the moved settings: every text must open.
# Run as: cmake -DCONSTRUCTION=... -DPREFIX=... -DLEXIQUE=ON|OFF
#         -DVERIFICATEUR=... -P installation.cmake
set(deplacee "${PREFIX}-deplacee")
set(ailleurs "${PREFIX}-ailleurs")
file(REMOVE_RECURSE "${PREFIX}" "${deplacee}" "${ailleurs}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${CONSTRUCTION}" --prefix "${PREFIX}"
                RESULT_VARIABLE resultat OUTPUT_QUIET)
if(resultat)
  message(FATAL_ERROR "cmake --install a échoué : ${resultat}")
endif()
set(attendus tabrin tabrin-analyse tabrin.ini)
if(LEXIQUE)
  list(APPEND attendus dorvantica.lex dorvantica.frq)
endif()
foreach(f IN LISTS attendus)
  if(NOT EXISTS "${PREFIX}/${f}")
    message(FATAL_ERROR "${PREFIX}/${f} manque")
  endif()
endforeach()
file(READ "${PREFIX}/tabrin.ini" contenu)
string(REPLACE "\r\n" "\n" contenu "${contenu}")
set(reglages "[lexique]\nlexique=\n\n[textes]\n")
set(n 0)
foreach(nom 01-uilla-marci.txt 02-iter-mercatoris.txt 03-nuntius.txt)
  math(EXPR n "${n} + 1")
  string(APPEND reglages "texte${n}=textes/${nom}\n")
  if(NOT EXISTS "${PREFIX}/textes/${nom}")
    message(FATAL_ERROR "${PREFIX}/textes/${nom} manque")
  endif()
endforeach()
if(NOT contenu STREQUAL reglages)
  message(FATAL_ERROR "tabrin.ini inattendu :\n${contenu}\nau lieu de :\n${reglages}")
endif()

file(RENAME "${PREFIX}" "${deplacee}")
file(MAKE_DIRECTORY "${ailleurs}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen
                        "TABRIN_INSTALLATION=${deplacee}" "${VERIFICATEUR}" installationDeplacee
                WORKING_DIRECTORY "${ailleurs}"
                RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(resultat OR sortie MATCHES "SKIP")
  message(FATAL_ERROR "l'installation déplacée n'ouvre pas ses textes :\n${sortie}")
endif()
file(REMOVE_RECURSE "${deplacee}" "${ailleurs}")
