import contextlib
import io
import os
import tempfile
import unittest

from .dictionnaire import IMPERS
from .fabrique import M, N, octets
from .principal import main
from .sortie import empreinte, lit_sortie


class Recolte(unittest.TestCase):
    """The whole harvest on a dictionary of a few records, in a folder of its own."""

    FICHES = [
        octets(("amic", "amic"), "N", 2, 1, M, "friend"),
        octets(("arm", "arm"), "N", 2, 2, N, "arms (pl.), weapons"),
        octets(("oport", "oport", "oportu", "zzz"), "V", 2, 1, IMPERS, "it is right"),
        octets(("ros", "ros"), "N", 1, 1, 2, "rose"),            # written by hand in base.txt
        octets(("zon", "zon"), "N", 1, 1, 2, "belt"),            # dropped by a correction
        octets(("h", "hu"), "PRON", 3, 1, 0, "this"),             # refused
    ]
    ATTENDU = [
        "amicus\tamicus\tm\t\t\t(provisoire) friend",
        "arma, -orum\ttemplum\tn\t\t\t(provisoire) arms (pl.), weapons",
        "armum\ttemplum\tn\t\t\t cf. arma, -orum",
        "oporteo\tmoneo\t-\t\t\t cf. oportet, oportuit, oportere",
        "oportet, oportuit, oportere\tmoneo\t-\toportu\t\t(provisoire) (impers.) it is right",
    ]

    def setUp(self):
        self.dossier = tempfile.TemporaryDirectory()
        d = self.dossier.name
        self.chemin = lambda *p: os.path.join(d, *p)
        os.makedirs(self.chemin("whitaker"))
        os.makedirs(self.chemin("lexique"))
        os.makedirs(self.chemin("sens"))
        with open(self.chemin("whitaker", "DICTFILE.GEN"), "wb") as fl:
            fl.write(b"".join(self.FICHES))
        with open(self.chemin("lexique", "base.txt"), "w", encoding="utf-8") as fl:
            fl.write("rosa\tuita\tf\t\t\trose\n")
        with open(self.chemin("corrections.txt"), "w", encoding="utf-8") as fl:
            fl.write("-\tzona\tuita\n")

    def tearDown(self):
        self.dossier.cleanup()

    def recolte(self):
        """Runs the harvest; returns its output's body lines and its message."""
        erreurs = io.StringIO()
        with contextlib.redirect_stderr(erreurs):
            main(["--whitaker", self.chemin("whitaker"), "--sortie", self.sortie(),
                  "--corrections", self.chemin("corrections.txt"),
                  "--liste-textes", self.chemin("textes.txt"), "--sens", self.chemin("sens")])
        declaree, corps = lit_sortie(self.sortie())
        self.assertEqual(declaree, empreinte(corps))
        return corps.splitlines(), erreurs.getvalue()

    def sortie(self):
        return self.chemin("lexique", "recolte.txt")

    def test_recolte(self):
        lignes, message = self.recolte()
        self.assertEqual(lignes, self.ATTENDU)
        self.assertTrue(message.endswith("recolte.txt: 5 entries (1 records refused: part of speech PRON 1)\n"),
                        message)

    def test_retouche_absorbee(self):
        # A hand edit of the output becomes a correction, and the next run
        # rebuilds everything else as before: the cited entries too.
        self.recolte()
        with open(self.sortie(), encoding="utf-8") as fl:
            texte = fl.read()
        with open(self.sortie(), "w", encoding="utf-8") as fl:
            fl.write(texte.replace("(provisoire) friend", "ami"))
        lignes, message = self.recolte()
        self.assertEqual(lignes, [self.ATTENDU[0].replace("(provisoire) friend", "ami")] + self.ATTENDU[1:])
        self.assertIn("1 hand edit(s) of recolte.txt moved into", message)
        with open(self.chemin("corrections.txt"), encoding="utf-8") as fl:
            self.assertTrue(fl.read().endswith("=\tamicus\tamicus\tm\t\t\tami\n"))
        self.assertEqual(self.recolte()[0], lignes)
