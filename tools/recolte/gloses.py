"""Whitaker's English glosses, which the harvested entries carry as provisional
meanings until sens/ gives them a French one."""

import re

PROVISOIRE = "(provisoire) "
LONGUEUR_SENS = 64


def glose(texte, longueur=LONGUEUR_SENS):
    """Whitaker's English gloss, shortened at a ";" or "," boundary."""
    t = texte.lstrip("|").strip()
    t = "".join(c for c in t if " " <= c <= "~" and c != "\t")
    t = re.sub(r"\bcf\. ", "cf.", t)        # "cf. " marks a reference in the lexicon
    t = re.sub(r"\s+", " ", t).strip(" ;,")
    if len(t) <= longueur:
        return t
    coupe = max(t.rfind(";", 0, longueur), t.rfind(",", 0, longueur))
    if coupe < longueur // 3:
        coupe = t.rfind(" ", 0, longueur)
    return t[:coupe].rstrip(" ;,") if coupe > 0 else t[:longueur]


def sens_fusionne(gloses):
    """The glosses of the records merged into one entry, all of them: each
    record may be a sense of its own (os the mouth and os the bone)."""
    texte = gloses[0]
    for g in gloses[1:]:
        if g and g not in texte:
            texte += " | " + g
    return texte


def premier_sens_pluriel(sens):
    """True when the first sense of the gloss is marked plural: «arms (pl.), weapons»."""
    premier = re.split(r"[;,]", sens.lstrip("|"), maxsplit=1)[0]
    return "(pl.)" in premier
