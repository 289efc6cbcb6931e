/*
 * Registers vectors, quaternions, colours and simple shapes as Lua value types. Templates carry
 * the shared part: BindLinear adds arithmetic for vectors and colours, BindVector builds on it,
 * and BindComponents adds named access for types that can be indexed. Each template returns or
 * extends a class binder, so the caller can chain on what is special to one type. Operators are
 * registered under Lua's metamethod names, which lets scripts write a + b directly.
 */
#include "bindings/platform/PlatformBindings.h"

#include "base/Format.h"
#include "lua/Binder.h"
#include "platform/core/Color.h"
#include "platform/core/Shapes.h"

namespace Nimbus {

namespace {

using Lua::Overload;

/// A component as a property: glm keeps them in unions, which member pointers do not reach portably.
template <class T>
void BindComponents(Lua::ClassBinder<T>& bound, std::string_view names) {
    // The type's own length decides how many letters are used: Vector2 takes x and y from "xyzw",
    // while Vector4 and Quaternion take all four. Index and letter must agree, so self[0] has to
    // be x. The axis is captured by value because the accessors outlive the loop.
    for (int axis = 0; axis < T::length(); ++axis) {
        bound.Property(
            names.substr(axis, 1), [axis](const T& self) { return self[axis]; },
            [axis](T& self, float value) { self[axis] = value; });
    }
    // The first component opens the bracket and the later ones bring their own comma, so (1, 2, 3)
    // needs no trimming at the end.
    bound.Method("ToString", [](const T& self) {
        std::string text;
        for (int axis = 0; axis < T::length(); ++axis) {
            text += Format(axis == 0 ? "({0}" : ", {0}", self[axis]);
        }
        return text + ")";
    });
}

/// What vectors and colours have in common.
template <class T>
Lua::ClassBinder<T> BindLinear(Lua::Binder& lua, std::string_view name) {
    // Multiplication has three forms. v * 2 and v * w have the value on the left and are methods;
    // 2 * v has a number there, so it is registered as a static function that takes the factor
    // first. Clone matters because assignment in Lua shares the object: without it, changing b.x
    // after b = a would change a as well.
    return lua.Struct<T>(name)
        .Method("__add", [](const T& a, const T& b) { return a + b; })
        .Method("__sub", [](const T& a, const T& b) { return a - b; })
        .Method("__mul", [](const T& a, float factor) { return a * factor; })
        .Method("__mul", [](const T& a, const T& b) { return a * b; })
        .Static("__mul", [](float factor, const T& a) { return a * factor; })
        .Method("__eq", [](const T& a, const T& b) { return a == b; })
        .Method("Clone", [](const T& self) { return self; })
        .Static("Lerp", &Lerp<T>);
}

template <class T>
Lua::ClassBinder<T> BindVector(Lua::Binder& lua, std::string_view name) {
    auto bound = BindLinear<T>(lua, name);
    BindComponents(bound, "xyzw");
    // Length is the magnitude from glm::length, so (3, 4) gives 5; it is not T::length(), the
    // number of components used above. Division accepts a number on the right, not another vector.
    // T(0) and T(1) fill every component.
    return bound.Method("__div", [](const T& a, float divisor) { return a / divisor; })
        .Method("__unm", [](const T& a) { return -a; })
        .Property("Length", [](const T& self) { return glm::length(self); })
        .Static("Dot", [](const T& a, const T& b) { return glm::dot(a, b); })
        .Static("Distance", [](const T& a, const T& b) { return glm::distance(a, b); })
        .StaticProperty("Zero", [] { return T(0); })
        .StaticProperty("One", [] { return T(1); });
}

void BindVectors(Lua::Binder& lua) {
    // Missing arguments default to zero one by one, so Vector2 given just 5 is (5, 0) and not (5,
    // 5).
    BindVector<Vector2>(lua, "Vector2")
        .Constructor<float, float>(0, 0)
        .Property("Normalized", Overload<Vector2>(&Normalized));

    // Cross, MoveTowards and the axis directions belong to three dimensions and are therefore
    // added here, not in BindVector. Normalized and AngleBetween are overloaded for several types,
    // so the wanted one is spelled out.
    BindVector<Vector3>(lua, "Vector3")
        .Constructor<float, float, float>(0, 0, 0)
        .Property("Normalized", Overload<Vector3>(&Normalized))
        .Static("Cross", [](const Vector3& a, const Vector3& b) { return glm::cross(a, b); })
        .Static("AngleBetween", Overload<Vector3, Vector3>(&AngleBetween))
        .Static("MoveTowards", &MoveTowards)
        .StaticProperty("Right", [] { return Axis::Right; })
        .StaticProperty("Up", [] { return Axis::Up; })
        .StaticProperty("Forward", [] { return Axis::Forward; });

    BindVector<Vector4>(lua, "Vector4").Constructor<float, float, float, float>(0, 0, 0, 0);

    // Quaternions skip BindLinear, so they have no addition, Lerp or Clone in Lua. Blending goes
    // through Slerp.
    auto rotation = lua.Struct<Quaternion>("Quaternion");
    BindComponents(rotation, "xyzw");
    // Scripts pass x, y, z, w, but the glm constructor expects w first, hence the changed order.
    // The defaults 0, 0, 0, 1 describe no rotation. In a * b the right-hand rotation is applied
    // first. FromEuler accepts either one vector or three numbers, the latter being packed into a
    // vector.
    rotation.Static(
                "New", [](float x, float y, float z, float w) { return Quaternion(w, x, y, z); }, 0, 0, 0, 1)
        .Method("__mul", [](const Quaternion& a, const Vector3& b) { return a * b; })
        .Method("__mul", [](const Quaternion& a, const Quaternion& b) { return a * b; })
        .Method("__eq", [](const Quaternion& a, const Quaternion& b) { return a == b; })
        .Property("EulerAngles", &ToEuler)
        .Method("Inverse", &Inverse)
        .Static("FromEuler", &FromEuler)
        .Static("FromEuler", [](float x, float y, float z) { return FromEuler({x, y, z}); })
        .Static("AroundAxis", &AroundAxis)
        .Static("Facing", &Facing, Axis::Up)
        .Static("Slerp", &Slerp)
        .Static("AngleBetween", Overload<Quaternion, Quaternion>(&AngleBetween))
        .StaticProperty("Identity", [] { return Quaternion(); });
}

void BindColor(Lua::Binder& lua) {
    // Colours share the arithmetic of vectors but not BindComponents, since r, g, b and a are
    // ordinary members that Field can bind.
    auto color = BindLinear<Color>(lua, "Color");
    // Alpha defaults to 1, so a colour made from three numbers is opaque. FromBytes works in
    // bytes, and its last argument defaults to 255 accordingly.
    color.Static(
             "New", [](float r, float g, float b, float a) { return Color{r, g, b, a}; }, 0, 0, 0, 1)
        .Static("FromBytes", &Color::FromBytes, 255)
        .Static("Parse", &Color::Parse)
        .Field("r", &Color::r)
        .Field("g", &Color::g)
        .Field("b", &Color::b)
        .Field("a", &Color::a)
        .Method("WithAlpha", &Color::WithAlpha)
        .Method("ToString", [](const Color& c) { return Format("({0}, {1}, {2}, {3})", c.r, c.g, c.b, c.a); });

    using namespace Colors;
    const std::pair<const char*, Color> named[] = {{"Clear", Clear}, {"Black", Black},  {"Grey", Grey},
                                                   {"White", White}, {"Red", Red},      {"Green", Green},
                                                   {"Blue", Blue},   {"Yellow", Yellow}};
    for (const auto& entry : named) {
        // The colour is captured by value because the table is local to this function, while
        // scripts read the property long after it has returned.
        color.StaticProperty(entry.first, [value = entry.second] { return value; });
    }
}

// The shapes are built by New functions without defaults, unlike the vectors and colours.
void BindShapes(Lua::Binder& lua) {
    lua.Struct<Rect>("Rect")
        .Static("New", [](float x, float y, float width, float height) { return Rect{x, y, width, height}; })
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height)
        .Property("Min", &Rect::Min)
        .Property("Max", &Rect::Max)
        .Property("Size", &Rect::Size)
        .Property("Center", &Rect::Center)
        .Method("Contains", &Rect::Contains)
        .Method("Overlaps", &Rect::Overlaps);

    // A box is stored as centre and size. Min and Max are worked out from them and have no setter,
    // so scripts move or resize a box through the two fields.
    lua.Struct<Bounds>("Bounds")
        .Static("New", [](Vector3 center, Vector3 size) { return Bounds{center, size}; })
        .Field("center", &Bounds::center)
        .Field("size", &Bounds::size)
        .Property("Min", &Bounds::Min)
        .Property("Max", &Bounds::Max)
        .Method("Contains", &Bounds::Contains)
        .Method("Overlaps", &Bounds::Overlaps);

    // The direction is normalised on creation, so (0, 0, 5) is stored as (0, 0, 1). Both members
    // are read-only, which stops a script from later putting in a direction of another length.
    lua.Struct<Ray>("Ray")
        .Static("New", [](Vector3 origin, Vector3 direction) { return Ray{origin, Normalized(direction)}; })
        .ReadOnly("origin", &Ray::origin)
        .ReadOnly("direction", &Ray::direction)
        .Method("PointAt", &Ray::PointAt)
        .Method("DistanceToPlane", &Ray::DistanceToPlane);
}

} // namespace

void BindMath(Lua::Binder& lua) {
    BindVectors(lua);
    BindColor(lua);
    BindShapes(lua);
}

} // namespace Nimbus
