#ifndef JOURNAL_DESCRIPTION_H_
#define JOURNAL_DESCRIPTION_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace texte {
struct TLecture;
}

namespace journal {

// What the journal keeps of a word's analyses: its headwords, distinct, in
// the order of its readings, joined by " | "; and its readings as
// "model:code" pairs (decimal), distinct, joined by blanks. System text.
struct TDescription {
  std::string Lemmes;
  std::string Lectures;
};

[[nodiscard]] TDescription DecritLectures(const std::vector<texte::TLecture>& lectures);

// The (model, code) pairs of lectures (TDescription::Lectures), in order;
// pairs that do not read are skipped.
struct TCode {
  int32_t Modele;
  uint32_t Morpho;
};
[[nodiscard]] std::vector<TCode> CodesDe(std::string_view lectures);

// The grammatical categories a word's readings fall into, along three axes.
enum class TAxe : int {
  CasNombre = 0,      // "génitif singulier"
  TempsModeVoix = 1,  // "parfait indicatif actif"
  Modele = 2,         // the declension or conjugation model: "amicus"
};
inline constexpr int kNombreAxes = 3;

struct TCategorie {
  TAxe Axe;
  std::string Libelle;  // system text
  bool operator==(const TCategorie&) const = default;
};

// The distinct categories of lectures (TDescription::Lectures), in the
// order met: every case with every number of a reading that has them, the
// tense, mood and voice of a verb reading, and the model of every reading
// that is not invariable. Pairs that do not read are skipped.
[[nodiscard]] std::vector<TCategorie> CategoriesDe(std::string_view lectures);

}  // namespace journal

#endif  // JOURNAL_DESCRIPTION_H_
