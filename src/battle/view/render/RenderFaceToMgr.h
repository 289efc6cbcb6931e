#pragma once

#include "battle/fixed/BattleSortedDictionary.h"
#include "battle/view/NBFightCharacter.h"
#include "platform/core/Math.h"

namespace Vantor {

/// One fighter's turn toward the facing that the model gave it.
class RenderFaceToInfo {
public:
    RenderFaceToInfo() = default;
    RenderFaceToInfo(FightCharacterPtr character, Nimbus::Vector3 targetRotation)
        : m_character(std::move(character)), m_targetRotation(targetRotation) {}

    const FightCharacterPtr& Character() const { return m_character; }
    /// Euler angles in degrees.
    Nimbus::Vector3 TargetRotation() const { return m_targetRotation; }
    void SetTargetRotation(Nimbus::Vector3 rotation) { m_targetRotation = rotation; }

private:
    FightCharacterPtr m_character;
    Nimbus::Vector3 m_targetRotation{0};
};

/// Turns the fighters' models to the facing of their model fighters, at once or a little every tick. Main thread only.
class RenderFaceToMgr {
public:
    /// A tick turns by at most its milliseconds over this, in degrees.
    static constexpr float MillisecondsPerDegree = 5;

    static RenderFaceToMgr& Instance();

    void AddAction(CharacterInfo& fighter, bool smooth);
    void RemoveAction(CharacterInfo& fighter);
    void Tick();
    void Reset();

    /// The fighter's turn in progress, or null.
    const RenderFaceToInfo* Turn(const CharacterInfo& fighter) const { return m_actions.TryGetValue(&fighter); }
    std::size_t Count() const { return m_actions.Count(); }

private:
    /// Whether the turn has ended.
    static bool Turned(CharacterInfo& fighter, const RenderFaceToInfo& turn, float step);

    BattleSortedDictionary<CharacterInfo*, RenderFaceToInfo> m_actions;
    std::vector<CharacterInfo*> m_removeList;
};

} // namespace Vantor
