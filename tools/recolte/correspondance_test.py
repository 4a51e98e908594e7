import unittest

from .correspondance import Refus, convertit
from .dictionnaire import DEP, PERFDEF, SEMIDEP
from .fabrique import C, F, M, N, fiche
from .modeles import FINS


class Correspondance(unittest.TestCase):
    # (stems, part of speech, declension, variant, gender or kind) ->
    # (headword, model, gender, radicals, supine radicals)
    CAS = [
        (("ros", "ros"), "N", 1, 1, F, ("rosa", "uita", "f", "", "")),
        (("amic", "amic"), "N", 2, 1, M, ("amicus", "amicus", "m", "", "")),
        (("fili", "fili"), "N", 2, 5, M, ("filius", "amicus", "m", "", "")),
        (("ingeni", "ingeni"), "N", 2, 4, N, ("ingenium", "templum", "n", "", "")),
        (("puer", "puer"), "N", 2, 3, M, ("puer", "puer", "m", "", "")),
        (("ager", "agr"), "N", 2, 3, M, ("ager", "ager", "m", "", "")),
        (("miles", "milit"), "N", 3, 1, M, ("miles", "miles", "m", "milit", "")),
        (("civis", "civ"), "N", 3, 3, C, ("ciuis", "ciuis", "-", "ciu", "")),
        (("corpus", "corpor"), "N", 3, 2, N, ("corpus", "corpus", "n", "corpor", "")),
        (("mare", "mar"), "N", 3, 4, N, ("mare", "mare", "n", "mar", "")),
        (("man", "man"), "N", 4, 1, F, ("manus", "manus", "f", "", "")),
        (("corn", "corn"), "N", 4, 2, N, ("cornu", "corpus", "n", "cornu,corn", "")),
        (("r", "r"), "N", 5, 1, F, ("res", "res", "f", "", "")),
        (("bon", "bon"), "ADJ", 1, 1, 0, ("bonus", "bonus", "-", "", "")),
        (("miser", "miser"), "ADJ", 1, 2, 0, ("miser", "miser", "-", "", "")),
        (("pulcher", "pulchr"), "ADJ", 1, 2, 0, ("pulcher", "pulcher", "-", "", "")),
        (("spinifer", "spinifr"), "ADJ", 1, 2, 0, ("spinifer", "miser", "-", "", "")),   # a compound of fero keeps its e
        (("impiger", "impigr"), "ADJ", 1, 2, 0, ("impiger", "pulcher", "-", "", "")),
        (("fort", "fort"), "ADJ", 3, 2, 0, ("fortis", "fortis", "-", "fort", "")),
        (("felix", "felic"), "ADJ", 3, 1, 0, ("felix", "fortis", "-", "felic", "")),
        (("vetus", "veter"), "ADJ", 3, 1, 0, ("uetus", "uetus", "-", "ueter", "")),
        (("praeceps", "praecipit"), "ADJ", 3, 1, 0, ("praeceps", "fortis", "-", "praecipit", "")),
        (("particeps", "particip"), "ADJ", 3, 1, 0, ("particeps", "uetus", "-", "particip", "")),
        (("acer", "acr"), "ADJ", 3, 3, 0, ("acer", "acer", "-", "", "")),
        (("celer", "celer"), "ADJ", 3, 3, 0, ("celer", "fortis", "-", "celer", "")),
        (("am", "am", "amav", "amat"), "V", 1, 1, 0, ("amo", "amo", "-", "amau", "amat")),
        (("mon", "mon", "monu", "monit"), "V", 2, 1, 0, ("moneo", "moneo", "-", "monu", "monit")),
        (("leg", "leg", "leg", "lect"), "V", 3, 1, 0, ("lego", "lego", "-", "leg", "lect")),
        (("capi", "cap", "cep", "capt"), "V", 3, 1, 0, ("capio", "capio", "-", "cep", "capt")),
        (("audi", "aud", "audiv", "audit"), "V", 3, 4, 0, ("audio", "audio", "-", "audiu,audi", "audit")),
        (("abs", "ab", "afu", "afut"), "V", 5, 1, 2, ("absum", "sum", "-", "afu", "afut")),
        (("abe", "abi", "abiv", "abit"), "V", 6, 1, 0, ("abeo", "eo", "-", "abiu,abi", "abit")),
        (("imit", "imit", "zzz", "imitat"), "V", 1, 1, DEP, ("imitor", "imitor", "-", "", "imitat")),
        (("ver", "ver", "zzz", "verit"), "V", 2, 1, DEP, ("uereor", "uereor", "-", "", "uerit")),
        (("sequ", "sequ", "zzz", "secut"), "V", 3, 1, DEP, ("sequor", "sequor", "-", "", "secut")),
        (("pati", "pat", "zzz", "pass"), "V", 3, 1, DEP, ("patior", "patior", "-", "", "pass")),
        (("poti", "pot", "zzz", "potit"), "V", 3, 4, DEP, ("potior", "potior", "-", "", "potit")),
        (("aud", "aud", "aus", "aus"), "V", 2, 1, SEMIDEP, ("audeo", "moneo", "-", "", "aus")),
        (("zzz", "zzz", "od", "os"), "V", 3, 1, PERFDEF, ("odi", "invaria", "-", "", "")),
        # Third declension: Whitaker's i-stems, but the parisyllabic consonant
        # stems (canum, iuuenum) in miles, and the nouns of both genitives
        # (ciuitatum, ciuitatium; sedum, sedium) in miles with the stem + i.
        (("urbs", "urb"), "N", 3, 3, F, ("urbs", "ciuis", "f", "urb", "")),
        (("canis", "can"), "N", 3, 3, C, ("canis", "miles", "-", "can", "")),
        (("vates", "vat"), "N", 3, 3, M, ("uates", "miles", "m", "uat", "")),
        (("sedes", "sed"), "N", 3, 3, F, ("sedes", "miles", "f", "sed,sedi", "")),
        (("civitas", "civitat"), "N", 3, 1, F, ("ciuitas", "miles", "f", "ciuitat,ciuitati", "")),
        (("pater", "patr"), "N", 3, 1, M, ("pater", "miles", "m", "patr", "")),
        (("as", "ass"), "N", 3, 1, M, ("as", "miles", "m", "ass", "")),
        # Short perfect radicals of the perfects in -eui and of the compounds of
        # nosco, not where the u is the root's (desaeuio) nor for ignosco, sero.
        (("del", "del", "delev", "delet"), "V", 2, 1, 0, ("deleo", "moneo", "-", "deleu,dele", "delet")),
        (("cognosc", "cognosc", "cognov", "cognit"), "V", 3, 1, 0,
         ("cognosco", "lego", "-", "cognou,cogno", "cognit")),
        (("ignosc", "ignosc", "ignov", "ignot"), "V", 3, 1, 0, ("ignosco", "lego", "-", "ignou", "ignot")),
        (("ser", "ser", "sev", "sat"), "V", 3, 1, 0, ("sero", "lego", "-", "seu", "sat")),
        (("desaevi", "desaev", "desaev", "desaevit"), "V", 3, 4, 0,
         ("desaeuio", "audio", "-", "desaeu", "desaeuit")),
        (("semper",), "ADV", 0, 0, 0, ("semper", "invaria", "-", "", "")),
    ]

    def test_table(self):
        for radicaux, partie, d, v, o84, attendu in self.CAS:
            with self.subTest(radicaux=radicaux):
                (e,) = convertit(fiche(radicaux, partie, d, v, o84))
                self.assertEqual((e.vedette, e.modele, e.genre, ",".join(e.radicaux),
                                  ",".join(e.supins)), attendu)

    def test_refus(self):
        for radicaux, partie, d, v in [(("vir", "vir"), "N", 2, 3),       # -ir: no model
                                       (("fer", "fer", "tul", "lat"), "V", 3, 2),
                                       (("ci", "ci", "civ", "cit"), "V", 6, 1),
                                       (("h", "hu"), "PRON", 3, 1)]:
            with self.subTest(radicaux=radicaux):
                with self.assertRaises(Refus):
                    convertit(fiche(radicaux, partie, d, v))

    def test_nombres(self):
        e = convertit(fiche(("quinque", "quint", "quin", "quinqu"), "NUM", 2, 0))
        self.assertEqual([(x.vedette, x.modele) for x in e],
                         [("quinque", "invaria"), ("quintus", "bonus"), ("quinus", "bonus"),
                          ("quinquies", "invaria")])

    def test_finale_de_chaque_modele(self):
        for radicaux, partie, d, v, o84, _ in self.CAS:
            (e,) = convertit(fiche(radicaux, partie, d, v, o84))
            if e.modele in FINS and o84 != PERFDEF:
                self.assertTrue(e.vedette.endswith(FINS[e.modele]), e.vedette)
