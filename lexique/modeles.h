#ifndef LEXIQUE_MODELES_H_
#define LEXIQUE_MODELES_H_

// The 31 paradigm models and what the lexicon, the analyser, the compiler
// and the tools know of each: the one place where a model's traits are
// written. Everything that asks "which models list radicals", "what ending
// rebuilds the headword", "what reading a headword gets" reads kModeles.
// tabrin-lex --modeles prints the same table for the scripts of tools/,
// and a test keeps tools/modeles.tsv equal to it.

#include <array>
#include <cstdint>
#include <string_view>

namespace lexique {

// Model numbers by name, in the order of kModeles.
enum TNumeroModele : int32_t {
  kUita, kAmicus, kPuer, kAger, kTemplum, kMiles, kCiuis, kCorpus, kMare,
  kManus, kRes, kBonus, kMiser, kPulcher, kFortis, kUetus, kAcer, kAmo,
  kMoneo, kLego, kCapio, kAudio, kSum, kEo, kImitor, kUereor, kSequor,
  kPatior, kPotior, kPronoms, kInvaria, kNombreDeModeles
};

// Part of speech of a model (Categorie): its number is the index into
// morpho::Categories.
enum TCategorie : int32_t { kNom = 0, kAdjectif = 1, kPronom = 2, kVerbe = 3, kInvariable = 4 };

// Where the radical that the endings of radical number 1 attach to comes
// from, for an entry of the model.
enum class TRadicalDuModele {
  Vedette,  // the headword less the model's fixed ending (Fin)
  Radices,  // the radicals the entry lists, read back from the index Radices
  Aucun,    // the model has no endings
};

// The radical indexes that the listed radicals of an entry fill
// (PeupleRadicaux): Radices from Radicaux, or Parfaits from Radicaux and
// Supins from RadicauxSupin. The other models' lists are not read.
enum class TIndexDeRadicaux { Aucun, Radices, ParfaitsEtSupins };

// The fixed endings, one object each, so that the same ending is always
// the same pointer (the analyser caches its lookups by it).
inline constexpr char kFinA[] = "a";
inline constexpr char kFinUs[] = "us";
inline constexpr char kFinEr[] = "er";
inline constexpr char kFinUm[] = "um";
inline constexpr char kFinEs[] = "es";
inline constexpr char kFinO[] = "o";
inline constexpr char kFinEo[] = "eo";
inline constexpr char kFinIo[] = "io";
inline constexpr char kFinSum[] = "sum";
inline constexpr char kFinOr[] = "or";
inline constexpr char kFinEor[] = "eor";
inline constexpr char kFinIor[] = "ior";

// The reading that the analyser gives a headword met as such, before the
// entry's gender is added (a neuter noun gets the accusative too: see
// CodeDeVedette).
inline constexpr uint32_t kVedetteNom = 0x41;            // nominatif singulier
inline constexpr uint32_t kVedetteMasculin = 0x141;      // nominatif masculin singulier
inline constexpr uint32_t kVedetteDeuxGenres = 0x341;    // ... masculin féminin singulier
inline constexpr uint32_t kVedetteTroisGenres = 0x741;   // ... masculin féminin neutre singulier
inline constexpr uint32_t kVedetteVerbe = 0x8104840;     // 1ère personne singulier indicatif présent actif
inline constexpr uint32_t kAccusatifSingulier = 0x44;

struct TModele {
  const char* Nom;       // as in the sources and the word-list file names
  TCategorie Categorie;
  // The fixed ending that rebuilds the headword from radical 1, empty when
  // none (a view of one of the kFin constants). Held as a view, not a
  // pointer: a build with the sanitizers cannot compare a pointer to null
  // in a constant expression.
  std::string_view Fin;
  TRadicalDuModele Radical;
  TIndexDeRadicaux Index;
  uint32_t CodeVedette;
  // A deponent verb: passive forms of active sense. Its endings carry
  // "actif", which the help pane and the paradigms show as "déponent".
  bool Deponent = false;
};

// Model 9, manus, is the one model whose two traits part: its listed
// radicals are indexed in Radices like those of miles, but the analyser
// rebuilds its headword from the radical + "us" and never reads Radices for
// it. So
// radicals listed for a manus entry can never give its forms; the compiler
// refuses them.
inline constexpr std::array<TModele, kNombreDeModeles> kModeles = {{
    {"uita", kNom, kFinA, TRadicalDuModele::Vedette, TIndexDeRadicaux::Aucun, kVedetteNom},
    {"amicus", kNom, kFinUs, TRadicalDuModele::Vedette, TIndexDeRadicaux::Aucun, kVedetteNom},
    {"puer", kNom, kFinEr, TRadicalDuModele::Vedette, TIndexDeRadicaux::Aucun, kVedetteNom},
    {"ager", kNom, kFinEr, TRadicalDuModele::Vedette, TIndexDeRadicaux::Aucun, kVedetteNom},
    {"templum", kNom, kFinUm, TRadicalDuModele::Vedette, TIndexDeRadicaux::Aucun, kVedetteNom},
    {"miles", kNom, {}, TRadicalDuModele::Radices, TIndexDeRadicaux::Radices, kVedetteNom},
    {"ciuis", kNom, {}, TRadicalDuModele::Radices, TIndexDeRadicaux::Radices, kVedetteNom},
    {"corpus", kNom, {}, TRadicalDuModele::Radices, TIndexDeRadicaux::Radices, kVedetteNom},
    {"mare", kNom, {}, TRadicalDuModele::Radices, TIndexDeRadicaux::Radices, kVedetteNom},
    {"manus", kNom, kFinUs, TRadicalDuModele::Vedette, TIndexDeRadicaux::Radices, kVedetteNom},
    {"res", kNom, kFinEs, TRadicalDuModele::Vedette, TIndexDeRadicaux::Aucun, kVedetteNom},
    {"bonus", kAdjectif, kFinUs, TRadicalDuModele::Vedette, TIndexDeRadicaux::Aucun,
     kVedetteMasculin},
    {"miser", kAdjectif, kFinEr, TRadicalDuModele::Vedette, TIndexDeRadicaux::Aucun,
     kVedetteMasculin},
    {"pulcher", kAdjectif, kFinEr, TRadicalDuModele::Vedette, TIndexDeRadicaux::Aucun,
     kVedetteMasculin},
    {"fortis", kAdjectif, {}, TRadicalDuModele::Radices, TIndexDeRadicaux::Radices,
     kVedetteDeuxGenres},
    {"uetus", kAdjectif, {}, TRadicalDuModele::Radices, TIndexDeRadicaux::Radices,
     kVedetteTroisGenres},
    {"acer", kAdjectif, kFinEr, TRadicalDuModele::Vedette, TIndexDeRadicaux::Aucun,
     kVedetteMasculin},
    {"amo", kVerbe, kFinO, TRadicalDuModele::Vedette, TIndexDeRadicaux::ParfaitsEtSupins,
     kVedetteVerbe},
    {"moneo", kVerbe, kFinEo, TRadicalDuModele::Vedette, TIndexDeRadicaux::ParfaitsEtSupins,
     kVedetteVerbe},
    {"lego", kVerbe, kFinO, TRadicalDuModele::Vedette, TIndexDeRadicaux::ParfaitsEtSupins,
     kVedetteVerbe},
    {"capio", kVerbe, kFinIo, TRadicalDuModele::Vedette, TIndexDeRadicaux::ParfaitsEtSupins,
     kVedetteVerbe},
    {"audio", kVerbe, kFinIo, TRadicalDuModele::Vedette, TIndexDeRadicaux::ParfaitsEtSupins,
     kVedetteVerbe},
    {"sum", kVerbe, kFinSum, TRadicalDuModele::Vedette, TIndexDeRadicaux::ParfaitsEtSupins,
     kVedetteVerbe},
    {"eo", kVerbe, kFinEo, TRadicalDuModele::Vedette, TIndexDeRadicaux::ParfaitsEtSupins,
     kVedetteVerbe},
    {"imitor", kVerbe, kFinOr, TRadicalDuModele::Vedette, TIndexDeRadicaux::ParfaitsEtSupins,
     kVedetteVerbe, true},
    {"uereor", kVerbe, kFinEor, TRadicalDuModele::Vedette, TIndexDeRadicaux::ParfaitsEtSupins,
     kVedetteVerbe, true},
    {"sequor", kVerbe, kFinOr, TRadicalDuModele::Vedette, TIndexDeRadicaux::ParfaitsEtSupins,
     kVedetteVerbe, true},
    {"patior", kVerbe, kFinIor, TRadicalDuModele::Vedette, TIndexDeRadicaux::ParfaitsEtSupins,
     kVedetteVerbe, true},
    {"potior", kVerbe, kFinIor, TRadicalDuModele::Vedette, TIndexDeRadicaux::ParfaitsEtSupins,
     kVedetteVerbe, true},
    {"pronoms", kPronom, {}, TRadicalDuModele::Aucun, TIndexDeRadicaux::Aucun,
     kVedetteDeuxGenres},
    {"invaria", kInvariable, {}, TRadicalDuModele::Aucun, TIndexDeRadicaux::Aucun, 0},
}};

// The model of number m, or nullptr outside 0..30.
constexpr const TModele* ModeleDe(int32_t m) {
  return m >= 0 && m < kNombreDeModeles ? &kModeles[static_cast<size_t>(m)] : nullptr;
}

// The number of the model named nom, or -1.
constexpr int32_t NumeroDuModele(std::string_view nom) {
  for (int32_t m = 0; m < kNombreDeModeles; ++m)
    if (nom == kModeles[static_cast<size_t>(m)].Nom) return m;
  return -1;
}

// The traits of a model number, with what a number outside the table has.
// FinDe: Fin as a pointer, nullptr when none.
constexpr const char* FinDe(int32_t m) {
  return ModeleDe(m) && !ModeleDe(m)->Fin.empty() ? ModeleDe(m)->Fin.data() : nullptr;
}
constexpr TIndexDeRadicaux IndexDe(int32_t m) {
  return ModeleDe(m) ? ModeleDe(m)->Index : TIndexDeRadicaux::Aucun;
}
// Whether radical 1 of the model is read from Radices (the listed radicals).
constexpr bool RadicalDeRadices(int32_t m) {
  return ModeleDe(m) && ModeleDe(m)->Radical == TRadicalDuModele::Radices;
}
constexpr bool EstDeponent(int32_t m) { return ModeleDe(m) && ModeleDe(m)->Deponent; }
// -1 outside 0..30.
constexpr int32_t CategorieDe(int32_t m) { return ModeleDe(m) ? ModeleDe(m)->Categorie : -1; }

// The code of a headword's reading as one code: CodeVedette, with the
// accusative that a neuter noun's headword also is (the analyser adds it as
// a reading of its own, before the nominative); 0 outside the table.
constexpr uint32_t CodeDeVedette(int32_t m, int32_t genre) {
  const TModele* d = ModeleDe(m);
  if (!d) return 0;
  return d->CodeVedette | (d->Categorie == kNom && genre == 2 ? kAccusatifSingulier : 0u);
}

// The traits agree: a fixed ending exactly where radical 1 is rebuilt from
// the headword; radical 1 read from Radices only where the listed radicals
// fill Radices; perfect and supine radicals exactly for the verbs.
constexpr bool TraitsCoherents() {
  for (const TModele& d : kModeles) {
    if (d.Fin.empty() == (d.Radical == TRadicalDuModele::Vedette)) return false;
    if (d.Radical == TRadicalDuModele::Radices && d.Index != TIndexDeRadicaux::Radices) return false;
    if ((d.Categorie == kVerbe) != (d.Index == TIndexDeRadicaux::ParfaitsEtSupins)) return false;
  }
  return true;
}
static_assert(TraitsCoherents());
static_assert(kModeles[kManus].Fin == "us" && kModeles[kManus].Index == TIndexDeRadicaux::Radices);
static_assert(NumeroDuModele("invaria") == kInvaria && NumeroDuModele("sum") == kSum);
// Read from the table, not through ModeleDe: GCC's sanitizers make a
// pointer test no constant expression.
static_assert(kModeles[kSequor].Deponent && !kModeles[kSum].Deponent &&
              !kModeles[kAmo].Deponent);

}  // namespace lexique

#endif  // LEXIQUE_MODELES_H_
