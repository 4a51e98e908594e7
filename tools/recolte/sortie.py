"""The output, data/lexique/recolte.txt: its header, its sorted body and the
fingerprint of that body, by which the next run sees hand edits."""

import hashlib
import os

from .modeles import MODELES

ENTETE_SORTIE = """\
# Lexicon entries harvested from Debian's whitakers-words dictionary by
# tools/recolte (see data/README.md).  Hand edits are kept: the next run of
# the script moves them into tools/recolte-corrections.txt.
"""


def cle_tri(e):
    return (e.vedette.lower(), e.vedette, MODELES.index(e.modele) if e.modele in MODELES else 99,
            e.genre, e.sens)


def corps(entrees):
    return "".join(e.ligne() + "\n" for e in sorted(entrees, key=cle_tri))


def empreinte(texte):
    return hashlib.sha1(texte.encode("utf-8")).hexdigest()


def lit_sortie(chemin):
    """(declared fingerprint, body) of an existing output file, or (None, None)."""
    if not os.path.exists(chemin):
        return None, None
    declaree, lignes = None, []
    with open(chemin, encoding="utf-8") as fl:
        for l in fl:
            if l.startswith("# empreinte "):
                declaree = l.split()[2]
            elif not l.startswith("#") and l.strip():
                lignes.append(l if l.endswith("\n") else l + "\n")
    return declaree, "".join(lignes)


def ecrit(chemin, texte_corps):
    """Writes the output file: header, fingerprint, body; through a temporary
    file renamed over it."""
    os.makedirs(os.path.dirname(chemin), exist_ok=True)
    with open(chemin + ".tmp", "w", encoding="utf-8") as fl:
        fl.write(ENTETE_SORTIE)
        fl.write("# empreinte %s\n" % empreinte(texte_corps))
        fl.write(texte_corps)
    os.replace(chemin + ".tmp", chemin)
