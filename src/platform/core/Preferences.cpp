/*
 * Keeps preferences in one JSON object in memory, backed by a file in the writable folder. The
 * free functions reach a single `Store` through the engine; its constructor loads the file.
 * Getters look values up with `Read`, while setters and removals go through `Change`, which marks
 * the store as changed. Setting a value writes nothing by itself: `Save` or the store's destructor
 * writes the whole object, and only if it is marked.
 */
#include "platform/core/Preferences.h"

#include "base/Files.h"
#include "base/Text.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Folders.h"
#include "platform/core/Unsaved.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>

namespace Nimbus::Preferences {

namespace {

using Json = nlohmann::json;

class Store final : public System {
public:
    Store() {
        if (!FileExists(m_path)) {
            return;
        }
        // Parsing is told not to throw. Malformed text gives a discarded value, which is not an
        // object and so ends in the renaming below, as does valid JSON of another kind, such as
        // `[1, 2]`.
        Json stored = Json::parse(TryReadFile(m_path).value_or(""), nullptr, false);
        if (stored.is_object()) {
            // Only numbers and texts are ever stored; anything else reads as absent, and a member nested deep would
            // overrun the stack when it is written back out.
            for (auto& [key, value] : stored.items()) {
                if (value.is_primitive()) {
                    m_values[key] = std::move(value);
                }
            }
            return;
        }
        const std::string aside = m_path + ".damaged";
        std::error_code ignored;
        std::filesystem::rename(m_path, aside, ignored);
        m_complaint = Format("The preferences in {0} are damaged; they were set aside as {1}", m_path, aside);
    }

    /// Nothing is retried once the engine ends: the failure is logged, and the values are lost.
    ~Store() override {
        if (m_changed) {
            // An exception that left a destructor would end the program, hence `Guarded`.
            Guarded([this] { WriteFile(m_path, m_values.dump(1)); });
        }
    }

    static Store& Instance() {
        Store& store = Engine::Get<Store>();
        // Not from the constructor: a log subscriber may itself read preferences.
        if (!store.m_complaint.empty()) {
            // The complaint is emptied before `Write` runs, so a subscriber that reads preferences
            // and comes back here finds nothing to log again.
            EngineLog::Write(LogKind::Error, std::exchange(store.m_complaint, {}));
        }
        return store;
    }

    const Json& Read(const std::string& key) const {
        // Static because a reference to it is returned. Its null fails the type test of every
        // getter and makes `Has` false.
        static const Json absent;
        // Keys are converted the same way for reading and writing, so a malformed key finds what
        // was stored under it. `dump` would throw on invalid UTF-8.
        const auto found = m_values.find(ToValidUtf8(key));
        return found == m_values.end() ? absent : *found;
    }

    // Marks the store before the caller alters anything, so even removing an absent key leads to a
    // write.
    Json& Change() {
        m_changed = true;
        return m_values;
    }

    /// What could not be written stays here, and is tried again until it is.
    bool Save() {
        if (!m_changed) {
            return true;
        }
        try {
            WriteFile(m_path, m_values.dump(1));
            // Reached only when `WriteFile` has returned. A `std::system_error` leaves the mark
            // set, so the result is false and the next `Save` writes again.
            m_changed = false;
            Unsaved::Saved(m_path);
        } catch (const std::system_error& error) {
            Unsaved::Failed(m_path, error, [] { return Preferences::Save(); });
        }
        return !m_changed;
    }

private:
    std::string m_path = Folders::Writable() + "/preferences.json";
    Json m_values = Json::object();
    std::string m_complaint;
    bool m_changed = false;
};

void Set(const std::string& key, Json value) {
    Store::Instance().Change()[ToValidUtf8(key)] = std::move(value);
}

} // namespace

int GetInt(const std::string& key, int fallback) {
    const Json& value = Store::Instance().Read(key);
    // The stored kind is tested, not converted: a 3 from `SetInt` is 3 here, but `GetFloat`
    // answers with its fallback.
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float GetFloat(const std::string& key, float fallback) {
    const Json& value = Store::Instance().Read(key);
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string GetText(const std::string& key, const std::string& fallback) {
    const Json& value = Store::Instance().Read(key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    // JSON has no infinity or NaN; the library would write `null`, which reads as absent in the
    // next run.
    if (!std::isfinite(value)) {
        throw std::invalid_argument(Format("the preference \"{0}\" cannot hold {1}", key, value));
    }
    Set(key, value);
}

void SetText(const std::string& key, const std::string& value) {
    Set(key, ToValidUtf8(value));
}

bool Has(const std::string& key) {
    return !Store::Instance().Read(key).is_null();
}

void Remove(const std::string& key) {
    Store::Instance().Change().erase(ToValidUtf8(key));
}

void RemoveAll() {
    Store::Instance().Change().clear();
}

bool Save() {
    return Store::Instance().Save();
}

} // namespace Nimbus::Preferences
