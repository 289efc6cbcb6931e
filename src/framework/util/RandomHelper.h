#pragma once

#include <span>

namespace Nimbus::RandomHelper {

// One generator for all threads, seeded from the clock. Upper bounds are left out; an empty range gives its lower
// bound, and a reversed one throws `std::invalid_argument`.

double NextDouble();
int Next();
int Next(int max);
int Next(int min, int max);
void NextBytes(std::span<char> buffer);

} // namespace Nimbus::RandomHelper
