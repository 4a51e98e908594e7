/*
 * Pins down the byte stream shared by TWriter and TReader: a tag byte, then a little-endian
 * integer, or a length followed by text. The writer tests compare exact bytes and then read some
 * of them back. The reader tests feed hand-built streams, including forms these writer tests do
 * not produce, and check the decoded value or the kind of exception. The last test reads one
 * written stream from memory, then from a file through tiny buffers, taking the positions seen in
 * memory as its reference.
 */
#include "lexique/flux.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "lexique/erreurs.h"

namespace lexique {
namespace {

// Takes ints so that values above 0x7F need no cast at the call site. Appending byte by byte keeps
// the zero bytes that a C string literal would end on.
std::string Octets(std::initializer_list<int> l) {
  std::string s;
  for (int o : l) s += static_cast<char>(o);
  return s;
}

// Tags 2, 3 and 4 carry 1, 2 and 4 signed bytes, and the narrowest that holds the value wins. 127
// fits one signed byte, but 128 does not and becomes 3, 80 00. 300 is 0x012C, so its low byte 2C
// comes first.
TEST(TWriter, ChoisitLePlusPetitTag) {
  struct Cas {
    int32_t valeur;
    std::string attendu;
  } cas[] = {
      {5, Octets({2, 5})},
      {-1, Octets({2, 0xFF})},
      {127, Octets({2, 0x7F})},
      {-128, Octets({2, 0x80})},
      {128, Octets({3, 0x80, 0})},
      {300, Octets({3, 0x2C, 1})},
      {-32768, Octets({3, 0, 0x80})},
      {65536, Octets({4, 0, 0, 1, 0})},
      {static_cast<int32_t>(0x80000244u), Octets({4, 0x44, 2, 0, 0x80})},
  };
  for (const Cas& c : cas) {
    TWriter w;
    w.EcritEntier(c.valeur);
    EXPECT_EQ(w.Octets(), c.attendu) << c.valeur;
    // Reading back checks sign extension too: the single byte FF must come back as -1, not 255.
    TReader r(w.Octets());
    EXPECT_EQ(r.LitEntier(), c.valeur);
  }
}

TEST(TWriter, Chaines) {
  TWriter w;
  w.EcritChaine("est");
  EXPECT_EQ(w.Octets(), Octets({6, 3, 'e', 's', 't'}));
  TWriter e;
  // One character above 0x7F switches the whole string to tag 0x14 and UTF-8. The four-byte length
  // counts encoded bytes, so this single character gives 2.
  e.EcritChaine("\xE9");
  EXPECT_EQ(e.Octets(), Octets({0x14, 2, 0, 0, 0, 0xC3, 0xA9}));
  TWriter l;
  // 300 does not fit the one-byte length of tag 6, so tag 12 with a four-byte length takes over:
  // 2C 01 00 00.
  l.EcritChaine(std::string(300, 'a'));
  EXPECT_EQ(l.Octets().substr(0, 5), Octets({12, 0x2C, 1, 0, 0}));
  TReader r(l.Octets());
  EXPECT_EQ(r.LitChaine(), std::string(300, 'a'));
}

TEST(TReader, AccepteLesTagsPlusLarges) {
  // In order: 5 under the four-byte tag, "abc" with a long length, two UTF-16 units under tag 18,
  // then a raw E9 byte under tag 6. The values are read in sequence, so one that consumes too much
  // or too little spoils the next.
  const std::string flux = Octets({4, 5, 0, 0, 0, 12, 3, 0, 0, 0, 'a', 'b', 'c', 18, 2,
                                   0, 0, 0, 0xE9, 0, 'x', 0, 6, 1, 0xE9});
  TReader r(flux);
  EXPECT_EQ(r.LitEntier(), 5);
  EXPECT_EQ(r.LitChaine(), "abc");
  EXPECT_EQ(r.LitChaine(), "\xE9x");
  EXPECT_EQ(r.LitChaine(), "\xE9");
}

// Decoded text is expected in Windows-1252, hence the euro sign as 0x80. A code point with no form
// there gives one "?" whatever its byte count, and so do surrogates and codes past 10FFFF.
// Malformed bytes instead empty the whole string, even the good "a" before them. The overlong C1
// A1 is still decoded: (1 << 6) + 0x21 is 0x61, "a".
TEST(TReader, Utf8) {
  struct Cas {
    const char* nom;
    std::string octets;
    std::string attendu;
  } cas[] = {
      {"e accent", Octets({0xC3, 0xA9}), "\xE9"},
      {"euro", Octets({0xE2, 0x82, 0xAC}), "\x80"},
      {"surlong C1 A1", Octets({0xC1, 0xA1}), "a"},
      {"quatre octets", Octets({'a', 0xF0, 0x9F, 0x98, 0x80, 'b'}), "a?b"},
      {"surrogat code", Octets({0xED, 0xA0, 0x80}), "?"},
      {"au-dela de 10FFFF", Octets({0xF5, 0x80, 0x80, 0x80}), "?"},
      {"U+0081 indefini", Octets({0xC2, 0x81}), "\x81"},
      {"U+0080 sans forme", Octets({0xC2, 0x80}), "?"},
      {"coupee", Octets({'a', 0xC3}), ""},
      {"suite invalide", Octets({0xC3, 'a'}), ""},
      {"octet de suite seul", Octets({'a', 0x80}), ""},
      {"F8", Octets({0xF8, 0x80, 0x80, 0x80, 0x80}), ""},
  };
  for (const Cas& c : cas) {
    std::string flux = Octets({20, static_cast<int>(c.octets.size()), 0, 0, 0}) + c.octets;
    // The integer 7 shows that the reader moves on by the declared length, even where decoding
    // gives up early.
    flux += Octets({2, 7});
    TReader r(flux);
    EXPECT_EQ(r.LitChaine(), c.attendu) << c.nom;
    EXPECT_EQ(r.LitEntier(), 7)
        << c.nom << ": the value after must still be read";
  }
}

// A valid surrogate pair yields a single "?", and so does a lone half. After a lone high half the
// next unit is decoded on its own, so "a" survives.
TEST(TReader, Utf16) {
  struct Cas {
    const char* nom;
    std::string unites;
    std::string attendu;
  } cas[] = {
      {"paire", Octets({0x3D, 0xD8, 0x00, 0xDE}), "?"},
      {"haut seul puis lettre", Octets({0x3D, 0xD8, 'a', 0}), "?a"},
      {"bas seul", Octets({0x00, 0xDE}), "?"},
      {"oe", Octets({0x53, 0x01}), "\x9C"},
  };
  for (const Cas& c : cas) {
    // Tag 18 counts 16-bit units, not bytes: the four bytes of the pair are announced as 2.
    std::string flux =
        Octets({18, static_cast<int>(c.unites.size() / 2), 0, 0, 0}) + c.unites;
    TReader r(flux);
    EXPECT_EQ(r.LitChaine(), c.attendu) << c.nom;
  }
}

// An unsuitable tag and missing or impossible data raise different exceptions. The count
// 0x80000000 is negative as a signed value, and doubling it in 32 bits would give 0, so it must
// not pass for an empty string. A length of 0x7FFFFFFF with one byte present must also end as a
// read error.
TEST(TReader, Echecs) {
  struct Cas {
    const char* nom;
    std::string octets;
    bool chaine;
    bool tag;  // EValeurIncorrecte rather than EErreurLecture
  } cas[] = {
      {"vide", "", false, false},
      {"entier coupe", Octets({3, 1}), false, false},
      {"tag 19 pour un entier", Octets({19, 0}), false, true},
      {"tag 6 pour un entier", Octets({6, 0}), false, true},
      {"tag 2 pour une chaine", Octets({2, 0}), true, true},
      {"longueur negative", Octets({12, 0xFF, 0xFF, 0xFF, 0xFF}), true, false},
      {"utf16 negatif", Octets({18, 0, 0, 0, 0x80}), true, false},
      {"longueur au-dela", Octets({12, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}), true, false},
      {"courte coupee", Octets({6, 3, 'a'}), true, false},
  };
  for (const Cas& c : cas) {
    TReader r(c.octets);
    // The casts to void give both branches one type; a string and an integer could not share a
    // conditional expression.
    auto lit = [&] { c.chaine ? (void)r.LitChaine() : (void)r.LitEntier(); };
    if (c.tag)
      EXPECT_THROW(lit(), EValeurIncorrecte) << c.nom;
    else
      EXPECT_THROW(lit(), EErreurLecture) << c.nom;
  }
}

// Read from a file through buffers of every small size, values that end,
// start or straddle the buffer's end read as from memory, at the same
// positions, and a file cut anywhere fails where the data stops.
TEST(TReader, FichierParPetitsTampons) {
  using TValeur = std::variant<int32_t, std::string>;
  // The literal "cr\xE9" is split before "ation" because "a" is a hex digit and would be taken
  // into the escape.
  const std::vector<TValeur> valeurs = {
      5, -1, 300, -40000, 65536, std::string("est"), std::string(""),
      std::string(300, 'x'), std::string("cr\xE9" "ation"), 127, std::string("un sens assez long, cf. amo"),
      -128, std::string(17, 'q'), INT32_MIN, std::string("\xE0\xE9\xFF"),
      std::string("amo"), std::string("amo"), std::string("amor"), 3, std::string("amo"),
      std::string("amicus"), std::string("amicum"), std::string("amabimini"), std::string("amabimini"),
      std::string("amabimino"), std::string("abcdefghijklmnop"), std::string("abcdefghijklmnoq"),
      std::string("bbcdefghijklmnoq")};
  TWriter w;
  for (const TValeur& v : valeurs) {
    if (const auto* n = std::get_if<int32_t>(&v))
      w.EcritEntier(*n);
    else
      w.EcritChaine(std::get<std::string>(v));
  }
  const std::string octets = w.Octets();
  const std::string chemin =
      ::testing::TempDir() + "tabrin_flux_" + std::to_string(getpid()) + ".bin";
  // A position is pushed only after its value has been read, so when a read throws,
  // positions.size() is the number of complete values.
  auto lit_tout = [&](TReader& r, std::vector<uint64_t>& positions) {
    for (const TValeur& v : valeurs) {
      if (const auto* n = std::get_if<int32_t>(&v)) {
        EXPECT_EQ(r.LitEntier(), *n);
      } else {
        EXPECT_EQ(r.LitChaine(), std::get<std::string>(v));
      }
      positions.push_back(r.Position());
    }
  };
  std::vector<uint64_t> attendues;
  {
    TReader m(octets);
    lit_tout(m, attendues);
    EXPECT_EQ(m.Restant(), 0u);
  }
  // Cuts advance by 7, then by 1 once another 7 would pass the end, so the full length is always
  // tested. With 100 bytes the last cuts are 91, 98, 99 and 100.
  for (size_t coupe = 0; coupe <= octets.size(); coupe += (coupe < octets.size() && coupe + 7 > octets.size()) ? 1 : 7) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is opened below.
    std::ofstream(chemin, std::ios::binary | std::ios::trunc) << octets.substr(0, coupe);
    for (size_t taille : {1, 2, 3, 4, 5, 7, 16, 1024}) {
      const int fd = open(chemin.c_str(), O_RDONLY);
      ASSERT_GE(fd, 0);
      {
        TReader r(fd, taille);
        std::vector<uint64_t> positions;
        if (coupe == octets.size()) {
          lit_tout(r, positions);
          EXPECT_EQ(positions, attendues) << "tampon " << taille;
          EXPECT_EQ(r.Restant(), 0u);
          EXPECT_THROW((void)r.LitEntier(), EErreurLecture);
        } else {
          // The values before the cut read; the one it falls in fails.
          EXPECT_THROW(lit_tout(r, positions), EErreurLecture) << "coupe " << coupe << " tampon " << taille;
          for (size_t k = 0; k < positions.size(); ++k) EXPECT_EQ(positions[k], attendues[k]);
          // The value that failed must end beyond the cut; otherwise it was wholly in the file and
          // should have been read. The first values end at bytes 2, 4, 7 and 12, so a cut at 7
          // must give three values, the fourth ending at 12. The size test comes first to keep the
          // index in range.
          EXPECT_TRUE(positions.size() == attendues.size() || attendues[positions.size()] > coupe);
        }
      }
      close(fd);
    }
  }
  std::remove(chemin.c_str());
}

}  // namespace
}  // namespace lexique
