#pragma once

#include "account/MWLoginInfo.h"
#include "base/OrderedMap.h"
#include "platform/core/Routine.h"

#include <memory>
#include <string>

namespace Nimbus {

/// Every account that logged in on this device, in order of last login, kept in "MWPlayers.xml" with the passwords
/// enciphered under the history key. Without a valid key the history lives in memory only and the file is left
/// alone. Main thread only.
class MWLoginHistory final {
public:
    using Map = OrderedMap<std::string, std::shared_ptr<MWLoginInfo>>;

    static constexpr char FileName[] = "MWPlayers.xml";
    /// Where a damaged file is kept, beside it.
    static constexpr char DamagedSuffix[] = ".damaged";

    /// The history key from the shipped keys: 32 lowercase letters and digits, else none.
    static void SetKey(std::string key);
    static bool HasKey();
    /// The file in the persistent data folder.
    static std::string Path();

    /// Reads the file on its first run, then yields once; a later run leaves the map as it is.
    Routine LoadXML();
    /// Reads the file if this run has not; every change calls it first, so that none erases what is stored.
    void EnsureLoaded();
    /// Writes the whole map beside the file, owner-only, and renames it over the file. A failure is logged.
    void Record();
    /// Puts the record last, in place of any earlier record of its account.
    void AddUser(const std::shared_ptr<MWLoginInfo>& record);
    void RemoveUser(const std::string& account);
    std::shared_ptr<MWLoginInfo> GetLastUser() const;
    /// Marks the last user logged out.
    void ExitLastUser();
    std::size_t GetHistoryCount() const { return history.size(); }

    Map history;
    bool m_isXMLLoad = false;

private:
    void Read(const std::string& text);

    static inline std::string m_key;
};

} // namespace Nimbus
