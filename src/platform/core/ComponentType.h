#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Nimbus {

class Component;
template <class Owner>
class FieldsOf;
/// Include "platform/core/Fields.h" where a `Describe` is defined.
using Fields = FieldsOf<Component>;

/// How to make a kind of component, and its fields. There is one for each class, for the whole run.
class ComponentType {
public:
    template <class T>
    static const ComponentType& Of() {
        static const ComponentType type(typeid(T), &T::Describe, []() -> Component* { return new T(); });
        return type;
    }

    /// Makes types known by their class names. Each library has one function that registers its own.
    template <class... Types>
    static void Register() {
        (Add(Of<Types>()), ...);
    }

    /// A registered type, or null.
    static const ComponentType* Find(std::string_view name);

    const std::string& Name() const { return m_name; }
    const Fields& GetFields() const { return *m_fields; }

private:
    friend class Entity;

    ComponentType(const std::type_info& type, void (*describe)(Fields&), Component* (*make)());
    static void Add(const ComponentType& type);

    std::string m_name;
    std::shared_ptr<Fields> m_fields;
    Component* (*m_make)();
};

} // namespace Nimbus
