/*
 * Converts values between C++ and the Lua stack, choosing a `Codec` at compile time from the C++
 * type. The free `Push` and `Read` are the way in, and codecs for containers, optionals and
 * pointers call back into them or into an inner codec, so a nested type is converted layer by
 * layer. `Kinds` is a bit mask of the script kinds that a codec takes, with marks for required and
 * trailing arguments. `Invoke` and the delegate codec call script functions through the
 * type-erased `PushErased` and `ReadErased`.
 */
#pragma once

#include "lua/Reference.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <limits>
#include <new>

namespace Nimbus::Lua {

/// How a C++ type meets a script. The primary template serves bound classes. For a type with another form, specialise
/// it with `Kinds`, `Read(State, int)` and `Push(State, const T&)`; either function may be left out.
template <class T>
struct Codec;

// Decaying picks the codec, so a string literal goes to the one for `const char*`. Forwarding lets
// a temporary reach an overload that takes `T&&`.
template <class T>
void Push(State state, T&& value) {
    Codec<std::decay_t<T>>::Push(state, std::forward<T>(value));
}

// `decltype(auto)` keeps a reference where the codec returns one, so a bound class is read in
// place and not copied.
template <class T>
decltype(auto) Read(State state, int index) {
    return Codec<T>::Read(state, index);
}

inline bool IsNil(State state, int index) {
    return KindAt(state, index) == NilKind;
}

// Only the primary template declares `IsBoundClass`, so a type with its own specialisation fails
// this test.
template <class T>
concept BoundClass = Codec<T>::IsBoundClass;

template <class T>
concept Tracked = std::is_base_of_v<Trackable, T>;

/// It can lie inside a script value, which needs no finaliser then.
template <class T>
concept SmallValue =
    std::is_trivially_destructible_v<T> && std::is_copy_constructible_v<T> && alignof(T) <= alignof(void*);

template <class T>
void PushTracked(State state, const T* object) {
    if constexpr (std::is_base_of_v<Object, T>) {
        PushEngineObject(state, object);
    } else if constexpr (std::is_base_of_v<Shared, T>) {
        PushShared(state, object);
    } else {
        PushObject(state, KeyOf<T>, object, object);
    }
}

template <class T>
struct Codec {
    static_assert(std::is_class_v<T>, "this type needs a Lua::Codec");
    static constexpr bool IsBoundClass = true;
    static constexpr unsigned Kinds = ObjectKind;

    static T& Read(State state, int index) { return *static_cast<T*>(ReadObject(state, index, KeyOf<T>)); }

    // A tracked object is pushed by address, so the script works on the caller's own object. Any
    // other is copied, and the copy, being a temporary, goes to the overload below.
    static void Push(State state, const T& object) {
        if constexpr (Tracked<T>) {
            PushTracked(state, &object);
        } else {
            static_assert(std::is_copy_constructible_v<T>, "derive it from Trackable, so that it cannot dangle");
            Push(state, T(object));
        }
    }

    static void Push(State state, T&& object) {
        if constexpr (Tracked<T>) {
            Lua::Push(state, std::make_shared<T>(std::move(object)));
        } else {
            if constexpr (SmallValue<T>) {
                // The size is not part of `SmallValue`: it is passed here, and a null answer leads
                // on to the heap copy below.
                if (void* room = TryPushInline(state, KeyOf<T>, sizeof(T))) {
                    new (room) T(std::move(object));
                    return;
                }
            }
            PushOwned(state, KeyOf<T>, new T(std::move(object)), [](void* copy) { delete static_cast<T*>(copy); });
        }
    }
};

template <class T>
struct Codec<T*> {
    using Class = std::remove_const_t<T>;
    static constexpr unsigned Kinds = ObjectKind | NilKind;

    // Nil is tested first because the inner `Read` gives a reference, which cannot say null. The
    // pointer has no share in the object's ownership.
    static T* Read(State state, int index) { return IsNil(state, index) ? nullptr : &Codec<Class>::Read(state, index); }

    static void Push(State state, T* object) {
        static_assert(Tracked<Class> || std::is_const_v<T> || !BoundClass<Class>,
                      "derive it from Trackable, or return a const pointer to have it copied");
        object ? Lua::Push(state, *object) : PushNil(state);
    }
};

/// As a result: an object that is not `Trackable`, but outlives the machine.
template <class T>
struct Permanent {
    T* object;
};

template <class T>
struct Codec<Permanent<T>> {
    static void Push(State state, Permanent<T> given) {
        PushObject(state, KeyOf<std::remove_const_t<T>>, given.object, nullptr);
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    using Class = std::remove_const_t<T>;
    // Nil is missing from the kinds, and `RequiredMark` lets `RefuseNil` report it by position.
    // `Read` still maps nil to an empty pointer, for candidates that do not refuse nil.
    static constexpr unsigned Kinds = ObjectKind | RequiredMark;

    static std::shared_ptr<T> Read(State state, int index) {
        return IsNil(state, index) ? nullptr : std::static_pointer_cast<T>(ReadOwner(state, index, KeyOf<Class>));
    }

    // A type with its own codec is pushed by content, through the pointer codec, so an empty
    // pointer becomes nil. The last two branches hand over the `shared_ptr` itself as owner, and
    // differ in whether the object is also passed as its own tracker.
    static void Push(State state, const std::shared_ptr<T>& object) {
        if constexpr (std::is_base_of_v<Shared, Class>) {
            PushShared(state, object.get());
        } else if constexpr (!BoundClass<Class>) {
            Lua::Push(state, object.get());
        } else if constexpr (Tracked<Class>) {
            PushObject(state, KeyOf<Class>, object.get(), object.get(), object);
        } else {
            PushObject(state, KeyOf<Class>, object.get(), nullptr, object);
        }
    }
};

template <class T>
struct Codec<std::weak_ptr<T>> : Codec<std::shared_ptr<T>> {
    // An expired pointer locks to an empty `shared_ptr` and is pushed like one. The inherited
    // `Read` gives a `shared_ptr`.
    static void Push(State state, const std::weak_ptr<T>& object) { Lua::Push(state, object.lock()); }
};

template <class T>
struct Codec<std::unique_ptr<T>> {
    // An lvalue is only lent, under the rules of the pointer codec. A temporary gives up its
    // object to a `shared_ptr`, so that the script can share in its life.
    static void Push(State state, const std::unique_ptr<T>& object) { Lua::Push(state, object.get()); }
    static void Push(State state, std::unique_ptr<T>&& object) {
        Lua::Push(state, std::shared_ptr<T>(std::move(object)));
    }
};

template <class T>
struct Codec<Ref<T>> {
    static constexpr unsigned Kinds = ObjectKind | NilKind;
    static Ref<T> Read(State state, int index) { return Codec<T*>::Read(state, index); }
    static void Push(State state, const Ref<T>& object) { PushEngineObject(state, object.Get()); }
};

template <>
struct Codec<std::nullptr_t> {
    static void Push(State state, std::nullptr_t) { PushNil(state); }
};

// `bool` also satisfies `std::integral`, but a full specialisation wins over the constrained one
// below, so flags stay apart from numbers.
template <>
struct Codec<bool> {
    static constexpr unsigned Kinds = BoolKind;
    static bool Read(State state, int index) { return ReadBool(state, index); }
    static void Push(State state, bool flag) { PushBool(state, flag); }
};

template <std::integral T>
struct Codec<T> {
    using Limits = std::numeric_limits<T>;
    // A Lua number held as a double is exact for all whole numbers only up to 2^53, so eight-byte
    // integers may also come as text. Narrower ones fit a double.
    static constexpr unsigned Kinds = sizeof(T) == sizeof(std::int64_t) ? NumberKind | TextKind : 0U | NumberKind;

    // The limits of `T` go to the reader because the cast alone would wrap silently: for an 8-bit
    // signed type, 300 would become 44.
    static T Read(State state, int index) {
        if constexpr (Limits::is_signed) {
            return static_cast<T>(ReadSigned(state, index, Limits::min(), Limits::max()));
        } else {
            return static_cast<T>(ReadUnsigned(state, index, Limits::max()));
        }
    }

    static std::optional<T> ReadOrNil(State state, int index) {
        if constexpr (Limits::is_signed) {
            std::int64_t given = 0;
            if (ReadSignedOrNil(state, index, Limits::min(), Limits::max(), given)) {
                return static_cast<T>(given);
            }
        } else {
            std::uint64_t given = 0;
            if (ReadUnsignedOrNil(state, index, Limits::max(), given)) {
                return static_cast<T>(given);
            }
        }
        return std::nullopt;
    }

    static void Push(State state, T number) {
        if constexpr (Limits::is_signed) {
            PushSigned(state, number);
        } else {
            PushUnsigned(state, number);
        }
    }
};

template <std::floating_point T>
struct Codec<T> {
    static constexpr unsigned Kinds = NumberKind;
    static T Read(State state, int index) {
        return static_cast<T>(ReadNumber(state, index, std::numeric_limits<T>::max()));
    }
    static void Push(State state, T number) { PushNumber(state, number); }
};

/// Throws for a number outside the range that the enumeration was registered with.
void CheckEnum(State state, int index, ClassKey& key, std::int64_t number);

template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    using Number = std::underlying_type_t<T>;
    static constexpr unsigned Kinds = NumberKind;

    static T Read(State state, int index) {
        const Number number = Codec<Number>::Read(state, index);
        CheckEnum(state, index, KeyOf<T>, static_cast<std::int64_t>(number));
        return static_cast<T>(number);
    }
    static void Push(State state, T value) { Codec<Number>::Push(state, static_cast<Number>(value)); }
};

template <>
struct Codec<std::string_view> {
    static constexpr unsigned Kinds = TextKind;
    static std::string_view Read(State state, int index) { return ReadText(state, index); }
    static void Push(State state, std::string_view text) { PushText(state, text); }
};

template <>
struct Codec<std::string> : Codec<std::string_view> {
    static std::string Read(State state, int index) { return std::string(ReadText(state, index)); }
};

template <>
struct Codec<const char*> {
    static void Push(State state, const char* text) { text ? PushText(state, text) : PushNil(state); }
};

template <>
struct Codec<Value> {
    static constexpr unsigned Kinds = AnyKind;
    static Value Read(State state, int index) { return ReadValue(state, index); }
    static void Push(State state, const Value& value) { PushValue(state, value); }
};

template <class T>
struct Codec<std::optional<T>> {
    // For a `shared_ptr` inside, `ObjectKind | RequiredMark` becomes `ObjectKind | NilKind`; were
    // the mark left, nil could still be refused. An optional raw pointer reads nil as no value,
    // not as a null pointer.
    static constexpr unsigned Kinds = (Codec<T>::Kinds & ~RequiredMark) | NilKind;

    static std::optional<T> Read(State state, int index) {
        return IsNil(state, index) ? std::nullopt : std::optional<T>(Codec<T>::Read(state, index));
    }
    static void Push(State state, const std::optional<T>& value) { value ? Lua::Push(state, *value) : PushNil(state); }
};

/// A collection is copied to and from a list that counts from 1.
template <class Collection>
struct ListCodec {
    using Item = typename Collection::value_type;
    static constexpr unsigned Kinds = TableKind;

    // `FetchItem` puts the item on the stack and gives its index, and `Pop` removes it in the same
    // round, so the stack stays level however long the list is. Inserting at the end suits vectors
    // and sets alike; in a set, {3, 3, 5} ends as two items.
    static Collection Read(State state, int index) {
        Collection items;
        for (int position = 1, length = ListLength(state, index); position <= length; ++position) {
            items.insert(items.end(), Codec<Item>::Read(state, FetchItem(state, index, position)));
            Pop(state);
        }
        return items;
    }

    static void Push(State state, const Collection& items) {
        PushTable(state);
        int position = 0;
        for (const Item& item : items) {
            Lua::Push(state, item);
            StoreItem(state, ++position);
        }
    }
};

template <class T>
concept StandardMap = requires { typename T::mapped_type; };

// `std::string` meets this too, but its full specialisation takes precedence. `std::array` and
// `std::span` have no allocator.
template <class T>
concept StandardList = !StandardMap<T> && requires(T& list) {
    typename T::allocator_type;
    list.begin();
};

template <StandardList T>
struct Codec<T> : ListCodec<T> {};

template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> : ListCodec<std::array<T, Size>> {
    static std::array<T, Size> Read(State state, int index) {
        // An array cannot grow, so the list is read into a vector first. The size must match
        // exactly: with `Size` 3, a list of two throws and is not padded.
        const std::vector<T> given = Lua::Read<std::vector<T>>(state, index);
        if (given.size() != Size) {
            ThrowExpected(state, index, "list of " + std::to_string(Size));
        }
        std::array<T, Size> items;
        std::copy(given.begin(), given.end(), items.begin());
        return items;
    }
};

template <class T>
struct Codec<std::span<T>> : ListCodec<std::span<T>> {
    // A span owns no memory, so this gives a vector, which the caller must keep while a span made
    // from it is in use.
    static auto Read(State state, int index) { return Lua::Read<std::vector<std::remove_const_t<T>>>(state, index); }
};

/// As a parameter it takes all remaining arguments, and as an argument it is spread.
template <>
struct Codec<ValueSpan> {
    // `Resembles` accepts as soon as it meets `RestMark`, and `Run` looks for it on the last
    // parameter only, so it belongs at the end.
    static constexpr unsigned Kinds = AnyKind | RestMark;
    static ValueList Read(State state, int index);
    static void Push(State state, ValueSpan values);
};

template <StandardMap T>
struct Codec<T> {
    static constexpr unsigned Kinds = TableKind;

    static T Read(State state, int index) {
        T map;
        // The entries come as a flat list of keys and values in turn. Two entries give length 4,
        // so the loop reads positions 1 and 2, then 3 and 4, and stops at 5. The last `Pop`
        // removes the list itself. When two script keys convert to the same C++ key, the later one
        // wins.
        const int entries = FetchEntries(state, index);
        for (int position = 1, length = ListLength(state, entries); position < length; position += 2) {
            const auto key = Lua::Read<typename T::key_type>(state, FetchItem(state, entries, position));
            map[key] = Lua::Read<typename T::mapped_type>(state, FetchItem(state, entries, position + 1));
            Pop(state, 2);
        }
        Pop(state);
        return map;
    }

    static void Push(State state, const T& map) {
        PushTable(state);
        for (const auto& [key, value] : map) {
            Lua::Push(state, key);
            Lua::Push(state, value);
            StoreEntry(state);
        }
    }
};

/// A pair is the list of its two halves.
template <class First, class Second>
struct Codec<std::pair<First, Second>> {
    static constexpr unsigned Kinds = TableKind;

    static std::pair<First, Second> Read(State state, int index) {
        // The length is not compared with 2, so further items are ignored. Both halves stay on the
        // stack until the pair is built.
        ListLength(state, index);
        std::pair<First, Second> pair{Lua::Read<First>(state, FetchItem(state, index, 1)),
                                      Lua::Read<Second>(state, FetchItem(state, index, 2))};
        Pop(state, 2);
        return pair;
    }

    static void Push(State state, const std::pair<First, Second>& pair) {
        PushTable(state);
        Lua::Push(state, pair.first);
        StoreItem(state, 1);
        Lua::Push(state, pair.second);
        StoreItem(state, 2);
    }
};

template <class T>
    requires std::is_class_v<T> && std::is_base_of_v<google::protobuf::Message, T>
struct Codec<T> {
    static constexpr unsigned Kinds = TableKind;

    static T Read(State state, int index) {
        T message;
        ReadMessage(state, index, message);
        return message;
    }
    static void Push(State state, const T& message) { PushMessage(state, message); }
};

/// A script function serves as a routine: it runs as a coroutine, and waits for what it yields.
template <>
struct Codec<Routine> {
    static constexpr unsigned Kinds = ObjectKind | FunctionKind;
    static Routine Read(State state, int index);
    static void Push(State state, const Routine& routine);
};

// Every type shares this one signature, so `value` must point to exactly a `T`. It is passed on as
// a const lvalue, so an argument is not moved from.
template <class T>
void PushErased(State state, const void* value) {
    Push(state, *static_cast<const T*>(value));
}

/// Nil leaves the result at its default. A codec with `ReadOrNil` tells nil in the same look.
template <class T>
void ReadErased(State state, int index, void* result) {
    if constexpr (requires { Codec<T>::ReadOrNil(state, index); }) {
        if (const std::optional<T> value = Codec<T>::ReadOrNil(state, index)) {
            *static_cast<T*>(result) = *value;
        }
    } else if (!IsNil(state, index)) {
        *static_cast<T*>(result) = Read<T>(state, index);
    }
}

/// Gives the first result as an `R`, or the default when there is no such function. Throws `LuaError`.
template <class R, class... Args>
R Invoke(const Callee& callee, const Args&... arguments) {
    const std::array<Argument, sizeof...(Args)> erased{Argument{std::addressof(arguments), &PushErased<Args>}...};
    if constexpr (std::is_void_v<R>) {
        CallErased(callee, erased, {});
    } else {
        R result{};
        CallErased(callee, erased, {&result, &ReadErased<R>, 1});
        return result;
    }
}

/// A script function as a delegate. One made in C++ reaches scripts as an object that they can only hand back.
template <class R, class... Args>
struct Codec<Delegate<R(Args...)>> {
    using Type = Delegate<R(Args...)>;
    static constexpr unsigned Kinds = FunctionKind | NilKind;

    static Type Read(State state, int index) {
        if (IsNil(state, index)) {
            return {};
        }
        // A delegate that `Push` once wrapped is unwrapped to a copy, so a round trip through a
        // script adds no layer.
        if (const void* native = TryReadObject(state, index, KeyOf<Type>)) {
            return *static_cast<const Type*>(native);
        }
        // The lambda owns its hold on the function, which lasts as long as some copy of the
        // delegate. The key lets `Push` return the script's own function later.
        auto call = [function = ReadFunction(state, index)](Args... arguments) -> R {
            return Invoke<R>({function.get()}, arguments...);
        };
        return Type::WithKey(KeyOfFunction(state, index), std::move(call));
    }

    static void Push(State state, const Type& delegate) {
        if (!delegate) {
            PushNil(state);
        } else if (!TryPushFunction(state, delegate.Key())) {
            PushOwned(state, KeyOf<Type>, new Type(delegate), [](void* copy) { delete static_cast<Type*>(copy); });
        }
    }
};

template <class Signature>
struct Codec<std::function<Signature>> : Codec<Delegate<Signature>> {};

} // namespace Nimbus::Lua
