#ifndef TESTS_ALLOCATIONS_H_
#define TESTS_ALLOCATIONS_H_

// Counters of the global allocation functions that allocations.cpp
// replaces (forwarding to malloc and free). A program that links that file
// can see the heap bytes in use, their peak and the largest block asked for.

#include <cstddef>

namespace tests {

// Usable bytes of the blocks allocated and not yet freed.
long long OctetsEnUsage();
// The peak of OctetsEnUsage since the last RemetPic.
long long Pic();
void RemetPic();
// The largest block requested since the last RemetPlusGrandBloc.
size_t PlusGrandBloc();
void RemetPlusGrandBloc();

}  // namespace tests

#endif  // TESTS_ALLOCATIONS_H_
