"""Hand corrections of the harvest (tools/recolte-corrections.txt), and the
hand edits of the output that the harvest moves into them."""

import collections
import os
import sys

from .chemins import CORRECTIONS, relatif
from .entree import Entree

ENTETE_CORRECTIONS = """\
# Hand corrections of the harvest, read by tools/recolte after it has built
# the entries from whitakers-words.  UTF-8, fields separated by one TAB:
#
#   -  vedette  modele                      drop the harvested entries (vedette, modele)
#   =  vedette  modele  genre  radicaux  radicaux_supin  sens
#                                           replace every harvested entry (vedette,
#                                           modele) by this one (several = lines of one
#                                           key give several entries)
#   +  vedette  modele  genre  radicaux  radicaux_supin  sens
#                                           add an entry
#
# Lines are applied in file order; "-" and "=" that name no harvested entry are
# reported.  Hand edits made in data/lexique/recolte.txt are moved here by the
# script (section "absorbed edits" at the end).
"""


def lit_corrections(chemin):
    """The corrections of the file at chemin, in file order, as
    (line number, operation, headword, model, Entree or None); none when
    there is no such file."""
    ops = []
    if not os.path.exists(chemin):
        return ops
    with open(chemin, encoding="utf-8") as fl:
        for n, l in enumerate(fl, 1):
            l = l.rstrip("\n")
            if not l.strip() or l.startswith("#"):
                continue
            c = l.split("\t")
            if c[0] == "-" and len(c) == 3:
                ops.append((n, "-", c[1], c[2], None))
            elif c[0] in "=+" and len(c) == 7:
                ops.append((n, c[0], c[1], c[2], Entree(c[1], c[2], c[3],
                                                         [x for x in c[4].split(",") if x],
                                                         [x for x in c[5].split(",") if x], c[6])))
            else:
                raise SystemExit("%s:%d: malformed correction" % (chemin, n))
    return ops


def applique_corrections(entrees, ops, avertit=True, chemin=CORRECTIONS):
    """The entries with the corrections ops (of the file chemin) applied; a
    "-" or "=" that names no entry is reported when avertit."""
    liste = list(entrees)
    groupe = None               # key of the run of "=" lines being read
    for n, op, ved, mod, nouvelle in ops:
        if op == "=" and groupe == (ved, mod):
            liste.append(nouvelle)
            continue
        groupe = (ved, mod) if op == "=" else None
        if op == "+":
            liste.append(nouvelle)
            continue
        avant = len(liste)
        liste = [e for e in liste if (e.vedette, e.modele) != (ved, mod)]
        if avant == len(liste) and avertit:
            print("%s:%d: no entry %s (%s) to correct" % (relatif(chemin), n, ved, mod),
                  file=sys.stderr)
        if op == "=":
            liste.append(nouvelle)
    return liste


def absorbe(corps_actuel, corps_regenere, chemin_corrections):
    """Moves the hand edits of the output (its body against the body that the
    script makes from the same sources) into the corrections file; returns
    the number of correction lines written."""
    def groupes(texte):
        g = collections.OrderedDict()
        for l in texte.splitlines():
            c = l.split("\t")
            if len(c) == 6:
                g.setdefault((c[0], c[1]), []).append(l)
        return g
    a, b = groupes(corps_actuel), groupes(corps_regenere)
    ajouts = []
    for cle in b:
        if cle not in a:
            ajouts.append("-\t%s\t%s" % cle)
    for cle, lignes in a.items():
        if cle not in b:
            ajouts.extend("+\t" + l for l in lignes)
        elif sorted(lignes) != sorted(b[cle]):
            ajouts.extend("=\t" + l for l in lignes)
    if ajouts:
        existe = os.path.exists(chemin_corrections)
        with open(chemin_corrections, "a", encoding="utf-8") as fl:
            if not existe:
                fl.write(ENTETE_CORRECTIONS)
            fl.write("\n# absorbed edits of data/lexique/recolte.txt\n")
            fl.write("".join(l + "\n" for l in ajouts))
        print("%d hand edit(s) of recolte.txt moved into %s" % (
            len(ajouts), relatif(chemin_corrections)), file=sys.stderr)
    return len(ajouts)
