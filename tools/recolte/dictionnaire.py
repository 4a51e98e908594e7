"""Records of Whitaker's dictionary file, DICTFILE.GEN.

A direct-access file of fixed 180-byte records written by the Ada program
(GNAT layout, little-endian):
  0..71    four stems of 18 characters, blank-padded
  72       part of speech (X N PRON PACK ADJ NUM ADV V VPAR SUPINE PREP CONJ INTERJ)
  76..79   declension/conjugation "which" (32-bit), 80..83 its "var" (32-bit)
  84       noun gender (X M F N C), adjective or adverb comparison
           (X POS COMP SUPER), verb kind (X TO_BE TO_BEING GEN DAT ABL TRANS
           INTRANS IMPERS DEP SEMIDEP PERFDEF), numeral sort (X CARD ORD DIST ADVERB)
  85       noun kind (X S M A G N P T L W)
  88..91   numeral value (32-bit)
  92..96   age, area, geography, frequency, source
  97..176  meaning, 80 characters; a meaning that starts with "|" continues
           the entry before it
The bytes of the variant part that a part of speech does not use hold junk.
"""

import os
import struct

TAILLE = 180
PARTIES = ("X", "N", "PRON", "PACK", "ADJ", "NUM", "ADV", "V", "VPAR", "SUPINE",
           "PREP", "CONJ", "INTERJ", "TACKON", "PREFIX", "SUFFIX")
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
    """The records of DOSSIER/DICTFILE.GEN, in file order."""
    with open(os.path.join(dossier, "DICTFILE.GEN"), "rb") as f:
        octets = f.read()
    if len(octets) % TAILLE:
        raise SystemExit("DICTFILE.GEN: size is not a multiple of %d" % TAILLE)
    return [decode(octets[n * TAILLE:(n + 1) * TAILLE], n) for n in range(len(octets) // TAILLE)]


def decode(r, n):
    """Record number n from its TAILLE bytes r."""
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
    return f
