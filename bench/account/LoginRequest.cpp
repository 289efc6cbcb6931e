/*
 * Times the building and encrypting of a mail login request against the bare DES and MD5 work, and
 * holds the ratio of the two to at most 2. The keys and host are set once before either loop, so
 * neither loop pays for them.
 */
#include "account/MWWebData.h"
#include "base/Text.h"
#include "base/crypto/Crypto.h"
#include "bench/support/Compare.h"
#include "config/PlatformConfig.h"
#include "framework/log/Log.h"
#include "login/sdk/PlatformSdkManager.h"
#include "platform/core/Engine.h"

using namespace Nimbus;

int main() {
    // The new-registration flag is read from the engine's preferences.
    Engine engine;
    constexpr char AppKey[] = "5a33049a77057c0dbb6a14ad16ee5a2a";
    // Eight characters, because a DES key is eight bytes long.
    constexpr char BodyKey[] = "sandbox8";
    PlatformSdkManager::SetKeys({AppKey, "1027", BodyKey});
    PlatformConfig::instance().WebHost = "http://accounts.test:8107";
    const std::string account = "first.last@mail-box.nimbus.test";
    const std::string password = "pw-reg-44x";

    const auto request = Bench::Repeat([&] {
        const MWUserLogin login(account, password, "", "1027", MWLoginType::kMail);
        benchmark::DoNotOptimize(NBDESCrypto::Encrypt(login.GetPostData(), BodyKey));
    });
    // The same body and sign string, built by hand: the floor of the work itself.
    const MWUserLogin sample(account, password, "", "1027", MWLoginType::kMail);
    const std::string body = sample.GetPostData();
    // The app key follows the last value with no separator, so the text ends in the account and
    // then the key.
    const std::string signText = "game_id=1027&password=" + password + "&username=" + account + AppKey;
    const auto floor = Bench::Repeat([&] {
        benchmark::DoNotOptimize(DesEncrypt(BodyKey, BodyKey, body));
        benchmark::DoNotOptimize(ToHex(Md5(signText)));
    });
    Bench::AtMost("account/login_request_over_des_and_md5", Bench::Ratio(request, floor), 2);
}
