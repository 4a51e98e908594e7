"""Writes data/desinences/*.txt, the endings of the inflected models.

    python3 tools/morphologie/desinences.py [DATA]     (DATA: the data folder, by default data/)

The paradigms are written here as tables of endings and short readings
(lectures.C: 'gen dat sg'); the readings of one ending that differ in one group
only are merged into one reading (lectures.merge), and each model's file is
rewritten whole.  The files in data/desinences stay the sources that a reader
corrects: a hand correction there is lost at the next run unless it is made here
too.  Run irreguliers.py after it (it subtracts the models' forms).
"""
import os
import sys
from collections import OrderedDict
from lectures import C, merge, text
from paradigmes import adj212, comparative, third_istem, us_family
import verbes as V

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'data')

N = lambda s: C(s)


def noun(pairs):
    return [(e, C(s)) for e, s in pairs]


MODELS = OrderedDict()

MODELS['uita'] = ('1re déclinaison : uita, uitae (f.) ; radical : la vedette moins -a', [
    (1, noun([('a', 'voc abl sg'), ('ae', 'gen dat sg'), ('am', 'acc sg'),
              ('ae', 'nom voc pl'), ('arum', 'gen pl'), ('is', 'dat abl pl'), ('as', 'acc pl')]))])
MODELS['amicus'] = ('2e déclinaison en -us : amicus, amici ; radical : la vedette moins -us', [
    (1, noun([('e', 'voc sg'), ('i', 'gen sg'), ('o', 'dat abl sg'), ('um', 'acc sg'),
              ('i', 'nom voc pl'), ('orum', 'gen pl'), ('is', 'dat abl pl'), ('os', 'acc pl')]))])
MODELS['puer'] = ('2e déclinaison en -er qui garde le e : puer, pueri ; radical : la vedette moins -er (pu)', [
    (1, noun([('er', 'voc sg'), ('eri', 'gen sg'), ('ero', 'dat abl sg'), ('erum', 'acc sg'),
              ('eri', 'nom voc pl'), ('erorum', 'gen pl'), ('eris', 'dat abl pl'), ('eros', 'acc pl')]))])
MODELS['ager'] = ('2e déclinaison en -er qui perd le e : ager, agri ; radical : la vedette moins -er (ag)', [
    (1, noun([('er', 'voc sg'), ('ri', 'gen sg'), ('ro', 'dat abl sg'), ('rum', 'acc sg'),
              ('ri', 'nom voc pl'), ('rorum', 'gen pl'), ('ris', 'dat abl pl'), ('ros', 'acc pl')]))])
MODELS['templum'] = ('2e déclinaison neutre : templum, templi ; radical : la vedette moins -um', [
    (1, noun([('um', 'voc sg'), ('i', 'gen sg'), ('o', 'dat abl sg'),
              ('a', 'nom voc acc pl'), ('orum', 'gen pl'), ('is', 'dat abl pl')]))])
MODELS['miles'] = ('3e déclinaison, thème consonantique, masculin ou féminin : miles, militis ; '
                   'radicaux : ceux de l\'entrée (milit)', [
    (1, noun([('is', 'gen sg'), ('i', 'dat sg'), ('em', 'acc sg'), ('e', 'abl sg'),
              ('es', 'nom voc acc pl'), ('um', 'gen pl'), ('ibus', 'dat abl pl')]))])
MODELS['ciuis'] = ('3e déclinaison, thème en -i, masculin ou féminin : ciuis, ciuis (gén. pl. -ium) ; '
                   'radicaux : ceux de l\'entrée (ciu)', [
    (1, noun([('is', 'gen sg'), ('i', 'dat abl sg'), ('em', 'acc sg'), ('im', 'acc sg'),
              ('e', 'abl sg'), ('es', 'nom voc acc pl'), ('ium', 'gen pl'), ('ibus', 'dat abl pl'),
              ('is', 'acc pl')]))])
MODELS['corpus'] = ('3e déclinaison neutre, thème consonantique : corpus, corporis ; '
                    'radicaux : ceux de l\'entrée (corpor)', [
    (1, noun([('is', 'gen sg'), ('i', 'dat sg'), ('e', 'abl sg'),
              ('a', 'nom voc acc pl'), ('um', 'gen pl'), ('ibus', 'dat abl pl')]))])
MODELS['mare'] = ('3e déclinaison neutre, thème en -i : mare, maris (abl. -i, pl. -ia, -ium) ; '
                  'radicaux : ceux de l\'entrée (mar)', [
    (1, noun([('is', 'gen sg'), ('i', 'dat abl sg'),
              ('ia', 'nom voc acc pl'), ('ium', 'gen pl'), ('ibus', 'dat abl pl')]))])
MODELS['manus'] = ('4e déclinaison : manus, manus ; radical : la vedette moins -us', [
    (1, noun([('us', 'voc gen sg'), ('ui', 'dat sg'), ('um', 'acc sg'), ('u', 'dat abl sg'),
              ('us', 'nom voc acc pl'), ('uum', 'gen pl'), ('ibus', 'dat abl pl'),
              ('ubus', 'dat abl pl')]))])
MODELS['res'] = ('5e déclinaison : res, rei ; radical : la vedette moins -es', [
    (1, noun([('es', 'voc sg'), ('em', 'acc sg'), ('ei', 'gen dat sg'), ('e', 'abl sg'),
              ('es', 'nom voc acc pl'), ('erum', 'gen pl'), ('ebus', 'dat abl pl')]))])


def sup_family(stem):
    return us_family(stem, 'sup')


MODELS['bonus'] = ('adjectif de la 1re et de la 2e déclinaison : bonus, bona, bonum ; '
                   'radical : la vedette moins -us', [
    (1, adj212('') + comparative('') + sup_family('issim'))])
MODELS['miser'] = ('adjectif en -er qui garde le e : miser, misera, miserum ; radical : la vedette moins -er (mis)', [
    (1, [('er', C('voc m sg'))] + adj212('er')[1:] + comparative('er') + sup_family('errim'))])
MODELS['pulcher'] = ('adjectif en -er qui perd le e : pulcher, pulchra, pulchrum ; radical : la vedette moins -er (pulch)', [
    (1, [('er', C('voc m sg'))] + adj212('r')[1:] + comparative('r') + sup_family('errim'))])
MODELS['fortis'] = ('adjectif de la 3e déclinaison en -is, -e et adjectifs à une terminaison à thème en -i '
                    '(felix, ingens) : fortis, forte ; radicaux : ceux de l\'entrée (fort, felic)', [
    (1, [('e', C('nom voc acc n sg'))] + third_istem('') + comparative('') +
     sup_family('issim') + sup_family('lim') + sup_family('rim'))])
MODELS['uetus'] = ('adjectif à une terminaison, thème consonantique : uetus, ueteris (abl. -e, pl. -a, -um) ; '
                   'radicaux : ceux de l\'entrée (ueter)', [
    (1, [('is', C('gen m f n sg')), ('i', C('dat abl m f n sg')), ('em', C('acc m f sg')),
         ('e', C('abl m f n sg')), ('es', C('nom voc acc m f pl')), ('a', C('nom voc acc n pl')),
         ('um', C('gen m f n pl')), ('ibus', C('dat abl m f n pl'))] +
     comparative('') + sup_family('issim') + sup_family('rim'))])
MODELS['acer'] = ('adjectif de la 3e déclinaison à trois terminaisons : acer, acris, acre ; '
                  'radical : la vedette moins -er (ac)', [
    (1, [('er', C('voc m sg')), ('ris', C('nom voc f sg')), ('re', C('nom voc acc n sg'))] +
     third_istem('r') + comparative('r') + sup_family('errim'))])


def verb_model(k, voice_sets, sync1=None, sync2=(), perfect=True, supine=True, supine_pf=True):
    r1 = V.active(k) + V.passive(k) + V.nominal(k)
    if sync1:
        r1 += sync1
    blocks = [(1, r1)]
    if perfect:
        blocks.append((2, V.PERFECT + list(sync2)))
    if supine:
        blocks.append((3, V.supine_system('pass', perfect=supine_pf)))
    return blocks


MODELS['amo'] = ('1re conjugaison : amo, amaui, amatum ; radical 1 : la vedette moins -o (am) ; '
                 'radical 2 : amau ; radical 3 : amat', verb_model('a', None, sync1=V.SYNC_A))
MODELS['moneo'] = ('2e conjugaison : moneo, monui, monitum ; radical 1 : la vedette moins -eo (mon) ; '
                   'radical 2 : monu (et dele pour les formes sans v de deleui) ; radical 3 : monit',
                   verb_model('e', None, sync2=V.SYNC_S + V.SYNC_R))
MODELS['lego'] = ('3e conjugaison : lego, legi, lectum ; radical 1 : la vedette moins -o (leg) ; '
                  'radical 2 : leg (et no pour nosti, noram...) ; radical 3 : lect',
                  verb_model('c', None, sync2=V.SYNC_S + V.SYNC_R))
MODELS['capio'] = ('3e conjugaison en -io : capio, cepi, captum ; radical 1 : la vedette moins -io (cap) ; '
                   'radical 2 : cep (et cupi pour cupisti) ; radical 3 : capt',
                   verb_model('ci', None, sync2=V.SYNC_S))
MODELS['audio'] = ('4e conjugaison : audio, audiui, auditum ; radical 1 : la vedette moins -io (aud) ; '
                   'radicaux 2 : audiu, audi ; radical 3 : audit',
                   verb_model('i', None, sync2=V.SYNC_S))

# sum: radical 1 is the headword less "sum" (empty for sum itself): the
# endings are the whole forms of sum.
SUM_R1 = (V.fin([None, 'es', 'est', 'sumus', 'estis', 'sunt'], 'ind pres act') +
          V.fin(['eram', 'eras', 'erat', 'eramus', 'eratis', 'erant'], 'ind impf act') +
          V.fin(['ero', 'eris', 'erit', 'erimus', 'eritis', 'erunt'], 'ind fut act') +
          V.fin(['sim', 'sis', 'sit', 'simus', 'sitis', 'sint'], 'subj pres act') +
          V.fin(['essem', 'esses', 'esset', 'essemus', 'essetis', 'essent'], 'subj impf act') +
          V.fin(['forem', 'fores', 'foret', 'foremus', 'foretis', 'forent'], 'subj impf act') +
          V.imper('es', 'este', 'esto', 'estote', 'sunto', 'act') +
          [('esse', C('inf pres act')), ('fore', C('inf fut act'))])
# fero, uolo, nolo, malo are entered under sum too: no radical-1 ending reaches
# them (their present system is irregular forms), the radical-2 and -3 endings
# give their perfect system (tul-i, lat-us, lat-urus).  The perfect participle
# endings then also build futus, afutus... on the future participle radical of
# sum's compounds: spellings that are no Latin word.
MODELS['sum'] = ('sum et ses composés, fero, uolo, nolo, malo : sum, fui, futurus ; radical 1 : la vedette '
                 'moins -sum (vide pour sum, ab pour absum ; fero, uolo... n\'en ont pas : leurs formes du '
                 'présent sont des formes irrégulières) ; radical 2 : fu (tul, uolu) ; radical 3 : fut '
                 '(futurus ; lat : latus, laturus, latu)',
                 [(1, SUM_R1), (2, V.PERFECT), (3, V.supine_system())])
MODELS['eo'] = ('eo et ses composés : eo, ii (iui), itum ; radical 1 : la vedette moins -eo '
                '(vide pour eo, ab pour abeo) ; radicaux 2 : i, abi (abiu) ; radical 3 : abit',
                [(1, V.active('eo') + V.passive('eo') + V.nominal('eo')),
                 (2, V.PERFECT + V.SYNC_S + [('t', C('p3 sg ind pf act'))]), (3, V.supine_system())])


def deponent(k):
    r1 = V.passive(k, voice='act', skip1sg=True) + V.nominal(k)
    return [(1, r1), (3, V.supine_system('act'))]


MODELS['imitor'] = ('déponent de la 1re conjugaison : imitor, imitatus sum ; radical 1 : la vedette moins -or '
                    '(imit) ; radical 3 : imitat', deponent('a'))
MODELS['uereor'] = ('déponent de la 2e conjugaison : uereor, ueritus sum ; radical 1 : la vedette moins -eor '
                    '(uer) ; radical 3 : uerit', deponent('e'))
MODELS['sequor'] = ('déponent de la 3e conjugaison : sequor, secutus sum ; radical 1 : la vedette moins -or '
                    '(sequ) ; radical 3 : secut', deponent('c'))
MODELS['patior'] = ('déponent de la 3e conjugaison en -ior : patior, passus sum ; radical 1 : la vedette moins -ior '
                    '(pat) ; radical 3 : pass', deponent('ci'))
_pot = deponent('i')
# potior also has forms of the third conjugation (poteretur, poterentur).
_pot[0] = (1, _pot[0][1] + V.fin(['erer', ['ereris', 'erere'], 'eretur', 'eremur', 'eremini', 'erentur'],
                                 'subj impf act'))
MODELS['potior'] = ('déponent de la 4e conjugaison : potior, potitus sum ; radical 1 : la vedette moins -ior '
                    '(pot) ; radical 3 : potit', _pot)


def write(root=DATA):
    OUT = os.path.join(root, 'desinences')
    os.makedirs(OUT, exist_ok=True)
    counts = {}
    for name, (title, blocks) in MODELS.items():
        lines = []
        n = 0
        for rad, pairs in blocks:
            groups = OrderedDict()
            for e, r in pairs:
                groups.setdefault(e, []).append(r)
            lines.append('')
            lines.append('# radical %d' % rad)
            for e, rs in groups.items():
                for r in merge(rs):
                    lines.append('%s\t%s\t%d\t%s' % (name, e, rad, text(r)))
                    n += 1
        counts[name] = n
        with open(os.path.join(OUT, name + '.txt'), 'w', encoding='utf-8') as f:
            f.write('# Désinences du modèle %s : %s.\n' % (name, title))
            f.write('# modele TAB desinence TAB radical TAB lecture (voir data/README.md).\n')
            f.write('\n'.join(lines) + '\n')
    return counts


if __name__ == '__main__':
    c = write(sys.argv[1] if len(sys.argv) > 1 else DATA)
    for k, v in c.items():
        print(k, v)
    print('total', sum(c.values()))
