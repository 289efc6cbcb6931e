#pragma once

#include "base/Trackable.h"
#include "platform/core/Engine.h"
#include "ui/content/ui3d/SingleModelRTT.h"

#include <vector>

namespace Nimbus {

class Light;
class Transform;
struct Color;

/// Makes the render-to-texture units with their presets, keeps every unit of the multi-unit operations for the life of
/// the engine's run, and makes spot lights for the model layer. One instance, made on first use; main thread only.
class ModelRTTMgr final : public System, public Trackable {
public:
    using UnitPtr = std::shared_ptr<SingleModelRTT>;
    using Placement = SingleModelRTT::Placement;

    static ModelRTTMgr& mgr();

    /// These two replace the current unit, tearing the last one down.
    UnitPtr AddNpcRTT(std::uint32_t npcID, RawImage* image);
    UnitPtr AddSingleModel(std::uint32_t modelID, RawImage* image);
    UnitPtr AddSingleModelWhole(std::uint32_t modelID, RawImage* image);
    UnitPtr AddModelRTT(std::uint32_t modelID, RawImage* image, float x, float y, float z);
    UnitPtr AddModelNoRTT(std::uint32_t modelID, RawImage* image, int size, const Placement& placement);
    UnitPtr AddModelRTT(std::uint32_t modelID, RawImage* image, int size, const Placement& placement);
    UnitPtr AddModelRTTNew(std::uint32_t modelID, RawImage* image, bool doAdaptive, int size,
                           const Placement& placement);
    UnitPtr AddModelRTTNewByBase(std::uint32_t modelID, RawImage* image, bool doAdaptive, int size,
                                 const Placement& placement, float baseNum);
    UnitPtr AddModelRTTNewByEffect(std::uint32_t modelID, std::uint32_t effectGroupID, RawImage* image, bool doAdaptive,
                                   int size, const Placement& placement, float baseNum);
    /// Null without a mount row or with a mount row of model 0.
    UnitPtr AddHorseModelRTT(std::uint32_t roleID, std::uint32_t hourseID, RawImage* image, bool doAdaptive, int size,
                             const Placement& placement, float baseNum);
    UnitPtr AddObjectRTT(std::shared_ptr<NBU3dModel> objmodel, RawImage* image, const Placement& placement);

    Light* AddSpotLight(Transform* parent);
    Light* AddSpotLight(Transform* parent, Vector3 loPos, Vector3 loEAngle, Color color, float range, float intensity,
                        float spotAngle);

    const std::vector<UnitPtr>& RTTList() const { return mRTTList; }
    const UnitPtr& SingleModelRtt() const { return m_SingleModelRtt; }

    /// The units own entities, which must go while the engine still has them.
    void Stop() override;

private:
    UnitPtr ReplaceCurrent();
    UnitPtr Listed(int size, bool busertt);

    std::vector<UnitPtr> mRTTList;
    UnitPtr m_SingleModelRtt;
};

} // namespace Nimbus
