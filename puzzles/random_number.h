// randomNumber: the shuffle of the shuffled tile puzzles.
#pragma once

#include <vector>

namespace esc {

class Random;

class randomNumber {
public:
    // The integers first..last, each once, in random order; empty when first > last.
    //
    // Each draw takes the entry at r * (L - 1) rounded half up from the pool of
    // the L entries left. That rounding is uneven on purpose and kept as it is:
    // the two end entries of the pool come up half as often as the inner ones,
    // so for (1, 4) the likeliest order has chance 1/12 and 1, 2, 3, 4 or
    // 4, 3, 2, 1 only 1/48.
    static std::vector<int> generateRandom(Random& random, int first, int last);
};

}  // namespace esc
