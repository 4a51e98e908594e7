// fuzz_graines DOSSIER: writes the seed corpora of the fuzz targets into
// DOSSIER/lexique, DOSSIER/flux, DOSSIER/texte, DOSSIER/reglages,
// DOSSIER/source and DOSSIER/analyse (created if needed).
//
// lexique: small valid lexicons written by the tables' own writers, the same
//   lexicons in every integer tag (2, 3, 4) and every string tag (6, 12, 18,
//   20), a few unreadable ones, and each valid one cut at many points;
// flux: value streams in every tag, with call patterns for fuzz_flux;
// texte: short texts with every line end (CR, LF, CR LF, NUL, mixed), texts
//   from the web (format and compatibility characters, stray bytes) and in
//   UTF-16 and UTF-32, a sentence of more than a thousand words;
// reglages: settings files with every line end, comments, odd entries, in
//   UTF-16;
// source: lexicon source lines (UTF-8, TAB-separated) with every line end,
//   a byte-order mark, and each fault of the strict reader;
// analyse: tabrin-analyse runs (arguments, then standard input or text) in
//   every mode, in the layout that fuzz_analyse reads.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "lexique/ULex.h"
#include "lexique/cp1252.h"
#include "lexique/flux.h"

namespace fs = std::filesystem;

namespace {

using lexique::TWriter;

// The strings hold Windows-1252 bytes, as 0xEA in " \xEAtre" shows. TEncodeur::Chaine converts
// them for tags 18 and 20, so a UTF-8 literal put here would be converted twice.
struct TEntree {
  std::string vedette;
  int32_t modele, genre;
  std::string radicaux, supins, sens;
};
// morpho is unsigned, but Encode writes it through a cast to int32_t: the bits are kept, and a
// value with bit 31 set goes out as a negative integer.
struct TLectureDes {
  int32_t modele, radical;
  uint32_t morpho;
};
struct TDesinence {
  std::string cle;
  std::vector<TLectureDes> lectures;
};
struct TLectureIrreg {
  std::string lemme;
  uint32_t morpho;
  int32_t modele;
};
struct TIrreg {
  std::string forme;
  std::vector<TLectureIrreg> lectures;
};
// nom begins the names of the corpus files made from the content, so it must differ from one
// content to the next or their files overwrite each other.
struct TContenu {
  std::string nom;
  std::vector<TEntree> entrees;
  std::vector<TDesinence> desinences;
  std::vector<TIrreg> irreguliers;
};

std::vector<TContenu> Contenus() {
  // 300 bytes do not fit the one-byte length of tag 6, so this string takes the fallback to tag 12
  // in TEncodeur::Chaine.
  const std::string long_sens(300, 'x');
  return {
      {"vide", {}, {}, {}},
      {"un",
       {{"rosa", 0, 1, "", "", " rose"}},
       {{"a", {{0, 1, 0x41}}}},
       {{"est", {{"sum", 0x102000 | 0x4000 | 0x40, 22}}}}},
      {"petit",
       {{"rosa", 0, 1, "", "", " rose"},
        {"miles", 5, 0, "milit", "", " soldat"},
        {"amo", 17, -1, "amau", "amat", " aimer"},
        {"ambulo", 17, -1, "", "", " cf. amo"},
        {"sum", 22, -1, "fu", "", " \xEAtre"},
        {"et", 30, -1, "", "", " et"}},
       {{"a", {{0, 1, 0x41}, {0, 1, 0x60}}},
        {"ma", {{0, 1, 0x44}}},
        {"me", {{5, 1, 0x44}}},
        {"ti", {{17, 2, 0x8122000 | 0x40}}},
        {"su", {{17, 3, 0x11020141}}},
        {"si", {}}},
       {{"est", {{"sum", 0x106000 | 0x40, 22}}},
        {"sunt", {{"sum", 0x106000 | 0x80, 22}, {"sum", 0x80000244, 22}}},
        {"nihil", {}}}},
      {"doublons",
       {{"amo", 17, -1, "amau", "amat", " A"},
        {"amo", 17, -1, "", "", " B"},
        {"Roma", 0, 1, "", "", " Rome"},
        {"roma", 0, 1, "", "", " autre"},
        {"ROMA", 0, 1, "", "", " tout"}},
       {{"a", {{0, 1, 0x41}}}, {"A", {{0, 1, 0x42}}}},  // rejected pair
       {{"Est", {{"sum", 1, 22}}}, {"est", {{"sum", 2, 22}}}}},
      {"grands",
       {{"dominus", 1, 0, "", "",
         " ma\xEEtre, seigneur \x80\x81\x8D\x8F\x90\x9D\xFF"},
        {"templum", 4, 2, "", "", long_sens},
        {"rex", 5, 0, "reg,,rex", "", " roi"},
        {"capio", 20, -1, "cep", "capt,capt", " prendre"}},
       {{"mu", {{4, 1, 0x45}, {1, 1, 0x44}}}, {"me", {{5, 1, 0x7FFFFFFF}}}},
       {{"cepi", {{"capio", 0xFFFFFFFF, 20}}}}},
      // Two entry lines equal but for letter case: the analysis keeps the
      // first as key and the last as its entry line.
      {"casse-sens",
       {{"a", 30, -1, "", "", " X"}, {"a", 30, -1, "", "", " x"}},
       {},
       {}},
  };
}

// Works on a copy and relies on order: in "doublons" the key "A" comes last, so pop_back leaves
// "a" alone. An ending added after "A" in Contenus would be removed in its place.
std::vector<TContenu> SansDoublonDesinence(std::vector<TContenu> c) {
  for (TContenu& x : c)
    if (x.nom == "doublons") x.desinences.pop_back();
  return c;
}

// Writes values in chosen tags: integers in the given tag or the smallest
// wider one that holds them; strings in the given tag (6 falls back to 12
// beyond 255 bytes).
class TEncodeur {
 public:
  // The tags are wishes, not guarantees: Entier and Chaine change them for values that do not fit.
  // Entier expects 2, 3 or 4 here, Chaine 6, 12, 18 or 20.
  TEncodeur(int tag_entier, int tag_chaine)
      : tag_entier_(tag_entier), tag_chaine_(tag_chaine) {}

  void Entier(int32_t v) {
    int tag = tag_entier_;
    // The two tests must stay in this order, since a value can widen twice. With tag 2, 300 stops
    // at tag 3 and gives 03 2C 01, while 65536 goes on to tag 4 and gives 04 00 00 01 00.
    if (tag == 2 && (v < -128 || v > 127)) tag = 3;
    if (tag == 3 && (v < -32768 || v > 32767)) tag = 4;
    octets_ += static_cast<char>(tag);
    const int n = tag == 2 ? 1 : tag == 3 ? 2 : 4;
    // Low byte first. The shift is done on the unsigned value, so a negative one gives its two's
    // complement bytes: -1 in tag 2 is 02 FF.
    for (int k = 0; k < n; ++k)
      octets_ +=
          static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
  }

  void Chaine(const std::string& s) {
    int tag = tag_chaine_;
    // Tag 6 has a single length byte, so 255 is the longest string it can describe.
    if (tag == 6 && s.size() > 255) tag = 12;
    switch (tag) {
      case 6:
        octets_ += '\x06';
        octets_ += static_cast<char>(s.size());
        octets_ += s;
        break;
      case 12:
        octets_ += '\x0C';
        Mot32(static_cast<uint32_t>(s.size()));
        octets_ += s;
        break;
      case 18: {
        std::string utf16;
        for (char c : s) {
          // A Windows-1252 character is below U+10000, so one 16-bit unit is enough and no
          // surrogate pair is needed. 0x80, the euro sign U+20AC, gives AC 20.
          const char32_t u = lexique::UnicodeDe(static_cast<unsigned char>(c));
          utf16 += static_cast<char>(u & 0xFF);
          utf16 += static_cast<char>(u >> 8);
        }
        octets_ += '\x12';
        // The length counts 16-bit units, not bytes, hence the division by 2.
        Mot32(static_cast<uint32_t>(utf16.size() / 2));
        octets_ += utf16;
        break;
      }
      default: {
        const std::string utf8 = lexique::Utf8DeCp1252(s);
        octets_ += '\x14';
        // The length counts the UTF-8 bytes after conversion, not the characters: 0xE9 alone
        // becomes C3 A9 and is announced as 2.
        Mot32(static_cast<uint32_t>(utf8.size()));
        octets_ += utf8;
      }
    }
  }

  // Marks the end of a section.
  void Fin() { fins_.push_back(octets_.size()); }

  const std::string& Octets() const { return octets_; }
  // Offsets just past each section, in rising order. EcrisAvecCoupes cuts around them.
  const std::vector<size_t>& Fins() const { return fins_; }

 private:
  // Length field of tags 12, 18 and 20: four bytes, low byte first, with no tag of its own.
  void Mot32(uint32_t v) {
    for (int k = 0; k < 4; ++k)
      octets_ += static_cast<char>((v >> (8 * k)) & 0xFF);
  }
  int tag_entier_, tag_chaine_;
  std::string octets_;
  std::vector<size_t> fins_;
};

// Writes the three sections in the order entries, endings, irregular forms, each led by its count,
// and calls Fin after each. It appends to e, so e must be new for the offsets to be those of a
// whole file.
void Encode(const TContenu& c, TEncodeur& e) {
  e.Entier(static_cast<int32_t>(c.entrees.size()));
  for (const TEntree& x : c.entrees) {
    e.Chaine(x.vedette);
    e.Entier(x.modele);
    e.Entier(x.genre);
    e.Chaine(x.radicaux);
    e.Chaine(x.supins);
    e.Chaine(x.sens);
  }
  e.Fin();
  e.Entier(static_cast<int32_t>(c.desinences.size()));
  for (const TDesinence& d : c.desinences) {
    e.Chaine(d.cle);
    e.Entier(static_cast<int32_t>(d.lectures.size()));
    for (const TLectureDes& l : d.lectures) {
      e.Entier(l.modele);
      e.Entier(l.radical);
      // The cast keeps the 32 bits, and Entier then picks the tag from the signed value: 0x41 fits
      // tag 2, 0x7FFFFFFF needs tag 4.
      e.Entier(static_cast<int32_t>(l.morpho));
    }
  }
  e.Fin();
  e.Entier(static_cast<int32_t>(c.irreguliers.size()));
  for (const TIrreg& f : c.irreguliers) {
    e.Chaine(f.forme);
    e.Entier(static_cast<int32_t>(f.lectures.size()));
    for (const TLectureIrreg& l : f.lectures) {
      e.Chaine(l.lemme);
      e.Entier(static_cast<int32_t>(l.morpho));
      e.Entier(l.modele);
    }
  }
  e.Fin();
}

// The same content built into tables and written by their own writers.
std::string ParLesWriters(const TContenu& c) {
  lexique::TLexique lexique;
  for (const TEntree& x : c.entrees)
    lexique.Ajoute(x.vedette,
                   std::make_unique<lexique::TDonneesLexicales>(
                       x.modele, x.genre, x.sens, x.radicaux, x.supins));
  // Called once all entries are in and before anything is written.
  lexique.PeupleRadicaux();
  lexique::TListeDes des;
  for (const TDesinence& d : c.desinences) {
    auto l = std::make_unique<lexique::TListeDefs>();
    for (const TLectureDes& r : d.lectures)
      l->emplace_back(r.modele, r.radical, r.morpho);
    // The list is handed over to des, and l must not be used after this. An ending without
    // readings, such as "si", is still added, with an empty list.
    des.Ajoute(d.cle, std::move(l));
  }
  lexique::TListeIrreg irreg;
  // Ajoute is called once per reading, so a form without readings, such as "nihil", is never added
  // here, whereas Encode writes it with a count of 0.
  for (const TIrreg& f : c.irreguliers)
    for (const TLectureIrreg& l : f.lectures)
      irreg.Ajoute(f.forme, l.lemme, l.morpho, l.modele);
  TWriter w;
  // The same section order as in Encode.
  lexique.Ecris(w);
  des.Ecris(w);
  irreg.Ecris(w);
  return w.Octets();
}

class TCorpus {
 public:
  // Creates missing parent directories too, and accepts a directory that exists. Files already in
  // it stay, unless a seed of the same name replaces them.
  explicit TCorpus(fs::path dossier) : dossier_(std::move(dossier)) {
    fs::create_directories(dossier_);
  }
  void Ecris(const std::string& nom, const std::string& octets) {
    // Binary mode matters: text mode could translate line ends on some platforms, and the seeds
    // depend on their exact CR and LF bytes.
    std::ofstream f(dossier_ / nom, std::ios::binary);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    // One test covers both steps: if the file could not be opened, the stream is already in a
    // failed state and the write does nothing.
    if (!f)
      throw std::runtime_error("cannot write " + (dossier_ / nom).string());
    ++nombre_;
  }
  // The whole file, then prefixes: every length for a short file, else 40
  // evenly spread lengths plus one byte each side of every section end.
  void EcrisAvecCoupes(const std::string& nom, const std::string& octets,
                       const std::vector<size_t>& fins) {
    Ecris(nom, octets);
    std::vector<size_t> coupes;
    // Up to 80 bytes, the cuts have lengths 0 to size - 1; the whole file is already written
    // above.
    if (octets.size() <= 80) {
      for (size_t n = 0; n < octets.size(); ++n) coupes.push_back(n);
    } else {
      // The product comes before the division, as k / 40 would be 0 throughout. For 200 bytes the
      // lengths are 0, 5, 10 and so on up to 195.
      for (size_t k = 0; k < 40; ++k) coupes.push_back(k * octets.size() / 40);
      // Section ends from Encode are at least 2, a tag and a value byte, so f - 1 does not wrap.
      // The size test drops lengths that are no real cut, such as the last section's end, which is
      // the whole file.
      for (size_t f : fins)
        for (size_t n : {f - 1, f, f + 1})
          if (n < octets.size()) coupes.push_back(n);
    }
    for (size_t n : coupes)
      Ecris(nom + "-coupe" + std::to_string(n), octets.substr(0, n));
  }
  // Counts the writes. A length found both among the 40 and beside a section end is written again
  // under the same name and counted again.
  int Nombre() const { return nombre_; }

 private:
  fs::path dossier_;
  int nombre_ = 0;
};

// Builds bytes from numbers because a string made from a plain literal would stop at the first
// NUL. Values go up to 0xFF.
std::string Octets(std::initializer_list<int> l) {
  std::string s;
  for (int o : l) s += static_cast<char>(o);
  return s;
}

void GrainesLexique(TCorpus& corpus) {
  const std::vector<TContenu> valides = SansDoublonDesinence(Contenus());
  for (const TContenu& c : valides) {
    // ParLesWriters returns bytes without offsets, so the cut points near section ends are taken
    // from an encoding in the smallest tags. Those at or beyond the end of the writers' file are
    // dropped by EcrisAvecCoupes.
    TEncodeur sections(2, 6);
    Encode(c, sections);  // only for the section ends
    corpus.EcrisAvecCoupes(c.nom + "-writers", ParLesWriters(c),
                           sections.Fins());
    // Twelve encodings of each content, named after their tags, such as "un-e2-c6", each cut at
    // its own section ends.
    for (int te : {2, 3, 4})
      for (int tc : {6, 12, 18, 20}) {
        TEncodeur e(te, tc);
        Encode(c, e);
        corpus.EcrisAvecCoupes(
            c.nom + "-e" + std::to_string(te) + "-c" + std::to_string(tc),
            e.Octets(), e.Fins());
      }
  }
  // Unreadable files, each showing one fault.
  for (const TContenu& c : Contenus()) {
    // Uses Contenus directly, since SansDoublonDesinence would have removed the pair this seed is
    // about.
    if (c.nom != "doublons") continue;
    TEncodeur e(2, 6);
    Encode(c, e);  // two ending keys that differ only in case
    corpus.Ecris("doublon-desinence", e.Octets());
  }
  // Three counts of 0, the same bytes as Encode gives for "vide" in tag 2.
  corpus.Ecris("trois-vides", Octets({2, 0, 2, 0, 2, 0}));
  // The three section counts are -1 in tag 2, -32768 in tag 3 and -2147483648 in tag 4.
  corpus.Ecris("comptes-negatifs",
               Octets({2, 0xFF, 3, 0x00, 0x80, 4, 0, 0, 0, 0x80}));
  corpus.Ecris("tag-19", Octets({19, 0, 2, 0, 2, 0}));
  // One entry whose headword, in tag 20, has length 2: C3, which opens a two-byte sequence, then
  // 02, which cannot continue it.
  corpus.Ecris("utf8-coupe",
               Octets({2,    1, 0x14, 2, 0, 0, 0, 0xC3, 2, 0, 2,
                       0xFF, 6, 0,    6, 0, 6, 0, 2,    0, 2, 0}));
  // The headword, in tag 18, has two units: D800, a high surrogate, then 0061, an "a" that does
  // not complete the pair. The rest of the entry and the two empty sections are well formed.
  corpus.Ecris("utf16-seul",
               Octets({2, 1, 0x12, 2, 0, 0, 0, 0x00, 0xD8, 0x61, 0, 2, 0,
                       2, 0, 6,    0, 6, 0, 6, 0,    2,    0,    2, 0}));
  // The length announced is 2147483647, and 13 bytes follow.
  corpus.Ecris("longueur-enorme", Octets({2, 1, 12, 0xFF, 0xFF, 0xFF, 0x7F}) +
                                      std::string(13, 'a'));
  corpus.Ecris("longueur-negative", Octets({2, 1, 20, 0xFF, 0xFF, 0xFF, 0xFF}));
  // The count announces 2147483647 entries, and a single complete one follows.
  corpus.Ecris("compte-enorme", Octets({4, 0xFF, 0xFF, 0xFF, 0x7F, 6, 1, 'a', 2,
                                        0, 2, 0, 6, 0, 6, 0, 6, 0}));
}

// fuzz_flux input: pattern length, pattern, buffer byte, then the stream.
std::string EntreeFlux(const std::string& motif, int tampon,
                       const std::string& flux) {
  // The pattern's size takes one byte, so a pattern may have at most 255 bytes. An empty one gives
  // a leading 0.
  return static_cast<char>(motif.size()) + motif + static_cast<char>(tampon) +
         flux;
}

void GrainesFlux(TCorpus& corpus) {
  // Integers in tags 2, 3, 4, then strings in tags 6, 12, 18, 20: the pattern
  // reads 3 integers then 4 strings (bits 3..6 set).
  TEncodeur e(2, 6);
  // All three integer tags come from one encoder asked for tag 2: 5 stays in tag 2, 300 widens to
  // tag 3, 65536 to tag 4.
  e.Entier(5);
  e.Entier(300);
  e.Entier(65536);
  e.Chaine("est");
  TEncodeur l(2, 12), u16(2, 18), u8(2, 20);
  l.Chaine("amo");
  u16.Chaine("\xE9t\xE9");
  // Eight characters but eleven UTF-8 bytes, as 0xEE becomes two bytes and 0x80 three.
  u8.Chaine("ma\xEEtre \x80");
  const std::string tous = e.Octets() + l.Octets() + u16.Octets() + u8.Octets();
  const std::string motif(1, '\x78');
  // The stream is the same in the four seeds; only the buffer byte changes.
  for (int tampon : {0, 1, 3, 255})
    corpus.Ecris("tous-b" + std::to_string(tampon),
                 EntreeFlux(motif, tampon, tous));
  // Integers and strings in turn: 5, "est", 300, then the two bytes C3 A9 in tag 20.
  corpus.Ecris("alterne",
               EntreeFlux("", 0,
                          Octets({2, 5, 6, 3, 'e', 's', 't', 3, 0x2C, 1, 0x14,
                                  2, 0, 0, 0, 0xC3, 0xA9})));
  // Small values in wide forms: 5 in tag 4 and a two-letter string in tag 12.
  corpus.Ecris(
      "large",
      EntreeFlux("", 7, Octets({4, 5, 0, 0, 0, 0x0C, 2, 0, 0, 0, 'a', 'b'})));
  // E2 opens a three-byte sequence that 28 breaks. The integer 7 comes after the bad string.
  corpus.Ecris("utf8-mauvais",
               EntreeFlux(std::string(1, '\x01'), 2,
                          Octets({0x14, 3, 0, 0, 0, 0xE2, 0x28, 0xA1, 2, 7})));
  corpus.Ecris("utf8-quatre",
               EntreeFlux(std::string(1, '\x01'), 2,
                          Octets({0x14, 4, 0, 0, 0, 0xF0, 0x9F, 0x98, 0x80})));
  // The units D83D and DE00 form U+1F600, the character that "utf8-quatre" writes in four UTF-8
  // bytes.
  corpus.Ecris("utf16-paire",
               EntreeFlux(std::string(1, '\x01'), 2,
                          Octets({0x12, 2, 0, 0, 0, 0x3D, 0xD8, 0x00, 0xDE})));
  corpus.Ecris("tag-inconnu", EntreeFlux("", 0, Octets({19, 0})));
  corpus.Ecris("negatif", EntreeFlux(std::string(1, '\x01'), 0,
                                     Octets({0x0C, 0xFF, 0xFF, 0xFF, 0xFF})));
  // Each value is the first past a limit: 256 no longer fits a one-byte length, -32769 no longer
  // fits 16 bits.
  TWriter w;
  w.EcritChaine(std::string(256, 'q'));
  w.EcritEntier(-32769);
  corpus.Ecris("writer-long",
               EntreeFlux(std::string(1, '\x01'), 9, w.Octets()));
}

void GrainesTexte(TCorpus& corpus) {
  // Chosen around the rule that a mark ends a sentence when a letter stands two places before it.
  // The dot of "M." in the first line has a blank there and ends nothing, that of "Cn." has "C"
  // and does. In "Venit!?" both marks qualify, and nothing lies between them.
  const std::vector<std::string> lignes = {
      "Tum M. Tullius dixit.",
      "Cn. Pompeius venit.",
      "Venit!? Abiit.",
      "Dixit... Tum abiit.",
      "Rosa est in templo; dominus amat rosam!",
      "Rex (et regina) venit? Fuit.",
      "res-publica, Caesar2 venit.",
      "Ma\xEEtre \xE9tait l\xE0 \x80 10 ans.",
      "Roma est",
      "omnis divisa.",
  };
  // The NUL needs the count constructor, as the literal "\0" would give an empty string. LF CR is
  // two line ends, unlike CR LF, and the empty end runs the lines together.
  const std::pair<const char*, std::string> fins[] = {
      {"lf", "\n"},     {"cr", "\r"},
      {"crlf", "\r\n"}, {"nul", std::string(1, '\0')},
      {"lfcr", "\n\r"}, {"vide", ""},
  };
  for (const auto& [nom, fin] : fins) {
    std::string t;
    for (const std::string& l : lignes) t += l + fin;
    corpus.Ecris(std::string("texte-") + nom, t);
  }
  std::string melange;
  const std::string sauts[] = {"\n", "\r", "\r\n", "\n\n", "\r\r\n"};
  // Ten lines over five breaks, so each break is used twice. The last one, CR CR LF, makes two
  // line ends.
  for (size_t k = 0; k < lignes.size(); ++k)
    melange += lignes[k] + sauts[k % 5];
  corpus.Ecris("texte-melange", melange);
  corpus.Ecris("texte-coupe-est", "Gallia est\nomnis divisa.\r\n");
  // The length is given because the literal would otherwise stop at the NUL: 9 bytes before it,
  // the NUL, 5 after.
  corpus.Ecris("texte-nul-milieu", std::string("Roma est.\0Alia.", 15));
  corpus.Ecris("texte-sans-fin", "Gallia est omnis divisa");
  corpus.Ecris("texte-lignes-vides", "a\n\n\nbc.\r\n\r\nde!");
  // Texts as they come from the web, in UTF-8, UTF-16 and UTF-32.
  corpus.Ecris("texte-web-invisibles",
               "Puella ami\xE2\x80\x8B" "cum amat. M\xE2\x80\x8E" "arcus "
               "\xE2\x80\xAE" "uidet\xEF\xBB\xBF. D\xC4\xAB" "c\xC2\xAD" "it!\n");
  corpus.Ecris("texte-web-compatibilite",
               "\xEF\xAC\x81lius \xEF\xBC\xB2oma \xF0\x9D\x90\x91" "ex "
               "\xCE\xB1\xCE\xB2 \xEF\xBC\x9F \xC3\x86" "DES \xC5\x93" "nus.\n");
  corpus.Ecris("texte-web-octet-errant",
               "Puella am\xC4\xAB" "cum amat. Caf\xE9 uidet \xC0\xAF\xED\xA0\x80.\n");
  std::string utf16, utf16be, utf32;
  for (const char c : std::string("Gallia est. Omnis divisa!\r\n")) {
    // The text is ASCII, so a unit is the character and zero bytes; the braces keep those zeros in
    // the string.
    utf16 += std::string{c, '\0'};
    utf16be += std::string{'\0', c};
    utf32 += std::string{c, '\0', '\0', '\0'};
  }
  // The added unit, 0x0101, reads the same in either byte order.
  corpus.Ecris("texte-utf16-sans-marque", utf16 + std::string("\x01\x01", 2));
  corpus.Ecris("texte-utf16be-sans-marque", utf16be);
  // The UTF-32 mark FF FE 00 00 begins with the UTF-16 mark FF FE, so a reader must test for the
  // longer one first.
  corpus.Ecris("texte-utf32", std::string("\xFF\xFE\0\0", 4) + utf32);
  corpus.Ecris("texte-utf32-sans-marque", utf32);
  std::string longue;
  // 1001 one-letter words, one past a thousand. The dot added below has a blank before it and the
  // last "a" two places before, so it does end the sentence; "Fin" is left as a further one.
  for (int i = 0; i < 1001; ++i) longue += "a ";
  corpus.Ecris("texte-longue-phrase", longue + ". Fin");
  // Longer than a piece of the folding (65,536 units), so that it is
  // folded in several.
  std::string piece;
  // The test counts bytes, the folding counts units. Each turn adds 63 bytes or 55 units, so the
  // loop stops after 1588 turns at 100,044 bytes and 87,340 units, well past 65,536.
  while (piece.size() < 100000)
    piece += "Puellae ros\xC4\x81s in hort\xC5\x8D legunt; \xC3\x86" "DES "
             "c\xCC\xA7" "a ami\xE2\x80\x8B" "cum \xEF\xAC\x81lius! ";
  corpus.Ecris("texte-long-utf8", piece);
}

void GrainesReglages(TCorpus& corpus) {
  // "b" and "lexique" come twice, the second time in another letter case for "lexique", and a
  // lookup must give the first value. "c" keeps the later "=" in its value, "d" its ";", and
  // "[sans fin" leaves the current section unchanged.
  const std::vector<std::string> lignes = {
      "[lexique]",
      "lexique = /usr/share/tabrin/dorvantica.lex",
      "; a comment",
      "# another",
      "[Textes]",
      "b=textes/b.txt",
      "A = textes/a.txt ",
      "c=chemin=avec=egal.txt",
      "d=ici ; pas un commentaire",
      "e:f=deux:points",
      "b=repete.txt",
      "  \tg=blancs devant",
      "ligne sans egal",
      "[sans fin",
      "=valeur sans cle",
      "h=",
      "[lexique]",
      "LEXIQUE=autre",
      "i=" + std::string(250, 'x'),
      "j=ma\xEEtre.txt",
  };
  const std::pair<const char*, std::string> fins[] = {
      {"lf", "\n"},
      {"cr", "\r"},
      {"crlf", "\r\n"},
      {"nul", std::string(1, '\0')},
  };
  for (const auto& [nom, fin] : fins) {
    std::string t;
    for (const std::string& l : lignes) t += l + fin;
    corpus.Ecris(std::string("reglages-") + nom, t);
  }
  // The mark stands right before "[": unless it is dropped, the line does not open the section.
  corpus.Ecris("reglages-bom", "\xEF\xBB\xBF[textes]\r\na=x.txt\r\n");
  corpus.Ecris("reglages-vide", "");
  corpus.Ecris("reglages-minimal", "[lexique]\nlexique=\n[textes]\n1=a.txt\n");
  std::string utf16 = "\xFF\xFE";
  for (const char c : std::string("[textes]\r\na=x.txt\r\n")) utf16 += std::string{c, '\0'};
  corpus.Ecris("reglages-utf16", utf16);
  // Removes the two bytes of the mark and leaves the same text.
  corpus.Ecris("reglages-utf16-sans-marque", utf16.substr(2));
}

void GrainesSource(TCorpus& corpus) {
  const std::vector<std::string> lignes = {
      "# terminaisons de uita",
      "uita\tam\t1\taccusatif singulier",
      "uita\tae\t1\tg\xC3\xA9nitif datif singulier",
      "rosa\tuita\tf\t\t\trose",
      "amo\tamo\t-\tamau\tamat\t(provisoire) aimer",
      "b\xC5\x93uf\tmiles\tm\tbou\t\tb\xC5\x93uf \xE2\x82\xAC",
      "",
      "est\tsum\tsum\t3\xC3\xA8me personne singulier indicatif pr\xC3\xA9sent actif",
  };
  // Only LF ends a source line, so the "cr" and "nul" files are each one long line, at fault for
  // the CR or NUL it holds.
  const std::pair<const char*, std::string> fins[] = {
      {"lf", "\n"}, {"crlf", "\r\n"}, {"cr", "\r"}, {"nul", std::string(1, '\0')}};
  for (const auto& [nom, fin] : fins) {
    std::string t;
    for (const std::string& l : lignes) t += l + fin;
    corpus.Ecris(std::string("source-") + nom, t);
    corpus.Ecris(std::string("source-bom-") + nom, "\xEF\xBB\xBF" + t);
  }
  // "longue" holds overlong forms of "/", "surrogat" U+D800 and U+DFFF, and "hors-unicode" starts
  // with U+110000, one past the last code point. "macron" and "bom-milieu" are sound UTF-8, but
  // their characters are not in Windows-1252; a mark is set aside only at the very start.
  const std::pair<const char*, std::string> fautes[] = {
      {"macron", "zz\xC4\x81mo\tamo\t-\t\t\taimer\n"},
      {"latin1", "ros\xE9\n"},
      {"coupee", "ros\xC3"},
      {"longue", "\xC0\xAF\xE0\x80\xAF\xF0\x80\x80\xAF\n"},
      {"surrogat", "\xED\xA0\x80\xED\xBF\xBF\n"},
      {"hors-unicode", "\xF4\x90\x80\x80\xF8\x88\x80\x80\x80\n"},
      {"bom-milieu", "a\n\xEF\xBB\xBF" "b\n"},
      {"c1", "\xC2\x80\xC2\x81\xC2\x9D\n"},
      {"nul-milieu", std::string("uita\tam\0\t1\n", 11)},
  };
  for (const auto& [nom, octets] : fautes) corpus.Ecris(std::string("source-") + nom, octets);
  corpus.Ecris("source-vide", "");
}

// fuzz_analyse input: the limit of a line less one, a byte of flags (bit 0:
// lexicon unreadable; bits 1-7: output failing after that many times 8
// bytes), the arguments each ended by NUL, a second NUL, then the bytes of
// standard input (and of the text for --phrases).
std::string EntreeAnalyse(const std::vector<std::string>& arguments, const std::string& entree,
                          int drapeaux = 0) {
  // 0x3F is 63, so the limit of a line is 64 bytes, which the 100 letters of "entree-longue"
  // exceed.
  std::string s{'\x3F', static_cast<char>(drapeaux)};
  // The NUL must be added as a char: the literal "\0" would append nothing.
  for (const std::string& a : arguments) s += a + '\0';
  return s + '\0' + entree;
}

void GrainesAnalyse(TCorpus& corpus) {
  // Mixes CR LF and LF, an empty line, a character outside Windows-1252 and a last line without an
  // end.
  const std::string formes = "rosam\r\n\nRosa\nuidet\nros\xC3\xA9\n\xE4\xB8\x80\nest";
  const std::string texte = "Rosam\tet rosa\\ uidet. Et dominus amat!\r\nTum M. Tullius dixit.";
  // entree is the standard input or, in the cases with --phrases, the text to read.
  struct Cas {
    const char* nom;
    std::vector<std::string> arguments;
    std::string entree;
  } cas[] = {
      {"entree", {}, formes},
      {"entree-octets", {"--octets", "--mode", "0"}, "ros\xE9\nrosa\n"},
      {"entree-mode1", {"--mode", "1"}, formes},
      {"entree-mode-3", {"--mode", "-3"}, formes},
      {"entree-longue", {}, std::string(100, 'a') + "\nrosa\n"},
      {"formes", {"rosam", "", "xyz", "--", "--stats"}, ""},
      {"stats", {"--stats"}, ""},
      {"phrases", {"--phrases", "t.txt"}, texte},
      {"phrases-octets", {"--octets", "--phrases", "t.txt"}, "ma\xEEtre est. Et."},
      {"phrases-sans-fin", {"--phrases", "t.txt"}, "Gallia est omnis divisa"},
      {"phrases-utf16", {"--phrases", "t.txt"}, std::string("R\0o\0s\0a\0.\0", 10)},
      {"aide", {"--help"}, ""},
      {"usage", {"--mode", "x"}, ""},
      {"inconnue", {"--inconnue"}, ""},
      {"exclusion", {"--stats", "--phrases", "t.txt"}, ""},
  };
  for (const Cas& c : cas)
    corpus.Ecris(std::string("analyse-") + c.nom, EntreeAnalyse(c.arguments, c.entree));
  corpus.Ecris("analyse-lexique-illisible", EntreeAnalyse({"--mode", "0"}, formes, 1));
  // 2 * 3 puts 3 in bits 1-7 and leaves bit 0 clear: the lexicon is readable and output fails
  // after 24 bytes.
  corpus.Ecris("analyse-sortie-pleine", EntreeAnalyse({}, formes, 2 * 3));
  corpus.Ecris("analyse-phrases-absent", EntreeAnalyse({"--phrases", "absent"}, ""));
}

}  // namespace

int main(int argc, char** argv) {
  // Exit status: 2 for wrong usage, 1 when a directory or file cannot be written, 0 otherwise.
  if (argc != 2) {
    std::cerr << "Usage : fuzz_graines DOSSIER\n";
    return 2;
  }
  const fs::path racine(argv[1]);
  try {
    // The six directories are created before the first seed is written. A later failure leaves the
    // seeds already written in place.
    TCorpus lexique(racine / "lexique"), flux(racine / "flux"),
        texte(racine / "texte"), reglages(racine / "reglages"), source(racine / "source"),
        analyse(racine / "analyse");
    GrainesLexique(lexique);
    GrainesFlux(flux);
    GrainesTexte(texte);
    GrainesReglages(reglages);
    GrainesSource(source);
    GrainesAnalyse(analyse);
    std::cout << "graines : lexique " << lexique.Nombre() << ", flux "
              << flux.Nombre() << ", texte " << texte.Nombre() << ", reglages "
              << reglages.Nombre() << ", source " << source.Nombre() << ", analyse "
              << analyse.Nombre() << "\n";
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
