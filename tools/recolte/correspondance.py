"""Mapping of one dictionary record to lexicon entries (data/README.md, «Models»)."""

import re

from .dictionnaire import COMP, DEP, GENRES_W, PERFDEF, SEMIDEP, SUPER
from .entree import Entree
from .modeles import NOMS
from .orthographe import radical
from .parfaits import parfaits


class Refus(Exception):
    """A record that no model fits, with the reason."""


def convertit(f):
    """Lexicon entries for record f: a list of Entree, or Refus."""
    r1, r2, r3, r4 = (radical(s) for s in f.radicaux)
    p = f.partie
    if p in ("N", "ADJ") and not r1 and not (p == "ADJ" and r4):
        raise Refus("noun or adjective without nominative stem")
    if p == "N":
        ent = convertit_nom(f, r1, r2)
    elif p == "ADJ":
        ent = convertit_adjectif(f, r1, r2, r4)
    elif p == "V":
        ent = convertit_verbe(f, r1, r2, r3, r4)
    elif p == "NUM":
        ent = convertit_nombre(f, r1, r2, r3, r4)
    elif p in ("ADV", "PREP", "CONJ", "INTERJ"):
        ent = [Entree(r1, "invaria")]
        if p == "ADV" and r1:
            # Comparative and superlative of an adverb (saepius, saepissime):
            # invariable entries of their own.  Not a reference to the
            # positive, which may itself become a reference (sens/).
            for r, degre in ((r2, "comparative"), (r3, "superlative")):
                if r and r != r1:
                    ent.append(Entree(r, "invaria"))
                    ent[-1].prefixe = "%s of %s: " % (degre, r1)
    else:
        raise Refus("part of speech %s (written by hand elsewhere)" % p)
    for e in ent:
        if not re.match(r"^[A-Za-z]+$", e.vedette):
            raise Refus("headword %r" % e.vedette)
    return ent


def genre_nom(fiche, modele):
    g = GENRES_W[fiche.octet84] if fiche.octet84 < len(GENRES_W) else "X"
    if g == "C":
        # Common gender (ciuis, dux, coniunx, dies): no gender, rather than
        # the masculine, which would be wrong for every feminine use.
        return "-"
    if g == "M":
        return "m"
    if g == "F":
        return "f"
    if g == "N":
        return "n"
    return "n" if modele in ("templum", "corpus", "mare") else ("f" if modele in ("uita", "res") else "m")


# Third declension nouns, masculine and feminine.  Whitaker's own i-stem class
# (3 3) follows the grammar's rule: parisyllabic nouns in -is, -es (ciuis,
# hostis, nubes) and nouns whose stem ends in two consonants (urbs, mons, nox,
# pars), with the monosyllables mus, lis, nix, dos, faux, fraus.  It also puts
# there the parisyllabic nouns whose genitive plural is in -um: those go to
# miles.  The nouns in -as, -atis (ciuitas, aetas, optimas) and a few others
# have both genitives (ciuitatum, ciuitatium; sedum, sedium): miles, with the
# second radical stem + i, whose -um gives the form in -ium.
CONSONNE_PARISYLLABIQUE = frozenset({"canis", "canes", "iuuenis", "panis", "uates", "caelites"})
DEUX_GENITIFS = frozenset({"sedes", "apis", "mensis", "uolucris", "strues", "parens", "cliens",
                           "cluens", "adulescens"})


def troisieme_declinaison(nom, oblique, modele):
    """(model, radicals) of a 3rd declension m/f noun of Whitaker's model."""
    if nom.lower() in CONSONNE_PARISYLLABIQUE:
        return "miles", [oblique]
    if nom.lower() in DEUX_GENITIFS or (nom.endswith("as") and oblique == nom[:-1] + "t"):
        return "miles", [oblique, oblique + "i"]
    return modele, [oblique]


# A headword in -er of the second declension: the model that keeps the e
# (puer, miser) when the oblique stem is the nominative, the one that drops
# it (ager, pulcher) when it is the nominative without its e.
def entree_en_er(r1, r2, garde, perd, pas_en_er, autre_radical):
    if not r1.endswith("er"):
        raise Refus(pas_en_er % r1)
    if r2 == r1:
        return Entree(r1, garde)
    if r2 == r1[:-2] + "r":
        return Entree(r1, perd)
    raise Refus(autre_radical % r2)


def convertit_nom(f, r1, r2):
    d, v = f.decl, f.var
    ent = []
    if d == 1 and v == 1:
        ent.append(Entree(r1 + "a", "uita"))
    elif d == 2 and v in (1, 4, 5):
        g = genre_nom(f, "amicus")
        if d == 2 and v == 4 and g == "n":
            ent.append(Entree(r1 + "um", "templum"))
        else:
            ent.append(Entree(r1 + "us", "amicus"))
    elif d == 2 and v == 2:
        ent.append(Entree(r1 + "um", "templum"))
    elif d == 2 and v == 3:
        ent.append(entree_en_er(r1, r2, "puer", "ager", "2nd declension noun not in -er (%s)",
                                "2nd declension -er noun with stem %s"))
    elif d == 3 and v in (1, 2, 3, 4, 6, 7):
        g = genre_nom(f, "miles")
        if v == 2 or (v in (1, 6, 7) and g == "n"):
            m = "corpus"
        elif v == 4 or (v == 3 and g == "n"):
            m = "mare"
        elif v == 3:
            m = "ciuis"
        else:
            m = "miles"
        if not r2:
            raise Refus("3rd declension noun without oblique stem")
        ent.append(Entree(r1, m, radicaux=[r2]))
        if m in ("miles", "ciuis"):
            ent[-1].modele, ent[-1].radicaux = troisieme_declinaison(r1, r2, m)
    elif d == 4 and v == 1:
        ent.append(Entree(r1 + "us", "manus"))
    elif d == 4 and v == 2:
        # Neuter -u nouns (cornu, genu): no model ends in -u; the neuter
        # consonant model with the two stems gives cornu, cornua, cornuum, cornibus.
        ent.append(Entree(r1 + "u", "corpus", "n", radicaux=[r1 + "u", r1]))
    elif d == 5 and v == 1:
        ent.append(Entree(r1 + "es", "res"))
    elif d == 9 and v == 9 and f.age in "XABC":
        ent.append(Entree(r1, "invaria"))       # fas, nefas, instar; not the late
                                                # Hebrew names and letters
    else:
        raise Refus("noun declension %d %d (Greek, abbreviation, irregular or Hebrew)" % (d, v))
    for e in ent:
        if e.modele in NOMS and e.genre == "-":
            e.genre = genre_nom(f, e.modele)
        if e.modele == "invaria":
            e.genre = "-"
    return ent


# Superlatives listed on their own whose positive has an irregular comparison
# (written by hand with the positive): maximus, optimus, pessimus...
SUPERLATIFS_IRREGULIERS = frozenset({"maxi", "maxu", "opti", "optu", "pessi", "pessu", "plurimi",
                                     "minimi", "plurumi"})


# Adjectives of one termination whose genitive plural is in -um (consonant stems).
def adjectif_consonne(nom, oblique):
    if nom.endswith("plex"):
        return False
    if nom in ("supplex", "senex", "exlex"):
        return True
    if nom.endswith("x") or nom.endswith("ns") or nom.endswith("rs") or nom.endswith("ar"):
        return False
    if nom.endswith("ceps"):
        return not oblique.endswith("cipit")
    return True


def convertit_adjectif(f, r1, r2, r4):
    d, v, co = f.decl, f.var, f.octet84
    if not r1 and r4 and f.radicaux[3] != "zzz":
        # Comparative and superlative without positive (ulterior, ultimus):
        # the superlative; comparatives are written by hand.
        return [Entree(r4 + "mus", "bonus")]
    if d == 0 and v == 0:
        if co == SUPER and r1 and r1 not in SUPERLATIFS_IRREGULIERS:
            return [Entree(r1 + "mus", "bonus")]
        raise Refus("irregular comparative or superlative")
    if co in (COMP, SUPER):
        raise Refus("comparative or superlative entry")
    if d == 1 and v == 1:
        return [Entree(r1 + "us", "bonus")]
    if d == 1 and v == 2:
        e = entree_en_er(r1, r2, "miser", "pulcher",
                         "1st/2nd declension adjective not in -er (%s)",
                         "adjective in -er with stem %s")
        if re.search(r"..i(fer|ger)$", r1) and not r1.endswith(("piger", "niger")):
            # The compounds of fero and gero keep their e (spinifer, -era;
            # flammiger, -era), whatever stem the dictionary gives them.
            e.modele = "miser"
        return [e]
    if d == 3 and v in (1, 2, 3) and not r2:
        raise Refus("3rd declension adjective without oblique stem")
    if d == 3 and v == 1:
        m = "uetus" if adjectif_consonne(r1, r2) else "fortis"
        return [Entree(r1, m, radicaux=[r2])]
    if d == 3 and v == 2:
        return [Entree(r1 + "is", "fortis", radicaux=[r2])]
    if d == 3 and v == 3:
        if r2 == r1:                 # celer, celeris, celere keeps its e
            return [Entree(r1, "fortis", radicaux=[r2])]
        if r1.endswith("er") and r2 == r1[:-2] + "r":
            return [Entree(r1, "acer")]
        raise Refus("adjective of three endings with stem %s" % r2)
    if d == 9 and v == 9:
        return [Entree(r1, "invaria")]
    raise Refus("adjective declension %d %d (Greek, pronominal or abbreviation)" % (d, v))


def convertit_verbe(f, r1, r2, r3, r4):
    d, v, genre_v = f.decl, f.var, f.octet84
    if genre_v == PERFDEF:
        # Perfect-only verbs (odi, memini): no verb model fits a headword in -i.
        if not r3:
            raise Refus("defective verb without perfect stem")
        return [Entree(r3 + "i", "invaria")]
    if not r1:
        raise Refus("verb without present stem")
    dep = genre_v == DEP
    semi = genre_v == SEMIDEP
    if d == 1 and v == 1:
        m, ved = ("imitor", r1 + "or") if dep else ("amo", r1 + "o")
    elif d == 2 and v == 1:
        m, ved = ("uereor", r1 + "eor") if dep else ("moneo", r1 + "eo")
    elif d == 3 and v == 1:
        io = r1 == r2 + "i"
        if dep:
            m, ved = ("patior" if io else "sequor"), r1 + "or"
        else:
            m, ved = ("capio" if io else "lego"), r1 + "o"
    elif d == 3 and v == 4:
        if not r1.endswith("i"):
            raise Refus("4th conjugation stem %s" % r1)
        m, ved = ("potior", r1 + "or") if dep else ("audio", r1 + "o")
    elif d == 5 and v == 1:
        if not r2:
            raise Refus("compound of sum without stem")
        m, ved = "sum", r1 + "um"
    elif d == 6 and v == 1:
        # eo and its compounds: stems abe, abi.  Whitaker puts cieo and its
        # compounds in the same class; they are not conjugated like eo.
        if not (r1.endswith("e") and r2 == r1[:-1] + "i") or r1.endswith("cie"):
            raise Refus("verb of the eo class that is not eo or a compound (%s)" % r1)
        m, ved = "eo", r1 + "o"
    elif d == 3 and v == 2:
        raise Refus("fero and its compounds (written by hand)")
    elif d == 3 and v == 3:
        raise Refus("fio and its compounds (written by hand)")
    elif d in (5, 6) and v == 2:
        raise Refus("possum, uolo, nolo, malo (written by hand)")
    elif d == 7:
        raise Refus("defective verb aio, inquam, edo (written by hand)")
    elif d == 8:
        raise Refus("archaic alternative forms")
    else:
        raise Refus("verb conjugation %d %d" % (d, v))
    if dep:
        return [Entree(ved, m, supins=[r4] if r4 else [])]
    if semi:
        # Semi-deponents (audeo, ausus sum): active present system, the perfect
        # by the participle; no perfect radical, the participle's stem as supine.
        return [Entree(ved, m, supins=[r4 or r3] if (r4 or r3) else [])]
    return [Entree(ved, m, radicaux=parfaits(r3, r1), supins=[r4] if r4 else [])]


def convertit_nombre(f, r1, r2, r3, r4):
    """Cardinals (indeclinable ones), ordinals, numeral adverbs."""
    d, v, sorte = f.decl, f.var, f.octet84
    ent = []
    complet = sorte == 0 and r2 != "" and f.radicaux[1] != ""
    cardinal = {"un": "unus", "du": "duo", "tr": "tres"}.get(r1, r1 if d == 2 else r1 + "i")
    if complet:
        if d == 2:
            ent.append(Entree(r1, "invaria"))
        elif d == 1 and v == 4:
            # ducenti, -ae, -a: declined like bonus in the plural; no model
            # admits a headword in -i, so the singular stands for it.
            ent.append(Entree(r1 + "us", "bonus"))
            ent[-1].pluriel = True
        if r2:
            ent.append(Entree(r2 + "us", "bonus"))
            ent[-1].prefixe = "ordinal of %s: " % cardinal
        if r3:
            ent.append(Entree(r3 + "us", "bonus"))      # distributives: bini, quini
            ent[-1].prefixe = "distributive (each, ... at a time) of %s: " % cardinal
            ent[-1].pluriel = True
        if r4:
            ent.append(Entree(r4 if d == 1 and v in (1, 2, 3) else r4 + "ies", "invaria"))
            ent[-1].prefixe = "numeral adverb (... times) of %s: " % cardinal
    elif sorte in (0, 1) and d == 2:
        ent.append(Entree(r1, "invaria"))           # quattuordecim, sedecim
    elif sorte == 2:
        ent.append(Entree(r1 + "us", "bonus"))
    if not ent:
        raise Refus("numeral (declined irregularly, written by hand)")
    return ent
