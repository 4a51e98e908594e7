#include "texte/mots.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>

#include "lexique/casse.h"
#include "lexique/erreurs.h"
#include "lexique/fichier.h"
#include "morpho/Ulistes.h"

namespace texte {

using lexique::EstLettreAscii;

namespace {

// FNV-1a, 64 bits.
uint64_t Fnv1a(std::string_view octets) {
  uint64_t h = 0xcbf29ce484222325u;
  for (const char c : octets) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3u;
  }
  return h;
}

}  // namespace

namespace {

// Whether the drill's rule hides a word of these analyses (see TMot): one
// of its readings is not invariable, those of capitalised headwords left
// aside for the first word when a lower-case headword explains it too.
bool CacheeParLaRegle(const morpho::TListeAnalyses& analyses, bool trouve, bool premier) {
  if (!trouve) return false;
  auto capitale = [&analyses](int i) {
    const std::string& entree = analyses.Analyse(i).Entree;
    return !entree.empty() && lexique::EstMajusculeAscii(entree[0]);
  };
  bool sans_capitales = false;
  for (int i = 0; i < analyses.Compte() && premier; ++i) sans_capitales |= !capitale(i);
  for (int i = 0; i < analyses.Compte(); ++i) {
    if (sans_capitales && capitale(i)) continue;
    const morpho::TListeNumeros& n = analyses.Analyse(i).Numeros;
    for (int j = 0; j < n.Compte(); ++j)
      if (morpho::Categorie(n.Lecture(j)) <= 3) return true;
  }
  return false;
}

// The next word of phrase from byte debut on (a run of ASCII letters):
// its first byte and its length; a length of 0 when none is left.
struct TEtendue {
  size_t Debut;
  size_t Longueur;
};
TEtendue MotSuivant(std::string_view phrase, size_t debut) {
  while (debut < phrase.size() && !EstLettreAscii(phrase[debut])) ++debut;
  size_t fin = debut;
  while (fin < phrase.size() && EstLettreAscii(phrase[fin])) ++fin;
  return {debut, fin - debut};
}

}  // namespace

TMot::TMot(std::string forme, int position, const lexique::TTables& tables, bool premier)
    : Forme(std::move(forme)), Position(position) {
  bool trouve;
  Analyses = morpho::AnalyseMot(Forme, trouve, tables);
  Revele = !CacheeParLaRegle(*Analyses, trouve, premier);
}

bool RienACacher(std::string_view phrase, const lexique::TTables& tables,
                 std::unordered_map<std::string, bool>& vues) {
  // A text of distinct words would fill the map: it starts again past a
  // bound.
  constexpr size_t kFormesGardees = 1 << 16;
  if (vues.size() > kFormesGardees) vues.clear();
  bool premier = true;
  for (TEtendue m = MotSuivant(phrase, 0); m.Longueur > 0;
       m = MotSuivant(phrase, m.Debut + m.Longueur), premier = false) {
    const std::string_view forme = phrase.substr(m.Debut, m.Longueur);
    // The first word's capital is read apart: its key starts with a blank.
    auto [vue, nouvelle] = vues.try_emplace((premier ? " " : "") + std::string(forme), false);
    if (nouvelle) {
      bool trouve;
      const auto analyses = morpho::AnalyseMot(forme, trouve, tables);
      vue->second = CacheeParLaRegle(*analyses, trouve, premier);
    }
    if (vue->second) return false;
  }
  return true;
}

std::string TMot::Aide() const {
  std::string texte;
  if (!Analyses) return texte;
  for (const std::string& ligne : Analyses->Rapport(2)) texte += ligne + "\r\n";
  return texte;
}

bool TMot::EstLaForme(std::string_view s) const {
  return lexique::MajusculesAscii(s) == lexique::MajusculesAscii(Forme);
}

TPhrase::TPhrase(std::string_view p, const lexique::TTables& tables) {
  // What follows a word, up to the next one or the end, is its Suite; what
  // comes before the first word belongs to none. Positions are 1-based.
  size_t fin = 0;
  for (TEtendue m = MotSuivant(p, 0); m.Longueur > 0; m = MotSuivant(p, m.Debut + m.Longueur)) {
    if (!mots_.empty()) mots_.back()->Suite.assign(p.substr(fin, m.Debut - fin));
    mots_.push_back(std::make_unique<TMot>(std::string(p.substr(m.Debut, m.Longueur)),
                                           static_cast<int>(m.Debut) + 1, tables, mots_.empty()));
    fin = m.Debut + m.Longueur;
  }
  if (!mots_.empty()) mots_.back()->Suite.assign(p.substr(fin));
}

TMot& TPhrase::Mot(int i) {
  if (i < 0 || i >= Compte()) throw std::out_of_range("Index de liste hors limites");
  return *mots_[i];
}

const TMot& TPhrase::Mot(int i) const {
  // The non-const overload changes nothing; the cast only shares its range check.
  return const_cast<TPhrase*>(this)->Mot(i);
}

TMot* TPhrase::MotA(int p) {
  long total = 0;
  for (auto& m : mots_) {
    total += static_cast<long>(m->Forme.size() + m->Suite.size());
    // With "Et, tu" the totals are 4 then 6: p = 3 gives "Et", p = 4 gives "tu", p = 6 gives
    // nullptr. Dropped leading separators are not counted, so p is not an offset into the source
    // string when it starts with some.
    if (total > p) return m.get();
  }
  return nullptr;
}

int TPhrase::IndexDe(const TMot* mot) const {
  for (size_t i = 0; i < mots_.size(); ++i)
    if (mots_[i].get() == mot) return static_cast<int>(i);
  return -1;
}

bool TPhrase::Complete() const {
  bool complete = true;
  for (const auto& m : mots_) complete = complete && m->Revele;
  return complete;
}

TTexte::TTexte(const std::string& chemin) {
  // LitFichier bounds the text at kTailleMaxTexte; memory may still run out
  // while it is decoded or cut, which is said in French like the other
  // failures.
  try {
    std::string octets = lexique::LitFichier(chemin);
    empreinte_ = Fnv1a(octets);
    Lit(DecodeTexte(std::move(octets)));
  } catch (const ETexteBinaire& e) {
    throw lexique::EOuverture(chemin, e.what());
  } catch (const std::bad_alloc&) {
    texte_.clear();
    phrases_.clear();
    throw lexique::EOuverture(chemin, lexique::kCauseMemoire);
  }
}

TTexte TTexte::DepuisContenu(std::string octets) {
  TTexte t;
  t.empreinte_ = Fnv1a(octets);
  t.Lit(DecodeTexte(std::move(octets)));
  return t;
}

void TTexte::Lit(TTexteDecode decode) {
  avertissement_decodage_ = AvertissementDe(decode);
  Decoupe(std::move(decode.Texte));
}

TTexte TTexte::DepuisOctets(std::string_view octets) {
  TTexte t;
  t.empreinte_ = Fnv1a(octets);
  t.Decoupe(std::string(octets));
  return t;
}

TTexte TTexte::DepuisPhrases(
    const std::vector<std::pair<std::string, std::string>>& phrases) {
  TTexte t;
  // Each sentence and its mark, then a line break, which no sentence of a
  // text holds: it ends the run of marks that MarqueFinale reads.
  for (const auto& [phrase, marque] : phrases) {
    const size_t debut = t.texte_.size();
    t.texte_ += phrase;
    t.AjoutePhrase(debut, t.texte_.size());
    t.texte_ += marque;
    t.texte_ += '\n';
  }
  t.empreinte_ = Fnv1a(t.texte_);
  return t;
}

namespace {

// The lines of t joined with one blank, in place: a NUL ends the text, and
// each CR, LF or CR LF becomes one blank, but the one that ends the text.
// A word wrapped at a line end so does not run into the first word of the
// next line.
void JoinsLesLignes(std::string& t) {
  const size_t nul = t.find('\0');
  if (nul != std::string::npos) t.resize(nul);
  size_t ecrit = 0;
  for (size_t lu = 0; lu < t.size(); ++lu) {
    char c = t[lu];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && lu + 1 < t.size() && t[lu + 1] == '\n') ++lu;
      if (lu + 1 == t.size()) break;
      c = ' ';
    }
    t[ecrit++] = c;
  }
  t.resize(ecrit);
}

}  // namespace

void TTexte::Decoupe(std::string octets) {
  texte_ = std::move(octets);
  JoinsLesLignes(texte_);
  const std::string_view t = texte_;
  size_t debut = 0;  // where the sentence being read starts
  int mots = 0;      // the words it holds so far
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (EstMarque(c) && i >= 2 && EstLettreAscii(t[i - 2])) {
      if (i > debut) AjoutePhrase(debut, i);
      debut = i + 1;
      mots = 0;
    } else if (EstLettreAscii(c) && (i == 0 || !EstLettreAscii(t[i - 1]))) {
      if (mots == kMotsMaxPhrase) {
        coupees_.push_back(Compte());
        AjoutePhrase(debut, i);
        debut = i;
        mots = 0;
      }
      ++mots;
    }
  }
  // What follows the last end is a sentence of its own, so that a text
  // without a final stop loses nothing; blanks alone are no sentence.
  const std::string_view reste = t.substr(debut);
  if (std::any_of(reste.begin(), reste.end(), EstLettreAscii))
    AjoutePhrase(debut, t.size());
  // The list grew by doubling: what it holds is all it keeps.
  phrases_.shrink_to_fit();
  Courante = 0;
}

void TTexte::AjoutePhrase(size_t debut, size_t fin) {
  if (fin > std::numeric_limits<uint32_t>::max())
    throw std::length_error("texte de plus de 4 Gio");
  phrases_.push_back({static_cast<uint32_t>(debut), static_cast<uint32_t>(fin)});
}

std::string_view TTexte::Phrase(int i) const {
  const TBornes& b = phrases_.at(static_cast<size_t>(i));
  return std::string_view(texte_).substr(b.Debut, b.Fin - b.Debut);
}

std::string_view TTexte::MarqueFinale(int i) const {
  const TBornes& b = phrases_.at(static_cast<size_t>(i));
  size_t fin = b.Fin;
  while (fin < texte_.size() && EstMarque(texte_[fin])) ++fin;
  return std::string_view(texte_).substr(b.Fin, fin - b.Fin);
}

bool TTexte::Coupee(int i) const {
  return std::binary_search(coupees_.begin(), coupees_.end(), i);
}

std::vector<std::string> TTexte::Avertissements() const {
  std::vector<std::string> avertissements;
  if (!avertissement_decodage_.empty())
    avertissements.push_back(avertissement_decodage_);
  if (coupees_.empty()) return avertissements;
  // Each sentence cut is a run of consecutive indexes, [0, premiere) the
  // first one, whose pieces are named.
  const size_t n = coupees_.size();
  size_t premiere = 1;
  while (premiere < n && coupees_[premiere] == coupees_[premiere - 1] + 1)
    ++premiere;
  int longues = 1;
  for (size_t k = premiere; k < n; ++k)
    if (coupees_[k] != coupees_[k - 1] + 1) ++longues;
  const std::string maximum = std::to_string(kMotsMaxPhrase);
  const std::string morceaux = "phrases " + std::to_string(coupees_[0] + 1) +
                               " \xE0 " +
                               std::to_string(coupees_[premiere - 1] + 2);
  if (longues == 1)
    avertissements.push_back("Une phrase de plus de " + maximum +
                             " mots est coup\xE9" "e tous les " + maximum +
                             " mots : " + morceaux + ".");
  else
    avertissements.push_back(std::to_string(longues) + " phrases de plus de " +
                             maximum + " mots sont coup\xE9" "es tous les " +
                             maximum + " mots, la premi\xE8re en " +
                             morceaux + ".");
  return avertissements;
}

bool TTexte::PhraseSuivante() {
  ++Courante;
  return Courante < Compte();
}

std::unique_ptr<TPhrase> TTexte::PhraseCourante(
    const lexique::TTables& tables) const {
  if (Courante < 0 || Courante >= Compte())
    throw std::out_of_range("Index de liste hors limites");
  return std::make_unique<TPhrase>(Phrase(Courante), tables);
}

}  // namespace texte
