/*
 * Reads colours from hex text and blends between the keys of a gradient, whose key lists are
 * reused through a pool of spares.
 */
#include "platform/core/Color.h"

#include "platform/core/Math.h"
#include "platform/core/Spares.h"

#include <algorithm>
#include <charconv>

namespace Nimbus {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    // `#f80` has one digit a channel and `#ff8800` two. Five digits count as two a channel, make
    // neither 6 nor 8, and are refused.
    const std::size_t width = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * width && text.size() != 4 * width) {
        return std::nullopt;
    }
    std::uint8_t channels[] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * width < text.size(); ++i) {
        const char* digits = text.data() + i * width;
        if (std::from_chars(digits, digits + width, channels[i], 16).ptr != digits + width) {
            return std::nullopt;
        }
        // A single digit is doubled: 8 becomes 8 * 17 = 136, which is 0x88.
        channels[i] *= width == 1 ? 17 : 1;
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

namespace {

/// Room enough for the keys of an effect's gradients.
constexpr std::size_t MostSpareKeys = 8;
using SpareKeys = Spares<std::vector<Gradient::Key>, Gradient, MostSpareKeys>;

} // namespace

Gradient::Gradient() : keys(SpareKeys::Take()) {}

Gradient::~Gradient() {
    SpareKeys::GiveBack(std::move(keys));
}

// Keys must be in order of time. Before the first and after the last, the end colour holds.
Color Gradient::Evaluate(float time) const {
    if (keys.empty()) {
        return Colors::White;
    }
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) {
        return keys.front().color;
    }
    if (next == keys.end()) {
        return keys.back().color;
    }
    const Key& previous = *(next - 1);
    // `next` is later than `time` and `previous` is not, so the divisor is above zero. Between
    // keys at 0.2 and 0.6, a time of 0.3 gives a quarter of the way.
    return Lerp(previous.color, next->color, (time - previous.time) / (next->time - previous.time));
}

} // namespace Nimbus
