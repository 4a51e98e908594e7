import os
import tempfile
import unittest

from .corrections import absorbe, applique_corrections, lit_corrections
from .entree import Entree
from .gloses import PROVISOIRE
from .sortie import corps, ecrit, empreinte, lit_sortie


class Corrections(unittest.TestCase):
    def test_retouches_gardees(self):
        harvest = [Entree("amicus", "amicus", "m", sens=PROVISOIRE + "friend"),
                   Entree("zona", "uita", "f", sens=PROVISOIRE + "belt")]
        with tempfile.TemporaryDirectory() as d:
            sortie = os.path.join(d, "recolte.txt")
            corr = os.path.join(d, "corrections.txt")
            ecrit(sortie, corps(harvest))
            with open(sortie, encoding="utf-8") as fl:
                texte = fl.read()
            texte = texte.replace("(provisoire) friend", "ami").replace(
                "zona\tuita\tf\t\t\t(provisoire) belt\n", "") + "zeta\tuita\tf\t\t\tzêta\n"
            with open(sortie, "w", encoding="utf-8") as fl:
                fl.write(texte)
            declaree, actuel = lit_sortie(sortie)
            self.assertNotEqual(declaree, empreinte(actuel))
            self.assertEqual(absorbe(actuel, corps(harvest), corr), 3)
            nouveau = corps(applique_corrections(harvest, lit_corrections(corr)))
            self.assertEqual(nouveau, actuel)
