/*
 * Turns the text of a binding reply into a typed object, chosen by the kind of request it answers.
 * MakeOverseasReply builds the object: the base constructor stores the unescaped text first, and
 * the derived constructors then parse that stored copy. The two account queries read it as JSON
 * through Read, whereas the two binding answers are split as plain text at a space.
 */
#include "account/overseas/replies/OverseasReplies.h"

#include "base/Text.h"
#include "framework/util/JsonTexts.h"
#include "framework/util/StringHelper.h"

namespace Nimbus {

namespace {

using Members = OrderedMap<std::string, std::string>;

} // namespace

OverseasWebResponse::OverseasWebResponse(const std::string& text) : response(StringHelper::RegexUnescape(text)) {}

bool OverseasAccBindInfo::Read(const std::string& member) {
    // Text that does not parse is treated as an object without members.
    const Members reply = ReadJsonTexts(response).value_or(Members());
    status = MemberText(reply, "status");
    bError = status != "0";
    if (bError) {
        return false;
    }
    // The text of "data" is parsed as JSON in its own right: {"status":"0","data":{"google":"a"}}
    // makes Read("google") true, while an empty "google" makes it false.
    const std::optional<Members> data = ReadJsonTexts(MemberText(reply, "data"));
    return data && !MemberText(*data, member).empty();
}

OverseasAccBindGoogleInfo::OverseasAccBindGoogleInfo(const std::string& text) : OverseasAccBindInfo(text) {
    requestType = MWWebRequestType::kGetBindGoogleAcc;
    bBindGoogle = Read("google");
}

OverseasAccBindFBInfo::OverseasAccBindFBInfo(const std::string& text) : OverseasAccBindInfo(text) {
    requestType = MWWebRequestType::KGetBindFBAcc;
    bBindFB = Read("fb");
}

OverseasBindReply::OverseasBindReply(const std::string& text) : OverseasWebResponse(text) {
    const std::vector<std::string_view> pieces = Split(response, ' ');
    if (pieces.size() == 2) {
        code = pieces[0];
        msg = pieces[1];
    }
}

std::shared_ptr<OverseasWebResponse> MakeOverseasReply(OverseasWebResponse::MWWebRequestType reqType,
                                                       const std::string& text) {
    using MWWebRequestType = OverseasWebResponse::MWWebRequestType;
    std::shared_ptr<OverseasWebResponse> reply;
    switch (reqType) {
    case MWWebRequestType::kGetBindGoogleAcc:
        reply = std::make_shared<OverseasAccBindGoogleInfo>(text);
        break;
    case MWWebRequestType::KGetBindFBAcc:
        reply = std::make_shared<OverseasAccBindFBInfo>(text);
        break;
    case MWWebRequestType::kBindGoogle:
        reply = std::make_shared<OverseasBindGoogle>(text);
        break;
    case MWWebRequestType::KBindFB:
        reply = std::make_shared<OverseasBindFB>(text);
        break;
    default:
        return nullptr;
    }
    // The binding classes set no kind in their constructors, so it is set here. The default case
    // has already returned, so reply is not null.
    reply->requestType = reqType;
    return reply;
}

} // namespace Nimbus
