"""Harvests lexicon entries from Debian's whitakers-words data.

Writes data/lexique/recolte.txt (vedette TAB modele TAB genre TAB radicaux TAB
radicaux_supin TAB sens) from the dictionary file DICTFILE.GEN of the package
whitakers-words, whose data is free for any use.

    python3 tools/recolte                 rebuild data/lexique/recolte.txt
    python3 tools/recolte --textes DIR    first refresh tools/recolte-textes.txt,
                                          the lemmas that the texts of DIR use
    python3 tools/recolte --verifie       check data/lexique/recolte.txt only

Hand corrections live in tools/recolte-corrections.txt, which the harvest reads
last.  A hand edit made directly in recolte.txt is not lost either: the file
carries a fingerprint of its body, and when the body no longer matches it the
harvest first turns the differences into lines of the corrections file.

The models, their names, fixed endings and radicals, are read from
tools/modeles.tsv, the lexicon's own table (modeles).  The steps, module by
module: dictionnaire reads the records; choix ranks them by Whitaker's flags
(and textes adds the lemmas of the texts); correspondance maps a record to
entries of the models (orthographe, gloses, parfaits); fusion merges the
records of one headword and model; citations and variantes add the cited
headwords and the references; corrections and sortie apply the hand
corrections and write the file; verification checks it.

Python 3, standard library only.  Tests: *_test.py beside each module
(python3 -m unittest discover -s tools/recolte -t tools -p '*_test.py').
"""
