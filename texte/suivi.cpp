/*
 * Keeps the score of a drill session and turns it into the lines of a closing report. Trouve,
 * Revele and Erreur record events as they happen, the last two copying the word's form and
 * readings so that nothing here points back into a TPhrase. Bilan reads those counts and lists
 * without changing them, and yields UTF-8 lines from Windows-1252 text. LacuneVoisine stands
 * apart: it finds the next hidden word of a sentence, in either direction.
 */
#include "texte/suivi.h"

#include <cstdint>

#include "lexique/cp1252.h"
#include "lexique/fichier.h"
#include "texte/mots.h"

namespace texte {

namespace {

// Windows-1252: no-break space, guillemets, E acute, e acute, em dash.
constexpr char kEsp[] = "\xA0";
constexpr char kOuvre[] = "\xAB\xA0";
constexpr char kFerme[] = "\xA0\xBB";

std::string Chiffre(const std::string& libelle, const std::string& valeur) {
  return libelle + kEsp + ": " + valeur;
}

// A duration of ms milliseconds (rounded down to the second) as a reader
// says it: "45 s", "1 min 05 s", "1 h 02 min 05 s", units after a
// no-break space.
std::string Duree(int64_t ms) {
  const int64_t secondes = ms / 1000;
  // 3725000 ms give 3725 s, so h = 1, n = 62 % 60 = 2 and sec = 5: "1 h 02 min 05 s".
  const int64_t h = secondes / 3600, n = secondes / 60 % 60, sec = secondes % 60;
  auto deux = [](int64_t v) {
    std::string chiffres = std::to_string(v);
    if (v < 10) chiffres.insert(chiffres.begin(), '0');
    return chiffres;
  };
  if (h > 0)
    return std::to_string(h) + kEsp + "h " + deux(n) + kEsp + "min " + deux(sec) +
           kEsp + "s";
  if (n > 0) return std::to_string(n) + kEsp + "min " + deux(sec) + kEsp + "s";
  return std::to_string(sec) + kEsp + "s";
}

}  // namespace

int LacuneVoisine(const TPhrase& phrase, int courant, bool en_avant) {
  const int n = phrase.Compte();
  if (n == 0) return -1;
  // With no valid start, the first step must land on an end of the sentence: word 0 going forward,
  // word n - 1 going back.
  if (courant < 0 || courant >= n) courant = en_avant ? n - 1 : 0;
  for (int pas = 1; pas <= n; ++pas) {
    // % keeps the sign in C++, hence the + n: from word 0 of 5 going back, -1 % 5 is -1, then 4.
    // The last step, pas == n, returns to courant, so a lone gap finds itself.
    const int i = ((en_avant ? courant + pas : courant - pas) % n + n) % n;
    if (!phrase.Mot(i).Revele) return i;
  }
  return -1;
}

TSuivi::TForme TSuivi::FormeDe(int phrase, int mot_index, const TMot& mot,
                               std::string_view aide) {
  TForme f{phrase, mot_index, mot.Forme, {}, {}};
  std::vector<std::string> lignes = lexique::DecoupeLignes(aide);
  for (size_t i = 1; i < lignes.size(); ++i)
    f.Lectures.push_back(std::move(lignes[i]));
  return f;
}

void TSuivi::Trouve() { ++nb_trouves_; }

void TSuivi::Revele(int phrase, int mot_index, const TMot& mot, std::string_view aide) {
  reveles_.push_back(FormeDe(phrase, mot_index, mot, aide));
}

void TSuivi::Erreur(int phrase, int mot_index, const TMot& mot, std::string_view aide,
                    std::string tape) {
  ++nb_erreurs_;
  // A word missed again adds its answer to its existing entry, so the report names it once, while
  // nb_erreurs_ counts each attempt.
  for (TForme& f : erreurs_)
    if (f.Phrase == phrase && f.Mot == mot_index) {
      f.Reponses.push_back(std::move(tape));
      return;
    }
  erreurs_.push_back(FormeDe(phrase, mot_index, mot, aide));
  erreurs_.back().Reponses.push_back(std::move(tape));
}

const std::string* TSuivi::DerniereErreur(int phrase, int mot_index) const {
  // Erreur gives an entry its first answer as it adds it, so back() has one to return. The pointer
  // may dangle after the next Erreur, which can grow either vector.
  for (const TForme& f : erreurs_)
    if (f.Phrase == phrase && f.Mot == mot_index) return &f.Reponses.back();
  return nullptr;
}

std::vector<std::string> TSuivi::Bilan(std::string_view titre, double duree,
                                       double temps_trouves,
                                       const TSeparateurs& s) const {
  const char* kSansObjet = "\x97";
  // The title goes in unconverted, so it must already be UTF-8.
  std::vector<std::string> l{std::string(titre)};
  // A line of system text, made UTF-8 as it is added (the answers typed
  // are UTF-8 already).
  const auto ajoute = [&l](std::string_view systeme) {
    l.push_back(lexique::Utf8DeCp1252(systeme));
  };
  const auto ajoute_lectures = [&ajoute](const std::vector<std::string>& lectures) {
    for (const std::string& lecture : lectures) ajoute(lecture);
  };
  // The literal is split because a hex escape takes every hex digit after it: the e of "es" would
  // join \xE9.
  ajoute(
      Chiffre("Formes trouv\xE9"
              "es",
              std::to_string(nb_trouves_)));
  ajoute(
      Chiffre("Formes r\xE9"
              "v\xE9l\xE9"
              "es (\xC9"
              "chap)",
              std::to_string(NbReveles())));
  ajoute(Chiffre("R\xE9ponses fausses", std::to_string(nb_erreurs_)));
  if (nb_indices_ > 0)
    ajoute(Chiffre("Indices (Ctrl+Espace)", std::to_string(nb_indices_)));
  const int64_t total = Millisecondes(duree);
  ajoute(Chiffre("Temps total", Duree(total)));
  ajoute(Chiffre(
      "Moyenne par forme",
      nb_trouves_ > 0 ? Duree(Millisecondes(temps_trouves) / nb_trouves_) : kSansObjet));
  ajoute(Chiffre(
      "Rythme",
      total > 0 ? UneDecimale(
                      nb_trouves_ / (static_cast<double>(total) / 60000.0), s) +
                      " mots/min."
                : kSansObjet));
  if (!reveles_.empty()) {
    ajoute("");
    ajoute(std::string("Formes r\xE9v\xE9l\xE9"
                       "es") +
           kEsp + ":");
    for (const TForme& f : reveles_) {
      ajoute(f.Forme);
      ajoute_lectures(f.Lectures);
    }
  }
  if (!erreurs_.empty()) {
    ajoute("");
    ajoute(std::string("R\xE9ponses fausses") + kEsp + ":");
    for (const TForme& f : erreurs_) {
      // Built apart from ajoute, which would convert the typed answers a second time.
      std::string ligne = lexique::Utf8DeCp1252(
          f.Forme + " (" +
          (f.Reponses.size() > 1 ? "r\xE9ponses" : "r\xE9ponse") + kEsp + ": ");
      for (size_t k = 0; k < f.Reponses.size(); ++k)
        ligne += lexique::Utf8DeCp1252(std::string(k > 0 ? ", " : "") + kOuvre) +
                 f.Reponses[k] + lexique::Utf8DeCp1252(kFerme);
      l.push_back(ligne + ")");
      ajoute_lectures(f.Lectures);
    }
  }
  return l;
}

}  // namespace texte
