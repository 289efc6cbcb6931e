#pragma once

#include "config/IniDocument.h"
#include "framework/signals/SignalSet.h"
#include "platform/core/Routine.h"

#include <map>

namespace Nimbus {

/// Build constants.
struct Config {
    static constexpr std::string_view CODE_VERSION = "1.1";
    static constexpr std::string_view COMPILE_VERSION = "2015-08-29 11:51:48";
    static constexpr std::string_view LANG = "cn";
    static constexpr bool SHOW_BLOOD = true;
};

class NBConfigSignal final : public SignalSet {
public:
    /// The key of a setting and its new value.
    Signal<std::string, Value>& ValueChange() { return getSignal<std::string, Value>("ValueChange"); }
};

/// A store of INI files by relative path. Each has a shipped layer, which is only read, and over it a persistent one
/// that takes all writes. A path that leaves its folder is logged and opens nothing. Main thread only.
class NBConfig : public Trackable {
public:
    using Documents = std::map<std::string, std::shared_ptr<IniDocument>, std::less<>>;

    /// The general store, for the scripts.
    static NBConfig& instance();
    /// One for all stores.
    static NBConfigSignal& signal();

    virtual ~NBConfig() = default;

    /// Starts a routine; poll `IsLoadDone`. Layers that are open already stay as they are.
    void Load(std::string path, bool RunModel, bool needFindInPersistentPath, bool isResourcePath);
    bool IsLoadDone() const { return m_isLoadDone; }
    void Open(const std::string& path, bool RunModel);
    void Close(const std::string& path, bool isSave);
    /// False if the file is not open, or if it cannot be written: the document then keeps its values, and is written
    /// again until it is (`Unsaved`).
    bool Flush(const std::string& path);

    bool IsKeyExists(const std::string& path, const std::string& section, const std::string& key,
                     bool bOnlyChekPersistentInis) const;
    /// Here the shipped layer wins, and the two are never merged.
    std::optional<IniSection> ReadSectionValues(const std::string& path, const std::string& section) const;

    /// For the types of `FromIniText`. A value that does not parse gives the default, not the shipped value.
    template <class T>
    T ReadValue(const std::string& path, const std::string& section, const std::string& key, T defaultValue) const {
        const std::optional<std::string> text = ReadText(path, section, key);
        return text ? FromIniText<T>(*text).value_or(defaultValue) : defaultValue;
    }

    /// Reaches the file with `Flush`.
    template <class T>
    void WriteValue(const std::string& path, const std::string& section, const std::string& key, const T& value) {
        if (IniDocument* document = Find(persistentInis, path)) {
            document->Write(section, key, ToIniText(value));
        }
    }

protected:
    /// Closes the file without saving, loads it, and ends when that is done.
    Routine Reload(std::string path, bool needFindInPersistentPath = false, bool isResourcePath = true);
    std::string ReadString(const std::string& path, const std::string& section, const std::string& key,
                           std::string defaultValue = {}) const;

    Documents persistentInis;
    Documents streamingInis;

private:
    static IniDocument* Find(const Documents& documents, std::string_view path);

    Routine LoadIEnumerator(std::string path, bool RunModel, std::string url);
    void OpenLayers(const std::string& path, const std::optional<std::string>& shippedText);
    std::optional<std::string> ReadText(const std::string& path, const std::string& section,
                                        const std::string& key) const;

    bool m_isLoadDone = false;
};

} // namespace Nimbus
