#pragma once

#include "base/Value.h"
#include "platform/core/Component.h"

namespace Nimbus {

class Image;
class LayoutRect;
class NBButton;
class NBText;
class RawImage;
class Texture;

/// The login background: its picture in the player's language, the bug-report and chat buttons, and the chat badge
/// with the unread count that the platform reports on "unreadChatGM".
class LoginEffect final : public Component {
public:
    static constexpr char SignalModule[] = "StatisticsSignal";
    static constexpr char UnreadSignal[] = "unreadChatGM";

    static void Describe(Fields& fields);

    /// The first value is the count as an unsigned decimal text; anything else is logged and ignored.
    void OnUnreadChat(const ValueList& values);
    /// Shows the picture of the current language, when there is one, and starts the button routine.
    void ResetImage();
    void OnClickSendBug();
    void OnClickChatGM();

    Ref<RawImage> image;
    /// One picture per language, each named with its language code.
    std::vector<std::shared_ptr<Texture>> textureList;
    Ref<Entity> effect;
    Ref<NBButton> sendBugBtn;
    Ref<Image> sendBugTex;
    Ref<NBButton> chatGMBtn;
    Ref<Entity> chatRedMsg;
    Ref<LayoutRect> chatCountRed;
    Ref<NBText> chatMsgNum;
    /// Opened by the bug-report button when the configuration names no bug-report address.
    std::string supportPage;
    std::string curLanguage;

protected:
    void OnStarted() override;
    void OnDisabled() override;

private:
    void OnFrame() override;

    struct Listener final : Trackable {};
    std::unique_ptr<Listener> m_listener;
};

} // namespace Nimbus
