import unittest

from .choix import RANG_TRES_RARE
from .entree import Entree
from .fabrique import fiche
from .fusion import recolte, sans_doublons, tres_rares_seuls, unifie
from .gloses import PROVISOIRE


class Fusion(unittest.TestCase):
    def test_homographes_et_casse(self):
        a = Entree("populus", "amicus", "m", sens=PROVISOIRE + "people")
        a.rang = 0
        b = Entree("populus", "amicus", "f", sens=PROVISOIRE + "poplar")
        b.rang = 2
        c = Entree("Gallus", "amicus", "m", sens=PROVISOIRE + "Gaul")
        c.rang = 0
        d = Entree("gallus", "amicus", "m", sens=PROVISOIRE + "cock")
        d.rang = 3
        res = {(e.vedette, e.modele): e for e in unifie([b, a, c, d])}
        self.assertEqual(sorted(res), [("gallus", "amicus"), ("populus", "amicus")])
        self.assertEqual(res[("populus", "amicus")].genre, "m")
        self.assertEqual(res[("populus", "amicus")].sens, PROVISOIRE + "people | poplar")
        self.assertEqual(res[("gallus", "amicus")].sens, PROVISOIRE + "Gaul | cock")

    def test_tres_rare_seul(self):
        # A very rare record of a headword and model that a commoner record has
        # adds neither its radicals nor its gloss, whichever comes first.
        commun = fiche(("nec", "nec", "necau", "necat"), "V", 1, 1, sens="kill", freq="A")
        rare = fiche(("nec", "nec", "necu", "nect"), "V", 1, 1, sens="kill (rare)", freq="F")
        for fiches in ([commun, rare], [rare, commun]):
            entrees, _ = recolte(fiches, {}, [])
            self.assertEqual([(e.vedette, e.radicaux, e.supins) for e in entrees],
                             [("neco", ["necau"], ["necat"])])
            self.assertEqual(entrees[0].gloses, ["kill"])

    def test_tres_rare_homographe(self):
        # A very rare entry whose headword, whatever its case, another entry
        # has, harvested or written by hand, is left out.
        def e(vedette, modele, rang):
            x = Entree(vedette, modele)
            x.rang = rang
            return x
        entrees = [e("Stygius", "bonus", 3), e("stygius", "bonus", RANG_TRES_RARE),
                   e("curius", "bonus", RANG_TRES_RARE), e("bibax", "fortis", RANG_TRES_RARE),
                   e("tertio", "invaria", 4), e("tertio", "amo", RANG_TRES_RARE)]
        gardees = tres_rares_seuls(entrees, {"curius"})
        self.assertEqual([(x.vedette, x.modele) for x in gardees],
                         [("Stygius", "bonus"), ("bibax", "fortis"), ("tertio", "invaria")])

    def test_sans_doublons_des_autres_fichiers(self):
        # An entry that another lexicon file has, same headword and model, is
        # left to it; a name written by hand does not take the common word of
        # its spelling in lower case with it.
        entrees = [Entree("sum", "sum"), Entree("remus", "amicus"), Entree("Remus", "amicus"),
                   Entree("remus", "uita")]
        gardees = sans_doublons(entrees, {("sum", "sum"), ("Remus", "amicus")})
        self.assertEqual([(x.vedette, x.modele) for x in gardees],
                         [("remus", "amicus"), ("remus", "uita")])
