"""What the harvest reads of data/: the other lexicon files and the French meanings."""

import os


def lignes_de_sources(dossier, champs, sauf=None):
    """(path, line number, fields) of the source lines of the .txt files of a
    data folder that have that many fields, file by file in name order; not
    the comments, nor the file sauf."""
    if not os.path.isdir(dossier):
        return
    for nom in sorted(os.listdir(dossier)):
        chemin = os.path.join(dossier, nom)
        if not nom.endswith(".txt") or (sauf and os.path.abspath(chemin) == os.path.abspath(sauf)):
            continue
        with open(chemin, encoding="utf-8") as fl:
            for k, l in enumerate(fl, 1):
                c = l.rstrip("\n").split("\t")
                if len(c) == champs and not l.startswith("#"):
                    yield chemin, k, c


def lignes_de_sens(dossier_sens):
    """The (headword, model, meaning) lines of sens/, file by file in name order."""
    for _, _, c in lignes_de_sources(dossier_sens, 3):
        yield c


def sens_francais(dossier_sens):
    """{(headword, model): first French meaning} of sens/."""
    r = {}
    for vedette, modele, sens in lignes_de_sens(dossier_sens):
        r.setdefault((vedette, modele), sens)
    return r


def renvois_de_sens(dossier_sens):
    """{(headword, model): headword referred to} of the references of sens/."""
    r = {}
    for vedette, modele, sens in lignes_de_sens(dossier_sens):
        if sens.startswith("cf. "):
            r[(vedette, modele)] = sens[4:]
    return r


def autres_entrees(sortie):
    """(headword, model) of the other lexicon files beside the output
    (base.txt: the irregular words written by hand; noms-*.txt: the names)."""
    dossier = os.path.dirname(os.path.abspath(sortie))
    return {(c[0], c[1]) for _, _, c in lignes_de_sources(dossier, 6, sauf=sortie)}
