#pragma once

#include <string>
#include <string_view>

namespace Nimbus {

/// A vector cell. Both table forms carry it as text: "1.5;0;-2;".
struct ConfigVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    /// Missing parts are 0. A part that is no number is logged, and it and those after it are 0.
    static ConfigVector3 String2Vector3(std::string_view text);
    std::string ToCell() const;

    bool operator==(const ConfigVector3&) const = default;
};

} // namespace Nimbus
