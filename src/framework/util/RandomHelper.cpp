/*
 * Draws random numbers and bytes from one lazily created generator. The mutex must be held for
 * each use of Generator(), because drawing changes its state; the shorter Next overloads leave
 * locking to the last one.
 */
#include "framework/util/RandomHelper.h"

#include "base/Format.h"

#include <chrono>
#include <mutex>
#include <random>

namespace Nimbus::RandomHelper {

namespace {

std::mutex g_mutex;

std::mt19937_64& Generator() {
    static std::mt19937_64 generator(std::chrono::system_clock::now().time_since_epoch().count());
    return generator;
}

} // namespace

double NextDouble() {
    const std::lock_guard lock(g_mutex);
    return std::uniform_real_distribution<double>()(Generator());
}

int Next() {
    return Next(std::numeric_limits<int>::max());
}

int Next(int max) {
    return Next(0, max);
}

int Next(int min, int max) {
    if (min > max) {
        throw std::invalid_argument(Format("no random number lies from {0} to {1}", min, max));
    }
    const std::lock_guard lock(g_mutex);
    // The distribution includes both bounds, hence `max - 1`: Next(0, 10) gives 0 to 9. Equal
    // bounds are answered first, since they would reverse the range.
    return min == max ? min : std::uniform_int_distribution(min, max - 1)(Generator());
}

void NextBytes(std::span<char> buffer) {
    const std::lock_guard lock(g_mutex);
    for (char& byte : buffer) {
        byte = static_cast<char>(Generator()());
    }
}

} // namespace Nimbus::RandomHelper
