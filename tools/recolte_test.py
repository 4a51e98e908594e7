#!/usr/bin/env python3
"""Tests of tools/recolte.py: python3 tools/recolte_test.py

The mapping tests build dictionary records by hand and need no data; the last
test decodes the installed DICTFILE.GEN and is skipped without it.
"""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import recolte as R  # noqa: E402


def fiche(radicaux, partie, decl=0, var=0, octet84=0, sens="gloss", freq="A", age="X"):
    f = R.Fiche()
    f.numero = 0
    f.radicaux = (list(radicaux) + ["", "", "", ""])[:4]
    f.partie, f.decl, f.var, f.octet84, f.octet85 = partie, decl, var, octet84, 0
    f.valeur, f.age, f.domaine, f.freq, f.source = 0, age, "X", freq, "O"
    f.sens, f.suite = sens, False
    return f


M, F, N, C = 1, 2, 3, 4  # Whitaker's genders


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
        (("imit", "imit", "zzz", "imitat"), "V", 1, 1, R.DEP, ("imitor", "imitor", "-", "", "imitat")),
        (("ver", "ver", "zzz", "verit"), "V", 2, 1, R.DEP, ("uereor", "uereor", "-", "", "uerit")),
        (("sequ", "sequ", "zzz", "secut"), "V", 3, 1, R.DEP, ("sequor", "sequor", "-", "", "secut")),
        (("pati", "pat", "zzz", "pass"), "V", 3, 1, R.DEP, ("patior", "patior", "-", "", "pass")),
        (("poti", "pot", "zzz", "potit"), "V", 3, 4, R.DEP, ("potior", "potior", "-", "", "potit")),
        (("aud", "aud", "aus", "aus"), "V", 2, 1, R.SEMIDEP, ("audeo", "moneo", "-", "", "aus")),
        (("zzz", "zzz", "od", "os"), "V", 3, 1, R.PERFDEF, ("odi", "invaria", "-", "", "")),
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
                (e,) = R.convertit(fiche(radicaux, partie, d, v, o84))
                self.assertEqual((e.vedette, e.modele, e.genre, ",".join(e.radicaux),
                                  ",".join(e.supins)), attendu)

    def test_refus(self):
        for radicaux, partie, d, v in [(("vir", "vir"), "N", 2, 3),       # -ir: no model
                                       (("fer", "fer", "tul", "lat"), "V", 3, 2),
                                       (("ci", "ci", "civ", "cit"), "V", 6, 1),
                                       (("h", "hu"), "PRON", 3, 1)]:
            with self.subTest(radicaux=radicaux):
                with self.assertRaises(R.Refus):
                    R.convertit(fiche(radicaux, partie, d, v))

    def test_nombres(self):
        e = R.convertit(fiche(("quinque", "quint", "quin", "quinqu"), "NUM", 2, 0))
        self.assertEqual([(x.vedette, x.modele) for x in e],
                         [("quinque", "invaria"), ("quintus", "bonus"), ("quinus", "bonus"),
                          ("quinquies", "invaria")])

    def test_finale_de_chaque_modele(self):
        for radicaux, partie, d, v, o84, _ in self.CAS:
            (e,) = R.convertit(fiche(radicaux, partie, d, v, o84))
            if e.modele in R.FINS and o84 != R.PERFDEF:
                self.assertTrue(e.vedette.endswith(R.FINS[e.modele]), e.vedette)


class Orthographe(unittest.TestCase):
    def test_u_et_i(self):
        for w, attendu in [("vivus", "uiuus"), ("jus", "ius"), ("Vercingetorix", "Vercingetorix"),
                           ("Vbii", "Ubii"), ("Julius", "Iulius"), ("Octavius", "Octauius")]:
            self.assertEqual(R.orthographe(w), attendu)

    def test_glose(self):
        self.assertEqual(R.glose("see (cf. this); other"), "see (cf.this); other")
        longue = R.glose("one, two; three, four; " * 10)
        self.assertLessEqual(len(longue), R.LONGUEUR_SENS)
        self.assertFalse(longue.endswith((";", ",", " ")))


class Fusion(unittest.TestCase):
    def test_homographes_et_casse(self):
        a = R.Entree("populus", "amicus", "m", sens=R.PROVISOIRE + "people")
        a.rang = 0
        b = R.Entree("populus", "amicus", "f", sens=R.PROVISOIRE + "poplar")
        b.rang = 2
        c = R.Entree("Gallus", "amicus", "m", sens=R.PROVISOIRE + "Gaul")
        c.rang = 0
        d = R.Entree("gallus", "amicus", "m", sens=R.PROVISOIRE + "cock")
        d.rang = 3
        res = {(e.vedette, e.modele): e for e in R.unifie([b, a, c, d])}
        self.assertEqual(sorted(res), [("gallus", "amicus"), ("populus", "amicus")])
        self.assertEqual(res[("populus", "amicus")].genre, "m")
        self.assertEqual(res[("populus", "amicus")].sens, R.PROVISOIRE + "people | poplar")
        self.assertEqual(res[("gallus", "amicus")].sens, R.PROVISOIRE + "Gaul | cock")


class Gloses(unittest.TestCase):
    def test_aucune_glose_perdue(self):
        # Every record merged into an entry keeps its gloss, however long the
        # others: the second one may be a sense of its own (os, ossis "bone").
        gloses = ["mouth, speech, expression; face; pronunciation; opening",
                  "bone; (implement, gnawed, dead); kernel (nut); heartwood (tree)",
                  "mouth, speech"]
        texte = R.sens_fusionne(gloses)
        self.assertEqual(texte, gloses[0] + " | " + gloses[1])


class Citations(unittest.TestCase):
    def entree(self, vedette, modele, sens, radicaux=(), supins=(), impers=False, pluriel=False):
        e = R.Entree(vedette, modele, "n" if modele == "templum" else "-", radicaux, supins,
                     R.PROVISOIRE + sens)
        e.fiches = [fiche(("x",), "V" if impers else "N", octet84=R.IMPERS if impers else 0)]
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
        res = {(e.vedette, e.modele): e for e in R.cite(entrees)}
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
            self.assertTrue(res[(v, m)].sens.startswith(R.PROVISOIRE), v)
        self.assertEqual(len(res), len(entrees) + len(attendu))
        # Proper names: by their French meaning, when every sense is plural.
        noms = [R.Entree("Belga", "uita", "m", sens=R.PROVISOIRE + "Belgae (pl.)"),
                R.Entree("Sabinus", "amicus", "m", sens=R.PROVISOIRE + "Sabines (pl.)"),
                R.Entree("Theba", "uita", "f", sens=R.PROVISOIRE + "proper name")]
        francais = {("Belga", "uita"): "Belges (pl.)",
                    ("Sabinus", "amicus"): "Sabins (pl.) ; Sabinus (surnom romain)",
                    ("Theba", "uita"): "cf. Thebae, -arum", ("Thebae, -arum", "uita"): "Thèbes (pl.)"}
        res = {(e.vedette, e.modele): e for e in R.cite(noms, {}, francais)}
        self.assertEqual(res[("Belga", "uita")].sens, " cf. Belgae, -arum")
        self.assertEqual(res[("Theba", "uita")].sens, " cf. Thebae, -arum")
        self.assertTrue(res[("Sabinus", "amicus")].sens.startswith(R.PROVISOIRE))
        # A French meaning that refers elsewhere (poeniteo "cf. paeniteo") wins.
        e = self.entree("poeniteo", "moneo", "(impers.) it displeases", impers=True)
        (seule,) = R.cite([e], {("poeniteo", "moneo"): "paeniteo"})
        self.assertTrue(seule.sens.startswith(R.PROVISOIRE))


class Corrections(unittest.TestCase):
    def test_retouches_gardees(self):
        harvest = [R.Entree("amicus", "amicus", "m", sens=R.PROVISOIRE + "friend"),
                   R.Entree("zona", "uita", "f", sens=R.PROVISOIRE + "belt")]
        with tempfile.TemporaryDirectory() as d:
            sortie = os.path.join(d, "recolte.txt")
            corr = os.path.join(d, "corrections.txt")
            R.ecrit(sortie, R.corps(harvest))
            with open(sortie, encoding="utf-8") as fl:
                texte = fl.read()
            texte = texte.replace("(provisoire) friend", "ami").replace(
                "zona\tuita\tf\t\t\t(provisoire) belt\n", "") + "zeta\tuita\tf\t\t\tzêta\n"
            with open(sortie, "w", encoding="utf-8") as fl:
                fl.write(texte)
            declaree, actuel = R.lit_sortie(sortie)
            self.assertNotEqual(declaree, R.empreinte(actuel))
            self.assertEqual(R.absorbe(actuel, R.corps(harvest), corr), 3)
            nouveau = R.corps(R.applique_corrections(harvest, R.lit_corrections(corr)))
            self.assertEqual(nouveau, actuel)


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
            self.assertEqual(R.rang(f) is not None, garde, (partie, age, domaine, freq))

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
            self.assertIsNone(R.rang(f), (partie, age, domaine, freq))
            self.assertEqual(R.rang_complement(f) is not None, garde, (partie, age, domaine, freq))

    def test_tres_rare_seul(self):
        # A very rare record of a headword and model that a commoner record has
        # adds neither its radicals nor its gloss, whichever comes first.
        commun = fiche(("nec", "nec", "necau", "necat"), "V", 1, 1, sens="kill", freq="A")
        rare = fiche(("nec", "nec", "necu", "nect"), "V", 1, 1, sens="kill (rare)", freq="F")
        for fiches in ([commun, rare], [rare, commun]):
            entrees, _ = R.recolte(fiches, {}, [])
            self.assertEqual([(e.vedette, e.radicaux, e.supins) for e in entrees],
                             [("neco", ["necau"], ["necat"])])
            self.assertEqual(entrees[0].gloses, ["kill"])

    def test_tres_rare_homographe(self):
        # A very rare entry whose headword, whatever its case, another entry
        # has, harvested or written by hand, is left out.
        def e(vedette, modele, rang):
            x = R.Entree(vedette, modele)
            x.rang = rang
            return x
        entrees = [e("Stygius", "bonus", 3), e("stygius", "bonus", R.RANG_TRES_RARE),
                   e("curius", "bonus", R.RANG_TRES_RARE), e("bibax", "fortis", R.RANG_TRES_RARE),
                   e("tertio", "invaria", 4), e("tertio", "amo", R.RANG_TRES_RARE)]
        gardees = R.tres_rares_seuls(entrees, {"curius"})
        self.assertEqual([(x.vedette, x.modele) for x in gardees],
                         [("Stygius", "bonus"), ("bibax", "fortis"), ("tertio", "invaria")])


class Composes(unittest.TestCase):
    def test_parfait_du_simple(self):
        # (compound, its radicals after) for simple verbs denso, cado, tollo
        e = lambda v, m, r=(), s=(), sens="x": R.Entree(v, m, "-", r, s, sens)
        entrees = [e("denso", "amo", ["densau"], ["densat"]), e("addenso", "amo"),
                   e("cado", "lego", ["cecid"], ["cas"]), e("concado", "lego"),
                   e("tollo", "lego", ["sustul"], ["sublat"]), e("attollo", "lego"),
                   e("condenso", "amo", [], ["condensat"]), e("ueto", "amo", ["uetu"]),
                   e("adueto", "lego"), e("suppudeo", "moneo", sens="(impers.) x"),
                   e("pudeo", "moneo", ["pudu"])]
        R.parfaits_des_composes(entrees)
        self.assertEqual({x.vedette: (x.radicaux, x.supins) for x in entrees if x.vedette in
                          ("addenso", "concado", "attollo", "condenso", "adueto", "suppudeo")},
                         {"addenso": (["addensau"], ["addensat"]), "concado": ([], []),
                          "attollo": ([], []), "condenso": (["condensau"], ["condensat"]),
                          "adueto": ([], []), "suppudeo": ([], [])})


    def test_parfait_regulier(self):
        # A first- or fourth-conjugation verb still without perfect takes the
        # regular one; not a root in -ui, a compound of sto, ferio, a
        # reference, an impersonal, a verb that has one, nor another class.
        e = lambda v, m, r=(), sens="x": R.Entree(v, m, "-", r, (), sens)
        entrees = [e("baiulo", "amo"), e("lippio", "audio"), e("accubo", "amo"),
                   e("exsto", "amo"), e("ferio", "audio"), e("adsto", "amo"),
                   e("inpugno", "amo", sens=" cf. impugno"), e("pluo", "lego"),
                   e("suppudeo", "moneo", sens="(impers.) x"), e("laudo", "amo", ["laudau"]),
                   e("gusto", "amo")]
        R.parfaits_reguliers(entrees)
        self.assertEqual({x.vedette: x.radicaux for x in entrees if x.radicaux},
                         {"baiulo": ["baiulau"], "lippio": ["lippiu", "lippi"],
                          "laudo": ["laudau"], "gusto": ["gustau"]})


@unittest.skipUnless(os.path.exists(os.path.join(R.WHITAKER, "DICTFILE.GEN")), "no whitakers-words")
class Dictionnaire(unittest.TestCase):
    def test_lecture(self):
        fiches = R.lit_dictionnaire(R.WHITAKER)
        self.assertGreater(len(fiches), 30000)
        amo = [f for f in fiches if f.radicaux == ["am", "am", "amav", "amat"]]
        self.assertEqual([(f.partie, f.decl, f.var, f.freq) for f in amo], [("V", 1, 1, "A")])
        self.assertTrue(amo[0].sens.startswith("love, like"))


if __name__ == "__main__":
    unittest.main()
