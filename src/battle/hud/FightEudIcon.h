#pragma once

#include "battle/view/NBFightCharacter.h"
#include "platform/core/Component.h"

namespace Vantor {

struct CharacterPropertyUpdateInfo;
class FightEudHpPower;

/// A fighter's icon in the battle screen, which the scripts lay out and give a slot. While enabled it keeps its
/// panel up to date and tells the scripts of the fighter's death and of its ultimate.
class FightEudIcon final : public Nimbus::Component {
public:
    static void Describe(Nimbus::Fields& fields);

    /// Looks the fighter up in the fight world; an unknown id leaves the icon without one.
    void SetCharacter(std::uint32_t id, std::uint8_t index);
    void OnCharacterPropertyUpdate(CharacterPropertyUpdateInfo info);

    NBFightCharacter* Character() const { return m_character.lock().get(); }
    std::uint8_t Index() const { return m_index; }

    Nimbus::Ref<FightEudHpPower> m_hpPower;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::weak_ptr<NBFightCharacter> m_character;
    std::uint8_t m_index = 0;
};

} // namespace Vantor
