#!/usr/bin/env python3
"""Draws words of texts at random and prints each in its sentence with its analyses.

For a reading of the analyser as a teacher reads a text: every word of the
texts given is a token (as the drill cuts them, `tabrin-analyse --phrases`);
N of them are drawn with a fixed seed, and each is printed with its text, its
sentence (the word between « and »), whether the drill hides it, and the
analyses the help pane shows (report mode 2). A reader then writes one verdict
a token in a file, "NUMBER TAB VERDICT TAB NOTE", VERDICT one of:

    juste       the right analysis is there, and no reading is impossible
    manque      the right analysis is missing (the word is known)
    inconnu     the word is not found at all
    impossible  the right analysis is there, and a reading no Latin form has too
    faux        the right analysis is missing and a reading is impossible

and `--verdicts FILE` counts them (the right analysis is present for "juste"
and "impossible").

    python3 tools/lecture_maitre.py --analyseur "build/app/tabrin-analyse --lexique build/app/dorvantica.lex" \\
        [--graine 21] [--nombre 600] TEXTE... > lecture.txt
    python3 tools/lecture_maitre.py --verdicts verdicts.tsv
"""
import argparse
import collections
import random
import shlex
import subprocess
import sys

VERDICTS = ("juste", "manque", "inconnu", "impossible", "faux")


def phrases(analyseur, texte):
    """The sentences of a text: (sentence, [(form, shown)])."""
    r = subprocess.run(shlex.split(analyseur) + ["--octets", "--phrases", texte], capture_output=True)
    if r.returncode != 0:
        sys.exit(f"lecture_maitre.py : échec de l'analyseur sur {texte} : "
                 f"{r.stderr.decode('utf-8', 'replace').strip()}")
    resultat, courante = [], None
    for ligne in r.stdout.decode("cp1252").splitlines():
        if ligne.startswith("# "):
            courante = (ligne[2:], [])
            resultat.append(courante)
        elif ligne and courante is not None:
            champs = ligne.split("\t")
            if len(champs) == 4:
                courante[1].append((champs[0], champs[3] == "1", int(champs[2])))
    return resultat


def rapports(analyseur, formes):
    """The mode-2 report of each form, in order."""
    entree = "".join(f + "\n" for f in formes).encode("cp1252")
    r = subprocess.run(shlex.split(analyseur) + ["--octets"], input=entree, capture_output=True)
    if r.returncode != 0:
        sys.exit("lecture_maitre.py : échec de l'analyseur : "
                 + r.stderr.decode("utf-8", "replace").strip())
    blocs = r.stdout.decode("cp1252").split("\n\n")
    return [b.strip("\n") for b in blocs if b.strip("\n")]


def compte(chemin):
    verdicts = collections.Counter()
    notes = collections.defaultdict(list)
    for ligne in open(chemin, encoding="utf-8"):
        if not ligne.strip() or ligne.startswith("#"):
            continue
        champs = ligne.rstrip("\n").split("\t")
        if champs[1] not in VERDICTS:
            sys.exit(f"lecture_maitre.py : verdict inconnu : {ligne.strip()}")
        verdicts[champs[1]] += 1
        if champs[1] != "juste":
            notes[champs[1]].append(champs[0] + " " + (champs[2] if len(champs) > 2 else ""))
    n = sum(verdicts.values())
    present = verdicts["juste"] + verdicts["impossible"]
    print(f"{n} mots")
    for v in VERDICTS:
        print(f"  {v:11s} {verdicts[v]:4d}  {100 * verdicts[v] / n:5.1f} %")
    print(f"  analyse juste présente : {present} / {n} = {100 * present / n:.1f} %")
    for v in VERDICTS[1:]:
        for note in notes[v]:
            print(f"  {v}: {note}")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--analyseur", help="commande tabrin-analyse (avec --lexique)")
    ap.add_argument("--graine", type=int, default=21)
    ap.add_argument("--nombre", type=int, default=600)
    ap.add_argument("--verdicts", help="compte les verdicts de ce fichier")
    ap.add_argument("textes", nargs="*")
    a = ap.parse_args()
    if a.verdicts:
        compte(a.verdicts)
        return
    if not a.analyseur or not a.textes:
        ap.error("--analyseur et des textes sont demandés")
    mots = []  # (text, sentence, position of the word in it, form, shown)
    for texte in sorted(a.textes):
        for phrase, formes in phrases(a.analyseur, texte):
            for forme, revele, position in formes:
                mots.append((texte, phrase, position, forme, revele))
    tirage = sorted(random.Random(a.graine).sample(range(len(mots)), a.nombre))
    choisis = [mots[i] for i in tirage]
    blocs = rapports(a.analyseur, [m[3] for m in choisis])
    if len(blocs) != len(choisis):
        sys.exit("lecture_maitre.py : nombre de rapports inattendu")
    print(f"# {a.nombre} mots tirés (graine {a.graine}) parmi {len(mots)}")
    for n, ((texte, phrase, position, forme, revele), bloc) in enumerate(zip(choisis, blocs), 1):
        debut = position - 1
        contexte = phrase[:debut] + "«" + forme + "»" + phrase[debut + len(forme):]
        print(f"\n## {n} {texte.rsplit('/', 1)[-1]} {forme} ({'montré' if revele else 'caché'})")
        print("   " + " ".join(contexte.split()))
        print("\n".join("   " + l for l in bloc.splitlines()[1:]))


if __name__ == "__main__":
    main()
