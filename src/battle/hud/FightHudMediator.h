#pragma once

#include "battle/flow/FightManage.h"
#include "battle/flow/FightSignal.h"
#include "battle/model/UserInfo.h"
#include "framework/mvc/Mediator.h"

namespace Vantor {

/// Hands the shown battle's start steps and property updates to a fight view while it is on stage. `ViewType` has
/// `OnFightInit()` and `OnCharacterPropertyUpdate(info)`.
template <class ViewType>
class FightHudMediator : public Nimbus::Mediator {
public:
    void OnRegister() override {
        FightSignal& signals = FightManage::Instance().FightSignal();
        signals.fightStart().AddListener({this, &FightHudMediator::OnFightStart});
        signals.characterUpdateProperty().AddListener({this, &FightHudMediator::OnCharacterPropertyUpdate});
    }

    void OnRemove() override {
        FightSignal& signals = FightManage::Instance().FightSignal();
        signals.fightStart().RemoveListener({this, &FightHudMediator::OnFightStart});
        signals.characterUpdateProperty().RemoveListener({this, &FightHudMediator::OnCharacterPropertyUpdate});
    }

    /// The bound view, null once its panel is gone.
    ViewType* View() const { return dynamic_cast<ViewType*>(viewComponet()); }

private:
    /// Step 0: the fighters are placed; step 1, the frames start, changes nothing here.
    void OnFightStart(FightSignal::Number step) {
        if (ViewType* view = View(); view && step == 0) {
            view->OnFightInit();
        }
    }

    void OnCharacterPropertyUpdate(CharacterPropertyUpdateInfo info) {
        if (ViewType* view = View()) {
            view->OnCharacterPropertyUpdate(info);
        }
    }
};

} // namespace Vantor
