import unittest

from .gloses import LONGUEUR_SENS, glose, sens_fusionne


class Gloses(unittest.TestCase):
    def test_glose(self):
        self.assertEqual(glose("see (cf. this); other"), "see (cf.this); other")
        longue = glose("one, two; three, four; " * 10)
        self.assertLessEqual(len(longue), LONGUEUR_SENS)
        self.assertFalse(longue.endswith((";", ",", " ")))

    def test_aucune_glose_perdue(self):
        # Every record merged into an entry keeps its gloss, however long the
        # others: the second one may be a sense of its own (os, ossis "bone").
        gloses = ["mouth, speech, expression; face; pronunciation; opening",
                  "bone; (implement, gnawed, dead); kernel (nut); heartwood (tree)",
                  "mouth, speech"]
        texte = sens_fusionne(gloses)
        self.assertEqual(texte, gloses[0] + " | " + gloses[1])
