#pragma once

#include "platform/core/FieldCopy.h"
#include "platform/core/FieldValue.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

namespace Nimbus {

class Component;

/// Turns a field's C++ type into a `FieldValue` and back. It serves the alternatives of `FieldValue`, all numbers,
/// enumerations, `Ref`s, assets, vectors of these, and structs with a `static void Describe(auto& fields)`.
template <class T>
struct FieldCodec;

/// The fields of one type, declared once for loading, copying, set-by-name and scripts. `Owner` is the base through
/// which instances are reached.
template <class Owner>
class FieldsOf {
public:
    struct Field {
        std::string name;
        std::function<FieldValue(const Owner&)> get;
        std::function<void(Owner&, const FieldValue&)> set;
        /// From one instance straight to another, as `FieldCopy` copies.
        std::function<void(const Owner&, Owner&, const CopyMap&)> copy;
        /// Whether the value may hold a reference to another object.
        bool refers = false;
    };

    /// Plain data.
    template <class Class, class T>
    void Add(std::string name, T Class::* member) {
        m_fields.push_back(
            {std::move(name),
             [member](const Owner& owner) { return FieldCodec<T>::Encode(static_cast<const Class&>(owner).*member); },
             [member](Owner& owner, const FieldValue& value) {
                 static_cast<Class&>(owner).*member = FieldCodec<T>::Decode(value);
             },
             [member](const Owner& from, Owner& to, const CopyMap& copies) {
                 FieldCopy<T>::Copy(static_cast<const Class&>(from).*member, static_cast<Class&>(to).*member, copies);
             },
             FieldCopy<T>::Refers()});
    }

    /// A property. Its setter also runs on templates and before `OnCreated`.
    template <class Reader, class Result, class Writer, class Argument>
    void Add(std::string name, Result (Reader::*getter)() const, void (Writer::*setter)(Argument)) {
        using Type = std::remove_cvref_t<Result>;
        using Codec = FieldCodec<Type>;
        m_fields.push_back(
            {std::move(name),
             [getter](const Owner& owner) { return Codec::Encode((static_cast<const Reader&>(owner).*getter)()); },
             [setter](Owner& owner, const FieldValue& value) {
                 (static_cast<Writer&>(owner).*setter)(Codec::Decode(value));
             },
             [getter, setter](const Owner& from, Owner& to, const CopyMap& copies) {
                 decltype(auto) value = (static_cast<const Reader&>(from).*getter)();
                 if constexpr (FieldCopy<Type>::MayRefer) {
                     if (FieldCopy<Type>::Refers()) {
                         Type copied{};
                         FieldCopy<Type>::Copy(value, copied, copies);
                         (static_cast<Writer&>(to).*setter)(std::move(copied));
                         return;
                     }
                 }
                 (static_cast<Writer&>(to).*setter)(std::forward<decltype(value)>(value));
             },
             FieldCopy<Type>::Refers()});
    }

    /// In the order declared, which is the order of copying.
    const std::vector<Field>& All() const { return m_fields; }

    const Field* Find(std::string_view name) const {
        for (const Field& field : m_fields) {
            if (field.name == name) {
                return &field;
            }
        }
        return nullptr;
    }

    /// These throw `std::invalid_argument`, naming the field, when there is none or the value does not fit it.
    FieldValue Get(const Owner& owner, std::string_view name) const { return Require(name).get(owner); }
    void Set(Owner& owner, std::string_view name, const FieldValue& value) const {
        const Field& field = Require(name);
        try {
            field.set(owner, value);
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument("field \"" + field.name + "\": " + error.what());
        }
    }

private:
    const Field& Require(std::string_view name) const {
        const Field* field = Find(name);
        if (!field) {
            throw std::invalid_argument("no field \"" + std::string(name) + "\"");
        }
        return *field;
    }

    std::vector<Field> m_fields;
};

extern template class FieldsOf<Component>;

template <class T>
concept DescribedStruct = requires(FieldsOf<T>& fields) { T::Describe(fields); };

template <DescribedStruct T>
const FieldsOf<T>& DeclaredFields() {
    static const FieldsOf<T> fields = [] {
        FieldsOf<T> described;
        T::Describe(described);
        return described;
    }();
    return fields;
}

template <class T>
struct FieldCodec {
    static FieldValue Encode(const T& value) {
        if constexpr (IsInteger) {
            return {static_cast<std::int64_t>(value)};
        } else if constexpr (std::is_floating_point_v<T>) {
            return {static_cast<double>(value)};
        } else {
            return {value};
        }
    }

    static T Decode(const FieldValue& value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(FieldCodec<std::underlying_type_t<T>>::Decode(value));
        } else if constexpr (IsInteger) {
            using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == 8, std::int64_t, T>>;
            return static_cast<T>(value.ReadInteger(Limits::min(), Limits::max()));
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(value.Read<double>());
        } else {
            return value.Read<T>();
        }
    }

private:
    static constexpr bool IsInteger = std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>);
};

template <>
struct FieldCodec<FieldValue> {
    static FieldValue Encode(const FieldValue& value) { return value; }
    static FieldValue Decode(const FieldValue& value) { return value; }
};

/// The object if it passes the test; for an entity, the first of its components that does.
Object* ObjectOrComponent(Object& object, bool (*test)(const Object&));

/// An entity given for a component stands for its first component of that type.
template <class T>
struct FieldCodec<Ref<T>> {
    static FieldValue Encode(const Ref<T>& object) { return {Ref<Object>(object)}; }

    static Ref<T> Decode(const FieldValue& value) {
        Object* given = value.Read<Ref<Object>>().Get();
        if (!given) {
            return nullptr;
        }
        Object* found =
            ObjectOrComponent(*given, [](const Object& object) { return !!dynamic_cast<const T*>(&object); });
        if (!found) {
            FieldValue::ThrowExpected(typeid(T));
        }
        return static_cast<T*>(found);
    }
};

template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static FieldValue Encode(const std::shared_ptr<T>& asset) { return {std::shared_ptr<Asset>(asset)}; }

    static std::shared_ptr<T> Decode(const FieldValue& value) {
        const auto given = value.Read<std::shared_ptr<Asset>>();
        auto asset = std::dynamic_pointer_cast<T>(given);
        if (given && !asset) {
            FieldValue::ThrowExpected(typeid(T));
        }
        return asset;
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static FieldValue Encode(const std::vector<T>& items) {
        FieldValue::List list;
        for (const T& item : items) {
            list.push_back(FieldCodec<T>::Encode(item));
        }
        return {std::move(list)};
    }

    static std::vector<T> Decode(const FieldValue& value) {
        std::vector<T> items;
        for (const FieldValue& item : value.Read<FieldValue::List>()) {
            items.push_back(FieldCodec<T>::Decode(item));
        }
        return items;
    }
};

template <DescribedStruct T>
struct FieldCodec<T> {
    static FieldValue Encode(const T& record) {
        FieldValue::Record members;
        for (const auto& field : DeclaredFields<T>().All()) {
            members.push_back({field.name, field.get(record)});
        }
        return {std::move(members)};
    }

    static T Decode(const FieldValue& value) {
        T record{};
        for (const FieldValue::Member& member : value.Read<FieldValue::Record>()) {
            DeclaredFields<T>().Set(record, member.name, member.value);
        }
        return record;
    }
};

/// A struct without references is assigned whole; one with them is copied field by field.
template <DescribedStruct T>
struct FieldCopy<T> {
    static constexpr bool MayRefer = true;

    static bool Refers() {
        static const bool refers = std::ranges::any_of(DeclaredFields<T>().All(), &FieldsOf<T>::Field::refers);
        return refers;
    }

    static void Copy(const T& from, T& to, const CopyMap& copies) {
        if (!Refers()) {
            to = from;
            return;
        }
        for (const auto& field : DeclaredFields<T>().All()) {
            field.copy(from, to, copies);
        }
    }
};

/// Points the references that a value holds, at any depth, at their copies.
void Retarget(FieldValue& value, const CopyMap& copies);

template <>
struct FieldCopy<FieldValue> {
    static constexpr bool MayRefer = true;
    static constexpr bool Refers() { return true; }
    static void Copy(const FieldValue& from, FieldValue& to, const CopyMap& copies) {
        to = from;
        Retarget(to, copies);
    }
};

} // namespace Nimbus
