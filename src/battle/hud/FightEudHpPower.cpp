/*
 * Lays out a fighter's HP, shield and power bars from its actual attributes. SetCharacter binds
 * the fighter, measures the full bar width and does the first update; after that the owner calls
 * SetHpProgress and SetPowerProgress whenever an attribute changes. The widths depend on that
 * measurement, so SetCharacter must come first. A lost HP share is shown by a second bar that
 * RunTrail lets sink slowly.
 */
#include "battle/hud/FightEudHpPower.h"

#include "battle/hud/FightHudContext.h"
#include "battle/hud/HudMath.h"
#include "battle/model/CharacterInfo.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutRect.h"
#include "ui/content/images/ImageAssets.h"
#include "ui/content/images/NBImageMaterial.h"

namespace Vantor {

using namespace Nimbus;

namespace {

constexpr float TrailSeconds = 1;
const Fix64 FullPower(1000);

} // namespace

void FightEudHpPower::Describe(Fields& fields) {
    fields.Add("Process", &FightEudHpPower::Process);
    fields.Add("PowerProgress", &FightEudHpPower::PowerProgress);
    fields.Add("HpReduceProgress", &FightEudHpPower::HpReduceProgress);
    fields.Add("HpReduceRect", &FightEudHpPower::HpReduceRect);
    fields.Add("HpIA", &FightEudHpPower::HpIA);
    fields.Add("HpRect", &FightEudHpPower::HpRect);
    fields.Add("Overlap", &FightEudHpPower::Overlap);
    fields.Add("OverlapRect", &FightEudHpPower::OverlapRect);
    fields.Add("OverlapIA", &FightEudHpPower::OverlapIA);
    fields.Add("ShieldRects", &FightEudHpPower::ShieldRects);
}

void FightEudHpPower::SetCharacter(const FightCharacterPtr& character, bool showProcess) {
    m_character = character;
    if (Process) {
        Process->SetActive(false);
    }
    // The full width comes from the trailing bar's rect, which the updates never resize. Measured
    // from HpRect, a second call would take an already shortened bar for the full one.
    m_hpWidth = HpReduceRect ? HpReduceRect->SizeDelta().x : 0;
    const CharacterInfo* model = FightHud::ModelOf(character);
    if (!model) {
        return;
    }
    for (const Ref<ImageAssets>& sprites : {HpIA, OverlapIA}) {
        if (sprites) {
            sprites->SetImageValue(model->CampId());
        }
    }
    SetHpProgress(true, showProcess);
    SetPowerProgress();
}

void FightEudHpPower::SetHpProgress(bool initial, bool showProcess) {
    // Only a first update with showProcess false leaves the bars hidden; any later update brings
    // them up.
    if (Process && (!initial || showProcess)) {
        Process->SetActive(true);
    }
    const CharacterInfo* model = FightHud::ModelOf(m_character.lock());
    if (!model) {
        return;
    }
    const CharacterProperty& actual = model->ActualProperty();
    const HpBarWidths widths =
        LayOutHpBar(m_hpWidth, actual.Hp(), actual.HpMax(), {actual.Shield(), actual.PShield(), actual.MShield()});
    FightHud::SetWidth(HpRect, widths.hp);
    FightHud::SetWidth(OverlapRect, widths.overlap);
    // Stops at the shorter of the two lists, so a panel may have fewer shield bars than there are
    // shield values.
    for (std::size_t i = 0; i < ShieldRects.size() && i < widths.shields.size(); ++i) {
        FightHud::SetWidth(ShieldRects[i], widths.shields[i]);
    }
    if (!HpReduceProgress) {
        return;
    }
    if (initial) {
        HpReduceProgress->SetFillAmount(widths.ratio);
    } else {
        RunTrail(widths.ratio);
    }
}

// A rise shows at once; a fall trails behind the bar.
void FightEudHpPower::RunTrail(float ratio) {
    // The old tween has to go first, or two would write the same fill. The new one starts from the
    // fill reached so far: a trail at 0.8 on its way to 0.6 turns to 0.4 from 0.8, again in one
    // second.
    if (m_hpReduceTweener) {
        m_hpReduceTweener->Kill();
        m_hpReduceTweener = nullptr;
    }
    const Ref<Image> trail = HpReduceProgress;
    if (ratio > trail->FillAmount()) {
        trail->SetFillAmount(ratio);
        return;
    }
    m_hpReduceTweener = Tweens::FromTo<float>(trail->FillAmount(), ratio, TrailSeconds, [trail](float value) {
        if (trail) {
            trail->SetFillAmount(value);
        }
    });
    m_hpReduceTweener->SetEase(Ease::Linear).SetTarget(trail);
}

void FightEudHpPower::SetPowerProgress() {
    const CharacterInfo* model = FightHud::ModelOf(m_character.lock());
    if (PowerProgress && model) {
        // Power is measured against 1000, so 500 fills half the bar.
        PowerProgress->SetProgress(SafeRatio(model->ActualProperty().Power(), FullPower).ToFloat());
    }
}

} // namespace Vantor
