#include "account/MWWebResponse.h"
#include "base/BoundedJson.h"
#include "framework/log/Log.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

using namespace Nimbus;

namespace {

constexpr char BodyKey[] = "sandbox8";

/// A deciphered body enciphers back to the very bytes it came from.
void CheckDecipher(const std::string& bytes) {
    const std::optional<std::string> plain = NBDESCrypto::Decrypt(bytes, BodyKey);
    if (plain && NBDESCrypto::Encrypt(*plain, BodyKey) != bytes) {
        std::abort();
    }
}

/// A login succeeds only with status "0", a token and its record, whose uid is then the account id.
void CheckLogin(const MWWebResponse_Login& reply) {
    if (reply.loginSuccess &&
        (reply.status != "0" || reply.token.empty() || !reply.loginInfo || reply.loginInfo->uid != reply.accountid)) {
        std::abort();
    }
}

} // namespace

/// The first byte picks the reply class; the rest is both a body to decipher and a reply text to read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    CheckDecipher(text);
    constexpr int Kinds = 6;
    switch (data[0] % Kinds) {
    case 0: {
        const MWWebResponse_MailIsRegist reply(text);
        if (reply.IsRegist() && (reply.IsUnRegist() || reply.IsError())) {
            std::abort();
        }
        break;
    }
    case 1: {
        const MWWebResponse_VisitorLogin reply(text, std::make_shared<MWLoginInfo>("dev", MWLoginType::kVisitor,
                                                                                   MWLoginStatus::kExit,
                                                                                   MWPasswordType::kNone, "0", "", ""));
        CheckLogin(reply);
        break;
    }
    case 2: {
        const MWWebResponse_UserRegist reply(text, nullptr);
        if (reply.bSucc != (reply.status == "0")) {
            std::abort();
        }
        break;
    }
    case 3: {
        const MWWebResponse_MailCode reply(text);
        if (reply.IsSucc() == reply.IsError()) {
            std::abort();
        }
        break;
    }
    case 4: {
        const MWWebResponse_SetPassword reply(text, "pw");
        if (reply.password != "pw") {
            std::abort();
        }
        break;
    }
    default: {
        const MWWebResponse_PhoneCode reply(text);
        // A text that is neither empty nor JSON always says why.
        if (!text.empty() && reply.status.empty() && reply.msg.empty() &&
            !ParseBoundedOrderedJson(reply.Data()).is_object()) {
            std::abort();
        }
        break;
    }
    }
    return 0;
}
