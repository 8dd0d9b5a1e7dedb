// randomNumber.generateRandom: the pool draw with its uneven rounding.
#include <algorithm>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "platform/random.h"
#include "puzzle_host.h"
#include "puzzles/random_number.h"

namespace esc::test {
namespace {

struct DrawCase {
    const char* what;
    int first, last;
    std::deque<double> draws;
    std::vector<int> expected;
};
// A case prints as its name (in test names and failure messages).
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.what; }

// Position r * (L - 1) rounded half up in the pool of the L entries left.
const DrawCase kDraws[] = {
    {"one element", 7, 7, {0.9}, {7}},
    {"first greater than last", 5, 3, {}, {}},
    {"all zero keeps the order", 1, 4, {0, 0, 0, 0}, {1, 2, 3, 4}},
    {"just under one reverses it", 1, 4, {0.999, 0.999, 0.999, 0.999}, {4, 3, 2, 1}},
    // L=4: 1.5 -> 2 (3); L=3: 1.0 -> 1 (2); L=2: 0.5 -> 1, half up (4); then 1.
    {"halves round up", 1, 4, {0.5, 0.5, 0.5, 0.5}, {3, 2, 4, 1}},
    // L=4: 0.1666 * 3 = 0.4998 -> 0, 0.1667 * 3 = 0.5001 -> 1: the end entry's share ends at 1/6.
    {"just under 1/6 takes the first entry", 1, 4, {0.1666, 0, 0, 0}, {1, 2, 3, 4}},
    {"just over 1/6 takes the second", 1, 4, {0.1667, 0, 0, 0}, {2, 1, 3, 4}},
    {"negative bounds", -2, 0, {0.999, 0, 0}, {0, -2, -1}},
};

class GenerateRandom : public ::testing::TestWithParam<DrawCase> {};

TEST_P(GenerateRandom, TakesThePoolEntryAtTheRoundedPosition) {
    const DrawCase& c = GetParam();
    ScriptedRandom random(c.draws);
    EXPECT_EQ(randomNumber::generateRandom(random, c.first, c.last), c.expected);
    EXPECT_EQ(random.draws, std::max(0, c.last - c.first + 1));
}

INSTANTIATE_TEST_SUITE_P(Draws, GenerateRandom, ::testing::ValuesIn(kDraws), [](const auto& info) {
    std::string n = info.param.what;
    std::replace_if(n.begin(), n.end(), [](char ch) { return !std::isalnum((unsigned char)ch); }, '_');
    return n;
});

// The chance of an order, from the pool rule: an end entry of a pool of L is
// taken with 1/(2(L-1)), an inner one with 1/(L-1).
double chanceOf(const std::vector<int>& order) {
    std::vector<int> pool = {1, 2, 3, 4};
    double p = 1;
    for (int v : order) {
        size_t L = pool.size();
        size_t at = size_t(std::find(pool.begin(), pool.end(), v) - pool.begin());
        if (L > 1) p *= (at == 0 || at == L - 1) ? 1.0 / (2.0 * double(L - 1)) : 1.0 / double(L - 1);
        pool.erase(pool.begin() + (long)at);
    }
    return p;
}

TEST(GenerateRandomDistribution, OrdersOfFourComeUpBetween1In12And1In48) {
    SeededRandom random(20240607);
    constexpr int kDrawsTotal = 480000;
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < kDrawsTotal; ++i) ++seen[randomNumber::generateRandom(random, 1, 4)];
    ASSERT_EQ(seen.size(), 24u) << "every order of four can come up";
    double most = 0, least = 1;
    for (auto& [order, n] : seen) {
        double p = chanceOf(order);
        most = std::max(most, p);
        least = std::min(least, p);
        double sigma = std::sqrt(kDrawsTotal * p * (1 - p));
        EXPECT_NEAR(n, kDrawsTotal * p, 5 * sigma) << "order " << order[0] << order[1] << order[2] << order[3];
    }
    EXPECT_DOUBLE_EQ(most, 1.0 / 12);
    EXPECT_DOUBLE_EQ(least, 1.0 / 48);
    // The solved start of the four-tile shuffle (4, 3, 2, 1) is one of the rarest.
    auto share = [&](std::vector<int> order) { return seen[order] / double(kDrawsTotal); };
    EXPECT_NEAR(share({4, 3, 2, 1}), 1.0 / 48, 0.002);
    EXPECT_NEAR(share({1, 2, 3, 4}), 1.0 / 48, 0.002);
    EXPECT_NEAR(share({2, 3, 1, 4}), 1.0 / 12, 0.003);
}

}  // namespace
}  // namespace esc::test
