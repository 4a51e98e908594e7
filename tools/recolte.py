#!/usr/bin/env python3
"""Harvests lexicon entries from Debian's whitakers-words data.

Writes data/lexique/recolte.txt (vedette TAB modele TAB genre TAB radicaux TAB
radicaux_supin TAB sens) from the dictionary file DICTFILE.GEN of the package
whitakers-words, whose data is free for any use.

    python3 tools/recolte.py                 rebuild data/lexique/recolte.txt
    python3 tools/recolte.py --textes DIR    first refresh tools/recolte-textes.txt,
                                             the lemmas that the texts of DIR use
    python3 tools/recolte.py --verifie       check data/lexique/recolte.txt only

Hand corrections live in tools/recolte-corrections.txt, which this script reads
last.  A hand edit made directly in recolte.txt is not lost either: the file
carries a fingerprint of its body, and when the body no longer matches it the
script first turns the differences into lines of the corrections file.

Python 3, standard library only.
"""

import argparse
import collections
import hashlib
import os
import re
import shutil
import struct
import subprocess
import sys

RACINE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WHITAKER = "/usr/share/whitakers-words"
SORTIE = os.path.join(RACINE, "data", "lexique", "recolte.txt")
CORRECTIONS = os.path.join(RACINE, "tools", "recolte-corrections.txt")
LISTE_TEXTES = os.path.join(RACINE, "tools", "recolte-textes.txt")
SENS = os.path.join(RACINE, "data", "sens")

MODELES = ("uita amicus puer ager templum miles ciuis corpus mare manus res bonus miser "
           "pulcher fortis uetus acer amo moneo lego capio audio sum eo imitor uereor "
           "sequor patior potior pronoms invaria").split()

# Fixed ending of each model whose radical 1 is rebuilt from the headword.
FINS = {"uita": "a", "amicus": "us", "puer": "er", "ager": "er", "templum": "um",
        "manus": "us", "res": "es", "bonus": "us", "miser": "er", "pulcher": "er",
        "acer": "er", "amo": "o", "moneo": "eo", "lego": "o", "capio": "io",
        "audio": "io", "sum": "sum", "eo": "eo", "imitor": "or", "uereor": "eor",
        "sequor": "or", "patior": "ior", "potior": "ior"}
# Models whose radicals are listed in the entry and indexed.
A_RADICAUX = {"miles", "ciuis", "corpus", "mare", "manus", "fortis", "uetus"}
VERBES = set(MODELES[17:29])
NOMS = set(MODELES[0:11])
ADJECTIFS = set(MODELES[11:17])

# --------------------------------------------------------------------------
# DICTFILE.GEN: a direct-access file of fixed 180-byte records written by the
# Ada program (GNAT layout, little-endian):
#   0..71    four stems of 18 characters, blank-padded
#   72       part of speech (X N PRON PACK ADJ NUM ADV V VPAR SUPINE PREP CONJ INTERJ)
#   76..79   declension/conjugation "which" (32-bit), 80..83 its "var" (32-bit)
#   84       noun gender (X M F N C), adjective or adverb comparison
#            (X POS COMP SUPER), verb kind (X TO_BE TO_BEING GEN DAT ABL TRANS
#            INTRANS IMPERS DEP SEMIDEP PERFDEF), numeral sort (X CARD ORD DIST ADVERB)
#   85       noun kind (X S M A G N P T L W)
#   88..91   numeral value (32-bit)
#   92..96   age, area, geography, frequency, source
#   97..176  meaning, 80 characters; a meaning that starts with "|" continues
#            the entry before it
# The bytes of the variant part that a part of speech does not use hold junk.
# --------------------------------------------------------------------------

TAILLE = 180
PARTIES = ["X", "N", "PRON", "PACK", "ADJ", "NUM", "ADV", "V", "VPAR", "SUPINE",
           "PREP", "CONJ", "INTERJ", "TACKON", "PREFIX", "SUFFIX"]
AGES = "XABCDEFGH"         # X any, A archaic, B early, C classical, D late, E later, F medieval, G scholar, H modern
FREQUENCES = "XABCDEFIJKLMN"
# X general, A agriculture, B biology, D arts, E church, G grammar, L law,
# P poetry, S science, T technical, W war, Y mythology
DOMAINES = "XABDEGLPSTWY"
GENRES_W = "XMFNC"
IMPERS, DEP, SEMIDEP, PERFDEF = 8, 9, 10, 11
COMP, SUPER = 2, 3


class Fiche:
    """One record of DICTFILE.GEN."""
    __slots__ = ("numero", "radicaux", "partie", "decl", "var", "octet84", "octet85",
                 "valeur", "age", "domaine", "freq", "source", "sens", "suite")

    def cle(self):
        return "%s %s %d %d" % (",".join(self.radicaux), self.partie, self.decl, self.var)


def lit_dictionnaire(dossier):
    with open(os.path.join(dossier, "DICTFILE.GEN"), "rb") as f:
        octets = f.read()
    if len(octets) % TAILLE:
        raise SystemExit("DICTFILE.GEN: size is not a multiple of %d" % TAILLE)
    fiches = []
    for n in range(len(octets) // TAILLE):
        r = octets[n * TAILLE:(n + 1) * TAILLE]
        f = Fiche()
        f.numero = n
        f.radicaux = [r[k * 18:(k + 1) * 18].decode("latin-1").strip() for k in range(4)]
        f.partie = PARTIES[r[72]] if r[72] < len(PARTIES) else "X"
        f.decl, f.var = struct.unpack("<ii", r[76:84])
        f.octet84, f.octet85 = r[84], r[85]
        f.valeur = struct.unpack("<i", r[88:92])[0]
        f.age = AGES[r[92]] if r[92] < len(AGES) else "X"
        f.domaine = DOMAINES[r[93]] if r[93] < len(DOMAINES) else "X"
        f.freq = FREQUENCES[r[95]] if r[95] < len(FREQUENCES) else "X"
        f.source = chr(64 + r[96]) if 0 < r[96] <= 26 else "X"
        f.sens = r[97:177].decode("latin-1").strip()
        f.suite = f.sens.startswith("|")
        if f.partie in ("ADV", "PREP", "CONJ", "INTERJ", "X"):
            f.decl = f.var = 0
        fiches.append(f)
    return fiches


# --------------------------------------------------------------------------
# Spelling: u for v, i for j, as the analyser sees words.  The analyser folds
# only the lower-case v and j, so a capital stays as the texts write it: a
# consonant V before a vowel stays V (Vercingetorix, Veneti), a vowel V before a
# consonant becomes U (Ubii), J becomes I (Iulius).
# --------------------------------------------------------------------------

VOYELLES = set("aeiouyAEIOUY")


def orthographe(mot):
    if not mot:
        return mot
    tete, reste = mot[0], mot[1:]
    if tete == "V":
        tete = "V" if reste[:1] in VOYELLES else "U"
    elif tete == "J":
        tete = "I"
    elif tete == "v":
        tete = "u"
    elif tete == "j":
        tete = "i"
    return tete + reste.replace("v", "u").replace("j", "i").replace("V", "U").replace("J", "I")


def radical(s):
    """A stem of the dictionary, respelled; "zzz" (no such stem) gives ""."""
    return "" if s in ("", "zzz") else orthographe(s)


# --------------------------------------------------------------------------
# Meanings
# --------------------------------------------------------------------------

PROVISOIRE = "(provisoire) "
LONGUEUR_SENS = 64


def glose(texte, longueur=LONGUEUR_SENS):
    """Whitaker's English gloss, shortened at a ";" or "," boundary."""
    t = texte.lstrip("|").strip()
    t = "".join(c for c in t if " " <= c <= "~" and c != "\t")
    t = re.sub(r"\bcf\. ", "cf.", t)        # "cf. " marks a reference in the lexicon
    t = re.sub(r"\s+", " ", t).strip(" ;,")
    if len(t) <= longueur:
        return t
    coupe = max(t.rfind(";", 0, longueur), t.rfind(",", 0, longueur))
    if coupe < longueur // 3:
        coupe = t.rfind(" ", 0, longueur)
    return t[:coupe].rstrip(" ;,") if coupe > 0 else t[:longueur]


# --------------------------------------------------------------------------
# Mapping of one record to lexicon entries
# --------------------------------------------------------------------------

class Entree:
    __slots__ = ("vedette", "modele", "genre", "radicaux", "supins", "sens", "fiches",
                 "rang", "gloses", "prefixe", "pluriel")

    def __init__(self, vedette, modele, genre="-", radicaux=(), supins=(), sens=""):
        self.vedette, self.modele, self.genre = vedette, modele, genre
        self.radicaux, self.supins = list(radicaux), list(supins)
        self.sens = sens
        self.fiches = []
        self.rang = 99
        self.gloses = []
        self.prefixe = ""           # put before Whitaker's gloss (numerals)
        self.pluriel = False        # a plural adjective: distributives, hundreds

    def cle(self):
        return (self.vedette, self.modele)

    def ligne(self):
        return "\t".join((self.vedette, self.modele, self.genre, ",".join(self.radicaux),
                          ",".join(self.supins), self.sens))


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


def premier_sens_pluriel(sens):
    """True when the first sense of the gloss is marked plural: «arms (pl.), weapons»."""
    premier = re.split(r"[;,]", sens.lstrip("|"), maxsplit=1)[0]
    return "(pl.)" in premier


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


# Third declension nouns, masculine and feminine.  Whitaker's own i-stem class
# (3 3) follows the grammar's rule: parisyllabic nouns in -is, -es (ciuis,
# hostis, nubes) and nouns whose stem ends in two consonants (urbs, mons, nox,
# pars), with the monosyllables mus, lis, nix, dos, faux, fraus.  It also puts
# there the parisyllabic nouns whose genitive plural is in -um: those go to
# miles.  The nouns in -as, -atis (ciuitas, aetas, optimas) and a few others
# have both genitives (ciuitatum, ciuitatium; sedum, sedium): miles, with the
# second radical stem + i, whose -um gives the form in -ium.
CONSONNE_PARISYLLABIQUE = {"canis", "canes", "iuuenis", "panis", "uates", "caelites"}
DEUX_GENITIFS = {"sedes", "apis", "mensis", "uolucris", "strues", "parens", "cliens", "cluens",
                 "adulescens"}


def troisieme_declinaison(nom, oblique, modele):
    """(model, radicals) of a 3rd declension m/f noun of Whitaker's model."""
    if nom.lower() in CONSONNE_PARISYLLABIQUE:
        return "miles", [oblique]
    if nom.lower() in DEUX_GENITIFS or (nom.endswith("as") and oblique == nom[:-1] + "t"):
        return "miles", [oblique, oblique + "i"]
    return modele, [oblique]


class Refus(Exception):
    """A record that no model fits, with the reason."""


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


def convertit(f):
    """Lexicon entries for record f: a list of Entree, or Refus."""
    r1, r2, r3, r4 = (radical(s) for s in f.radicaux)
    p, d, v = f.partie, f.decl, f.var
    ent = []
    if p in ("N", "ADJ") and not r1 and not (p == "ADJ" and r4):
        raise Refus("noun or adjective without nominative stem")
    if p == "N":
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
    elif p == "ADJ":
        co = f.octet84
        if not r1 and r4 and f.radicaux[3] != "zzz":
            # Comparative and superlative without positive (ulterior, ultimus):
            # the superlative; comparatives are written by hand.
            ent.append(Entree(r4 + "mus", "bonus"))
        elif d == 0 and v == 0:
            if co == SUPER and r1 and r1 not in SUPERLATIFS_IRREGULIERS:
                ent.append(Entree(r1 + "mus", "bonus"))
            else:
                raise Refus("irregular comparative or superlative")
        elif co in (COMP, SUPER):
            raise Refus("comparative or superlative entry")
        elif d == 1 and v == 1:
            ent.append(Entree(r1 + "us", "bonus"))
        elif d == 1 and v == 2:
            e = entree_en_er(r1, r2, "miser", "pulcher",
                             "1st/2nd declension adjective not in -er (%s)",
                             "adjective in -er with stem %s")
            if re.search(r"..i(fer|ger)$", r1) and not r1.endswith(("piger", "niger")):
                # The compounds of fero and gero keep their e (spinifer, -era;
                # flammiger, -era), whatever stem the dictionary gives them.
                e.modele = "miser"
            ent.append(e)
        elif d == 3 and v in (1, 2, 3) and not r2:
            raise Refus("3rd declension adjective without oblique stem")
        elif d == 3 and v == 1:
            m = "uetus" if adjectif_consonne(r1, r2) else "fortis"
            ent.append(Entree(r1, m, radicaux=[r2]))
        elif d == 3 and v == 2:
            ent.append(Entree(r1 + "is", "fortis", radicaux=[r2]))
        elif d == 3 and v == 3:
            if r2 == r1:                 # celer, celeris, celere keeps its e
                ent.append(Entree(r1, "fortis", radicaux=[r2]))
            elif r1.endswith("er") and r2 == r1[:-2] + "r":
                ent.append(Entree(r1, "acer"))
            else:
                raise Refus("adjective of three endings with stem %s" % r2)
        elif d == 9 and v == 9:
            ent.append(Entree(r1, "invaria"))
        else:
            raise Refus("adjective declension %d %d (Greek, pronominal or abbreviation)" % (d, v))
    elif p == "V":
        ent.extend(convertit_verbe(f, r1, r2, r3, r4))
    elif p == "NUM":
        ent.extend(convertit_nombre(f, r1, r2, r3, r4))
    elif p in ("ADV", "PREP", "CONJ", "INTERJ"):
        ent.append(Entree(r1, "invaria"))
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


# Superlatives listed on their own whose positive has an irregular comparison
# (written by hand with the positive): maximus, optimus, pessimus...
SUPERLATIFS_IRREGULIERS = {"maxi", "maxu", "opti", "optu", "pessi", "pessu", "plurimi",
                           "minimi", "plurumi"}


def parfaits(r3, r1=""):
    """Perfect radicals: a perfect in -iui also has the short form -ii (audiu,audi);
    one in -eui, and the -oui of nosco and its compounds, a short radical for the
    syncopated forms (deleu,dele: delesse; cognou,cogno: cognoram, cognosse)."""
    if not r3:
        return []
    liste = [r3]
    if r3.endswith("iu"):
        liste.append(r3[:-1])
    elif r3.endswith("eu") and len(r3) > 3 and not r1.startswith(r3) and not r1.endswith("ser"):
        # Not when the u belongs to the root (ceueo, desaeuio), nor for sero
        # and its compounds (seui), whose short forms are not used.
        liste.append(r3[:-1])
    elif r3.endswith("ou") and r1.endswith("nosc") and not r1.endswith("ignosc"):
        # ignosco: ignoras, ignorat would be read as its pluperfect.
        liste.append(r3[:-1])
    return liste


def court(r, radicaux):
    """A short perfect radical (audi, dele, cogno) beside its full one."""
    return r[-1:] in ("i", "e", "o") and r + "u" in radicaux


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


# --------------------------------------------------------------------------
# Choice of the lemmas
# --------------------------------------------------------------------------

FREQUENCES_RETENUES = "ABCDE"
RANG_TRES_RARE = 5      # rank of the very rare verbs kept: they never join a commoner entry
# Areas of the uncommon classical words kept: general use, and what a reader of
# the classical authors meets beside it (the farm of the Georgics and of the
# agronomists, war, law, poetry, myth, the arts, the Church of the Fathers,
# grammar, crafts, the medicine of Celsus and the science of Pliny).
DOMAINES_CLASSIQUES = "XAWLPYDEGTBS"


def rang(f):
    """Rank of a record by frequency and age; None when not kept on that ground.

    Frequency A..D (very frequent .. lesser, that is Whitaker's first 10 000 or so
    words), for entries of every age up to late Latin (D: the Vulgate, the
    Fathers) and for the Church words and the general use of later Latin (E); other later,
    medieval, scholarly and modern ones (E..H) need A or B.  Of the
    uncommon words (E), the classical adverbs, nouns, adjectives and verbs of
    general use or of the areas of DOMAINES_CLASSIQUES, those of general use in late
    Latin, and those of the Church in late and later Latin.  Of the very rare
    words (F), the classical nouns, verbs and adjectives of general use, mostly
    compounds and derivatives of known words, and the words of the areas of
    DOMAINES_CLASSIQUES, the very rare nouns, verbs
    and adjectives of general use of late Latin, the uncommon and very rare verbs
    of later Latin and its uncommon nouns and adjectives; those whose present forms, or
    whose nominative and commonest cases, are forms of another word are
    dropped in the corrections file.
    """
    if f.freq == "F" and f.partie in ("N", "V", "ADJ") and f.age in "XBC" and f.domaine == "X" \
            and "F" not in FREQUENCES_RETENUES:
        return RANG_TRES_RARE       # the very rare classical words of general use (addenso, bibax, acceleratio)
    if (f.freq in "EF" and f.partie == "V" or f.freq == "E" and f.partie in ("N", "ADJ")) \
            and f.age == "E" and f.domaine == "X" \
            and "F" not in FREQUENCES_RETENUES or \
            f.freq == "F" and f.partie in ("N", "V", "ADJ") and f.age == "D" and f.domaine == "X" \
            and "F" not in FREQUENCES_RETENUES:
        return RANG_TRES_RARE       # the uncommon verbs of general use of later Latin (consepelio, elucido), the very rare words of late Latin (aromatizo, affirmatiuus)
    if f.freq == "F" and f.partie in ("N", "V", "ADJ") and f.age in "XBC" and f.domaine in DOMAINES_CLASSIQUES \
            and "F" not in FREQUENCES_RETENUES:
        return RANG_TRES_RARE       # the very rare classical words of the areas (aristatus, circumnauigo, acorus)
    if f.freq == "F" and f.partie in ("N", "V", "ADJ") and f.age in "DE" and f.domaine == "E" \
            and "F" not in FREQUENCES_RETENUES:
        return RANG_TRES_RARE       # the very rare words of the Church (baptizatio, metropolitanus)
    if f.freq not in FREQUENCES_RETENUES:
        return None
    n = "ABCDEF".index(f.freq)
    if n == 4:
        # Uncommon words: the classical ones of general use, and the words of
        # the Church of late and later Latin, which the Vulgate and the
        # Fathers use (peccator, tribulatio, baptizator).
        if f.partie == "ADV" and f.age in "XBC" and f.domaine == "X":
            return n                # the classical adverbs (abscondite, accurate)
        if f.partie not in ("N", "ADJ", "V"):
            return None
        if not ((f.age in "XBC" and f.domaine in DOMAINES_CLASSIQUES) or
                (f.age == "D" and f.domaine == "X") or (f.age in "DE" and f.domaine == "E")):
            return None
    if f.age in "XABCD" or (f.age == "E" and f.domaine == "E"):
        return n
    if f.age == "E" and f.domaine == "X" and n <= 3:
        return n                    # later Latin of general use (abbreuio, melioro, unitas)
    if f.age in "EFGH" and n <= 1:
        return n
    return None


def rang_complement(f):
    """Rank of the rest of what a reader of classical and late Latin meets, None otherwise.

    The words that only Pliny's Natural History uses (frequency K) or only
    inscriptions give (I), the uncommon and very rare nouns, verbs and
    adjectives of archaic Latin and of the areas of late Latin (law, medicine,
    the farm, grammar...), and those of later Latin, that rang() leaves out.  They are very rare: they never join a commoner entry, and one
    whose headword another entry has is left out.
    """
    if f.partie not in ("N", "V", "ADJ"):
        return None
    if f.freq == "K" and f.age in "XABCD":
        return RANG_TRES_RARE       # acinaticius, aizoon
    if f.freq in "EF" and (f.age == "A" or f.age == "D" and f.domaine not in "XE"):
        return RANG_TRES_RARE       # the late words of the areas (the law's and the physicians')
    if f.freq == "I" and f.age in "XABCD":
        return RANG_TRES_RARE       # the words only inscriptions give (Roman offices, trades, cults)
    if f.age == "E" and f.freq in "DEF":
        return RANG_TRES_RARE       # the rest of the uncommon and very rare words of later Latin
    return None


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


# --------------------------------------------------------------------------
# Lemmas of the texts: whitakers-words is run on their distinct words, and the
# dictionary lines it prints are matched back to the records.
# --------------------------------------------------------------------------

RE_LIGNE_DICT = re.compile(r"^(.*?)\s\s+(N|ADJ|V|ADV|PREP|CONJ|INTERJ|NUM|PRON|PACK|X)\b.*\[([A-Z]{5})\]")


def mots_des_textes(dossier):
    mots = set()
    for nom in sorted(os.listdir(dossier)):
        if not nom.endswith(".txt"):
            continue
        with open(os.path.join(dossier, nom), encoding="cp1252") as fl:
            for m in re.findall(r"[A-Za-z]+", fl.read()):
                mots.add(m)
    return sorted(mots)


RE_LIGNE_FLEXION = re.compile(r"^\S+\s{2,}(N|ADJ|V|VPAR|SUPINE|ADV|PREP|CONJ|INTERJ|NUM|PRON|PACK|TACKON|PREFIX|SUFFIX|X)\s")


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
    import concurrent.futures
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for mot, trouves in zip(mots, pool.map(lambda w: analyse_un_mot(w, programme), mots)):
            yield mot, trouves


def rafraichit_liste_textes(fiches, dossier, programme, chemin):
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
                 "# Latin texts use, found by tools/recolte.py --textes; second field: how many\n"
                 "# distinct words of the texts led to the record.\n")
        for cle in sorted(choisies):
            fl.write("%s\t%d\n" % (cle, choisies[cle]))
    print("%s: %d records; %d words unknown to whitakers-words" % (
        os.path.relpath(chemin, RACINE), len(choisies), len(inconnus)), file=sys.stderr)
    return inconnus


# --------------------------------------------------------------------------
# Building the entries
# --------------------------------------------------------------------------

def recolte(fiches, cles_textes, journal):
    """The harvested entries, merged by (headword, model, gender)."""
    par_cle = collections.OrderedDict()
    refus = collections.Counter()
    k = 0
    while k < len(fiches):
        f = fiches[k]
        k += 1
        if f.suite:
            continue
        suites = []
        while k < len(fiches) and fiches[k].suite:
            suites.append(fiches[k])
            k += 1
        rg = rang(f)
        # A lemma of the texts is kept whatever its frequency, but not a very
        # rare (F) late or medieval one, a homograph that whitakers-words offers
        # beside the classical word (eo, eare "go").  Whitaker dates some
        # classical words late (pretium, iusiurandum, iracundus): those stay.
        du_texte = f.cle() in cles_textes and (f.age in "XABC" or f.freq != "F")
        if rg is None and not du_texte and "F" not in FREQUENCES_RETENUES:
            rg = rang_complement(f)
        if rg is None and not du_texte:
            continue
        if rg is None:
            rg = 4 + (FREQUENCES.index(f.freq) if f.freq != "X" else 9)
        try:
            entrees = convertit(f)
        except Refus as e:
            refus[str(e).split(" (")[0] if "(" in str(e) else str(e)] += 1
            journal.append("refus\t%s\t%s\t%s" % (f.cle(), f.freq, e))
            continue
        sens = f.sens
        if f.partie == "N" and re.search(r"\(pl\.\) \([MFN]\)", sens):
            # Whitaker's nouns that copy a plural adjective once per gender
            # (cuncta, cunctum, cunctus "all"): the adjective reads them.
            journal.append("refus\t%s\t%s\tplural of an adjective, per gender" % (f.cle(), f.freq))
            continue
        if f.partie == "V" and f.octet84 == IMPERS:
            sens = "(impers.) " + sens
        for e in entrees:
            if premier_sens_pluriel(f.sens) and e.modele in A_RADICAUX - {"manus"} \
                    and e.modele in NOMS and e.radicaux:
                # Plural-only noun of a model whose radicals are listed: the
                # headword is the plural, as dictionaries cite it (moenia, maiores).
                e.vedette = pluriel(e)
            renvoi = e.sens if e.sens.startswith(" cf. ") else None
            cle = e.cle()
            if cle in par_cle and RANG_TRES_RARE in (rg, par_cle[cle].rang) \
                    and rg != par_cle[cle].rang:
                # A very rare record adds no radical or sense to a commoner
                # entry of the same headword (necui, nectus beside neco).
                if rg == RANG_TRES_RARE:
                    continue
                del par_cle[cle]
            if cle in par_cle:
                a = par_cle[cle]
                if renvoi:
                    continue
                for r in e.radicaux:
                    if r not in a.radicaux:
                        a.radicaux.append(r)
                for r in e.supins:
                    if r not in a.supins:
                        a.supins.append(r)
                a.fiches.append(f)
                a.pluriel = a.pluriel or e.pluriel
                g = glose(e.prefixe + sens)
                if not a.gloses:            # so far only a reference: the record's own gloss wins
                    a.gloses, a.rang, a.sens = [g], rg, ""
                elif rg < a.rang:
                    a.gloses.insert(0, g)
                    a.rang = rg
                    a.genre = e.genre
                elif g not in a.gloses:
                    a.gloses.append(g)
            else:
                e.fiches.append(f)
                e.rang = rg
                e.gloses = [] if renvoi else [glose(e.prefixe + sens)]
                par_cle[cle] = e
    for e in par_cle.values():
        if e.gloses:
            e.sens = PROVISOIRE + sens_fusionne(e.gloses)
        if e.modele in VERBES and e.modele not in ("imitor", "uereor", "sequor", "patior", "potior"):
            # Perfect radicals first, then the short ones (amau; audiu,audi; adoleu,adolu,adole).
            e.radicaux = [r for r in e.radicaux if not court(r, e.radicaux)] + \
                         [r for r in e.radicaux if court(r, e.radicaux)]
    return list(par_cle.values()), refus


def unifie(entrees):
    """One spelling per headword, and one entry per (headword, model).

    The lexicon finds a headword by a search that ignores letter case and then
    keeps only the entries spelled byte for byte like the form, starting at the
    first equal key: of two headwords that differ only in case (Gallus, gallus)
    the one stored second could never be reached.  Such headwords are all
    written in lower case, which the analyser also tries for a capitalised word
    of a text.  Entries that then share (headword, model) are merged, for the
    same reason: a radical rebuilt into a headword leads to the first entry of
    that headword and model only, whose gender the forms also get (populus the
    people, m, and populus the poplar, f: one entry, of the more frequent one's
    gender, with both meanings).
    """
    graphies = collections.defaultdict(set)
    for e in entrees:
        graphies[e.vedette.lower()].add(e.vedette)
    resultat = collections.OrderedDict()
    for e in entrees:
        if len(graphies[e.vedette.lower()]) > 1:
            e.vedette = e.vedette.lower()
        cle = e.cle()
        if cle not in resultat:
            resultat[cle] = e
            continue
        a = resultat[cle]
        for r in e.radicaux:
            if r not in a.radicaux:
                a.radicaux.append(r)
        for r in e.supins:
            if r not in a.supins:
                a.supins.append(r)
        a.fiches.extend(e.fiches)
        a.pluriel = a.pluriel or e.pluriel
        premier, second = (e, a) if e.rang < a.rang else (a, e)
        a.genre, a.rang = premier.genre, premier.rang
        if premier.sens.startswith(PROVISOIRE) and second.sens.startswith(PROVISOIRE):
            suite = second.sens[len(PROVISOIRE):]
            a.sens = premier.sens + ("" if suite in premier.sens else " | " + suite)
        elif not premier.sens.startswith(PROVISOIRE) and not premier.sens.startswith(" cf. "):
            a.sens = premier.sens
        elif not second.sens.startswith(PROVISOIRE) and not second.sens.startswith(" cf. "):
            a.sens = second.sens
        else:
            a.sens = premier.sens
    return list(resultat.values())


PREFIXES_NON_ASSIMILES = re.compile(
    r"^(adc|adf|adp|adt|adg|adl|adr|conl|conr|conm|conp|conb|inl|inm|inp|inr|inb|obp|obf|"
    r"subp|subf|subc|subg|exf|aps|ads|opt)")


ASSIMILATIONS = [("adc", "acc"), ("adf", "aff"), ("adg", "agg"), ("adl", "all"), ("adp", "app"),
                 ("adr", "arr"), ("adt", "att"), ("conl", "coll"), ("conr", "corr"),
                 ("conm", "comm"), ("conp", "comp"), ("conb", "comb"), ("inl", "ill"),
                 ("inm", "imm"), ("inp", "imp"), ("inr", "irr"), ("inb", "imb"), ("obp", "opp"),
                 ("obf", "off"), ("subp", "supp"), ("subf", "suff"), ("subc", "succ"),
                 ("subg", "sugg"), ("exf", "eff"), ("aps", "abs"), ("opt", "obt"), ("exs", "ex")]


def forme_normale(vedette):
    """The headword with its prefix assimilated and ex- for exs- (adfero ->
    affero, exspecto -> expecto): two headwords of one model with the same
    normal form are spellings of one word."""
    v = vedette.lower()
    for non, oui in ASSIMILATIONS:
        if v.startswith(non):
            return oui + v[len(non):]
    return v


def lie_variantes(entrees, dans_textes):
    """Spelling variants: entries of one model and gender that Whitaker gives
    the same meaning (existumo, existimo; conlega, collega; periclum,
    periculum), or whose headwords differ by the assimilation of their prefix
    or by ex-/exs- (adfero, affero; expecto, exspecto).  One is the main entry,
    the others get the meaning " cf. main" and hand their listed radicals to
    it, so that every form of theirs shows the main headword.  The main one is
    the one of classical spelling by a few rules: assimilated prefixes
    (accedo, colligo, impono, assentior), abs- rather than aps-, i rather than
    the older u before a labial (existimo, libido, carnifex), uu rather than
    uo (uulnus), exs- rather than ex- (exsilium), -culum rather than -clum
    (periculum), -os- rather than -ons- (formosus).  Whitaker's flags do not
    tell spellings apart (formonsus B, formosus C; caupo and copo), so entries
    that the rules do not order stay apart.  Only a main headword that has no
    other entry can be referred to: the reference names a headword, not a
    model.
    """
    nombre = collections.Counter(e.vedette.lower() for e in entrees)
    par_sens = collections.defaultdict(list)
    par_forme = collections.defaultdict(list)
    for e in entrees:
        if e.fiches and e.sens.startswith(PROVISOIRE) and e.modele not in ("invaria", "sum"):
            f = e.fiches[0]
            par_sens[(e.modele, e.genre, f.partie, f.sens)].append(e)
            par_forme[(e.modele, e.genre, forme_normale(e.vedette))].append(e)
    groupes = list(par_sens.values()) + list(par_forme.values())
    liens = 0
    for groupe in groupes:
        groupe = [e for e in groupe if not e.sens.startswith(" cf. ")]
        if len({e.vedette for e in groupe}) < 2:
            continue
        penalite = collections.Counter()
        for e in groupe:
            if PREFIXES_NON_ASSIMILES.match(e.vedette.lower()):
                penalite[e.vedette] += 2
            for autre in groupe:
                a, b = e.vedette, autre.vedette
                if len(a) == len(b):
                    diff = [(x, y) for x, y in zip(a, b) if x != y]
                    k = next((k for k in range(len(a)) if a[k] != b[k]), 0)
                    if diff == [("u", "i")] and a[k + 1:k + 2] in ("m", "b", "f") \
                            and a[k + 1:k + 5] != "ment":
                        penalite[a] += 1        # existumo, lubido, carnufex
                    elif diff == [("o", "u")] and a[k - 1:k] == "u":
                        penalite[a] += 1        # uolnus, uoltus
                elif len(a) + 1 == len(b):
                    k = next((k for k in range(len(a)) if a[k] != b[k]), len(a))
                    if a[k:] == b[k + 1:] and (b[k - 2:k + 1] == "exs" or b[k - 1:k + 2] == "cul"):
                        penalite[a] += 1        # exilium for exsilium, periclum for periculum
                    if a[k:] == b[k + 1:] and b[k:k + 2] == "ns" and b[k + 2:k + 3] != "t":
                        penalite[b] += 2        # formonsus for formosus (not monstro)
        def preference(e):
            return penalite[e.vedette]
        classes = sorted(groupe, key=preference)
        principale = classes[0]
        if preference(classes[1]) == preference(principale):
            continue                    # nothing tells which spelling is the main one
        if nombre[principale.vedette.lower()] != 1:
            continue
        for e in groupe:
            if e is not principale and e.vedette.lower() != principale.vedette.lower():
                # The variant's listed radicals go to the main entry, so that the
                # forms found through them show the main headword as well.
                for r in e.radicaux:
                    if r not in principale.radicaux:
                        principale.radicaux.append(r)
                for r in e.supins:
                    if r not in principale.supins:
                        principale.supins.append(r)
                e.radicaux, e.supins = [], []
                e.sens = " cf. " + principale.vedette
                liens += 1
    return liens


# Off by default: with a reference, the forms of a variant show the main
# headword, which is what a treebank that normalises spellings wants, but a
# lexicon that lemmatises each spelling apart (Wiktionary: adsigno, inrideo,
# existumo) then misses every form of the variant.
LIE_VARIANTES = False


def autres_entrees(sortie):
    """(headword in lower case, model) of the other lexicon files beside the
    output (base.txt: the irregular words written by hand)."""
    dossier = os.path.dirname(os.path.abspath(sortie))
    return {(c[0].lower(), c[1]) for _, _, c in lignes_de_sources(dossier, 6, sauf=sortie)}


def sans_doublons(entrees, autres):
    """The harvest without the entries that another lexicon file already has
    (same headword and model): the hand-written entry, with its irregular
    forms, is the one to keep."""
    return [e for e in entrees if (e.vedette.lower(), e.modele) not in autres]


PREFIXES = sorted("ab abs ac ad af ag al am an ap ar as at circum co col com con cor de di dif dis "
                  "e ef ex in il im ir inter ob oc of op per prae pro re red se sub suc suf sup sur "
                  "super trans".split(), key=len, reverse=True)
ACTIFS = {"amo", "moneo", "lego", "capio", "audio"}


def parfaits_des_composes(entrees):
    """A compound verb that the dictionary gives without perfect (addenso,
    prorito) takes that of its simple verb of the same model, prefixed
    (densaui: addensaui), and its supine stem when it has none: a compound is
    conjugated as its simple verb.  Not from a reduplicated or suppletive
    perfect, which compounds change (cecidi: concidi; tollo, sustuli)."""
    simples = {}
    for e in entrees:
        if e.modele in ACTIFS and e.radicaux and e.vedette == e.vedette.lower() and ", " not in e.vedette \
                and all(r.startswith(e.vedette[:3]) for r in e.radicaux):
            # not a reduplicated or suppletive perfect, which compounds change
            # (cecidi: concidi; sustuli)
            simples.setdefault((e.vedette, e.modele), e)
    for e in entrees:
        if e.modele not in ACTIFS or e.radicaux or ", " in e.vedette or e.sens.startswith(" cf. ") \
                or "(impers.)" in e.sens:
            continue
        for p in PREFIXES:
            s = simples.get((e.vedette[len(p):], e.modele)) if e.vedette.startswith(p) else None
            if s is not None and len(e.vedette) - len(p) >= 4:
                e.radicaux = [p + r for r in s.radicaux]
                if not e.supins:
                    e.supins = [p + r for r in s.supins]
                break
    return entrees


# First-conjugation roots whose perfect is in -ui (cubui, domui, sonui, tonui,
# crepui, fricui, micui, secui, uetui, plicui) or in -i (iuui, laui).
RACINES_EN_UI = ("cub", "dom", "son", "ton", "crep", "fric", "mic", "sec", "uet", "plic",
                 "iuu", "lau")
# Verbs that have no perfect at all (ferio, whose perfect is percussi), or that
# the dictionary puts in a class that is not theirs (hisco, hiscere).
SANS_PARFAIT = {"ferio", "referio", "hisco"}


def parfaits_reguliers(entrees):
    """A verb of the first or fourth conjugation that is still without perfect
    (Whitaker's "zzz": baiulo, lippio) takes the regular one of its class
    (baiulaui, lippiui), as dictionaries and grammars conjugate it; the other
    classes have no perfect that the present foretells."""
    for e in entrees:
        if e.radicaux or ", " in e.vedette or e.sens.startswith(" cf. ") or "(impers.)" in e.sens:
            continue
        r1 = e.vedette[:-1]
        if e.vedette in SANS_PARFAIT or r1.endswith("st") and r1[:-2] in PREFIXES:
            continue                # and the compounds of sto: exstiti, substiti
        if e.modele == "amo" and not r1.endswith(RACINES_EN_UI):
            e.radicaux = parfaits(r1 + "au", r1)
        elif e.modele == "audio" and r1.endswith("i"):
            e.radicaux = parfaits(r1 + "u", r1)
    return entrees


def tres_rares_seuls(entrees, autres=()):
    """The harvest without the very rare entries whose headword, whatever its
    case, another entry has (harvested, or written by hand: `autres`, lower
    case): a rare Stygius or curius would otherwise be merged with the common
    one, or turn a proper name to lower case."""
    vus = {e.vedette.lower() for e in entrees if e.rang != RANG_TRES_RARE} | set(autres)
    return [e for e in entrees if e.rang != RANG_TRES_RARE or e.vedette.lower() not in vus]


def lie(entrees, dans_textes):
    entrees = unifie(entrees)
    if LIE_VARIANTES:
        lie_variantes(entrees, dans_textes)
    return cite(entrees, renvois_de_sens(SENS), sens_francais(SENS))


# Headwords as a French dictionary cites them.  The entry whose headword its
# model rebuilds (oporteo, armum, singulus, ducentus) keeps its radicals and
# refers to an entry keyed by the citation ("oportet, oportuit, oportere",
# "arma, -orum", "singuli, -ae, -a"), which no text word equals and whose
# headword and meaning the analyser then shows for every form.
PERSONNEL_RARE = {"paeniteo", "taedeo", "misereo"}   # cited as paenitet, taedet, miseret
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


def cite(entrees, renvois_de_sens={}, francais={}):
    """Adds the cited entries and makes the rebuilt ones refer to them.
    renvois_de_sens: {(headword, model): headword referred to} of the French
    meanings that are references; one to another headword than the citation
    (poeniteo "cf. paeniteo") makes the entry follow that one instead.
    francais: {(headword, model): French meaning} of sens/."""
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


def pluriel(e):
    r = e.radicaux[0]
    return {"miles": r + "es", "ciuis": r + "es", "corpus": r + "a", "mare": r + "ia"}[e.modele]


def sens_fusionne(gloses):
    """The glosses of the records merged into one entry, all of them: each
    record may be a sense of its own (os the mouth and os the bone)."""
    texte = gloses[0]
    for g in gloses[1:]:
        if g and g not in texte:
            texte += " | " + g
    return texte


# --------------------------------------------------------------------------
# Corrections
# --------------------------------------------------------------------------

ENTETE_CORRECTIONS = """\
# Hand corrections of the harvest, read by tools/recolte.py after it has built
# the entries from whitakers-words.  UTF-8, fields separated by one TAB:
#
#   -  vedette  modele                      drop the harvested entries (vedette, modele)
#   =  vedette  modele  genre  radicaux  radicaux_supin  sens
#                                           replace every harvested entry (vedette,
#                                           modele) by this one (several = lines of one
#                                           key give several entries)
#   +  vedette  modele  genre  radicaux  radicaux_supin  sens
#                                           add an entry
#
# Lines are applied in file order; "-" and "=" that name no harvested entry are
# reported.  Hand edits made in data/lexique/recolte.txt are moved here by the
# script (section "absorbed edits" at the end).
"""


def lit_corrections(chemin):
    ops = []
    if not os.path.exists(chemin):
        return ops
    with open(chemin, encoding="utf-8") as fl:
        for n, l in enumerate(fl, 1):
            l = l.rstrip("\n")
            if not l.strip() or l.startswith("#"):
                continue
            c = l.split("\t")
            if c[0] == "-" and len(c) == 3:
                ops.append((n, "-", c[1], c[2], None))
            elif c[0] in "=+" and len(c) == 7:
                ops.append((n, c[0], c[1], c[2], Entree(c[1], c[2], c[3],
                                                         [x for x in c[4].split(",") if x],
                                                         [x for x in c[5].split(",") if x], c[6])))
            else:
                raise SystemExit("%s:%d: malformed correction" % (chemin, n))
    return ops


def applique_corrections(entrees, ops, avertit=True):
    liste = list(entrees)
    groupe = None               # key of the run of "=" lines being read
    for n, op, ved, mod, nouvelle in ops:
        if op == "=" and groupe == (ved, mod):
            liste.append(nouvelle)
            continue
        groupe = (ved, mod) if op == "=" else None
        if op == "+":
            liste.append(nouvelle)
            continue
        avant = len(liste)
        liste = [e for e in liste if (e.vedette, e.modele) != (ved, mod)]
        if avant == len(liste) and avertit:
            print("%s:%d: no entry %s (%s) to correct" % (os.path.relpath(CORRECTIONS, RACINE),
                                                         n, ved, mod), file=sys.stderr)
        if op == "=":
            liste.append(nouvelle)
    return liste


# --------------------------------------------------------------------------
# Output
# --------------------------------------------------------------------------

ENTETE_SORTIE = """\
# Lexicon entries harvested from Debian's whitakers-words dictionary by
# tools/recolte.py (see data/README.md).  Hand edits are kept: the next run of
# the script moves them into tools/recolte-corrections.txt.
"""


def cle_tri(e):
    return (e.vedette.lower(), e.vedette, MODELES.index(e.modele) if e.modele in MODELES else 99,
            e.genre, e.sens)


def corps(entrees):
    return "".join(e.ligne() + "\n" for e in sorted(entrees, key=cle_tri))


def empreinte(texte):
    return hashlib.sha1(texte.encode("utf-8")).hexdigest()


def lit_sortie(chemin):
    """(declared fingerprint, body) of an existing output file, or (None, None)."""
    if not os.path.exists(chemin):
        return None, None
    declaree, lignes = None, []
    with open(chemin, encoding="utf-8") as fl:
        for l in fl:
            if l.startswith("# empreinte "):
                declaree = l.split()[2]
            elif not l.startswith("#") and l.strip():
                lignes.append(l if l.endswith("\n") else l + "\n")
    return declaree, "".join(lignes)


def absorbe(corps_actuel, corps_regenere, chemin_corrections):
    """Moves the hand edits of the output (its body against the body that the
    script makes from the same sources) into the corrections file."""
    def groupes(texte):
        g = collections.OrderedDict()
        for l in texte.splitlines():
            c = l.split("\t")
            if len(c) == 6:
                g.setdefault((c[0], c[1]), []).append(l)
        return g
    a, b = groupes(corps_actuel), groupes(corps_regenere)
    ajouts = []
    for cle in b:
        if cle not in a:
            ajouts.append("-\t%s\t%s" % cle)
    for cle, lignes in a.items():
        if cle not in b:
            ajouts.extend("+\t" + l for l in lignes)
        elif sorted(lignes) != sorted(b[cle]):
            ajouts.extend("=\t" + l for l in lignes)
    if ajouts:
        existe = os.path.exists(chemin_corrections)
        with open(chemin_corrections, "a", encoding="utf-8") as fl:
            if not existe:
                fl.write(ENTETE_CORRECTIONS)
            fl.write("\n# absorbed edits of data/lexique/recolte.txt\n")
            fl.write("".join(l + "\n" for l in ajouts))
        print("%d hand edit(s) of recolte.txt moved into %s" % (
            len(ajouts), os.path.relpath(chemin_corrections, RACINE)), file=sys.stderr)
    return len(ajouts)


def ecrit(chemin, texte_corps):
    os.makedirs(os.path.dirname(chemin), exist_ok=True)
    with open(chemin + ".tmp", "w", encoding="utf-8") as fl:
        fl.write(ENTETE_SORTIE)
        fl.write("# empreinte %s\n" % empreinte(texte_corps))
        fl.write(texte_corps)
    os.replace(chemin + ".tmp", chemin)


# --------------------------------------------------------------------------
# Checks
# --------------------------------------------------------------------------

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
                os.path.relpath(chemin, RACINE), k, c[0], c[1], cible,
                "/".join(m) or "none",
                "its forms built from radicals are lost" if c[1] not in m else
                "its forms are found only if the entry of that model comes first"))
    if n:
        print("meanings referring to a headword of another model: %d" % n)

def verifie(chemin):
    """Checks the output file; prints the counts; returns the number of faults."""
    fautes = 0
    par_modele = collections.Counter()
    vues = collections.defaultdict(list)
    vedettes = set()
    sans_parfait = []
    lignes = []
    with open(chemin, encoding="utf-8") as fl:
        for n, l in enumerate(fl, 1):
            l = l.rstrip("\n")
            if not l.strip() or l.startswith("#"):
                continue
            lignes.append((n, l))
    for n, l in lignes:
        c = l.split("\t")
        def faute(msg):
            nonlocal fautes
            fautes += 1
            print("%s:%d: %s" % (os.path.relpath(chemin, RACINE), n, msg))
        if len(c) != 6:
            faute("%d fields" % len(c))
            continue
        ved, mod, genre, rads, sups, sens = c
        vedettes.add(ved.lower())
        if mod not in MODELES:
            faute("unknown model %s" % mod)
            continue
        par_modele[mod] += 1
        cite_ = ", " in ved
        if not re.match(r"^[A-Za-z]+(, -?[A-Za-z]+)*$", ved):
            faute("headword %r is not plain letters" % ved)
        if re.search(r"[vj]", ved) or ved[1:] != ved[1:].replace("V", "").replace("J", "") \
                or ved[:1] == "J":
            faute("headword %s not spelled with u and i" % ved)
        if mod in FINS and not ved.endswith(FINS[mod]) and not cite_:
            faute("headword %s does not end in -%s (model %s)" % (ved, FINS[mod], mod))
        if mod in NOMS:
            if genre not in ("m", "f", "n", "-"):
                faute("noun gender %s" % genre)
        elif genre != "-":
            faute("gender %s on a %s entry" % (genre, mod))
        if rads and mod not in A_RADICAUX and mod not in VERBES:
            faute("model %s takes no radicals" % mod)
        if mod in A_RADICAUX - {"manus"} and not rads and not sens.startswith(" cf. "):
            faute("model %s needs its radicals" % mod)
        if sups and mod not in VERBES:
            faute("supine radicals on a %s entry" % mod)
        if mod in VERBES and not rads and not sens.startswith(" cf. ") and \
                mod not in ("imitor", "uereor", "sequor", "patior", "potior"):
            sans_parfait.append(ved)
        for r in (rads + "," + sups).split(","):
            if r and not re.match(r"^[A-Za-z]+$", r):
                faute("radical %r" % r)
        if not sens:
            faute("empty meaning")
        elif not (sens.startswith(PROVISOIRE) or sens.startswith(" cf. ")):
            pass                            # a French meaning written by hand
        if "cf. " in sens[2:]:
            faute("\"cf. \" inside a meaning")
        vues[(ved, mod)].append((n, genre, sens))
    # A headword rebuilt from a radical leads to the first entry of that
    # headword and model only, and a headword differing from another in case
    # alone cannot be found at all: both are faults here.
    graphies = collections.defaultdict(set)
    for (ved, mod), occ in vues.items():
        graphies[ved.lower()].add(ved)
        if len(occ) > 1:
            fautes += 1
            print("%s:%d: %s (%s) given %d times" % (
                os.path.relpath(chemin, RACINE), occ[1][0], ved, mod, len(occ)))
    for g in sorted(graphies):
        if len(graphies[g]) > 1:
            fautes += 1
            print("%s: headwords differing only in case: %s" % (
                os.path.relpath(chemin, RACINE), ", ".join(sorted(graphies[g]))))
    modeles_de = collections.defaultdict(list)
    for (ved, mod), occ in vues.items():
        modeles_de[ved.lower()].extend([mod] * len(occ))
    references = 0
    for n, l in lignes:
        c = l.split("\t")
        if len(c) == 6 and c[5].startswith(" cf. "):
            references += 1
            cible = modeles_de.get(c[5][5:].lower(), [])
            if not cible or (c[1] != "invaria" and cible != [c[1]]):
                fautes += 1
                print("%s:%d: reference to %s, which is not one entry of model %s" % (
                    os.path.relpath(chemin, RACINE), n, c[5][5:], c[1]))
    avertissements_sens(os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(chemin))), "sens"),
                        os.path.dirname(os.path.abspath(chemin)))
    total = sum(par_modele.values())
    print("entries per model:")
    for m in MODELES:
        if par_modele[m]:
            print("  %-8s %6d" % (m, par_modele[m]))
    print("  %-8s %6d entries, %d distinct headwords" % ("total", total, len(vedettes)))
    print("entries referring to another one (cf.): %d" % references)
    print("verbs without perfect radical (perfect by the participle, or none attested): %d" % len(sans_parfait))
    print("faults: %d" % fautes)
    return fautes


# --------------------------------------------------------------------------

def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--whitaker", default=WHITAKER, help="folder of DICTFILE.GEN")
    ap.add_argument("--textes", help="folder of Latin texts (Windows-1252) whose lemmas "
                                     "must be harvested: refreshes " + os.path.relpath(LISTE_TEXTES, RACINE))
    ap.add_argument("--programme", default="whitakers-words", help="the whitakers-words program")
    ap.add_argument("--sortie", default=SORTIE)
    ap.add_argument("--corrections", default=CORRECTIONS)
    ap.add_argument("--liste-textes", default=LISTE_TEXTES)
    ap.add_argument("--journal", help="write the records refused and why to this file")
    ap.add_argument("--verifie", action="store_true", help="only check the output file")
    ap.add_argument("--variantes", action="store_true",
                    help="make spelling variants refer to a main entry (cf. lie_variantes)")
    ap.add_argument("--frequences", default=FREQUENCES_RETENUES,
                    help="Whitaker frequency flags kept (default %(default)s)")
    a = ap.parse_args()
    globals()["FREQUENCES_RETENUES"] = a.frequences
    globals()["LIE_VARIANTES"] = a.variantes

    if a.verifie:
        sys.exit(1 if verifie(a.sortie) else 0)

    fiches = lit_dictionnaire(a.whitaker)
    if a.textes:
        if not shutil.which(a.programme):
            raise SystemExit("%s not found" % a.programme)
        inconnus = rafraichit_liste_textes(fiches, a.textes, a.programme, a.liste_textes)
        if a.journal:
            with open(a.journal + ".inconnus", "w", encoding="utf-8") as fl:
                fl.write("".join(m + "\n" for m in inconnus))
    cles_textes = lit_liste_textes(a.liste_textes)
    journal = []
    entrees, refus = recolte(fiches, cles_textes, journal)
    corrections = lit_corrections(a.corrections)
    a_la_main = {e.vedette.lower() for _, op, _, _, e in corrections if op == "+"} | \
        {v for v, _ in autres_entrees(a.sortie)}
    entrees = parfaits_reguliers(parfaits_des_composes(
        sans_doublons(unifie(tres_rares_seuls(entrees, a_la_main)), autres_entrees(a.sortie))))
    nouveau_corps = corps(lie(applique_corrections(entrees, lit_corrections(a.corrections)),
                                cles_textes))

    declaree, actuel = lit_sortie(a.sortie)
    if actuel is not None and declaree != empreinte(actuel):
        # Hand edits since the last run: compare with what the last run wrote,
        # rebuilt from the same sources and corrections.
        if absorbe(actuel, nouveau_corps, a.corrections):
            nouveau_corps = corps(lie(applique_corrections(entrees, lit_corrections(a.corrections),
                                                           avertit=False), cles_textes))
    ecrit(a.sortie, nouveau_corps)
    if a.journal:
        with open(a.journal, "w", encoding="utf-8") as fl:
            fl.write("\n".join(journal) + "\n")
    n = nouveau_corps.count("\n")
    print("%s: %d entries (%d records refused: %s)" % (
        os.path.relpath(a.sortie, RACINE), n, sum(refus.values()),
        ", ".join("%s %d" % kv for kv in refus.most_common(6))), file=sys.stderr)


if __name__ == "__main__":
    main()
