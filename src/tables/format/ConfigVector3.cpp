/*
 * Turns a vector cell such as "1.5;0;-2;" into three floats and back, with one separator shared by
 * both directions.
 */
#include "tables/format/ConfigVector3.h"

#include "base/Numbers.h"
#include "framework/log/front/LogSystem.h"

namespace Nimbus {

namespace {

constexpr char PartSeparator = ';';

} // namespace

ConfigVector3 ConfigVector3::String2Vector3(std::string_view text) {
    ConfigVector3 vector;
    if (text.empty()) {
        return vector;
    }
    std::string_view rest = text;
    for (float* component : {&vector.x, &vector.y, &vector.z}) {
        const std::size_t end = rest.find(PartSeparator);
        const std::string_view part = rest.substr(0, end);
        const std::optional<float> number = ParseNumber<float>(part);
        if (!number) {
            LogSystem::Error("String2Vector3 for {0}: \"{1}\" is not a number", text, part);
            break;
        }
        *component = *number;
        // Without this stop, npos + 1 would wrap to 0 and nothing would be cut off, so "5" would
        // give 5 for y and z as well as x.
        if (end == rest.npos) {
            break;
        }
        rest.remove_prefix(end + 1);
    }
    return vector;
}

std::string ConfigVector3::ToCell() const {
    return NumberToText(x) + PartSeparator + NumberToText(y) + PartSeparator + NumberToText(z) + PartSeparator;
}

} // namespace Nimbus
