#ifndef JOURNAL_SEANCE_H_
#define JOURNAL_SEANCE_H_

#include <string>
#include <vector>

#include "journal/description.h"
#include "journal/journal.h"
#include "lexique/ULex.h"

namespace texte {
class TTexte;
}

namespace journal {

// A session where each sentence hides one word alone: what
// texte::TExercice::OuvreRevision takes (the sentences, with their final
// marks, and the word hidden in each).
struct TSeance {
  std::vector<std::pair<std::string, std::string>> Phrases;
  std::vector<int> Seuls;
};

// The review of cartes, in their order: each card in the sentence it was
// last met in, its word hidden. A card whose word is not in its sentence
// (a journal changed by hand) is left out.
[[nodiscard]] TSeance SeanceDeRevision(const std::vector<TCarte>& cartes);

// A session on the learner's weak points: from the sentences of textes, in
// order, those with a word hidden in the drill whose readings fall in one
// of categories, that word hidden; one per sentence and per form, at most
// n. Analyses each sentence it looks at with tables.
[[nodiscard]] TSeance SeanceDePointsFaibles(const std::vector<const texte::TTexte*>& textes,
                                            const std::vector<TCategorie>& categories,
                                            const lexique::TTables& tables, int n);

}  // namespace journal

#endif  // JOURNAL_SEANCE_H_
