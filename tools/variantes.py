#!/usr/bin/env python3
"""Writes the spelling variants of the lexicon sources, "variant TAB main".

A variant is an entry whose meaning is a reference "cf. main" (its French
meaning in data/sens/ when it has one, else the meaning of data/lexique/): the
analyser shows its forms under the main headword, so an evaluation that
lemmatises the variant apart counts them under the main one with
`eval-morpho.py --variants FILE`. A reference to a reference is followed to
the end of the chain; a variant that is also a headword of its own elsewhere
(another entry with a meaning) is left out, its forms being shown under its
own spelling too. The file is derived: it is not kept in the repository.

    python3 tools/variantes.py [--donnees data] [-o variantes.tsv]
"""
import argparse
import collections
import glob
import os
import sys


def lignes(dossier, nb_champs):
    for chemin in sorted(glob.glob(os.path.join(dossier, "*.txt"))):
        with open(chemin, encoding="utf-8") as f:
            for ligne in f:
                ligne = ligne.rstrip("\n")
                if not ligne or ligne.startswith("#"):
                    continue
                champs = ligne.split("\t")
                if len(champs) == nb_champs:
                    yield champs


def variantes(donnees):
    sens = collections.defaultdict(collections.deque)
    for vedette, modele, s in lignes(os.path.join(donnees, "sens"), 3):
        sens[(vedette, modele)].append(s)
    renvois = collections.defaultdict(set)  # variant -> mains
    propres = set()  # headwords with a meaning of their own
    for champs in lignes(os.path.join(donnees, "lexique"), 6):
        vedette, modele, s = champs[0], champs[1], champs[5]
        file = sens.get((vedette, modele))
        if file:
            s = file.popleft()
        if s.startswith("cf. "):
            renvois[vedette].add(s[4:])
        else:
            propres.add(vedette)
    resultat = []
    for variante, buts in sorted(renvois.items()):
        if variante in propres:
            continue
        fins = set()
        for but in buts:
            vus = {variante}
            while but in renvois and but not in propres and but not in vus:
                vus.add(but)
                but = sorted(renvois[but])[0]
            if but in propres:
                fins.add(but)
        for fin in sorted(fins):
            if fin.lower() != variante.lower():
                resultat.append((variante, fin))
    return resultat


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--donnees", default=os.path.join(os.path.dirname(__file__), "..", "data"))
    ap.add_argument("-o", "--sortie", help="fichier à écrire (sinon la sortie standard)")
    a = ap.parse_args()
    paires = variantes(a.donnees)
    sortie = open(a.sortie, "w", encoding="utf-8") if a.sortie else sys.stdout
    for variante, principale in paires:
        sortie.write(f"{variante}\t{principale}\n")
    if a.sortie:
        sortie.close()
        print(f"variantes.py : {len(paires)} variantes écrites dans {a.sortie}", file=sys.stderr)


if __name__ == "__main__":
    main()
