#ifndef COMPILATEUR_HOMOGRAPHES_H_
#define COMPILATEUR_HOMOGRAPHES_H_

// Passes on entries that share a headword.

#include "compilateur/compilation.h"

namespace compilateur {

// Two entries of one headword with one meaning make one analysis, and a
// form that both models build would get its reading twice (morior under
// patior and potior, laurus under amicus and manus, pario, sono; iris twice
// under ciuis with two radicals). The later entry is merged into the
// first: the forms it has that the first lacks become irregular forms of
// the first (read with the first's gender, but for a noun of another
// gender, whose forms keep theirs: diadema, -atis, n. beside diadema, -ae,
// f.; a noun of common gender states both), its own irregular forms go,
// and it is dropped (fusionnee). Entries whose meaning is a reference, of
// a model without endings, or whose headword does not end like its model
// (reported when the tables are built) are left. Counts
// entries merged.
TCompte FusionneHomographes(TCompilation& c);

// The analyser takes every radical of the indexes under every model that
// reads that index and that the headword has: when one headword has
// entries of two models whose radicals are listed (the noun par, paris and
// the adjective par), each entry's radicals get the other's readings too
// (par «comparatif»), and a form that both models build (legi, dixisse)
// gets one reading per model. The radicals of such entries are therefore
// spelled out as irregular forms of their own entry and model, once per
// reading, and cleared: the nominal radicals when the headword has two
// entries of the models miles, ciuis, corpus, mare, fortis, uetus (also of
// one model, which would give every entry the gender of the first), the
// perfect and supine radicals when it has entries of two verb models.
// Likewise the nominal radicals of a lower-case entry whose headword
// followed by an enclitic is one of its own forms (ratio, ratione: a
// sentence-initial Ratione would be read as ratio + ne, since the
// irregular forms are found whatever the case and the endings are not).
// Counts entries spelled out.
TCompte DeplieHomographes(TCompilation& c);

// The endings of model fortis read radical + "e" as the neuter nominative
// (forte), which an adjective of one ending (ingens, felix, audax,
// prudens: UneTerminaison) does not have: its neuter is its headword, and
// ingente only its ablative (AjouteFormesDeduites). Its radicals are
// spelled out as irregular forms of their own entry without that ending,
// and cleared, as DeplieHomographes does (which leaves the ending out of
// those it spells out too). After DeplieHomographes. Counts entries.
TCompte DeplieUneTerminaison(TCompilation& c);

}  // namespace compilateur

#endif  // COMPILATEUR_HOMOGRAPHES_H_
