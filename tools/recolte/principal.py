"""The command: argument handling and the order of the harvest's steps."""

import argparse
import shutil
import sys

from . import __doc__ as DOC
from .chemins import CORRECTIONS, LISTE_TEXTES, SENS, SORTIE, WHITAKER, relatif
from .choix import FREQUENCES_RETENUES
from .corrections import absorbe, applique_corrections, lit_corrections
from .dictionnaire import lit_dictionnaire
from .fusion import lie, recolte, sans_doublons, tres_rares_seuls, unifie
from .parfaits import parfaits_des_composes, parfaits_reguliers
from .sortie import corps, ecrit, empreinte, lit_sortie
from .sources import autres_entrees
from .textes import lit_liste_textes, rafraichit_liste_textes
from .verification import verifie


def arguments(argv=None):
    ap = argparse.ArgumentParser(prog="tools/recolte", description=DOC.split("\n")[0])
    ap.add_argument("--whitaker", default=WHITAKER, help="folder of DICTFILE.GEN")
    ap.add_argument("--textes", help="folder of Latin texts (Windows-1252) whose lemmas "
                                     "must be harvested: refreshes " + relatif(LISTE_TEXTES))
    ap.add_argument("--programme", default="whitakers-words", help="the whitakers-words program")
    ap.add_argument("--sortie", default=SORTIE)
    ap.add_argument("--corrections", default=CORRECTIONS)
    ap.add_argument("--liste-textes", default=LISTE_TEXTES)
    ap.add_argument("--sens", default=SENS, help="folder of the French meanings (data/sens)")
    ap.add_argument("--journal", help="write the records refused and why to this file")
    ap.add_argument("--verifie", action="store_true", help="only check the output file")
    ap.add_argument("--variantes", action="store_true",
                    help="make spelling variants refer to a main entry (cf. lie_variantes)")
    ap.add_argument("--frequences", default=FREQUENCES_RETENUES,
                    help="Whitaker frequency flags kept (default %(default)s)")
    return ap.parse_args(argv)


def main(argv=None):
    a = arguments(argv)
    if a.verifie:
        sys.exit(1 if verifie(a.sortie) else 0)

    fiches = lit_dictionnaire(a.whitaker)
    if a.textes:
        if not shutil.which(a.programme):
            raise SystemExit("%s not found" % a.programme)
        inconnus = rafraichit_liste_textes(fiches, a.textes, a.programme, a.liste_textes)
        if a.journal:
            with open(a.journal + ".inconnus", "w", encoding="utf-8") as fl:
                fl.write("".join(m + "\n" for m in inconnus))
    cles_textes = lit_liste_textes(a.liste_textes)
    journal = []
    entrees, refus = recolte(fiches, cles_textes, journal, a.frequences)
    corrections = lit_corrections(a.corrections)
    autres = autres_entrees(a.sortie)
    a_la_main = {e.vedette.lower() for _, op, _, _, e in corrections if op == "+"} | \
        {v.lower() for v, _ in autres}
    entrees = parfaits_reguliers(parfaits_des_composes(
        sans_doublons(unifie(tres_rares_seuls(entrees, a_la_main)), autres)))

    def corps_corrige(ops, avertit=True):
        # On copies: lie merges entries and moves radicals to the citations.
        return corps(lie(applique_corrections([e.copie() for e in entrees], ops, avertit,
                                              a.corrections), a.sens, a.variantes))

    nouveau_corps = corps_corrige(corrections)
    declaree, actuel = lit_sortie(a.sortie)
    if actuel is not None and declaree != empreinte(actuel):
        # Hand edits since the last run: compare with what the last run wrote,
        # rebuilt from the same sources and corrections.
        if absorbe(actuel, nouveau_corps, a.corrections):
            nouveau_corps = corps_corrige(lit_corrections(a.corrections), avertit=False)
    ecrit(a.sortie, nouveau_corps)
    if a.journal:
        with open(a.journal, "w", encoding="utf-8") as fl:
            fl.write("\n".join(journal) + "\n")
    n = nouveau_corps.count("\n")
    print("%s: %d entries (%d records refused: %s)" % (
        relatif(a.sortie), n, sum(refus.values()),
        ", ".join("%s %d" % kv for kv in refus.most_common(6))), file=sys.stderr)
