/*
 * Times Fix64's product, quotient and square root against bare versions and bounds each ratio.
 * Products run through Chain, the rest through Pairs, all on one fixed list of operands.
 */
#include "battle/fixed/Fix64.h"
#include "bench/support/Compare.h"

#include <cmath>
#include <random>
#include <vector>

using namespace Nimbus;
using Vantor::Fix64;

namespace {

constexpr int OperandCount = 1024;

/// Attributes and distances: between a half and 20,000.
std::vector<Fix64> BattleSized() {
    // The fixed seed gives every run the same operands.
    std::mt19937_64 random(1);
    std::vector<Fix64> operands;
    for (int i = 0; i < OperandCount; ++i) {
        // The shift of 0 to 11 bits spreads the sizes; adding a half afterwards keeps every
        // divisor above zero.
        const auto raw = static_cast<std::int64_t>(random() % (20'000 * Fix64::ONE)) >> (random() % 12);
        operands.push_back(Fix64::FromRaw(raw) + Fix64::Half);
    }
    return operands;
}

/// Each operand is followed by its inverse, so that a chain of products stays in range.
std::vector<Fix64> WithInverses(std::vector<Fix64> operands) {
    // Needs an even count. The second of each pair is overwritten, so a chain from 100 returns to
    // about 100 after it.
    for (std::size_t i = 0; i < operands.size(); i += 2) {
        operands[i + 1] = Fix64::One / operands[i];
    }
    return operands;
}

/// Every operation waits for the one before.
Bench::Workload Chain(const std::vector<Fix64>& operands, auto operation) {
    // Holds the operands by reference, so they must outlive the workload.
    return Bench::Repeat([&operands, operation] {
        Fix64 value = Fix64::Hundred;
        for (const Fix64 operand : operands) {
            value = operation(value, operand);
        }
        benchmark::DoNotOptimize(value);
    });
}

Bench::Workload Pairs(const std::vector<Fix64>& operands, auto operation) {
    return Bench::Repeat([&operands, operation] {
        for (std::size_t i = 1; i < operands.size(); ++i) {
            benchmark::DoNotOptimize(operation(operands[i - 1], operands[i]).RawValue());
        }
    });
}

} // namespace

int main() {
    const std::vector<Fix64> operands = BattleSized();
    const std::vector<Fix64> factors = WithInverses(operands);
    const auto bareProduct = [](Fix64 x, Fix64 y) {
        // Raw values carry 32 fraction bits and their product 64, hence the wide type and the
        // shift: 2 * 3 gives 6 << 64, then 6 << 32.
        return Fix64::FromRaw(static_cast<std::int64_t>(static_cast<__int128>(x.RawValue()) * y.RawValue() >> 32));
    };
    const auto bareDivision = Pairs(operands, [](Fix64 x, Fix64 y) {
        // Widening the dividend first keeps the fraction: 1 / 2 is 2^64 / 2^33 = 2^31, a half.
        return Fix64::FromRaw(static_cast<std::int64_t>((static_cast<__int128>(x.RawValue()) << 32) / y.RawValue()));
    });
    const auto root = Pairs(operands, [](Fix64 x, Fix64) { return Fix64::Sqrt(x); });
    // The hardware root, without the step that makes the last bit exact.
    const auto bareRoot = Pairs(operands, [](Fix64 x, Fix64) {
        // The root halves the 32 fraction bits to 16, and 65536 restores them: for 4, 2^17 * 2^16
        // = 2^33, which is 2.
        return Fix64::FromRaw(static_cast<std::int64_t>(std::sqrt(static_cast<double>(x.RawValue())) * 65536));
    });

    Bench::AtMost("battle/multiply", Bench::Ratio(Chain(factors, std::multiplies()), Chain(factors, bareProduct)), 1.5);
    Bench::AtMost("battle/divide", Bench::Ratio(Pairs(operands, std::divides()), bareDivision), 1.3);
    Bench::AtMost("battle/square_root", Bench::Ratio(root, bareRoot), 3);
}
