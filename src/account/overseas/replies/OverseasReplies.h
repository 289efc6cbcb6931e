#pragma once

#include "base/Shared.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Nimbus {

/// A reply of the overseas binding service: its text, unescaped, and the kind of request it answers.
class OverseasWebResponse : public Shared {
public:
    enum class MWWebRequestType : std::uint32_t {
        kInvalid = 0,
        kGetBindGoogleAcc = 1,
        KGetBindFBAcc = 2,
        kBindGoogle = 3,
        KBindFB = 4,
    };

    std::string response;
    MWWebRequestType requestType = MWWebRequestType::kInvalid;

protected:
    explicit OverseasWebResponse(const std::string& text);
};

/// Whether the game account is bound to an account of one kind: status "0" and a non-empty member of that kind's
/// name in "data". Any other status is an error.
class OverseasAccBindInfo : public OverseasWebResponse {
public:
    std::string status;
    bool bError = false;

protected:
    using OverseasWebResponse::OverseasWebResponse;

    /// True when the kind's member is bound.
    bool Read(const std::string& member);
};

class OverseasAccBindGoogleInfo final : public OverseasAccBindInfo {
public:
    explicit OverseasAccBindGoogleInfo(const std::string& text);

    bool bBindGoogle = false;
    /// Never filled.
    std::string bindGoogleAcc;
};

class OverseasAccBindFBInfo final : public OverseasAccBindInfo {
public:
    explicit OverseasAccBindFBInfo(const std::string& text);

    bool bBindFB = false;
    /// Never filled.
    std::string bindFBAcc;
};

/// The answer to a binding: a code and a message separated by a space; both stay empty for any other text.
class OverseasBindReply : public OverseasWebResponse {
public:
    explicit OverseasBindReply(const std::string& text);

    std::string code;
    std::string msg;
};

class OverseasBindGoogle final : public OverseasBindReply {
public:
    using OverseasBindReply::OverseasBindReply;
};

class OverseasBindFB final : public OverseasBindReply {
public:
    using OverseasBindReply::OverseasBindReply;
};

/// The reply object of the request kind from the reply text; null for a kind that has none.
std::shared_ptr<OverseasWebResponse> MakeOverseasReply(OverseasWebResponse::MWWebRequestType reqType,
                                                       const std::string& text);

} // namespace Nimbus
