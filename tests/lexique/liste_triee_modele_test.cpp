// Property tests of TListeTriee against a plain model: random insertions
// under each duplicate rule, then every lookup and every scan over equal
// keys compared with what the model gives. The model is a vector kept in
// order by linear search, with its own folding of A-Z onto a-z, so it shares
// no code with the list.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "lexique/erreurs.h"
#include "lexique/liste_triee.h"

namespace lexique {
namespace {

// Keys from a small alphabet, so that equal keys, case variants and
// prefixes are frequent: letters in both cases, a byte above 0x7F (never
// folded), "[", which lies between "Z" and "a" in byte order, and NUL, which
// sorts below every other byte. A key is one of a few stems followed by up
// to three of these bytes; the long stems make keys that agree on their
// first eight bytes and differ only after them.
const std::string kAlphabet("aAbB\xE9[\0", 7);
const std::vector<std::string> kRacines = {"", "abcdefg", "abcdefgh",
                                           "ABCDEFGHIJ"};

std::string Pliee(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  return r;
}

// -1, 0, 1: bytes compared as unsigned after folding.
int Compare(const std::string& a, const std::string& b) {
  const std::string x = Pliee(a), y = Pliee(b);
  return x < y ? -1 : (y < x ? 1 : 0);
}

struct TPaire {
  std::string cle;
  std::string pliee;
  int valeur;
};

class TModele {
 public:
  explicit TModele(TDoublons regle) : regle_(regle) {}

  // First position whose key is not below cle.
  int Borne(const std::string& cle) const {
    const std::string pliee = Pliee(cle);
    int i = 0;
    while (i < static_cast<int>(paires_.size()) && paires_[i].pliee < pliee)
      ++i;
    return i;
  }
  bool Existe(const std::string& cle) const {
    const std::string pliee = Pliee(cle);
    for (const TPaire& p : paires_)
      if (p.pliee == pliee) return true;
    return false;
  }
  // What Ajoute returns, -2 standing for the rejection.
  int Ajoute(const std::string& cle, int valeur) {
    if (Existe(cle) && regle_ == TDoublons::Ignores) return -1;
    if (Existe(cle) && regle_ == TDoublons::Refuses) return -2;
    const int i = Borne(cle);
    paires_.insert(paires_.begin() + i, {cle, Pliee(cle), valeur});
    return i;
  }
  // The pairs whose keys compare equal to cle, in list order.
  std::vector<TPaire> Egales(const std::string& cle) const {
    const std::string pliee = Pliee(cle);
    std::vector<TPaire> r;
    for (const TPaire& p : paires_)
      if (p.pliee == pliee) r.push_back(p);
    return r;
  }
  const std::vector<TPaire>& Paires() const { return paires_; }

 private:
  TDoublons regle_;
  std::vector<TPaire> paires_;
};

std::string CleAuHasard(std::mt19937& alea) {
  std::uniform_int_distribution<int> longueur(0, 3);
  std::uniform_int_distribution<size_t> lettre(0, kAlphabet.size() - 1);
  std::uniform_int_distribution<size_t> racine(0, kRacines.size() - 1);
  std::string s = kRacines[racine(alea)];
  for (int n = longueur(alea); n > 0; --n) s += kAlphabet[lettre(alea)];
  return s;
}

// Every stem followed by every string of the alphabet up to the given
// length: with 3, each key the lists can meet, and many they cannot.
std::vector<std::string> ToutesLesCles(int longueur) {
  std::vector<std::string> suites{""};
  for (size_t debut = 0, fin = 1, n = 0; n < static_cast<size_t>(longueur);
       ++n) {
    for (size_t i = debut; i < fin; ++i)
      for (char c : kAlphabet) suites.push_back(suites[i] + c);
    debut = fin;
    fin = suites.size();
  }
  std::vector<std::string> cles;
  for (const std::string& r : kRacines)
    for (const std::string& s : suites) cles.push_back(r + s);
  return cles;
}

const char* Nom(TDoublons r) {
  switch (r) {
    case TDoublons::Acceptes:
      return "Acceptes";
    case TDoublons::Refuses:
      return "Refuses";
    case TDoublons::Ignores:
      return "Ignores";
  }
  return "?";
}

void CompareAuModele(const TListeTriee<int>& liste, const TModele& modele,
                     const std::vector<std::string>& sondes) {
  const std::vector<TPaire>& paires = modele.Paires();
  ASSERT_EQ(liste.Compte(), static_cast<int>(paires.size()));
  for (int i = 0; i < liste.Compte(); ++i) {
    ASSERT_EQ(liste.Cle(i), paires[i].cle) << "position " << i;
    ASSERT_EQ(liste.Objet(i), paires[i].valeur) << "position " << i;
  }
  for (const std::string& s : sondes) {
    const TPlace place = liste.Cherche(s);
    ASSERT_EQ(place.trouve, modele.Existe(s)) << "lookup of \"" << s << "\"";
    // Found: the first equal key; not found: the first greater key or the
    // count. Both are the model's lower bound.
    ASSERT_EQ(place.position, modele.Borne(s)) << "lookup of \"" << s << "\"";

    // The scan over equal keys from the lookup position: the run of keys
    // that compare equal, and within it the keys byte for byte equal.
    const int fin = liste.FinDeSerie(place.position, s);
    const std::vector<TPaire> egales = modele.Egales(s);
    ASSERT_EQ(fin - place.position, static_cast<int>(egales.size()))
        << "run of \"" << s << "\"";
    std::vector<int> memes_octets, attendus;
    for (int i = place.position; i < fin; ++i)
      if (liste.Cle(i) == s) memes_octets.push_back(liste.Objet(i));
    for (const TPaire& p : egales)
      if (p.cle == s) attendus.push_back(p.valeur);
    ASSERT_EQ(memes_octets, attendus) << "byte-equal scan of \"" << s << "\"";
  }
}

TEST(TListeTrieeModele, InsertionsAuHasardSousChaqueRegle) {
  const std::vector<std::string> sondes = ToutesLesCles(3);
  const std::vector<std::string> sondes_courtes = ToutesLesCles(1);
  for (TDoublons regle :
       {TDoublons::Acceptes, TDoublons::Refuses, TDoublons::Ignores}) {
    for (unsigned graine = 1; graine <= 40; ++graine) {
      SCOPED_TRACE(std::string(Nom(regle)) + ", seed " +
                   std::to_string(graine));
      std::mt19937 alea(graine);
      TListeTriee<int> liste(regle);
      TModele modele(regle);
      const int insertions = 1 + static_cast<int>(alea() % 120);
      for (int k = 0; k < insertions; ++k) {
        const std::string cle = CleAuHasard(alea);
        const int attendu = modele.Ajoute(cle, k);
        if (attendu == -2) {
          EXPECT_THROW(liste.Ajoute(cle, std::make_unique<int>(k)), EDoublon)
              << "key \"" << cle << "\"";
        } else {
          EXPECT_EQ(liste.Ajoute(cle, std::make_unique<int>(k)), attendu)
              << "key \"" << cle << "\"";
        }
        // The list is compared after every insertion for the small cases,
        // so a failure names the insertion that caused it.
        if (graine <= 2) CompareAuModele(liste, modele, sondes_courtes);
      }
      CompareAuModele(liste, modele, sondes);
      if (regle != TDoublons::Acceptes) {
        for (int i = 1; i < liste.Compte(); ++i)
          EXPECT_LT(Compare(liste.Cle(i - 1), liste.Cle(i)), 0)
              << "position " << i;
      }
      // Extrait hands the pairs out in list order and leaves the list empty.
      const auto extraites = liste.Extrait();
      ASSERT_EQ(extraites.size(), modele.Paires().size());
      for (size_t i = 0; i < extraites.size(); ++i) {
        EXPECT_EQ(extraites[i].first, modele.Paires()[i].cle);
        EXPECT_EQ(*extraites[i].second, modele.Paires()[i].valeur);
      }
      EXPECT_EQ(liste.Compte(), 0);
    }
  }
}

// Remplit leaves the list as Ajoute of each pair in turn leaves it, under
// every rule and whatever the order of the pairs: at random, in order, in
// the reverse order, all keys equal. Under Ignores each pair dropped is
// handed to joint with the pair kept, in order; under Refuses the rank of
// the pair that Ajoute would have refused comes back, the list empty.
TEST(TListeTrieeModele, RemplitCommeAjouteUnAUn) {
  const std::vector<std::string> sondes = ToutesLesCles(1);
  enum TOrdre { kHasard, kCroissant, kDecroissant, kEgales };
  for (TDoublons regle :
       {TDoublons::Acceptes, TDoublons::Refuses, TDoublons::Ignores}) {
    for (TOrdre ordre : {kHasard, kCroissant, kDecroissant, kEgales}) {
      for (unsigned graine = 1; graine <= 30; ++graine) {
        SCOPED_TRACE(std::string(Nom(regle)) + ", order " +
                     std::to_string(ordre) + ", seed " +
                     std::to_string(graine));
        std::mt19937 alea(graine);
        std::vector<std::string> cles(alea() % 150);
        for (std::string& c : cles)
          c = ordre == kEgales ? (alea() % 2 ? "amo" : "AMO")
                               : CleAuHasard(alea);
        if (ordre == kCroissant || ordre == kDecroissant)
          std::stable_sort(cles.begin(), cles.end(),
                           [ordre](const std::string& a, const std::string& b) {
                             return ordre == kCroissant ? Compare(a, b) < 0
                                                        : Compare(a, b) > 0;
                           });
        TModele modele(regle);
        int refusee = -1;
        // What each kept key's object gathers under Ignores: its own
        // value, then those of the keys dropped after it, in order.
        std::vector<std::vector<int>> joints;
        std::vector<TListeTriee<int>::TPaire> paires;
        for (size_t k = 0; k < cles.size(); ++k) {
          const int i = static_cast<int>(k);
          const int attendu = modele.Ajoute(cles[k], i);
          if (attendu == -2 && refusee < 0) refusee = i;
          if (attendu == -1)
            joints[static_cast<size_t>(modele.Borne(cles[k]))].push_back(i);
          if (attendu >= 0)
            joints.insert(joints.begin() + attendu, std::vector<int>{i});
          paires.emplace_back(cles[k], std::make_unique<int>(i));
        }
        TListeTriee<int> liste(regle);
        std::vector<std::vector<int>> vus(cles.size());
        const int rang =
            liste.Remplit(std::move(paires), [&](int& gardee, int& ecartee) {
              if (vus[static_cast<size_t>(gardee)].empty())
                vus[static_cast<size_t>(gardee)].push_back(gardee);
              vus[static_cast<size_t>(gardee)].push_back(ecartee);
            });
        ASSERT_EQ(rang, refusee);
        if (refusee >= 0) {
          EXPECT_EQ(liste.Compte(), 0);
          continue;
        }
        CompareAuModele(liste, modele, sondes);
        if (regle == TDoublons::Ignores) {
          for (int i = 0; i < liste.Compte(); ++i) {
            const std::vector<int>& v =
                vus[static_cast<size_t>(liste.Objet(i))];
            EXPECT_EQ(v.empty() ? std::vector<int>{liste.Objet(i)} : v,
                      joints[static_cast<size_t>(i)])
                << "position " << i;
          }
        }
      }
    }
  }
}

// Objects keep their address while later insertions move the pairs.
TEST(TListeTrieeModele, LesObjetsGardentLeurAdresse) {
  std::mt19937 alea(7);
  TListeTriee<int> liste(TDoublons::Acceptes);
  std::vector<std::pair<const int*, int>> vus;
  for (int k = 0; k < 200; ++k) {
    const int i = liste.Ajoute(CleAuHasard(alea), std::make_unique<int>(k));
    vus.emplace_back(&liste.Objet(i), k);
  }
  for (const auto& [adresse, valeur] : vus) EXPECT_EQ(*adresse, valeur);
}

}  // namespace
}  // namespace lexique
