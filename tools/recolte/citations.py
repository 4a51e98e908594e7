"""Headwords as a French dictionary cites them.

The entry whose headword its model rebuilds (oporteo, armum, singulus,
ducentus) keeps its radicals and refers to an entry keyed by the citation
("oportet, oportuit, oportere", "arma, -orum", "singuli, -ae, -a"), which no
text word equals and whose headword and meaning the analyser then shows for
every form.
"""

from .dictionnaire import IMPERS
from .entree import Entree
from .gloses import PROVISOIRE, premier_sens_pluriel

PERSONNEL_RARE = frozenset({"paeniteo", "taedeo", "misereo"})   # cited as paenitet, taedet, miseret
PLURIEL_NOM = {"uita": ("a", "ae, -arum"), "amicus": ("us", "i, -orum"),
               "templum": ("um", "a, -orum")}


def citation(e, francais=None):
    """The citation that stands for e's headword, or None.  francais: its
    French meaning in sens/, if written."""
    if e.sens.startswith(" cf. "):
        return None
    v = e.vedette
    if v[:1].isupper() and francais and (e.modele in PLURIEL_NOM or e.modele in ("puer", "ager")) \
            and all("(pl.)" in sens for sens in francais.split(" ; ")):
        # Peoples and places named in the plural (Aedui, Belgae, Athenae,
        # Kalendae), whose every French sense says it.
        if e.modele in PLURIEL_NOM:
            fin, pl = PLURIEL_NOM[e.modele]
            return v[:-len(fin)] + pl
        return (v if e.modele == "puer" else v[:-2] + "r") + "i, -orum"
    if not e.fiches:
        return None
    texte = e.sens[len(PROVISOIRE):] if e.sens.startswith(PROVISOIRE) else e.sens
    if e.modele == "moneo" and any(f.partie == "V" and f.octet84 == IMPERS for f in e.fiches) \
            and (texte.startswith("(impers.)") or v in PERSONNEL_RARE):
        base = v[:-2]
        parfait = [e.radicaux[0] + "it"] if e.radicaux else []
        return ", ".join([base + "et"] + parfait + [base + "ere"])
    if e.modele == "bonus" and e.pluriel:
        return v[:-2] + "i, -ae, -a"
    if e.modele in PLURIEL_NOM and v[:1].islower() and premier_sens_pluriel(texte):
        fin, pl = PLURIEL_NOM[e.modele]
        return v[:-len(fin)] + pl
    if e.modele in ("puer", "ager") and v[:1].islower() and premier_sens_pluriel(texte):
        return (v if e.modele == "puer" else v[:-2] + "r") + "i, -orum"
    return None


def cite(entrees, renvois_de_sens=None, francais=None):
    """Adds the cited entries and makes the rebuilt ones refer to them.
    renvois_de_sens: {(headword, model): headword referred to} of the French
    meanings that are references; one to another headword than the citation
    (poeniteo "cf. paeniteo") makes the entry follow that one instead.
    francais: {(headword, model): French meaning} of sens/."""
    renvois_de_sens = renvois_de_sens or {}
    francais = francais or {}
    cles = {(e.vedette, e.modele) for e in entrees}
    ajout = []
    for e in entrees:
        fr = francais.get((e.vedette, e.modele))
        if fr and fr.startswith("cf. ") and ", " in fr:     # already moved to its citation
            fr = francais.get((fr[4:], e.modele))
        c = citation(e, fr)
        if c is None or renvois_de_sens.get((e.vedette, e.modele), c) != c or (c, e.modele) in cles:
            continue
        # The perfect and supine radicals go to the cited entry: the forms
        # found through an indexed radical show the headword of its entry.
        cible = Entree(c, e.modele, e.genre, e.radicaux, e.supins, sens=e.sens)
        cible.fiches, cible.rang = list(e.fiches), e.rang
        e.sens, e.radicaux, e.supins = " cf. " + c, [], []
        ajout.append(cible)
    return entrees + ajout


def pluriel(e):
    """The plural headword of a noun of a model whose radicals are listed, as
    dictionaries cite it (moenia, maiores)."""
    r = e.radicaux[0]
    return {"miles": r + "es", "ciuis": r + "es", "corpus": r + "a", "mare": r + "ia"}[e.modele]
