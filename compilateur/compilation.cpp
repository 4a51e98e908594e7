/*
 * Keeps the working state that passes share and answers what an entry reads at a given moment.
 * TFormes pairs the ordered list of irregular forms with a count per key, and the two must change
 * together. FormesDe starts from FormesDuModele, which sets the sources' endings on the radicals
 * found by RadicauxDuModele and Champs, then appends the irregular forms naming the entry. Those
 * lists are computed afresh on each call, so they follow what earlier passes changed.
 */
#include "compilateur/compilation.h"

#include <algorithm>

#include "lexique/modeles.h"
#include "morpho/Ulistes.h"
#include "morpho/flexions.h"

namespace compilateur {

bool TFormes::Ajoute(TIrreg f) {
  // operator[] makes a zero count for a new key, so n is both the test and the count. The key is
  // taken before f is moved away.
  int& n = vues_[Cle(f)];
  if (n > 0) return false;
  ++n;
  formes_.push_back(std::move(f));
  return true;
}

void TFormes::AjouteToujours(TIrreg f) {
  ++vues_[Cle(f)];
  formes_.push_back(std::move(f));
}

bool TFormes::Contient(const std::string& forme, const std::string& lemme, int modele,
                       uint32_t code) const {
  const auto v = vues_.find({forme, lemme, modele, code});
  return v != vues_.end() && v->second > 0;
}

// Lowers the count only: the caller handles the list, and must call this while f still has the
// fields it was counted under, as Change does before renaming.
void TFormes::Oublie(const TIrreg& f) {
  const auto v = vues_.find(Cle(f));
  if (v != vues_.end() && --v->second == 0) vues_.erase(v);
}

TCompilation::TCompilation(const TOptions& options, TFautes& fautes, TSources sources)
    : Options(options), Fautes(fautes), Entrees(std::move(sources.Entrees)), Sources([&] {
        // Runs while Sources is initialised, when Formes already exists because it is declared
        // earlier. Were Sources declared first, this would fill an unconstructed object.
        for (TIrreg& f : sources.Irreguliers) Formes.AjouteToujours(std::move(f));
        sources.Irreguliers.clear();
        return std::move(sources);
      }()) {}

std::vector<std::pair<std::string, uint32_t>> TCompilation::FormesDe(const TEntree& e) const {
  std::vector<std::pair<std::string, uint32_t>> formes = FormesDuModele(e);
  // Matches the full key, not its Tete, as well as the model.
  for (const TIrreg& i : Formes.Toutes())
    if (i.lemme == e.vedette && i.modele == e.modele) formes.emplace_back(i.forme, i.code);
  return formes;
}

std::vector<std::pair<std::string, uint32_t>> TCompilation::FormesDuModele(
    const TEntree& e) const {
  std::vector<std::pair<std::string, uint32_t>> formes;
  formes.emplace_back(e.vedette, lexique::CodeDeVedette(e.modele, e.genre));
  auto sur = [&](const std::vector<std::string>& radicaux, int numero) {
    for (const std::string& r : radicaux)
      for (auto& forme : Sources.FormesSur(r, e.modele, numero))
        formes.push_back(std::move(forme));
  };
  sur(RadicauxDuModele(e), 1);
  if (ModeleVerbal(e.modele)) {
    sur(Champs(e.radicaux), 2);
    sur(Champs(e.supins), 3);
  }
  return formes;
}

bool TCompilation::Exclue(const std::string& vedette, int modele, const std::string& forme) const {
  const auto ex = Sources.Exclusions.find({vedette, modele});
  return ex != Sources.Exclusions.end() &&
         std::any_of(ex->second.begin(), ex->second.end(),
                     [&](const TExclusion& x) { return x.forme == forme; });
}

bool ModeleNominalListe(int m) { return lexique::RadicalDeRadices(m); }

bool ModeleVerbal(int m) {
  return lexique::IndexDe(m) == lexique::TIndexDeRadicaux::ParfaitsEtSupins;
}

bool FinOk(const std::string& vedette, int m) {
  const char* fin = lexique::FinDe(m);
  return !fin || Finit(vedette, fin);
}

std::vector<std::string> Champs(const std::string& liste) {
  std::vector<std::string> champs;
  size_t debut = 0;
  for (;;) {
    const size_t virgule = liste.find(',', debut);
    std::string champ =
        liste.substr(debut, virgule == std::string::npos ? std::string::npos : virgule - debut);
    // Empty fields vanish: "amau,,amat" gives amau and amat, and an empty list gives nothing.
    if (!champ.empty()) champs.push_back(std::move(champ));
    if (virgule == std::string::npos) return champs;
    debut = virgule + 1;
  }
}

std::vector<std::string> RadicauxDuModele(const TEntree& e) {
  const char* fin = lexique::FinDe(e.modele);
  // The headword's own ending wins over any list. A headword lacking it uses the listed radicals
  // under a nominal model, and otherwise has none.
  if (fin && Finit(e.vedette, fin))
    return {e.vedette.substr(0, e.vedette.size() - std::string_view(fin).size())};
  if (ModeleNominalListe(e.modele)) return Champs(e.radicaux);
  return {};
}

int ModeleSansVedette(const TEntree& e) {
  const char* fin = lexique::FinDe(e.modele);
  // Without a matching ending, RadicauxDuModele takes nothing from the headword, so the model can
  // stay.
  if (!fin || !Finit(e.vedette, fin)) return e.modele;
  if (ModeleVerbal(e.modele)) {
    // A deponent stays one, under a deponent model whose ending it lacks.
    if (lexique::EstDeponent(e.modele)) return Finit(e.vedette, "eor") ? lexique::kPatior : lexique::kUereor;
    return Finit(e.vedette, "sum") ? lexique::kAmo : lexique::kSum;
  }
  // Whatever is neither verbal nor a noun falls through to the adjective models.
  if (lexique::CategorieDe(e.modele) == lexique::kNom) return lexique::kMiles;
  return Finit(e.vedette, "er") ? lexique::kBonus : lexique::kMiser;
}

bool UneTerminaison(const TEntree& e) {
  return e.modele == lexique::kFortis &&
         morpho::TerminaisonsDeFortis(e.vedette) == morpho::TTerminaisons::Une;
}

uint32_t MasqueDeGenre(int genre) {
  // A genre of -1 must give 0, not index the table before the gender bits.
  return genre >= 0 && genre <= 2 ? morpho::Masques[morpho::kBitGenres + genre] : 0u;
}

// With no separator, find returns npos and substr keeps the whole string; Tete relies on the same.
std::string PremierSens(const std::string& sens) { return sens.substr(0, sens.find(" ; ")); }

std::string Tete(const std::string& cle) { return cle.substr(0, cle.find(", ")); }

}  // namespace compilateur
