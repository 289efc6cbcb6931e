#pragma once

#include "lua/Stack.h"

namespace Nimbus::Lua {

/// Finds script files for `require`, `dofile` and `loadfile`. Used under the machine's lock.
class FileLoader {
public:
    void AddSearchPath(const std::string& folder);
    void RemoveSearchPath(const std::string& folder);

    /// The machine must not outlive this.
    void Install(State state);

private:
    /// Pushes the chunk of "a.b", "a/b" or "a/b.lua"; or nil and where it looked. One that does not load throws, with
    /// the path of the copy that was read.
    int Load(State state, std::string_view name) const;

    std::vector<std::string> m_folders;
};

} // namespace Nimbus::Lua
