#include "lexique/cp1252.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace lexique {
namespace {

TEST(Cp1252, TableDansLesDeuxSens) {
  const unsigned char indefinis[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
  for (int o = 0; o < 256; ++o) {
    const char32_t p = UnicodeDe(static_cast<unsigned char>(o));
    EXPECT_EQ(static_cast<unsigned char>(Cp1252De(p)), o) << o;
    const std::string utf8 = Utf8DeCp1252(std::string(1, static_cast<char>(o)));
    EXPECT_EQ(Cp1252DeUtf8Strict(utf8), std::string(1, static_cast<char>(o))) << o;
  }
  for (unsigned char o : indefinis) EXPECT_EQ(UnicodeDe(o), static_cast<char32_t>(o)) << int{o};
  EXPECT_EQ(UnicodeDe(0x80), 0x20ACu);
  EXPECT_EQ(UnicodeDe(0x9C), 0x0153u);
  for (char32_t p = 0x80; p < 0xA0; ++p) {
    bool indefini = false;
    for (unsigned char o : indefinis) indefini = indefini || p == o;
    if (!indefini) {
      EXPECT_EQ(Cp1252De(p), '?') << static_cast<uint32_t>(p);
    }
  }
  EXPECT_EQ(Cp1252De(0x4E00), '?');
}

// Text of every length up to 40 bytes, ASCII runs and high bytes mixed (the
// conversion takes eight ASCII bytes at a time), appended after what the
// output holds: the character-by-character conversion, then back.
TEST(Cp1252, TexteEnUtf8ParBlocs) {
  std::string texte;
  for (int k = 0; k < 300; ++k)
    texte += static_cast<char>(k % 7 == 3 ? 0x80 + (k * 37) % 128 : 'a' + k % 26);
  for (size_t debut = 0; debut < 8; ++debut)
    for (size_t n = 0; n <= 40; ++n) {
      const std::string morceau = texte.substr(debut * 13, n);
      std::string attendu = "d\xC3\xA9j\xC3\xA0 ";
      for (char c : morceau) attendu += Utf8DeCp1252(std::string(1, c));
      std::string sortie = "d\xC3\xA9j\xC3\xA0 ";
      AjouteUtf8DeCp1252(sortie, morceau);
      ASSERT_EQ(sortie, attendu) << debut << " " << n;
      EXPECT_EQ(Cp1252DeUtf8Strict(sortie.substr(7)), morceau);
    }
}

TEST(Cp1252, DecodageTolerantPourLeTerminal) {
  EXPECT_EQ(Cp1252DeUtf8("r\xC3\xA9g\xFFx\xC3"), "r\xE9g?x?");
}

// Strict decoding: a sequence cut short or broken anywhere, before, inside
// or after a block of eight ASCII bytes, makes the whole string fail.
TEST(Cp1252, DecodageStrict) {
  struct Cas {
    std::string utf8;
    std::optional<std::string> attendu;
  } cas[] = {
      {"", std::string()},
      {"abcdefgh\xC3\xA9", std::string("abcdefgh\xE9")},
      {"\xC3\xA9" "abcdefghij", std::string("\xE9" "abcdefghij")},
      {"\xE2\x82\xAC", std::string("\x80")},
      {"x\xF0\x9F\x98\x80y", std::string("x?y")},
      {"\xC2\x85", std::string("?")},
      {"abcdefg\xC3", std::nullopt},
      {"abcdefgh\xC3(", std::nullopt},
      {"\xE2\x82", std::nullopt},
      {"\xE2\x82z", std::nullopt},
      {"abc\x80", std::nullopt},
      {"\xFF", std::nullopt},
  };
  for (const Cas& c : cas) EXPECT_EQ(Cp1252DeUtf8Strict(c.utf8), c.attendu) << c.utf8;
}

}  // namespace
}  // namespace lexique
