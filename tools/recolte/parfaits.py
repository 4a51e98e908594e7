"""Perfect radicals: the short ones of the syncopated forms, and the perfects
that the dictionary leaves out but the class or the simple verb gives."""

PREFIXES = tuple(sorted("ab abs ac ad af ag al am an ap ar as at circum co col com con cor de di dif "
                        "dis e ef ex in il im ir inter ob oc of op per prae pro re red se sub suc "
                        "suf sup sur super trans".split(), key=len, reverse=True))
ACTIFS = frozenset({"amo", "moneo", "lego", "capio", "audio"})
# First-conjugation roots whose perfect is in -ui (cubui, domui, sonui, tonui,
# crepui, fricui, micui, secui, uetui, plicui) or in -i (iuui, laui).
RACINES_EN_UI = ("cub", "dom", "son", "ton", "crep", "fric", "mic", "sec", "uet", "plic",
                 "iuu", "lau")
# Verbs that have no perfect at all (ferio, whose perfect is percussi), or that
# the dictionary puts in a class that is not theirs (hisco, hiscere).
SANS_PARFAIT = frozenset({"ferio", "referio", "hisco"})


def parfaits(r3, r1=""):
    """Perfect radicals: a perfect in -iui also has the short form -ii (audiu,audi);
    one in -eui, and the -oui of nosco and its compounds, a short radical for the
    syncopated forms (deleu,dele: delesse; cognou,cogno: cognoram, cognosse)."""
    if not r3:
        return []
    liste = [r3]
    if r3.endswith("iu"):
        liste.append(r3[:-1])
    elif r3.endswith("eu") and len(r3) > 3 and not r1.startswith(r3) and not r1.endswith("ser"):
        # Not when the u belongs to the root (ceueo, desaeuio), nor for sero
        # and its compounds (seui), whose short forms are not used.
        liste.append(r3[:-1])
    elif r3.endswith("ou") and r1.endswith("nosc") and not r1.endswith("ignosc"):
        # ignosco: ignoras, ignorat would be read as its pluperfect.
        liste.append(r3[:-1])
    return liste


def court(r, radicaux):
    """A short perfect radical (audi, dele, cogno) beside its full one."""
    return r[-1:] in ("i", "e", "o") and r + "u" in radicaux


def parfaits_des_composes(entrees):
    """A compound verb that the dictionary gives without perfect (addenso,
    prorito) takes that of its simple verb of the same model, prefixed
    (densaui: addensaui), and its supine stem when it has none: a compound is
    conjugated as its simple verb.  Not from a reduplicated or suppletive
    perfect, which compounds change (cecidi: concidi; tollo, sustuli)."""
    simples = {}
    for e in entrees:
        if e.modele in ACTIFS and e.radicaux and e.vedette == e.vedette.lower() and ", " not in e.vedette \
                and all(r.startswith(e.vedette[:3]) for r in e.radicaux):
            # not a reduplicated or suppletive perfect, which compounds change
            # (cecidi: concidi; sustuli)
            simples.setdefault((e.vedette, e.modele), e)
    for e in entrees:
        if e.modele not in ACTIFS or e.radicaux or ", " in e.vedette or e.sens.startswith(" cf. ") \
                or "(impers.)" in e.sens:
            continue
        for p in PREFIXES:
            s = simples.get((e.vedette[len(p):], e.modele)) if e.vedette.startswith(p) else None
            if s is not None and len(e.vedette) - len(p) >= 4:
                e.radicaux = [p + r for r in s.radicaux]
                if not e.supins:
                    e.supins = [p + r for r in s.supins]
                break
    return entrees


def parfaits_reguliers(entrees):
    """A verb of the first or fourth conjugation that is still without perfect
    (Whitaker's "zzz": baiulo, lippio) takes the regular one of its class
    (baiulaui, lippiui), as dictionaries and grammars conjugate it; the other
    classes have no perfect that the present foretells."""
    for e in entrees:
        if e.radicaux or ", " in e.vedette or e.sens.startswith(" cf. ") or "(impers.)" in e.sens:
            continue
        r1 = e.vedette[:-1]
        if e.vedette in SANS_PARFAIT or r1.endswith("st") and r1[:-2] in PREFIXES:
            continue                # and the compounds of sto: exstiti, substiti
        if e.modele == "amo" and not r1.endswith(RACINES_EN_UI):
            e.radicaux = parfaits(r1 + "au", r1)
        elif e.modele == "audio" and r1.endswith("i"):
            e.radicaux = parfaits(r1 + "u", r1)
    return entrees
