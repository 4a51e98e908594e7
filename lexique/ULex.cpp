#include "lexique/ULex.h"

#include <algorithm>
#include <exception>
#include <new>
#include <string>
#include <utility>

#include "lexique/Token.h"
#include "lexique/erreurs.h"
#include "lexique/fichier.h"
#include "lexique/flux.h"

namespace lexique {

// Defined in the reverse of their release order: statics are destroyed last
// first, so at exit Lexique goes, then ListeDes, then ListeIrreg.
std::unique_ptr<TListeIrreg> ListeIrreg;
std::unique_ptr<TListeDes> ListeDes;
std::unique_ptr<TLexique> Lexique;

const char kLexiqueIllisible[] =
    "Lexique illisible ou absent.cr\xE9" "ation d'un nouveau lexique";

TDonneesLexicales::TDonneesLexicales(TReader& lecteur)
    : Modele(lecteur.LitEntier()),
      Genre(lecteur.LitEntier()),
      Radicaux(lecteur.LitChaine()),
      RadicauxSupin(lecteur.LitChaine()),
      Sens(lecteur.LitChaine()) {}

void TDonneesLexicales::Ecris(TWriter& ecrivain) const {
  ecrivain.EcritEntier(Modele);
  ecrivain.EcritEntier(Genre);
  ecrivain.EcritChaine(Radicaux);
  ecrivain.EcritChaine(RadicauxSupin);
  ecrivain.EcritChaine(Sens);
}

std::optional<std::string_view> TexteDeReference(std::string_view sens) {
  constexpr std::string_view kMarque = "cf. ";
  if (sens.substr(0, 4) == kMarque) return sens.substr(4);
  if (sens.size() >= 5 && sens.substr(1, 4) == kMarque) return sens.substr(5);
  return std::nullopt;
}

TLexique::TLexique(TReader& lecteur) : TLexique() {
  const int32_t nb = lecteur.LitEntier();
  std::vector<TPaire> entrees;
  // Each entry takes some bytes of the file: a larger count is a failure
  // that the reads below meet, so it reserves nothing.
  if (nb > 0 && static_cast<uint64_t>(nb) <= lecteur.Restant() / 8)
    entrees.reserve(static_cast<size_t>(nb));
  for (int32_t k = 0; k < nb; ++k) {
    std::string vedette = lecteur.LitChaine();
    entrees.emplace_back(std::move(vedette), Nouveau(lecteur));
  }
  Remplit(std::move(entrees));
  PeupleRadicaux();
}

void TLexique::Ecris(TWriter& ecrivain) const {
  ecrivain.EcritEntier(Compte());
  for (int i = 0; i < Compte(); ++i) {
    ecrivain.EcritChaine(Cle(i));
    Objet(i).Ecris(ecrivain);
  }
}

int TLexique::ReferenceDe(std::string_view texte) const {
  const TPlace place = Cherche(texte);
  return place.trouve ? place.position : -1;
}

void TLexique::IndexeEntrees() {
  const size_t n = static_cast<size_t>(Compte());
  vedettes_.Construit(*this);
  avec_renvoi_.assign((n + 63) / 64, 0);
  renvois_.clear();
  // A reference names the first key that compares equal to its text
  // (ReferenceDe), most often the one spelled like it: the index just built
  // finds that one without the search when no key before it compares equal.
  auto reference = [this](std::string_view texte) {
    const int p =
        vedettes_.Premier(*this, texte, {}, TIndexExact::Hache(texte));
    if (p >= 0 && (p == 0 || CompareCles(Cle(p - 1), texte) != 0)) return p;
    return ReferenceDe(texte);
  };
  for (size_t i = 0; i < n; ++i) {
    const auto texte = TexteDeReference(Objet(static_cast<int>(i)).Sens);
    const int r = texte ? reference(*texte) : -1;
    if (r < 0) continue;
    avec_renvoi_[i / 64] |= uint64_t{1} << (i % 64);
    renvois_.emplace_back(static_cast<int32_t>(i), r);
  }
  entrees_indexees_ = Compte();
}

void TLexique::PeupleRadicaux() {
  radices_.Vide();
  parfaits_.Vide();
  supins_.Vide();
  // The items in entry order, each entry's radicals in their listed order,
  // perfect radicals before supine ones; Remplit then gives each index the
  // order that adding them one by one gives.
  std::vector<TRadicaux::TPaire> radices, parfaits, supins;
  // The fields k = 1 .. NbChamps of champs, as Champ gives them, in order;
  // the empty ones name no radical.
  auto ajoute = [](TRadicaux& index, std::vector<TRadicaux::TPaire>& paires,
                   std::string_view champs, const std::string& h, int i) {
    size_t debut = 0;
    while (debut < champs.size()) {
      const size_t fin = std::min(champs.find(',', debut), champs.size());
      if (fin > debut)
        paires.emplace_back(std::string(champs.substr(debut, fin - debut)),
                            index.Nouveau(i, h));
      debut = fin + 1;
    }
  };
  for (int i = 0; i < Compte(); ++i) {
    const TDonneesLexicales& d = std::as_const(*this).Objet(i);
    switch (IndexDe(d.Modele)) {
      case TIndexDeRadicaux::Radices:
        ajoute(radices_, radices, d.Radicaux, Cle(i), i);
        break;
      case TIndexDeRadicaux::ParfaitsEtSupins:
        ajoute(parfaits_, parfaits, d.Radicaux, Cle(i), i);
        ajoute(supins_, supins, d.RadicauxSupin, Cle(i), i);
        break;
      case TIndexDeRadicaux::Aucun:
        break;
    }
  }
  for (auto [index, paires] : {std::pair{&radices_, &radices},
                               {&parfaits_, &parfaits},
                               {&supins_, &supins}}) {
    index->Remplit(std::move(*paires));
    index->Indexe();
  }
  IndexeEntrees();
}

namespace {

// The reader's window on a lexicon file. A larger one saves system calls
// on a reload, but a new process pays a page fault for each 4 KiB of it.
constexpr size_t kFenetreLecture = size_t{16} << 10;

// Why a load from a file failed, in French: the opening's cause, or where
// the reader stood when the data turned out wrong.
std::string CauseEchec(const std::exception& e, const TReader* lecteur) {
  if (const auto* o = dynamic_cast<const EOuverture*>(&e))
    return o->Cause().empty() ? std::string("fichier illisible") : o->Cause();
  if (dynamic_cast<const std::bad_alloc*>(&e)) return kCauseMemoire;
  uint64_t octet = lecteur ? lecteur->Position() : 0;
  std::string raison;
  if (dynamic_cast<const EValeurIncorrecte*>(&e))
    raison = " (valeur d'un type inattendu)";
  else if (const auto* d = dynamic_cast<const EDoublon*>(&e)) {
    raison = " (terminaison en double)";
    if (d->Octet()) octet = *d->Octet();
  } else if (dynamic_cast<const EErreurLecture*>(&e))
    raison =
        " (donn\xE9"
        "es coup\xE9"
        "es ou longueur impossible)";
  return "fichier endommag\xE9 \xE0 l'octet " + std::to_string(octet) + raison;
}

bool Charge(TReader* lecteur, const std::string* chemin,
            TTablesLexicales& tables, TNotification& notification) {
  std::unique_ptr<TLexique> lexique;
  std::unique_ptr<TListeDes> des;
  std::unique_ptr<TListeIrreg> irreg;
  // Outside the try block, so that the failure path still knows where the
  // reader stood. The reader goes before the file it reads.
  std::unique_ptr<TFichierLu> fichier;
  std::unique_ptr<TReader> lecteur_fichier;
  try {
    if (chemin) {
      // A shared lock: loaders never exclude each other, while a writer's
      // exclusive lock makes the load fail.
      fichier = std::make_unique<TFichierLu>(*chemin, TVerrou::Partage,
                                             kTailleMaxLexique);
      lecteur_fichier = std::make_unique<TReader>(fichier->Descripteur(), kFenetreLecture);
      lecteur = lecteur_fichier.get();
    }
    lexique = std::make_unique<TLexique>(*lecteur);
    des = std::make_unique<TListeDes>(*lecteur);
    irreg = std::make_unique<TListeIrreg>(*lecteur);
  } catch (const std::exception& e) {
    // Every failure (read, tag, duplicate key, opening, memory) ends here.
    const std::string cause =
        chemin ? *chemin + " : " + CauseEchec(e, lecteur) : std::string();
    // Closed before the box waits for the user: the lock must not hold
    // back a writer meanwhile.
    lecteur_fichier.reset();
    fichier.reset();
    if (chemin)
      notification.InformationAvecCause(kLexiqueIllisible, cause);
    else
      notification.Information(kLexiqueIllisible);
    tables.Lexique = std::make_unique<TLexique>();
    tables.ListeDes = des ? std::move(des) : std::make_unique<TListeDes>();
    tables.ListeIrreg = std::make_unique<TListeIrreg>();
    return false;
  }
  tables.Lexique = std::move(lexique);
  tables.ListeDes = std::move(des);
  tables.ListeIrreg = std::move(irreg);
  return true;
}

}  // namespace

bool ChargeLexique(const std::string& chemin, TTablesLexicales& tables,
                   TNotification& notification) {
  return Charge(nullptr, &chemin, tables, notification);
}

bool ChargeLexiqueMemoire(std::string_view octets, TTablesLexicales& tables,
                          TNotification& notification) {
  TReader lecteur(octets);
  return Charge(&lecteur, nullptr, tables, notification);
}

std::string OctetsDuLexique(const TTables& tables) {
  TWriter w;
  tables.Lexique.Ecris(w);
  tables.ListeDes.Ecris(w);
  tables.ListeIrreg.Ecris(w);
  return w.Octets();
}

bool ChargeLexique(const std::string& chemin, TNotification& notification) {
  TTablesLexicales tables;
  const bool ok = ChargeLexique(chemin, tables, notification);
  Lexique = std::move(tables.Lexique);
  ListeDes = std::move(tables.ListeDes);
  ListeIrreg = std::move(tables.ListeIrreg);
  return ok;
}

TTables TablesGlobales() { return {*Lexique, *ListeDes, *ListeIrreg}; }

}  // namespace lexique
