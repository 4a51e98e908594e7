"""The paradigm models, from tools/modeles.tsv.

That file is the lexicon's own table of the models (lexique/modeles.h) as
tabrin-lex --modeles prints it, committed so that the harvest needs no
build; a test of the build keeps it equal to what tabrin-lex prints.
"""

from types import MappingProxyType

from .chemins import MODELES_TSV, relatif

COLONNES = ["numero", "nom", "categorie", "fin", "radical", "index", "code_vedette"]
# The values of the traits that the harvest reads; another is refused, so
# that a change of the table cannot go unseen here.
VALEURS = {"radical": ("vedette", "radices", "aucun"), "index": ("aucun", "radices", "parfaits-supins")}
CATEGORIE_NOM = "0"


def lit_modeles(chemin):
    """The rows of the table, {column: text}, in model number order."""
    try:
        with open(chemin, encoding="utf-8") as fl:
            lignes = [l.rstrip("\n").split("\t") for l in fl if l.strip()]
    except OSError as e:
        raise SystemExit("%s: %s" % (relatif(chemin), e.strerror))
    if not lignes or lignes[0] != COLONNES:
        raise SystemExit("%s: the first line is not %s" % (relatif(chemin), " ".join(COLONNES)))
    modeles = [dict(zip(COLONNES, c)) for c in lignes[1:]]
    for n, (c, m) in enumerate(zip(lignes[1:], modeles)):
        if len(c) != len(COLONNES) or m["numero"] != str(n):
            raise SystemExit("%s:%d: not the row of model %d" % (relatif(chemin), n + 2, n))
        for colonne, valeurs in VALEURS.items():
            if m[colonne] not in valeurs:
                raise SystemExit("%s:%d: %s %s is none of %s" % (relatif(chemin), n + 2, colonne,
                                                                 m[colonne], ", ".join(valeurs)))
    return tuple(modeles)


_TABLE = lit_modeles(MODELES_TSV)

# Model names by model number.
MODELES = tuple(m["nom"] for m in _TABLE)
# Fixed ending of each model whose radical 1 is the headword less it.
FINS = MappingProxyType({m["nom"]: m["fin"] for m in _TABLE if m["radical"] == "vedette"})
# Models whose radical 1 is one of the radicals the entry lists (miles,
# fortis...).  Not manus: its listed radicals would be indexed, but its
# radical 1 is rebuilt from the headword, so they could give no form.
RADICAL_LISTE = frozenset(m["nom"] for m in _TABLE if m["radical"] == "radices")
# Models whose listed radicals are perfect radicals and supine radicals: the verbs.
PARFAITS_ET_SUPINS = frozenset(m["nom"] for m in _TABLE if m["index"] == "parfaits-supins")
# The deponents: the verbs whose headword ends in -or (imitor ... potior).
DEPONENTS = frozenset(m for m in PARFAITS_ET_SUPINS if FINS[m].endswith("or"))
NOMS = frozenset(m["nom"] for m in _TABLE if m["categorie"] == CATEGORIE_NOM)
