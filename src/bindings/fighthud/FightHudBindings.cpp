/*
 * Registers the fight's on-screen components, windows and mediators with Lua, so that scripts can
 * drive the bars and reach the widgets inside them. BindFightHud runs three helpers, for the
 * fighter panels, the boss blood bar and the overlay views. Methods and computed properties are
 * bound next to the raw widget fields, so a script can either ask a component to update itself or
 * touch its parts directly.
 */
#include "bindings/fighthud/FightHudBindings.h"

#include "battle/hud/FightEudHpPower.h"
#include "battle/hud/FightEudIcon.h"
#include "battle/hud/FightEudInfoView.h"
#include "battle/hud/FightFacade.h"
#include "battle/hud/FightTopCenterBloodSlider.h"
#include "lua/Binder.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutRect.h"
#include "platform/widgets/text/Text.h"
#include "ui/framework/lists/NBGrid.h"
#include "ui/framework/lists/NBGridDataList.h"

namespace Nimbus {

namespace {

using namespace Vantor;

// FightEudIcon and FightEudInfoView both expose m_hpPower, through which a script gets to the bars
// of the panel concerned. Process and the three rects are plain fields, whereas HpWidth goes
// through a getter and has no setter here.
void BindPanels(Lua::Binder& lua) {
    using Panel = FightEudHpPower;
    lua.Class<Panel, Component>("FightEudHpPower")
        .Method("SetHpProgress", &Panel::SetHpProgress)
        .Method("SetPowerProgress", &Panel::SetPowerProgress)
        .Property("HpWidth", &Panel::HpWidth)
        .Field("Process", &Panel::Process)
        .Field("HpRect", &Panel::HpRect)
        .Field("HpReduceRect", &Panel::HpReduceRect)
        .Field("OverlapRect", &Panel::OverlapRect);
    lua.Class<FightEudIcon, Component>("FightEudIcon")
        .Method("SetCharacter", &FightEudIcon::SetCharacter)
        .Property("Index", &FightEudIcon::Index)
        .Field("m_hpPower", &FightEudIcon::m_hpPower);
    lua.Class<FightEudInfoView, BaseWindow>("FightEudInfoView")
        .Method("SetBuffState", &FightEudInfoView::SetBuffState)
        .Field("m_hpPower", &FightEudInfoView::m_hpPower)
        .Field("BuffStateIcon", &FightEudInfoView::BuffStateIcon);
}

// BloodBuffData, the record of a skill id and a count, is registered ahead of the slider.
// RemainHpCount is bound through a getter, while mTotalDamage and mMaxHp are the slider's own
// fields, so a script that writes them changes the numbers the slider itself holds.
void BindBossBar(Lua::Binder& lua) {
    using Bar = FightTopCenterBloodSlider;
    lua.Class<BloodBuffData>("BloodBuffData")
        .Field("skillId", &BloodBuffData::skillId)
        .Field("count", &BloodBuffData::count);
    lua.Class<Bar, Component>("FightTopCenterBloodSlider")
        .Method("Init", &Bar::Init)
        .Method("AddHPInfo", &Bar::AddHPInfo)
        .Method("OnRemoveStage", &Bar::OnRemoveStage)
        .Method("CharacterUpdateProperty", &Bar::CharacterUpdateProperty)
        .Property("RemainHpCount", &Bar::RemainHpCount)
        .Field("mBloodCountText", &Bar::mBloodCountText)
        .Field("mBloodReduceRectTrans", &Bar::mBloodReduceRectTrans)
        .Field("mBloods", &Bar::mBloods)
        .Field("mBuffGrid", &Bar::mBuffGrid)
        .Field("mBuffDataList", &Bar::mBuffDataList)
        .Field("mTotalDamage", &Bar::mTotalDamage)
        .Field("mMaxHp", &Bar::mMaxHp);
}

void BindOverlays(Lua::Binder& lua) {
    lua.Class<FightCenterView, BaseWindow>("FightCenterView")
        .Method("OnFightInit", &FightCenterView::OnFightInit)
        .Property("IsFirstBlood", &FightCenterView::IsFirstBlood);
    lua.Class<FightFlowTextView, BaseWindow>("FightFlowTextView")
        .Method("OnFightInit", &FightFlowTextView::OnFightInit)
        .Field("NormalLayer", &FightFlowTextView::NormalLayer)
        .Field("UpperLayer", &FightFlowTextView::UpperLayer);
    // The two mediators and the facade add no members of their own; they are registered under
    // their base types so that scripts can hold them.
    lua.Class<FightCenterMediator, Mediator>("FightCenterMediator");
    lua.Class<FightFlowTextMediator, Mediator>("FightFlowTextMediator");
    lua.Class<FightFacade, NBFacade>("FightFacade");
}

} // namespace

void BindFightHud(Lua::Binder& lua) {
    BindPanels(lua);
    BindBossBar(lua);
    BindOverlays(lua);
}

} // namespace Nimbus
