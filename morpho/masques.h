#ifndef MORPHO_MASQUES_H_
#define MORPHO_MASQUES_H_

// The bit of each French term of the morphological code by name, and each
// group's bits, from the first bit of each group (Ulistes.h).

#include <array>
#include <cstdint>

#include "morpho/Ulistes.h"

namespace morpho::masques {

constexpr uint32_t Bit(int k) { return uint32_t{1} << k; }
constexpr uint32_t Groupe(int premier, int n) { return ((uint32_t{1} << n) - 1) << premier; }

inline constexpr uint32_t kNominatif = Bit(kBitCas), kVocatif = Bit(kBitCas + 1),
                          kAccusatif = Bit(kBitCas + 2), kGenitif = Bit(kBitCas + 3),
                          kDatif = Bit(kBitCas + 4), kAblatif = Bit(kBitCas + 5);
inline constexpr uint32_t kSingulier = Bit(kBitNombres), kPluriel = Bit(kBitNombres + 1);
inline constexpr uint32_t kMasculin = Bit(kBitGenres), kFeminin = Bit(kBitGenres + 1),
                          kNeutre = Bit(kBitGenres + 2);
inline constexpr uint32_t kPremiere = Bit(kBitPersonnes), kDeuxieme = Bit(kBitPersonnes + 1),
                          kTroisieme = Bit(kBitPersonnes + 2);
inline constexpr uint32_t kPresent = Bit(kBitTemps), kFutur = Bit(kBitTemps + 1),
                          kImparfait = Bit(kBitTemps + 2), kParfait = Bit(kBitTemps + 3),
                          kFuturAnterieur = Bit(kBitTemps + 4),
                          kPlusQueParfait = Bit(kBitTemps + 5);
inline constexpr uint32_t kIndicatif = Bit(kBitModes), kSubjonctif = Bit(kBitModes + 1),
                          kImperatif = Bit(kBitModes + 2), kInfinitif = Bit(kBitModes + 3),
                          kParticipe = Bit(kBitModes + 4), kGerondif = Bit(kBitModes + 5),
                          kAdjectifVerbal = Bit(kBitModes + 6);
inline constexpr uint32_t kActif = Bit(kBitVoix), kPassif = Bit(kBitVoix + 1);
inline constexpr uint32_t kPositif = Bit(kBitDegres), kComparatif = Bit(kBitDegres + 1),
                          kSuperlatif = Bit(kBitDegres + 2);

inline constexpr uint32_t kCas = Groupe(kBitCas, 6), kNombres = Groupe(kBitNombres, 2),
                          kGenres = Groupe(kBitGenres, 3), kPersonnes = Groupe(kBitPersonnes, 3),
                          kTemps = Groupe(kBitTemps, 6), kModes = Groupe(kBitModes, 7),
                          kVoix = Groupe(kBitVoix, 2), kDegres = Groupe(kBitDegres, 3);
// Every group, in the order of its bits.
inline constexpr std::array<uint32_t, 8> kGroupes = {kCas,  kNombres, kGenres, kPersonnes,
                                                     kTemps, kModes,  kVoix,   kDegres};
// The tenses of the perfect (parfait, futur antérieur, plus-que-parfait).
inline constexpr uint32_t kPerfectum = kParfait | kFuturAnterieur | kPlusQueParfait;
// The tenses in the order French grammars give them, which is not the
// bits': the infectum (présent, imparfait, futur), then the perfectum.
inline constexpr uint32_t kTempsDesGrammaires[6] = {kPresent, kImparfait,      kFutur,
                                                    kParfait, kPlusQueParfait, kFuturAnterieur};

}  // namespace morpho::masques

#endif  // MORPHO_MASQUES_H_
