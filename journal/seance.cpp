/*
 * Builds drill sessions that hide one word per sentence, either from review cards or from texts
 * searched for weak categories. Both builders append to Phrases and Seuls in the same step, so an
 * index means the same sentence in both lists. The final mark travels apart from its sentence, and
 * the hidden word is given by its zero-based rank.
 */
#include "journal/seance.h"

#include <algorithm>
#include <set>

#include "lexique/casse.h"
#include "texte/exercice.h"
#include "texte/mots.h"

namespace journal {

namespace {

// The words of a sentence string, as TPhrase cuts it: runs of ASCII letters.
int NombreDeMots(const std::string& phrase) {
  int n = 0;
  // A word starts at a letter with no letter just before it, so "l'eau" counts as 2.
  for (size_t i = 0; i < phrase.size(); ++i)
    if (lexique::EstLettreAscii(phrase[i]) &&
        (i == 0 || !lexique::EstLettreAscii(phrase[i - 1])))
      ++n;
  return n;
}

}  // namespace

TSeance SeanceDeRevision(const std::vector<TCarte>& cartes) {
  TSeance seance;
  for (const TCarte& carte : cartes) {
    // The card keeps its sentence with its final mark after it.
    std::string phrase = carte.Phrase;
    size_t fin = phrase.size();
    while (fin > 0 && texte::EstMarque(phrase[fin - 1])) --fin;
    // A sentence made only of marks is left empty, counts 0 words and is dropped by the range
    // test.
    std::string marque = phrase.substr(fin);
    phrase.resize(fin);
    if (carte.Mot < 0 || carte.Mot >= NombreDeMots(phrase)) continue;
    if (phrase.find_first_of("\r\n") != std::string::npos) continue;
    seance.Phrases.emplace_back(std::move(phrase), std::move(marque));
    seance.Seuls.push_back(carte.Mot);
  }
  return seance;
}

TSeance SeanceDePointsFaibles(const std::vector<const texte::TTexte*>& textes,
                              const std::vector<TCategorie>& categories,
                              const lexique::TTables& tables, int n) {
  TSeance seance;
  std::set<std::string> formes;
  for (const texte::TTexte* texte : textes) {
    // At most one word is added per sentence, so testing the count between sentences keeps it
    // within n.
    for (int i = 0; i < texte->Compte() && static_cast<int>(seance.Seuls.size()) < n; ++i) {
      const std::string phrase(texte->Phrase(i));
      const texte::TPhrase mots(phrase, tables);
      for (int m = 0; m < mots.Compte(); ++m) {
        const texte::TMot& mot = mots.Mot(m);
        if (mot.Revele || formes.count(lexique::MinusculesAscii(mot.Forme)))
          continue;
        const TDescription d = DecritLectures(texte::LecturesDe(mot));
        const std::vector<TCategorie> siennes = CategoriesDe(d.Lectures);
        const bool faible = std::any_of(siennes.begin(), siennes.end(), [&](const TCategorie& c) {
          return std::find(categories.begin(), categories.end(), c) != categories.end();
        });
        if (!faible) continue;
        // Noted in lower case and only once chosen, so "Rosa" then rules out "rosa" in later
        // sentences and texts.
        formes.insert(lexique::MinusculesAscii(mot.Forme));
        seance.Phrases.emplace_back(phrase, std::string(texte->MarqueFinale(i)));
        seance.Seuls.push_back(m);
        break;
      }
    }
  }
  return seance;
}

}  // namespace journal
