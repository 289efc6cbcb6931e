#pragma once

#include <string>

/// The login routes that an account and its entry word choose, shared by the account window and the server list's
/// confirmation. Main thread only.
namespace Nimbus::LoginRoutes {

/// The SDK command type of a login by account id and token.
inline constexpr int TokenLogin = 701;

/// The account word enters with an account login, the developer password starts the developer login, and any other
/// word is taken as a token for a login by account id and token.
void EnterByEntryWord(const std::string& shown, const std::string& server, const std::string& account,
                      const std::string& word);
/// The token, "_", the account id, "_" and the sign that the token login sends as its login text.
std::string TokenLoginText(const std::string& account, const std::string& token);

} // namespace Nimbus::LoginRoutes
