#include "account/MartenPlatformService.h"
#include "framework/log/Log.h"
#include "login/sdk/PlatformSdkManager.h"
#include "platform/core/Engine.h"

#include <cstdlib>

using namespace Nimbus;

namespace {

constexpr char BodyKey[] = "sandbox8";
/// The types 0 to 10, so that the two without a reply come too.
constexpr int TypeCount = 11;

std::shared_ptr<void> ExtraOf(MWWebRequestType type) {
    if (type == MWWebRequestType::kSetPassword) {
        return std::make_shared<std::string>("pw-f1");
    }
    return std::make_shared<MWLoginInfo>("dev-f2", MWLoginType::kVisitor, MWLoginStatus::kExit, MWPasswordType::kNone,
                                         "0", "", "");
}

} // namespace

/// The bytes of an account-service answer as they arrive from the web, read as the request reads them. The first byte
/// picks the type and whether the rest comes enciphered, as the service sends it, or as it is: any answer gives a
/// reply of its own type, none for the types without one, or nothing for bytes that do not decipher.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        PlatformSdkManager::SetKeys({"5ab1c0de77f04e2391a8d6c3b2e1f094", "1027", BodyKey});
        // Kept lines would grow with every input, and the leak checker would then look after each one. The log's set-up
        // reads the device's id from the engine's preferences.
        static const Engine engine;
        Log::Init("", "", "", 0, 0, LogLevel::END, 0);
        return true;
    }();
    (void)ready;
    if (size == 0) {
        return 0;
    }
    const auto type = static_cast<MWWebRequestType>(data[0] % TypeCount);
    const bool enciphered = (data[0] / TypeCount) % 2 == 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string bytes = enciphered ? NBDESCrypto::Encrypt(rest, BodyKey) : rest;
    const std::optional<std::shared_ptr<MWWebResponse>> reply = MWWebRequest::ReadReply(type, bytes, ExtraOf(type));
    if (enciphered && !reply) {
        std::abort();
    }
    const bool hasReply = type != MWWebRequestType::kInvalid && static_cast<int>(type) < TypeCount - 1;
    if (reply && (*reply != nullptr) != hasReply) {
        std::abort();
    }
    if (reply && *reply && (*reply)->requestType != type) {
        std::abort();
    }
    if (reply && (type == MWWebRequestType::kVisitorLogin || type == MWWebRequestType::kUsetLogin) &&
        MartenPlatformService::instance().loginWaiter.nextActiveTime != 0) {
        std::abort();
    }
    MartenPlatformService::instance().loginWaiter.RetsetNextActiveTime();
    return 0;
}
