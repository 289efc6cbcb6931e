#pragma once

#include "base/Value.h"
#include "platform/core/Component.h"

namespace Nimbus {

class LayoutRect;
class NBText;

/// The login background's chat badge: the unread count that the platform reports on "unreadChatGM".
class LoginEffect final : public Component {
public:
    static constexpr char SignalModule[] = "StatisticsSignal";
    static constexpr char UnreadSignal[] = "unreadChatGM";

    static void Describe(Fields& fields);

    /// The first value is the count as an unsigned decimal text; anything else is logged and ignored.
    void OnUnreadChat(const ValueList& values);

    Ref<Entity> chatRedMsg;
    Ref<LayoutRect> chatCountRed;
    Ref<NBText> chatMsgNum;

protected:
    void OnStarted() override;
    void OnDisabled() override;

private:
    struct Listener final : Trackable {};
    std::unique_ptr<Listener> m_listener;
};

} // namespace Nimbus
