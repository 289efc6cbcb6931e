#include "account/MWLoginHistory.h"

#include "account/MartenPlatformTools.h"
#include "base/Files.h"
#include "base/Numbers.h"
#include "framework/log/Log.h"
#include "framework/util/engine/FileHelper.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>
#include <system_error>

namespace Nimbus {

namespace {

constexpr std::size_t KeyLength = 32;

bool IsHistoryKey(std::string_view key) {
    return key.size() == KeyLength &&
           std::ranges::all_of(key, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
}

template <class Enum>
std::optional<Enum> EnumOf(const pugi::xml_node& node, const char* name) {
    const std::optional<std::uint32_t> value = ParseNumber<std::uint32_t>(node.attribute(name).value());
    return value ? std::optional<Enum>(static_cast<Enum>(*value)) : std::nullopt;
}

std::string Decimal(auto value) {
    return std::to_string(static_cast<std::uint32_t>(value));
}

/// None when a number does not parse or the password does not decipher.
std::shared_ptr<MWLoginInfo> ReadRecord(const pugi::xml_node& node, std::string_view key) {
    const auto loginType = EnumOf<MWLoginType>(node, "MWLoginType");
    const auto loginStatus = EnumOf<MWLoginStatus>(node, "MWLoginStatus");
    const auto pwType = EnumOf<MWPasswordType>(node, "MWPasswordType");
    std::optional<std::string> password = MartenPlatformTools::Decrypt(node.attribute("PW").value(), key);
    if (!loginType || !loginStatus || !pwType || !password) {
        return nullptr;
    }
    return std::make_shared<MWLoginInfo>(node.attribute("ACC").value(), *loginType, *loginStatus, *pwType,
                                         std::move(*password), node.attribute("ServerName").value(),
                                         node.attribute("UID").value());
}

/// One owner-only copy beside the file, so that what could not be read is not lost to the next write.
void KeepDamaged(const std::string& text) {
    try {
        FileReplacer copy(MWLoginHistory::Path() + MWLoginHistory::DamagedSuffix, FileReplacer::Access::OwnerOnly);
        copy.Write(text);
        copy.Commit();
    } catch (const std::system_error& error) {
        Log::Write(LogLevel::ERROR, "The damaged login history cannot be kept: {0}", error.what());
    }
}

} // namespace

void MWLoginHistory::SetKey(std::string key) {
    m_key = IsHistoryKey(key) ? std::move(key) : std::string();
}

bool MWLoginHistory::HasKey() {
    return !m_key.empty();
}

std::string MWLoginHistory::Path() {
    return PathHelper::persistentDataPath() + "/" + FileName;
}

Routine MWLoginHistory::LoadXML() {
    EnsureLoaded();
    co_await NextFrame();
}

void MWLoginHistory::EnsureLoaded() {
    if (m_isXMLLoad) {
        return;
    }
    m_isXMLLoad = true;
    history.clear();
    if (!HasKey()) {
        Log::Write(LogLevel::WARN, "The login history key is not set: the history is kept in memory only");
        return;
    }
    std::optional<std::string> text;
    try {
        text = TryReadFile(Path());
    } catch (const std::system_error& error) {
        Log::Write(LogLevel::ERROR, "The login history cannot be read: {0}", error.what());
    }
    if (text) {
        Read(*text);
    }
}

void MWLoginHistory::Read(const std::string& text) {
    pugi::xml_document document;
    // A document cut short keeps the elements read before the break.
    bool damaged = !document.load_buffer(text.data(), text.size());
    const pugi::xml_node players = document.child("players");
    damaged = damaged || !players;
    int position = 0;
    for (const pugi::xml_node& node : players.children()) {
        ++position;
        std::shared_ptr<MWLoginInfo> record = node.type() == pugi::node_element ? ReadRecord(node, m_key) : nullptr;
        if (!record) {
            damaged = true;
            Log::Write(LogLevel::ERROR, "Stored login record {0} is damaged and skipped", position);
            continue;
        }
        const std::string account = record->account;
        history.erase(account);
        history[account] = std::move(record);
    }
    if (damaged) {
        KeepDamaged(text);
    }
}

void MWLoginHistory::Record() {
    EnsureLoaded();
    if (!HasKey()) {
        return;
    }
    pugi::xml_document document;
    pugi::xml_node players = document.append_child("players");
    for (const auto& [account, record] : history) {
        pugi::xml_node player = players.append_child("player");
        player.append_attribute("ACC") = record->account.c_str();
        player.append_attribute("PW") = MartenPlatformTools::Encript(record->password, m_key).c_str();
        player.append_attribute("MWLoginType") = Decimal(record->loginType).c_str();
        player.append_attribute("MWLoginStatus") = Decimal(record->loginStatus).c_str();
        player.append_attribute("MWPasswordType") = Decimal(record->pwType).c_str();
        player.append_attribute("ServerName") = record->serverName.c_str();
        player.append_attribute("UID") = record->uid.c_str();
    }
    std::ostringstream text;
    document.save(text);
    try {
        FileReplacer file(Path(), FileReplacer::Access::OwnerOnly);
        file.Write(text.str());
        file.Commit();
    } catch (const std::system_error& error) {
        Log::Write(LogLevel::ERROR, "The login history cannot be written: {0}", error.what());
    }
}

void MWLoginHistory::AddUser(const std::shared_ptr<MWLoginInfo>& record) {
    if (!record) {
        return;
    }
    EnsureLoaded();
    history.erase(record->account);
    history[record->account] = record;
    Record();
}

void MWLoginHistory::RemoveUser(const std::string& account) {
    EnsureLoaded();
    if (history.erase(account)) {
        Record();
    }
}

std::shared_ptr<MWLoginInfo> MWLoginHistory::GetLastUser() const {
    return history.empty() ? nullptr : std::prev(history.end())->second;
}

void MWLoginHistory::ExitLastUser() {
    EnsureLoaded();
    if (const std::shared_ptr<MWLoginInfo> last = GetLastUser()) {
        last->SetLoginStatus(MWLoginStatus::kExit);
        Record();
    }
}

} // namespace Nimbus
