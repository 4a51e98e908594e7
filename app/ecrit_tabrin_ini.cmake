# Writes tabrin.ini into the install folder, at install time. Expects
# TABRIN_DOSSIER (the install prefix) and TABRIN_NOMS_TEXTES (the file names
# of the sample texts under textes/, in their order). The texts are listed by
# paths relative to the folder of tabrin.ini, where the program looks for
# them when they are not found from the current directory: the installation
# can be moved and started from anywhere. The lexicon key is left empty:
# the program then reads dorvantica.lex beside itself.
get_filename_component(dossier "${TABRIN_DOSSIER}" ABSOLUTE)
set(contenu "[lexique]\r\nlexique=\r\n\r\n[textes]\r\n")
set(numero 0)
foreach(nom IN LISTS TABRIN_NOMS_TEXTES)
  math(EXPR numero "${numero} + 1")
  string(APPEND contenu "texte${numero}=textes/${nom}\r\n")
endforeach()
set(cible "$ENV{DESTDIR}${dossier}/tabrin.ini")
message(STATUS "Installing: ${cible}")
file(WRITE "${cible}" "${contenu}")
