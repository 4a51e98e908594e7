/*
 * Turns a 32-bit morphological code into a French description. In the tables of the bit groups, a
 * term's index plus its group's first bit is its bit in the code, so reordering a table changes
 * what a code says. String views of these tables, made once, spare measuring a term at each
 * append. AjouteMorphologie takes the groups in a fixed order and appends to the caller's string;
 * Morphologie runs it on an empty one.
 */
#include "morpho/Ulistes.h"

#include <bit>
#include <string_view>

#include "lexique/UDes.h"
#include "lexique/modeles.h"

namespace morpho {

// The accents are Windows-1252 bytes written as hex escapes. Such an escape takes in every hex
// digit after it, so an accented letter followed by a to f would need the literal split in two.
const std::array<const char*, 6> Cas = {"nominatif", "vocatif",  "accusatif",
                                        "g\xE9nitif", "datif",   "ablatif"};
const std::array<const char*, 3> Genres = {"masculin", "f\xE9minin", "neutre"};
const std::array<const char*, 2> Nombres = {"singulier", "pluriel"};
const std::array<const char*, 3> Personnes = {
    "1\xE8re personne", "2\xE8me personne", "3\xE8me personne"};
const std::array<const char*, 3> PersonnesDesGrammaires = {"1re personne", "2e personne",
                                                           "3e personne"};
const std::array<const char*, 7> Modes = {
    "indicatif", "subjonctif", "imp\xE9ratif",     "infinitif",
    "participe", "g\xE9rondif", "adjectif verbal"};
const std::array<const char*, 6> Temps = {
    "pr\xE9sent", "futur",           "imparfait",
    "parfait",    "futur ant\xE9rieur", "plus-que-parfait"};
const std::array<const char*, 2> Voix = {"actif", "passif"};
const std::array<const char*, 3> Degres = {"positif", "comparatif",
                                           "superlatif"};
const std::array<const char*, 5> Categories = {"nom", "adjectif", "pronom",
                                               "verbe", "invariable"};
// (the names of the one table of the models, lexique/modeles.h)
const std::array<const char*, 31> Modeles = [] {
  std::array<const char*, 31> noms{};
  for (size_t m = 0; m < noms.size(); ++m) noms[m] = lexique::kModeles[m].Nom;
  return noms;
}();
// The copy above reads 31 models and AjouteMorphologie accepts numbers up to 30: a model added or
// removed stops the build here until those counts are changed too.
static_assert(lexique::kModeles.size() == 31);

namespace {
constexpr std::array<uint32_t, 32> FaitMasques() {
  std::array<uint32_t, 32> m{};
  for (int i = 0; i < 32; ++i) m[i] = uint32_t{1} << i;
  return m;
}

// The names of a table with their lengths, so that appending one measures
// nothing.
template <size_t N>
std::array<std::string_view, N> Vues(const std::array<const char*, N>& termes) {
  std::array<std::string_view, N> vues;
  for (size_t k = 0; k < N; ++k) vues[k] = termes[k];
  return vues;
}
const std::array<std::string_view, 6> kCas = Vues(Cas);
const std::array<std::string_view, 3> kGenres = Vues(Genres);
const std::array<std::string_view, 2> kNombres = Vues(Nombres);
const std::array<std::string_view, 3> kPersonnes = Vues(Personnes);
const std::array<std::string_view, 7> kModes = Vues(Modes);
const std::array<std::string_view, 6> kTemps = Vues(Temps);
const std::array<std::string_view, 2> kVoix = Vues(Voix);
const std::array<std::string_view, 3> kDegres = Vues(Degres);

// Masks out the N bits of the group, then takes the lowest set bit as the index and clears it,
// until none is left. With kNombres, a code of 0xC0 shifted by 6 gives 3, hence " singulier
// pluriel". N must stay below 32, or the shift that builds the mask is undefined.
template <size_t N>
void AjouteGroupe(std::string& texte, uint32_t code,
                  const std::array<std::string_view, N>& termes, int premier_bit) {
  // The group's bits, lowest first; most codes set one or none.
  for (uint32_t bits = (code >> premier_bit) & ((uint32_t{1} << N) - 1); bits != 0;
       bits &= bits - 1) {
    texte += ' ';
    texte += termes[static_cast<size_t>(std::countr_zero(bits))];
  }
}
}  // namespace

const std::array<uint32_t, 32> Masques = FaitMasques();
const char* const TermeSupin = "supin";
const char* const TermeDeponent = "d\xE9ponent";

int CategorieDuModele(int32_t modele) { return lexique::CategorieDe(modele); }

int Categorie(const lexique::TDef& lecture) {
  return CategorieDuModele(lecture.Modele);
}

std::string Morphologie(const lexique::TDef& lecture, bool avec_modele) {
  std::string texte;
  AjouteMorphologie(texte, lecture, avec_modele);
  return texte;
}

void AjouteMorphologie(std::string& ligne, const lexique::TDef& lecture, bool avec_modele) {
  const uint32_t code = lecture.Morpho;
  const size_t debut = ligne.size();  // the description starts here
  // Persons must go in first: a case found below cuts the line back to debut, which drops them but
  // keeps the caller's earlier text.
  AjouteGroupe(ligne, code, kPersonnes, kBitPersonnes);
  // Cases replace whatever came before; several cases are all named,
  // lowest bit first, the first one without a blank before it.
  bool premier_cas = true;
  for (size_t k = 0; k < Cas.size(); ++k) {
    if (!(code & Masques[kBitCas + k])) continue;
    if (premier_cas) {
      ligne.resize(debut);
      ligne += kCas[k];
      premier_cas = false;
    } else {
      ligne += ' ';
      ligne += kCas[k];
    }
  }
  AjouteGroupe(ligne, code, kGenres, kBitGenres);
  AjouteGroupe(ligne, code, kNombres, kBitNombres);
  if ((code & kMasqueSupin) == kMasqueSupin) {
    // Both supine bits are taken out first, otherwise the text would also name the gérondif and
    // the adjectif verbal; other moods in the code are still named. One of the two bits alone
    // fails the test above and keeps its own name.
    AjouteGroupe(ligne, code & ~kMasqueSupin, kModes, kBitModes);
    ligne += ' ';
    ligne += TermeSupin;
  } else {
    AjouteGroupe(ligne, code, kModes, kBitModes);
  }
  AjouteGroupe(ligne, code, kTemps, kBitTemps);
  AjouteGroupe(ligne, code, kVoix, kBitVoix);
  AjouteGroupe(ligne, code, kDegres, kBitDegres);
  if (avec_modele) {
    ligne += " mod\xE8le ";
    const int m = lecture.Modele;
    // A model outside the table has no name: its number stands instead.
    if (m >= 0 && m <= 30)
      ligne += Modeles[m];
    else
      ligne += std::to_string(m);
    ligne += " radical ";
    ligne += std::to_string(lecture.Radical);
  }
}

}  // namespace morpho
