#include "bindings/ui3d/Ui3dBindings.h"

#include "engine/objects/NBU3dModel.h"
#include "lua/Binder.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderTexture.h"
#include "platform/widgets/Image.h"
#include "ui/content/ui3d/ModelRTTMgr.h"

namespace Nimbus {

namespace {

using Unit = std::shared_ptr<SingleModelRTT>;
using Placement = SingleModelRTT::Placement;

Placement Place(bool useCameraCom, EAnimName defaultAnim, float cameraSize, Vector3 pos, Vector3 rotate,
                Vector3 scale) {
    return {useCameraCom, defaultAnim, cameraSize, pos, rotate, scale};
}

void BindUnit(Lua::Binder& lua) {
    lua.Class<SingleModelRTT>("SingleModelRTT")
        .Static("New", [](int size, bool busertt) { return std::make_shared<SingleModelRTT>(size, busertt); })
        .StaticField("Count", &SingleModelRTT::Count)
        .Field("CameraSize", &SingleModelRTT::CameraSize)
        .Field("TexturePos", &SingleModelRTT::TexturePos)
        .Field("mNPCID", &SingleModelRTT::mNPCID)
        .Field("bIsWhole", &SingleModelRTT::bIsWhole)
        .Field("bUseRTT", &SingleModelRTT::bUseRTT)
        .Property("ObjectModel", &SingleModelRTT::ObjectModel)
        .Property("RTTGo", &SingleModelRTT::RTTGo)
        .Property("rt", &SingleModelRTT::Texture)
        .Method("GetObjectModel", &SingleModelRTT::GetObjectModel)
        .Method("ShowSingleNPCModel", &SingleModelRTT::ShowSingleNPCModel)
        .Method("ShowSingleModel", &SingleModelRTT::ShowSingleModel)
        .Method("ShowSingleModelWhole", &SingleModelRTT::ShowSingleModelWhole)
        .Method("ShowModel", Lua::Overload<std::uint32_t, RawImage*, float, float, float>(&SingleModelRTT::ShowModel))
        .Method("ShowModel",
                [](SingleModelRTT& unit, std::uint32_t modelID, RawImage* texture, bool useCameraCom,
                   EAnimName defaultAnim, bool doAdaptive, std::uint32_t effectGroupID, ModelPtr roleModel,
                   float cameraSize, Vector3 pos, Vector3 rotate, Vector3 scale, float baseNum) {
                    unit.ShowModel(modelID, texture, Place(useCameraCom, defaultAnim, cameraSize, pos, rotate, scale),
                                   doAdaptive, effectGroupID, std::move(roleModel), baseNum);
                })
        .Method("ShowObjModel",
                [](SingleModelRTT& unit, ModelPtr model, RawImage* texture, bool useCameraCom, float cameraSize,
                   Vector3 pos, Vector3 rotate, Vector3 scale) {
                    unit.ShowObjModel(std::move(model), texture,
                                      Place(useCameraCom, EAnimName::Idle, cameraSize, pos, rotate, scale));
                })
        .Method("SetRTTEnabled", &SingleModelRTT::SetRTTEnabled)
        .Method("SetCameraSize", &SingleModelRTT::SetCameraSize)
        .Method("SetCameraEnabled", &SingleModelRTT::SetCameraEnabled)
        .Method("ModelPlayAnimation", &SingleModelRTT::ModelPlayAnimation)
        .Method("ModelResetDir", &SingleModelRTT::ModelResetDir)
        .Method("ModelGetDir", &SingleModelRTT::ModelGetDir)
        .Method("RotLeft", &SingleModelRTT::RotLeft)
        .Method("RotRight", &SingleModelRTT::RotRight)
        .Method("RefreshDynObject", &SingleModelRTT::RefreshDynObject)
        .Method("DestoryModelRtt", &SingleModelRTT::DestoryModelRtt)
        .Method("DestoryNotModel", &SingleModelRTT::DestoryNotModel);
}

void BindManager(Lua::Binder& lua) {
    using Mgr = ModelRTTMgr;
    using Image = RawImage*;
    lua.Class<Mgr>("ModelRTTMgr")
        .StaticProperty("mgr", &Mgr::mgr)
        .Property("mRTTList", &Mgr::RTTList)
        .Property("m_SingleModelRtt", &Mgr::SingleModelRtt)
        .Method("AddNpcRTT", &Mgr::AddNpcRTT)
        .Method("AddSingleModel", &Mgr::AddSingleModel)
        .Method("AddSingleModelWhole", &Mgr::AddSingleModelWhole)
        .Method("AddModelRTT", Lua::Overload<std::uint32_t, Image, float, float, float>(&Mgr::AddModelRTT))
        .Method("AddModelRTT",
                [](Mgr& mgr, std::uint32_t id, Image image, bool useCameraCom, EAnimName anim, int size,
                   float cameraSize, Vector3 pos, Vector3 rotate, Vector3 scale) {
                    return mgr.AddModelRTT(id, image, size, Place(useCameraCom, anim, cameraSize, pos, rotate, scale));
                })
        .Method("AddModelNoRTT",
                [](Mgr& mgr, std::uint32_t id, Image image, bool useCameraCom, EAnimName anim, int size,
                   float cameraSize, Vector3 pos, Vector3 rotate, Vector3 scale) {
                    return mgr.AddModelNoRTT(id, image, size,
                                             Place(useCameraCom, anim, cameraSize, pos, rotate, scale));
                })
        .Method("AddModelRTTNew",
                [](Mgr& mgr, std::uint32_t id, Image image, bool useCameraCom, EAnimName anim, bool doAdaptive,
                   int size, float cameraSize, Vector3 pos, Vector3 rotate, Vector3 scale) {
                    return mgr.AddModelRTTNew(id, image, doAdaptive, size,
                                              Place(useCameraCom, anim, cameraSize, pos, rotate, scale));
                })
        .Method("AddModelRTTNewByBase",
                [](Mgr& mgr, std::uint32_t id, Image image, bool useCameraCom, EAnimName anim, bool doAdaptive,
                   int size, float cameraSize, Vector3 pos, Vector3 rotate, Vector3 scale, float baseNum) {
                    return mgr.AddModelRTTNewByBase(id, image, doAdaptive, size,
                                                    Place(useCameraCom, anim, cameraSize, pos, rotate, scale), baseNum);
                })
        .Method(
            "AddModelRTTNewByEffect",
            [](Mgr& mgr, std::uint32_t id, std::uint32_t effectGroupID, Image image, bool useCameraCom, EAnimName anim,
               bool doAdaptive, int size, float cameraSize, Vector3 pos, Vector3 rotate, Vector3 scale, float baseNum) {
                return mgr.AddModelRTTNewByEffect(id, effectGroupID, image, doAdaptive, size,
                                                  Place(useCameraCom, anim, cameraSize, pos, rotate, scale), baseNum);
            })
        .Method("AddHorseModelRTT",
                [](Mgr& mgr, std::uint32_t roleID, std::uint32_t hourseID, Image image, bool useCameraCom,
                   EAnimName anim, bool doAdaptive, int size, float cameraSize, Vector3 pos, Vector3 rotate,
                   Vector3 scale, float baseNum) {
                    return mgr.AddHorseModelRTT(roleID, hourseID, image, doAdaptive, size,
                                                Place(useCameraCom, anim, cameraSize, pos, rotate, scale), baseNum);
                })
        .Method("AddObjectRTT",
                [](Mgr& mgr, ModelPtr model, Image image, bool useCameraCom, float cameraSize, Vector3 pos,
                   Vector3 rotate, Vector3 scale) {
                    return mgr.AddObjectRTT(std::move(model), image,
                                            Place(useCameraCom, EAnimName::Idle, cameraSize, pos, rotate, scale));
                })
        .Method("AddSpotLight", Lua::Overload<Transform*>(&Mgr::AddSpotLight))
        .Method("AddSpotLight",
                Lua::Overload<Transform*, Vector3, Vector3, Color, float, float, float>(&Mgr::AddSpotLight));
}

} // namespace

void BindUi3d(Lua::Binder& lua) {
    BindUnit(lua);
    BindManager(lua);
}

} // namespace Nimbus
