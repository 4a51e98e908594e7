// Fuzz target of the text model. Arbitrary bytes become a TTexte by
// DepuisOctets; every sentence is then built with PhraseCourante over small
// tables (a few nouns, a verb, an invariable word, endings and irregular
// forms, so that words are analysed, hidden and reported). Checked:
//   - the sentences are those of a second, plainer cut of the same bytes
//     (lines split at CR, LF, CR LF, a NUL ending the text, joined with one
//     blank; a sentence ends at ".", "!" or "?" with an ASCII letter two
//     places before it; the text after the last end is a sentence when it
//     holds a letter; a sentence of more than kMotsMaxPhrase words is cut
//     every kMotsMaxPhrase words), with the same final marks and cuts;
//   - each sentence is non-empty and holds an ASCII letter;
//   - the words' Forme + Suite, in order, give the sentence without its
//     leading separators; each Forme is letters only, each Suite has none;
//     Position points at the Forme in the sentence string;
//   - MotA(p) is the word whose characters cover p, and none past the end;
//   - Revele follows the readings' categories, Complete all the Revele,
//     EstLaForme accepts the word in any ASCII case, Aide starts with a line.
// The same bytes are then decoded as a file's (DecodeTexte, DepuisContenu):
//   - only a NUL is refused, and the position said holds one;
//   - the decoded text holds no NUL, and exactly as many ".", "!" and "?"
//     as the bytes read in their encoding: no sentence mark, and so no
//     sentence, comes from another character; the text has no more
//     sentences than marks, but the last and the pieces of long ones;
//   - bad bytes only in UTF-8, the first one a byte of 0x80 or more, and
//     the learner told;
//   - a format character put into a UTF-8 text leaves its decoding as it
//     was.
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
#include "texte/decodage.h"
#include "texte/mots.h"

namespace {

using lexique::EstLettreAscii;

bool EstMarque(char c) { return c == '.' || c == '!' || c == '?'; }

struct TPhraseAttendue {
  std::string phrase;
  std::string marque;
  bool coupee;
};

// The sentences of the bytes, cut a second way: the joined text is split at
// every sentence end; the non-empty pieces are the sentences, the last one
// only if it holds a letter, each with the marks from its end on; a piece
// of more than kMotsMaxPhrase words is then cut before every word whose
// rank is a multiple of kMotsMaxPhrase, plus one.
std::vector<TPhraseAttendue> Phrases(std::string_view octets) {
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
    if (EstMarque(t[i]) && EstLettreAscii(t[i - 2])) fins.push_back(i);
  std::vector<std::pair<size_t, size_t>> morceaux;
  size_t debut = 0;
  for (size_t fin : fins) {
    if (fin > debut) morceaux.push_back({debut, fin});
    debut = fin + 1;
  }
  const std::string reste = t.substr(std::min(debut, t.size()));
  if (std::any_of(reste.begin(), reste.end(), EstLettreAscii))
    morceaux.push_back({debut, t.size()});
  std::vector<TPhraseAttendue> phrases;
  for (const auto& [d, f] : morceaux) {
    std::vector<size_t> coupures;  // before words 1001, 2001...
    int mots = 0;
    for (size_t i = d; i < f; ++i) {
      if (!EstLettreAscii(t[i]) || (i > d && EstLettreAscii(t[i - 1]))) continue;
      if (mots > 0 && mots % texte::kMotsMaxPhrase == 0) coupures.push_back(i);
      ++mots;
    }
    coupures.push_back(f);
    size_t a = d;
    for (size_t k = 0; k < coupures.size(); ++k) {
      const bool derniere = k + 1 == coupures.size();
      size_t m = f;
      while (derniere && m < t.size() && EstMarque(t[m])) ++m;
      phrases.push_back({t.substr(a, coupures[k] - a),
                         derniere ? t.substr(f, m - f) : "", !derniere});
      a = coupures[k];
    }
  }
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

// The cut of system text: sentences, marks and words.
void VerifieDecoupe(std::string_view octets, const lexique::TTables& tables) {
  texte::TTexte texte = texte::TTexte::DepuisOctets(octets);
  const std::vector<TPhraseAttendue> attendues = Phrases(octets);
  VERIFIE(texte.Courante == 0);
  VERIFIE(texte.Compte() == static_cast<int>(attendues.size()));
  for (int i = 0; i < texte.Compte(); ++i) {
    const std::string p(texte.Phrase(i));
    VERIFIE(p == attendues[i].phrase);
    VERIFIE(texte.MarqueFinale(i) == attendues[i].marque);
    VERIFIE(texte.Coupee(i) == attendues[i].coupee);
    VERIFIE(!p.empty());
    VERIFIE(texte.Courante == i);
    std::unique_ptr<texte::TPhrase> phrase = texte.PhraseCourante(tables);
    VERIFIE(phrase->Compte() <= texte::kMotsMaxPhrase);
    VerifiePhrase(p, *phrase);
    VERIFIE(texte.PhraseSuivante() == (i + 1 < texte.Compte()));
  }
  VERIFIE(texte.Courante == texte.Compte());
}

// The '.', '!' and '?' of the bytes read as codage: in UTF-16 and UTF-32
// those of the units at their place, in the other encodings their bytes.
size_t MarquesDuCodage(std::string_view octets, texte::TCodage codage) {
  size_t largeur = 1;
  bool le = true;
  switch (codage) {
    case texte::TCodage::Utf16BE:
      le = false;
      [[fallthrough]];
    case texte::TCodage::Utf16LE:
      largeur = 2;
      break;
    case texte::TCodage::Utf32BE:
      le = false;
      [[fallthrough]];
    case texte::TCodage::Utf32LE:
      largeur = 4;
      break;
    default:
      break;
  }
  size_t n = 0;
  for (size_t i = 0; i + largeur <= octets.size(); i += largeur) {
    uint32_t u = 0;
    for (size_t b = 0; b < largeur; ++b)
      u |= static_cast<uint32_t>(static_cast<unsigned char>(octets[i + b]))
           << (8 * (le ? b : largeur - 1 - b));
    n += u == '.' || u == '!' || u == '?';
  }
  return n;
}

// Characters put into a UTF-8 text that must leave it as it was: format
// characters (zero-width space, direction marks and override, byte-order
// mark, soft hyphen, word joiner).
constexpr const char* kInvisibles[] = {
    "\xE2\x80\x8B", "\xE2\x80\x8E", "\xE2\x80\x8F", "\xE2\x80\xAE",
    "\xEF\xBB\xBF", "\xC2\xAD",     "\xE2\x81\xA0",
};

// The decoding of a file's bytes: no sentence is gained from a character
// that is not a sentence mark.
void VerifieDecodage(std::string_view octets) {
  texte::TTexteDecode d;
  try {
    d = texte::DecodeTexte(std::string(octets));
  } catch (const texte::ETexteBinaire& e) {
    // Refused only for a NUL, at the place said.
    VERIFIE(e.Position() < octets.size() && octets[e.Position()] == '\0');
    return;
  }
  VERIFIE(d.Codage == texte::CodageDe(octets));
  VERIFIE(d.Texte.find('\0') == std::string::npos);
  if (d.Codage == texte::TCodage::Cp1252) VERIFIE(d.Texte == octets);
  // Every mark of the text is one of the bytes or characters: none comes
  // from another character, so no sentence end does either, and the text
  // has no more sentences than marks, but the one after the last and the
  // pieces of sentences cut for their length.
  const size_t marques = MarquesDuCodage(octets, d.Codage);
  VERIFIE(static_cast<size_t>(std::count_if(d.Texte.begin(), d.Texte.end(),
                                            EstMarque)) == marques);
  const texte::TTexte t = texte::TTexte::DepuisContenu(std::string(octets));
  int coupees = 0;
  for (int i = 0; i < t.Compte(); ++i) coupees += t.Coupee(i);
  VERIFIE(static_cast<size_t>(t.Compte() - coupees) <= marques + 1);
  // Bad bytes only in UTF-8, the first at a byte that no sequence starts,
  // and told.
  const std::string avertissement = texte::AvertissementDe(d);
  VERIFIE(avertissement.empty() == (d.OctetsInvalides == 0));
  if (d.OctetsInvalides > 0) {
    VERIFIE(d.Codage == texte::TCodage::Utf8);
    VERIFIE(d.PremierInvalide < octets.size() &&
            static_cast<unsigned char>(octets[d.PremierInvalide]) >= 0x80);
    VERIFIE(!t.Avertissements().empty() && t.Avertissements()[0] == avertissement);
  }
  // A format character put before an ASCII byte of a UTF-8 text changes
  // nothing of it.
  if (d.Codage != texte::TCodage::Utf8) return;
  size_t p = octets.size() / 2;
  while (p < octets.size() && static_cast<unsigned char>(octets[p]) >= 0x80) ++p;
  const char* invisible =
      kInvisibles[octets.size() % (sizeof kInvisibles / sizeof kInvisibles[0])];
  const std::string avec = std::string(octets.substr(0, p)) + invisible +
                           std::string(octets.substr(p));
  VERIFIE(texte::DecodeTexte(avec).Texte == d.Texte);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  VerifieDecoupe(octets, fuzz::Tables("fuzz_texte").Vue());
  VerifieDecodage(octets);
  return 0;
}
