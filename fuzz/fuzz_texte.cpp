// Fuzz target of the text model. Arbitrary bytes become a TTexte by
// DepuisOctets; every sentence is then built with PhraseCourante over small
// tables (a few nouns, a verb, an invariable word, endings and irregular
// forms, so that words are analysed, hidden and reported). Checked:
//   - the sentences are those of a second, plainer cut of the same bytes
//     (lines split at CR, LF, CR LF, a NUL ending the text, joined with one
//     blank; a sentence ends at ".", "!" or "?" with an ASCII letter two
//     places before it);
//   - each sentence is non-empty and holds an ASCII letter;
//   - the words' Forme + Suite, in order, give the sentence without its
//     leading separators; each Forme is letters only, each Suite has none;
//     Position points at the Forme in the sentence string;
//   - MotA(p) is the word whose characters cover p, and none past the end;
//   - Revele follows the readings' categories, Complete all the Revele,
//     EstLaForme accepts the word in any ASCII case, Aide starts with a line.
// With TABRIN_FUZZ_LEXIQUE set to a lexicon file, that lexicon replaces the
// small tables.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/petites_tables.h"
#include "fuzz/verifie.h"
#include "lexique/ULex.h"
#include "lexique/casse.h"
#include "morpho/USyntaxe.h"
#include "morpho/Ulistes.h"
#include "texte/mots.h"

namespace {

using lexique::EstLettreAscii;

// The sentences of the bytes, cut a second way: the joined text is split at
// every sentence end; the non-empty pieces are the sentences, the last one
// only if it holds a letter.
std::vector<std::string> Phrases(std::string_view octets) {
  const size_t nul = octets.find('\0');
  std::string brut(octets.substr(0, nul));
  std::string t;
  for (size_t i = 0; i < brut.size(); ++i) {
    if (brut[i] == '\r' && i + 1 < brut.size() && brut[i + 1] == '\n') continue;
    t += (brut[i] == '\r' || brut[i] == '\n') ? '\n' : brut[i];
  }
  if (!t.empty() && t.back() == '\n') t.pop_back();
  for (char& c : t)
    if (c == '\n') c = ' ';
  std::vector<size_t> fins;  // 0-based positions of the ends
  for (size_t i = 2; i < t.size(); ++i)
    if ((t[i] == '.' || t[i] == '!' || t[i] == '?') && EstLettreAscii(t[i - 2]))
      fins.push_back(i);
  std::vector<std::string> phrases;
  size_t debut = 0;
  for (size_t fin : fins) {
    if (fin > debut) phrases.push_back(t.substr(debut, fin - debut));
    debut = fin + 1;
  }
  const std::string reste = t.substr(std::min(debut, t.size()));
  if (std::any_of(reste.begin(), reste.end(), EstLettreAscii)) phrases.push_back(reste);
  return phrases;
}

bool QueDesLettres(const std::string& s) {
  for (char c : s)
    if (!EstLettreAscii(c)) return false;
  return !s.empty();
}

bool SansLettre(const std::string& s) {
  for (char c : s)
    if (EstLettreAscii(c)) return false;
  return true;
}

void VerifiePhrase(const std::string& p, texte::TPhrase& phrase) {
  size_t debut = 0;
  while (debut < p.size() && !EstLettreAscii(p[debut])) ++debut;
  VERIFIE(debut < p.size());  // the sentence holds a letter
  std::string affichee;
  bool complete = true;
  for (int i = 0; i < phrase.Compte(); ++i) {
    const texte::TMot& m = phrase.Mot(i);
    VERIFIE(QueDesLettres(m.Forme));
    VERIFIE(SansLettre(m.Suite));
    VERIFIE(m.Position >= 1 && p.compare(static_cast<size_t>(m.Position - 1),
                                         m.Forme.size(), m.Forme) == 0);
    VERIFIE(m.Position - 1 == static_cast<int>(debut + affichee.size()));
    affichee += m.Forme + m.Suite;

    VERIFIE(m.Analyses != nullptr);
    bool revele = true;
    for (int a = 0; a < m.Analyses->Compte(); ++a) {
      const morpho::TListeNumeros& n = m.Analyses->Analyse(a).Numeros;
      for (int j = 0; j < n.Compte(); ++j)
        revele = revele && morpho::Categorie(n.Lecture(j)) > 3;
    }
    VERIFIE(m.Revele == revele);
    complete = complete && m.Revele;
    VERIFIE(m.EstLaForme(m.Forme));
    VERIFIE(m.EstLaForme(lexique::MajusculesAscii(m.Forme)));
    VERIFIE(m.EstLaForme(lexique::MinusculesAscii(m.Forme)));
    VERIFIE(!m.EstLaForme(m.Forme + " "));
    const std::string aide = m.Aide();
    VERIFIE(aide.size() >= 2 && aide.compare(aide.size() - 2, 2, "\r\n") == 0);
  }
  VERIFIE(phrase.Compte() >= 1);
  VERIFIE(affichee == p.substr(debut));
  VERIFIE(phrase.Complete() == complete);

  const int longueur = static_cast<int>(affichee.size());
  int mot = 0, fin_mot = static_cast<int>(phrase.Mot(0).Forme.size() +
                                          phrase.Mot(0).Suite.size());
  for (int pos = 0; pos < longueur; ++pos) {
    while (pos >= fin_mot) {
      ++mot;
      fin_mot += static_cast<int>(phrase.Mot(mot).Forme.size() +
                                  phrase.Mot(mot).Suite.size());
    }
    VERIFIE(phrase.MotA(pos) == &phrase.Mot(mot));
  }
  VERIFIE(phrase.MotA(longueur) == nullptr);
  VERIFIE(phrase.MotA(longueur + 1000) == nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  texte::TTexte texte = texte::TTexte::DepuisOctets(octets);
  const std::vector<std::string> attendues = Phrases(octets);
  VERIFIE(texte.Courante == 0);
  VERIFIE(texte.Compte() == static_cast<int>(attendues.size()));
  const lexique::TTables tables = fuzz::Tables("fuzz_texte").Vue();
  for (int i = 0; i < texte.Compte(); ++i) {
    const std::string p(texte.Phrase(i));
    VERIFIE(p == attendues[i]);
    VERIFIE(!p.empty());
    VERIFIE(texte.Courante == i);
    std::unique_ptr<texte::TPhrase> phrase = texte.PhraseCourante(tables);
    VerifiePhrase(p, *phrase);
    VERIFIE(texte.PhraseSuivante() == (i + 1 < texte.Compte()));
  }
  VERIFIE(texte.Courante == texte.Compte());
  return 0;
}
