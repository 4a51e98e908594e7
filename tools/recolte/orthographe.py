"""Spelling: u for v, i for j, as the analyser sees words.

The analyser folds only the lower-case v and j, so a capital stays as the
texts write it: a consonant V before a vowel stays V (Vercingetorix, Veneti),
a vowel V before a consonant becomes U (Ubii), J becomes I (Iulius).
"""

VOYELLES = frozenset("aeiouyAEIOUY")


def orthographe(mot):
    if not mot:
        return mot
    tete, reste = mot[0], mot[1:]
    if tete == "V":
        tete = "V" if reste[:1] in VOYELLES else "U"
    elif tete == "J":
        tete = "I"
    elif tete == "v":
        tete = "u"
    elif tete == "j":
        tete = "i"
    return tete + reste.replace("v", "u").replace("j", "i").replace("V", "U").replace("J", "I")


def radical(s):
    """A stem of the dictionary, respelled; "zzz" (no such stem) gives ""."""
    return "" if s in ("", "zzz") else orthographe(s)
