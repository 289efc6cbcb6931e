#pragma once

#include "base/Numbers.h"
#include "base/Text.h"
#include "framework/log/front/LogSystem.h"

namespace Vantor {

/// The numbers of a table cell such as "3|7". A part that is none is logged, with its column and row, and left out.
template <class Number>
std::vector<Number> ReadNumberList(std::string_view cell, std::string_view column, std::uint32_t rowId) {
    std::vector<Number> numbers;
    for (const std::string_view part : Nimbus::Split(cell, '|')) {
        if (const auto number = Nimbus::ParseNumber<Number>(part)) {
            numbers.push_back(*number);
        } else {
            Nimbus::LogSystem::Error("策划bug, {0} of id:{1} has \"{2}\", which is no number", column, rowId, part);
        }
    }
    return numbers;
}

} // namespace Vantor
