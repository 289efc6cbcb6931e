#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/core/Shapes.h"

#include <string>
#include <variant>
#include <vector>

namespace Nimbus {

/// What a declared field holds, on its way between a component and a file, a copy or a script.
/// The readers are lenient about form: a list of numbers serves as a vector, colour, rectangle or rotation (three
/// Euler angles or x, y, z, w), and "#RRGGBB" as a colour. Anything else throws `std::invalid_argument`.
struct FieldValue {
    struct Member;
    using List = std::vector<FieldValue>;
    using Record = std::vector<Member>;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Vector2, Vector3, Vector4, Quaternion, Color,
                 Rect, Ref<Object>, std::shared_ptr<Asset>, List, Record>
        data;

    template <class T>
    const T* If() const {
        return std::get_if<T>(&data);
    }

    /// For `T` of the alternatives above.
    template <class T>
    T Read() const;

    /// An integer in [least, most].
    std::int64_t ReadInteger(std::int64_t least, std::int64_t most) const;

    [[noreturn]] static void ThrowExpected(const std::type_info& wanted);
};

struct FieldValue::Member {
    std::string name;
    FieldValue value;
};

} // namespace Nimbus
