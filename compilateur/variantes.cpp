#include "compilateur/variantes.h"

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "lexique/ULex.h"
#include "lexique/modeles.h"
#include "morpho/masques.h"

namespace compilateur {

namespace {

// Spellings of a prefix before the letter that follows it: the
// assimilated one, which the lexicon cites, and the unassimilated one,
// which texts also write (inpiger, inmiscuit, conloquium, subpositus,
// obcaecatus, adsigno); exs- before a consonant or a vowel, which late
// texts write ex- (expecto, exul); lub- for the lib- of libido and libens;
// one prefix rule at most applies to a headword.
const std::vector<std::pair<std::string, std::string>>& Prefixes() {
  static const std::vector<std::pair<std::string, std::string>> p = {
      {"imp", "inp"},   {"imb", "inb"},   {"imm", "inm"},   {"ill", "inl"},   {"irr", "inr"},
      {"comp", "conp"}, {"comb", "conb"}, {"comm", "conm"}, {"coll", "conl"}, {"corr", "conr"},
      {"acc", "adc"},   {"acq", "adq"},   {"aff", "adf"},   {"agg", "adg"},   {"all", "adl"},
      {"ann", "adn"},   {"app", "adp"},   {"arr", "adr"},   {"ass", "ads"},   {"att", "adt"},
      {"occ", "obc"},   {"off", "obf"},   {"opp", "obp"},   {"succ", "subc"}, {"suff", "subf"},
      {"sugg", "subg"}, {"summ", "subm"}, {"supp", "subp"}, {"surr", "subr"}, {"asc", "adsc"},
      {"asp", "adsp"},  {"ast", "adst"},  {"agn", "adgn"},  {"exs", "ex"},
      // and the old u of the words of libet (lubido, lubens, lubidinosus)
      {"libid", "lubid"}, {"liben", "luben"},
      // "-..." respells the end of the headword: the ordinals in -esimus,
      // which old texts write -ensimus, -esumus, -ensumus, those in
      // -cesimus, which later ones write -gesimus (uigesimus, trigesimus),
      // and the superlatives and ordinals in -imus written -umus
      // (finitumus, legitumus, ultumus, septumus, decumus, proxumus,
      // nouissumus);
      {"-esimus", "-ensimus"},
      {"-esimus", "-esumus"},
      {"-esimus", "-ensumus"},
      {"-cesimus", "-gesimus"},
      {"-cesimus", "-gesumus"},
      {"-timus", "-tumus"},
      {"-decimus", "-decumus"},
      {"-ximus", "-xumus"},
      {"-ssimus", "-ssumus"},
      // "=..." respells it everywhere: the old uort-, uors- of uert-, uers-
      // (conuorto, uorsor).
      {"=uert", "=uort"},
      {"=uers", "=uors"},
  };
  return p;
}

// Replaces a by b in each radical of a list: at its start ('p'), nowhere
// ('-': the suffix rules touch the headword only) or everywhere ('=').
std::string Respelle(const std::string& liste, const std::string& a, const std::string& b,
                     char sorte) {
  if (sorte == '-') return liste;
  std::string r;
  for (std::string c : Champs(liste)) {
    if (!r.empty()) r += ',';
    if (sorte == '=') {
      for (size_t k = c.find(a); k != std::string::npos; k = c.find(a, k + b.size()))
        c.replace(k, a.size(), b);
    } else if (c.starts_with(a)) {
      c = b + c.substr(a.size());
    }
    r += c;
  }
  return r;
}

// The variants that the rules derive, before the ones derived twice are
// set aside: (variant, model) -> the entries made, and the main headwords
// they refer to.
struct TDerivations {
  std::map<std::pair<std::string, int>, std::vector<TEntree>> nouvelles;
  std::map<std::pair<std::string, int>, std::set<std::string>> principales;
};

// The variants of entry e, into d; vedettes: every headword.
void DeriveDe(const TEntree& e, const std::set<std::string>& vedettes, TDerivations& d) {
  auto ajoute = [&](const std::string& variante, const std::string& radicaux,
                    const std::string& supins) {
    if (variante == e.vedette || vedettes.count(variante)) return;
    const auto ref = lexique::TexteDeReference(e.sens);
    const std::string main = ref ? std::string(*ref) : e.vedette;
    d.principales[{variante, e.modele}].insert(main);
    TEntree v = e;
    v.vedette = variante;
    v.radicaux = radicaux;
    v.supins = supins;
    v.sens = "cf. " + main;
    v.derivee = true;
    v.origine_vedette = e.vedette;
    d.nouvelles[{variante, e.modele}].push_back(std::move(v));
  };
  bool prefixe_fait = false;
  for (const auto& [regle, autre] : Prefixes()) {
    const char sorte = regle.front() == '-' || regle.front() == '=' ? regle.front() : 'p';
    if (sorte == '=') continue;  // below, all at once
    const std::string a = sorte == 'p' ? regle : regle.substr(1);
    const std::string b = sorte == 'p' ? autre : autre.substr(1);
    std::string variante;
    if (sorte == 'p') {
      if (prefixe_fait || !e.vedette.starts_with(a) || e.vedette.size() < a.size() + 2) continue;
      prefixe_fait = true;
      variante = b + e.vedette.substr(a.size());
    } else {
      // (a suffix rule names enough letters to leave a stem of one: ultimus,
      // uicesimus)
      if (!e.vedette.ends_with(a) || e.vedette.size() < a.size() + 1) continue;
      variante = e.vedette.substr(0, e.vedette.size() - a.size()) + b;
    }
    ajoute(variante, Respelle(e.radicaux, a, b, sorte), Respelle(e.supins, a, b, sorte));
  }
  // The "=" rules respell the headword and its radicals together
  // (conuerto, conuers- give conuorto, conuors-).
  std::string variante = e.vedette, radicaux = e.radicaux, supins = e.supins;
  for (const auto& [regle, autre] : Prefixes())
    if (regle.front() == '=') {
      variante = Respelle(variante, regle.substr(1), autre.substr(1), '=');
      radicaux = Respelle(radicaux, regle.substr(1), autre.substr(1), '=');
      supins = Respelle(supins, regle.substr(1), autre.substr(1), '=');
    }
  ajoute(variante, radicaux, supins);
}

// Spells the respelled radicals of variant v out as irregular forms of
// the entry it comes from (a radical that no rule respelled, one of
// siens, is the origin's own) and clears them.
void DeplieVariante(TCompilation& c, TEntree& v, const std::set<std::string>& siens) {
  auto deplie = [&](const std::string& radicaux, int numero) {
    for (const std::string& r : Champs(radicaux))
      if (!siens.count(r))
        for (const auto& [forme, code] :
             c.Sources.FormesSur(r, v.modele, numero))
          c.Formes.Ajoute({v.ligne, forme, v.origine_vedette, v.modele, code});
  };
  if (ModeleNominalListe(v.modele)) deplie(v.radicaux, 1);
  if (ModeleVerbal(v.modele)) {
    deplie(v.radicaux, 2);
    deplie(v.supins, 3);
  }
  v.radicaux.clear();
  v.supins.clear();
}

}  // namespace

TCompte DeriveVariantes(TCompilation& c) {
  std::set<std::string> vedettes;
  for (const TEntree& e : c.Entrees) vedettes.insert(e.vedette);
  TDerivations d;
  for (const TEntree& e : c.Entrees)
    if (!e.fusionnee && e.modele != lexique::kPronoms &&
        e.vedette.find(", ") == std::string::npos && FinOk(e.vedette, e.modele))
      DeriveDe(e, vedettes, d);
  // The radicals of every entry, by headword and model.
  std::map<std::pair<std::string, int>, std::set<std::string>> radicaux_de;
  for (const TEntree& o : c.Entrees)
    for (const std::string& r : Champs(o.radicaux + "," + o.supins))
      radicaux_de[{o.vedette, o.modele}].insert(r);
  const std::set<std::string> aucun;
  int nombre = 0;
  for (auto& [cle, liste] : d.nouvelles) {
    const std::set<std::string>& principales = d.principales[cle];
    if (principales.size() != 1) continue;
    TEntree& v = liste.front();
    const auto origine = radicaux_de.find({v.origine_vedette, v.modele});
    DeplieVariante(c, v, origine == radicaux_de.end() ? aucun : origine->second);
    c.Entrees.push_back(std::move(v));
    c.Variantes.emplace_back(cle.first, *principales.begin());
    ++nombre;
  }
  return {nombre, ", {} variantes de préfixe dérivées (inpono, conloquium, expecto)"};
}

namespace {

// The comparatives and superlatives of the adjectives, as a dictionary
// that gives them a headword of their own cites them (the nominative
// masculine singular: dignior, dignissimus, acerrimus, facillimus,
// optimus), with the positive that the lexicon files them under. An ending
// that doubles the radical's last consonant (facil-limus, celer-rimus,
// facil-lumus) is taken only after that consonant. A form that is a headword of its own
// (largior, the verb; prior) or a variant already is left as it is, and
// so is a form of two positives.
void Degres(const TCompilation& c, std::set<std::pair<std::string, std::string>>& v) {
  using namespace morpho::masques;
  const uint32_t cite = kNominatif | kSingulier | kMasculin;
  const uint32_t degres = kComparatif | kSuperlatif;
  auto cite_un_degre = [&](uint32_t code) { return (code & cite) == cite && (code & degres); };
  std::set<std::string> pris;
  for (const TEntree& e : c.Entrees) pris.insert(Tete(e.vedette));
  for (const auto& p : v) pris.insert(p.first);
  std::map<std::string, std::set<std::string>> positifs;
  auto ajoute = [&](const std::string& forme, const std::string& vedette) {
    if (!pris.count(forme)) positifs[forme].insert(vedette);
  };
  std::map<std::pair<std::string, int>, std::vector<const TIrreg*>> irreguliers;
  for (const TIrreg& i : c.Formes.Toutes()) irreguliers[{i.lemme, i.modele}].push_back(&i);
  for (const TEntree& e : c.Entrees) {
    if (e.fusionnee || e.derivee || lexique::TexteDeReference(e.sens)) continue;
    const int m = e.origine >= 0 ? e.origine : e.modele;
    if (lexique::CategorieDe(m) != lexique::kAdjectif) continue;
    for (const std::string& r : RadicauxDuModele(e))
      if (!r.empty())
        for (const auto& [forme, code] : c.Sources.FormesSur(r, e.modele, 1))
          if (cite_un_degre(code)) ajoute(forme, Tete(e.vedette));
    if (const auto i = irreguliers.find({e.vedette, e.modele}); i != irreguliers.end())
      for (const TIrreg* f : i->second)
        if (cite_un_degre(f->code)) ajoute(f->forme, Tete(e.vedette));
  }
  // (a form of two positives, alacrior of alacer and alacris, names neither)
  for (const auto& [forme, vedettes] : positifs)
    if (vedettes.size() == 1) v.emplace(forme, *vedettes.begin());
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ListeDesVariantes(const TCompilation& c) {
  std::set<std::pair<std::string, std::string>> v;
  for (const auto& [variante, principale] : c.Variantes) v.emplace(Tete(variante), Tete(principale));
  for (const TEntree& e : c.Entrees)
    if (const auto ref = lexique::TexteDeReference(e.sens); ref && !e.derivee && !e.fusionnee)
      v.emplace(Tete(e.vedette), Tete(std::string(*ref)));
  Degres(c, v);
  std::vector<std::pair<std::string, std::string>> liste;
  for (const auto& p : v)
    if (p.first != p.second) liste.push_back(p);
  return liste;
}

}  // namespace compilateur
