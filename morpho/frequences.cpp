/*
 * Keeps a count for each pair of headword and model, stores the counts as tab-separated UTF-8
 * lines, and estimates them from analysed text. TCompteur gathers, word by word, the set of
 * headwords that the analyses allow, then Frequences shares ambiguous words among them in repeated
 * rounds. The resulting TFrequences goes out through Ecrit and comes back through ChargeFrequences
 * and Lit. Headwords are cp1252 in memory and are converted only when reading or writing.
 */
#include "morpho/frequences.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <system_error>

#include "lexique/cp1252.h"
#include "lexique/erreurs.h"
#include "lexique/fichier.h"
#include "morpho/Ulistes.h"

namespace morpho {

namespace {

// The match is byte for byte; -1 makes Lit refuse the line.
int32_t ModeleNomme(std::string_view nom) {
  for (size_t m = 0; m < Modeles.size(); ++m)
    if (nom == Modeles[m]) return static_cast<int32_t>(m);
  return -1;
}

// Empty fields are kept, so "a\t\tb" gives three and an empty line one; Lit relies on this to
// demand exactly three. The views point into ligne.
std::vector<std::string_view> Champs(std::string_view ligne) {
  std::vector<std::string_view> r;
  for (size_t debut = 0;;) {
    const size_t tab = ligne.find('\t', debut);
    r.push_back(ligne.substr(debut, tab == std::string_view::npos ? std::string_view::npos : tab - debut));
    if (tab == std::string_view::npos) return r;
    debut = tab + 1;
  }
}

}  // namespace

// The model comes last because Ecrit splits the key at its last tab.
std::string TFrequences::Cle(std::string_view vedette, int32_t modele) {
  std::string c(vedette);
  c += '\t';
  c += std::to_string(modele);
  return c;
}

// A later count replaces an earlier one: when a file repeats a pair, its last line wins.
void TFrequences::Ajoute(std::string_view vedette, int32_t modele, double nombre) {
  nombres_[Cle(vedette, modele)] = nombre;
}

double TFrequences::Nombre(std::string_view vedette, int32_t modele) const {
  const auto p = nombres_.find(Cle(vedette, modele));
  return p == nombres_.end() ? 0 : p->second;
}

// Refused lines are skipped and the rest kept. Their numbers in fautes start at 1 and count blank
// and comment lines too.
TFrequences TFrequences::Lit(std::string_view octets, std::vector<int>* fautes) {
  TFrequences f;
  // Left in place, the byte order mark would hide a '#' on the first line or stick to its
  // headword.
  if (octets.starts_with("\xEF\xBB\xBF")) octets.remove_prefix(3);
  const std::vector<std::string> lignes = lexique::DecoupeLignes(octets);
  for (size_t n = 0; n < lignes.size(); ++n) {
    const std::string_view ligne = lignes[n];
    if (ligne.empty() || ligne[0] == '#') continue;
    const std::vector<std::string_view> c = Champs(ligne);
    const int32_t modele = c.size() == 3 ? ModeleNomme(c[1]) : -1;
    const std::optional<std::string> vedette =
        c.size() == 3 ? lexique::Cp1252DeUtf8Strict(c[0]) : std::nullopt;
    // Digits only, at most nine: 999999999 still fits the long that Ecrit rounds to, even at 32
    // bits.
    const bool nombre = c.size() == 3 && !c[2].empty() && c[2].size() <= 9 &&
                        std::all_of(c[2].begin(), c[2].end(), [](char x) { return x >= '0' && x <= '9'; });
    if (modele < 0 || !vedette || vedette->empty() || !nombre ||
        vedette->find('?') != std::string::npos) {
      if (fautes) fautes->push_back(static_cast<int>(n + 1));
      continue;
    }
    f.Ajoute(*vedette, modele, std::stod(std::string(c[2])));
  }
  return f;
}

std::string TFrequences::Ecrit() const {
  struct TLigne {
    long nombre;
    std::string vedette;
    int32_t modele;
  };
  std::vector<TLigne> lignes;
  for (const auto& [cle, nombre] : nombres_) {
    // Halves round away from zero: 0.5 is written as 1, while 0.4 is dropped.
    const long n = std::lround(nombre);
    if (n < 1) continue;
    const size_t tab = cle.rfind('\t');
    lignes.push_back({n, cle.substr(0, tab), std::stoi(cle.substr(tab + 1))});
  }
  // Ties fall through to headword, then model, so the output doesn't depend on the map's order.
  std::sort(lignes.begin(), lignes.end(), [](const TLigne& a, const TLigne& b) {
    if (a.nombre != b.nombre) return a.nombre > b.nombre;
    if (a.vedette != b.vedette) return a.vedette < b.vedette;
    return a.modele < b.modele;
  });
  std::string texte;
  for (const TLigne& l : lignes) {
    const bool connu = l.modele >= 0 && l.modele < static_cast<int32_t>(Modeles.size());
    if (!connu) continue;
    texte += lexique::Utf8DeCp1252(l.vedette);
    texte += '\t';
    texte += Modeles[static_cast<size_t>(l.modele)];
    texte += '\t';
    texte += std::to_string(l.nombre);
    texte += '\n';
  }
  return texte;
}

TFrequences ChargeFrequences(const std::string& chemin, std::vector<std::string>& avertissements) {
  std::error_code e;
  // An absent file gives empty counts without a warning. When the check itself fails, reading goes
  // ahead so that an opening error gets reported.
  if (!std::filesystem::exists(chemin, e) && !e) return {};
  std::string octets;
  try {
    octets = lexique::LitFichier(chemin);
  } catch (const lexique::EOuverture& x) {
    avertissements.push_back(x.Detail());
    return {};
  }
  std::vector<int> fautes;
  TFrequences f = TFrequences::Lit(octets, &fautes);
  for (int n : fautes)
    avertissements.push_back(chemin + ", ligne " + std::to_string(n) + " : ligne illisible");
  return f;
}

std::string CheminFrequences(const std::string& chemin_lexique) {
  const size_t barre = chemin_lexique.rfind('/');
  const size_t point = chemin_lexique.rfind('.');
  // The dot must lie in the file name and not start it after a slash: "a/lex.txt" gives
  // "a/lex.frq", "a.b/lex" gives "a.b/lex.frq".
  if (point != std::string::npos && (barre == std::string::npos || point > barre + 1))
    return chemin_lexique.substr(0, point) + ".frq";
  return chemin_lexique + ".frq";
}

TVedette VedetteDe(const TAnalyse& a, const lexique::TLexique& lexique) {
  TVedette v;
  if (a.Vedette >= 0 && a.Vedette < lexique.Compte()) {
    v.Entree = a.Vedette;
    v.Vedette = std::string(std::string_view(lexique.Cle(a.Vedette)));
    v.Modele = lexique.ModeleResolu(a.Vedette);
    return v;
  }
  // Without a valid entry number, the headword is the citation up to its first ", " ("rosa, -ae,
  // f." gives "rosa"), or all of it if there is none.
  v.Vedette = a.Entree.substr(0, a.Entree.find(", "));
  if (a.Numeros.Compte() > 0) v.Modele = a.Numeros.Lecture(0).Modele;
  return v;
}

void TCompteur::Ajoute(const TListeAnalyses& analyses) {
  if (!analyses.Connu) return;
  // A set counts a headword once per word however many analyses share it, and its sorted order
  // gives equal sets the same key in ensembles_.
  std::set<int> ensemble;
  for (int k = 0; k < analyses.Compte(); ++k) {
    TVedette v = VedetteDe(analyses.Analyse(k), lexique_);
    const std::string cle = v.Vedette + '\t' + std::to_string(v.Modele);
    auto [p, nouveau] = numeros_.emplace(cle, static_cast<int>(vedettes_.size()));
    if (nouveau) vedettes_.push_back(std::move(v));
    ensemble.insert(p->second);
  }
  if (ensemble.empty()) return;
  ++ensembles_[std::vector<int>(ensemble.begin(), ensemble.end())];
  ++mots_;
}

// Each round splits a word among its headwords in proportion to the previous round's counts. With
// 3 words for A alone and 2 for A or B, counts start at 1 and 1, become 4 and 1, then 4.6 and 0.4;
// the total stays 5. With no rounds, every count is 1.
TFrequences TCompteur::Frequences(int tours) const {
  std::vector<double> nombres(vedettes_.size(), 1.0);
  for (int t = 0; t < tours; ++t) {
    // Filled apart from nombres, so that all shares of a round rest on the same earlier counts.
    std::vector<double> suivants(vedettes_.size(), 0.0);
    for (const auto& [ensemble, mots] : ensembles_) {
      double total = 0;
      for (int v : ensemble) total += nombres[static_cast<size_t>(v)];
      for (int v : ensemble) {
        // Equal shares when the total is zero avoid a division by zero and keep the words counted.
        const double part = total > 0 ? nombres[static_cast<size_t>(v)] / total
                                      : 1.0 / static_cast<double>(ensemble.size());
        suivants[static_cast<size_t>(v)] += static_cast<double>(mots) * part;
      }
    }
    nombres = std::move(suivants);
  }
  TFrequences f;
  for (size_t v = 0; v < vedettes_.size(); ++v)
    f.Ajoute(vedettes_[v].Vedette, vedettes_[v].Modele, nombres[v]);
  return f;
}

}  // namespace morpho
