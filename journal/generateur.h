#ifndef JOURNAL_GENERATEUR_H_
#define JOURNAL_GENERATEUR_H_

#include <cstdint>
#include <string>

namespace journal {

// Writes a made-up journal at chemin, replacing any file there: reponses
// answers spread over the annee days up to aujourdhui, on 60 texts, and
// cartes cards due from 30 days back to 60 days ahead, their readings drawn
// from nouns, adjectives and verbs, a learner's share of right, wrong and
// revealed answers. The same graine gives the same file. For benchmarks
// and trials; throws ESqlite or std::runtime_error when it cannot write.
void GenereJournal(const std::string& chemin, int reponses, int cartes,
                   int aujourdhui, uint32_t graine, int annee = 365);

}  // namespace journal

#endif  // JOURNAL_GENERATEUR_H_
