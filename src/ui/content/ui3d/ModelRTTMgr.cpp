/*
 * Makes the units that show a model on an image and hands each to its caller. A unit is held
 * either in the single slot, where the next one replaces it, or in a list that grows until `Stop`.
 * The calls that take a size and a placement mostly pass down a chain, each filling in one more
 * default, to `AddModelRTTNewByEffect`. A mount with its rider has a path of its own, and the spot
 * lights stand apart from the units.
 */
#include "ui/content/ui3d/ModelRTTMgr.h"

#include "engine/objects/NBU3dModel.h"
#include "platform/render/Light.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/ModelTables.h"
#include "ui/content/ui3d/CapsuleFit.h"

namespace Nimbus {

namespace {

constexpr int DefaultSize = 512;
// The two places differ only in depth: the whole view stands at 5 instead of 1.
constexpr Vector3 SinglePosition{0, -20.8f, 1};
constexpr Vector3 WholePosition{0, -20.8f, 5};
/// Mount ids are kept in 16 bits.
constexpr std::uint32_t MountIdMask = 0xFFFF;
/// Riders on a mount face the viewer.
constexpr Vector3 RiderDirection{0, 180, 0};

// Values for the short `AddSpotLight`; position and angles are local to the parent.
constexpr Vector3 SpotPosition{-1.64f, 0.36f, 19.83f};
constexpr Vector3 SpotAngles{15, 73.7f, -3.6f};
constexpr Color SpotColor{0, 0.3372549f, 1, 1};
constexpr float SpotRange = 10;
constexpr float SpotIntensity = 8;
constexpr float SpotOpening = 68;

} // namespace

ModelRTTMgr& ModelRTTMgr::mgr() {
    return Engine::Get<ModelRTTMgr>();
}

void ModelRTTMgr::Stop() {
    // Drops only the manager's own shares: a unit lives on while a caller keeps the pointer it was
    // given.
    mRTTList.clear();
    m_SingleModelRtt.reset();
}

ModelRTTMgr::UnitPtr ModelRTTMgr::ReplaceCurrent() {
    // Ended by an explicit call, because a caller may still hold the old unit and replacing the
    // pointer alone would then not end it. The slot is empty before the first use and after
    // `Stop`.
    if (m_SingleModelRtt) {
        m_SingleModelRtt->DestoryModelRtt();
    }
    m_SingleModelRtt = std::make_shared<SingleModelRTT>(DefaultSize, true);
    return m_SingleModelRtt;
}

ModelRTTMgr::UnitPtr ModelRTTMgr::Listed(int size, bool busertt) {
    // The list and the caller share the unit. The result is a copy of the new element, so it stays
    // valid when the list grows or is cleared.
    return mRTTList.emplace_back(std::make_shared<SingleModelRTT>(size, busertt));
}

ModelRTTMgr::UnitPtr ModelRTTMgr::AddNpcRTT(std::uint32_t npcID, RawImage* image) {
    // NPCs and single models use the same slot, so either call ends the picture made by the other.
    UnitPtr unit = ReplaceCurrent();
    unit->ShowSingleNPCModel(npcID, image, SinglePosition.x, SinglePosition.y, SinglePosition.z);
    return unit;
}

ModelRTTMgr::UnitPtr ModelRTTMgr::AddSingleModel(std::uint32_t modelID, RawImage* image) {
    UnitPtr unit = ReplaceCurrent();
    unit->ShowSingleModel(modelID, image, SinglePosition.x, SinglePosition.y, SinglePosition.z);
    return unit;
}

ModelRTTMgr::UnitPtr ModelRTTMgr::AddSingleModelWhole(std::uint32_t modelID, RawImage* image) {
    // Goes into the list, so the unit in the single slot stays as it is.
    UnitPtr unit = Listed(DefaultSize, true);
    unit->ShowSingleModelWhole(modelID, image, WholePosition.x, WholePosition.y, WholePosition.z);
    return unit;
}

ModelRTTMgr::UnitPtr ModelRTTMgr::AddModelRTT(std::uint32_t modelID, RawImage* image, float x, float y, float z) {
    UnitPtr unit = Listed(DefaultSize, true);
    unit->ShowModel(modelID, image, x, y, z);
    return unit;
}

ModelRTTMgr::UnitPtr ModelRTTMgr::AddModelNoRTT(std::uint32_t modelID, RawImage* image, int size,
                                                const Placement& placement) {
    UnitPtr unit = Listed(size, false);
    // Adaptive, without an effect group or a rider, and at the default base: the same choices as
    // in the sized `AddModelRTT`, but the unit is made with `busertt` off.
    unit->ShowModel(modelID, image, placement, true, 0, nullptr, CapsuleFit::DefaultBase);
    return unit;
}

ModelRTTMgr::UnitPtr ModelRTTMgr::AddModelRTT(std::uint32_t modelID, RawImage* image, int size,
                                              const Placement& placement) {
    return AddModelRTTNew(modelID, image, true, size, placement);
}

ModelRTTMgr::UnitPtr ModelRTTMgr::AddModelRTTNew(std::uint32_t modelID, RawImage* image, bool doAdaptive, int size,
                                                 const Placement& placement) {
    return AddModelRTTNewByBase(modelID, image, doAdaptive, size, placement, CapsuleFit::DefaultBase);
}

ModelRTTMgr::UnitPtr ModelRTTMgr::AddModelRTTNewByBase(std::uint32_t modelID, RawImage* image, bool doAdaptive,
                                                       int size, const Placement& placement, float baseNum) {
    // The 0 stands for no effect group, as in the other calls that show a model without one.
    return AddModelRTTNewByEffect(modelID, 0, image, doAdaptive, size, placement, baseNum);
}

ModelRTTMgr::UnitPtr ModelRTTMgr::AddModelRTTNewByEffect(std::uint32_t modelID, std::uint32_t effectGroupID,
                                                         RawImage* image, bool doAdaptive, int size,
                                                         const Placement& placement, float baseNum) {
    UnitPtr unit = Listed(size, true);
    unit->ShowModel(modelID, image, placement, doAdaptive, effectGroupID, nullptr, baseNum);
    return unit;
}

ModelRTTMgr::UnitPtr ModelRTTMgr::AddHorseModelRTT(std::uint32_t roleID, std::uint32_t hourseID, RawImage* image,
                                                   bool doAdaptive, int size, const Placement& placement,
                                                   float baseNum) {
    // The bits above the lowest 16 are dropped before the lookup: 65541, which is 0x10005, finds
    // row 5.
    const CfgMount* row = DBConfigManager::Instance().cfgMountMgr().GetConfig(hourseID & MountIdMask);
    // Left before a rider or a unit is made, so nothing is added to the list; callers must expect
    // null.
    if (!row || row->ModelId == 0) {
        return nullptr;
    }
    // Copied out of the row, so that the callback, which may run after this method has returned,
    // holds plain values and no pointer into the table.
    const float scale = row->scale;
    const std::uint32_t mountType = row->MountType;
    // The rider comes in as an argument because it does not exist yet when the callback is built.
    OnModelLoadDone seated([scale, mountType](const ModelPtr& rider) {
        rider->SetScale(Vector3(scale));
        rider->SetModelDirection(RiderDirection);
        rider->PlayAnimation(CapsuleFit::RiderAnimation(mountType), rider->CurAnimSpeed);
    });
    ModelPtr rider = NBU3dModel::Create("ModelRTT_Model", roleID, {.LogicDone = std::move(seated)});
    UnitPtr unit = Listed(size, true);
    // The mount is the model shown, and the rider goes along with it; the unit takes over this
    // method's pointer.
    unit->ShowModel(row->ModelId, image, placement, doAdaptive, 0, std::move(rider), baseNum);
    return unit;
}

ModelRTTMgr::UnitPtr ModelRTTMgr::AddObjectRTT(std::shared_ptr<NBU3dModel> objmodel, RawImage* image,
                                               const Placement& placement) {
    UnitPtr unit = Listed(DefaultSize, true);
    // The caller supplies a finished model here instead of an id, and its pointer is moved on to
    // the unit.
    unit->ShowObjModel(std::move(objmodel), image, placement);
    return unit;
}

Light* ModelRTTMgr::AddSpotLight(Transform* parent) {
    return AddSpotLight(parent, SpotPosition, SpotAngles, SpotColor, SpotRange, SpotIntensity, SpotOpening);
}

Light* ModelRTTMgr::AddSpotLight(Transform* parent, Vector3 loPos, Vector3 loEAngle, Color color, float range,
                                 float intensity, float spotAngle) {
    Entity& entity = Entity::Create("SpotLight", EntityOf(parent));
    entity.GetTransform().SetLocalPosition(loPos);
    entity.GetTransform().SetLocalEulerAngles(loEAngle);
    Light& light = entity.AddComponent<Light>();
    light.type = LightType::Spot;
    // A mask has one bit for each of 32 layers, so the layer number is brought below 32 and picks
    // one bit; a layer of 20 would give 1 << 20. The light thus reaches the models' layer and
    // leaves the rest of the scene as it was.
    light.cullingMask = 1 << (ELayer::Layer_ModelRTT % 32);
    light.color = color;
    light.spotAngle = spotAngle;
    light.range = range;
    light.intensity = intensity;
    // The light belongs to its new entity, so the caller must not delete it.
    return &light;
}

} // namespace Nimbus
