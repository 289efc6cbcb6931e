#pragma once

#include "lua/Codec.h"
#include "platform/core/FieldValue.h"

namespace Nimbus {

/// A table is a list if it has a first item, and otherwise named fields.
template <>
struct Lua::Codec<FieldValue> {
    static constexpr unsigned Kinds = AnyKind;
    static FieldValue Read(State state, int index, int depth = 0);
    static void Push(State state, const FieldValue& value);
};

} // namespace Nimbus
