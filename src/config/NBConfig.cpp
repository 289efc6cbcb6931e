/*
 * Serves settings from two layers per path: the shipped INI file and a saved one in the writable
 * folder. Load reads the shipped file in a coroutine one frame later and Open reads it at once;
 * both end in OpenLayers, which fills the layers and marks the load as done. Single keys are
 * looked up in the saved layer first, whole sections in the shipped layer first. Flush writes the
 * saved layer alone, and a failed write is handed to Unsaved with a way to try again.
 */
#include "config/NBConfig.h"

#include "base/Files.h"
#include "base/Text.h"
#include "config/ServiceInfo.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "framework/singleton/Singleton.h"
#include "platform/core/Folders.h"
#include "platform/core/Unsaved.h"

#include <filesystem>
#include <system_error>

namespace Nimbus {

namespace {

std::string PersistentFile(const std::string& path) {
    return Folders::Writable() + "/resource/" + path;
}

/// A damaged file, say one cut off mid-write by a crash, is not taken for settings.
bool IsText(std::string_view text) {
    // ToValidUtf8 alters broken sequences, so a text that comes back equal had none.
    return text.find('\0') == text.npos && ToValidUtf8(text) == text;
}

/// Moves a damaged or unreadable file out of the way, as the preferences do, so that the defaults take over and are
/// saved again; a file that cannot be moved stays as it is and unused.
void SetAside(const std::string& file, const std::string& fault) {
    const std::string aside = file + ".damaged";
    std::error_code error;
    // The rename replaces an earlier ".damaged" file, so the last one set aside is the one that
    // remains.
    std::filesystem::rename(file, aside, error);
    if (error) {
        throw std::system_error(error, file + " " + fault + ", and cannot be set aside");
    }
    Log::Write(LogLevel::ERROR, "The saved configuration {0} {1}; it was set aside as {2}", file, fault, aside);
}

/// The saved layer's text; empty when there is none, or when the file had to be set aside.
std::string ReadSaved(const std::string& file) {
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) {
        return "";
    }
    std::string text;
    std::string fault;
    // A read error becomes a fault text, so that an unreadable file and a damaged one are set
    // aside in the same way.
    try {
        text = ReadFile(file);
    } catch (const std::system_error& error) {
        fault = "cannot be read (" + error.code().message() + ")";
    }
    if (fault.empty() && IsText(text)) {
        return text;
    }
    SetAside(file, fault.empty() ? "is not text" : fault);
    return "";
}

std::string DevelopmentFile(const std::string& path) {
    return Folders::Installation() + "/[Resources]/" + path;
}

std::string ShippedUrl(const std::string& path, bool runModel, bool findInPersistent, bool isResourcePath) {
    if (!runModel) {
        return "file://" + DevelopmentFile(path);
    }
    // For "a.ini" this is "/a.ini" when the writable folder is searched and the path is not a
    // resource path, otherwise "/resource/a.ini". A copy in the writable folder goes before the
    // one in the package, but is looked for only on request.
    const std::string relative = (findInPersistent && !isResourcePath ? "/" : "/resource/") + path;
    if (findInPersistent && FileExists(Folders::Writable() + relative)) {
        return "File://" + Folders::Writable() + relative;
    }
    return "file://" + Folders::Package() + relative;
}

bool Refuse(const std::string& path) {
    const bool refused = !StaysInsideFolder(path);
    if (refused) {
        Log::Write(LogLevel::ERROR, "The configuration path \"{0}\" leaves its folder", path);
    }
    return refused;
}

} // namespace

NBConfig& NBConfig::instance() {
    return NBSingleton<NBConfig>::instance();
}

// One set of signals for all configuration classes, so a listener has to tell the settings apart
// by the key it is given.
NBConfigSignal& NBConfig::signal() {
    return NBSingleton<NBConfigSignal>::instance();
}

void NBConfig::Load(std::string path, bool RunModel, bool needFindInPersistentPath, bool isResourcePath) {
    // A refused path counts as done, with no layer opened; otherwise Reload would wait for it
    // forever.
    m_isLoadDone = Refuse(path);
    if (!m_isLoadDone) {
        // Built in a statement of its own, because the call below moves the path away and the
        // order in which arguments are evaluated is not fixed.
        const std::string url = ShippedUrl(path, RunModel, needFindInPersistentPath, isResourcePath);
        CoroutineManager::StartCoroutine(LoadIEnumerator(std::move(path), RunModel, url));
    }
}

// The texts are taken by value, as the coroutine goes on after its caller's strings may be gone.
Routine NBConfig::LoadIEnumerator(std::string path, bool RunModel, std::string url) {
    const Life life = GetLife();
    co_await NextFrame();
    // The object may have been destroyed during that frame, so its life is checked before any
    // member is touched.
    if (!*life) {
        co_return;
    }
    std::optional<std::string> text;
    try {
        text = ReadFile(Folders::ToFilePath(url));
    } catch (const std::system_error& error) {
        // The load goes on without the shipped text, so the saved layer still opens and waiting
        // callers are released.
        Log::Write(LogLevel::ERROR, "加载配置错误配置,RunModel:{0},path:{1},Error:{2}", RunModel, url,
                   error.code().message());
    }
    OpenLayers(path, text);
}

// Does its reading before it returns. Unlike Load, it does not look for a newer shipped file in
// the writable folder.
void NBConfig::Open(const std::string& path, bool RunModel) {
    m_isLoadDone = Refuse(path);
    if (m_isLoadDone) {
        return;
    }
    const std::string file = RunModel ? Folders::Installation() + "!assets/resource/" + path : DevelopmentFile(path);
    const std::optional<std::string> text = TryReadFile(Folders::ToFilePath(file));
    if (!text) {
        Log::Write(LogLevel::ERROR, "找不到配置,RunModel:{0}.path:{1}", RunModel, file);
    }
    OpenLayers(path, text);
}

void NBConfig::OpenLayers(const std::string& path, const std::optional<std::string>& shippedText) {
    // A layer that is already open stays as it is, which keeps writes that have not been flushed.
    // To read a file afresh, close it first, as Reload does.
    if (shippedText && !streamingInis.contains(path)) {
        streamingInis[path] = std::make_shared<IniDocument>(*shippedText);
    }
    if (!persistentInis.contains(path)) {
        try {
            // With no saved file this is an empty document, which gives later writes a place to
            // go. The right side is evaluated first, so a throw adds no entry to the map.
            persistentInis[path] = std::make_shared<IniDocument>(ReadSaved(PersistentFile(path)));
        } catch (const std::system_error& error) {
            // Left closed, so that no flush replaces settings that could not be read.
            Log::Write(LogLevel::ERROR, "The saved configuration is not used: {0}", error.what());
        }
    }
    m_isLoadDone = true;
}

void NBConfig::Close(const std::string& path, bool isSave) {
    // Without saving, whatever was written since the last flush is dropped.
    if (isSave) {
        Flush(path);
    }
    streamingInis.erase(path);
    persistentInis.erase(path);
}

bool NBConfig::Flush(const std::string& path) {
    const IniDocument* document = Find(persistentInis, path);
    // The saved layer is not open, so there is nothing to write and nothing to try again.
    if (!document) {
        return false;
    }
    const std::string file = PersistentFile(path);
    try {
        WriteFile(file, document->Text());
    } catch (const std::system_error& error) {
        // The document keeps what was written to it; a closed one has nothing left to save.
        Unsaved::Failed(file, error, [this, life = GetLife(), path] {
            // True means that nothing is left to do: the object is gone, the document was closed,
            // or the write worked this time. The life has to be tested first, since the other two
            // use the object.
            return !*life || !Find(persistentInis, path) || Flush(path);
        });
        return false;
    }
    Unsaved::Saved(file);
    return true;
}

bool NBConfig::IsKeyExists(const std::string& path, const std::string& section, const std::string& key,
                           bool bOnlyChekPersistentInis) const {
    if (!bOnlyChekPersistentInis) {
        return ReadText(path, section, key).has_value();
    }
    const IniDocument* document = Find(persistentInis, path);
    // A key with an empty value exists as well.
    return document && document->Read(section, key);
}

std::optional<IniSection> NBConfig::ReadSectionValues(const std::string& path, const std::string& section) const {
    // The first layer that has the section gives all of it, and the layers are not merged. If the
    // shipped file has "a=1" and the saved one "a=2", the result holds "1", while ReadString gives
    // "2".
    for (const IniDocument* document : {Find(streamingInis, path), Find(persistentInis, path)}) {
        if (auto values = document ? document->ReadSection(section) : std::nullopt) {
            return values;
        }
    }
    return std::nullopt;
}

Routine NBConfig::Reload(std::string path, bool needFindInPersistentPath, bool isResourcePath) {
    // Needed because OpenLayers would keep the open documents. Writes that were not flushed are
    // lost.
    Close(path, false);
    Load(path, ServiceInfo::RunModeConfig, needFindInPersistentPath, isResourcePath);
    while (!IsLoadDone()) {
        co_await NextFrame();
    }
}

std::string NBConfig::ReadString(const std::string& path, const std::string& section, const std::string& key,
                                 std::string defaultValue) const {
    // The default is for a key that neither layer has; one with an empty value gives empty text.
    return ReadText(path, section, key).value_or(std::move(defaultValue));
}

// Gives null for a path that is not open. The map owns the document, so the pointer must not be
// kept beyond Close.
IniDocument* NBConfig::Find(const Documents& documents, std::string_view path) {
    const auto found = documents.find(path);
    return found == documents.end() ? nullptr : found->second.get();
}

std::optional<std::string> NBConfig::ReadText(const std::string& path, const std::string& section,
                                              const std::string& key) const {
    // Decided key by key: a saved value hides the shipped one, and keys that were not saved still
    // come from the shipped file.
    for (const IniDocument* document : {Find(persistentInis, path), Find(streamingInis, path)}) {
        if (auto text = document ? document->Read(section, key) : std::nullopt) {
            return text;
        }
    }
    return std::nullopt;
}

} // namespace Nimbus
