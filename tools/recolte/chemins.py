"""Default paths of the harvest's inputs and outputs, from the repository root."""

import os

RACINE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WHITAKER = "/usr/share/whitakers-words"
SORTIE = os.path.join(RACINE, "data", "lexique", "recolte.txt")
CORRECTIONS = os.path.join(RACINE, "tools", "recolte-corrections.txt")
LISTE_TEXTES = os.path.join(RACINE, "tools", "recolte-textes.txt")
SENS = os.path.join(RACINE, "data", "sens")
# The table of the models, as tabrin-lex --modeles prints it.
MODELES_TSV = os.path.join(RACINE, "tools", "modeles.tsv")


def relatif(chemin):
    """The path as messages write it: from the repository root."""
    return os.path.relpath(chemin, RACINE)
