/*
 * Resolves four folders and turns addresses into plain paths. Each folder is an override behind
 * its own mutex, with a default worked out while the override is empty. The package default and
 * the "!assets" prefix both ask for the installation, so overriding that moves them too.
 */
#include "platform/core/Folders.h"

#include "base/Text.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace Nimbus::Folders {

namespace {

constexpr std::string_view FileScheme = "file://";

class Setting {
public:
    std::string Or(std::string (*fallback)()) const {
        std::unique_lock lock(m_mutex);
        if (!m_path.empty()) {
            return m_path;
        }
        // Unlocked first, so that a fallback which asks another setting, as the package's does,
        // never holds two locks at once.
        lock.unlock();
        return fallback();
    }

    void Set(std::string_view path) {
        // An empty path stays empty, which `Or` reads as unset. From "/srv", "data/../pkg/"
        // becomes "/srv/pkg/" and then loses its slash.
        std::string absolute = path.empty() ? "" : std::filesystem::absolute(path).lexically_normal().string();
        if (absolute.size() > 1 && absolute.back() == '/') {
            absolute.pop_back();
        }
        const std::lock_guard lock(m_mutex);
        m_path = std::move(absolute);
    }

private:
    mutable std::mutex m_mutex;
    std::string m_path;
};

Setting g_installation;
Setting g_package;
Setting g_writable;
Setting g_cache;

std::string XdgFolder(const char* variable, const char* underHome) {
    const char* folder = std::getenv(variable);
    // A relative or empty variable is passed over for the folder under HOME.
    if (folder && folder[0] == '/') {
        return std::string(folder) + "/nimbus";
    }
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + underHome + "/nimbus";
}

} // namespace

std::string Installation() {
    return g_installation.Or([] {
        static const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        return folder;
    });
}

std::string Package() {
    return g_package.Or([] { return Installation() + "/package"; });
}

std::string Writable() {
    return g_writable.Or([] { return XdgFolder("XDG_DATA_HOME", "/.local/share"); });
}

std::string Cache() {
    return g_cache.Or([] { return XdgFolder("XDG_CACHE_HOME", "/.cache"); });
}

void SetInstallation(std::string_view path) {
    g_installation.Set(path);
}

void SetPackage(std::string_view path) {
    g_package.Set(path);
}

void SetWritable(std::string_view path) {
    g_writable.Set(path);
}

void SetCache(std::string_view path) {
    g_cache.Set(path);
}

bool IsFileAddress(std::string_view address) {
    return EqualsIgnoreCase(address.substr(0, FileScheme.size()), FileScheme);
}

std::string ToFilePath(std::string_view address) {
    if (IsFileAddress(address)) {
        address.remove_prefix(FileScheme.size());
    }
    const std::string inside = Installation() + "!assets";
    // The "/" keeps names such as "!assets2" out. With the installation at "/opt/n" and the
    // default package, "/opt/n!assets/a.png" gives "/opt/n/package/a.png".
    if (address == inside || address.starts_with(inside + "/")) {
        return Package().append(address.substr(inside.size()));
    }
    return std::string(address);
}

} // namespace Nimbus::Folders
