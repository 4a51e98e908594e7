// The cells that a lacune takes out of a reading (the words that lack some
// forms of their model are compiled from small sources in
// compilateur_test.cpp).

#include "compilateur/defectifs.h"

#include <gtest/gtest.h>

#include <vector>

namespace compilateur {
namespace {

// A lacune takes out the cells it names and leaves the others as disjoint
// blocks; a reading without a term of a group it states keeps all.
TEST(SansLacunes, CellulesRetirees) {
  constexpr uint32_t nom = 0x1, voc = 0x2, acc = 0x4, sg = 0x40, pl = 0x80, p1 = 0x800,
                     p2 = 0x1000, p3 = 0x2000, pres = 0x4000, ind = 0x100000, imp = 0x400000,
                     inf = 0x800000, part = 0x1000000, act = 0x8000000, pass = 0x10000000,
                     comp = 0x40000000, sup = 0x80000000, ger = 0x2000000, gdv = 0x4000000;
  struct Cas {
    uint32_t code;
    std::vector<uint32_t> lacunes, restes;
  } cas[] = {
      {nom | voc | acc | pl, {pl}, {}},
      {nom | voc | acc | sg | pl, {pl}, {nom | voc | acc | sg}},
      {nom | voc | acc | sg, {acc | voc}, {nom | sg}},
      {p2 | p3 | sg | imp | act, {p1 | p2, imp}, {}},
      {p2 | sg | pres | ind | pass, {p1 | p2}, {}},
      {p3 | sg | pres | ind | pass, {ind | inf | pass}, {}},
      {p3 | sg | pres | ind | act, {ind | inf | pass}, {p3 | sg | pres | ind | act}},
      {nom | sg | part | pass, {ind | inf | pass}, {nom | sg | part | pass}},
      {inf | pres | act | pass, {ind | inf | pass}, {inf | pres | act}},
      {acc | sg | comp, {comp | sup}, {}},
      {acc | sg, {comp | sup}, {acc | sg}},
      // two groups: the block outside the first, then outside the second
      {nom | acc | sg | pl, {acc | pl}, {nom | sg | pl, acc | sg}},
      // the supine, written with the bits of the gerund and the gerundive,
      // is a mood of its own: neither of them names it, it names neither
      {acc | sg | ger | gdv, {ger | gdv}, {}},
      {acc | sg | gdv, {ger | gdv}, {acc | sg | gdv}},
      {acc | ger, {ger | gdv}, {acc | ger}},
      {acc | sg | ger | gdv, {gdv}, {acc | sg | ger | gdv}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(SansLacunes(c.code, c.lacunes), c.restes) << std::hex << c.code;
}

}  // namespace
}  // namespace compilateur
