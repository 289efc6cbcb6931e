/*
 * Runs the detail window of one fighter, which comes in as the window's data. While the window is
 * on stage it listens to the fight's property signal and passes HP, shield and power changes to
 * the bars. Buff changes go into m_buffStates, from which one icon is chosen.
 */
#include "battle/hud/FightEudInfoView.h"

#include "battle/flow/FightManage.h"
#include "battle/flow/FightSignal.h"
#include "battle/hud/FightEudHpPower.h"
#include "battle/hud/FightHudContext.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/widgets/Image.h"
#include "tables/managers/DBConfigManager.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/UIDynamicAtlas.h"

#include <algorithm>

namespace Vantor {

using namespace Nimbus;
using Kind = CharacterPropertyUpdateType;

namespace {

constexpr int BuffStateAtlas = 6014;

} // namespace

void FightEudInfoView::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields.Add("m_hpPower", &FightEudInfoView::m_hpPower);
    fields.Add("BuffStateIcon", &FightEudInfoView::BuffStateIcon);
}

void FightEudInfoView::onStart() {
    const auto fighter = data().AsObject<NBFightCharacter>();
    m_character = fighter;
    // With false the process part stays hidden at first; the first HP or shield update then shows
    // it.
    if (m_hpPower && fighter) {
        m_hpPower->SetCharacter(fighter, false);
    }
    if (BuffStateIcon) {
        BuffStateIcon->GetEntity().SetActive(false);
    }
}

void FightEudInfoView::OnAddStage(DisplayObject* node) {
    BaseWindow::OnAddStage(node);
    FightHud::Fight().FightSignal().characterUpdateProperty().AddListener(
        {this, &FightEudInfoView::OnCharacterPropertyUpdate});
}

void FightEudInfoView::OnRemoveStage(DisplayObject* node) {
    BaseWindow::OnRemoveStage(node);
    FightHud::Fight().FightSignal().characterUpdateProperty().RemoveListener(
        {this, &FightEudInfoView::OnCharacterPropertyUpdate});
}

void FightEudInfoView::OnActive() {
    if (NBUIGlobals::app && NBUIGlobals::app->baselayer) {
        NBUIGlobals::app->baselayer->AddChild(this);
    }
}

void FightEudInfoView::OnDeActive() {
    if (NBUIGlobals::app && NBUIGlobals::app->baselayer) {
        NBUIGlobals::app->baselayer->RemoveChild(this);
    }
}

void FightEudInfoView::OnCharacterPropertyUpdate(CharacterPropertyUpdateInfo info) {
    const FightCharacterPtr fighter = m_character.lock();
    // The fighter is held weakly, so updates are ignored once it is gone, as are those of other
    // fighters.
    if (!fighter || info.id != fighter->FighterId()) {
        return;
    }
    switch (info.updateType) {
    case Kind::Blood:
    case Kind::MaxBlood:
    case Kind::Shield:
        if (m_hpPower) {
            m_hpPower->SetHpProgress(false, true);
        }
        break;
    case Kind::Power:
        if (m_hpPower) {
            m_hpPower->SetPowerProgress();
        }
        break;
    case Kind::Buff:
        // For a buff, val is the group, valType the camp, and extra tells whether it was added or
        // removed.
        SetBuffState(info.val, static_cast<std::uint8_t>(info.valType), info.extra == FightHud::BuffAdded);
        break;
    default:
        break;
    }
}

// Keeps one entry for each added buff. If the same group and camp are added twice, two entries
// exist and one removal takes away just the first, so the icon stays until the second removal. A
// group or camp without a table row changes nothing.
void FightEudInfoView::SetBuffState(std::uint32_t group, std::uint8_t camp, bool add) {
    if (add) {
        const auto* rows = DBConfigManager::Instance().cfgBuffStateMgr().GetGroup(group);
        if (!rows) {
            return;
        }
        const auto row = std::ranges::find(*rows, camp, &CfgBuffState::Camp);
        if (row == rows->end()) {
            return;
        }
        // The row is copied into the list, so the later search and the icon choice need no table
        // lookup.
        m_buffStates.push_back(**row);
    } else {
        const auto found = std::ranges::find_if(
            m_buffStates, [&](const CfgBuffState& state) { return state.Group == group && state.Camp == camp; });
        if (found == m_buffStates.end()) {
            return;
        }
        m_buffStates.erase(found);
    }
    RefreshBuffStateIcon();
}

// The highest sort shows; of equal ones, the earliest.
void FightEudInfoView::RefreshBuffStateIcon() {
    if (!BuffStateIcon) {
        return;
    }
    const CfgBuffState* shown = nullptr;
    for (const CfgBuffState& state : m_buffStates) {
        // The strict comparison is what keeps the earliest: with the sorts 5, 9, 9 the second
        // entry is shown.
        if (!shown || state.Sort > shown->Sort) {
            shown = &state;
        }
    }
    // The icon id is looked at only after the choice. If the winner has icon 0, the icon is
    // hidden, even when an entry with a lower sort has one.
    const bool visible = shown && shown->Iconid != 0;
    BuffStateIcon->GetEntity().SetActive(visible);
    if (visible) {
        UIDynamicAtlas::instance().SetSprite(BuffStateIcon.Get(), BuffStateAtlas, std::to_string(shown->Iconid));
    }
}

} // namespace Vantor
