// Uniform random numbers from a seeded generator (repeatable with --seed).
#pragma once

#include <random>

#include "services.h"

namespace esc {

class SeededRandom : public Random {
public:
    explicit SeededRandom(uint64_t seed = std::random_device{}()) : gen_(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }

private:
    std::mt19937_64 gen_;
};

}  // namespace esc
