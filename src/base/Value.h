#pragma once

#include "base/Shared.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

namespace Nimbus {

/// Carries a type that is not `Shared` (a vector, a list, a plain pointer) inside a `Value`.
template <class T>
struct Box final : Shared {
    T content;

    explicit Box(T boxed) : content(std::move(boxed)) {}

    const void* Identity() const override {
        if constexpr (std::is_pointer_v<T>) {
            return content;
        } else if constexpr (requires { content.get(); }) {
            return content.get();
        } else if constexpr (requires { content.Identity(); }) {
            return content.Identity();
        } else {
            return this;
        }
    }
};

/// How a `T` goes into a `Value` and comes out again. Specialise it for a type that needs more than a `Box`.
template <class T>
struct ValueCodec;

/// One dynamically typed value: nothing, a bool, a number, a text or a shared object.
class Value {
public:
    /// The order is that of the stored alternatives.
    enum class Kind { Nothing, Bool, Signed, Unsigned, Single, Double, Text, Object };

    Value() = default;
    Value(std::nullptr_t) {}
    template <std::same_as<bool> T>
    Value(T flag) : m_data(flag) {}
    template <std::signed_integral T>
    Value(T number) : m_data(static_cast<std::int64_t>(number)) {}
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool>)
    Value(T number) : m_data(static_cast<std::uint64_t>(number)) {}
    Value(float number) : m_data(number) {}
    Value(double number) : m_data(number) {}
    Value(std::string text) : m_data(std::move(text)) {}
    Value(std::string_view text) : m_data(std::string(text)) {}
    Value(const char* text) : m_data(std::string(text ? text : "")) {}
    template <std::derived_from<Shared> T>
        requires(!std::is_const_v<T>)
    Value(std::shared_ptr<T> object) {
        if (object) {
            m_data = std::shared_ptr<Shared>(std::move(object));
        }
    }

    /// Any type at all, boxed where need be.
    template <class T>
    static Value From(const T& content) {
        return ValueCodec<std::decay_t<const T>>::Pack(content);
    }

    /// The reverse of `From`. Numbers convert among themselves; any other mismatch throws `std::invalid_argument`.
    template <class T>
    T To() const {
        return ValueCodec<T>::Unpack(*this);
    }

    Kind GetKind() const { return static_cast<Kind>(m_data.index()); }
    bool IsNothing() const { return GetKind() == Kind::Nothing; }
    bool IsInteger() const { return GetKind() == Kind::Signed || GetKind() == Kind::Unsigned; }
    bool IsNumber() const { return GetKind() >= Kind::Signed && GetKind() <= Kind::Double; }
    bool IsText() const { return GetKind() == Kind::Text; }

    bool AsBool() const;
    /// A fraction is cut off; a number beyond 64 bits throws. Unsigned numbers keep their bits.
    std::int64_t AsInteger() const;
    double AsDouble() const;
    const std::string& AsText() const;

    /// The object if it is a `T`, else null.
    template <class T = Shared>
    std::shared_ptr<T> AsObject() const {
        const auto* object = std::get_if<std::shared_ptr<Shared>>(&m_data);
        return object ? std::dynamic_pointer_cast<T>(*object) : nullptr;
    }

    /// As `Format` prints it: nothing is empty, a bool is "True" or "False", an object is its type's name.
    std::string ToString() const;

    /// Numbers compare by amount whatever their kind, objects by identity.
    bool operator==(const Value& other) const;
    std::size_t Hash() const;

    [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

private:
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string, std::shared_ptr<Shared>>
        m_data;
};

using ValueList = std::vector<Value>;
using ValueSpan = std::span<const Value>;

template <class T>
struct ValueCodec {
    static constexpr bool IsNullable = std::is_pointer_v<T> || requires { typename T::element_type; };
    static constexpr bool IsShared = std::is_convertible_v<T, std::shared_ptr<Shared>> && !std::is_null_pointer_v<T>;

    static Value Pack(const T& content) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(content);
        } else if constexpr (std::is_convertible_v<const T&, Value>) {
            return content;
        } else if constexpr (IsNullable) {
            return content ? Value(std::make_shared<Box<T>>(content)) : Value();
        } else {
            return std::make_shared<Box<T>>(content);
        }
    }

    static T Unpack(const Value& value) {
        if constexpr (std::is_same_v<T, Value>) {
            return value;
        } else if constexpr (std::is_same_v<T, bool>) {
            return value.AsBool();
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<T>(value.AsInteger());
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(value.AsDouble());
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value.AsText();
        } else {
            return UnpackObject(value);
        }
    }

private:
    static T UnpackObject(const Value& value) {
        if constexpr (IsNullable) {
            if (value.IsNothing()) {
                return nullptr;
            }
        }
        if constexpr (IsShared) {
            if (T object = value.AsObject<typename T::element_type>()) {
                return object;
            }
        } else if (const auto box = value.AsObject<Box<T>>()) {
            return box->content;
        }
        value.ThrowMismatch(typeid(T));
    }
};

} // namespace Nimbus

template <>
struct std::hash<Nimbus::Value> {
    std::size_t operator()(const Nimbus::Value& value) const { return value.Hash(); }
};
