"""Checks of the output file (--verifie), which need nothing but the data folder."""

import collections
import os
import re

from .chemins import relatif
from .modeles import DEPONENTS, FINS, MODELES, NOMS, PARFAITS_ET_SUPINS, RADICAL_LISTE
from .sources import lignes_de_sources


def avertissements_sens(dossier_sens, dossier_lexique):
    """Warns of the French meanings of sens/ that refer ("cf. x") to a headword
    with no entry of the referring entry's model.  The analyser then checks the
    model of the entry referred to, so every form of the referring entry built
    from a radical is lost (materies "cf. materia": materiem is not found).
    """
    if not os.path.isdir(dossier_sens):
        return
    modeles = collections.defaultdict(list)
    for _, _, c in lignes_de_sources(dossier_lexique, 6):
        modeles[c[0].lower()].append(c[1])
    n = 0
    for chemin, k, c in lignes_de_sources(dossier_sens, 3):
        sens = c[2]
        cible = sens[4:] if sens.startswith("cf. ") else sens[5:] if sens[1:5] == "cf. " else None
        if cible is None or c[1] in ("invaria", "pronoms"):
            continue
        m = modeles.get(cible.lower(), [])
        if c[1] not in m or len(set(m)) > 1:
            n += 1
            print("%s:%d: warning: %s (%s) refers to %s, whose entries are of model %s: %s" % (
                relatif(chemin), k, c[0], c[1], cible,
                "/".join(m) or "none",
                "its forms built from radicals are lost" if c[1] not in m else
                "its forms are found only if the entry of that model comes first"))
    if n:
        print("meanings referring to a headword of another model: %d" % n)


def fautes_de_ligne(ved, mod, genre, rads, sups, sens):
    """The faults of one entry of a known model, as messages."""
    fautes = []
    cite_ = ", " in ved
    if not re.match(r"^[A-Za-z]+(, -?[A-Za-z]+)*$", ved):
        fautes.append("headword %r is not plain letters" % ved)
    if re.search(r"[vj]", ved) or ved[1:] != ved[1:].replace("V", "").replace("J", "") \
            or ved[:1] == "J":
        fautes.append("headword %s not spelled with u and i" % ved)
    if mod in FINS and not ved.endswith(FINS[mod]) and not cite_:
        fautes.append("headword %s does not end in -%s (model %s)" % (ved, FINS[mod], mod))
    if mod in NOMS:
        if genre not in ("m", "f", "n", "-"):
            fautes.append("noun gender %s" % genre)
    elif genre != "-":
        fautes.append("gender %s on a %s entry" % (genre, mod))
    if rads and mod not in RADICAL_LISTE and mod not in PARFAITS_ET_SUPINS:
        fautes.append("model %s takes no radicals" % mod)
    if mod in RADICAL_LISTE and not rads and not sens.startswith(" cf. "):
        fautes.append("model %s needs its radicals" % mod)
    if sups and mod not in PARFAITS_ET_SUPINS:
        fautes.append("supine radicals on a %s entry" % mod)
    for r in (rads + "," + sups).split(","):
        if r and not re.match(r"^[A-Za-z]+$", r):
            fautes.append("radical %r" % r)
    if not sens:
        fautes.append("empty meaning")
    if "cf. " in sens[2:]:
        fautes.append("\"cf. \" inside a meaning")
    return fautes


def verifie(chemin):
    """Checks the output file; prints the counts; returns the number of faults."""
    nom = relatif(chemin)
    fautes = 0
    par_modele = collections.Counter()
    vues = collections.defaultdict(list)
    vedettes = set()
    sans_parfait = []
    renvois = []                # (line number, fields) of the references
    lignes = []
    with open(chemin, encoding="utf-8") as fl:
        for n, l in enumerate(fl, 1):
            l = l.rstrip("\n")
            if not l.strip() or l.startswith("#"):
                continue
            lignes.append((n, l))
    for n, l in lignes:
        c = l.split("\t")
        if len(c) != 6:
            fautes += 1
            print("%s:%d: %d fields" % (nom, n, len(c)))
            continue
        ved, mod, genre, rads, sups, sens = c
        vedettes.add(ved.lower())
        if sens.startswith(" cf. "):
            renvois.append((n, c))
        if mod not in MODELES:
            fautes += 1
            print("%s:%d: unknown model %s" % (nom, n, mod))
            continue
        par_modele[mod] += 1
        for message in fautes_de_ligne(*c):
            fautes += 1
            print("%s:%d: %s" % (nom, n, message))
        if mod in PARFAITS_ET_SUPINS and not rads and not sens.startswith(" cf. ") and mod not in DEPONENTS:
            sans_parfait.append(ved)
        vues[(ved, mod)].append((n, genre, sens))
    fautes += fautes_d_ensemble(nom, vues, renvois)
    avertissements_sens(os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(chemin))), "sens"),
                        os.path.dirname(os.path.abspath(chemin)))
    total = sum(par_modele.values())
    print("entries per model:")
    for m in MODELES:
        if par_modele[m]:
            print("  %-8s %6d" % (m, par_modele[m]))
    print("  %-8s %6d entries, %d distinct headwords" % ("total", total, len(vedettes)))
    print("entries referring to another one (cf.): %d" % len(renvois))
    print("verbs without perfect radical (perfect by the participle, or none attested): %d" % len(sans_parfait))
    print("faults: %d" % fautes)
    return fautes


def fautes_d_ensemble(nom, vues, renvois):
    """Prints and counts the faults between entries of the file nom, from
    vues {(headword, model): [(line number, gender, meaning)]} and its
    references renvois [(line number, fields)]."""
    fautes = 0
    # A headword rebuilt from a radical leads to the first entry of that
    # headword and model only, and a headword differing from another in case
    # alone cannot be found at all: both are faults here.
    graphies = collections.defaultdict(set)
    for (ved, mod), occ in vues.items():
        graphies[ved.lower()].add(ved)
        if len(occ) > 1:
            fautes += 1
            print("%s:%d: %s (%s) given %d times" % (nom, occ[1][0], ved, mod, len(occ)))
    for g in sorted(graphies):
        if len(graphies[g]) > 1:
            fautes += 1
            print("%s: headwords differing only in case: %s" % (nom, ", ".join(sorted(graphies[g]))))
    modeles_de = collections.defaultdict(list)
    for (ved, mod), occ in vues.items():
        modeles_de[ved.lower()].extend([mod] * len(occ))
    for n, c in renvois:
        cible = modeles_de.get(c[5][5:].lower(), [])
        if not cible or (c[1] != "invaria" and cible != [c[1]]):
            fautes += 1
            print("%s:%d: reference to %s, which is not one entry of model %s" % (
                nom, n, c[5][5:], c[1]))
    return fautes
