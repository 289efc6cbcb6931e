#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Nimbus {

/// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color FromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                     std::uint8_t alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }

    /// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f};
inline constexpr Color White{1, 1, 1};
inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Blue{0, 0, 1};
inline constexpr Color Yellow{1, 1, 0};
} // namespace Colors

/// Colours at rising times, blended in between. It is white without keys.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;

        static void Describe(auto& fields) {
            fields.Add("time", &Key::time);
            fields.Add("color", &Key::color);
        }
    };

    std::vector<Key> keys;

    // Every effect shown copies its template's gradients into new particle systems and trails: a new gradient takes
    // the room of one that is gone.
    Gradient();
    Gradient(const Gradient&) = default;
    Gradient(Gradient&&) noexcept = default;
    Gradient& operator=(const Gradient&) = default;
    Gradient& operator=(Gradient&&) noexcept = default;
    ~Gradient();

    Color Evaluate(float time) const;

    static void Describe(auto& fields) { fields.Add("keys", &Gradient::keys); }
};

} // namespace Nimbus
