#pragma once

#include <cstdint>
#include <string>

namespace Nimbus {

/// The front of the account platform: here only what the developer login and the overseas binding use of it.
class MartenPlatform {
public:
    /// The login type that an account-platform login reports to the SDK bridge.
    static constexpr std::int16_t SDK_QUARTO = 700;

    /// The SDK bridge's game id and application key; its keys before the bridge is made.
    static std::string GetGameId();
    static std::string GetAppKey();
    /// A floating message for the player.
    static void PopTip(const std::string& text);
    /// True only when the account's stored flag is exactly "isNew".
    static bool GetIsNewRegist(const std::string& account);
    static void SetIsNewRegist(const std::string& account, bool isNew);
};

} // namespace Nimbus
