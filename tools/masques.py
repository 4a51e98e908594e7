#!/usr/bin/env python3
"""Counts the words that the drill hides only because of a rare homograph.

For every text given, runs `tabrin-analyse --phrases` (one line per word:
form TAB following separators TAB position TAB 1 shown / 0 hidden) and counts
the hidden words, and among them those whose form, lower-cased with v -> u and
j -> i, is in the list of frequent invariable words (tools/invariables-frequents.txt:
words that are read as invariables nearly always, whose declinable or
conjugable homographs are rare). The share of those among the hidden words is
the figure to keep low: each of them is a word the learner is asked to type
although it does not inflect.

    python3 tools/masques.py --analyseur "build/app/tabrin-analyse --lexique build/app/dorvantica.lex" TEXTE...
"""
import argparse
import collections
import os
import shlex
import subprocess
import sys


def normalise(mot):
    return mot.lower().replace("v", "u").replace("j", "i")


def lit_liste(chemin):
    mots = set()
    with open(chemin, encoding="utf-8") as f:
        for ligne in f:
            ligne = ligne.split("#", 1)[0].strip()
            if ligne:
                mots.add(ligne)
    return mots


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--analyseur", required=True, help="commande tabrin-analyse (avec --lexique)")
    ap.add_argument("--liste", default=os.path.join(os.path.dirname(__file__), "invariables-frequents.txt"))
    ap.add_argument("--top", type=int, default=20, help="formes les plus masquées à montrer")
    ap.add_argument("textes", nargs="+")
    a = ap.parse_args()
    liste = lit_liste(a.liste)
    total = masques = fautifs = 0
    par_forme = collections.Counter()
    for texte in a.textes:
        r = subprocess.run(shlex.split(a.analyseur) + ["--octets", "--phrases", texte],
                           capture_output=True)
        if r.returncode != 0:
            sys.exit(f"masques.py : échec de l'analyseur sur {texte} : "
                     f"{r.stderr.decode('utf-8', 'replace').strip()}")
        for ligne in r.stdout.decode("cp1252", "replace").splitlines():
            if ligne.startswith("#"):
                continue
            champs = ligne.split("\t")
            if len(champs) != 4:
                continue
            total += 1
            if champs[3] != "0":
                continue
            masques += 1
            forme = normalise(champs[0])
            if forme in liste:
                fautifs += 1
                par_forme[forme] += 1
    part = 100.0 * fautifs / masques if masques else 0.0
    print(f"mots {total}, masqués {masques}, masqués de la liste {fautifs} ({part:.2f} % des masqués)")
    for forme, n in par_forme.most_common(a.top):
        print(f"  {n:6d}  {forme}")


if __name__ == "__main__":
    main()
