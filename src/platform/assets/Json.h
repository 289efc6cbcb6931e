#pragma once

#include "platform/core/FieldValue.h"

#include <string_view>

namespace Nimbus {

/// Members keep their order, and comments are allowed. Throws `std::invalid_argument` with the line and column.
FieldValue ParseJson(std::string_view text);

/// Null if there is none, or `value` is no record.
const FieldValue* FindMember(const FieldValue& value, std::string_view name);

/// Without a copy. They throw `std::invalid_argument` for a value of another kind.
const FieldValue::List& ItemsOf(const FieldValue& value);
const FieldValue::Record& MembersOf(const FieldValue& value);

/// The name in {"asset": "name"}, or null for any other value.
const std::string* ReferencedAsset(const FieldValue& value);

/// Calls `visit` for the value and then, unless that answers true, for all that it holds.
template <class Visit>
void WalkFields(FieldValue& value, const Visit& visit) {
    if (visit(value)) {
        return;
    }
    if (auto* list = std::get_if<FieldValue::List>(&value.data)) {
        for (FieldValue& item : *list) {
            WalkFields(item, visit);
        }
    } else if (auto* record = std::get_if<FieldValue::Record>(&value.data)) {
        for (FieldValue::Member& member : *record) {
            WalkFields(member.value, visit);
        }
    }
}

} // namespace Nimbus
