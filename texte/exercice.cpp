/*
 * Runs a gap-filling drill: it opens texts, hides words of the current sentence and takes answers
 * until no gap is left. Each way of opening a text ends in Installe, which resets the state and
 * builds the first sentence. A word is chosen first, and en_reponse_ then lets it be answered,
 * revealed or hinted at. When an answer or a reveal completes the sentence,
 * PasseLesPhrasesCompletes goes on to the next one with a gap or ends the text, after which
 * Continue opens the next entry. courant_ and vus_ are indices into phrase_, so building a
 * sentence resets them.
 */
#include "texte/exercice.h"

#include <cassert>
#include <new>
#include <string>
#include <unordered_map>
#include <utility>

#include "lexique/erreurs.h"
#include "lexique/fichier.h"
#include "texte/reponse.h"

namespace texte {

// Memory failure is tested first, to give it a French message in place of the library's what(). An
// opening error that has a cause gets its detail on a second line.
std::string MessageDe(const std::exception& e) {
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "M\xE9moire insuffisante.";
  const auto* ouverture = dynamic_cast<const lexique::EOuverture*>(&e);
  if (ouverture && !ouverture->Cause().empty())
    return std::string(e.what()) + "\n" + ouverture->Detail();
  return e.what();
}

TExercice::TExercice(const lexique::TTables& tables, const THorloge& horloge)
    : tables_(tables), horloge_(horloge) {}

// At -1 the next OuvreSuivante starts at entry 0; the text now open is left as it is.
void TExercice::DonneTextes(std::vector<std::string> chemins) {
  textes_ = std::move(chemins);
  num_texte_ = -1;
}

// Reads a text without touching the drill, so a failed opening leaves the current text in place.
// echec is filled in before the attempt and stays so on success: callers must go by the returned
// pointer. entree is -1 for a file outside the list.
std::unique_ptr<TTexte> TExercice::Lit(const std::string& chemin, int entree,
                                       TEchec& echec) const {
  echec = TEchec{TEchec::TGenre::Illisible, entree, chemin, {}};
  std::unique_ptr<TTexte> texte;
  try {
    texte = std::make_unique<TTexte>(chemin);
  } catch (const std::exception& e) {
    echec.Cause = MessageDe(e);
    return nullptr;
  }
  if (texte->Compte() == 0) {
    echec.Genre = TEchec::TGenre::SansPhrase;
    return nullptr;
  }
  return texte;
}

bool TExercice::OuvreEntree(int n, TEchec& echec) {
  assert(n >= 0 && n < static_cast<int>(textes_.size()));
  const std::string& chemin = textes_[static_cast<size_t>(n)];
  std::unique_ptr<TTexte> texte = Lit(chemin, n, echec);
  if (!texte) return false;
  num_texte_ = n;
  Installe(std::move(texte), chemin, {});
  return true;
}

// num_texte_ moves only when an entry opens. From entry 0, if 1 and 2 fail and 3 opens, echecs
// gains two items and num_texte_ becomes 3.
bool TExercice::OuvreSuivante(std::vector<TEchec>& echecs) {
  for (int n = num_texte_ + 1; n < static_cast<int>(textes_.size()); ++n) {
    TEchec echec;
    if (OuvreEntree(n, echec)) return true;
    echecs.push_back(std::move(echec));
  }
  return false;
}

bool TExercice::Continue(std::vector<TEchec>& echecs) {
  const bool reste = num_texte_ + 1 < static_cast<int>(textes_.size());
  if (etat_ == TEtat::TexteFini && !reste) {
    etat_ = TEtat::ToutFini;
    return false;
  }
  if (etat_ != TEtat::TexteFini && etat_ != TEtat::SansTexte) return false;
  if (OuvreSuivante(echecs)) return true;
  // Nothing left that opens: no text, and no sentence to point into.
  num_texte_ = static_cast<int>(textes_.size());
  etat_ = TEtat::SansTexte;
  courant_ = -1;
  en_reponse_ = false;
  phrase_.reset();
  texte_.reset();
  chemin_.clear();
  seuls_.clear();
  return false;
}

// num_texte_ is not changed, so Continue later takes up the list where it was.
bool TExercice::OuvreFichier(const std::string& chemin, TEchec& echec) {
  std::unique_ptr<TTexte> texte = Lit(chemin, -1, echec);
  if (!texte) return false;
  Installe(std::move(texte), chemin, {});
  return true;
}

bool TExercice::Recommence(TEchec& echec) {
  assert(!chemin_.empty());
  // Copied: Installe replaces chemin_.
  const std::string chemin = chemin_;
  return OuvreFichier(chemin, echec);
}

void TExercice::OuvreTexte(std::unique_ptr<TTexte> texte, std::string chemin) {
  assert(texte && texte->Compte() > 0);
  Installe(std::move(texte), std::move(chemin), {});
}

// seuls has one word index per sentence: sentence k hides only word seuls[k], whatever the choice
// in force.
void TExercice::OuvreRevision(std::unique_ptr<TTexte> texte,
                              std::vector<int> seuls, std::string chemin) {
  assert(texte && texte->Compte() > 0 &&
         static_cast<int>(seuls.size()) == texte->Compte());
  Installe(std::move(texte), std::move(chemin), std::move(seuls));
}

void TExercice::Installe(std::unique_ptr<TTexte> texte, std::string chemin,
                         std::vector<int> seuls) {
  // The old sentence goes before the old text, and with it every pointer
  // into it.
  courant_ = -1;
  en_reponse_ = false;
  phrase_.reset();
  texte_ = std::move(texte);
  texte_->Courante = 0;
  chemin_ = std::move(chemin);
  seuls_ = std::move(seuls);
  suivi_ = TSuivi();
  caches_texte_ = 0;
  derniers_trouves_ = {};
  temps_trouves_ = 0;
  debut_texte_ = horloge_.Maintenant();
  fin_texte_ = debut_texte_;
  // Set before the calls below: PasseLesPhrasesCompletes does nothing in any other state.
  etat_ = TEtat::EnCours;
  ConstruitPhrase();
  PasseLesPhrasesCompletes();
}

void TExercice::DonneChoix(const TChoix& choix) {
  choix_ = choix;
  if (etat_ != TEtat::EnCours || !seuls_.empty()) return;
  const std::vector<int> vus = vus_;
  const int trouves = nb_trouves_phrase_;
  // ConstruitPhrase adds the sentence's count again, so the old one comes off first. With 10
  // hidden in the text and 3 here, 7 remain; if the new choice hides 2 others but not the one word
  // found, the total goes to 9, then the loop below brings it back to 10.
  caches_texte_ -= nb_caches_phrase_;
  ConstruitPhrase();
  // The words found or revealed stay shown; they were hidden, whatever
  // the new choice would do with them.
  for (const int i : vus) {
    TMot& mot = phrase_->Mot(i);
    if (mot.Revele) {
      ++nb_caches_phrase_;
      ++caches_texte_;
    }
    mot.Revele = true;
  }
  vus_ = vus;
  nb_trouves_phrase_ = trouves;
  PasseLesPhrasesCompletes();
}

void TExercice::Reprend(int phrase, std::span<const int> trouves) {
  assert(texte_ && phrase >= 0 && phrase < texte_->Compte());
  texte_->Courante = phrase;
  etat_ = TEtat::EnCours;
  ConstruitPhrase();
  for (const int i : trouves) {
    // Indices outside the sentence are skipped, as are words already shown, so a duplicate counts
    // once.
    if (i < 0 || i >= phrase_->Compte()) continue;
    TMot& mot = phrase_->Mot(i);
    if (mot.Revele) continue;
    mot.Revele = true;
    ++nb_trouves_phrase_;
    vus_.push_back(i);
  }
  PasseLesPhrasesCompletes();
}

void TExercice::ConstruitPhrase() {
  courant_ = -1;
  en_reponse_ = false;
  phrase_.reset();
  phrase_ = texte_->PhraseCourante(tables_);
  nb_trouves_phrase_ = 0;
  vus_.clear();
  if (!seuls_.empty()) {
    const int seul = seuls_[static_cast<size_t>(texte_->Courante)];
    for (int i = 0; i < phrase_->Compte(); ++i) phrase_->Mot(i).Revele = i != seul;
  } else {
    AppliqueChoix(*phrase_, choix_);
  }
  // Counted once the hiding is done and not lowered by answers: it is the total that the found
  // words are set against.
  nb_caches_phrase_ = 0;
  for (int i = 0; i < phrase_->Compte(); ++i)
    nb_caches_phrase_ += phrase_->Mot(i).Revele ? 0 : 1;
  caches_texte_ += nb_caches_phrase_;
}

void TExercice::PasseLesPhrasesCompletes() {
  // Forms met on the way, whether the drill's rule hides them.
  std::unordered_map<std::string, bool> vues;
  // After the continue below, phrase_ is still the old completed sentence, so the condition holds
  // and the loop goes on to the next one. A sentence that is built is tested afresh: with a gap it
  // stops the loop, without one it is passed in turn.
  while (etat_ == TEtat::EnCours && phrase_->Complete()) {
    if (texte_->PhraseSuivante()) {
      // A sentence the rule hides nothing of is passed without building
      // its words (thousands of them make a text walk for seconds), but
      // for the last one, which stays to be drawn. A review's sentences
      // each hide their word.
      if (seuls_.empty() && texte_->Courante + 1 < texte_->Compte() &&
          RienACacher(texte_->Phrase(texte_->Courante), tables_, vues))
        continue;
      ConstruitPhrase();
    } else {
      // The completed sentence stays, to be drawn.
      courant_ = -1;
      en_reponse_ = false;
      fin_texte_ = horloge_.Maintenant();
      etat_ = TEtat::TexteFini;
    }
  }
}

// Courante is held to the last sentence: in a text of 3, a value of 3 gives 2.
int TExercice::NumPhrase() const {
  if (!texte_) return -1;
  return texte_->Courante < texte_->Compte() ? texte_->Courante : texte_->Compte() - 1;
}

TMot& TExercice::Courant() { return phrase_->Mot(courant_); }

const TMot* TExercice::MotCourant() const {
  return courant_ >= 0 ? &phrase_->Mot(courant_) : nullptr;
}

bool TExercice::Choisit(int i) {
  assert(i >= 0);
  if (etat_ != TEtat::EnCours || i >= phrase_->Compte() || phrase_->Mot(i).Revele)
    return false;
  courant_ = i;
  en_reponse_ = true;
  // Restarted at each choice, so a word's time runs from its last opening and leaves out earlier
  // tries.
  debut_mot_ = horloge_.Maintenant();
  return true;
}

int TExercice::ChoisitA(int p) {
  if (etat_ != TEtat::EnCours) return -1;
  const int i = phrase_->IndexDe(phrase_->MotA(p));
  return i >= 0 && Choisit(i) ? i : -1;
}

int TExercice::ChoisitVoisin(bool en_avant) {
  if (etat_ != TEtat::EnCours) return -1;
  // A word left hidden by its last answer is the one taken up again; once
  // open, Tab goes on to the next.
  const bool a_reprendre = !en_reponse_ && courant_ >= 0 && !Courant().Revele;
  const int i = a_reprendre ? courant_ : LacuneVoisine(*phrase_, courant_, en_avant);
  // When the neighbour found is the word already open, nothing is chosen, which keeps its start
  // time from being reset.
  if (i < 0 || (i == courant_ && en_reponse_)) return -1;
  return Choisit(i) ? i : -1;
}

TTrouves TExercice::Trouves() const {
  if (!phrase_) return {};
  return {suivi_.NbTrouves(), nb_trouves_phrase_, phrase_->Compte(), nb_caches_phrase_};
}

const std::string* TExercice::DerniereErreur() const {
  if (courant_ < 0) return nullptr;
  return suivi_.DerniereErreur(texte_->Courante, courant_);
}

// Has to run before PasseLesPhrasesCompletes, which may free the sentence and set courant_ to -1.
TReponse TExercice::Note(TIssue issue, std::string_view tape) const {
  const TMot& mot = phrase_->Mot(courant_);
  TReponse r;
  r.Quand = horloge_.Maintenant();
  r.Chemin = chemin_;
  r.Empreinte = texte_->Empreinte();
  r.Phrase = texte_->Courante;
  r.Mot = courant_;
  r.Position = mot.Position;
  r.Attendue = mot.Forme;
  r.Lectures = LecturesDe(mot);
  r.Tapee = std::string(tape);
  r.Issue = issue;
  r.Duree = r.Quand - debut_mot_;
  return r;
}

std::vector<TLecture> LecturesDe(const TMot& mot) {
  std::vector<TLecture> lectures;
  if (!mot.Analyses) return lectures;
  for (int a = 0; a < mot.Analyses->Compte(); ++a) {
    const morpho::TAnalyse& analyse = mot.Analyses->Analyse(a);
    // The headword is what comes before the first comma; without a comma find gives npos and the
    // whole entry is kept.
    const std::string vedette = analyse.Entree.substr(0, analyse.Entree.find(','));
    for (int k = 0; k < analyse.Numeros.Compte(); ++k) {
      const lexique::TDef& d = analyse.Numeros.Lecture(k);
      lectures.push_back({vedette, d.Modele, d.Morpho});
    }
  }
  return lectures;
}

std::string TExercice::Aide(const TMot& mot) const {
  if (!dictionnaire_ || !mot.Analyses) return mot.Aide();
  std::string aide;
  dictionnaire_->AjouteRapport(*mot.Analyses, aide);
  std::string lignes;
  for (const std::string& l : lexique::DecoupeLignes(aide)) lignes.append(l).append("\r\n");
  return lignes;
}

std::optional<TReponse> TExercice::Repond(std::string_view tape) {
  if (!en_reponse_) return std::nullopt;
  en_reponse_ = false;
  // An empty answer closes the box but records no error; the word stays current, and ChoisitVoisin
  // takes it up again.
  if (ReponseRepliee(tape).empty()) return std::nullopt;
  TMot& mot = Courant();
  if (!EstLaReponse(mot.Forme, tape)) {
    TReponse r = Note(TIssue::Fausse, tape);
    suivi_.Erreur(texte_->Courante, courant_, mot, Aide(mot), std::string(tape));
    return r;
  }
  TReponse r = Note(TIssue::Juste, tape);
  mot.Revele = true;
  vus_.push_back(courant_);
  ++nb_trouves_phrase_;
  suivi_.Trouve();
  temps_trouves_ += r.Duree;
  // Copied before moving on, because the next sentence resets its counts: this can hold 3 found of
  // 3 hidden while Trouves() already gives 0 of 2.
  derniers_trouves_ = {suivi_.NbTrouves(), nb_trouves_phrase_, phrase_->Compte(),
                       nb_caches_phrase_};
  PasseLesPhrasesCompletes();
  return r;
}

// The word joins vus_, so that DonneChoix keeps it shown, but neither the found count nor
// temps_trouves_ grows.
std::optional<TReponse> TExercice::Revele() {
  if (!en_reponse_) return std::nullopt;
  en_reponse_ = false;
  TReponse r = Note(TIssue::Revelee, {});
  TMot& mot = Courant();
  suivi_.Revele(texte_->Courante, courant_, mot, Aide(mot));
  mot.Revele = true;
  vus_.push_back(courant_);
  PasseLesPhrasesCompletes();
  return r;
}

void TExercice::Abandonne() { en_reponse_ = false; }

// The box stays open and its time runs on. When AvecUneLettre has nothing to give, no hint is
// counted.
std::optional<TIndice> TExercice::Indice(std::string_view tape) {
  if (!en_reponse_) return std::nullopt;
  std::optional<std::string> boite = AvecUneLettre(Courant().Forme, tape);
  if (!boite) return std::nullopt;
  suivi_.Indice();
  return TIndice{std::move(*boite), Note(TIssue::Indice, tape)};
}

std::vector<std::string> TExercice::Bilan(std::string_view titre,
                                          const TSeparateurs& s) const {
  // A text in progress is measured up to now, a finished one up to its last sentence.
  const double fin = etat_ == TEtat::EnCours ? horloge_.Maintenant() : fin_texte_;
  return suivi_.Bilan(titre, fin - debut_texte_, temps_trouves_, s);
}

}  // namespace texte
