/*
 * Chooses how an entry from account and word proceeds. The configured account word sends the two
 * on unchanged, a developer password goes to the developer login, and any other word is treated as
 * a token and sent with a signature.
 */
#include "login/LoginRoutes.h"

#include "base/Text.h"
#include "base/Value.h"
#include "base/crypto/Crypto.h"
#include "login/LoginPorts.h"
#include "login/LoginSignal.h"
#include "login/LoginWindow.h"
#include "login/LoginWords.h"

namespace Nimbus::LoginRoutes {

std::string TokenLoginText(const std::string& account, const std::string& token) {
    LoginPlatform& platform = LoginPlatform::Get();
    // The application key follows the token with no separator.
    const std::string sign = ToHex(
        Md5("account_id=" + account + "&game_id=" + platform.GetGameId() + "&token=" + token + platform.GetAppKey()));
    return token + "_" + account + "_" + sign;
}

void EnterByEntryWord(const std::string& shown, const std::string& server, const std::string& account,
                      const std::string& word) {
    // The test for an empty word matters when no account word is configured, as two empty texts
    // would otherwise match and take this route.
    if (!word.empty() && word == LoginWords::Get().accountWord) {
        LoginSignal().enterGamge().Dispatch({Value(false), Value(shown), Value(server), Value(account), Value(word)});
        return;
    }
    if (LoginWords::IsDeveloperPassword(word)) {
        DeveloperLogin::Get().LoginTest(account);
        return;
    }
    // Here the fourth value is the signed text and the account moves to fifth place, where the
    // first route has the word. The leading true and the sixth value also set this route apart.
    LoginSignal().enterGamge().Dispatch({Value(true), Value(shown), Value(server), Value(TokenLoginText(account, word)),
                                         Value(account), Value(TokenLogin)});
}

} // namespace Nimbus::LoginRoutes
