#pragma once

#include "lua/Thunk.h"

#include <initializer_list>

namespace Nimbus {
class Component;
}

/// Tells the machine what scripts may reach; docs/scripting.md says how. Registering a name again adds an overload,
/// and registering a class again adds members to it.
namespace Nimbus::Lua {

enum class Role { Method, Static, Getter, Setter, StaticGetter, StaticSetter };

/// The ways between a class and one of its bases; `down` is null if the base has no virtuals.
struct Inheritance {
    ClassKey& base;
    void* (*up)(void*);
    void* (*down)(void*);
};

/// Picks one of several functions of a name: `Overload<int, bool>(&Panel::Show)`.
template <class... Args>
struct OverloadOf {
    template <class R>
    constexpr auto operator()(R (*function)(Args...)) const {
        return function;
    }
    template <class R, class Owner>
    constexpr auto operator()(R (Owner::*method)(Args...)) const {
        return method;
    }
    template <class R, class Owner>
        requires true
    constexpr auto operator()(R (Owner::*method)(Args...) const, int = 0) const {
        return method;
    }
};

template <class... Args>
inline constexpr OverloadOf<Args...> Overload;

/// The part of a class that needs no template. On its own it is a table of static members.
class Members {
public:
    explicit Members(ClassInfo& info) : m_info(info) {}

    void Add(Role role, std::string_view name, const Native& native, std::initializer_list<Value> defaults = {});
    /// `written` is for the stubs, where the value has no literal form.
    void AddConstant(std::string_view name, const Value& value, TypeWriter written = nullptr);
    void AddBase(const Inheritance& inheritance);
    /// For the stubs: the type of a property whose getter gives values of no one type.
    void SetPropertyType(std::string_view name, TypeWriter written);
    /// How an object of this class goes into a `Value`, unless it is `Shared` or an engine object.
    void SetPacker(Value (*pack)(const void*));
    void SetInline();

private:
    ClassInfo& m_info;
};

/// Arguments after a function are the defaults of its last parameters.
template <class T>
class ClassBinder : public Members {
public:
    using Members::Members;

    /// Reached as `Name.New(...)` and as `Name(...)`.
    template <class... Args>
    ClassBinder& Constructor(const auto&... defaults) {
        return Static("New", &Construct<Args...>, defaults...);
    }

    /// A member function, or a function whose first parameter is the object.
    ClassBinder& Method(std::string_view name, auto function, const auto&... defaults) {
        Add(Role::Method, name, Erase<T>(Plain(function)), {Value::From(defaults)...});
        return *this;
    }

    ClassBinder& Static(std::string_view name, auto function, const auto&... defaults) {
        Add(Role::Static, name, Erase<T>(Plain(function)), {Value::From(defaults)...});
        return *this;
    }

    ClassBinder& Property(std::string_view name, auto getter) {
        Add(Role::Getter, name, Erase<T>(Plain(getter)));
        return *this;
    }

    ClassBinder& Property(std::string_view name, auto getter, auto setter) {
        return Property(name, getter).WriteOnly(name, setter);
    }

    ClassBinder& WriteOnly(std::string_view name, auto setter) {
        Add(Role::Setter, name, Erase<T>(Plain(setter)));
        return *this;
    }

    ClassBinder& StaticProperty(std::string_view name, auto getter) {
        Add(Role::StaticGetter, name, Erase<T>(Plain(getter)));
        return *this;
    }

    ClassBinder& StaticProperty(std::string_view name, auto getter, auto setter) {
        Add(Role::StaticSetter, name, Erase<T>(Plain(setter)));
        return StaticProperty(name, getter);
    }

    template <class Data, class Owner>
    ClassBinder& ReadOnly(std::string_view name, Data Owner::* member) {
        return Property(name, [member](T& self) { return Member<std::remove_const_t<Data>>{self.*member}; });
    }

    template <class Data, class Owner>
    ClassBinder& Field(std::string_view name, Data Owner::* member) {
        return ReadOnly(name, member).WriteOnly(name, [member](T& self, const Data& value) { self.*member = value; });
    }

    template <class Data>
    ClassBinder& StaticField(std::string_view name, Data* data) {
        return StaticProperty(
            name, [data]() -> const Data& { return *data; }, [data](const Data& value) { *data = value; });
    }

    /// What the stubs give as the type of a property that is bound already: `&Lua::WriteType<int>`.
    ClassBinder& PropertyType(std::string_view name, TypeWriter written) {
        SetPropertyType(name, written);
        return *this;
    }

    ClassBinder& Constant(std::string_view name, const auto& value) {
        AddConstant(name, Value::From(value), &WriteType<std::decay_t<decltype(value)>>);
        return *this;
    }

private:
    template <class... Args>
    static auto Construct(Args... arguments) {
        if constexpr (SmallValue<T>) {
            return T(std::forward<Args>(arguments)...);
        } else {
            return std::shared_ptr<T>(new T(std::forward<Args>(arguments)...));
        }
    }
};

class Binder {
public:
    /// Name the nearest bases that are bound, in any area. `Shared` and `Component` need no naming.
    template <class T, class... Bases>
    ClassBinder<T> Class(std::string_view name) {
        ClassBinder<T> bound(Publish(KeyOf<T>, name));
        (bound.AddBase(InheritanceOf<T, Bases>()), ...);
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
            bound.AddBase(InheritanceOf<T, Component>());
        } else if constexpr (std::is_base_of_v<Shared, T>) {
            bound.AddBase(InheritanceOf<T, Shared>());
        }
        if constexpr (Tracked<T> && !std::is_base_of_v<Object, T>) {
            Boxed<T*>();
            Boxed<const T*>();
        }
        return bound;
    }

    /// A small value such as a vector: copied wherever it goes, also in a `Value` and as a default.
    template <class T>
    ClassBinder<T> Struct(std::string_view name) {
        ClassBinder<T> bound = Class<T>(name);
        bound.SetPacker([](const void* value) { return Value::From(*static_cast<const T*>(value)); });
        if constexpr (SmallValue<T>) {
            bound.SetInline();
        }
        Boxed<T>();
        return bound;
    }

    /// A table of static members: a namespace, or a class of which there are no objects.
    ClassBinder<void> Table(std::string_view name) { return ClassBinder<void>(PublishTable(name)); }
    /// Its static functions and constants are globals.
    ClassBinder<void> Globals() { return Table({}); }

    template <class T>
    struct Enumerator {
        std::string_view name;
        T value;
    };

    /// Arguments outside the range of the values listed are refused.
    template <class T>
    void Enum(std::string_view name, std::initializer_list<Enumerator<T>> values) {
        for (const auto& [valueName, value] : values) {
            AddEnumerator(Publish(KeyOf<T>, name), valueName, static_cast<std::int64_t>(value), true);
        }
    }

    /// An enumeration whose arguments may be any number.
    template <class T>
    void Flags(std::string_view name, std::initializer_list<Enumerator<T>> values) {
        for (const auto& [valueName, value] : values) {
            AddEnumerator(Publish(KeyOf<T>, name), valueName, static_cast<std::int64_t>(value), false);
        }
    }

    /// Lets scripts see a `T` that C++ has boxed in a `Value`. Without this they can only hand it back.
    template <class T>
    void Boxed() {
        AddBox(typeid(Box<T>),
               [](State state, const Shared& box) { Push(state, static_cast<const Box<T>&>(box).content); });
    }

private:
    template <class T, class Base>
    static Inheritance InheritanceOf() {
        Inheritance inheritance{
            KeyOf<Base>, [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); }, nullptr};
        if constexpr (std::is_polymorphic_v<Base>) {
            inheritance.down = [](void* object) -> void* { return dynamic_cast<T*>(static_cast<Base*>(object)); };
        }
        return inheritance;
    }

    static ClassInfo& Publish(ClassKey& key, std::string_view name);
    static ClassInfo& PublishTable(std::string_view name);
    static void AddEnumerator(ClassInfo& info, std::string_view name, std::int64_t value, bool limits);
    static void AddBox(const std::type_info& type, void (*push)(State, const Shared&));
};

/// One overload of something that scripts can call.
struct BoundFunction {
    std::string className;
    std::string name;
    Role role;
    std::span<const Parameter> parameters;
    LuaFunctionPtr function;
};

/// All that is registered, in that order.
std::vector<BoundFunction> BoundFunctions();

} // namespace Nimbus::Lua
