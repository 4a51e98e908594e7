#ifndef TESTS_EFFACE_H_
#define TESTS_EFFACE_H_

#include <cstdio>
#include <string>

namespace tests {

// Removes a file that a test wrote when the test ends, whatever its
// assertions did: nothing is left in the temporary folder.
struct TEfface {
  std::string chemin;
  ~TEfface() { std::remove(chemin.c_str()); }
};

}  // namespace tests

#endif  // TESTS_EFFACE_H_
