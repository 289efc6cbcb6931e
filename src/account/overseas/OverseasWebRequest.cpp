/*
 * Posts a form to the binding service and turns the answer into a typed reply. Start checks its
 * arguments and launches the Post coroutine, which polls the transfer once a frame, hides the wait
 * message and calls the notification at most once. The wait message is not shown here; that is up
 * to the caller.
 */
#include "account/overseas/OverseasWebRequest.h"

#include "account/MartenPlatform.h"
#include "framework/log/Log.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/web/WebRequest.h"
#include "ui/content/waiting/WaitMsgManager.h"

namespace Nimbus {

namespace {

// Takes copies, because the strings that Start refers to may be gone after the first co_await.
Routine Post(std::string url, std::string postData, OverseasWebRequest::MWWebRequestType reqType,
             OverseasWebRequest::MWNotification notification) {
    const std::shared_ptr<WebRequest> request = WebRequest::Send({.url = std::move(url),
                                                                  .body = std::move(postData),
                                                                  .headers = {std::string("Content-Type: ") + FormType},
                                                                  .timeout = OverseasWebRequest::TimeLimit,
                                                                  .maxBytes = OverseasWebRequest::MaxReplyBytes});
    while (!request->IsDone()) {
        co_await NextFrame();
    }
    // Stands before the error check so that a failed transfer also removes the wait message.
    WaitMsgManager::Instance().Hide(false, OverseasWebRequest::WaitKey);
    if (!request->Error().empty()) {
        Log::Write(LogLevel::ERROR, "A binding-service request failed: {0}", request->Error());
        MartenPlatform::PopTip(request->Error());
        co_return;
    }
    Log::Write(LogLevel::INFO, "{0}", request->Bytes());
    if (!notification) {
        co_return;
    }
    // A null result ends the request quietly, so the notification does not receive null from here.
    if (std::shared_ptr<OverseasWebResponse> reply = MakeOverseasReply(reqType, request->Bytes())) {
        notification(std::move(reply));
    }
}

} // namespace

void OverseasWebRequest::Start(const std::string& url, const std::string& postData, MWWebRequestType reqType,
                               MWNotification notification) {
    if (postData.empty() || url.empty()) {
        Log::Write(LogLevel::ERROR, "OverseasWebRequest, param is null!");
        return;
    }
    CoroutineManager::StartCoroutine(Post(url, postData, reqType, std::move(notification)));
}

} // namespace Nimbus
