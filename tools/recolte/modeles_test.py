import os
import tempfile
import unittest

from .modeles import COLONNES, DEPONENTS, FINS, RADICAL_LISTE, lit_modeles


class Modeles(unittest.TestCase):
    def test_table_du_lexique(self):
        # manus is the model whose two radical traits part: its headword is
        # rebuilt (fixed ending -us), it takes no listed radical.
        self.assertEqual(sorted(RADICAL_LISTE), ["ciuis", "corpus", "fortis", "mare", "miles", "uetus"])
        self.assertEqual((FINS["manus"], "miles" in FINS), ("us", False))
        self.assertEqual(sorted(DEPONENTS), ["imitor", "patior", "potior", "sequor", "uereor"])

    def test_table_fautive(self):
        entete = "\t".join(COLONNES) + "\n"
        uita = "0\tuita\t0\ta\tvedette\taucun\t0x00000041\n"
        for texte, message in [("", "the first line is not"),
                               (entete + uita.replace("0\tuita", "1\tuita"), ":2: not the row of model 0"),
                               (entete + uita + "1\tamicus\t0\tus\n", ":3: not the row of model 1"),
                               (entete + uita.replace("vedette", "liste"), ":2: radical liste is none of")]:
            with self.subTest(texte=texte), tempfile.TemporaryDirectory() as d:
                chemin = os.path.join(d, "modeles.tsv")
                with open(chemin, "w", encoding="utf-8") as fl:
                    fl.write(texte)
                with self.assertRaises(SystemExit) as e:
                    lit_modeles(chemin)
                self.assertIn(message, str(e.exception))
        with self.assertRaises(SystemExit) as e:
            lit_modeles(os.path.join(tempfile.gettempdir(), "pas-de-table", "modeles.tsv"))
        self.assertIn("No such file", str(e.exception))
