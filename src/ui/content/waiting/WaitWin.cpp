/*
 * Drives the wait window from opening to closing. Enabling it reads the request and calls Show,
 * which hides the parts and starts the Delay routine; that routine reveals them and, after the
 * rest of the time, closes the window. While isEnable is set, each update turns the ring and moves
 * the logo's fade on by one step. The parts and pictures must have been gathered by onAwake first,
 * and a part that was not found is skipped.
 */
#include "ui/content/waiting/WaitWin.h"

#include "platform/core/EngineLog.h"
#include "platform/core/Fields.h"
#include "platform/core/Time.h"
#include "platform/core/Wait.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/text/Text.h"
#include "ui/framework/windows/NBWindowManager.h"

#include <glm/gtc/quaternion.hpp>

namespace Nimbus {

namespace {

constexpr Vector3 Forward{0, 0, 1};

void SetShown(const Ref<Entity>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

} // namespace

void WaitWin::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Add("isEnable", &WaitWin::isEnable);
    fields.Add("curIndex", &WaitWin::curIndex);
    fields.Add("playHide", &WaitWin::playHide);
}

void WaitWin::onAwake() {
    Entity& self = GetEntity();
    m_logo = self.FindChild("logo");
    m_logoout = self.FindChild("logoout");
    m_mask = self.FindChild("Mask");
    if (Entity* des = self.FindChild("des")) {
        m_des = des->GetComponent<Text>();
    }
    if (m_logo) {
        const std::size_t count = m_logo->Children().size();
        // Pictures are found by child name, counting from "1". With children "1", "3" and "bg" the
        // loop tries 1 to 3 and lists two pictures, so a list index need not match a name.
        for (std::size_t i = 1; i <= count; ++i) {
            Entity* child = m_logo->FindChild(std::to_string(i));
            Image* image = child ? child->GetComponent<Image>() : nullptr;
            if (image) {
                imgList.emplace_back(image);
            }
        }
    }
    // The -1 makes PlayImgList return at once when there are no pictures.
    curIndex = imgList.empty() ? -1 : 0;
}

void WaitWin::onEnable() {
    const auto request = data().AsObject<WaitWinData>();
    if (!request) {
        EngineLog::Error("The wait window {0} was opened without WaitWinData", GetEntity().Path());
        return;
    }
    Show(request->des, request->delay);
    // This has to follow Show, which has just hidden the parts.
    if (request->imediate) {
        Reset(true);
    }
}

void WaitWin::onDisable() {
    m_closing.Stop();
}

void WaitWin::Show(const std::string& des, std::uint32_t delay) {
    m_DelayClose = delay;
    if (m_des) {
        m_des->SetText(des);
    }
    Reset(false);
    // An earlier routine still waiting would close the window by the old delay.
    m_closing.Stop();
    m_closing = StartRoutine(Delay());
}

void WaitWin::Reset(bool enable) {
    isEnable = enable;
    SetShown(m_logo, enable);
    SetShown(m_logoout, enable);
    SetShown(m_mask, enable);
}

Routine WaitWin::Delay() {
    co_await Seconds(static_cast<float>(m_DelayShow));
    Reset(true);
    // Unsigned, as the openers expect: a delay of 0 waits some 136 years.
    const std::uint32_t rest = m_DelayClose - m_DelayShow;
    // The second already waited counts towards the delay: with 5 and 1 the rest is 4, so the
    // window closes after 5 seconds in all.
    co_await Seconds(static_cast<float>(rest));
    NBWindowManager::instance().Close(this);
}

void WaitWin::onUpdate() {
    if (!isEnable) {
        return;
    }
    if (m_logoout) {
        Transform& ring = m_logoout->GetTransform();
        const float degrees = RotateSpeed * Time::Delta();
        // Multiplying on the right turns the ring about its own axis. A frame of 0.02 seconds
        // gives -2 degrees.
        ring.SetLocalRotation(ring.LocalRotation() * glm::angleAxis(glm::radians(degrees), Forward));
    }
    PlayImgList();
}

void WaitWin::PlayImgList() {
    if (curIndex < 0 || curIndex >= static_cast<int>(imgList.size())) {
        return;
    }
    Image* image = imgList[static_cast<std::size_t>(curIndex)].Get();
    if (!image) {
        return;
    }
    const float sign = playHide ? -1.0f : 1.0f;
    Color color = image->GetColor();
    // The step is per update and not scaled by time: fading from 1 to 0.3 takes about 14 updates,
    // while the scale shrinks by about 0.35.
    color.a += sign * colorSpeed;
    image->SetColor(color);
    Transform& transform = image->GetEntity().GetTransform();
    const float scale = transform.LocalScale().x + sign * scaleSpeed;
    transform.SetLocalScale({scale, scale, 1});
    if (color.a < ShownAlpha && color.a > HiddenAlpha) {
        return;
    }
    ++curIndex;
    if (curIndex >= static_cast<int>(imgList.size())) {
        curIndex = 0;
        // The direction turns only after the last picture, so they fade out one after another and
        // then come back in the same order.
        playHide = !playHide;
    }
}

} // namespace Nimbus
