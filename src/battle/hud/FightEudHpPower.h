#pragma once

#include "battle/view/NBFightCharacter.h"
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace Nimbus {
class Image;
class ImageAssets;
class LayoutRect;
class NBImageMaterial;
} // namespace Nimbus

namespace Vantor {

/// A fighter's HP, shield and power bars, in its icon and its detail window. Its parts are set in the panel; the
/// fighter is held weakly, so that a reset battle leaves the bars as they were.
class FightEudHpPower final : public Nimbus::Component {
public:
    static void Describe(Nimbus::Fields& fields);

    void SetCharacter(const FightCharacterPtr& character, bool showProcess);
    /// From the fighter's actual attributes; an initial update sets the trailing bar at once.
    void SetHpProgress(bool initial, bool showProcess);
    void SetPowerProgress();

    NBFightCharacter* Character() const { return m_character.lock().get(); }
    float HpWidth() const { return m_hpWidth; }

    Nimbus::Ref<Nimbus::Entity> Process;
    Nimbus::Ref<Nimbus::NBImageMaterial> PowerProgress;
    Nimbus::Ref<Nimbus::Image> HpReduceProgress;
    Nimbus::Ref<Nimbus::LayoutRect> HpReduceRect;
    Nimbus::Ref<Nimbus::ImageAssets> HpIA;
    Nimbus::Ref<Nimbus::LayoutRect> HpRect;
    Nimbus::Ref<Nimbus::Entity> Overlap;
    Nimbus::Ref<Nimbus::LayoutRect> OverlapRect;
    Nimbus::Ref<Nimbus::ImageAssets> OverlapIA;
    /// Shield, physical shield, magic shield.
    std::vector<Nimbus::Ref<Nimbus::LayoutRect>> ShieldRects;

private:
    void RunTrail(float ratio);

    std::weak_ptr<NBFightCharacter> m_character;
    float m_hpWidth = 0;
    Nimbus::TweenPtr m_hpReduceTweener;
};

} // namespace Vantor
