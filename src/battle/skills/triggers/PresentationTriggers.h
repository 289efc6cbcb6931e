#pragma once

#include "battle/skills/AbstractSkillTriger.h"

namespace Vantor {

/// A trigger that queues show actions for its sender and ends. Without a queue it only reads its parameters.
class PresentationTriger : public AbstractSkillTriger {
    bool Run(const TriggerStep& step) final;
    virtual void Show(CharacterInfo& sender, IShowActionManager& queue) = 0;
};

/// `animation(id)`, unless a hit reaction or a flinch is showing.
class AnimationTriger : public PresentationTriger {
    void Begin(const TriggerStep& step, ParamReader& read) override;
    void Show(CharacterInfo& sender, IShowActionManager& queue) override;

    std::uint32_t m_anim = 0;
};

/// `skillanimation(group)` plays an animation with its effect and sounds. Casts take the group's rows in turn.
class SkillAnimationTrigger : public AbstractSkillTriger {
    void Begin(const TriggerStep& step, ParamReader& read) override;
    bool Run(const TriggerStep& step) override;

    std::uint32_t m_groupId = 0;
};

/// `skilleffect(id)`
class SkillEffectTriger : public PresentationTriger {
    void Begin(const TriggerStep& step, ParamReader& read) override;
    void Show(CharacterInfo& sender, IShowActionManager& queue) override;

    std::uint32_t m_effect = 0;
};

/// `stopskilleffect()`
class StopSkillEffectTriger : public PresentationTriger {
    void Show(CharacterInfo& sender, IShowActionManager& queue) override;
};

/// `playaudio(id, volume, type)`
class PlayAudioTriger : public PresentationTriger {
    void Begin(const TriggerStep& step, ParamReader& read) override;
    void Show(CharacterInfo& sender, IShowActionManager& queue) override;

    std::uint32_t m_audio = 0;
    float m_volume = 0;
    std::uint8_t m_audioType = 0;
};

/// `stopaudio()`
class StopAudioTriger : public PresentationTriger {
    void Show(CharacterInfo& sender, IShowActionManager& queue) override;
};

/// `hidebody("delay|duration")`; any other text does nothing.
class HideBodyTriger : public PresentationTriger {
    void Begin(const TriggerStep& step, ParamReader& read) override;
    void Show(CharacterInfo& sender, IShowActionManager& queue) override;

    std::vector<std::string> m_invisible;
};

} // namespace Vantor
