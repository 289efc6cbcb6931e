/*
 * Keeps two tables keyed by name, one of field readers and one of callable methods, behind a
 * single accessor that fills in the built-in entries on first use. Adding and finding both go
 * through it, so the built-ins are in place before an added entry can replace one of them.
 */
#include "tools/debug/DebugRegistry.h"

#include "config/NBConfig.h"
#include "framework/routines/CoroutineManager.h"
#include "tools/debug/NBDebugServerMgr.h"

#include <map>

namespace Nimbus::DebugRegistry {

namespace {

struct Entries {
    std::map<std::string, FieldReader, std::less<>> fields;
    std::map<std::string, Method, std::less<>> methods;
};

/// The build constants and the developer actions that debug builds offer from the start.
Entries& Registered() {
    // Allocated on first use and not deleted, so a lookup during program exit still finds the
    // tables.
    static Entries* const entries = [] {
        auto* made = new Entries();
        made->fields["Config.CODE_VERSION"] = [] { return Value(std::string(Config::CODE_VERSION)); };
        made->fields["Config.COMPILE_VERSION"] = [] { return Value(std::string(Config::COMPILE_VERSION)); };
        made->fields["Config.LANG"] = [] { return Value(std::string(Config::LANG)); };
        made->methods["CoroutineManager.DumpCoroutines"] = [](ValueSpan) {
            return Value(CoroutineManager::DumpCoroutines());
        };
        made->methods["NBDebugServerMgr.ClearPlatformConfig"] = [](ValueSpan) {
            NBDebugServerMgr::instance().ClearPlatformConfig();
            return Value();
        };
        return made;
    }();
    return *entries;
}

template <class Map>
const typename Map::mapped_type* Find(const Map& map, const std::string& name) {
    const auto found = map.find(name);
    // The pointer leads into the map and stays valid while other names are added, because map
    // nodes do not move.
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

void AddField(const std::string& name, FieldReader reader) {
    // Assignment through the index lets the later entry win; emplace would keep the earlier one.
    Registered().fields[name] = std::move(reader);
}

void AddMethod(const std::string& name, Method method) {
    Registered().methods[name] = std::move(method);
}

const FieldReader* FindField(const std::string& name) {
    return Find(Registered().fields, name);
}

const Method* FindMethod(const std::string& name) {
    return Find(Registered().methods, name);
}

} // namespace Nimbus::DebugRegistry
