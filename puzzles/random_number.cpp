/*
 * Shuffles a range of integers by drawing from a shrinking pool until it is empty.
 */
#include "puzzles/random_number.h"

#include <cmath>

#include "platform/services.h"

namespace esc {

std::vector<int> randomNumber::generateRandom(Random& random, int first, int last) {
    std::vector<int> pool, result;
    if (first > last) return result;
    for (int v = first; v <= last; ++v) pool.push_back(v);
    result.reserve(pool.size());
    while (!pool.empty()) {
        double r = random.next();
        size_t p = 0;
        if (pool.size() > 1) {
            // With four entries left, r = 0.5 gives 0.5 * 3 + 0.5 = 2, the third entry; r below
            // 1/6 gives the first.
            p = (size_t)std::floor(r * double(pool.size() - 1) + 0.5);
            if (p >= pool.size()) p = pool.size() - 1;  // a source that returns 1 exactly
        }
        result.push_back(pool[p]);
        pool.erase(pool.begin() + (long)p);
    }
    return result;
}

}  // namespace esc
