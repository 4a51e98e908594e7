"""The paradigm models as the harvest needs them: names, fixed endings, classes."""

MODELES = tuple("uita amicus puer ager templum miles ciuis corpus mare manus res bonus miser "
                "pulcher fortis uetus acer amo moneo lego capio audio sum eo imitor uereor "
                "sequor patior potior pronoms invaria".split())

# Fixed ending of each model whose radical 1 is rebuilt from the headword.
FINS = {"uita": "a", "amicus": "us", "puer": "er", "ager": "er", "templum": "um",
        "manus": "us", "res": "es", "bonus": "us", "miser": "er", "pulcher": "er",
        "acer": "er", "amo": "o", "moneo": "eo", "lego": "o", "capio": "io",
        "audio": "io", "sum": "sum", "eo": "eo", "imitor": "or", "uereor": "eor",
        "sequor": "or", "patior": "ior", "potior": "ior"}
# Models whose radicals are listed in the entry and indexed.
A_RADICAUX = frozenset({"miles", "ciuis", "corpus", "mare", "manus", "fortis", "uetus"})
VERBES = frozenset(MODELES[17:29])
NOMS = frozenset(MODELES[0:11])
ADJECTIFS = frozenset(MODELES[11:17])
DEPONENTS = ("imitor", "uereor", "sequor", "patior", "potior")
