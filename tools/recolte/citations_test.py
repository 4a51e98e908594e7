import unittest

from .citations import cite
from .dictionnaire import IMPERS
from .entree import Entree
from .fabrique import fiche
from .gloses import PROVISOIRE


class Citations(unittest.TestCase):
    def entree(self, vedette, modele, sens, radicaux=(), supins=(), impers=False, pluriel=False):
        e = Entree(vedette, modele, "n" if modele == "templum" else "-", radicaux, supins,
                   PROVISOIRE + sens)
        e.fiches = [fiche(("x",), "V" if impers else "N", octet84=IMPERS if impers else 0)]
        e.pluriel = pluriel
        return e

    def test_vedettes_citees(self):
        # Impersonal verbs, distributives and hundreds, plural nouns: cited as
        # a dictionary does; the rebuilt entry refers to the citation and hands
        # it its indexed radicals; a personal verb and a singular noun stay.
        entrees = [self.entree("oporteo", "moneo", "(impers.) it is right", ["oportu"], ["oportit"],
                               impers=True),
                   self.entree("paeniteo", "moneo", "displease | (impers.) it displeases", ["paenitu"],
                               impers=True),
                   self.entree("placeo", "moneo", "please | (impers.) it pleases", ["placu"], impers=True),
                   self.entree("singulus", "bonus", "one each", pluriel=True),
                   self.entree("armum", "templum", "arms (pl.), weapons"),
                   self.entree("insidia", "uita", "ambush (pl.)"),
                   self.entree("liber", "puer", "children (pl.)"),
                   self.entree("castrum", "templum", "fort; camp (pl.)"),
                   self.entree("Belga", "uita", "Belgians (pl.)")]
        res = {(e.vedette, e.modele): e for e in cite(entrees)}
        attendu = {"oporteo": "oportet, oportuit, oportere", "paeniteo": "paenitet, paenituit, paenitere",
                   "singulus": "singuli, -ae, -a", "armum": "arma, -orum", "insidia": "insidiae, -arum",
                   "liber": "liberi, -orum"}
        for (v, m), e in res.items():
            if v in attendu:
                self.assertEqual(e.sens, " cf. " + attendu[v])
                self.assertEqual(e.radicaux, [])
                self.assertIn((attendu[v], m), res)
        self.assertEqual(res[("oportet, oportuit, oportere", "moneo")].radicaux, ["oportu"])
        self.assertEqual(res[("oportet, oportuit, oportere", "moneo")].supins, ["oportit"])
        for v, m in [("placeo", "moneo"), ("castrum", "templum"), ("Belga", "uita")]:
            self.assertTrue(res[(v, m)].sens.startswith(PROVISOIRE), v)
        self.assertEqual(len(res), len(entrees) + len(attendu))
        # Proper names: by their French meaning, when every sense is plural.
        noms = [Entree("Belga", "uita", "m", sens=PROVISOIRE + "Belgae (pl.)"),
                Entree("Sabinus", "amicus", "m", sens=PROVISOIRE + "Sabines (pl.)"),
                Entree("Theba", "uita", "f", sens=PROVISOIRE + "proper name")]
        francais = {("Belga", "uita"): "Belges (pl.)",
                    ("Sabinus", "amicus"): "Sabins (pl.) ; Sabinus (surnom romain)",
                    ("Theba", "uita"): "cf. Thebae, -arum", ("Thebae, -arum", "uita"): "Thèbes (pl.)"}
        res = {(e.vedette, e.modele): e for e in cite(noms, {}, francais)}
        self.assertEqual(res[("Belga", "uita")].sens, " cf. Belgae, -arum")
        self.assertEqual(res[("Theba", "uita")].sens, " cf. Thebae, -arum")
        self.assertTrue(res[("Sabinus", "amicus")].sens.startswith(PROVISOIRE))
        # A French meaning that refers elsewhere (poeniteo "cf. paeniteo") wins.
        e = self.entree("poeniteo", "moneo", "(impers.) it displeases", impers=True)
        (seule,) = cite([e], {("poeniteo", "moneo"): "paeniteo"})
        self.assertTrue(seule.sens.startswith(PROVISOIRE))
