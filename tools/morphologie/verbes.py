"""Verb endings of the present system, by conjugation class."""
from lectures import C
from paradigmes import pres_participle, gerund, us_family

P6 = ['p1 sg', 'p2 sg', 'p3 sg', 'p1 pl', 'p2 pl', 'p3 pl']


def fin(forms, abrege):
    """forms: six items (None to skip, a string, or a list of variants)."""
    out = []
    for f, p in zip(forms, P6):
        if f is None:
            continue
        for v in (f if isinstance(f, list) else [f]):
            out.append((v, C(p + ' ' + abrege)))
    return out


def imper(pres2sg, pres2pl, fut23sg, fut2pl, fut3pl, voice):
    out = []
    if pres2sg is not None:
        out.append((pres2sg, C('p2 sg imp pres ' + voice)))
    if pres2pl:
        out.append((pres2pl, C('p2 pl imp pres ' + voice)))
    if fut23sg:
        out.append((fut23sg, C('p2 p3 sg imp fut ' + voice)))
    if fut2pl:
        out.append((fut2pl, C('p2 pl imp fut ' + voice)))
    if fut3pl:
        out.append((fut3pl, C('p3 pl imp fut ' + voice)))
    return out


# Active and passive present systems.  Keys: the conjugation class.
ACT = {
    'a': dict(pres=[None, 'as', 'at', 'amus', 'atis', 'ant'],
              impf=['abam', 'abas', 'abat', 'abamus', 'abatis', 'abant'],
              fut=['abo', 'abis', 'abit', 'abimus', 'abitis', 'abunt'],
              sbj=['em', 'es', 'et', 'emus', 'etis', 'ent'],
              isbj=['arem', 'ares', 'aret', 'aremus', 'aretis', 'arent'],
              imp=('a', 'ate', 'ato', 'atote', 'anto'), inf=['are'],
              part=('ans', 'ant'), ger=['a']),
    'e': dict(pres=[None, 'es', 'et', 'emus', 'etis', 'ent'],
              impf=['ebam', 'ebas', 'ebat', 'ebamus', 'ebatis', 'ebant'],
              fut=['ebo', 'ebis', 'ebit', 'ebimus', 'ebitis', 'ebunt'],
              sbj=['eam', 'eas', 'eat', 'eamus', 'eatis', 'eant'],
              isbj=['erem', 'eres', 'eret', 'eremus', 'eretis', 'erent'],
              imp=('e', 'ete', 'eto', 'etote', 'ento'), inf=['ere'],
              part=('ens', 'ent'), ger=['e']),
    'c': dict(pres=[None, 'is', 'it', 'imus', 'itis', 'unt'],
              impf=['ebam', 'ebas', 'ebat', 'ebamus', 'ebatis', 'ebant'],
              fut=['am', 'es', 'et', 'emus', 'etis', 'ent'],
              sbj=['am', 'as', 'at', 'amus', 'atis', 'ant'],
              isbj=['erem', 'eres', 'eret', 'eremus', 'eretis', 'erent'],
              imp=('e', 'ite', 'ito', 'itote', 'unto'), inf=['ere'],
              part=('ens', 'ent'), ger=['e', 'u']),
    'ci': dict(pres=[None, 'is', 'it', 'imus', 'itis', 'iunt'],
               impf=['iebam', 'iebas', 'iebat', 'iebamus', 'iebatis', 'iebant'],
               fut=['iam', 'ies', 'iet', 'iemus', 'ietis', 'ient'],
               sbj=['iam', 'ias', 'iat', 'iamus', 'iatis', 'iant'],
               isbj=['erem', 'eres', 'eret', 'eremus', 'eretis', 'erent'],
               imp=('e', 'ite', 'ito', 'itote', 'iunto'), inf=['ere'],
               part=('iens', 'ient'), ger=['ie', 'iu']),
    'i': dict(pres=[None, 'is', 'it', 'imus', 'itis', 'iunt'],
              impf=['iebam', 'iebas', 'iebat', 'iebamus', 'iebatis', 'iebant'],
              impf2=['ibam', 'ibas', 'ibat', 'ibamus', 'ibatis', 'ibant'],
              fut=['iam', 'ies', 'iet', 'iemus', 'ietis', 'ient'],
              sbj=['iam', 'ias', 'iat', 'iamus', 'iatis', 'iant'],
              isbj=['irem', 'ires', 'iret', 'iremus', 'iretis', 'irent'],
              imp=('i', 'ite', 'ito', 'itote', 'iunto'), inf=['ire'],
              part=('iens', 'ient'), ger=['ie', 'iu']),
    'eo': dict(pres=[None, 'is', 'it', 'imus', 'itis', 'eunt'],
               impf=['ibam', 'ibas', 'ibat', 'ibamus', 'ibatis', 'ibant'],
               fut=['ibo', 'ibis', 'ibit', 'ibimus', 'ibitis', 'ibunt'],
               sbj=['eam', 'eas', 'eat', 'eamus', 'eatis', 'eant'],
               isbj=['irem', 'ires', 'iret', 'iremus', 'iretis', 'irent'],
               imp=('i', 'ite', 'ito', 'itote', 'eunto'), inf=['ire'],
               part=('iens', 'eunt'), ger=['eu']),
}

PASS = {
    'a': dict(pres=['or', ['aris', 'are'], 'atur', 'amur', 'amini', 'antur'],
              impf=['abar', ['abaris', 'abare'], 'abatur', 'abamur', 'abamini', 'abantur'],
              fut=['abor', ['aberis', 'abere'], 'abitur', 'abimur', 'abimini', 'abuntur'],
              sbj=['er', ['eris', 'ere'], 'etur', 'emur', 'emini', 'entur'],
              isbj=['arer', ['areris', 'arere'], 'aretur', 'aremur', 'aremini', 'arentur'],
              imp=('are', 'amini', 'ator', None, 'antor'), inf=['ari', 'arier']),
    'e': dict(pres=['eor', ['eris', 'ere'], 'etur', 'emur', 'emini', 'entur'],
              impf=['ebar', ['ebaris', 'ebare'], 'ebatur', 'ebamur', 'ebamini', 'ebantur'],
              fut=['ebor', ['eberis', 'ebere'], 'ebitur', 'ebimur', 'ebimini', 'ebuntur'],
              sbj=['ear', ['earis', 'eare'], 'eatur', 'eamur', 'eamini', 'eantur'],
              isbj=['erer', ['ereris', 'erere'], 'eretur', 'eremur', 'eremini', 'erentur'],
              imp=('ere', 'emini', 'etor', None, 'entor'), inf=['eri', 'erier']),
    'c': dict(pres=['or', ['eris', 'ere'], 'itur', 'imur', 'imini', 'untur'],
              impf=['ebar', ['ebaris', 'ebare'], 'ebatur', 'ebamur', 'ebamini', 'ebantur'],
              fut=['ar', ['eris', 'ere'], 'etur', 'emur', 'emini', 'entur'],
              sbj=['ar', ['aris', 'are'], 'atur', 'amur', 'amini', 'antur'],
              isbj=['erer', ['ereris', 'erere'], 'eretur', 'eremur', 'eremini', 'erentur'],
              imp=('ere', 'imini', 'itor', None, 'untor'), inf=['i', 'ier']),
    'ci': dict(pres=['ior', ['eris', 'ere'], 'itur', 'imur', 'imini', 'iuntur'],
               impf=['iebar', ['iebaris', 'iebare'], 'iebatur', 'iebamur', 'iebamini', 'iebantur'],
               fut=['iar', ['ieris', 'iere'], 'ietur', 'iemur', 'iemini', 'ientur'],
               sbj=['iar', ['iaris', 'iare'], 'iatur', 'iamur', 'iamini', 'iantur'],
               isbj=['erer', ['ereris', 'erere'], 'eretur', 'eremur', 'eremini', 'erentur'],
               imp=('ere', 'imini', 'itor', None, 'iuntor'), inf=['i', 'ier']),
    'i': dict(pres=['ior', ['iris', 'ire'], 'itur', 'imur', 'imini', 'iuntur'],
              impf=['iebar', ['iebaris', 'iebare'], 'iebatur', 'iebamur', 'iebamini', 'iebantur'],
              fut=['iar', ['ieris', 'iere'], 'ietur', 'iemur', 'iemini', 'ientur'],
              sbj=['iar', ['iaris', 'iare'], 'iatur', 'iamur', 'iamini', 'iantur'],
              isbj=['irer', ['ireris', 'irere'], 'iretur', 'iremur', 'iremini', 'irentur'],
              imp=('ire', 'imini', 'itor', None, 'iuntor'), inf=['iri', 'irier']),
    # eo: the passive of the transitive compounds (adeo, ineo, praetereo...);
    # no -re variants, which would all be read as infinitives of eo too.
    'eo': dict(pres=['eor', 'iris', 'itur', 'imur', 'imini', 'euntur'],
               impf=['ibar', 'ibaris', 'ibatur', 'ibamur', 'ibamini', 'ibantur'],
               fut=['ibor', 'iberis', 'ibitur', 'ibimur', 'ibimini', 'ibuntur'],
               sbj=['ear', 'earis', 'eatur', 'eamur', 'eamini', 'eantur'],
               isbj=['irer', 'ireris', 'iretur', 'iremur', 'iremini', 'irentur'],
               imp=(None, 'imini', 'itor', None, 'euntor'), inf=['iri']),
}


def active(k, skip1sg=True):
    a = ACT[k]
    e = []
    e += fin(a['pres'], 'ind pres act')
    e += fin(a['impf'], 'ind impf act')
    if 'impf2' in a:
        e += fin(a['impf2'], 'ind impf act')
    e += fin(a['fut'], 'ind fut act')
    e += fin(a['sbj'], 'subj pres act')
    e += fin(a['isbj'], 'subj impf act')
    e += imper(*a['imp'], 'act')
    for f in a['inf']:
        e.append((f, C('inf pres act')))
    return e


def passive(k, voice='pass', skip1sg=False):
    p = PASS[k]
    e = []
    pres = list(p['pres'])
    if skip1sg:
        pres[0] = None
    e += fin(pres, 'ind pres ' + voice)
    e += fin(p['impf'], 'ind impf ' + voice)
    e += fin(p['fut'], 'ind fut ' + voice)
    e += fin(p['sbj'], 'subj pres ' + voice)
    e += fin(p['isbj'], 'subj impf ' + voice)
    e += imper(*p['imp'], voice)
    for f in p['inf']:
        e.append((f, C('inf pres ' + voice)))
    return e


def nominal(k):
    a = ACT[k]
    nom, stem = a['part']
    e = pres_participle(nom, stem)
    for g in a['ger']:
        e += gerund(g)
    return e


PERFECT = (
    [(f, C(p + ' ind pf act')) for f, p in zip(['i', 'isti', 'it', 'imus', 'istis', 'erunt'], [
        'p1 sg', 'p2 sg', 'p3 sg', 'p1 pl', 'p2 pl', 'p3 pl'])] +
    [('ere', C('p3 pl ind pf act'))] +
    fin(['eram', 'eras', 'erat', 'eramus', 'eratis', 'erant'], 'ind pqp act') +
    fin(['ero', 'eris', 'erit', 'erimus', 'eritis', 'erint'], 'ind futant act') +
    fin(['erim', 'eris', 'erit', 'erimus', 'eritis', 'erint'], 'subj pf act') +
    fin(['issem', 'isses', 'isset', 'issemus', 'issetis', 'issent'], 'subj pqp act') +
    [('isse', C('inf pf act'))])

# Perfects that drop the v (deleui > delesti): endings on the short radical.
SYNC_S = (fin([None, 'sti', None, None, 'stis', None], 'ind pf act') +
          fin(['ssem', 'sses', 'sset', 'ssemus', 'ssetis', 'ssent'], 'subj pqp act') +
          [('sse', C('inf pf act'))])
SYNC_R = (fin([None, None, None, None, None, 'runt'], 'ind pf act') +
          fin(['ram', 'ras', 'rat', 'ramus', 'ratis', 'rant'], 'ind pqp act') +
          fin(['rim', None, None, None, None, 'rint'], 'subj pf act') +
          fin([None, None, None, None, None, 'rint'], 'ind futant act'))
# Model amo: the same forms on radical 1 (amasti = am + asti).
SYNC_A = ([('a' + f, r) for f, r in SYNC_S] + [('a' + f, r) for f, r in SYNC_R])


def supine_system(voice_pf='pass', perfect=True):
    e = []
    if perfect:
        e += us_family('', 'part pf ' + voice_pf)
    e += us_family('ur', 'part fut act')
    if perfect:
        e.append(('u', C('abl sg')))
    return e
