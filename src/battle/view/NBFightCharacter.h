#pragma once

#include "world/characters/NBPlayer.h"

namespace Vantor {

class CharacterInfo;

/// A fighter as the player sees it: the scene character of one model fighter. The fight world owns it, and has it keep
/// its scene character alive until `Release`; it keeps its model fighter alive too, so that nothing it shows outlives
/// what it reads. Main thread only.
class NBFightCharacter final : public Nimbus::NBPlayer {
public:
    /// Throws `std::invalid_argument` for a null scene character.
    static std::shared_ptr<NBFightCharacter> New(const Nimbus::CharacterPtr& sc, CharacterInfo& info);

    /// Binds it to another model fighter: a kept fighter shows the fighter of a new round or wave.
    void SetInfo(CharacterInfo& info);
    /// Null only after `Release`.
    CharacterInfo* Info() const { return m_info.get(); }
    const std::shared_ptr<CharacterInfo>& SharedInfo() const { return m_info; }
    /// The model fighter's id, kept even when the scene character is gone.
    std::uint32_t FighterId() const { return m_fighterId; }

    std::uint32_t IdType() const { return m_idType; }
    void SetIdType(std::uint32_t value) { m_idType = value; }
    std::uint32_t AppearEffect() const { return m_appearEffect; }
    void SetAppearEffect(std::uint32_t value) { m_appearEffect = value; }
    /// Milliseconds.
    std::uint32_t AppearTime() const { return m_appearTime; }
    void SetAppearTime(std::uint32_t value) { m_appearTime = value; }
    std::uint32_t AppearAudio() const { return m_appearAudio; }
    void SetAppearAudio(std::uint32_t value) { m_appearAudio = value; }

    /// Puts it on the ground in the current scene and dresses it.
    void Appear();
    /// Appears with its body shown, announces it on `fightCharacterAppear` and then stands ready to fight.
    void AppearReady();
    /// Takes it out of the scene; the scene destroys it at its next `ClearRemoves`.
    void DisAppear();
    void Hide();
    void Show(CharacterInfo& info);

    /// Holds the scene character, which the scene does not own before the fighter appears. It holds this object as
    /// its data, so only `Release` lets both go.
    void KeepBody() { m_body = sc(); }
    /// Destroys the scene character, which frees this object of its one owner but the fight world. Idempotent.
    void Release();

private:
    friend Nimbus::NBBaseCharacter;
    NBFightCharacter(const Nimbus::CharacterPtr& sc, CharacterInfo& info);
    void Bind(CharacterInfo& info);

    Nimbus::CharacterPtr m_body;
    std::shared_ptr<CharacterInfo> m_info;
    std::uint32_t m_fighterId = 0;
    std::uint32_t m_idType = 0;
    std::uint32_t m_appearEffect = 0;
    std::uint32_t m_appearTime = 0;
    std::uint32_t m_appearAudio = 0;
};

using FightCharacterPtr = std::shared_ptr<NBFightCharacter>;

} // namespace Vantor
