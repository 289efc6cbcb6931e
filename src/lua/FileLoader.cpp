/*
 * Takes over how scripts load other scripts, by searching a list of folders. `Install` runs a
 * small Lua chunk that points `loadfile`, `dofile` and `require` at `Load`, which turns a name
 * into a relative path and compiles the first copy that it can read. Folders added by callers come
 * before the two from `LuaConst`. The Lua closure keeps the loader's bare address, so the loader
 * must outlive the Lua state.
 */
#include "lua/FileLoader.h"

#include "base/Files.h"
#include "base/Text.h"
#include "lua/LuaScriptManager.h"
#include "lua/Machine.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Folders.h"

#include <algorithm>
#include <filesystem>

namespace Nimbus::Lua {

namespace {

constexpr std::string_view Extension = ".lua";

// In Lua 5.1 the first of `package.loaders` serves `package.preload` and stays. One function is
// assigned to three slots, so it takes slot 2, and slots 3 and 4 become nil. A loader that finds
// nothing returns text, which `require` adds to its error.
constexpr const char* Installer = R"lua(
local load = ...
local error = error
loadfile = load
function dofile(name)
    local chunk, places = load(name)
    return (chunk or error("script '" .. name .. "' not found:" .. places, 2))()
end
local loaders = package.loaders
loaders[2], loaders[3], loaders[4] = function(name)
    local chunk, places = load(name)
    return chunk or places
end
)lua";

/// The text of the script at `path`, or nothing when there is none. One that is there but cannot be read is named,
/// since the next folder's older copy then runs in its place.
std::optional<std::string> ReadScript(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) {
        return std::nullopt;
    }
    try {
        if (!std::filesystem::is_regular_file(status)) {
            const bool folder = std::filesystem::is_directory(status);
            throw std::system_error(
                std::make_error_code(folder ? std::errc::is_a_directory : std::errc::invalid_argument), path);
        }
        return ReadFile(path);
    } catch (const std::system_error& failure) {
        EngineLog::Error("The script {0} cannot be read, and another folder's copy is used: {1}", path, failure.what());
        return std::nullopt;
    }
}

} // namespace

void FileLoader::AddSearchPath(const std::string& folder) {
    // Order is priority, and a folder added again keeps its first place.
    if (std::ranges::count(m_folders, folder) == 0) {
        m_folders.push_back(folder);
    }
}

void FileLoader::RemoveSearchPath(const std::string& folder) {
    std::erase(m_folders, folder);
}

void FileLoader::Install(State state) {
    luaL_loadstring(state, Installer);
    lua_pushlightuserdata(state, this);
    const lua_CFunction load = [](State caller) {
        const auto* loader = static_cast<const FileLoader*>(lua_touserdata(caller, lua_upvalueindex(1)));
        return Raising(caller, [&] { return loader->Load(caller, ReadText(caller, 1)); });
    };
    lua_pushcclosure(state, load, 1);
    lua_call(state, 1, 0);
}

int FileLoader::Load(State state, std::string_view name) const {
    // The suffix goes before dots become slashes: `ui.main.lua` gives `ui/main.lua`, where it
    // would otherwise give `ui/main/lua.lua`.
    if (name.ends_with(Extension)) {
        name.remove_suffix(Extension.size());
    }
    const std::string file = ReplaceAll(name, ".", "/") + std::string(Extension);
    if (!StaysInsideFolder(file)) {
        throw std::invalid_argument(Format("'{0}' is not the name of a script", name));
    }
    std::vector<std::string> folders = m_folders;
    folders.insert(folders.end(), {LuaConst::Get().luaResDir, LuaConst::Get().luaDir});
    std::string places;
    for (const std::string& folder : folders) {
        const std::string root = Folders::ToFilePath(folder) + "/";
        // Packages hold their files under lower-case paths.
        const std::string path = root + (FileExists(root + file) ? file : ToLower(file));
        if (const std::optional<std::string> source = ReadScript(path)) {
            // A copy that does not compile ends the search, unlike one that cannot be read. The
            // `@` marks the chunk name as a file name, so Lua's messages show the relative path.
            if (luaL_loadbuffer(state, source->data(), source->size(), ("@" + file).c_str()) != 0) {
                // An installed copy may be cut short or damaged, so the message says which copy it was.
                throw LuaError(Format("The script {0} does not load: {1}", path, ReadText(state, lua_gettop(state))));
            }
            return 1;
        }
        places += Format("\n\tno file '{0}'", root + file);
    }
    PushNil(state);
    PushText(state, places);
    return 2;
}

} // namespace Nimbus::Lua
