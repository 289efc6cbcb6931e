#pragma once

#include "base/Vector.h"
#include "platform/core/Component.h"
#include "platform/render/Camera.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Nimbus {

class Material;
class Text;
struct ArenaBoundsRaw;

/// Shows the frame rate, averaged over a period of scaled time; the scenes carry it.
class FPSM final : public Component {
public:
    static void Describe(Fields& fields);

    Ref<Text> F_label;
    /// The memory line, which shows nothing.
    Ref<Text> M_label;
    std::array<std::string, 3> datas{"0", "0", "0"};
    float _updateInterval = 1;
    float _accum = 0;
    std::int32_t _frames = 0;
    float _timeLeft = 0;

protected:
    void OnStarted() override;

private:
    void OnFrame() override;
    Routine ClearMemoryLine();
    /// Empties both lines and starts the period afresh, for a meter that the developer switch keeps hidden.
    void HideLabels();
};

/// The developers' hot keys for time scale, UI lock and sound, while the developer switch is on.
class Gather final : public Component {
public:
    static void Describe(Fields& fields);

    /// The UI lock of F1, which each release turns over.
    static inline bool keyDown = false;
    /// The editor flag, which nothing sets.
    static inline bool isEditor = false;
    std::int32_t index = 0;

protected:
    void OnStarted() override;

private:
    void OnFrame() override;
};

/// Draws the battle arena's bounds in red over what the camera that carries it has drawn, while the developer
/// switch and the debug panel's grid switch are both on.
class BattleGrid final : public Component, public CameraHooks {
public:
    /// A line between two points of the ground, each given as (x, z).
    struct GroundLine {
        Vector2 from;
        Vector2 to;
    };

    /// The outline, the forward bound and the big boss's circle.
    static std::vector<GroundLine> Lines(const ArenaBoundsRaw& bounds);

    /// Made on first use.
    std::shared_ptr<Material> mat;

private:
    void OnPostRender() override;
    void CreateLineMaterial();
};

} // namespace Nimbus
