#include "account/overseas/replies/OverseasReplies.h"

#include <cstdlib>

using namespace Nimbus;

namespace {

using Type = OverseasWebResponse::MWWebRequestType;

void CheckQuery(const OverseasAccBindInfo& reply, bool bound) {
    if (reply.bError != (reply.status != "0") || (bound && reply.bError)) {
        std::abort();
    }
}

} // namespace

/// The first byte picks the kind of request (0 to 5, two of them without a reply); the rest is the service's reply.
/// A query is an error exactly when its status is not "0", and a binding has a code and a message of one word each,
/// that make up its whole text, or neither.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    constexpr int Kinds = 6;
    const auto type = static_cast<Type>(data[0] % Kinds);
    const std::shared_ptr<OverseasWebResponse> reply =
        MakeOverseasReply(type, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (!reply) {
        if (type != Type::kInvalid && static_cast<int>(type) <= static_cast<int>(Type::KBindFB)) {
            std::abort();
        }
        return 0;
    }
    if (reply->requestType != type) {
        std::abort();
    }
    if (const auto google = std::dynamic_pointer_cast<OverseasAccBindGoogleInfo>(reply)) {
        CheckQuery(*google, google->bBindGoogle);
    } else if (const auto facebook = std::dynamic_pointer_cast<OverseasAccBindFBInfo>(reply)) {
        CheckQuery(*facebook, facebook->bBindFB);
    } else if (const auto binding = std::dynamic_pointer_cast<OverseasBindReply>(reply)) {
        const bool oneWordEach =
            binding->code.find(' ') == std::string::npos && binding->msg.find(' ') == std::string::npos;
        const bool whole = binding->code + " " + binding->msg == binding->response;
        if (!oneWordEach || !(whole || (binding->code.empty() && binding->msg.empty()))) {
            std::abort();
        }
    }
    return 0;
}
