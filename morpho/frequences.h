#ifndef MORPHO_FREQUENCES_H_
#define MORPHO_FREQUENCES_H_

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lexique/ULex.h"
#include "morpho/USyntaxe.h"

namespace morpho {

// How often each headword is met in texts: a count by (headword, model).
// Its file, beside the lexicon (CheminFrequences), holds one line per
// headword, "vedette TAB modele TAB nombre", in UTF-8, the model by name;
// empty lines and lines starting with "#" are comments. Headwords are
// system text here.
class TFrequences {
 public:
  // The counts of a file's bytes. A line that is not of that form (too few
  // fields, an unknown model, a count that is not a number of at most nine
  // digits, a headword that is not UTF-8 of Windows-1252 characters) is
  // skipped, its 1-based number appended to fautes when given. A headword
  // given twice keeps its last count.
  static TFrequences Lit(std::string_view octets, std::vector<int>* fautes = nullptr);

  void Ajoute(std::string_view vedette, int32_t modele, double nombre);
  // 0 for a headword not counted.
  [[nodiscard]] double Nombre(std::string_view vedette, int32_t modele) const;
  [[nodiscard]] bool EstVide() const { return nombres_.empty(); }
  [[nodiscard]] size_t Compte() const { return nombres_.size(); }

  // The file's lines, UTF-8, each with its "\n": the commonest first, equal
  // counts by headword then model; counts rounded, those under one left
  // out.
  [[nodiscard]] std::string Ecrit() const;

 private:
  static std::string Cle(std::string_view vedette, int32_t modele);
  std::unordered_map<std::string, double> nombres_;
};

// The counts of the file at chemin: none, and nothing said, when there is
// no such file (a lexicon without counts keeps the lexicon's order);
// otherwise what Lit keeps, and, for a file that cannot be read or a line
// that Lit skips, a line of avertissement (system text, "chemin : cause",
// "chemin, ligne N : ligne illisible"). Never throws but std::bad_alloc.
[[nodiscard]] TFrequences ChargeFrequences(const std::string& chemin,
                                           std::vector<std::string>& avertissements);

// The frequency file of a lexicon: its path with the extension ".lex"
// replaced by ".frq" (".frq" appended when it has none).
[[nodiscard]] std::string CheminFrequences(const std::string& chemin_lexique);

// The headword of an analysis as the counts name it: the entry whose
// headword its line shows and that entry's model (through its reference).
// For an analysis that names no entry, the line up to its first ", " and
// the model of its first reading.
struct TVedette {
  std::string Vedette;
  int32_t Modele = -1;
  int Entree = -1;  // in the lexicon, or -1
};
[[nodiscard]] TVedette VedetteDe(const TAnalyse& a, const lexique::TLexique& lexique);

// Counts the headwords of analysed words. A word whose analyses name one
// headword counts for it; a word that several could be shares its
// occurrence among them in proportion to how often each is met otherwise,
// found by rounds of expectation maximisation from equal shares: condita
// goes to condo when condidit and conditam name no other verb.
class TCompteur {
 public:
  explicit TCompteur(const lexique::TLexique& lexique) : lexique_(lexique) {}
  void Ajoute(const TListeAnalyses& analyses);
  [[nodiscard]] TFrequences Frequences(int tours = 30) const;
  [[nodiscard]] long Mots() const { return mots_; }

 private:
  const lexique::TLexique& lexique_;
  std::vector<TVedette> vedettes_;
  std::unordered_map<std::string, int> numeros_;
  std::map<std::vector<int>, long> ensembles_;  // headwords of a word -> words
  long mots_ = 0;
};

}  // namespace morpho

#endif  // MORPHO_FREQUENCES_H_
