#include "login/CredentialStore.h"

#include "base/Files.h"
#include "framework/util/BoundedJson.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Folders.h"
#include "platform/core/Preferences.h"
#include "platform/core/Unsaved.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>

namespace Nimbus::CredentialStore {

namespace {

constexpr char FileName[] = "/credentials.json";

struct Cache {
    std::string path;
    std::map<std::string, std::string> values;
    /// Keys whose plain preference goes once the file holds them.
    std::set<std::string> protecting;
};

/// A file that cannot be read or is not an object is moved out of the way, as damaged preferences are, so that the
/// credentials written from now on reach a file again. It is named, since every credential in it is then missing; the
/// console has the line whatever the log switches say.
void SetAside(const std::string& path, const std::string& fault) {
    const std::string aside = path + ".damaged";
    std::error_code error;
    std::filesystem::remove_all(aside, error);
    std::filesystem::rename(path, aside, error);
    if (error) {
        EngineLog::Error("{0} {1}, so no credential is read from it, and it cannot be set aside: {2}", path, fault,
                         error.message());
        return;
    }
    EngineLog::Error("{0} {1}, so no credential is read from it; it was set aside as {2}", path, fault, aside);
}

/// The file's text; none when there is no file, or when it had to be set aside.
std::optional<std::string> ReadStore(const std::string& path) {
    try {
        return ReadFile(path);
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::no_such_file_or_directory) {
            SetAside(path, "cannot be read (" + error.code().message() + ")");
        }
        return std::nullopt;
    }
}

/// Read again whenever the writable folder changes.
Cache& Current() {
    static Cache cache;
    const std::string path = Folders::Writable() + FileName;
    if (cache.path == path) {
        return cache;
    }
    cache = Cache{path, {}, {}};
    const std::optional<std::string> text = ReadStore(path);
    if (!text) {
        return cache;
    }
    const nlohmann::json stored = ParseBoundedJson(*text);
    if (!stored.is_object()) {
        SetAside(path, "is not a JSON object");
        return cache;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) {
            cache.values[key] = value.get<std::string>();
        }
    }
    return cache;
}

/// What cannot be written stays in memory, and is written again until it is.
bool Write(Cache& cache) {
    try {
        FileReplacer file(cache.path, FileReplacer::Access::OwnerOnly);
        file.Write(nlohmann::json(cache.values).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        file.Commit();
    } catch (const std::system_error& error) {
        const std::string path = cache.path;
        // A store of another writable folder has nothing left to write here.
        Unsaved::Failed(path, error, [path] {
            Cache& current = Current();
            return current.path != path || Write(current);
        });
        return false;
    }
    Unsaved::Saved(cache.path);
    for (const std::string& key : std::exchange(cache.protecting, {})) {
        Preferences::Remove(key);
    }
    return true;
}

} // namespace

std::optional<std::string> Get(const std::string& key) {
    const Cache& cache = Current();
    const auto found = cache.values.find(key);
    return found == cache.values.end() ? std::nullopt : std::optional(found->second);
}

bool Set(const std::string& key, const std::string& value) {
    Cache& cache = Current();
    cache.values[key] = value;
    return Write(cache);
}

void Remove(const std::string& key) {
    Cache& cache = Current();
    cache.protecting.erase(key);
    if (cache.values.erase(key) > 0) {
        Write(cache);
    }
}

std::string Lookup(const std::string& key) {
    if (std::optional<std::string> value = Get(key)) {
        return std::move(*value);
    }
    return Preferences::GetText(key);
}

bool Protect(const std::string& key, const std::string& value) {
    Current().protecting.insert(key);
    return Set(key, value);
}

} // namespace Nimbus::CredentialStore
