#pragma once

#include "platform/core/Color.h"

#include <string>
#include <vector>

namespace Nimbus {

/// A text without its tags. They are `<color=#RRGGBB>` (or a plain colour's name) up to `</color>`, and
/// `<a href=target>` up to `</a>`; anything else is shown as it stands.
struct Markup {
    static constexpr int NoLink = -1;

    struct Style {
        /// The character's place among those of the source, tags included.
        std::size_t source = 0;
        std::optional<Color> color;
        int link = NoLink;
    };

    static Markup Parse(std::string_view text, bool readsTags);

    std::u32string characters;
    /// One for each character.
    std::vector<Style> styles;
    std::vector<std::string> links;
};

} // namespace Nimbus
