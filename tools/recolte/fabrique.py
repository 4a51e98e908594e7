"""Dictionary records made by hand, for the tests."""

import struct

from .dictionnaire import AGES, DOMAINES, FREQUENCES, PARTIES, TAILLE, Fiche

M, F, N, C = 1, 2, 3, 4  # Whitaker's genders


def fiche(radicaux, partie, decl=0, var=0, octet84=0, sens="gloss", freq="A", age="X"):
    f = Fiche()
    f.numero = 0
    f.radicaux = (list(radicaux) + ["", "", "", ""])[:4]
    f.partie, f.decl, f.var, f.octet84, f.octet85 = partie, decl, var, octet84, 0
    f.valeur, f.age, f.domaine, f.freq, f.source = 0, age, "X", freq, "O"
    f.sens, f.suite = sens, False
    return f


def octets(radicaux, partie, decl=0, var=0, octet84=0, sens="gloss", age="X", domaine="X",
           freq="A"):
    """The TAILLE bytes of one record of DICTFILE.GEN, as the Ada program
    writes it (the layout is in dictionnaire.py)."""
    r = bytearray(b" " * TAILLE)
    for k, s in enumerate((list(radicaux) + ["", "", "", ""])[:4]):
        r[k * 18:k * 18 + 18] = s.encode("latin-1").ljust(18)
    r[72:76] = bytes([PARTIES.index(partie), 0, 0, 0])
    r[76:92] = struct.pack("<iiBBBBi", decl, var, octet84, 0, 0, 0, 0)
    r[92:97] = bytes([AGES.index(age), DOMAINES.index(domaine), 0, FREQUENCES.index(freq), 15])
    r[97:177] = sens.encode("latin-1").ljust(80)
    return bytes(r)
