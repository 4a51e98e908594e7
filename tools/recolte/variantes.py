"""Spelling variants that refer to a main spelling (--variantes, off by default).

Off by default: with a reference, the forms of a variant show the main
headword, which is what a treebank that normalises spellings wants, but a
lexicon that lemmatises each spelling apart (Wiktionary: adsigno, inrideo,
existumo) then misses every form of the variant.
"""

import collections
import re

from .gloses import PROVISOIRE

PREFIXES_NON_ASSIMILES = re.compile(
    r"^(adc|adf|adp|adt|adg|adl|adr|conl|conr|conm|conp|conb|inl|inm|inp|inr|inb|obp|obf|"
    r"subp|subf|subc|subg|exf|aps|ads|opt)")


ASSIMILATIONS = (("adc", "acc"), ("adf", "aff"), ("adg", "agg"), ("adl", "all"), ("adp", "app"),
                 ("adr", "arr"), ("adt", "att"), ("conl", "coll"), ("conr", "corr"),
                 ("conm", "comm"), ("conp", "comp"), ("conb", "comb"), ("inl", "ill"),
                 ("inm", "imm"), ("inp", "imp"), ("inr", "irr"), ("inb", "imb"), ("obp", "opp"),
                 ("obf", "off"), ("subp", "supp"), ("subf", "suff"), ("subc", "succ"),
                 ("subg", "sugg"), ("exf", "eff"), ("aps", "abs"), ("opt", "obt"), ("exs", "ex"))


def forme_normale(vedette):
    """The headword with its prefix assimilated and ex- for exs- (adfero ->
    affero, exspecto -> expecto): two headwords of one model with the same
    normal form are spellings of one word."""
    v = vedette.lower()
    for non, oui in ASSIMILATIONS:
        if v.startswith(non):
            return oui + v[len(non):]
    return v


def penalites(groupe):
    """{headword: how far it is from the classical spelling} for the entries of
    one group of variants; the lowest is the main spelling."""
    penalite = collections.Counter()
    for e in groupe:
        if PREFIXES_NON_ASSIMILES.match(e.vedette.lower()):
            penalite[e.vedette] += 2
        for autre in groupe:
            a, b = e.vedette, autre.vedette
            if len(a) == len(b):
                diff = [(x, y) for x, y in zip(a, b) if x != y]
                k = next((k for k in range(len(a)) if a[k] != b[k]), 0)
                if diff == [("u", "i")] and a[k + 1:k + 2] in ("m", "b", "f") \
                        and a[k + 1:k + 5] != "ment":
                    penalite[a] += 1        # existumo, lubido, carnufex
                elif diff == [("o", "u")] and a[k - 1:k] == "u":
                    penalite[a] += 1        # uolnus, uoltus
            elif len(a) + 1 == len(b):
                k = next((k for k in range(len(a)) if a[k] != b[k]), len(a))
                if a[k:] == b[k + 1:] and (b[k - 2:k + 1] == "exs" or b[k - 1:k + 2] == "cul"):
                    penalite[a] += 1        # exilium for exsilium, periclum for periculum
                if a[k:] == b[k + 1:] and b[k:k + 2] == "ns" and b[k + 2:k + 3] != "t":
                    penalite[b] += 2        # formonsus for formosus (not monstro)
    return penalite


def lie_variantes(entrees):
    """Spelling variants: entries of one model and gender that Whitaker gives
    the same meaning (existumo, existimo; conlega, collega; periclum,
    periculum), or whose headwords differ by the assimilation of their prefix
    or by ex-/exs- (adfero, affero; expecto, exspecto).  One is the main entry,
    the others get the meaning " cf. main" and hand their listed radicals to
    it, so that every form of theirs shows the main headword.  The main one is
    the one of classical spelling by a few rules: assimilated prefixes
    (accedo, colligo, impono, assentior), abs- rather than aps-, i rather than
    the older u before a labial (existimo, libido, carnifex), uu rather than
    uo (uulnus), exs- rather than ex- (exsilium), -culum rather than -clum
    (periculum), -os- rather than -ons- (formosus).  Whitaker's flags do not
    tell spellings apart (formonsus B, formosus C; caupo and copo), so entries
    that the rules do not order stay apart.  Only a main headword that has no
    other entry can be referred to: the reference names a headword, not a
    model.  Returns the number of references made.
    """
    nombre = collections.Counter(e.vedette.lower() for e in entrees)
    par_sens = collections.defaultdict(list)
    par_forme = collections.defaultdict(list)
    for e in entrees:
        if e.fiches and e.sens.startswith(PROVISOIRE) and e.modele not in ("invaria", "sum"):
            f = e.fiches[0]
            par_sens[(e.modele, e.genre, f.partie, f.sens)].append(e)
            par_forme[(e.modele, e.genre, forme_normale(e.vedette))].append(e)
    groupes = list(par_sens.values()) + list(par_forme.values())
    liens = 0
    for groupe in groupes:
        groupe = [e for e in groupe if not e.sens.startswith(" cf. ")]
        if len({e.vedette for e in groupe}) < 2:
            continue
        penalite = penalites(groupe)
        classes = sorted(groupe, key=lambda e: penalite[e.vedette])
        principale = classes[0]
        if penalite[classes[1].vedette] == penalite[principale.vedette]:
            continue                    # nothing tells which spelling is the main one
        if nombre[principale.vedette.lower()] != 1:
            continue
        for e in groupe:
            if e is not principale and e.vedette.lower() != principale.vedette.lower():
                # The variant's listed radicals go to the main entry, so that the
                # forms found through them show the main headword as well.
                principale.prend_radicaux(e)
                e.radicaux, e.supins = [], []
                e.sens = " cf. " + principale.vedette
                liens += 1
    return liens
