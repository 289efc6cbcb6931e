/*
 * Converts between Lua values and FieldValue, the variant that holds a component field of any
 * supported kind. Read picks a branch by the Lua kind and recurses through tables, carrying the
 * depth along; Push visits the variant and rebuilds tables member by member. Values that FetchItem
 * and FetchEntries leave on the Lua stack must be popped again, or later indices would shift.
 */
#include "bindings/platform/FieldValueCodec.h"

namespace Nimbus::Lua {

namespace {

/// It also stops a table that holds itself.
constexpr int MaxNesting = 8;

template <class... Types>
bool TryReadCopy(State state, int index, FieldValue& value) {
    // A null pointer means that the object has another type and gives false. Otherwise the comma
    // expression stores the copy and yields true, which ends the fold below at the first match.
    const auto attempt = [&]<class T>(const T* found) { return found && (value.data = *found, true); };
    return (attempt(static_cast<const Types*>(TryReadObject(state, index, KeyOf<Types>))) || ...);
}

FieldValue ReadObjectField(State state, int index) {
    FieldValue value;
    if (TryReadCopy<Vector2, Vector3, Vector4, Quaternion, Color, Rect>(state, index, value)) {
        return value;
    }
    // Bounds is stored as a record of two vectors, so pushing it back gives a table with center
    // and size, not a Bounds object.
    if (const auto* bounds = static_cast<const Bounds*>(TryReadObject(state, index, KeyOf<Bounds>))) {
        return {FieldValue::Record{{"center", {bounds->center}}, {"size", {bounds->size}}}};
    }
    // Assets are tested first because they are held by shared pointer; whatever remains is read as
    // an object reference.
    if (TryReadObject(state, index, KeyOf<Asset>)) {
        return {Read<std::shared_ptr<Asset>>(state, index)};
    }
    return {Read<Ref<Object>>(state, index)};
}

FieldValue ReadTableField(State state, int index, int depth) {
    // The outermost table has depth 0, so nine levels (0 to 8) pass and the tenth throws.
    if (depth > MaxNesting) {
        throw std::invalid_argument("tables are nested too deeply");
    }
    FieldValue::List list;
    for (int position = 1, length = ListLength(state, index); position <= length; ++position) {
        list.push_back(Codec<FieldValue>::Read(state, FetchItem(state, index, position), depth + 1));
        Pop(state);
    }
    // One positional item makes the whole table a list, and named entries are dropped: {5, name =
    // "a"} yields just 5.
    if (!list.empty()) {
        return {std::move(list)};
    }
    FieldValue::Record record;
    const int entries = FetchEntries(state, index);
    // Entries lie flat as key, value, key, value. Two fields give length 4 and positions 1 and 3,
    // so position + 1 stays in range.
    for (int position = 1, length = ListLength(state, entries); position < length; position += 2) {
        record.push_back({Read<std::string>(state, FetchItem(state, entries, position)),
                          Codec<FieldValue>::Read(state, FetchItem(state, entries, position + 1), depth + 1)});
        Pop(state, 2);
    }
    Pop(state);
    // A table with no entries at all comes back as an empty list, not an empty record.
    return record.empty() ? FieldValue{std::move(list)} : FieldValue{std::move(record)};
}

} // namespace

FieldValue Codec<FieldValue>::Read(State state, int index, int depth) {
    switch (KindAt(state, index)) {
    case NilKind:
        return {};
    case BoolKind:
        return {ReadBool(state, index)};
    case NumberKind:
        return {ReadNumber(state, index, std::numeric_limits<float>::max())};
    case TextKind:
        return {std::string(ReadText(state, index))};
    case TableKind:
        return ReadTableField(state, index, depth);
    default:
        return ReadObjectField(state, index);
    }
}

void Codec<FieldValue>::Push(State state, const FieldValue& value) {
    const auto push = [state]<class T>(const T& content) {
        if constexpr (std::is_same_v<T, std::monostate>) {
            PushNil(state);
        } else if constexpr (std::is_same_v<T, FieldValue::Record>) {
            PushTable(state);
            for (const FieldValue::Member& member : content) {
                PushText(state, member.name);
                Push(state, member.value);
                StoreEntry(state);
            }
        } else {
            // The qualified name is needed: a bare Push would find this codec's own function,
            // which takes a FieldValue.
            Lua::Push(state, content);
        }
    };
    std::visit(push, value.data);
}

} // namespace Nimbus::Lua
