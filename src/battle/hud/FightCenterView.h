#pragma once

#include "base/OrderedMap.h"
#include "base/Vector.h"
#include "battle/hud/KillFeed.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"
#include "ui/framework/windows/BaseWindow.h"

#include <array>
#include <deque>

namespace Nimbus {
class Image;
class ImageAssets;
class NBUIEffectContainer;
class Text;
} // namespace Nimbus

namespace Vantor {

struct CharacterPropertyUpdateInfo;

/// The kill feed: a banner with the killer's side and the victims' side and a streak text. Kills of one killer within
/// half a second make one banner, and banners wait for the one shown. Its parts are found in the panel at creation.
class FightCenterView final : public Nimbus::BaseWindow {
public:
    /// One portrait slot of a side.
    struct Avatar {
        Nimbus::Ref<Nimbus::Entity> gameObject;
        Nimbus::Ref<Nimbus::Image> avatarImg;
        Nimbus::Ref<Nimbus::NBUIEffectContainer> effect;
    };

    struct FlowItem {
        static constexpr std::size_t Slots = 5;

        Nimbus::Ref<Nimbus::Entity> gameObject;
        Nimbus::Ref<Nimbus::ImageAssets> bgIA;
        Nimbus::Ref<Nimbus::NBUIEffectContainer> effect;
        Nimbus::Ref<Nimbus::Text> normalText;
        Nimbus::Ref<Nimbus::Text> pentaText;
        std::vector<Avatar> atkAvatars;
        std::vector<Avatar> defAvatars;
    };

    struct WaitData {
        DisplayData displayData;
        Nimbus::RoutineHandle co;
    };

    /// Step 0 of a fight: first blood pending, the banner hidden, nothing waiting.
    void OnFightInit();
    void OnCharacterPropertyUpdate(CharacterPropertyUpdateInfo info);
    void DisplayKillResult(DisplayData data);
    void OnRenderDeep(int deep) override;
    void OnRemoveStage(Nimbus::DisplayObject* node) override;

    const FlowItem& Banner() const { return mFlowItem; }
    bool IsFirstBlood() const { return mIsFirstBlood; }
    const Nimbus::OrderedMap<std::uint32_t, WaitData>& Waits() const { return mWaitData; }
    const std::deque<DisplayData>& Queue() const { return mQueneData; }
    /// What the banner shows now.
    const DisplayData& Shown() const { return m_shown; }

protected:
    void OnCreated() override;

private:
    static Nimbus::Routine WaitToShow(Nimbus::Ref<FightCenterView> self, std::uint32_t killerId);
    static Nimbus::Routine PlayVictimEffect(Nimbus::Ref<Nimbus::NBUIEffectContainer> effect);

    bool IsShowing() const;
    void ShowBanner(DisplayData data);
    void ShowSide(std::vector<Avatar>& slots, const std::vector<std::uint32_t>& avatars, bool victims);
    void StartClosing(std::uint32_t killCount);
    void OnClosed();
    void StopWaiting();
    void Reset();

    FlowItem mFlowItem;
    bool mIsFirstBlood = true;
    Nimbus::OrderedMap<std::uint32_t, WaitData> mWaitData;
    std::deque<DisplayData> mQueneData;
    DisplayData m_shown;
    Nimbus::Vector3 m_bannerScale{1, 1, 1};
    std::vector<Nimbus::TweenPtr> m_closing;
    std::vector<Nimbus::RoutineHandle> m_victimEffects;
};

} // namespace Vantor
