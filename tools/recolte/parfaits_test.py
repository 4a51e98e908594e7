import unittest

from .entree import Entree
from .parfaits import parfaits_des_composes, parfaits_reguliers


class Composes(unittest.TestCase):
    def test_parfait_du_simple(self):
        # (compound, its radicals after) for simple verbs denso, cado, tollo
        e = lambda v, m, r=(), s=(), sens="x": Entree(v, m, "-", r, s, sens)
        entrees = [e("denso", "amo", ["densau"], ["densat"]), e("addenso", "amo"),
                   e("cado", "lego", ["cecid"], ["cas"]), e("concado", "lego"),
                   e("tollo", "lego", ["sustul"], ["sublat"]), e("attollo", "lego"),
                   e("condenso", "amo", [], ["condensat"]), e("ueto", "amo", ["uetu"]),
                   e("adueto", "lego"), e("suppudeo", "moneo", sens="(impers.) x"),
                   e("pudeo", "moneo", ["pudu"])]
        parfaits_des_composes(entrees)
        self.assertEqual({x.vedette: (x.radicaux, x.supins) for x in entrees if x.vedette in
                          ("addenso", "concado", "attollo", "condenso", "adueto", "suppudeo")},
                         {"addenso": (["addensau"], ["addensat"]), "concado": ([], []),
                          "attollo": ([], []), "condenso": (["condensau"], ["condensat"]),
                          "adueto": ([], []), "suppudeo": ([], [])})

    def test_parfait_regulier(self):
        # A first- or fourth-conjugation verb still without perfect takes the
        # regular one; not a root in -ui, a compound of sto, ferio, a
        # reference, an impersonal, a verb that has one, nor another class.
        e = lambda v, m, r=(), sens="x": Entree(v, m, "-", r, (), sens)
        entrees = [e("baiulo", "amo"), e("lippio", "audio"), e("accubo", "amo"),
                   e("exsto", "amo"), e("ferio", "audio"), e("adsto", "amo"),
                   e("inpugno", "amo", sens=" cf. impugno"), e("pluo", "lego"),
                   e("suppudeo", "moneo", sens="(impers.) x"), e("laudo", "amo", ["laudau"]),
                   e("gusto", "amo")]
        parfaits_reguliers(entrees)
        self.assertEqual({x.vedette: x.radicaux for x in entrees if x.radicaux},
                         {"baiulo": ["baiulau"], "lippio": ["lippiu", "lippi"],
                          "laudo": ["laudau"], "gusto": ["gustau"]})
