#include "lexique/arene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory_resource>
#include <utility>
#include <vector>

namespace lexique {
namespace {

// Each request is aligned as asked, lies apart from every other, and can be
// written whole; small ones share blocks, large ones get their own.
TEST(TArene, DemandesAligneesEtDisjointes) {
  struct Cas {
    size_t octets;
    size_t alignement;
  } cas[] = {{1, 1},   {3, 2},     {8, 8},       {24, 8},  {0, 8},   {100, 16},
             {64, 64}, {5000, 32}, {200000, 16}, {1, 256}, {7, 4096}, {40000, 8}};
  TArene arene;
  std::vector<std::pair<unsigned char*, size_t>> zones;
  for (int tour = 0; tour < 50; ++tour) {
    for (const Cas& c : cas) {
      auto* p = static_cast<unsigned char*>(arene.allocate(c.octets, c.alignement));
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % c.alignement, 0u) << c.octets;
      std::memset(p, tour, c.octets);
      zones.emplace_back(p, c.octets);
    }
  }
  for (size_t i = 0; i < zones.size(); ++i)
    for (size_t j = i + 1; j < zones.size(); ++j) {
      const bool apart = zones[i].first + zones[i].second <= zones[j].first ||
                         zones[j].first + zones[j].second <= zones[i].first;
      ASSERT_TRUE(apart || zones[i].second == 0 || zones[j].second == 0) << i << " " << j;
    }
  size_t demandes = 0;
  for (const auto& z : zones) demandes += z.second;
  EXPECT_GE(arene.Reserve(), demandes);
  EXPECT_LT(arene.Reserve(), 2 * demandes);
  arene.Libere();
  EXPECT_EQ(arene.Reserve(), 0u);
  EXPECT_NE(arene.allocate(16, 8), nullptr);  // usable again
}

// A vector growing in the arena leaves its old storage there, unused: the
// memory held stays within a small multiple of the last size.
TEST(TArene, VecteurQuiGrandit) {
  TArene arene;
  std::pmr::vector<uint64_t> v(&arene);
  for (uint64_t i = 0; i < 100000; ++i) v.push_back(i);
  for (uint64_t i = 0; i < 100000; i += 997) ASSERT_EQ(v[i], i);
  EXPECT_LT(arene.Reserve(), 4 * 100000 * sizeof(uint64_t));
}

}  // namespace
}  // namespace lexique
