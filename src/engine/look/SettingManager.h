#pragma once

#include "framework/signals/Signal.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"

#include <memory>

namespace Nimbus {

class Material;

/// The player's quality level, which sets the engine's level and frame rate and the quality state, and the reduced
/// screen resolution. Main thread only.
class SettingManager {
public:
    /// Made on first use, which sets the engine's quality level to 2.
    static SettingManager& instance();
    /// For whoever starts the game more than once in a process, as tests do.
    static void DestroyInstance() { m_instance.reset(); }

    /// 1 low, 2 middle, 3 high. Another level reaches only the engine and the signal.
    void SetQualityLevel(int level);
    Signal<int>& SwitchQuality() { return m_SwitchQuality; }

    static bool HalfRes() { return halfRes; }
    static void SetHalfRes(bool value);
    static void ApplyScreenSizeSetting();
    void RefreshRealLigth() {}

    static inline bool ScreenLockSize = true;
    static inline int originHeight = 0;
    static inline float ratio = 0;
    static inline float timeFor150Frame = 5;

private:
    SettingManager();

    static inline std::shared_ptr<SettingManager> m_instance;
    static inline bool halfRes = false;
    Signal<int> m_SwitchQuality;
};

/// Base of the level-of-detail components: a rate from 0 to `MAXRATE`.
class LODSettingBase : public Component {
public:
    static constexpr int MAXRATE = 5;

    static void Describe(Fields& fields);

    int CurrentRate() const { return m_currentRate; }
    /// Brought into range; only a change reaches `SetLOD`.
    void SetCurrentRate(int rate);

protected:
    /// A subclass applies the rate and then calls this, which stores it.
    virtual void SetLOD(int rate) { m_currentRate = rate; }

private:
    int m_currentRate = MAXRATE;
};

/// A level's render look as content gives it; nothing reads it while the game runs.
class RenderSettingBehaviour final : public Component {
public:
    static void Describe(Fields& fields);

    bool isFog = false;
    Color fogColor = Colors::Grey;
    float fogStart = 0;
    float fogEnd = 300;
    int fogMode = 0;
    Color ambientLight = Colors::Grey;
    float haloStrength = 0;
    std::shared_ptr<Material> skyMat;
};

} // namespace Nimbus
