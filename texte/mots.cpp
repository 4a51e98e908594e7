/*
 * Cuts a text into sentences and a sentence into words, and has the morphology analyse each word
 * as it is built. A text keeps its sentences as plain strings; PhraseCourante builds a fresh
 * TPhrase from the one at Courante on each call, so a Revele changed in one TPhrase is not seen in
 * the next. Words are cut on ASCII letters alone, so an apostrophe or a hyphen separates two
 * words.
 */
#include "texte/mots.h"

#include <new>
#include <stdexcept>

#include "lexique/casse.h"
#include "lexique/erreurs.h"
#include "lexique/fichier.h"
#include "morpho/Ulistes.h"
#include "texte/decodage.h"

namespace texte {

using lexique::EstLettreAscii;

TMot::TMot(std::string forme, int position, const lexique::TTables& tables)
    : Forme(std::move(forme)), Position(position) {
  bool trouve;
  Analyses = morpho::AnalyseMot(Forme, trouve, tables);
  Revele = true;
  if (!trouve) return;
  // A single number whose category is 3 or less, in whichever analysis, hides the word.
  for (int i = 0; i < Analyses->Compte(); ++i) {
    const morpho::TListeNumeros& n = Analyses->Analyse(i).Numeros;
    for (int j = 0; j < n.Compte(); ++j)
      Revele = Revele && morpho::Categorie(n.Lecture(j)) > 3;
  }
}

std::string TMot::Aide() const {
  std::string texte;
  if (!Analyses) return texte;
  for (const std::string& ligne : Analyses->Rapport(2)) texte += ligne + "\r\n";
  return texte;
}

bool TMot::EstLaForme(std::string_view s) const {
  return lexique::MajusculesAscii(s) == lexique::MajusculesAscii(Forme);
}

TPhrase::TPhrase(std::string_view p, const lexique::TTables& tables) {
  std::string mot;
  int debut = 1;
  const int n = static_cast<int>(p.size());
  // i counts from 1 so that debut can serve as Position: "Et, tu" gives "Et" at 1 with Suite ", "
  // and "tu" at 5.
  for (int i = 1; i <= n; ++i) {
    const char c = p[i - 1];
    if (EstLettreAscii(c)) {
      if (mot.empty()) debut = i;
      mot += c;
      // No separator follows a word that ends the sentence, so it must be stored here.
      if (i == n) mots_.push_back(std::make_unique<TMot>(std::move(mot), debut, tables));
    } else {
      if (!mot.empty()) {
        mots_.push_back(std::make_unique<TMot>(std::move(mot), debut, tables));
        // A moved-from string has no guaranteed content, and the empty() tests need an empty one.
        mot.clear();
      }
      if (!mots_.empty()) mots_.back()->Suite += c;
    }
  }
}

TMot& TPhrase::Mot(int i) {
  if (i < 0 || i >= Compte()) throw std::out_of_range("Index de liste hors limites");
  return *mots_[i];
}

const TMot& TPhrase::Mot(int i) const {
  // The non-const overload changes nothing; the cast only shares its range check.
  return const_cast<TPhrase*>(this)->Mot(i);
}

TMot* TPhrase::MotA(int p) {
  long total = 0;
  for (auto& m : mots_) {
    total += static_cast<long>(m->Forme.size() + m->Suite.size());
    // With "Et, tu" the totals are 4 then 6: p = 3 gives "Et", p = 4 gives "tu", p = 6 gives
    // nullptr. Dropped leading separators are not counted, so p is not an offset into the source
    // string when it starts with some.
    if (total > p) return m.get();
  }
  return nullptr;
}

int TPhrase::IndexDe(const TMot* mot) const {
  for (size_t i = 0; i < mots_.size(); ++i)
    if (mots_[i].get() == mot) return static_cast<int>(i);
  return -1;
}

bool TPhrase::Complete() const {
  bool complete = true;
  for (const auto& m : mots_) complete = complete && m->Revele;
  return complete;
}

TTexte::TTexte(const std::string& chemin) {
  // LitFichier bounds the text at kTailleMaxTexte; memory may still run out
  // while it is decoded or cut, which is said in French like the other
  // failures.
  try {
    Decoupe(DecodeTexte(lexique::LitFichier(chemin)));
  } catch (const std::bad_alloc&) {
    phrases_.clear();
    throw lexique::EOuverture(chemin, lexique::kCauseMemoire);
  }
}

TTexte TTexte::DepuisOctets(std::string_view octets) {
  TTexte t;
  t.Decoupe(octets);
  return t;
}

void TTexte::Decoupe(std::string_view octets) {
  // Lines are joined with one blank, so a word wrapped at a line end does
  // not run into the first word of the next line.
  const std::vector<std::string> lignes = lexique::DecoupeLignes(octets);
  std::string t;
  for (size_t k = 0; k < lignes.size(); ++k) {
    if (k > 0) t += ' ';
    t += lignes[k];
  }
  std::string s;
  for (size_t i = 1; i <= t.size(); ++i) {
    const char c = t[i - 1];
    // t[i - 3] is two places before the mark, so the "." of "M. X" at the start of a text does not
    // cut. In "oui..." the first dot cuts, the second cuts again with s empty and stores nothing,
    // and the third, two places after "i", opens the next sentence.
    if ((c == '!' || c == '.' || c == '?') && i > 2 && EstLettreAscii(t[i - 3])) {
      if (!s.empty()) phrases_.push_back(std::move(s));
      s.clear();
    } else {
      s += c;
    }
  }
  Courante = 0;
}

bool TTexte::PhraseSuivante() {
  ++Courante;
  return Courante < Compte();
}

std::unique_ptr<TPhrase> TTexte::PhraseCourante(
    const lexique::TTables& tables) const {
  // Courante reaches Compte() once PhraseSuivante has returned false, and it is a public field,
  // hence the check.
  if (Courante < 0 || Courante >= Compte())
    throw std::out_of_range("Index de liste hors limites");
  return std::make_unique<TPhrase>(phrases_[Courante], tables);
}

}  // namespace texte
