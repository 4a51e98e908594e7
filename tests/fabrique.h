#ifndef TESTS_FABRIQUE_H_
#define TESTS_FABRIQUE_H_

// Small lexical tables built in memory for the tests.

#include <memory>
#include <string>
#include <vector>

#include "lexique/ULex.h"

namespace tests {

struct TEntreeTest {
  std::string vedette;
  int modele;
  int genre;
  std::string radicaux;
  std::string supins;
  std::string sens;
};

// Owns three tables made of the given entries (in insertion order, indexes
// built after each addition), endings and irregular forms.
class TTablesTest {
 public:
  TTablesTest() {
    t_.Lexique = std::make_unique<lexique::TLexique>();
    t_.ListeDes = std::make_unique<lexique::TListeDes>();
    t_.ListeIrreg = std::make_unique<lexique::TListeIrreg>();
  }
  TTablesTest& Entree(const TEntreeTest& e) {
    t_.Lexique->Ajoute(e.vedette, std::make_unique<lexique::TDonneesLexicales>(
                                      e.modele, e.genre, e.sens, e.radicaux, e.supins));
    t_.Lexique->PeupleRadicaux();
    return *this;
  }
  // ending written forwards; readings (model, radical, code) under its key.
  TTablesTest& Desinence(const std::string& desinence, int modele, int radical,
                         uint32_t code) {
    const std::string cle(desinence.rbegin(), desinence.rend());
    const lexique::TPlace p = t_.ListeDes->Cherche(cle);
    if (!p.trouve) {
      t_.ListeDes->Ajoute(cle, std::make_unique<lexique::TListeDefs>());
    }
    t_.ListeDes->Objet(t_.ListeDes->Cherche(cle).position).emplace_back(modele, radical, code);
    t_.ListeDes->Indexe();
    return *this;
  }
  TTablesTest& Irreg(const std::string& forme, const std::string& lemme, uint32_t code,
                     int modele) {
    t_.ListeIrreg->Ajoute(forme, lemme, code, modele);
    t_.ListeIrreg->Indexe();
    return *this;
  }
  lexique::TTables Vue() const { return t_.Vue(); }
  lexique::TLexique& Lexique() { return *t_.Lexique; }

 private:
  lexique::TTablesLexicales t_;
};

}  // namespace tests

#endif  // TESTS_FABRIQUE_H_
