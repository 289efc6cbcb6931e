/*
 * Represents C++ objects in scripts as userdata that hold a `Handle`, and turns such userdata back
 * into C++ pointers. Pushing files a handle under an identity, so that the same object finds its
 * script value again; reading checks that the handle is ours and alive, then casts along the bound
 * class links. A handle may share ownership, watch a life flag, or carry an inline value right
 * behind itself.
 */
#include "base/Format.h"
#include "lua/Machine.h"

namespace Nimbus::Lua {

namespace {

/// What a script holds of an object. It is usable while `life`, if there is one, reads true.
struct Handle {
    /// Tells our userdata from that of other libraries.
    const void* mark;
    const ClassInfo* info;
    void* object;
    std::shared_ptr<const void> owner;
    Trackable::Life life;

    bool IsAlive() const { return object && (!life || *life); }
};

constexpr char Mark = 0;
constexpr int PushSlots = 6;

Handle* HandleAt(State state, int index) {
    auto* handle = static_cast<Handle*>(lua_touserdata(state, index));
    // The size is checked before the mark, as smaller userdata must not be read past its end;
    // light userdata has length 0 and fails here too.
    return handle && lua_objlen(state, index) >= sizeof(Handle) && handle->mark == &Mark ? handle : nullptr;
}

// Each step applies the cast of its link, since a base can lie at another address than the whole.
// A null `to`, from a key not bound yet, matches nothing and gives null.
void* Upcast(const ClassInfo& from, void* object, const ClassInfo* to) {
    if (&from == to) {
        return object;
    }
    for (const ClassInfo::Link& base : from.bases) {
        if (void* found = Upcast(*base.other, base.cast(object), to)) {
            return found;
        }
    }
    return nullptr;
}

struct Typed {
    ClassInfo* info;
    void* object;
};

/// The most derived bound class of an object. A class may name several of its ancestors, so all roads are tried.
Typed Downcast(Typed from) {
    Typed best = from;
    for (const ClassInfo::Link& derived : from.info->derived) {
        if (void* object = derived.cast(from.object)) {
            const Typed found = Downcast({derived.other, object});
            // A find replaces the best only if the best is not of that class already. If C names
            // both A and B as bases, and B names A, both roads from A end at C, and the first find
            // stays. Of two unrelated branches that fit, the later wins.
            if (!Upcast(*best.info, best.object, found.info)) {
                best = found;
            }
        }
    }
    return best;
}

Handle& NewHandle(State state, ClassInfo& info, const void* object, std::size_t extra = 0) {
    if (info.metatable == LUA_NOREF) {
        Reserve(state, PushSlots);
        Machine::Current().PushHelper(state, "metatable");
        lua_rawgeti(state, LUA_REGISTRYINDEX, info.record);
        lua_pushboolean(state, info.isInline);
        lua_call(state, 2, 1);
        info.metatable = luaL_ref(state, LUA_REGISTRYINDEX);
    }
    // Built before the metatable is set, so the finaliser cannot meet raw memory. The returned
    // reference stays valid while the script value is reachable, as Lua does not move userdata.
    auto* handle = new (lua_newuserdata(state, sizeof(Handle) + extra)) Handle{&Mark, &info, const_cast<void*>(object)};
    lua_rawgeti(state, LUA_REGISTRYINDEX, info.metatable);
    lua_setmetatable(state, -2);
    return *handle;
}

void PushAddress(State state, const void* address) {
    // A double is exact up to 2^53, so distinct addresses below that stay distinct keys.
    lua_pushnumber(state, static_cast<double>(reinterpret_cast<std::uintptr_t>(address)));
}

/// Pushes the script value that stands for the object already, or a new one. `identity` is what it is filed under.
void PushUnique(State state, ClassKey& key, const void* object, const void* identity, Trackable::Life life,
                std::shared_ptr<const void> owner) {
    Machine& machine = Machine::Current();
    ClassInfo& info = machine.ClassOf(state, key);
    if (info.isInline) {
        throw std::logic_error(info.name + " is a value, and can only be copied");
    }
    lua_rawgeti(state, LUA_REGISTRYINDEX, machine.identitiesSlot);
    PushAddress(state, identity);
    lua_rawget(state, -2);
    Handle* handle = HandleAt(state, -1);
    // A filed handle serves only if it is alive and leads to this very object; the address may
    // have been reused since, or the entry may belong to another class.
    if (!handle || !handle->IsAlive() || Upcast(*handle->info, handle->object, &info) != object) {
        lua_pop(state, 1);
        const Typed typed = Downcast({&info, const_cast<void*>(object)});
        handle = &NewHandle(state, *typed.info, typed.object);
        handle->life = std::move(life);
        PushAddress(state, identity);
        lua_pushvalue(state, -2);
        // From the bottom: identities, handle, address, handle. So -4 is the table, and a stale
        // entry is overwritten.
        lua_rawset(state, -4);
    }
    // An object first pushed without an owner gets one when a later push brings it.
    if (!handle->owner) {
        handle->owner = std::move(owner);
    }
    lua_remove(state, -2);
}

} // namespace

int Collect(State state) {
    if (Handle* handle = HandleAt(state, 1)) {
        // While the machine closes there is none to queue on, and the assignment below drops the
        // owner.
        if (Machine* machine = Machine::Find(); machine && handle->owner) {
            machine->released.push_back(std::move(handle->owner));
        }
        // Emptied rather than destroyed: a script's own finaliser may still reach it.
        *handle = {&Mark, handle->info, nullptr};
    }
    return 0;
}

std::string Describe(State state, int index) {
    // A dead handle keeps its class, which gives "a destroyed Door" for a class named Door.
    if (const Handle* handle = HandleAt(state, index)) {
        return (handle->IsAlive() ? "" : "a destroyed ") + handle->info->name;
    }
    return lua_isnone(state, index) ? "nil" : luaL_typename(state, index);
}

bool IsDestroyedObject(State state, int index) {
    const Handle* handle = HandleAt(state, index);
    return handle && !handle->IsAlive();
}

void* TryReadObject(State state, int index, ClassKey& key) {
    const Handle* handle = HandleAt(state, index);
    return handle && handle->IsAlive() ? Upcast(*handle->info, handle->object, key.info) : nullptr;
}

void* ReadObject(State state, int index, ClassKey& key) {
    void* object = TryReadObject(state, index, key);
    if (!object) {
        const std::string actual = Describe(state, index);
        throw std::invalid_argument(
            Format("{0} expected, got {1}", Machine::Current().ClassOf(state, key).name, actual));
    }
    return object;
}

std::shared_ptr<void> ReadOwner(State state, int index, ClassKey& key) {
    void* object = ReadObject(state, index, key);
    const Handle& handle = *HandleAt(state, index);
    std::shared_ptr<const void> owner = handle.owner;
    // An object that was pushed by its own constructor had no owner then.
    if (const auto* shared = owner ? nullptr : static_cast<Shared*>(TryReadObject(state, index, KeyOf<Shared>))) {
        owner = shared->weak_from_this().lock();
    }
    if (!owner) {
        throw std::invalid_argument(Format("this {0} belongs to another object and cannot be kept", handle.info->name));
    }
    // Shares the count of `owner` but points to `object`, so holding a part keeps the whole alive.
    return {owner, object};
}

std::optional<Value> PackObject(State state, int index) {
    const Handle* handle = HandleAt(state, index);
    if (!handle) {
        return std::nullopt;
    }
    if (!handle->IsAlive()) {
        ThrowExpected(state, index, "value");
    }
    if (handle->info->pack) {
        return handle->info->pack(handle->object);
    }
    if (auto* object = static_cast<Object*>(TryReadObject(state, index, KeyOf<Object>))) {
        return Value::From(object);
    }
    auto* shared = static_cast<Shared*>(TryReadObject(state, index, KeyOf<Shared>));
    const std::shared_ptr<Shared> owner = shared ? shared->weak_from_this().lock() : nullptr;
    return owner ? std::optional<Value>(owner) : std::nullopt;
}

void PushEngineObject(State state, const Object* object) {
    PushObject(state, KeyOf<Object>, object, object);
}

void PushShared(State state, const Shared* object) {
    if (!object) {
        return PushNil(state);
    }
    // A reference goes back as the script value it stands for, not as an object around it. The
    // boxes below match the exact dynamic type, so a subclass of a boxed type misses.
    if (const auto* reference = dynamic_cast<const LuaReference*>(object)) {
        return reference->Push(state);
    }
    const auto& boxes = Machine::Current().boxes;
    if (const auto box = boxes.find(typeid(*object)); box != boxes.end()) {
        return box->second(state, *object);
    }
    PushObject(state, KeyOf<Shared>, object, object, object->weak_from_this().lock());
}

void PushObject(State state, ClassKey& key, const void* object, const Trackable* tracked,
                std::shared_ptr<const void> owner) {
    Trackable::Life life = tracked ? tracked->GetLife() : nullptr;
    if (!object || (life && !*life)) {
        return PushNil(state);
    }
    // Unlike its address, an object's life flag is never reused while a handle holds it.
    const void* identity = life ? life.get() : object;
    PushUnique(state, key, object, identity, std::move(life), std::move(owner));
}

// `whole` must be one of our handles; the part takes over its life and owner. In a whole at
// 0x1000, a part at offset 0 is filed under 0x1001, and one at offset 8 under 0x1008. Gives false,
// with nothing pushed, when either class is inline.
bool TryPushPart(State state, ClassKey& key, const void* part, int whole) {
    const Handle& handle = *HandleAt(state, whole);
    if (handle.info->isInline || Machine::Current().ClassOf(state, key).isInline) {
        return false;
    }
    // A first member shares the address of the whole.
    PushUnique(state, key, part, static_cast<const char*>(part) + (part == handle.object), handle.life, handle.owner);
    return true;
}

// Null, with nothing pushed, unless the class is bound as inline. Otherwise the caller must
// construct the value in the returned memory. `Collect` runs no destructor for it.
void* TryPushInline(State state, ClassKey& key, std::size_t size) {
    if (!key.info || !key.info->isInline) {
        return nullptr;
    }
    Handle& handle = NewHandle(state, *key.info, nullptr, size);
    handle.object = &handle + 1;
    return handle.object;
}

// With no life flag, the address is the identity. If the push throws, the new `shared_ptr` still
// destroys the object.
void PushOwned(State state, ClassKey& key, void* object, void (*destroy)(void*)) {
    PushUnique(state, key, object, object, nullptr, std::shared_ptr<void>(object, destroy));
}

} // namespace Nimbus::Lua
