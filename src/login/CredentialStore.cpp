#include "login/CredentialStore.h"

#include "base/Files.h"
#include "framework/log/front/LogSystem.h"
#include "platform/core/Folders.h"
#include "platform/core/Preferences.h"

#include <nlohmann/json.hpp>

#include <map>

namespace Nimbus::CredentialStore {

namespace {

constexpr char FileName[] = "/credentials.json";

struct Cache {
    std::string path;
    std::map<std::string, std::string> values;
};

/// Read again whenever the writable folder changes.
Cache& Current() {
    static Cache cache;
    const std::string path = Folders::Writable() + FileName;
    if (cache.path == path) {
        return cache;
    }
    cache = Cache{path, {}};
    const std::optional<std::string> text = TryReadFile(path);
    if (!text) {
        return cache;
    }
    const nlohmann::json stored = nlohmann::json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        LogSystem::Error("{0} is not a JSON object, so no credential is read from it", path);
        return cache;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) {
            cache.values[key] = value.get<std::string>();
        }
    }
    return cache;
}

bool Write(const Cache& cache) {
    try {
        FileReplacer file(cache.path, FileReplacer::Access::OwnerOnly);
        file.Write(nlohmann::json(cache.values).dump());
        file.Commit();
        return true;
    } catch (const std::exception& error) {
        LogSystem::Error("The protected storage cannot be written: {0}", error.what());
        return false;
    }
}

} // namespace

std::optional<std::string> Get(const std::string& key) {
    const Cache& cache = Current();
    const auto found = cache.values.find(key);
    return found == cache.values.end() ? std::nullopt : std::optional(found->second);
}

bool Set(const std::string& key, const std::string& value) {
    Cache& cache = Current();
    const std::optional<std::string> former = Get(key);
    cache.values[key] = value;
    if (Write(cache)) {
        return true;
    }
    LogSystem::Error("\"{0}\" is not kept in the protected storage", key);
    if (former) {
        cache.values[key] = *former;
    } else {
        cache.values.erase(key);
    }
    return false;
}

void Remove(const std::string& key) {
    Cache& cache = Current();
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
    if (!Set(key, value)) {
        return false;
    }
    Preferences::Remove(key);
    return true;
}

} // namespace Nimbus::CredentialStore
