#pragma once

namespace Nimbus {

namespace Lua {
class Binder;
}

/// The developer login, the account platform's body cipher and the overseas account binding.
void BindAccount(Lua::Binder& lua);
/// The account platform: its front, model, records, tools and ciphers.
void BindMartenPlatform(Lua::Binder& lua);
/// Its requests, their replies and the service that sends them.
void BindMartenPlatformWeb(Lua::Binder& lua);
/// The account platform's windows, their signals and mediators, and its facade.
void BindAccountWindows(Lua::Binder& lua);
/// The account platform's entry, bind, welcome, change-account and account-centre windows and their facade.
void BindMartenPlatformCentreWindows(Lua::Binder& lua);

} // namespace Nimbus
