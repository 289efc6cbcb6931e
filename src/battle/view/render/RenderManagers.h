#pragma once

#include "battle/fixed/Fix64.h"
#include "battle/model/IShowActionManager.h"

#include <cstdint>

namespace Vantor {

class BulletInfo;
class UserInfo;

// The presentations of skills, ultimates, bullets, buffs, hits, turning and battle sound, as the dispatcher and the
// fight world reach them. Every call into them goes through this header. They show nothing yet: an action that would
// be shown is logged at debug level and dropped, and as they hold nothing their ticks, pauses and resets have nothing
// to do. Main thread only.

/// Skill effects on the fighters' skeletons.
class RenderSkillMgr {
public:
    static RenderSkillMgr& Instance();

    void AddAction(CharacterInfo& fighter, std::uint32_t effectId);
    void RemoveAction(CharacterInfo& fighter);
    void Tick() {}
    void Reset() {}
    void SetState(bool /*play*/) {}
    void ReSetSpeed(UserInfo& fighter);
    void SetLayer(UserInfo& fighter, bool state);
};

/// The caster of an ultimate, lifted onto its own layer.
class RenderBigSkillMgr {
public:
    static RenderBigSkillMgr& Instance();

    void AddAction(CharacterInfo& caster);
    void RemoveAction(CharacterInfo& /*fighter*/) {}
    void ResetLayer() {}
    void SetState(bool /*play*/) {}
    void Reset() {}
};

class RenderBulletMgr {
public:
    static RenderBulletMgr& Instance();

    void AddAction(BulletInfo& bullet);
    void RemoveAction(BulletInfo& bullet);
    /// Milliseconds since the model's last logic frame.
    void Tick(Fix64 /*time*/) {}
    void SetState(bool /*play*/, bool /*all*/) {}
    void Reset() {}
    /// The bullets shown.
    int ActionCount() const { return 0; }
};

class RenderBuffMgr {
public:
    static RenderBuffMgr& Instance();

    void AddAction(CharacterInfo& fighter, BuffInfo& buff);
    void RemoveAction(CharacterInfo& fighter, BuffInfo& buff);
    /// All of a fighter's.
    void RemoveAction(CharacterInfo& fighter);
    bool IsAlpha(CharacterInfo& /*fighter*/) const { return false; }
    void Tick() {}
    void SetState(bool /*play*/, bool /*all*/) {}
    void Reset() {}
};

/// Timed effects when a buff ends.
class RenderBuffEndMgr {
public:
    static RenderBuffEndMgr& Instance();

    void AddAction(CharacterInfo& fighter, std::uint32_t effectId);
    void Tick() {}
    void SetState(bool /*play*/) {}
    void Reset() {}
};

/// Hit effects.
class RenderDamageMgr {
public:
    static RenderDamageMgr& Instance();

    void AddAction(CharacterInfo& fighter, std::uint32_t effectId);
    void RemoveAction(CharacterInfo& /*fighter*/) {}
    void Tick() {}
    void SetState(bool /*play*/, bool /*all*/) {}
    void Reset() {}
};

/// Smooth turning.
class RenderFaceToMgr {
public:
    static RenderFaceToMgr& Instance();

    void AddAction(CharacterInfo& fighter, bool smooth);
    void Tick() {}
    void Reset() {}
};

class RenderAudioMgr {
public:
    static RenderAudioMgr& Instance();

    void AddAction(CharacterInfo& fighter, const ShowActionAudioInfo& audio);
    void RemoveAction(CharacterInfo& fighter, const ShowActionAudioInfo& audio);
    void Tick() {}
    void SetState(bool /*play*/, bool /*all*/) {}
    void Reset() {}
};

} // namespace Vantor
