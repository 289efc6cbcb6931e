/*
 * Writes stub files for everything that `BindClient` exposes to Lua, into a folder given on the
 * command line. The bindings are made first, then turned into file texts by name, and
 * `WriteFolder` brings the folder into line with them.
 */
#include "app/GameInstanceBindings.h"
#include "base/Files.h"
#include "lua/Binder.h"
#include "lua/LuaScriptManager.h"
#include "lua/Stubs.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

using namespace Nimbus;

namespace {

/// Rewrites only the files that changed, and deletes the stubs of what is no longer bound.
void WriteFolder(const std::string& folder, const std::map<std::string, std::string>& files) {
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Looks only at `.lua` entries directly in the folder; subfolders are not searched and
        // files of other kinds stay.
        if (entry.path().extension() == ".lua" && !files.contains(name)) {
            std::filesystem::remove(entry.path());
        }
    }
    for (const auto& [name, text] : files) {
        const std::string path = folder + "/" + name;
        // A file that already has this text is not written, so it keeps its modification time.
        if (TryReadFile(path) != text) {
            WriteFile(path, text);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string folder;
    CLI::App program("Writes what the client's scripts can reach as annotation stubs for Lua language servers.");
    program.add_option("folder", folder, "The folder of the stubs; other .lua files in it are deleted")->required();
    CLI11_PARSE(program, argc, argv);
    try {
        // Bound as the client binds, into the machine that the manager makes.
        LuaScriptManager::instance();
        Lua::Binder binder;
        BindClient(binder);
        // All texts are ready before the folder is touched, so a failure in binding leaves the old
        // stubs in place.
        const std::map<std::string, std::string> files = Lua::WriteStubs();
        WriteFolder(folder, files);
        std::cout << "nimbus-lua-stubs: " << files.size() << " files in " << folder << '\n';
    } catch (const std::exception& error) {
        std::cerr << "nimbus-lua-stubs: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
