#pragma once

#include "platform/core/Component.h"
#include "platform/core/FieldValue.h"

#include <gtest/gtest.h>

#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Nimbus {

struct NamedValue {
    std::string_view name;
    FieldValue value;
};

/// Of one kind and equal; lists and records never are.
inline bool SameFieldValue(const FieldValue& read, const FieldValue& written) {
    return std::visit(
        []<class Read, class Written>(const Read& a, const Written& b) {
            if constexpr (std::is_same_v<Read, Written> && !std::is_same_v<Read, FieldValue::List> &&
                          !std::is_same_v<Read, FieldValue::Record>) {
                return a == b;
            } else {
                return false;
            }
        },
        read.data, written.data);
}

/// Sets each by name, as a layout does, and reads it back.
inline void ExpectSettable(Component& component, const std::vector<NamedValue>& fields) {
    for (const auto& [name, value] : fields) {
        component.SetField(name, value);
        EXPECT_TRUE(SameFieldValue(component.GetField(name), value)) << component.Type().Name() << "." << name;
    }
}

} // namespace Nimbus
