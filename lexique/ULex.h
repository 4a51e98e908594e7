#ifndef LEXIQUE_ULEX_H_
#define LEXIQUE_ULEX_H_

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lexique/UDes.h"
#include "lexique/UIrreg.h"
#include "lexique/index_exact.h"
#include "lexique/liste_triee.h"
#include "lexique/modeles.h"

namespace lexique {

class TReader;
class TWriter;

// The data of one lexicon entry; the headword is the entry's key, not a
// field. Values are kept as read: nothing checks their range. A Genre
// outside 0..2 means no gender.
class TDonneesLexicales {
 public:
  TDonneesLexicales(int32_t modele, int32_t genre, std::string sens,
                    std::string radicaux, std::string radicaux_supin)
      : Modele(modele),
        Genre(genre),
        Radicaux(std::move(radicaux)),
        RadicauxSupin(std::move(radicaux_supin)),
        Sens(std::move(sens)) {}
  // Reads Modele, Genre, Radicaux, RadicauxSupin, Sens, in this order.
  explicit TDonneesLexicales(TReader& lecteur);
  void Ecris(TWriter& ecrivain) const;

  int32_t Modele;
  int32_t Genre;
  std::string Radicaux;
  std::string RadicauxSupin;
  std::string Sens;
};

// One candidate headword for a radical: the entry number that listed the
// radical (-1 for a headword rebuilt from a radical) and the headword.
class TK {
 public:
  TK(int32_t numero, std::string canon)
      : Numero(numero), Canon(std::move(canon)) {}

  int32_t Numero;
  std::string Canon;
};

// A radical index: radical -> TK, duplicates accepted (the item added last
// stands first among equal radicals). Owns its items.
class TRadicaux : public TListeTriee<TK> {
 public:
  TRadicaux() : TListeTriee(TDoublons::Acceptes) {}

  // Removes every item.
  void Vide() {
    Efface();
    Indexe();
  }
  // The items whose radical is byte for byte the given one, in index order:
  // the position of the first one, or -1; RadicalSuivant gives the next
  // one's, or -1. From the index of the radicals at the last Indexe
  // (PeupleRadicaux fills the index and calls it).
  [[nodiscard]] int PremierRadical(std::string_view radical) const {
    return PremierRadical(radical, TIndexExact::Hache(radical));
  }
  // h: TIndexExact::Hache(radical).
  [[nodiscard]] int PremierRadical(std::string_view radical, uint32_t h) const {
    assert(radicaux_indexes_ == Compte());
    return index_.Premier(*this, radical, {}, h);
  }
  [[nodiscard]] int RadicalSuivant(int position) const { return SuivanteExacte(position); }

  // Builds the index of the radicals as they stand.
  void Indexe() {
    index_.Construit(*this);
    radicaux_indexes_ = Compte();
  }

 private:
  TIndexExact index_;
  int radicaux_indexes_ = 0;  // Compte() at the last Indexe, for the assertions
};

// The lexicon: headword -> TDonneesLexicales, duplicates accepted, so
// entries with equal headwords stand in the reverse order of insertion. An
// entry number is a position in the list. Owns its entries and its three
// radical indexes. The radical indexes and the entry index below describe
// the entries as the last PeupleRadicaux saw them: whoever adds or changes
// entries calls it again once done.
class TLexique : public TListeTriee<TDonneesLexicales> {
 public:
  TLexique() : TListeTriee(TDoublons::Acceptes) {}
  // Reads the entries section and builds the radical indexes.
  explicit TLexique(TReader& lecteur);

  // Writes the entries section: count, then headword and own data of each
  // entry in list order.
  void Ecris(TWriter& ecrivain) const;

  // Rebuilds Radices, Parfaits and Supins, and the entry index, from the
  // entries.
  void PeupleRadicaux();

  // The fixed ending that rebuilds a headword from a radical under a model
  // ("a" for uita, "us" for amicus...), or nullptr for the models whose
  // radicals are listed (Radices) and those without endings: kModeles' Fin.
  // The same ending is always the same pointer.
  static const char* FinDuModele(int32_t modele) { return FinDe(modele); }
  // Models whose radical 1 is read from Radices (modeles.h: not manus).
  static bool ModeleAIndex(int32_t modele) { return RadicalDeRadices(modele); }

  const TRadicaux& Radices() const { return radices_; }
  const TRadicaux& Parfaits() const { return parfaits_; }
  const TRadicaux& Supins() const { return supins_; }

  // What the analyser asks of each entry, from the entry index.
  // Requires: 0 <= i < Compte().
  //   Renvoi: the entry that entry i's reference names (TexteDeReference:
  //     the first whose key compares equal to the text), or i itself when
  //     there is none or it names no entry;
  //   ModeleResolu: the Modele of entry Renvoi(i);
  //   PremiereVedette: the first entry spelled byte for byte debut then fin,
  //     or -1, and VedetteSuivante the next entry spelled like entry i, or -1
  //     (so, in list order, the entries that a scan over equal keys keeps);
  //   VedetteDuModele: from entry premier on along that chain, the first
  //     entry whose ModeleResolu is modele, or -1.
  [[nodiscard]] int Renvoi(int i) const {
    assert(entrees_indexees_ == Compte());
    const auto k = static_cast<size_t>(i);
    if (!(avec_renvoi_[k / 64] & (uint64_t{1} << (k % 64)))) return i;
    const auto p = std::lower_bound(renvois_.begin(), renvois_.end(),
                                    std::pair<int32_t, int32_t>{i, -1});
    return p->second;
  }
  [[nodiscard]] int32_t ModeleResolu(int i) const { return Objet(Renvoi(i)).Modele; }
  [[nodiscard]] int PremiereVedette(std::string_view debut, std::string_view fin = {}) const {
    return PremiereVedette(debut, fin, TIndexExact::Hache(debut, fin));
  }
  // h: TIndexExact::Hache(debut, fin).
  [[nodiscard]] int PremiereVedette(std::string_view debut, std::string_view fin,
                                    uint32_t h) const {
    assert(entrees_indexees_ == Compte());
    return vedettes_.Premier(*this, debut, fin, h);
  }
  [[nodiscard]] int VedetteSuivante(int i) const { return SuivanteExacte(i); }
  [[nodiscard]] int VedetteDuModele(int premier, int32_t modele) const {
    for (int i = premier; i >= 0; i = SuivanteExacte(i))
      if (ModeleResolu(i) == modele) return i;
    return -1;
  }

 private:
  // The first entry whose key compares equal to texte, or -1.
  int ReferenceDe(std::string_view texte) const;
  // Builds the entry index: vedettes_, avec_renvoi_, renvois_.
  void IndexeEntrees();

  // The entry index.
  TIndexExact vedettes_;
  std::vector<uint64_t>
      avec_renvoi_;  // a bit per entry whose reference resolves
  std::vector<std::pair<int32_t, int32_t>>
      renvois_;  // (entry, Renvoi), ascending
  int entrees_indexees_ =
      0;  // Compte() at the last PeupleRadicaux, for the assertions

  TRadicaux radices_;
  TRadicaux parfaits_;
  TRadicaux supins_;
};

// The referenced headword of a meaning: the text after "cf. " when it stands
// at position 1 or 2 of the meaning; nullopt otherwise.
std::optional<std::string_view> TexteDeReference(std::string_view sens);

// Read-only view of the three lexical tables, passed to the analyser.
struct TTables {
  const TLexique& Lexique;
  const TListeDes& ListeDes;
  const TListeIrreg& ListeIrreg;
};

// Owner of a set of the three tables.
struct TTablesLexicales {
  std::unique_ptr<TLexique> Lexique;
  std::unique_ptr<TListeDes> ListeDes;
  std::unique_ptr<TListeIrreg> ListeIrreg;

  // Requires: all three tables exist.
  TTables Vue() const { return {*Lexique, *ListeDes, *ListeIrreg}; }
};

// How the loader tells the user that the file could not be read: the window
// shows an information box, the command-line program writes to stderr.
class TNotification {
 public:
  virtual ~TNotification() = default;
  // message is Windows-1252 text. Returns once the user has seen it.
  virtual void Information(const std::string& message) = 0;
  // The same for a file that failed, with the line "path : cause" that
  // says which and why, to be shown after message. By default only
  // message is passed on.
  virtual void InformationAvecCause(const std::string& message,
                                    const std::string& cause) {
    (void)cause;
    Information(message);
  }
};

// "Lexique illisible ou absent.création d'un nouveau lexique", Windows-1252.
extern const char kLexiqueIllisible[];

// Loads the lexicon file into tables. Never throws. The file must be a
// regular file of at most kTailleMaxLexique bytes; it is read under a shared
// lock, so loads never exclude each other but a writer holding an exclusive
// lock makes the load fail. On any failure kLexiqueIllisible is passed to
// notification's InformationAvecCause with the line "path : cause" (absent,
// not a regular file, being written, too large, damaged at byte N, ...),
// and the tables
// fall back: an empty lexicon, the endings table as read when that section
// was read whole (else empty), an empty irregular-forms table. Returns
// whether loading succeeded.
bool ChargeLexique(const std::string& chemin, TTablesLexicales& tables,
                   TNotification& notification);
// The same on bytes in memory; kLexiqueIllisible goes to Information.
bool ChargeLexiqueMemoire(std::string_view octets, TTablesLexicales& tables,
                          TNotification& notification);

// The bytes of a lexicon file of tables, as ChargeLexiqueMemoire reads
// them back: Lexique, ListeDes, then ListeIrreg.
[[nodiscard]] std::string OctetsDuLexique(const TTables& tables);

// The three global tables of the program, released at exit in the order
// Lexique, ListeDes, ListeIrreg. They exist once ChargeLexique has run.
extern std::unique_ptr<TLexique> Lexique;
extern std::unique_ptr<TListeDes> ListeDes;
extern std::unique_ptr<TListeIrreg> ListeIrreg;

// Loads the file into the three globals; true on success.
bool ChargeLexique(const std::string& chemin, TNotification& notification);
// Requires: ChargeLexique has run.
TTables TablesGlobales();

}  // namespace lexique

#endif  // LEXIQUE_ULEX_H_
