#pragma once

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace Nimbus {

/// Makes its object follow a target after each frame. `mInterval` only holds back the start.
class NBFollow : public Component {
public:
    static void Describe(Fields& fields);

    Ref<Transform> target;
    bool mSuspend = false;
    /// Milliseconds of wall-clock time after the start before following begins.
    float mInterval = 0;
    std::int64_t lastTime = 0;

protected:
    /// Called after each frame once following is due.
    virtual void Breathe() {}

private:
    void OnStarted() override;
    void OnLateFrame() override;
};

/// Follows the target's position, on all axes or on one.
class NBFollowPosition final : public NBFollow {
public:
    enum class Follow { All, X, Y, Z };
    /// Writes the target's position where the rule follows it, and `curPos` elsewhere.
    using Rule = Vector3 (*)(Vector3 target, Vector3& curPos);

    static void Describe(Fields& fields);

    bool isLocal = false;
    Follow limitFollow = Follow::All;
    Follow curFollow = Follow::All;
    Rule followAction = nullptr;
    Vector3 curPos{0};

private:
    void Breathe() override;
};

/// Follows the target's rotation, whole or about y alone.
class NBFollowRotation final : public NBFollow {
public:
    enum class Follow { All, Y };
    using Rule = Vector3 (*)(Vector3 target, Vector3& curEuler);

    static void Describe(Fields& fields);

    bool isAngle = false;
    Follow limitFollow = Follow::All;
    Follow curFollow = Follow::All;
    Rule followAction = nullptr;
    Vector3 curEuler{0};

private:
    void Breathe() override;
};

/// Takes the target's local scale.
class NBFollwScale final : public NBFollow {
private:
    void Breathe() override;
};

} // namespace Nimbus
