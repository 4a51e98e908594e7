#ifndef MORPHO_ULISTES_H_
#define MORPHO_ULISTES_H_

#include <array>
#include <cstdint>
#include <string>

namespace lexique {
class TDef;
}

namespace morpho {

// The French terms of the morphological code, in Windows-1252, and the names
// of the paradigm models. Bit i of a code is Masques[i]; each group's terms
// pair with the run of masks that starts at the group's first bit.
extern const std::array<const char*, 6> Cas;         // bits 0-5
extern const std::array<const char*, 3> Genres;      // bits 8-10
extern const std::array<const char*, 2> Nombres;     // bits 6-7
extern const std::array<const char*, 3> Personnes;   // bits 11-13
// The persons as French typography writes them ("1re personne", "2e
// personne", "3e personne"), for what the help pane, mode 4 and the
// paradigms show; Personnes keeps the original's "1ère", "2ème", "3ème".
extern const std::array<const char*, 3> PersonnesDesGrammaires;
extern const std::array<const char*, 7> Modes;       // bits 20-26
extern const std::array<const char*, 6> Temps;       // bits 14-19
extern const std::array<const char*, 2> Voix;        // bits 27-28
extern const std::array<const char*, 3> Degres;      // bits 29-31
extern const std::array<const char*, 5> Categories;  // by category number
extern const std::array<const char*, 31> Modeles;    // by model number
extern const std::array<uint32_t, 32> Masques;

// First bit of each group.
enum : int {
  kBitCas = 0,
  kBitNombres = 6,
  kBitGenres = 8,
  kBitPersonnes = 11,
  kBitTemps = 14,
  kBitModes = 20,
  kBitVoix = 27,
  kBitDegres = 29,
};

// The supine (amatum, amatu), a verbal noun of two cases that no bit of its
// own names: the gérondif and adjectif verbal bits together, which no other
// reading sets, described with the one term TermeSupin ("accusatif singulier
// supin", "ablatif singulier supin"). The sources write it so too.
inline constexpr uint32_t kMasqueSupin =
    (uint32_t{1} << (kBitModes + 5)) | (uint32_t{1} << (kBitModes + 6));
extern const char* const TermeSupin;  // "supin"
// What a deponent's readings say for the voice "actif" of its endings
// (lexique::TModele::Deponent): "déponent".
extern const char* const TermeDeponent;

// 0 noun (models 0-10), 1 adjective (11-16), 2 pronoun (29), 3 verb (17-28),
// 4 invariable (30), -1 for any other model.
int Categorie(const lexique::TDef& lecture);
int CategorieDuModele(int32_t modele);

// The French description of the reading's code: person terms, then cases
// (which replace the persons), genders, numbers, moods (the two bits of
// kMasqueSupin as TermeSupin alone), tenses, voices and degrees, each term
// after one blank; the case terms start the text without a blank. With
// avec_modele, " modèle <name> radical <n>" follows.
std::string Morphologie(const lexique::TDef& lecture, bool avec_modele);
// The same description appended to ligne, whose text so far stays.
void AjouteMorphologie(std::string& ligne, const lexique::TDef& lecture, bool avec_modele);

}  // namespace morpho

#endif  // MORPHO_ULISTES_H_
