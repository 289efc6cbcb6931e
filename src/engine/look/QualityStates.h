#pragma once

#include "framework/singleton/Singleton.h"

#include <memory>

namespace Nimbus::QualitySetting {

/// A quality level's render settings.
class QualityState {
public:
    virtual ~QualityState() = default;

    virtual void EnterState() = 0;
    virtual void ExitState() {}
};

/// Applies the levels of a row of the quality table: post-processing, fog, camera depth, shader variants, shadows,
/// and then the texture limit.
class LeveledQualityState : public QualityState {
public:
    struct Levels {
        std::uint32_t cameraPost;
        std::uint32_t fog;
        std::uint32_t cameraDepth;
        std::uint32_t shader;
        std::uint32_t shadows;
        int textureLimit;
    };

    explicit LeveledQualityState(Levels levels) : m_levels(levels) {}

    void EnterState() override;

private:
    Levels m_levels;
};

class LowerQualityState final : public LeveledQualityState {
public:
    LowerQualityState();
};

class MiddleQualityState final : public LeveledQualityState {
public:
    MiddleQualityState();
};

class HigherQualityState final : public LeveledQualityState {
public:
    HigherQualityState();
};

/// Neither of these changes anything.
class PerfectQualityState final : public QualityState {
public:
    void EnterState() override {}
};

class FreeChoiseQualityState final : public QualityState {
public:
    void EnterState() override {}
};

/// The quality state machine. It starts in the higher state when it is first used.
class QualitySettingManager final : public NBSingleton<QualitySettingManager> {
public:
    QualitySettingManager();

    /// Entering again applies the state again. Then the world scene applies its time of day over the new settings.
    void SwtichState(QualityState& state);
    void SwtichToLowerState() { SwtichState(*lowerQualityState); }
    void SwtichToMiddleState() { SwtichState(*middleQualityState); }
    void SwtichToHigherState() { SwtichState(*higherQualityState); }

    QualityState* CurrentState() const { return _curQualityState; }

    const std::unique_ptr<LowerQualityState> lowerQualityState;
    const std::unique_ptr<MiddleQualityState> middleQualityState;
    const std::unique_ptr<HigherQualityState> higherQualityState;

private:
    QualityState* _curQualityState = nullptr;
};

} // namespace Nimbus::QualitySetting
