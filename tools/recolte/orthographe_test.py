import unittest

from .orthographe import orthographe


class Orthographe(unittest.TestCase):
    def test_u_et_i(self):
        for w, attendu in [("vivus", "uiuus"), ("jus", "ius"), ("Vercingetorix", "Vercingetorix"),
                           ("Vbii", "Ubii"), ("Julius", "Iulius"), ("Octavius", "Octauius")]:
            self.assertEqual(orthographe(w), attendu)
