"""Lemmas of the texts: whitakers-words is run on their distinct words, and the
dictionary lines it prints are matched back to the records
(tools/recolte-textes.txt)."""

import collections
import concurrent.futures
import os
import re
import subprocess
import sys

from .chemins import relatif
from .dictionnaire import AGES, FREQUENCES

RE_LIGNE_DICT = re.compile(r"^(.*?)\s\s+(N|ADJ|V|ADV|PREP|CONJ|INTERJ|NUM|PRON|PACK|X)\b.*\[([A-Z]{5})\]")
RE_LIGNE_FLEXION = re.compile(r"^\S+\s{2,}(N|ADJ|V|VPAR|SUPINE|ADV|PREP|CONJ|INTERJ|NUM|PRON|PACK|TACKON|PREFIX|SUFFIX|X)\s")


def lit_liste_textes(chemin):
    """{record key: number of distinct words of the texts that use it}."""
    cles = {}
    if os.path.exists(chemin):
        with open(chemin, encoding="utf-8") as fl:
            for l in fl:
                c = l.rstrip("\n").split("\t")
                if c[0] and not c[0].startswith("#"):
                    cles[c[0]] = int(c[1]) if len(c) > 1 and c[1].isdigit() else 1
    return cles


def mots_des_textes(dossier):
    mots = set()
    for nom in sorted(os.listdir(dossier)):
        if not nom.endswith(".txt"):
            continue
        with open(os.path.join(dossier, nom), encoding="cp1252") as fl:
            for m in re.findall(r"[A-Za-z]+", fl.read()):
                mots.add(m)
    return sorted(mots)


def analyse_un_mot(mot, programme):
    """Dictionary lines (pos, flags, meaning) that whitakers-words prints for a word.

    One run per word: the program pauses its output with a "MORE" prompt that
    swallows the next input line, and the blank lines sent after the word feed
    those prompts, two of them ending the run.
    """
    sortie = subprocess.run([programme], input=mot + "\n" + "\n" * 40, capture_output=True,
                            text=True, encoding="latin-1").stdout
    lignes = sortie.split("\n")
    trouves = []
    for k, l in enumerate(lignes):
        m = RE_LIGNE_DICT.match(l)
        if not m:
            continue
        for suite in lignes[k + 1:]:
            if RE_LIGNE_FLEXION.match(suite) or RE_LIGNE_DICT.match(suite):
                continue
            trouves.append((m.group(2), m.group(3), suite.strip()))
            break
    return trouves


def analyse_whitaker(mots, programme):
    """Yields (word, [(pos, flags, meaning)]) for each word, in order."""
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for mot, trouves in zip(mots, pool.map(lambda w: analyse_un_mot(w, programme), mots)):
            yield mot, trouves


def rafraichit_liste_textes(fiches, dossier, programme, chemin):
    """Writes at chemin the keys of the records that the words of the texts of
    dossier use; returns the words that whitakers-words does not know."""
    index = collections.defaultdict(list)
    for f in fiches:
        if not f.suite:
            index[(f.partie, f.sens.strip())].append(f)
    mots = mots_des_textes(dossier)
    choisies = collections.Counter()
    inconnus = []
    for mot, trouves in analyse_whitaker(mots, programme):
        candidates = []
        for pos, drapeaux, sens in trouves:
            for f in index.get((pos, sens), []):
                if f.age == drapeaux[0] and f.freq == drapeaux[3] and f not in candidates:
                    candidates.append(f)
        if not candidates:
            if not trouves:
                inconnus.append(mot)
            continue
        bonnes = [f for f in candidates if f.freq in "ABCDE" and f.age not in "EFGH"]
        if not bonnes:
            bonnes = [min(candidates, key=lambda f: (FREQUENCES.index(f.freq) or 99,
                                                     AGES.index(f.age)))]
        for f in bonnes:
            choisies[f.cle()] += 1
    with open(chemin, "w", encoding="utf-8") as fl:
        fl.write("# Whitaker's records (stems, part of speech, declension) that the words of the\n"
                 "# Latin texts use, found by tools/recolte --textes; second field: how many\n"
                 "# distinct words of the texts led to the record.\n")
        for cle in sorted(choisies):
            fl.write("%s\t%d\n" % (cle, choisies[cle]))
    print("%s: %d records; %d words unknown to whitakers-words" % (
        relatif(chemin), len(choisies), len(inconnus)), file=sys.stderr)
    return inconnus
