// Fuzz target of tabrin-analyse's whole input path: app::Lance with
// arbitrary arguments, standard input and text, over the small tables.
//
// Input: one byte giving the line limit (1 to 256), one byte of flags (bit
// 0: the lexicon cannot be read; bits 1-7, if not 0: the output fails after
// that many times 8 bytes), the arguments each ended by NUL, a second NUL,
// then the bytes that serve as standard input and as the text of --phrases
// (the text path "absent" cannot be read). Checked:
//   - the exit status is 0, 1 (the lexicon only) or 2; messages are written
//     exactly when it is not 0 or the text of --phrases warns of something
//     (its warnings are then among them); a usage fault writes no output;
//   - the output is empty or ends with a line end, and is UTF-8 unless
//     --octets;
//   - from standard input: one report, ended by an empty line, for each line
//     of input up to the first one over the limit, which gives status 2;
//   - --phrases: status 2 and no output for a text without a sentence or
//     holding a NUL that decoding refuses, else one "# " line per sentence;
//   - --help, --stats and --paradigme: no status 2;
//   - with the output failing after n bytes: status 2 with a message when the
//     full output is longer than n, and the same first n bytes; the same run
//     as without the failure otherwise.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "app/analyseur.h"
#include "fuzz/petites_tables.h"
#include "fuzz/verifie.h"
#include "lexique/ULex.h"
#include "lexique/cp1252.h"
#include "lexique/erreurs.h"
#include "texte/decodage.h"
#include "texte/mots.h"

namespace {

lexique::TTablesLexicales TablesVides() {
  lexique::TTablesLexicales t;
  t.Lexique = std::make_unique<lexique::TLexique>();
  t.ListeDes = std::make_unique<lexique::TListeDes>();
  t.ListeIrreg = std::make_unique<lexique::TListeIrreg>();
  return t;
}

class TSourcesFuzz : public app::TSources {
 public:
  TSourcesFuzz(bool lisible, std::string_view texte)
      : lisible_(lisible), texte_(texte) {}
  bool ChargeLexique(const std::string&,
                     lexique::TNotification& notification) override {
    if (!lisible_) notification.Information(lexique::kLexiqueIllisible);
    return lisible_;
  }
  lexique::TTables Tables() const override {
    static const lexique::TTablesLexicales vides = TablesVides();
    return lisible_ ? fuzz::Tables("fuzz_analyse").Vue() : vides.Vue();
  }
  std::string LitTexte(const std::string& chemin) override {
    if (chemin == "absent") throw lexique::EOuverture(chemin);
    return std::string(texte_);
  }

 private:
  bool lisible_;
  std::string_view texte_;
};

// An output that takes limite bytes, then fails.
class TTamponLimite : public std::streambuf {
 public:
  TTamponLimite(std::string& octets, size_t limite)
      : octets_(octets), limite_(limite) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof()))
      return traits_type::not_eof(c);
    if (octets_.size() >= limite_) return traits_type::eof();
    octets_ += traits_type::to_char_type(c);
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const size_t k = std::min(static_cast<size_t>(n), limite_ - octets_.size());
    octets_.append(s, k);
    return static_cast<std::streamsize>(k);
  }

 private:
  std::string& octets_;
  size_t limite_;
};

struct TRun {
  int statut;
  std::string sortie, erreurs;
};

TRun Lance(const std::vector<std::string>& arguments, std::string_view entree,
           bool lisible, size_t limite_ligne, size_t limite_sortie) {
  TSourcesFuzz sources(lisible, entree);
  std::istringstream in{std::string(entree)};
  std::ostringstream err;
  TRun r;
  if (limite_sortie == 0) {
    std::ostringstream out;
    r.statut = app::Lance(arguments, in, out, err, sources, limite_ligne);
    r.sortie = out.str();
  } else {
    TTamponLimite tampon(r.sortie, limite_sortie);
    std::ostream out(&tampon);
    r.statut = app::Lance(arguments, in, out, err, sources, limite_ligne);
  }
  r.erreurs = err.str();
  return r;
}

std::vector<std::string_view> Lignes(std::string_view s) {
  std::vector<std::string_view> l;
  while (!s.empty()) {
    const size_t lf = s.find('\n');
    l.push_back(s.substr(0, lf));
    s.remove_prefix(lf == std::string_view::npos ? s.size() : lf + 1);
  }
  return l;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const size_t limite_ligne = static_cast<size_t>(data[0]) + 1;
  const bool lisible = (data[1] & 1) == 0;
  const size_t limite_sortie = static_cast<size_t>(data[1] >> 1) * 8;
  std::string_view reste(reinterpret_cast<const char*>(data) + 2, size - 2);
  std::vector<std::string> arguments;
  for (;;) {
    const size_t nul = reste.find('\0');
    if (nul == std::string_view::npos) {
      reste = {};
      break;
    }
    const std::string_view a = reste.substr(0, nul);
    reste.remove_prefix(nul + 1);
    if (a.empty()) break;
    arguments.emplace_back(a);
  }
  const std::string_view entree = reste;

  const TRun r = Lance(arguments, entree, lisible, limite_ligne, 0);
  std::string faute;
  const auto options = app::LitArguments(arguments, faute);
  // The text of --phrases, when it is read: its warnings are written even
  // on success.
  std::optional<texte::TTexte> t;
  bool binaire = false;
  if (options && !options->Aide && !options->Version && options->Texte &&
      *options->Texte != "absent") {
    try {
      t.emplace(texte::TTexte::DepuisContenu(std::string(entree)));
    } catch (const texte::ETexteBinaire&) {
      binaire = true;
    }
  }
  const bool averti = t && !t->Avertissements().empty();
  VERIFIE(r.statut == 0 || r.statut == 2 || (r.statut == 1 && !lisible));
  VERIFIE(r.erreurs.empty() == (r.statut == 0 && !averti));
  VERIFIE(r.sortie.empty() || r.sortie.back() == '\n');
  VERIFIE(options.has_value() == faute.empty());
  if (!options) {
    VERIFIE(r.statut == 2 && r.sortie.empty());
  } else {
    if (!options->Octets)
      VERIFIE(lexique::Cp1252DeUtf8Strict(r.sortie).has_value());
    const std::vector<std::string_view> sortie = Lignes(r.sortie);
    if (options->Version) {
      VERIFIE(r.statut == 0 && r.sortie.starts_with("tabrin-analyse "));
    } else if (options->Aide || options->Stats || options->Paradigme) {
      VERIFIE(r.statut != 2);
    } else if (options->Texte) {
      if (*options->Texte == "absent") {
        VERIFIE(r.statut == 2 &&
                r.erreurs.find("texte illisible") != std::string::npos);
      } else if (binaire) {
        VERIFIE(r.statut == 2 && r.sortie.empty());
        VERIFIE(r.erreurs.find(" nul ") != std::string::npos);
      } else if (t->Compte() == 0) {
        VERIFIE(r.statut == 2 && r.sortie.empty());
        VERIFIE(r.erreurs.find("ne contient aucune phrase") !=
                std::string::npos);
      } else {
        VERIFIE(r.statut != 2);
        VERIFIE(std::count_if(sortie.begin(), sortie.end(),
                              [](std::string_view l) {
                                return l.starts_with("# ");
                              }) == t->Compte());
        for (const std::string& a : t->Avertissements())
          VERIFIE(r.erreurs.find(lexique::Utf8DeCp1252(a)) != std::string::npos);
      }
    } else if (options->Formes.empty()) {
      size_t lues = 0;
      bool trop_longue = false;
      for (std::string_view reste_entree = entree;
           !reste_entree.empty() && !trop_longue;) {
        const size_t lf = reste_entree.find('\n');
        std::string_view l = reste_entree.substr(0, lf);
        if (lf != std::string_view::npos && l.ends_with('\r'))
          l.remove_suffix(1);
        reste_entree.remove_prefix(
            lf == std::string_view::npos ? reste_entree.size() : lf + 1);
        trop_longue = l.size() > limite_ligne;
        if (!trop_longue) ++lues;
      }
      VERIFIE(trop_longue == (r.statut == 2));
      if (trop_longue)
        VERIFIE(r.erreurs.find("trop longue") != std::string::npos);
      VERIFIE(static_cast<size_t>(std::count(sortie.begin(), sortie.end(),
                                             std::string_view())) == lues);
    }
  }

  if (limite_sortie > 0) {
    const TRun b =
        Lance(arguments, entree, lisible, limite_ligne, limite_sortie);
    if (r.sortie.size() > limite_sortie) {
      VERIFIE(b.statut == 2);
      VERIFIE(b.erreurs.find("criture de la sortie impossible") !=
              std::string::npos);
      VERIFIE(b.sortie == r.sortie.substr(0, limite_sortie));
    } else {
      VERIFIE(b.statut == r.statut && b.sortie == r.sortie &&
              b.erreurs == r.erreurs);
    }
  }
  return 0;
}
