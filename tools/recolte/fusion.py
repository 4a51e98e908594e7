"""The harvested entries: records kept, mapped and merged into entries, one
per headword and model."""

import collections
import re

from .choix import FREQUENCES_RETENUES, RANG_TRES_RARE, rang, rang_complement
from .citations import cite, pluriel
from .correspondance import Refus, convertit
from .dictionnaire import FREQUENCES, IMPERS
from .gloses import PROVISOIRE, glose, premier_sens_pluriel, sens_fusionne
from .modeles import DEPONENTS, NOMS, PARFAITS_ET_SUPINS, RADICAL_LISTE
from .parfaits import court
from .sources import renvois_de_sens, sens_francais
from .variantes import lie_variantes


def rang_retenu(f, cles_textes, frequences):
    """The rank under which record f is harvested, or None when it is not."""
    rg = rang(f, frequences)
    # A lemma of the texts is kept whatever its frequency, but not a very
    # rare (F) late or medieval one, a homograph that whitakers-words offers
    # beside the classical word (eo, eare "go").  Whitaker dates some
    # classical words late (pretium, iusiurandum, iracundus): those stay.
    du_texte = f.cle() in cles_textes and (f.age in "XABC" or f.freq != "F")
    if rg is None and not du_texte and "F" not in frequences:
        rg = rang_complement(f)
    if rg is None and not du_texte:
        return None
    if rg is None:
        rg = 4 + (FREQUENCES.index(f.freq) if f.freq != "X" else 9)
    return rg


def recolte(fiches, cles_textes, journal, frequences=FREQUENCES_RETENUES):
    """The harvested entries, merged by (headword, model, gender), and the
    count of records refused by reason; each refusal is also a line of journal."""
    par_cle = collections.OrderedDict()
    refus = collections.Counter()
    for f in fiches:
        if f.suite:
            continue                # continues the gloss of the record before it
        rg = rang_retenu(f, cles_textes, frequences)
        if rg is None:
            continue
        try:
            entrees = convertit(f)
        except Refus as e:
            refus[str(e).split(" (")[0] if "(" in str(e) else str(e)] += 1
            journal.append("refus\t%s\t%s\t%s" % (f.cle(), f.freq, e))
            continue
        sens = f.sens
        if f.partie == "N" and re.search(r"\(pl\.\) \([MFN]\)", sens):
            # Whitaker's nouns that copy a plural adjective once per gender
            # (cuncta, cunctum, cunctus "all"): the adjective reads them.
            journal.append("refus\t%s\t%s\tplural of an adjective, per gender" % (f.cle(), f.freq))
            continue
        if f.partie == "V" and f.octet84 == IMPERS:
            sens = "(impers.) " + sens
        for e in entrees:
            ajoute(par_cle, e, f, rg, sens)
    for e in par_cle.values():
        if e.gloses:
            e.sens = PROVISOIRE + sens_fusionne(e.gloses)
        if e.modele in PARFAITS_ET_SUPINS and e.modele not in DEPONENTS:
            # Perfect radicals first, then the short ones (amau; audiu,audi; adoleu,adolu,adole).
            e.radicaux = [r for r in e.radicaux if not court(r, e.radicaux)] + \
                         [r for r in e.radicaux if court(r, e.radicaux)]
    return list(par_cle.values()), refus


def ajoute(par_cle, e, f, rg, sens):
    """Adds entry e, made from record f of rank rg and gloss sens, to the
    entries par_cle {(headword, model): Entree}, or merges it into the one of
    its key."""
    if premier_sens_pluriel(f.sens) and e.modele in RADICAL_LISTE \
            and e.modele in NOMS and e.radicaux:
        # Plural-only noun of a model whose radicals are listed: the
        # headword is the plural, as dictionaries cite it (moenia, maiores).
        e.vedette = pluriel(e)
    renvoi = e.sens if e.sens.startswith(" cf. ") else None
    cle = e.cle()
    if cle in par_cle and RANG_TRES_RARE in (rg, par_cle[cle].rang) \
            and rg != par_cle[cle].rang:
        # A very rare record adds no radical or sense to a commoner
        # entry of the same headword (necui, nectus beside neco).
        if rg == RANG_TRES_RARE:
            return
        del par_cle[cle]
    if cle not in par_cle:
        e.fiches.append(f)
        e.rang = rg
        e.gloses = [] if renvoi else [glose(e.prefixe + sens)]
        par_cle[cle] = e
        return
    a = par_cle[cle]
    if renvoi:
        return
    a.prend_radicaux(e)
    a.fiches.append(f)
    a.pluriel = a.pluriel or e.pluriel
    g = glose(e.prefixe + sens)
    if not a.gloses:            # so far only a reference: the record's own gloss wins
        a.gloses, a.rang, a.sens = [g], rg, ""
    elif rg < a.rang:
        a.gloses.insert(0, g)
        a.rang = rg
        a.genre = e.genre
    elif g not in a.gloses:
        a.gloses.append(g)


def unifie(entrees):
    """One spelling per headword, and one entry per (headword, model).

    The lexicon finds a headword by a search that ignores letter case and then
    keeps only the entries spelled byte for byte like the form, starting at the
    first equal key: of two headwords that differ only in case (Gallus, gallus)
    the one stored second could never be reached.  Such headwords are all
    written in lower case, which the analyser also tries for a capitalised word
    of a text.  Entries that then share (headword, model) are merged, for the
    same reason: a radical rebuilt into a headword leads to the first entry of
    that headword and model only, whose gender the forms also get (populus the
    people, m, and populus the poplar, f: one entry, of the more frequent one's
    gender, with both meanings).
    """
    graphies = collections.defaultdict(set)
    for e in entrees:
        graphies[e.vedette.lower()].add(e.vedette)
    resultat = collections.OrderedDict()
    for e in entrees:
        if len(graphies[e.vedette.lower()]) > 1:
            e.vedette = e.vedette.lower()
        cle = e.cle()
        if cle not in resultat:
            resultat[cle] = e
            continue
        a = resultat[cle]
        a.prend_radicaux(e)
        a.fiches.extend(e.fiches)
        a.pluriel = a.pluriel or e.pluriel
        premier, second = (e, a) if e.rang < a.rang else (a, e)
        a.genre, a.rang = premier.genre, premier.rang
        if premier.sens.startswith(PROVISOIRE) and second.sens.startswith(PROVISOIRE):
            suite = second.sens[len(PROVISOIRE):]
            a.sens = premier.sens + ("" if suite in premier.sens else " | " + suite)
        elif not premier.sens.startswith(PROVISOIRE) and not premier.sens.startswith(" cf. "):
            a.sens = premier.sens
        elif not second.sens.startswith(PROVISOIRE) and not second.sens.startswith(" cf. "):
            a.sens = second.sens
        else:
            a.sens = premier.sens
    return list(resultat.values())


def sans_doublons(entrees, autres):
    """The harvest without the entries that another lexicon file already has
    (same headword and model): the hand-written entry, with its irregular
    forms, is the one to keep. The headwords compare byte for byte: a name
    written by hand (Remus) leaves the common word of its spelling in lower
    case (remus, the oar) to the harvest, since the analyser finds each."""
    return [e for e in entrees if (e.vedette, e.modele) not in autres]


def tres_rares_seuls(entrees, autres=()):
    """The harvest without the very rare entries whose headword, whatever its
    case, another entry has (harvested, or written by hand: `autres`, lower
    case): a rare Stygius or curius would otherwise be merged with the common
    one, or turn a proper name to lower case."""
    vus = {e.vedette.lower() for e in entrees if e.rang != RANG_TRES_RARE} | set(autres)
    return [e for e in entrees if e.rang != RANG_TRES_RARE or e.vedette.lower() not in vus]


def lie(entrees, dossier_sens, variantes=False):
    """The entries merged by spelling, the variants referring to their main
    spelling when asked, and the citations added, by the French meanings of
    dossier_sens."""
    entrees = unifie(entrees)
    if variantes:
        lie_variantes(entrees)
    return cite(entrees, renvois_de_sens(dossier_sens), sens_francais(dossier_sens))
