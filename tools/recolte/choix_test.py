import unittest

from .choix import rang, rang_complement
from .fabrique import fiche


class Choix(unittest.TestCase):
    # (part of speech, age, area, frequency) -> kept
    CAS = [
        ("V", "X", "X", "A", True),
        ("V", "C", "X", "F", True),      # very rare classical verb of general use
        ("V", "C", "A", "F", True),      # ... of an area of the classical authors
        ("V", "D", "X", "F", True),      # ... of late Latin
        ("V", "E", "X", "F", True),      # ... of later Latin
        ("V", "F", "X", "F", False),     # ... medieval
        ("ADJ", "C", "X", "F", True),
        ("ADJ", "D", "X", "F", True),
        ("ADJ", "D", "A", "F", False),
        ("N", "C", "X", "F", True),      # very rare noun
        ("N", "C", "W", "F", True),      # ... of an area of the classical authors
        ("N", "D", "X", "F", True),
        ("N", "D", "E", "F", True),      # very rare Church word
        ("N", "F", "E", "F", False),
        ("N", "E", "X", "D", True),      # later Latin of general use
        ("V", "E", "X", "C", True),
        ("N", "E", "X", "E", True),
        ("N", "E", "X", "F", False),
        ("N", "E", "A", "C", False),     # later Latin of an area
        ("N", "F", "X", "C", False),     # medieval
        ("N", "F", "X", "B", True),
    ]

    def test_bandes(self):
        for partie, age, domaine, freq, garde in self.CAS:
            f = fiche(("x", "x", "", ""), partie, 1, 1, freq=freq, age=age)
            f.domaine = domaine
            self.assertEqual(rang(f) is not None, garde, (partie, age, domaine, freq))

    # (part of speech, age, area, frequency) -> kept by rang_complement, for
    # the records that rang leaves out
    COMPLEMENT = [
        ("N", "C", "A", "K", True),      # only in Pliny
        ("ADJ", "X", "X", "K", True),
        ("N", "F", "X", "K", False),     # medieval
        ("ADV", "C", "X", "K", False),
        ("ADJ", "D", "A", "F", True),    # very rare late word of an area
        ("N", "D", "L", "E", True),      # uncommon late word of the law
        ("V", "A", "X", "F", True),      # archaic
        ("N", "E", "A", "F", True),      # later Latin of an area
        ("N", "G", "X", "E", False),     # scholars' Latin
        ("N", "C", "X", "I", True),      # only in inscriptions
        ("N", "F", "X", "I", False),     # ... medieval
    ]

    def test_complement(self):
        for partie, age, domaine, freq, garde in self.COMPLEMENT:
            f = fiche(("x", "x", "", ""), partie, 1, 1, freq=freq, age=age)
            f.domaine = domaine
            self.assertIsNone(rang(f), (partie, age, domaine, freq))
            self.assertEqual(rang_complement(f) is not None, garde, (partie, age, domaine, freq))
