import os
import tempfile
import unittest

from .chemins import WHITAKER
from .dictionnaire import DEP, TAILLE, lit_dictionnaire
from .fabrique import octets


class Lecture(unittest.TestCase):
    def test_fiches_ecrites_a_la_main(self):
        # Stems blank-padded, flags by position, "|" continues the record
        # before it, and the declension of an adverb is junk, read as 0.
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, "DICTFILE.GEN"), "wb") as fl:
                fl.write(octets(("imit", "imit", "zzz", "imitat"), "V", 1, 1, DEP, "imitate, copy",
                                age="C", domaine="D", freq="B") +
                         octets(("x",), "V", sens="|portray") +
                         octets(("saepe", "saepius", "saepissime"), "ADV", 7, 3))
            imitor, suite, saepe = lit_dictionnaire(d)
        self.assertEqual((imitor.numero, imitor.radicaux, imitor.partie, imitor.decl, imitor.var,
                          imitor.octet84, imitor.age, imitor.domaine, imitor.freq, imitor.source,
                          imitor.sens, imitor.suite),
                         (0, ["imit", "imit", "zzz", "imitat"], "V", 1, 1, DEP, "C", "D", "B", "O",
                          "imitate, copy", False))
        self.assertEqual(imitor.cle(), "imit,imit,zzz,imitat V 1 1")
        self.assertTrue(suite.suite)
        self.assertEqual((saepe.radicaux[:3], saepe.decl, saepe.var),
                         (["saepe", "saepius", "saepissime"], 0, 0))

    def test_taille_fautive(self):
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, "DICTFILE.GEN"), "wb") as fl:
                fl.write(b"\0" * (TAILLE + 1))
            with self.assertRaises(SystemExit):
                lit_dictionnaire(d)


@unittest.skipUnless(os.path.exists(os.path.join(WHITAKER, "DICTFILE.GEN")), "no whitakers-words")
class Dictionnaire(unittest.TestCase):
    def test_lecture(self):
        fiches = lit_dictionnaire(WHITAKER)
        self.assertGreater(len(fiches), 30000)
        amo = [f for f in fiches if f.radicaux == ["am", "am", "amav", "amat"]]
        self.assertEqual([(f.partie, f.decl, f.var, f.freq) for f in amo], [("V", 1, 1, "A")])
        self.assertTrue(amo[0].sens.startswith("love, like"))
