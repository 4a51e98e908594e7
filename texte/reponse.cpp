#include "texte/reponse.h"

#include <memory>

#include "lexique/casse.h"
#include "lexique/cp1252.h"
#include "morpho/USyntaxe.h"
#include "morpho/dictionnaire.h"
#include "morpho/utiles.h"
#include "texte/decodage.h"

namespace texte {

namespace {

bool EstBlanc(char c) { return c == ' ' || c == '\t' || c == '\xA0'; }

// tape (UTF-8) without its blanks at either end; the no-break space is
// two bytes there.
std::string_view SansBlancsUtf8(std::string_view tape) {
  auto blanc_debut = [&](std::string_view s) -> size_t {
    if (!s.empty() && (s.front() == ' ' || s.front() == '\t')) return 1;
    if (s.substr(0, 2) == "\xC2\xA0") return 2;
    return 0;
  };
  auto blanc_fin = [&](std::string_view s) -> size_t {
    if (!s.empty() && (s.back() == ' ' || s.back() == '\t')) return 1;
    if (s.size() >= 2 && s.substr(s.size() - 2) == "\xC2\xA0") return 2;
    return 0;
  };
  for (size_t n; (n = blanc_debut(tape)) > 0;) tape.remove_prefix(n);
  for (size_t n; (n = blanc_fin(tape)) > 0;) tape.remove_suffix(n);
  return tape;
}

// The length of the UTF-8 sequence that starts with byte c (1 for a byte
// that starts none, which the folding reads as one Windows-1252
// character).
size_t LongueurUtf8(char c) {
  const auto o = static_cast<unsigned char>(c);
  if (o >= 0xF0) return 4;
  if (o >= 0xE0) return 3;
  if (o >= 0xC0) return 2;
  return 1;
}

// The readings of one analysis as the help pane gives them, on one line:
// "nominatif ou ablatif féminin singulier, 2e personne ...".
std::string Lectures(const morpho::TAnalyse& analyse) {
  std::string texte;
  for (const std::string& l : morpho::LecturesDuDictionnaire(analyse))
    texte += (texte.empty() ? "" : ", ") + l;
  return texte;
}

// "de" becomes "d'" before a vowel or an h.
bool Elidee(std::string_view mot) {
  if (mot.empty()) return false;
  const char c = lexique::MinusculeAscii(mot[0]);
  return std::string_view("aeiouyh").find(c) != std::string_view::npos;
}

}  // namespace

std::string ReponseRepliee(std::string_view tape) {
  std::string s = Cp1252DeUtf8Replie(SansBlancsUtf8(tape));
  size_t debut = 0;
  while (debut < s.size() && EstBlanc(s[debut])) ++debut;
  size_t fin = s.size();
  while (fin > debut && EstBlanc(s[fin - 1])) --fin;
  return s.substr(debut, fin - debut);
}

std::string CleDeComparaison(std::string_view texte) {
  return morpho::Normalise(lexique::MinusculesAscii(texte));
}

bool EstLaReponse(std::string_view forme, std::string_view tape) {
  return CleDeComparaison(ReponseRepliee(tape)) == CleDeComparaison(forme);
}

std::optional<std::string> AvecUneLettre(std::string_view forme,
                                         std::string_view tape) {
  const std::string cible = CleDeComparaison(forme);
  const std::string_view essai = SansBlancsUtf8(tape);
  // The longest start of what was typed, whole characters, that the form
  // begins with once both are folded.
  size_t garde = 0;
  size_t lettres = 0;  // the form's letters it stands for
  for (size_t fin = 0; fin < essai.size();) {
    fin += LongueurUtf8(essai[fin]);
    if (fin > essai.size()) break;
    const std::string cle = CleDeComparaison(Cp1252DeUtf8Replie(essai.substr(0, fin)));
    if (cible.compare(0, cle.size(), cle) != 0) break;
    garde = fin;
    lettres = cle.size();
  }
  std::string boite(essai.substr(0, garde));
  if (lettres >= forme.size()) {
    // The whole form is there: only what follows it goes.
    if (garde == essai.size()) return std::nullopt;
    return boite;
  }
  lexique::AjouteUtf8DeCp1252(boite, forme.substr(lettres, 1));
  return boite;
}

std::string CeQueLaReponseEst(std::string_view tape,
                              const lexique::TTables& tables) {
  const std::string_view montree = SansBlancsUtf8(tape);
  std::string texte = "\xC2\xAB\xC2\xA0" + std::string(montree) + "\xC2\xA0\xC2\xBB : ";
  bool trouve = false;
  // u/v and i/j are one letter to the learner: a capital J or V is
  // folded too, which AnalyseMot leaves to its lower-case attempt.
  std::string forme = ReponseRepliee(tape);
  for (char& c : forme) {
    if (c == 'J') c = 'I';
    if (c == 'V') c = 'U';
  }
  std::unique_ptr<morpho::TListeAnalyses> analyses =
      forme.empty() ? nullptr : morpho::AnalyseMot(forme, trouve, tables);
  if (!trouve || !analyses) {
    texte += "forme inconnue";
  } else {
    std::string lectures;
    for (int i = 0; i < analyses->Compte(); ++i) {
      const morpho::TAnalyse& a = analyses->Analyse(i);
      const std::string l = Lectures(a);
      const std::string vedette = a.Entree.substr(0, a.Entree.find(','));
      if (!lectures.empty()) lectures += " ; ";
      if (!l.empty()) lectures += l + (Elidee(vedette) ? " d'" : " de ");
      lectures += vedette;
    }
    texte += lexique::Utf8DeCp1252(lectures);
  }
  return texte + " ; on attend une autre forme.";
}

}  // namespace texte
