#include "compilateur/chiffres.h"

#include <cctype>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "lexique/casse.h"
#include "lexique/modeles.h"

namespace compilateur {

std::vector<std::string> EcrituresRomaines(int n, const std::string& chiffres) {
  // One decimal digit d written with the letters of 1, 5 and 10 of its rank.
  auto rang = [](int d, char un, char cinq, char dix) {
    static const char* const kChiffres[] = {"", "i", "ii", "iii", "iu", "u", "ui", "uii", "uiii", "ix"};
    std::vector<std::string> ecritures;
    std::string e;
    for (const char* p = kChiffres[d]; *p; ++p) e += *p == 'i' ? un : *p == 'u' ? cinq : dix;
    ecritures.push_back(e);
    if (d == 4) ecritures.push_back(std::string(4, un));
    if (d == 9) ecritures.push_back(cinq + std::string(4, un));
    return ecritures;
  };
  const std::string milliers(static_cast<size_t>(n / 1000), chiffres[6]);
  std::vector<std::string> ecritures;
  for (const std::string& c : rang(n / 100 % 10, chiffres[4], chiffres[5], chiffres[6]))
    for (const std::string& d : rang(n / 10 % 10, chiffres[2], chiffres[3], chiffres[4]))
      for (const std::string& u : rang(n % 10, chiffres[0], chiffres[1], chiffres[2]))
        ecritures.push_back(milliers + c + d + u);
  return ecritures;
}

namespace {

// Whether the lexicon built from c's entries and forms reads mot: as a
// headword or an irregular form (whatever the case, as the analyser finds
// a word in capitals or at the head of a sentence), or as one of its
// radicals followed by an ending of the radical's model.
class TLecturesDuLexique {
 public:
  explicit TLecturesDuLexique(const TCompilation& c) {
    for (const TEntree& e : c.Entrees) {
      if (e.fusionnee) continue;
      mots_.insert(lexique::MinusculesAscii(e.vedette));
      auto note = [&](const std::vector<std::string>& radicaux, int numero) {
        for (const std::string& r : radicaux) radicaux_.emplace(r, e.modele, numero);
      };
      note(RadicauxDuModele(e), 1);
      if (ModeleVerbal(e.modele)) {
        note(Champs(e.radicaux), 2);
        note(Champs(e.supins), 3);
      }
    }
    for (const TIrreg& f : c.Formes.Toutes()) mots_.insert(lexique::MinusculesAscii(f.forme));
    for (int m = 0; m < lexique::kNombreDeModeles; ++m)
      for (int numero = 1; numero <= 3; ++numero)
        for (const auto& [des, code] : c.Sources.DesinencesDe(m, numero)) desinences_[des].emplace(m, numero);
  }

  [[nodiscard]] bool Lit(const std::string& mot) const {
    if (mots_.count(mot)) return true;
    for (size_t n = 0; n < mot.size(); ++n) {
      const auto d = desinences_.find(mot.substr(n));
      if (d == desinences_.end()) continue;
      for (const auto& [m, numero] : d->second)
        if (radicaux_.count({mot.substr(0, n), m, numero})) return true;
    }
    return false;
  }

 private:
  std::set<std::string> mots_;
  std::set<std::tuple<std::string, int, int>> radicaux_;          // (radical, model, number)
  std::map<std::string, std::set<std::pair<int, int>>> desinences_;  // ending -> (model, number)
};

// The numeral as printed: the capital letters, V for u.
std::string EnCapitales(const std::string& ecriture) {
  std::string r;
  for (char c : ecriture) r += c == 'u' ? 'V' : lexique::MajusculeAscii(c);
  return r;
}

}  // namespace

TCompte AjouteChiffresRomains(TCompilation& c) {
  const std::vector<TChiffre>& source = c.Sources.ChiffresRomains;
  if (source.empty()) return {0, ", {} chiffres romains"};
  std::string chiffres;
  for (const TChiffre& d : source) chiffres += d.lettre;
  const std::string petits = chiffres.substr(0, 3);  // the digits of 1, 5 and 10
  const TLecturesDuLexique lexique(c);
  std::set<std::string> faites;
  int nombre = 0;
  for (int n = 1; n <= 3999; ++n)
    for (const std::string& e : EcrituresRomaines(n, chiffres)) {
      if (!faites.insert(e).second) continue;
      if (e.find_first_not_of(petits) != std::string::npos && lexique.Lit(e)) continue;
      TEntree entree;
      entree.ligne = source.front().ligne;
      entree.vedette = e;
      entree.modele = lexique::kInvaria;
      entree.genre = -1;
      entree.sens = std::to_string(n) + " en chiffres romains (" + EnCapitales(e) + ")";
      entree.origine = lexique::kInvaria;
      c.Entrees.push_back(std::move(entree));
      ++nombre;
    }
  return {nombre, ", {} chiffres romains"};
}

}  // namespace compilateur
