"""Cells, readings and their merging (helper of the data generator)."""
import itertools

GROUPS = ['person', 'case', 'gender', 'number', 'mood', 'tense', 'voice', 'degree']
TERMS = {
    'person': ['1ère personne', '2ème personne', '3ème personne'],
    'case': ['nominatif', 'vocatif', 'accusatif', 'génitif', 'datif', 'ablatif'],
    'gender': ['masculin', 'féminin', 'neutre'],
    'number': ['singulier', 'pluriel'],
    'mood': ['indicatif', 'subjonctif', 'impératif', 'infinitif', 'participe', 'gérondif',
             'adjectif verbal'],
    'tense': ['présent', 'futur', 'imparfait', 'parfait', 'futur antérieur', 'plus-que-parfait'],
    'voice': ['actif', 'passif'],
    'degree': ['positif', 'comparatif', 'superlatif'],
}
SHORT = {
    'nom': ('case', 'nominatif'), 'voc': ('case', 'vocatif'), 'acc': ('case', 'accusatif'),
    'gen': ('case', 'génitif'), 'dat': ('case', 'datif'), 'abl': ('case', 'ablatif'),
    'sg': ('number', 'singulier'), 'pl': ('number', 'pluriel'),
    'm': ('gender', 'masculin'), 'f': ('gender', 'féminin'), 'n': ('gender', 'neutre'),
    'p1': ('person', '1ère personne'), 'p2': ('person', '2ème personne'),
    'p3': ('person', '3ème personne'),
    'pres': ('tense', 'présent'), 'fut': ('tense', 'futur'), 'impf': ('tense', 'imparfait'),
    'pf': ('tense', 'parfait'), 'futant': ('tense', 'futur antérieur'),
    'pqp': ('tense', 'plus-que-parfait'),
    'ind': ('mood', 'indicatif'), 'subj': ('mood', 'subjonctif'), 'imp': ('mood', 'impératif'),
    'inf': ('mood', 'infinitif'), 'part': ('mood', 'participe'), 'ger': ('mood', 'gérondif'),
    'adjv': ('mood', 'adjectif verbal'),
    'act': ('voice', 'actif'), 'pass': ('voice', 'passif'),
    'pos': ('degree', 'positif'), 'comp': ('degree', 'comparatif'), 'sup': ('degree', 'superlatif'),
}


def C(abrege):
    """A reading from short names: 'gen dat sg' -> tuple of frozensets (several
    names of one group make one reading for all of them)."""
    d = {g: set() for g in GROUPS}
    for w in abrege.split():
        g, t = SHORT[w]
        d[g].add(t)
    return tuple(frozenset(d[g]) for g in GROUPS)


def cells(r):
    """The single cells (one value per stated group) of a reading."""
    lists = [sorted(s) if s else [None] for s in r]
    return set(itertools.product(*lists))


def cell_key(c):
    """Sort key of a cell: the paradigm order of its terms (None first)."""
    return tuple(-1 if v is None else TERMS[g].index(v) for g, v in zip(GROUPS, c))


def text(r):
    out = []
    for g, s in zip(GROUPS, r):
        out += [t for t in TERMS[g] if t in s]
    return ' '.join(out)


def _merge(rs, order):
    rs = list(dict.fromkeys(rs))
    changed = True
    while changed:
        changed = False
        for gi in order:
            i = 0
            while i < len(rs):
                j = i + 1
                while j < len(rs):
                    a, b = rs[i], rs[j]
                    if all(a[k] == b[k] for k in range(len(GROUPS)) if k != gi) and a[gi] and b[gi]:
                        rs[i] = tuple(a[k] | b[k] if k == gi else a[k] for k in range(len(GROUPS)))
                        del rs[j]
                        changed = True
                    else:
                        j += 1
                i += 1
    return rs


ORDERS = [
    [1, 0, 5, 4, 2, 3, 6, 7],
    [2, 1, 0, 5, 4, 3, 6, 7],
    [1, 2, 3, 0, 5, 4, 6, 7],
    [0, 4, 5, 1, 2, 3, 6, 7],
]


def merge(readings):
    """Fewest readings covering exactly the same cells, by greedy merging of
    readings that differ in one group only; several group orders are tried."""
    single = []
    for r in readings:
        for c in sorted(cells(r), key=cell_key):
            single.append(tuple(frozenset([v]) if v else frozenset() for v in c))
    single = list(dict.fromkeys(single))
    best = None
    for o in ORDERS:
        m = _merge(single, o)
        if best is None or len(m) < len(best):
            best = m
    # keep paradigm order: by the first position of any of its cells
    pos = {c: i for i, c in enumerate(single)}
    best.sort(key=lambda r: min(pos[tuple(frozenset([v]) if v else frozenset() for v in c)]
                                for c in cells(r)))
    return best
