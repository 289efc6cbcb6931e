#include "base/BoundedJson.h"

#include <nlohmann/json.hpp>

namespace Nimbus {

namespace {

template <class Json>
Json ParseBounded(std::string_view text) {
    bool tooDeep = false;
    // The depth that the parser gives an object or array is the number of those it lies in.
    const auto bounded = [&tooDeep](int depth, typename Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        tooDeep = tooDeep || (opens && depth >= MaxJsonDepth);
        return !tooDeep;
    };
    Json parsed = Json::parse(text, bounded, false);
    return tooDeep ? Json(Json::value_t::discarded) : parsed;
}

} // namespace

nlohmann::json ParseBoundedJson(std::string_view text) {
    return ParseBounded<nlohmann::json>(text);
}

nlohmann::ordered_json ParseBoundedOrderedJson(std::string_view text) {
    return ParseBounded<nlohmann::ordered_json>(text);
}

} // namespace Nimbus
