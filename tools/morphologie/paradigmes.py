"""Paradigm tables: (ending, reading) pairs, built from short names."""
from lectures import C

GENDERS = ['m', 'f', 'n']


def adj212(stem_m, stem_f=None, extra='', with_nom=False):
    """First/second declension adjective endings (bonus, miser, pulcher) on a
    stem; stem_f for the stem of the other forms (miser: 'er' vs 'er').
    with_nom: also the masculine nominative singular 'us'."""
    e = []
    s = stem_m
    t = stem_f if stem_f is not None else stem_m
    if with_nom:
        e.append((s + 'us', C('nom m sg ' + extra)))
    e += [
        (s + 'e', C('voc m sg ' + extra)),
        (s + 'i', C('gen m sg ' + extra)), (s + 'i', C('gen n sg ' + extra)),
        (s + 'o', C('dat abl m sg ' + extra)), (s + 'o', C('dat abl n sg ' + extra)),
        (s + 'um', C('acc m sg ' + extra)), (s + 'um', C('nom voc acc n sg ' + extra)),
        (t + 'a', C('nom voc abl f sg ' + extra)),
        (t + 'ae', C('gen dat f sg ' + extra)),
        (t + 'am', C('acc f sg ' + extra)),
        (s + 'i', C('nom voc m pl ' + extra)),
        (t + 'ae', C('nom voc f pl ' + extra)),
        (t + 'a', C('nom voc acc n pl ' + extra)),
        (s + 'orum', C('gen m pl ' + extra)), (s + 'orum', C('gen n pl ' + extra)),
        (t + 'arum', C('gen f pl ' + extra)),
        (s + 'is', C('dat abl m f n pl ' + extra)),
        (s + 'os', C('acc m pl ' + extra)),
        (t + 'as', C('acc f pl ' + extra)),
    ]
    return e


def us_family(stem, extra):
    """All forms of an adjective in -us, -a, -um (nominative included)."""
    return adj212(stem, extra=extra, with_nom=True)


def comparative(stem, extra='comp', iv='i'):
    """Comparative in -ior, -ius (iv='' for minor, minus)."""
    stem = stem + iv
    return [
        (stem + 'or', C('nom voc m f sg ' + extra)),
        (stem + 'us', C('nom voc acc n sg ' + extra)),
        (stem + 'oris', C('gen m f n sg ' + extra)),
        (stem + 'ori', C('dat m f n sg ' + extra)),
        (stem + 'orem', C('acc m f sg ' + extra)),
        (stem + 'ore', C('abl m f n sg ' + extra)),
        (stem + 'ores', C('nom voc acc m f pl ' + extra)),
        (stem + 'ora', C('nom voc acc n pl ' + extra)),
        (stem + 'orum', C('gen m f n pl ' + extra)),
        (stem + 'oribus', C('dat abl m f n pl ' + extra)),
    ]


def third_istem(stem, extra='', nom_mf=None, nom_n=None, abl_e=False, gen_um=False,
                acc_is=True):
    """Third-declension adjective/participle endings on an oblique stem (fortis,
    acer, participles).  nom_mf / nom_n: nominative forms (full ending) if any."""
    e = []
    if nom_mf:
        for f, abrege in nom_mf:
            e.append((f, C(abrege + ' ' + extra)))
    if nom_n:
        for f, abrege in nom_n:
            e.append((f, C(abrege + ' ' + extra)))
    e += [
        (stem + 'is', C('gen m f n sg ' + extra)),
        (stem + 'i', C('dat abl m f n sg ' + extra)),
        (stem + 'em', C('acc m f sg ' + extra)),
    ]
    if abl_e:
        e.append((stem + 'e', C('abl m f n sg ' + extra)))
    e += [
        (stem + 'es', C('nom voc acc m f pl ' + extra)),
        (stem + 'ia', C('nom voc acc n pl ' + extra)),
        (stem + 'ium', C('gen m f n pl ' + extra)),
    ]
    if gen_um:
        e.append((stem + 'um', C('gen m f n pl ' + extra)))
    e.append((stem + 'ibus', C('dat abl m f n pl ' + extra)))
    if acc_is:
        e.append((stem + 'is', C('acc m f pl ' + extra)))
    return e


def pres_participle(nom, stem, extra='part pres act'):
    """Present participle: nom in -ns, oblique stem in -nt."""
    return [(nom, C('nom voc m f n sg ' + extra)), (nom, C('acc n sg ' + extra))] + \
        third_istem(stem, extra, abl_e=True, gen_um=True, acc_is=True)


def gerund(stem, u=False):
    """Gerund and gerundive on the stem before -ndi (ama-, mone-, lege-, capie-)."""
    e = [(stem + 'ndi', C('ger gen')), (stem + 'ndo', C('ger dat abl')),
         (stem + 'ndum', C('ger acc'))]
    e += adj212(stem + 'nd', extra='adjv', with_nom=True)
    return e
