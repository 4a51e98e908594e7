#ifndef TEXTE_MOTS_H_
#define TEXTE_MOTS_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "lexique/ULex.h"
#include "morpho/USyntaxe.h"
#include "texte/decodage.h"

namespace texte {

// One word of a sentence: its letters as written, its analyses (computed at
// construction, owned by the word), whether it is shown, its 1-based position
// in the sentence string and the separators that follow it.
class TMot {
 public:
  // Analyses forme at once. A word that nothing explains, or whose every
  // reading is invariable, is shown; any other is hidden. For the first
  // word of a sentence (premier), whose capital says nothing, the readings
  // of capitalised headwords do not count when a lower-case headword
  // explains it too: Inde, the adverb, is not hidden as the vocative of
  // Indus.
  TMot(std::string forme, int position, const lexique::TTables& tables, bool premier = false);
  TMot(const TMot&) = delete;
  TMot& operator=(const TMot&) = delete;

  // The mode-2 report of the analyses, each line followed by CR LF; the
  // first line is the form itself.
  [[nodiscard]] std::string Aide() const;

  // Whether s is this word, both upper-cased on a-z only, same length.
  [[nodiscard]] bool EstLaForme(std::string_view s) const;

  std::string Forme;
  std::unique_ptr<morpho::TListeAnalyses> Analyses;
  bool Revele = false;
  int Position;
  std::string Suite;
};

// Whether the drill's rule (TMot) hides no word of phrase, cut as TPhrase
// cuts it, without building its words: a sentence that no choice of what
// to drill can give a gap, since every choice only shows more. vues keeps,
// from call to call, whether the rule hides each form met (the first word
// of a sentence apart); it is emptied past a bound.
[[nodiscard]] bool RienACacher(std::string_view phrase, const lexique::TTables& tables,
                               std::unordered_map<std::string, bool>& vues);

// A sentence cut into words; owns them. Leading separators belong to no
// word. The displayed sentence is every Forme followed by its Suite.
class TPhrase {
 public:
  TPhrase(std::string_view phrase, const lexique::TTables& tables);
  TPhrase(const TPhrase&) = delete;
  TPhrase& operator=(const TPhrase&) = delete;

  int Compte() const { return static_cast<int>(mots_.size()); }
  // Throws std::out_of_range outside 0..Compte()-1.
  TMot& Mot(int i);
  const TMot& Mot(int i) const;
  // The word whose Forme or Suite covers 0-based position p of the displayed
  // sentence, or nullptr.
  [[nodiscard]] TMot* MotA(int p);
  // The index of mot among the words, or -1 when it is none of them.
  [[nodiscard]] int IndexDe(const TMot* mot) const;
  // True when every word is shown (and for a sentence without words).
  [[nodiscard]] bool Complete() const;

 private:
  std::vector<std::unique_ptr<TMot>> mots_;
};

// Said of a text that holds no sentence, after its name (Windows-1252).
inline constexpr char kSansPhrase[] =
    "ne contient aucune phrase : aucun mot n'y est \xE9" "crit en lettres de "
    "A \xE0 Z.";

// Whether c is a mark that may end a sentence: ".", "!" or "?".
[[nodiscard]] inline bool EstMarque(char c) { return c == '!' || c == '.' || c == '?'; }

// The most words of a sentence: a longer one is cut before its word
// kMotsMaxPhrase + 1, and so on, so that the words of the current sentence,
// each with its analyses, stay within a bound whatever the text. Eight
// times the longest sentence of Caesar's and Cicero's texts.
inline constexpr int kMotsMaxPhrase = 1000;

// A text cut into sentences: the lines of the file joined with one blank,
// cut at ".", "!" or "?" when the character two places before the mark is
// an ASCII letter; what follows the last such mark is a sentence too when
// it holds a letter; a sentence of more than kMotsMaxPhrase words is cut
// into sentences of that many words (the last one fewer). Each sentence is
// non-empty and holds a letter. Keeps the joined text once, each sentence
// as a span of it. A file in UTF-8 or UTF-16 is first decoded and folded
// (DecodeTexte).
class TTexte {
 public:
  // Reads the file (a regular file of at most lexique::kTailleMaxTexte
  // bytes, with no lock), decoded by DecodeTexte; throws
  // lexique::EOuverture, with its cause, when it cannot be read, holds a
  // NUL that DecodeTexte refuses, or memory runs out.
  explicit TTexte(const std::string& chemin);
  // The same on the bytes of a file; throws ETexteBinaire as DecodeTexte.
  static TTexte DepuisContenu(std::string octets);
  // Cuts system text already in memory, as it is (not decoded).
  static TTexte DepuisOctets(std::string_view octets);
  // A text of the given sentences, each (sentence, final mark) kept whole
  // as one sentence, never cut: a review built from sentences of other
  // texts. Requires: each sentence holds an ASCII letter and no line
  // break; each mark is made of ".", "!" and "?" only, or empty.
  static TTexte DepuisPhrases(
      const std::vector<std::pair<std::string, std::string>>& phrases);

  TTexte(TTexte&&) noexcept = default;
  TTexte& operator=(TTexte&&) noexcept = default;

  int Compte() const { return static_cast<int>(phrases_.size()); }
  // Sentence i, without the mark that ended it. Requires: 0 <= i <
  // Compte(); valid as long as the text.
  std::string_view Phrase(int i) const;
  // The mark that ended sentence i and the marks that follow it at once
  // ("?", "!?", "..."), or empty when the end of the text ended it. The
  // marks after the first are ends that closed nothing or leading
  // separators of the next sentence, which belong to no word: shown after
  // the sentence's last word, each mark of the text is shown once.
  // Requires: 0 <= i < Compte(); valid as long as the text.
  std::string_view MarqueFinale(int i) const;
  // Whether sentence i was cut at kMotsMaxPhrase words and goes on in
  // sentence i + 1.
  [[nodiscard]] bool Coupee(int i) const;

  // What the learner is told when the text opens, one French sentence
  // each (Windows-1252): the bad bytes of a UTF-8 text (AvertissementDe),
  // then the sentences cut at kMotsMaxPhrase words. Empty when there is
  // nothing to tell.
  [[nodiscard]] std::vector<std::string> Avertissements() const;

  // Adds 1 to Courante; whether a sentence is still left.
  bool PhraseSuivante();
  // A new sentence built (and analysed) from sentence Courante. Throws
  // std::out_of_range when Courante is not a sentence.
  [[nodiscard]] std::unique_ptr<TPhrase> PhraseCourante(
      const lexique::TTables& tables) const;

  // A 64-bit FNV-1a hash of the bytes the text was made from (the file as
  // read, before decoding): the same content gives the same value
  // whatever its path.
  uint64_t Empreinte() const { return empreinte_; }

  int Courante = 0;

 private:
  // Sentence i is texte_[Debut, Fin); its final mark, if any, starts at
  // Fin. Four-byte offsets: a sentence may be three bytes of the text.
  struct TBornes {
    uint32_t Debut;
    uint32_t Fin;
  };
  // Appends the sentence texte_[debut, fin). Throws std::length_error
  // past 4 GiB of text, which no file of at most kTailleMaxTexte bytes
  // reaches once decoded.
  void AjoutePhrase(size_t debut, size_t fin);

  TTexte() = default;
  void Lit(TTexteDecode decode);
  void Decoupe(std::string octets);

  std::string texte_;
  std::vector<TBornes> phrases_;
  std::vector<int> coupees_;  // ascending indexes of the sentences cut
  uint64_t empreinte_ = 0;
  std::string avertissement_decodage_;
};

}  // namespace texte

#endif  // TEXTE_MOTS_H_
