#pragma once

#include "battle/view/NBFightCharacter.h"
#include "tables/records/BuffTables.h"
#include "ui/framework/windows/BaseWindow.h"

#include <vector>

namespace Nimbus {
class Image;
}

namespace Vantor {

struct CharacterPropertyUpdateInfo;
class FightEudHpPower;

/// A fighter's detail window: its bars and the icon of its strongest buff state. Its data object is the fighter.
class FightEudInfoView final : public Nimbus::BaseWindow {
public:
    static void Describe(Nimbus::Fields& fields);

    void OnCharacterPropertyUpdate(CharacterPropertyUpdateInfo info);
    /// Of the buff kind and camp; a removal drops the first state of both.
    void SetBuffState(std::uint32_t group, std::uint8_t camp, bool add);

    NBFightCharacter* Character() const { return m_character.lock().get(); }
    const std::vector<Nimbus::CfgBuffState>& BuffStates() const { return m_buffStates; }

    Nimbus::Ref<FightEudHpPower> m_hpPower;
    Nimbus::Ref<Nimbus::Image> BuffStateIcon;

    void OnAddStage(Nimbus::DisplayObject* node) override;
    void OnRemoveStage(Nimbus::DisplayObject* node) override;
    void OnActive() override;
    void OnDeActive() override;

private:
    void onStart() override;
    void RefreshBuffStateIcon();

    std::weak_ptr<NBFightCharacter> m_character;
    std::vector<Nimbus::CfgBuffState> m_buffStates;
};

} // namespace Vantor
