// Fuzz target of the lexicon loader. Arbitrary bytes are loaded by
// ChargeLexiqueMemoire and, through a file in memory, by ChargeLexique. After
// each load the three tables must stand in one of the two states the loader
// allows:
//   - success: no message, the tables as a plain reading of the three
//     sections gives them;
//   - failure: the message once, an empty lexicon with empty radical
//     indexes, an empty irregular-forms table, and the endings table as a
//     reading of sections 1 and 2 alone gives it when those read whole,
//     empty otherwise.
// A successful load is then written back with the writers and read again:
// the tables must come back equal, except that the entries whose headwords
// compare equal stand reversed; a second round restores the first tables and
// the very same bytes. Last, forms made from the loaded tables (headwords,
// irregular forms, radicals followed by endings) are analysed on them, since
// whatever a file holds, the analyser must not crash on it later.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/verifie.h"
#include "lexique/Token.h"
#include "lexique/ULex.h"
#include "lexique/casse.h"
#include "lexique/erreurs.h"
#include "lexique/flux.h"
#include "lexique/modeles.h"
#include "morpho/USyntaxe.h"

namespace {

using lexique::CompareCles;
using lexique::TDonneesLexicales;
using lexique::TLexique;
using lexique::TListeDes;
using lexique::TListeIrreg;
using lexique::TRadicaux;
using lexique::TReader;
using lexique::TTablesLexicales;

class TNotes : public lexique::TNotification {
 public:
  void Information(const std::string& m) override { messages.push_back(m); }
  std::vector<std::string> messages;
};

bool DonneesEgales(const TDonneesLexicales& a, const TDonneesLexicales& b) {
  return a.Modele == b.Modele && a.Genre == b.Genre &&
         a.Radicaux == b.Radicaux && a.RadicauxSupin == b.RadicauxSupin &&
         a.Sens == b.Sens;
}

// Entry i of b must be entry ordre[i] of a.
bool LexiquesEgaux(const TLexique& a, const TLexique& b,
                   const std::vector<int>& ordre) {
  if (a.Compte() != b.Compte()) return false;
  for (int i = 0; i < b.Compte(); ++i) {
    const int j = ordre[i];
    if (a.Cle(j) != b.Cle(i) || !DonneesEgales(a.Objet(j), b.Objet(i)))
      return false;
  }
  return true;
}

std::vector<int> Identite(int n) {
  std::vector<int> o(n);
  for (int i = 0; i < n; ++i) o[i] = i;
  return o;
}

// The order that writing the lexicon and reading it back gives: each run of
// headwords that compare equal is reversed, since a read entry goes before
// the entries equal to it.
std::vector<int> OrdreRelu(const TLexique& l) {
  std::vector<int> o;
  int debut = 0;
  while (debut < l.Compte()) {
    int fin = debut + 1;
    while (fin < l.Compte() && CompareCles(l.Cle(fin), l.Cle(debut)) == 0)
      ++fin;
    for (int i = fin - 1; i >= debut; --i) o.push_back(i);
    debut = fin;
  }
  return o;
}

bool DesEgales(const TListeDes& a, const TListeDes& b) {
  if (a.Compte() != b.Compte()) return false;
  for (int i = 0; i < a.Compte(); ++i) {
    if (a.Cle(i) != b.Cle(i)) return false;
    const auto& x = a.Desinences(i);
    const auto& y = b.Desinences(i);
    if (x.size() != y.size()) return false;
    for (size_t j = 0; j < x.size(); ++j)
      if (x[j].Modele != y[j].Modele || x[j].Radical != y[j].Radical ||
          x[j].Morpho != y[j].Morpho)
        return false;
  }
  return true;
}

bool IrregEgales(const TListeIrreg& a, const TListeIrreg& b) {
  if (a.Compte() != b.Compte()) return false;
  for (int i = 0; i < a.Compte(); ++i) {
    if (a.Cle(i) != b.Cle(i)) return false;
    const auto& x = a.Definitions(i);
    const auto& y = b.Definitions(i);
    if (x.size() != y.size()) return false;
    for (size_t j = 0; j < x.size(); ++j)
      if (x[j].Modele != y[j].Modele || x[j].Radical != y[j].Radical ||
          x[j].Morpho != y[j].Morpho || x[j].Lemme != y[j].Lemme)
        return false;
  }
  return true;
}

template <typename L>
void VerifieOrdre(const L& l, bool cles_uniques) {
  for (int i = 1; i < l.Compte(); ++i) {
    const int c = CompareCles(l.Cle(i - 1), l.Cle(i));
    VERIFIE(cles_uniques ? c < 0 : c <= 0);
  }
}

bool ModeleARadicaux(int32_t m) { return lexique::IndexDe(m) == lexique::TIndexDeRadicaux::Radices; }
bool ModeleVerbal(int32_t m) {
  return lexique::IndexDe(m) == lexique::TIndexDeRadicaux::ParfaitsEtSupins;
}

bool EstChamp(std::string_view liste, std::string_view radical) {
  for (int k = 1; k <= lexique::NbChamps(liste, ','); ++k)
    if (lexique::Champ(liste, ',', k) == radical) return true;
  return false;
}

int ChampsNonVides(std::string_view liste) {
  int n = 0;
  for (int k = 1; k <= lexique::NbChamps(liste, ','); ++k)
    if (!lexique::Champ(liste, ',', k).empty()) ++n;
  return n;
}

// Every item of a radical index names an existing entry, under that entry's
// headword, and its radical is one of that entry's radicals; the index holds
// one item per non-empty radical.
void VerifieIndex(const TLexique& l, const TRadicaux& index, bool supins,
                  bool (*modele_admis)(int32_t)) {
  VerifieOrdre(index, false);
  int attendus = 0;
  for (int i = 0; i < l.Compte(); ++i) {
    const TDonneesLexicales& d = l.Objet(i);
    if (modele_admis(d.Modele))
      attendus += ChampsNonVides(supins ? d.RadicauxSupin : d.Radicaux);
  }
  VERIFIE(index.Compte() == attendus);
  for (int k = 0; k < index.Compte(); ++k) {
    const lexique::TK& item = index.Objet(k);
    VERIFIE(!index.Cle(k).empty());
    VERIFIE(item.Numero >= 0 && item.Numero < l.Compte());
    VERIFIE(item.Canon == l.Cle(item.Numero));
    const TDonneesLexicales& d = l.Objet(item.Numero);
    VERIFIE(modele_admis(d.Modele));
    VERIFIE(EstChamp(supins ? d.RadicauxSupin : d.Radicaux, index.Cle(k)));
  }
}

void VerifieTables(const TTablesLexicales& t) {
  VERIFIE(t.Lexique && t.ListeDes && t.ListeIrreg);
  VerifieOrdre(*t.Lexique, false);
  VerifieOrdre(*t.ListeDes, true);
  VerifieOrdre(*t.ListeIrreg, true);
  VerifieIndex(*t.Lexique, t.Lexique->Radices(), false, ModeleARadicaux);
  VerifieIndex(*t.Lexique, t.Lexique->Parfaits(), false, ModeleVerbal);
  VerifieIndex(*t.Lexique, t.Lexique->Supins(), true, ModeleVerbal);
  for (int i = 0; i < t.ListeIrreg->Compte(); ++i) {
    VERIFIE(!t.ListeIrreg->Definitions(i).empty());
    for (const auto& d : t.ListeIrreg->Definitions(i)) VERIFIE(d.Radical == 0);
  }
}

// A plain reading of the sections, outside the loader. Only the failures a
// bad file may cause are caught; any other exception escapes and is a
// finding.
struct TLecture {
  std::unique_ptr<TLexique> lexique;
  std::unique_ptr<TListeDes> des;
  std::unique_ptr<TListeIrreg> irreg;
};

TLecture LitSections(std::string_view octets) {
  TLecture r;
  TReader lecteur(octets);
  try {
    r.lexique = std::make_unique<TLexique>(lecteur);
    r.des = std::make_unique<TListeDes>(lecteur);
    r.irreg = std::make_unique<TListeIrreg>(lecteur);
  } catch (const lexique::EErreurLecture&) {
  } catch (const lexique::EValeurIncorrecte&) {
  } catch (const lexique::EDoublon&) {
  }
  return r;
}

// The state a load must leave, checked against a plain reading.
void VerifieEtat(bool ok, const TTablesLexicales& t, const TNotes& notes,
                 const TLecture& lecture) {
  VerifieTables(t);
  const bool lisible = lecture.irreg != nullptr;
  VERIFIE(ok == lisible);
  if (ok) {
    VERIFIE(notes.messages.empty());
    VERIFIE(LexiquesEgaux(*lecture.lexique, *t.Lexique,
                          Identite(t.Lexique->Compte())));
    VERIFIE(DesEgales(*lecture.des, *t.ListeDes));
    VERIFIE(IrregEgales(*lecture.irreg, *t.ListeIrreg));
    return;
  }
  VERIFIE(notes.messages.size() == 1);
  VERIFIE(notes.messages[0] == lexique::kLexiqueIllisible);
  VERIFIE(t.Lexique->Compte() == 0);
  VERIFIE(t.Lexique->Radices().Compte() == 0);
  VERIFIE(t.Lexique->Parfaits().Compte() == 0);
  VERIFIE(t.Lexique->Supins().Compte() == 0);
  VERIFIE(t.ListeIrreg->Compte() == 0);
  if (lecture.des)
    VERIFIE(DesEgales(*lecture.des, *t.ListeDes));
  else
    VERIFIE(t.ListeDes->Compte() == 0);
}

bool TablesEgales(const TTablesLexicales& a, const TTablesLexicales& b,
                  const std::vector<int>& ordre) {
  return LexiquesEgaux(*a.Lexique, *b.Lexique, ordre) &&
         DesEgales(*a.ListeDes, *b.ListeDes) &&
         IrregEgales(*a.ListeIrreg, *b.ListeIrreg);
}

// Loads the bytes through the file path of the loader: a memory file,
// opened again by its /proc name so that ChargeLexique opens, locks and
// reads it through its 1024-byte buffer.
bool ChargeParFichier(std::string_view octets, TTablesLexicales& t,
                      TNotes& notes) {
  static const int fd = memfd_create("fuzz_lexique", 0);
  if (fd < 0) std::abort();
  if (ftruncate(fd, 0) != 0) std::abort();
  size_t ecrits = 0;
  while (ecrits < octets.size()) {
    const ssize_t n = pwrite(fd, octets.data() + ecrits, octets.size() - ecrits,
                             static_cast<off_t>(ecrits));
    if (n <= 0) std::abort();
    ecrits += static_cast<size_t>(n);
  }
  return lexique::ChargeLexique("/proc/self/fd/" + std::to_string(fd), t,
                                notes);
}

void VerifieAnalyse(std::string_view forme, const lexique::TTables& tables) {
  bool trouve = true;
  const std::unique_ptr<morpho::TListeAnalyses> l =
      morpho::AnalyseMot(forme, trouve, tables);
  if (forme.empty()) {
    VERIFIE(l == nullptr && !trouve);
    return;
  }
  VERIFIE(l != nullptr);
  VERIFIE(trouve == l->Connu);
  VERIFIE(l->Connu == (l->Compte() > 0));
  VerifieOrdre(*l, true);
  for (int i = 0; i < l->Compte(); ++i) {
    VERIFIE(l->Analyse(i).Numeros.Compte() >= 1);
    // The key is the first line added, Entree the last: they may differ in
    // letter case only.
    VERIFIE(lexique::CompareCles(l->Analyse(i).Entree, l->Cle(i)) == 0);
  }
  const std::vector<std::string> rapport = l->Rapport(2);
  VERIFIE(!rapport.empty() && rapport[0] == l->Forme);
  VERIFIE(l->Rapport(1).size() ==
          static_cast<size_t>(l->Connu ? l->Compte() : 1));
}

// A few forms of each kind, so that one run stays short.
void AnalyseDesFormes(const TTablesLexicales& t) {
  constexpr int kParSorte = 6;
  const lexique::TTables tables = t.Vue();
  const TLexique& lex = *t.Lexique;
  for (int i = 0; i < std::min(lex.Compte(), kParSorte); ++i) {
    VerifieAnalyse(lex.Cle(i), tables);
    VerifieAnalyse(lex.Cle(i) + "que", tables);
  }
  for (int i = 0; i < std::min(t.ListeIrreg->Compte(), kParSorte); ++i)
    VerifieAnalyse(t.ListeIrreg->Cle(i), tables);
  const TListeDes& des = *t.ListeDes;
  for (const TRadicaux* index :
       {&lex.Radices(), &lex.Parfaits(), &lex.Supins()})
    for (int i = 0; i < std::min(index->Compte(), 3); ++i)
      for (int j = 0; j < std::min(des.Compte(), 3); ++j)
        VerifieAnalyse(
            index->Cle(i) + std::string(des.Cle(j).rbegin(), des.Cle(j).rend()),
            tables);
  for (int i = 0; i < std::min(lex.Compte(), 3); ++i)
    for (int j = 0; j < std::min(des.Compte(), 3); ++j) {
      const std::string v = lex.Cle(i);
      VerifieAnalyse(v.substr(0, v.size() / 2) +
                         std::string(des.Cle(j).rbegin(), des.Cle(j).rend()),
                     tables);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  const TLecture lecture = LitSections(octets);

  TTablesLexicales t0;
  TNotes notes0;
  const bool ok = lexique::ChargeLexiqueMemoire(octets, t0, notes0);
  VerifieEtat(ok, t0, notes0, lecture);

  TTablesLexicales tf;
  TNotes notesf;
  const bool okf = ChargeParFichier(octets, tf, notesf);
  VerifieEtat(okf, tf, notesf, lecture);
  VERIFIE(TablesEgales(t0, tf, Identite(t0.Lexique->Compte())));
  if (!ok) return 0;

  const std::string ecrit1 = lexique::OctetsDuLexique(t0.Vue());
  TTablesLexicales t1;
  TNotes notes1;
  VERIFIE(lexique::ChargeLexiqueMemoire(ecrit1, t1, notes1));
  VERIFIE(notes1.messages.empty());
  VerifieTables(t1);
  VERIFIE(TablesEgales(t0, t1, OrdreRelu(*t0.Lexique)));

  const std::string ecrit2 = lexique::OctetsDuLexique(t1.Vue());
  TTablesLexicales t2;
  TNotes notes2;
  VERIFIE(lexique::ChargeLexiqueMemoire(ecrit2, t2, notes2));
  VERIFIE(TablesEgales(t0, t2, Identite(t0.Lexique->Compte())));
  VERIFIE(lexique::OctetsDuLexique(t2.Vue()) == ecrit1);

  AnalyseDesFormes(t0);
  return 0;
}
