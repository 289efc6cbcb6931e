#pragma once

#include "battle/fixed/Fix64.h"

namespace Vantor {

/// A battle position, direction or rotation: x across the arena, y up, z between the camps.
struct Fix64Vector3 {
    Fix64 X;
    Fix64 Y;
    Fix64 Z;

    static const Fix64Vector3 Zero;

    constexpr Fix64Vector3() = default;
    constexpr Fix64Vector3(Fix64 x, Fix64 y, Fix64 z) : X(x), Y(y), Z(z) {}

    static Fix64Vector3 FromFloats(float x, float y, float z) {
        return {Fix64::FromFloat(x), Fix64::FromFloat(y), Fix64::FromFloat(z)};
    }

    /// The rotation that only turns about the vertical axis.
    static constexpr Fix64Vector3 Yaw(Fix64 degrees) { return {Fix64::Zero, degrees, Fix64::Zero}; }

    friend constexpr bool operator==(const Fix64Vector3&, const Fix64Vector3&) = default;
    friend constexpr Fix64Vector3 operator+(const Fix64Vector3& a, const Fix64Vector3& b) {
        return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
    }
    friend constexpr Fix64Vector3 operator-(const Fix64Vector3& a, const Fix64Vector3& b) {
        return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
    }
    friend constexpr Fix64Vector3 operator*(const Fix64Vector3& a, Fix64 scaleFactor) {
        return {a.X * scaleFactor, a.Y * scaleFactor, a.Z * scaleFactor};
    }

    constexpr Fix64Vector3 OnGround() const { return {X, Fix64::Zero, Z}; }
    constexpr Fix64 LengthSquare() const { return X * X + Y * Y + Z * Z; }

    /// A vector too short to have a length stays as it is.
    Fix64Vector3 Normalized() const {
        const Fix64 square = LengthSquare();
        return square == Fix64::Zero ? *this : *this * (Fix64::One / Fix64::Sqrt(square));
    }
    void Normalize() { *this = Normalized(); }

    static constexpr Fix64 DistanceSquare(const Fix64Vector3& a, const Fix64Vector3& b) {
        return (a - b).LengthSquare();
    }
    static constexpr Fix64 GroundDistanceSquare(const Fix64Vector3& a, const Fix64Vector3& b) {
        return Square(a.X - b.X) + Square(a.Z - b.Z);
    }
    static Fix64 Distance(const Fix64Vector3& a, const Fix64Vector3& b) { return Fix64::Sqrt(DistanceSquare(a, b)); }
    /// Turns about the vertical axis by that many degrees.
    static Fix64Vector3 RotateY(const Fix64Vector3& pos, Fix64 rotate);
};

inline constexpr Fix64Vector3 Fix64Vector3::Zero{};

} // namespace Vantor
