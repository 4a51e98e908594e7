"""Writes data/irreguliers/*.txt and data/lexique/base.txt.

    python3 tools/morphologie/irreguliers.py [DATA]    (DATA: the data folder, by default data/)

The hand-written entries (pronouns, sum, eo, fero, uolo...) and the irregular
forms that they and some regular entries need.  An irregular form lists only the
readings that the endings of its entry's model do not already give (subtract);
the full paradigms of the irregular verbs are built from the conjugation tables
of verbes.py.  The files it writes are rewritten whole: make a correction here,
then run it again.
"""
import glob
import os
import sys
from collections import OrderedDict
from lectures import C, GROUPS, merge, text
from paradigmes import adj212, comparative, us_family, third_istem, pres_participle, gerund
import verbes as V


FILES = OrderedDict()   # file -> list of (comment or (form, lemma, model, reading))
BASE = []               # (vedette, modele, genre, radicaux, supin, sens, section)


def entry(ved, mod, genre, rad, sup, sens, section):
    BASE.append((ved, mod, genre, rad, sup, sens, section))


def add(fname, lemma, model, pairs, comment=None):
    """pairs: (form, reading) with full forms; merged by form."""
    lst = FILES.setdefault(fname, [])
    if comment:
        lst.append('# ' + comment)
    groups = OrderedDict()
    for f, r in pairs:
        groups.setdefault(f, []).append(r)
    for f, rs in groups.items():
        for r in merge(rs):
            lst.append((f, lemma, model, text(r)))


def S(pairs):
    return [(f, C(s)) for f, s in pairs]


def on(stem, pairs):
    return [(stem + e, r) for e, r in pairs]


# ---------------------------------------------------------------- pronouns
P = 'pronoms.txt'
entry('ego', 'pronoms', '-', '', '', 'je, moi ; au pluriel nos, nous', 'pronoms')
add(P, 'ego', 'pronoms', S([('ego', 'nom sg'), ('mei', 'gen sg'), ('mihi', 'dat sg'), ('mi', 'dat sg'),
                            ('me', 'acc abl sg'), ('memet', 'acc abl sg'), ('mecum', 'abl sg'),
                            ('egomet', 'nom sg'), ('mihimet', 'dat sg'),
                            ('nos', 'nom voc acc pl'), ('nostri', 'gen pl'), ('nostrum', 'gen pl'),
                            ('nobis', 'dat abl pl'), ('nobiscum', 'abl pl'), ('nosmet', 'nom acc pl')]),
    'ego ; nos sous ego (la vedette nos serait lue au singulier)')
entry('tu', 'pronoms', '-', '', '', 'tu, toi ; au pluriel uos, vous', 'pronoms')
add(P, 'tu', 'pronoms', S([('tu', 'nom voc sg'), ('tui', 'gen sg'), ('tibi', 'dat sg'),
                           ('te', 'acc abl sg'), ('tecum', 'abl sg'), ('tute', 'nom voc sg'),
                           ('tete', 'acc abl sg'), ('tibimet', 'dat sg'),
                           ('uos', 'nom voc acc pl'), ('uestri', 'gen pl'), ('uestrum', 'gen pl'),
                           ('uobis', 'dat abl pl'), ('uobiscum', 'abl pl'), ('uosmet', 'nom acc pl')]),
    'tu ; uos sous tu')
entry('sui', 'pronoms', '-', '', '', 'de soi ; sibi, à soi ; se, se, soi (réfléchi)', 'pronoms')
add(P, 'sui', 'pronoms', S([('sui', 'gen sg pl'), ('sibi', 'dat sg pl'), ('se', 'acc abl sg pl'),
                            ('sese', 'acc abl sg pl'), ('secum', 'abl sg pl'), ('semet', 'acc abl sg pl'),
                            ('sibimet', 'dat sg pl')]), 'sui, sibi, se : pas de nominatif')


NOMINATIFS = {'ego': 'nom sg', 'tu': 'nom voc sg', 'is': 'nom m sg', 'hic': 'nom m sg', 'ille': 'nom m sg',
              'iste': 'nom m sg', 'ipse': 'nom m sg', 'idem': 'nom m sg', 'qui': 'nom m sg',
              'quis': 'nom m f sg', 'aliquis': 'nom m f sg', 'quidam': 'nom m sg', 'quisque': 'nom m f sg',
              'quicumque': 'nom m sg', 'quilibet': 'nom m sg', 'quiuis': 'nom m sg', 'quispiam': 'nom m f sg',
              'quisquam': 'nom m f sg', 'quisquis': 'nom m f sg', 'quisnam': 'nom m f sg',
              'uterque': 'nom m sg', 'nemo': 'nom m f sg'}


def demonstr(lemma, table):
    """table: list of (form, short reading) with genders; the headword's own nominative
    first (the headword stage gives it only to the form written in lower case)."""
    first = [(lemma, NOMINATIFS[lemma])] if lemma in NOMINATIFS else []
    add(P, lemma, 'pronoms', S(first + table), lemma)


entry('is', 'pronoms', '-', '', '', 'il, elle ; celui-ci, celle-ci ; ce, cette', 'pronoms')
demonstr('is', [('ea', 'nom f sg'), ('id', 'nom acc n sg'), ('eius', 'gen m f n sg'),
                ('ei', 'dat m f n sg'), ('eum', 'acc m sg'), ('eam', 'acc f sg'),
                ('eo', 'abl m n sg'), ('ea', 'abl f sg'), ('ei', 'nom m pl'), ('ii', 'nom m pl'),
                ('eae', 'nom f pl'), ('ea', 'nom acc n pl'), ('eorum', 'gen m n pl'),
                ('earum', 'gen f pl'), ('eis', 'dat abl m f n pl'), ('iis', 'dat abl m f n pl'),
                ('eos', 'acc m pl'), ('eas', 'acc f pl')])
entry('hic', 'pronoms', '-', '', '', 'celui-ci, celle-ci, ceci ; ce, cette', 'pronoms')
demonstr('hic', [('haec', 'nom f sg'), ('hoc', 'nom acc n sg'), ('huius', 'gen m f n sg'),
                 ('huic', 'dat m f n sg'), ('hunc', 'acc m sg'), ('hanc', 'acc f sg'),
                 ('hoc', 'abl m n sg'), ('hac', 'abl f sg'), ('hi', 'nom m pl'), ('hae', 'nom f pl'),
                 ('haec', 'nom acc n pl'), ('horum', 'gen m n pl'), ('harum', 'gen f pl'),
                 ('his', 'dat abl m f n pl'), ('hos', 'acc m pl'), ('has', 'acc f pl'),
                 ('huiusce', 'gen m f n sg'), ('hisce', 'dat abl m f n pl'), ('hosce', 'acc m pl'),
                 ('hasce', 'acc f pl'), ('hunce', 'acc m sg')])


def ille_like(lemma, st, n_sg, sens):
    entry(lemma, 'pronoms', '-', '', '', sens, 'pronoms')
    demonstr(lemma, [(st + 'a', 'nom f sg'), (n_sg, 'nom acc n sg'), (st + 'ius', 'gen m f n sg'),
                     (st + 'i', 'dat m f n sg'), (st + 'um', 'acc m sg'), (st + 'am', 'acc f sg'),
                     (st + 'o', 'abl m n sg'), (st + 'a', 'abl f sg'), (st + 'i', 'nom m pl'),
                     (st + 'ae', 'nom f pl'), (st + 'a', 'nom acc n pl'), (st + 'orum', 'gen m n pl'),
                     (st + 'arum', 'gen f pl'), (st + 'is', 'dat abl m f n pl'),
                     (st + 'os', 'acc m pl'), (st + 'as', 'acc f pl')])


ille_like('ille', 'ill', 'illud', 'celui-là, celle-là ; il, elle ; ce, cette')
ille_like('iste', 'ist', 'istud', 'celui-ci, celui-là (près de toi) ; ce, cette')
ille_like('ipse', 'ips', 'ipsum', 'même, lui-même, elle-même ; en personne')

entry('idem', 'pronoms', '-', '', '', 'le même, la même', 'pronoms')
demonstr('idem', [('eadem', 'nom f sg'), ('idem', 'nom acc n sg'), ('eiusdem', 'gen m f n sg'),
                  ('eidem', 'dat m f n sg'), ('eundem', 'acc m sg'), ('eumdem', 'acc m sg'),
                  ('eandem', 'acc f sg'), ('eamdem', 'acc f sg'), ('eodem', 'abl m n sg'),
                  ('eadem', 'abl f sg'), ('eidem', 'nom m pl'), ('iidem', 'nom m pl'),
                  ('eaedem', 'nom f pl'), ('eadem', 'nom acc n pl'),
                  ('eorundem', 'gen m n pl'), ('eorumdem', 'gen m n pl'),
                  ('earundem', 'gen f pl'), ('earumdem', 'gen f pl'),
                  ('eisdem', 'dat abl m f n pl'), ('iisdem', 'dat abl m f n pl'),
                  ('isdem', 'dat abl m f n pl'), ('eosdem', 'acc m pl'), ('easdem', 'acc f pl')])

# qui, quae, quod and the forms that quis shares with it
QUI = [('qui', 'nom m pl'), ('quae', 'nom f sg'), ('quod', 'nom acc n sg'), ('cuius', 'gen m f n sg'),
       ('cui', 'dat m f n sg'), ('quem', 'acc m sg'), ('quam', 'acc f sg'), ('quo', 'abl m n sg'),
       ('qua', 'abl f sg'), ('quae', 'nom f pl'), ('quae', 'nom acc n pl'), ('quorum', 'gen m n pl'),
       ('quarum', 'gen f pl'), ('quibus', 'dat abl m f n pl'), ('quos', 'acc m pl'), ('quas', 'acc f pl')]
entry('qui', 'pronoms', '-', '', '', 'qui, lequel (relatif) ; quel ? (interrogatif)', 'pronoms')
demonstr('qui', QUI + [('quis', 'dat abl m f n pl'),
                       ('quicum', 'abl m f n sg'), ('quocum', 'abl m n sg'), ('quacum', 'abl f sg'),
                       ('quibuscum', 'abl m f n pl')])
# qui + que: "quaeque" is also "et quae"; forms found by the irregular stage
# are never stripped of their enclitic, so these readings are given here.
QUE = {'quique', 'quaeque', 'quodque', 'cuique', 'quemque', 'quamque', 'quaque',
       'quorumque', 'quarumque', 'quibusque', 'quosque', 'quasque'}
add(P, 'qui', 'pronoms', [(f + 'que', C(s)) for f, s in QUI if f + 'que' in QUE],
    'qui + que (et qui...) pour les formes qui sont aussi des formes de quisque')
entry('quis', 'pronoms', '-', '', '',
      'qui ? quoi ? (interrogatif) ; quelqu\'un, quelque chose (après si, nisi, ne, num)', 'pronoms')
demonstr('quis', [('quid', 'nom acc n sg'), ('qua', 'nom f sg'), ('qua', 'nom acc n pl')])
FILES[P].append('# les autres formes de quis (cuius, cui, quem, quo...) sont données sous qui')


def qui_compound(lemma, pre, post, sens, n_pron=None, n_adj=None, extra=(), skip=()):
    """Compounds of qui/quis: pre + form + post."""
    entry(lemma, 'pronoms', '-', '', '', sens, 'pronoms')
    rows = []
    for f, s in QUI:
        if f in skip:
            continue
        rows.append((pre + f + post, s))
    if n_pron:
        rows.append((pre + n_pron + post, 'nom acc n sg'))
    if n_adj:
        rows.append((pre + n_adj + post, 'nom acc n sg'))
    rows += list(extra)
    # fix forms that assimilate (quemdam -> quendam, quorumdam -> quorundam)
    demonstr(lemma, rows)


qui_compound('aliquis', 'ali', '', 'quelqu\'un, quelque chose ; quelque (aliqui, aliqua, aliquod)',
             n_pron='quid', n_adj='quod',
             extra=[('aliqui', 'nom m sg'), ('aliqua', 'nom f sg'), ('aliqua', 'nom acc n pl'),
                    ('aliquae', 'nom f pl')],
             skip={'quod', 'quae', 'cuius', 'cui'})
add(P, 'aliquis', 'pronoms', S([('alicuius', 'gen m f n sg'), ('alicui', 'dat m f n sg')]))
qui_compound('quidam', '', 'dam', 'un certain, une certaine ; quelqu\'un', n_pron='quid',
             extra=[('quidam', 'nom m pl'), ('quendam', 'acc m sg'), ('quandam', 'acc f sg'),
                    ('quorundam', 'gen m n pl'), ('quarundam', 'gen f pl')],
             skip={'qui'})
qui_compound('quisque', '', 'que', 'chacun, chacune ; chaque', n_pron='quid',
             extra=[('quicque', 'nom acc n sg'), ('quaeque', 'nom f sg'), ('quaeque', 'nom f pl'),
                    ('quaeque', 'nom acc n pl'), ('quique', 'nom m pl')], skip={'qui', 'quae'})
qui_compound('quicumque', '', 'cumque', 'quiconque, quel que soit celui qui ; quel que soit',
             extra=[('quicumque', 'nom m pl'), ('quidcumque', 'nom acc n sg'),
                    ('quaecumque', 'nom f sg'), ('quaecumque', 'nom f pl'), ('quaecumque', 'nom acc n pl')],
             skip={'qui', 'quae'})
qui_compound('quilibet', '', 'libet', 'n\'importe qui, n\'importe lequel', n_pron='quid',
             extra=[('quilibet', 'nom m pl')], skip={'qui'})
qui_compound('quiuis', '', 'uis', 'n\'importe qui, qui l\'on voudra', n_pron='quid',
             extra=[('quiuis', 'nom m pl')], skip={'qui'})
qui_compound('quispiam', '', 'piam', 'quelqu\'un, quelque chose', n_pron='quid',
             extra=[('quaepiam', 'nom f sg')], skip={'qui', 'quae', 'quorum', 'quarum', 'quos', 'quas'})
entry('quisquam', 'pronoms', '-', '', '', 'quelqu\'un, quelque chose (dans une phrase négative)', 'pronoms')
demonstr('quisquam', [('quicquam', 'nom acc n sg'), ('quidquam', 'nom acc n sg'),
                      ('cuiusquam', 'gen m f n sg'), ('cuiquam', 'dat m f n sg'),
                      ('quemquam', 'acc m f sg'), ('quoquam', 'abl m n sg')])
entry('quisquis', 'pronoms', '-', '', '', 'quiconque, quoi que ce soit qui', 'pronoms')
demonstr('quisquis', [('quidquid', 'nom acc n sg'), ('quicquid', 'nom acc n sg'),
                      ('quemquem', 'acc m sg'), ('quoquo', 'abl m n sg'), ('cuicuimodi', 'gen m f n sg')])
qui_compound('quisnam', '', 'nam', 'qui donc ? quoi donc ?', n_pron='quid',
             extra=[('quinam', 'nom m sg'), ('quinam', 'nom m pl')], skip={'qui'})
entry('uterque', 'pronoms', '-', '', '', 'chacun des deux, l\'un et l\'autre', 'pronoms')
demonstr('uterque', [('utraque', 'nom f sg'), ('utrumque', 'nom acc n sg'), ('utriusque', 'gen m f n sg'),
                     ('utrique', 'dat m f n sg'), ('utrumque', 'acc m sg'), ('utramque', 'acc f sg'),
                     ('utroque', 'abl m n sg'), ('utraque', 'abl f sg'), ('utrique', 'nom m pl'),
                     ('utraeque', 'nom f pl'), ('utraque', 'nom acc n pl'), ('utrorumque', 'gen m n pl'),
                     ('utrarumque', 'gen f pl'), ('utrisque', 'dat abl m f n pl'),
                     ('utrosque', 'acc m pl'), ('utrasque', 'acc f pl')])
entry('nemo', 'pronoms', '-', '', '', 'personne, aucun', 'pronoms')
demonstr('nemo', [('neminis', 'gen m f sg'), ('nemini', 'dat m f sg'), ('neminem', 'acc m f sg'),
                  ('nemine', 'abl m f sg')])
entry('nihil', 'pronoms', '-', '', '', 'rien', 'pronoms')
demonstr('nihil', [('nihil', 'nom acc n sg'), ('nil', 'nom acc n sg'), ('nihilum', 'nom acc n sg'),
                   ('nihili', 'gen n sg'), ('nihilo', 'dat abl n sg')])
entry('duo', 'pronoms', '-', '', '', 'deux', 'pronoms')
demonstr('duo', [('duo', 'nom voc acc m n pl'), ('duae', 'nom voc f pl'), ('duorum', 'gen m n pl'),
                 ('duum', 'gen m f n pl'), ('duarum', 'gen f pl'), ('duobus', 'dat abl m n pl'),
                 ('duabus', 'dat abl f pl'), ('duos', 'acc m pl'), ('duas', 'acc f pl')])
entry('ambo', 'pronoms', '-', '', '', 'tous les deux, les deux ensemble', 'pronoms')
demonstr('ambo', [('ambo', 'nom voc acc m n pl'), ('ambae', 'nom voc f pl'), ('amborum', 'gen m n pl'),
                  ('ambarum', 'gen f pl'), ('ambobus', 'dat abl m n pl'), ('ambabus', 'dat abl f pl'),
                  ('ambos', 'acc m pl'), ('ambas', 'acc f pl')])
entry('tres', 'pronoms', '-', '', '', 'trois', 'pronoms')
demonstr('tres', [('tres', 'nom voc acc m f pl'), ('tris', 'acc m f pl'), ('tria', 'nom voc acc n pl'),
                  ('trium', 'gen m f n pl'), ('tribus', 'dat abl m f n pl')])
entry('mille', 'invaria', '-', '', '', 'mille ; au pluriel milia, des milliers', 'invariables')
add(P, 'mille', 'invaria', S([('milia', 'nom voc acc n pl'), ('millia', 'nom voc acc n pl'),
                              ('milium', 'gen n pl'), ('millium', 'gen n pl'),
                              ('milibus', 'dat abl n pl'), ('millibus', 'dat abl n pl')]),
    'mille, indéclinable au singulier ; milia, ium au pluriel')

# ---------------------------------------------------------------- adjectives
A = 'adjectifs.txt'
IUS = [('unus', 'un, un seul'), ('solus', 'seul'), ('totus', 'tout entier, tout'),
       ('nullus', 'aucun, nul'), ('ullus', 'quelque, un seul (phrase négative)')]
for lem, sens in IUS:
    st = lem[:-2]
    entry(lem, 'bonus', '-', '', '', sens, 'adjectifs')
    add(A, lem, 'bonus', S([(st + 'ius', 'gen m f n sg'), (st + 'i', 'dat m f n sg'), (st + 'i', 'nom voc m pl')]),
        '%s : génitif en -ius, datif en -i' % lem)
entry('alius', 'bonus', '-', '', '', 'autre (quand il y en a plusieurs)', 'adjectifs')
add(A, 'alius', 'bonus', S([('alius', 'nom m sg'), ('alius', 'gen m f n sg'), ('alii', 'dat m f n sg'), ('alii', 'nom voc m pl'), ('aliud', 'nom voc acc n sg')]),
    'alius, alia, aliud')
entry('alter', 'miser', '-', '', '', 'l\'autre (de deux), le second', 'adjectifs')
add(A, 'alter', 'miser', S([('alterius', 'gen m f n sg'), ('alteri', 'dat m f n sg')]), 'alter, altera, alterum')
entry('uter', 'pulcher', '-', '', '', 'lequel des deux ? ; celui des deux qui', 'adjectifs')
add(A, 'uter', 'pulcher', S([('utrius', 'gen m f n sg'), ('utri', 'dat m f n sg')]), 'uter, utra, utrum')
entry('neuter', 'pulcher', '-', '', '', 'ni l\'un ni l\'autre, aucun des deux', 'adjectifs')
add(A, 'neuter', 'pulcher', S([('neutrius', 'gen m f n sg'), ('neutri', 'dat m f n sg')]),
    'neuter, neutra, neutrum')
entry('meus', 'bonus', '-', '', '', 'mon, ma, mien', 'adjectifs')
add(A, 'meus', 'bonus', S([('mi', 'voc m sg')]), 'meus : vocatif mi')


def comp_irr(lem, sens, comp_stem, sups, iv='i'):
    """Irregular comparative (comp_stem + ior) and superlatives (stems + us)."""
    entry(lem, 'bonus', '-', '', '', sens, 'adjectifs')
    pairs = comparative(comp_stem, iv=iv) if comp_stem else []
    for s in sups:
        pairs += us_family(s, 'sup')
    add(A, lem, 'bonus', pairs, '%s : %ssuperlatif %s' % (
        lem, 'comparatif %s, ' % pairs[0][0] if comp_stem else '', ', '.join(s + 'us' for s in sups)))


comp_irr('bonus', 'bon, brave, honnête', 'mel', ['optim', 'optum'])
comp_irr('malus', 'mauvais, méchant', 'pe', ['pessim', 'pessum'])
comp_irr('magnus', 'grand', 'ma', ['maxim', 'maxum'])
comp_irr('paruus', 'petit', 'min', ['minim', 'minum'], iv='')
comp_irr('superus', 'qui est en haut, d\'en haut', None, ['summ', 'suprem'])
comp_irr('inferus', 'qui est en bas, d\'en bas', None, ['infim', 'im'])
comp_irr('exterus', 'extérieur, étranger', None, ['extrem', 'extim'])
comp_irr('posterus', 'suivant, qui vient après', None, ['postrem', 'postum'])
entry('multus', 'bonus', '-', '', '', 'nombreux ; beaucoup de', 'adjectifs')
add(A, 'multus', 'bonus', S([('plus', 'nom acc n sg comp'), ('pluris', 'gen n sg comp'),
                             ('plure', 'abl n sg comp'),
                             ('plures', 'nom acc m f pl comp'), ('plura', 'nom acc n pl comp'),
                             ('plurium', 'gen m f n pl comp'), ('pluribus', 'dat abl m f n pl comp')]) +
    us_family('plurim', 'sup') + us_family('plurum', 'sup'),
    'multus : comparatif plus, pluris ; superlatif plurimus')

# ---------------------------------------------------------------- verbs
import desinences as gen_des
from lectures import cells, cell_key


def model_r1(model):
    """Radical-1 endings of a model, as (ending, reading)."""
    for rad, pairs in gen_des.MODELS[model][1]:
        if rad == 1:
            return pairs
    return []


def subtract(true_pairs, model, radical):
    """The readings of true_pairs (full form, reading) that the model's radical
    1 endings on `radical` do not give already."""
    gen = {}
    for e, r in model_r1(model):
        gen.setdefault(radical + e, set()).update(cells(r))
    out = []
    for f, r in true_pairs:
        miss = cells(r) - gen.get(f, set())
        for c in sorted(miss, key=cell_key):
            out.append((f, tuple(frozenset([v]) if v else frozenset() for v in c)))
    return out


def table(act=None, pas=None, nominal=None, stem=''):
    """Full forms from tables in the shape of verbes.ACT / PASS."""
    e = []
    if act:
        V.ACT['_'] = act
        e += V.active('_')
    if pas:
        V.PASS['_'] = pas
        e += V.passive('_')
    if nominal:
        e += nominal
    return [(stem + f, r) for f, r in e]


def no1sg(pairs, form):
    return [(f, r) for f, r in pairs if not (f == form and r == C('p1 sg ind pres act'))]


VB = 'verbes.txt'

# sum and compounds
SUMS = [('sum', 'fu', 'fut', 'être'), ('absum', 'abfu,afu', 'abfut,afut', 'être absent, être éloigné'),
        ('adsum', 'adfu,affu', 'adfut,affut', 'être présent, assister'),
        ('desum', 'defu', 'defut', 'manquer, faire défaut'), ('insum', 'infu', '', 'être dans, se trouver dans'),
        ('intersum', 'interfu', 'interfut', 'être entre, prendre part à ; interest : il importe'),
        ('obsum', 'obfu,offu', 'obfut,offut', 'être un obstacle, nuire'),
        ('praesum', 'praefu', 'praefut', 'être à la tête de, commander'),
        ('prosum', 'profu', 'profut', 'être utile, servir'),
        ('subsum', '', '', 'être dessous, être proche'),
        ('supersum', 'superfu', 'superfut', 'être de reste, survivre'),
        ('possum', 'potu', '', 'pouvoir')]
for v, pf, sp, sens in SUMS:
    entry(v, 'sum', '-', pf, sp, sens, 'verbes')
SUM_TRUE = gen_des.SUM_R1
# possum: pot- before e, pos- before s
pos = []
for f, r in SUM_TRUE:
    if f == 'fore' or f.startswith('for'):
        continue
    if f.startswith('e'):
        ff = 'pot' + f
        if f.startswith('ess'):
            ff = 'poss' + f[3:]       # possem, posse
        pos.append((ff, r))
    else:
        pos.append(('pos' + f, r))
pos = [(f, r) for f, r in pos if 'impératif' not in text(r)]
pos.append(('potis', C('p2 sg ind pres act')))
pos += pres_participle('potens', 'potent')
add(VB, 'possum', 'sum', subtract(pos, 'sum', 'pos'), 'possum : pot- devant e, pos- devant s ; potens')
pro = [('prod' + f if f.startswith('e') else 'pro' + f, r) for f, r in SUM_TRUE]
add(VB, 'prosum', 'sum', subtract(pro, 'sum', 'pro'), 'prosum : prod- devant e')
add(VB, 'absum', 'sum', [('a' + f, r) for f, r in SUM_TRUE if f.startswith('for')] +
    pres_participle('absens', 'absent'), 'absum : afore, aforem ; participe absens')
add(VB, 'praesum', 'sum', pres_participle('praesens', 'praesent'), 'praesum : participe praesens')
add(VB, 'sum', 'sum', S([('siem', 'p1 sg subj pres act'), ('sies', 'p2 sg subj pres act'),
                         ('siet', 'p3 sg subj pres act'), ('sient', 'p3 pl subj pres act'),
                         ('escit', 'p3 sg ind fut act')]), 'sum : formes anciennes')

# eo and compounds
entry('eo', 'eo', '-', 'i', '', 'aller', 'verbes')
EO_IU = [(f, r) for f, r in V.PERFECT]
add(VB, 'eo', 'eo', on('iu', EO_IU) + us_family('itur', 'part fut act') +
    S([('itum', 'nom acc n sg part pf pass'), ('itu', 'abl sg')]),
    'eo : parfait en iu- (iui, iuit...), participe futur iturus, itum')
EOC = [('abeo', 's\'en aller, partir', False), ('adeo', 'aller vers, aborder ; affronter', True),
       ('circumeo', 'faire le tour de, entourer', True), ('exeo', 'sortir', False),
       ('ineo', 'entrer dans ; commencer', True), ('intereo', 'périr, disparaître', False),
       ('obeo', 'aller au-devant de ; affronter ; mourir', True), ('pereo', 'périr, être perdu', False),
       ('praetereo', 'passer devant ; passer sous silence', True), ('prodeo', 's\'avancer, paraître', False),
       ('redeo', 'revenir, retourner', False), ('subeo', 'aller sous ; subir ; s\'approcher', True),
       ('transeo', 'traverser, passer', True)]
for v, sens, trans in EOC:
    p = v[:-2]
    if p == 'circum':
        pf = 'circumi,circumiu'
    else:
        pf = p + 'i,' + p + 'iu'
    entry(v, 'eo', '-', pf, p + 'it' if trans else '', sens, 'verbes')
    if not trans:
        add(VB, v, 'eo', us_family(p + 'itur', 'part fut act'), '%s : participe futur %siturus' % (v, p))
# queo, nequeo: model sum with their present system listed whole, like fero.
# Under moneo the model built false forms on qu-, nequ-: neque (the
# conjunction) as an imperative, quet, quebam.  They have no imperative and
# no participle in use; the perfect (quiui, quii, nequiuit) comes from the
# model's radical-2 endings.
for v, sens in [('queo', 'pouvoir'), ('nequeo', 'ne pas pouvoir')]:
    st = v[:-2]
    entry(v, 'sum', '-', st + 'iu,' + st + 'i', '', sens, 'verbes')
    true = table(act=V.ACT['eo'], stem=st)
    true = [(f, r) for f, r in true if 'impératif' not in text(r) and 'participe' not in text(r)]
    add(VB, v, 'sum', true +
        [(st + 'isse', C('inf pf act')), (st + 'issem', C('p1 sg subj pqp act')),
         (st + 'isset', C('p3 sg subj pqp act')), (st + 'issent', C('p3 pl subj pqp act'))],
        '%s : quis, quit, quibam, quibo, %sam, quirem, quire' % (v, st + 'e'))

# fero and its compounds, uolo, nolo, malo: model sum.  Their headwords do not
# end in -sum, so no radical-1 ending of the model ever reaches them: the whole
# present system is listed here, and only the perfect system comes from the
# model (its radical-2 and radical-3 endings on the entry's radicals: tul-i,
# lat-us, lat-urus, uolu-i).  Under lego the model built false forms from fer-,
# uol-, mal- (fere, ferit, feris, male, mali, noli as an infinitive...).
FER_ACT = dict(V.ACT['c'])
FER_ACT.update(pres=[None, 's', 't', 'imus', 'tis', 'unt'],
               isbj=['rem', 'res', 'ret', 'remus', 'retis', 'rent'],
               imp=('', 'te', 'to', 'tote', 'unto'), inf=['re'])
FER_PAS = dict(V.PASS['c'])
FER_PAS.update(pres=['or', ['ris', 're'], 'tur', 'imur', 'imini', 'untur'],
               fut=['ar', ['eris', 'ere'], 'etur', 'emur', 'emini', 'entur'],
               isbj=['rer', ['reris', 'rere'], 'retur', 'remur', 'remini', 'rentur'],
               imp=('re', 'imini', 'tor', None, 'untor'), inf=['ri', 'rier'])
# headword, prefixes as spelled before fer- (the first is the headword's),
# perfect radicals, supine radicals, meaning
FEROS = [('fero', [''], 'tul', 'lat', 'porter ; supporter ; rapporter, dire'),
         ('affero', ['af', 'ad'], 'attul,adtul', 'allat,adlat', 'apporter ; annoncer'),
         ('antefero', ['ante'], 'antetul', 'antelat', 'porter devant ; préférer'),
         ('aufero', ['au'], 'abstul', 'ablat', 'emporter, enlever'),
         ('circumfero', ['circum'], 'circumtul', 'circumlat', 'porter autour'),
         ('confero', ['con'], 'contul', 'collat,conlat', 'réunir ; comparer ; se conferre : se rendre'),
         ('defero', ['de'], 'detul', 'delat', 'porter, apporter ; déférer, dénoncer'),
         ('differo', ['dif'], 'distul', 'dilat', 'disperser ; différer, remettre'),
         ('effero', ['ef'], 'extul', 'elat', 'porter dehors ; élever, exalter'),
         ('infero', ['in'], 'intul', 'illat,inlat', 'porter dans ; causer ; bellum inferre : attaquer'),
         ('offero', ['of'], 'obtul', 'oblat', 'présenter, offrir'),
         ('perfero', ['per'], 'pertul', 'perlat', 'porter jusqu\'au bout ; supporter ; annoncer'),
         ('praefero', ['prae'], 'praetul', 'praelat', 'porter devant ; préférer'),
         ('profero', ['pro'], 'protul', 'prolat', 'porter en avant ; produire ; différer'),
         ('refero', ['re'], 'rettul,retul', 'relat', 'rapporter ; rendre ; raconter'),
         ('suffero', ['suf'], 'sustul', 'sublat', 'supporter, endurer'),
         ('transfero', ['trans'], 'transtul', 'translat,tralat', 'transporter, transférer')]
for v, ps, pf, sp, sens in FEROS:
    entry(v, 'sum', '-', pf, sp, sens, 'verbes')
    forms = []
    for p in ps:
        st = p + 'fer'
        if st + 'o' != v:
            forms.append((st + 'o', C('p1 sg ind pres act')))
        forms += table(act=FER_ACT, pas=FER_PAS, nominal=V.nominal('c'), stem=st)
    st = ps[0] + 'fer'
    add(VB, v, 'sum', forms, '%s : %ss, %st, %sre... (%s)' % (v, st, st, st, ', '.join(
        p + 'fer-' for p in ps)))


def persons(forms, abrege):
    return V.fin(forms, abrege)


def uolo_like(v, forms, sens):
    entry(v, 'sum', '-', v[:-1] + 'u', '', sens, 'verbes')
    add(VB, v, 'sum', forms, v)


UOLO = (persons([None, 'uis', ['uult', 'uolt'], 'uolumus', ['uultis', 'uoltis'], 'uolunt'], 'ind pres act') +
        persons(['uolebam', 'uolebas', 'uolebat', 'uolebamus', 'uolebatis', 'uolebant'], 'ind impf act') +
        persons(['uolam', 'uoles', 'uolet', 'uolemus', 'uoletis', 'uolent'], 'ind fut act') +
        persons(['uelim', 'uelis', 'uelit', 'uelimus', 'uelitis', 'uelint'], 'subj pres act') +
        persons(['uellem', 'uelles', 'uellet', 'uellemus', 'uelletis', 'uellent'], 'subj impf act') +
        [('uelle', C('inf pres act'))] + pres_participle('uolens', 'uolent'))
uolo_like('uolo', UOLO, 'vouloir')
NOLO = (persons([None, None, None, 'nolumus', None, 'nolunt'], 'ind pres act') +
        persons([None, 'neuis', 'neuolt'], 'ind pres act') +
        persons(['nolebam', 'nolebas', 'nolebat', 'nolebamus', 'nolebatis', 'nolebant'], 'ind impf act') +
        persons(['nolam', 'noles', 'nolet', 'nolemus', 'noletis', 'nolent'], 'ind fut act') +
        persons(['nolim', 'nolis', 'nolit', 'nolimus', 'nolitis', 'nolint'], 'subj pres act') +
        persons(['nollem', 'nolles', 'nollet', 'nollemus', 'nolletis', 'nollent'], 'subj impf act') +
        V.imper('noli', 'nolite', 'nolito', 'nolitote', 'nolunto', 'act') +
        [('nolle', C('inf pres act'))] + pres_participle('nolens', 'nolent'))
uolo_like('nolo', NOLO, 'ne pas vouloir ; noli + infinitif : ne... pas')
MALO = (persons([None, 'mauis', 'mauult', 'malumus', 'mauultis', 'malunt'], 'ind pres act') +
        persons(['malebam', 'malebas', 'malebat', 'malebamus', 'malebatis', 'malebant'], 'ind impf act') +
        persons(['malam', 'males', 'malet', 'malemus', 'maletis', 'malent'], 'ind fut act') +
        persons(['malim', 'malis', 'malit', 'malimus', 'malitis', 'malint'], 'subj pres act') +
        persons(['mallem', 'malles', 'mallet', 'mallemus', 'malletis', 'mallent'], 'subj impf act') +
        [('malle', C('inf pres act'))])
uolo_like('malo', MALO, 'préférer, aimer mieux')

# for (fari), a defective deponent: model sum with every form listed, as for
# fero.  Under imitor the model built false forms on its radical f-: fere
# (the adverb) as a subjunctive, feris, fer.  Its perfect participle is read
# as active, like that of the deponents.
FOR = (S([('for', 'p1 sg ind pres act'), ('fatur', 'p3 sg ind pres act'),
          ('fantur', 'p3 pl ind pres act'), ('fabor', 'p1 sg ind fut act'),
          ('fabitur', 'p3 sg ind fut act'), ('fare', 'p2 sg imp pres act'),
          ('fari', 'inf pres act'), ('farier', 'inf pres act'), ('fatu', 'abl sg')]) +
       pres_participle('fans', 'fant') + gerund('fa') +
       adj212('fat', extra='part pf act', with_nom=True) +
       adj212('fatur', extra='part fut act', with_nom=True))
entry('for', 'sum', '-', '', '', 'parler, dire', 'verbes')
add(VB, 'for', 'sum', FOR, 'for : fatur, fari, fatus (défectif)')

# fio (model audio)
entry('fio', 'audio', '-', '', '', 'devenir ; être fait ; arriver', 'verbes')
FIO = (table(act=V.ACT['i'], stem='f') )
FIO = [(f, r) for f, r in FIO if not f.startswith('fir') and f != 'fire' and not f.startswith('fib')]
FIO += persons(['fierem', 'fieres', 'fieret', 'fieremus', 'fieretis', 'fierent'], 'subj impf act')
FIO += [('fieri', C('inf pres act'))]
add(VB, 'fio', 'audio', subtract(FIO, 'audio', 'f'), 'fio : fieri, fierem (le reste vient du modèle audio)')

# edo 'eat' (model lego): athematic forms
entry('edo', 'lego', '-', 'ed', 'es,ess', 'manger', 'verbes')
add(VB, 'edo', 'lego', persons([None, 'es', 'est', None, 'estis', None], 'ind pres act') +
    persons(['essem', 'esses', 'esset', 'essemus', 'essetis', 'essent'], 'subj impf act') +
    V.imper('es', 'este', 'esto', 'estote', None, 'act') +
    [('esse', C('inf pres act')), ('estur', C('p3 sg ind pres pass')), ('essetur', C('p3 sg subj impf pass'))] +
    persons(['edim', 'edis', 'edit', 'edimus', 'editis', 'edint'], 'subj pres act'),
    'edo : es, est, esse, essem (manger)')

# imperatives without -e
for v, pf, sp, sens, imp in [('dico', 'dix', 'dict', 'dire', 'dic'), ('duco', 'dux', 'duct',
                             'conduire ; penser, estimer', 'duc'), ('facio', 'fec', 'fact', 'faire', 'fac')]:
    mod = 'capio' if v == 'facio' else 'lego'
    entry(v, mod, '-', pf, sp, sens, 'verbes')
    add(VB, v, mod, [(imp, C('p2 sg imp pres act'))], '%s : impératif %s' % (v, imp))
add(VB, 'dico', 'lego', [('dixti', C('p2 sg ind pf act')), ('dixe', C('inf pf act'))], 'dico : dixti, dixe')

# coepio: its perfect system only (model lego; the forms come from radicals 2 and 3)
entry('coepio', 'lego', '-', 'coep', 'coept', 'commencer (coepi, coepisse)', 'verbes')

# defective verbs, without a model of their own (invariable: all forms here)
entry('inquam', 'invaria', '-', '', '', 'dis-je ; inquit : dit-il', 'verbes')
add(VB, 'inquam', 'invaria', persons(['inquam', 'inquis', 'inquit', 'inquimus', 'inquitis', 'inquiunt'],
                                     'ind pres act') +
    persons([None, None, 'inquiebat', None, None, 'inquiebant'], 'ind impf act') +
    persons([None, 'inquies', 'inquiet'], 'ind fut act') +
    persons(['inquii', 'inquisti', 'inquit'], 'ind pf act') +
    persons([None, None, 'inquiat'], 'subj pres act') +
    V.imper('inque', None, 'inquito', None, None, 'act'), 'inquam, inquis, inquit')
for v, st, sens, extra in [('memini', 'memin', 'se souvenir', V.imper(None, None, 'memento', 'mementote', None, 'act')),
                           ('odi', 'od', 'haïr', us_family('osur', 'part fut act'))]:
    entry(v, 'invaria', '-', '', '', sens, 'verbes')
    add(VB, v, 'invaria', on(st, V.PERFECT) + extra, '%s : parfait seul' % v)
add(VB, 'odi', 'invaria', us_family('os', 'part pf act'))

# ---------------------------------------------------------------- nouns
NM = 'noms.txt'
entry('domus', 'manus', 'f', '', '', 'maison ; domi : à la maison', 'noms')
add(NM, 'domus', 'manus', S([('domi', 'gen sg'), ('domo', 'abl sg'), ('domos', 'acc pl'),
                             ('domorum', 'gen pl')]), 'domus : formes de la 2e déclinaison')
entry('uis', 'ciuis', 'f', '', '', 'force, violence ; pl. uires : les forces', 'noms')
add(NM, 'uis', 'ciuis', S([('uis', 'nom voc gen sg'), ('uim', 'acc sg'), ('ui', 'dat abl sg'),
                           ('uires', 'nom voc acc pl'), ('uiris', 'acc pl'), ('uirium', 'gen pl'),
                           ('uiribus', 'dat abl pl')]), 'uis, uim, ui ; uires, uirium')
entry('Iuppiter', 'miles', 'm', 'Iou', '', 'Jupiter', 'noms')
add(NM, 'Iuppiter', 'miles', S([('Iuppiter', 'voc sg'), ('Iupiter', 'nom voc sg')]), 'Iuppiter, Iouis')
entry('bos', 'miles', 'm', 'bou', '', 'bœuf, vache', 'noms')
add(NM, 'bos', 'miles', S([('boum', 'gen pl'), ('bobus', 'dat abl pl'), ('bubus', 'dat abl pl')]),
    'bos, bouis : boum, bobus/bubus')
entry('deus', 'amicus', 'm', '', '', 'dieu', 'noms')
add(NM, 'deus', 'amicus', S([('deus', 'nom voc sg'), ('di', 'nom voc pl'), ('dii', 'nom voc pl'),
                             ('dis', 'dat abl pl'), ('diis', 'dat abl pl'), ('deum', 'gen pl')]),
    'deus : di, dii, dis, diis, deum')
for v, sens in [('uir', 'homme (par opposition à la femme) ; mari ; guerrier'),
                ('triumuir', 'triumvir'), ('decemuir', 'décemvir')]:
    entry(v, 'miles', 'm', '', '', sens, 'noms')
    st = v
    add(NM, v, 'miles', S([(st, 'nom voc sg'), (st + 'i', 'gen sg'), (st + 'o', 'dat abl sg'),
                           (st + 'um', 'acc sg'), (st + 'i', 'nom voc pl'), (st + 'orum', 'gen pl'),
                           (st + 'um', 'gen pl'), (st + 'is', 'dat abl pl'), (st + 'os', 'acc pl')]),
        '%s, %si (2e déclinaison ; classé miles faute de finale en -er)' % (v, v))
entry('filius', 'amicus', 'm', '', '', 'fils', 'noms')
add(NM, 'filius', 'amicus', S([('fili', 'voc gen sg')]), 'filius : fili')
for v, sens in [('filia', 'fille'), ('dea', 'déesse')]:
    entry(v, 'uita', 'f', '', '', sens, 'noms')
    add(NM, v, 'uita', S([(v[:-1] + 'abus', 'dat abl pl')]), '%s : %sabus' % (v, v[:-1]))
entry('familia', 'uita', 'f', '', '', 'ensemble des esclaves, maison ; famille', 'noms')
add(NM, 'familia', 'uita', S([('familias', 'gen sg')]), 'pater familias')
for v, sens in [('locus', 'lieu, endroit ; rang'), ('iocus', 'plaisanterie, jeu')]:
    entry(v, 'amicus', 'm', '', '', sens, 'noms')
    add(NM, v, 'amicus', S([(v[:-2] + 'a', 'nom voc acc n pl')]), '%s : pluriel neutre %sa' % (v, v[:-2]))
for v, sens in [('cornu', 'corne ; aile (d\'une armée)'), ('genu', 'genou')]:
    entry(v, 'corpus', 'n', '', '', sens, 'noms')
    st = v[:-1]
    add(NM, v, 'corpus', S([(v, 'nom voc acc sg'), (v, 'dat abl sg'), (st + 'us', 'gen sg'), (st + 'ui', 'dat sg'),
                            (st + 'ua', 'nom voc acc pl'), (st + 'uum', 'gen pl'), (st + 'ibus', 'dat abl pl')]),
        '%s, %sus : 4e déclinaison neutre (classé corpus)' % (v, st))
entry('sus', 'miles', 'm', 'su', '', 'porc, truie', 'noms')
add(NM, 'sus', 'miles', S([('subus', 'dat abl pl')]), 'sus, suis : subus')
entry('uas', 'corpus', 'n', 'uas', '', 'vase, récipient', 'noms')
add(NM, 'uas', 'corpus', S([('uasorum', 'gen pl'), ('uasis', 'dat abl pl')]), 'uas, uasis : pluriel uasa, uasorum')
entry('senex', 'miles', 'm', 'sen', '', 'vieillard', 'noms')
entry('iter', 'corpus', 'n', 'itiner', '', 'chemin ; voyage ; marche', 'noms')
entry('caro', 'ciuis', 'f', 'carn', '', 'chair, viande', 'noms')
entry('nix', 'ciuis', 'f', 'niu', '', 'neige', 'noms')


def write(ROOT):
    os.makedirs(os.path.join(ROOT, 'irreguliers'), exist_ok=True)
    head = {
        'pronoms.txt': 'Pronoms et déterminants (modèle pronoms) : toutes leurs formes.',
        'adjectifs.txt': 'Adjectifs : génitif en -ius, comparatifs et superlatifs irréguliers.',
        'verbes.txt': 'Verbes : sum, possum, eo, fero, uolo, nolo, malo, fio, edo, queo et les défectifs.',
        'noms.txt': 'Noms irréguliers.',
    }
    total = 0
    for fname, lst in FILES.items():
        with open(os.path.join(ROOT, 'irreguliers', fname), 'w', encoding='utf-8') as f:
            f.write('# ' + head[fname] + '\n')
            f.write('# forme TAB lemme TAB modele TAB lecture (voir data/README.md).\n')
            for x in lst:
                if isinstance(x, str):
                    f.write('\n' + x + '\n')
                else:
                    f.write('\t'.join(x) + '\n')
                    total += 1
    # base.txt
    seen = set()
    with open(os.path.join(ROOT, 'lexique', 'base.txt'), 'w', encoding='utf-8') as f:
        f.write('# Entrées écrites à la main : celles que demandent les formes irrégulières et les\n'
                '# modèles (pronoms, sum, eo, fero...).  vedette TAB modele TAB genre TAB radicaux\n'
                '# TAB radicaux_supin TAB sens (voir data/README.md).\n')
        sec = None
        for ved, mod, genre, rad, sup, sens, section in BASE:
            if (ved, mod) in seen:
                continue
            seen.add((ved, mod))
            if section != sec:
                f.write('\n# %s\n' % section)
                sec = section
            f.write('\t'.join([ved, mod, genre, rad, sup, sens]) + '\n')
    return total, len(seen)


# ---------------------------------------------------------------- additions
# aio (model audio: ais, ait, aiunt, aiebam, aiat come from the model)
entry('aio', 'audio', '-', '', '', 'dire oui, affirmer ; dire', 'verbes')
add(VB, 'aio', 'audio', S([('ain', 'p2 sg ind pres act')]), 'aio : ain (= aisne)')
# comedo: the athematic forms of edo, with the prefix
entry('comedo', 'lego', '-', 'comed', 'comes,comess,comest', 'manger entièrement, dévorer', 'verbes')
add(VB, 'comedo', 'lego', persons([None, 'comes', 'comest', None, 'comestis', None], 'ind pres act') +
    persons(['comessem', 'comesses', 'comesset', 'comessemus', 'comessetis', 'comessent'], 'subj impf act') +
    [('comesse', C('inf pres act'))], 'comedo : comes, comest, comesse')
# -fio, the passive of the compounds in -facio (patefio, patefit, patefieri):
# the forms of fio with the prefix, read as the passive of the -facio verb,
# for every compound in -facio of the lexicon (model capio).  olfacio (and
# olefacio) have no passive in -fio.
VOIX = GROUPS.index('voice')


def passif(r):
    return tuple(frozenset(['passif']) if k == VOIX else v for k, v in enumerate(r))


FIO_PASSIF = [('fio', C('p1 sg ind pres act'))] + FIO
FACIO = []
for fn in sorted(glob.glob(os.path.join(gen_des.DATA, 'lexique', '*.txt'))):
    if os.path.basename(fn) == 'base.txt':
        continue
    for line in open(fn, encoding='utf-8'):
        f = line.rstrip('\n').split('\t')
        if len(f) >= 2 and f[1] == 'capio' and f[0].endswith('facio') and f[0] != 'facio':
            FACIO.append(f[0])
for act in sorted(set(FACIO) - {'olfacio', 'olefacio'}):
    p = act[:-5]
    add(VB, act, 'capio', [(p + f, passif(r)) for f, r in FIO_PASSIF],
        '%s : passif %sfio, %sfit, %sfieri' % (act, p, p, p))
# comparatives without a positive: model uetus, radical = the nominative
for v, sens in [('prior', 'premier (de deux), antérieur, précédent'),
                ('interior', 'intérieur, plus en dedans'), ('ulterior', 'ultérieur, situé au-delà'),
                ('citerior', 'situé en deçà, plus proche'), ('propior', 'plus proche'),
                ('deterior', 'moins bon, pire')]:
    entry(v, 'uetus', '-', v, '', sens, 'adjectifs')
    add(A, v, 'uetus', [(v[:-2] + 'us', C('nom voc acc n sg comp'))], '%s : neutre %sus' % (v, v[:-2]))


if __name__ == '__main__':
    print(write(sys.argv[1] if len(sys.argv) > 1 else gen_des.DATA))
