/*
 * Reads, prints, compares and hashes the variant inside a Value. Integers are read directly, since
 * a detour through double would lose digits beyond 53 bits; other numbers go through AsDouble.
 * Equality and Hash must change together, because equal values need equal hashes: both see numbers
 * as doubles and objects by their Identity.
 */
#include "base/Value.h"

#include "base/Numbers.h"
#include "base/TypeName.h"

#include <stdexcept>

namespace Nimbus {

bool Value::AsBool() const {
    if (GetKind() != Kind::Bool) {
        ThrowMismatch(typeid(bool));
    }
    return std::get<bool>(m_data);
}

std::int64_t Value::AsInteger() const {
    if (GetKind() == Kind::Signed) {
        return std::get<std::int64_t>(m_data);
    }
    if (GetKind() == Kind::Unsigned) {
        return static_cast<std::int64_t>(std::get<std::uint64_t>(m_data));
    }
    const double number = AsDouble();
    // Written as a negation so that NaN, which fails every comparison, throws too. The upper bound
    // is exclusive because 2^63 is one more than the largest signed integer, and casting it would
    // be undefined.
    if (!(number >= -0x1p63 && number < 0x1p63)) {
        ThrowMismatch(typeid(std::int64_t));
    }
    return static_cast<std::int64_t>(number);
}

double Value::AsDouble() const {
    switch (GetKind()) {
    case Kind::Signed:
        return static_cast<double>(std::get<std::int64_t>(m_data));
    case Kind::Unsigned:
        return static_cast<double>(std::get<std::uint64_t>(m_data));
    case Kind::Single:
        return std::get<float>(m_data);
    case Kind::Double:
        return std::get<double>(m_data);
    default:
        throw std::invalid_argument("expected a number, got '" + ToString() + "'");
    }
}

const std::string& Value::AsText() const {
    if (!IsText()) {
        throw std::invalid_argument("expected a text, got '" + ToString() + "'");
    }
    return std::get<std::string>(m_data);
}

std::string Value::ToString() const {
    switch (GetKind()) {
    case Kind::Nothing:
        break;
    case Kind::Bool:
        return AsBool() ? "True" : "False";
    case Kind::Signed:
        return std::to_string(std::get<std::int64_t>(m_data));
    case Kind::Unsigned:
        return std::to_string(std::get<std::uint64_t>(m_data));
    case Kind::Single:
        return NumberToText(std::get<float>(m_data));
    case Kind::Double:
        return NumberToText(std::get<double>(m_data));
    case Kind::Text:
        return AsText();
    case Kind::Object:
        const Shared& object = *std::get<std::shared_ptr<Shared>>(m_data);
        return ShortTypeName(typeid(object));
    }
    return {};
}

bool Value::operator==(const Value& other) const {
    // Two integers must agree in bits and as doubles. 2^53 and 2^53 + 1 round to the same double
    // but differ in bits; -1 and 2^64 - 1 share their bits but differ as doubles.
    if (IsNumber() && other.IsNumber()) {
        // The doubles tell a negative number from an unsigned one with the same bits.
        const bool sameBits = !IsInteger() || !other.IsInteger() || AsInteger() == other.AsInteger();
        return sameBits && AsDouble() == other.AsDouble();
    }
    if (GetKind() == Kind::Object && other.GetKind() == Kind::Object) {
        return AsObject()->Identity() == other.AsObject()->Identity();
    }
    return m_data == other.m_data;
}

std::size_t Value::Hash() const {
    if (IsNumber()) {
        // Kinds must not matter here, as 1, 1u and 1.0 are equal. Large integers that round to one
        // double merely collide.
        return std::hash<double>()(AsDouble());
    }
    if (GetKind() == Kind::Object) {
        return std::hash<const void*>()(AsObject()->Identity());
    }
    return std::hash<decltype(m_data)>()(m_data);
}

void Value::ThrowMismatch(const std::type_info& wanted) const {
    throw std::invalid_argument("expected " + ShortTypeName(wanted) + ", got '" + ToString() + "'");
}

} // namespace Nimbus
