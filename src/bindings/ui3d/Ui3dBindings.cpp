/*
 * Exposes models rendered into textures and the 3D object canvases to Lua. Scripts pass camera and
 * pose settings as flat argument lists; the lambdas below gather these into one Placement through
 * Place and forward the call to SingleModelRTT or ModelRTTMgr. Canvas content takes another route:
 * a script builds descriptor objects with New and hands them to a canvas or its manager. BindUi3d
 * runs the local functions in turn and ends with the containers, which are registered from their
 * own source file.
 */
#include "bindings/ui3d/Ui3dBindings.h"

#include "engine/objects/NBU3dModel.h"
#include "lua/Binder.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderTexture.h"
#include "platform/widgets/Image.h"
#include "ui/content/ui3d/ModelRTTMgr.h"
#include "ui/content/ui3d/UI3dComponents.h"
#include "ui/content/ui3d/UI3dObjectCanvas.h"
#include "ui/content/ui3d/UI3dObjects.h"

namespace Nimbus {

namespace {

using Unit = std::shared_ptr<SingleModelRTT>;
using Placement = SingleModelRTT::Placement;

// Packs the flat script arguments into a Placement. The braces fill it by position, so this order
// must follow the order Placement expects. The last three values are all Vector3, so the compiler
// can't notice a swap: with rotate and scale exchanged, a scale of (1, 1, 1) would quietly become
// a rotation.
Placement Place(bool useCameraCom, EAnimName defaultAnim, float cameraSize, Vector3 pos, Vector3 rotate,
                Vector3 scale) {
    return {useCameraCom, defaultAnim, cameraSize, pos, rotate, scale};
}

void BindUnit(Lua::Binder& lua) {
    // Scripts create a unit through New, which returns a shared_ptr, so the unit lives as long as
    // some owner holds it. ShowModel is registered twice under one name: a short form with five
    // arguments, picked by Lua::Overload, and a long form with twelve that needs a lambda to build
    // the Placement.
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
                    // The script order differs from the C++ order. Scripts give doAdaptive,
                    // effectGroupID and roleModel between the animation and the camera size,
                    // whereas the C++ method wants the whole Placement first and those three after
                    // it. Reordering the lambda's parameters would change what existing scripts
                    // pass.
                    unit.ShowModel(modelID, texture, Place(useCameraCom, defaultAnim, cameraSize, pos, rotate, scale),
                                   doAdaptive, effectGroupID, std::move(roleModel), baseNum);
                })
        .Method("ShowObjModel",
                [](SingleModelRTT& unit, ModelPtr model, RawImage* texture, bool useCameraCom, float cameraSize,
                   Vector3 pos, Vector3 rotate, Vector3 scale) {
                    // Scripts supply no animation for a ready-made model, so Idle fills that slot
                    // of the Placement.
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

// Inside this function Image is an alias for RawImage* and hides the widget class Image, so a
// parameter written "Image image" is a pointer to a raw image. The descriptors further down use
// the real Image class.
void BindManager(Lua::Binder& lua) {
    using Mgr = ModelRTTMgr;
    using Image = RawImage*;
    // No constructor or New is registered, so scripts reach the manager through the static mgr
    // property. AddModelRTT and AddSpotLight each have a short and a long form under one name; the
    // spot light takes either a Transform alone or a Transform with six more values. The lambdas
    // return what the manager returns, so scripts get the result of the call.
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
                    // Scripts pass size between the animation and the camera size, but the manager
                    // takes it before the Placement. Mixing up the two numbers is easy to miss,
                    // because Place accepts an int as its float cameraSize: a size of 256 would
                    // turn into a camera size of 256.0.
                    return mgr.AddModelRTT(id, image, size, Place(useCameraCom, anim, cameraSize, pos, rotate, scale));
                })
        .Method("AddModelNoRTT",
                [](Mgr& mgr, std::uint32_t id, Image image, bool useCameraCom, EAnimName anim, int size,
                   float cameraSize, Vector3 pos, Vector3 rotate, Vector3 scale) {
                    // Takes the same nine script arguments in the same order as the long
                    // AddModelRTT, so a script can switch between them by name alone.
                    return mgr.AddModelNoRTT(id, image, size,
                                             Place(useCameraCom, anim, cameraSize, pos, rotate, scale));
                })
        .Method("AddModelRTTNew",
                [](Mgr& mgr, std::uint32_t id, Image image, bool useCameraCom, EAnimName anim, bool doAdaptive,
                   int size, float cameraSize, Vector3 pos, Vector3 rotate, Vector3 scale) {
                    // Adds doAdaptive ahead of size. Bool and int convert to each other
                    // implicitly, so a swapped pair could turn a size of 512 into true and a true
                    // flag into a size of 1.
                    return mgr.AddModelRTTNew(id, image, doAdaptive, size,
                                              Place(useCameraCom, anim, cameraSize, pos, rotate, scale));
                })
        .Method("AddModelRTTNewByBase",
                [](Mgr& mgr, std::uint32_t id, Image image, bool useCameraCom, EAnimName anim, bool doAdaptive,
                   int size, float cameraSize, Vector3 pos, Vector3 rotate, Vector3 scale, float baseNum) {
                    // Same arguments as AddModelRTTNew with baseNum added at the end, where it
                    // stays outside the Placement.
                    return mgr.AddModelRTTNewByBase(id, image, doAdaptive, size,
                                                    Place(useCameraCom, anim, cameraSize, pos, rotate, scale), baseNum);
                })
        .Method(
            "AddModelRTTNewByEffect",
            [](Mgr& mgr, std::uint32_t id, std::uint32_t effectGroupID, Image image, bool useCameraCom, EAnimName anim,
               bool doAdaptive, int size, float cameraSize, Vector3 pos, Vector3 rotate, Vector3 scale, float baseNum) {
                // The model id and effectGroupID are both 32-bit integers side by side, so only
                // their position tells them apart.
                return mgr.AddModelRTTNewByEffect(id, effectGroupID, image, doAdaptive, size,
                                                  Place(useCameraCom, anim, cameraSize, pos, rotate, scale), baseNum);
            })
        .Method("AddHorseModelRTT",
                [](Mgr& mgr, std::uint32_t roleID, std::uint32_t hourseID, Image image, bool useCameraCom,
                   EAnimName anim, bool doAdaptive, int size, float cameraSize, Vector3 pos, Vector3 rotate,
                   Vector3 scale, float baseNum) {
                    // The role id comes before the mount id in the script call and in the C++
                    // call; both have the same type, so a swap would compile.
                    return mgr.AddHorseModelRTT(roleID, hourseID, image, doAdaptive, size,
                                                Place(useCameraCom, anim, cameraSize, pos, rotate, scale), baseNum);
                })
        .Method("AddObjectRTT",
                [](Mgr& mgr, ModelPtr model, Image image, bool useCameraCom, float cameraSize, Vector3 pos,
                   Vector3 rotate, Vector3 scale) {
                    // Neither an animation nor a size comes from the script here: Idle fills the
                    // Placement and no size is forwarded. The lambda holds the model by value and
                    // moves it on.
                    return mgr.AddObjectRTT(std::move(model), image,
                                            Place(useCameraCom, EAnimName::Idle, cameraSize, pos, rotate, scale));
                })
        .Method("AddSpotLight", Lua::Overload<Transform*>(&Mgr::AddSpotLight))
        .Method("AddSpotLight",
                Lua::Overload<Transform*, Vector3, Vector3, Color, float, float, float>(&Mgr::AddSpotLight));
}

void BindNames(Lua::Binder& lua) {
    using enum UI3dObjectType;
    lua.Enum<UI3dObjectType>("UI3dObjectType",
                             {{"kModel", kModel}, {"kEffect", kEffect}, {"kTexture", kTexture}, {"kSprite", kSprite}});
    // Registers one anchor per pass, with AnchorName supplying the script name so that no list has
    // to be kept here. The bound is inclusive, so eCount gets an entry too: if eCount were 3, the
    // loop would register 0, 1, 2 and 3. This needs anchor values that run without gaps from 0,
    // and an Enum call that adds to an existing name; one that replaced it would leave only the
    // last anchor.
    for (int i = 0; i <= static_cast<int>(EUIAnchor::eCount); ++i) {
        const auto anchor = static_cast<EUIAnchor>(i);
        lua.Enum<EUIAnchor>("EUIAnchor", {{AnchorName(anchor), anchor}});
    }
    lua.Enum<FollowType>("FollowType", {{"All", FollowType::All}, {"Adapt", FollowType::Adapt}});
}

void BindDescriptors(Lua::Binder& lua) {
    // New has two forms, one without arguments that keeps the C++ defaults and one that sets only
    // the size. The remaining fields are assigned after creation.
    lua.Class<UI3dObjectCameraData>("UI3dObjectCameraData")
        .Static("New", [] { return std::make_shared<UI3dObjectCameraData>(); })
        .Static("New", [](float size) { return std::make_shared<UI3dObjectCameraData>(size); })
        .Field("size", &UI3dObjectCameraData::size)
        .Field("designModelSize", &UI3dObjectCameraData::designModelSize)
        .Field("isAdaptModel", &UI3dObjectCameraData::isAdaptModel)
        .Field("depth", &UI3dObjectCameraData::depth)
        .Field("adaptUI", &UI3dObjectCameraData::adaptUI);
    using Data = SingleUI3dObjectData;
    // Base of the four descriptors below, registered ahead of them because they name it as their
    // base. It has no New, so scripts create one of the derived kinds and reach the shared
    // position, direction and scale through these entries.
    lua.Class<Data>("SingleUI3dObjectData")
        .Property("objType", &Data::objType)
        .Property("resId", &Data::resId)
        .Property("anchor", &Data::anchor)
        .Property("isUIPos", &Data::isUIPos)
        .Property("localPos", &Data::localPos)
        .Property("localDir", &Data::localDir)
        .Property("localScale", &Data::localScale)
        .Field("objName", &Data::objName)
        .Field("localEnd", &Data::localEnd);
    using Anchor = EUIAnchor;
    // New covers only the id and the placement values. The mount and animation fields are not
    // among its arguments, so a script sets them on the returned object.
    lua.Class<SingleModelObjData, Data>("SingleModelObjData")
        .Static("New",
                [](std::uint32_t id, Anchor anchor, bool isUIPos, Vector3 pos, Vector3 dir, Vector3 scale) {
                    return std::make_shared<SingleModelObjData>(id, anchor, isUIPos, pos, dir, scale);
                })
        .Field("mountBaseNum", &SingleModelObjData::mountBaseNum)
        .Field("mountId", &SingleModelObjData::mountId)
        .Field("startAnim", &SingleModelObjData::startAnim)
        .Field("mountEffectId", &SingleModelObjData::mountEffectId)
        .Field("isAnimPush", &SingleModelObjData::isAnimPush)
        .Method("SetStartAnim", &SingleModelObjData::SetStartAnim);
    lua.Class<SingleEffectObjData, Data>("SingleEffectObjData")
        .Static("New", [](std::uint32_t id, Anchor anchor, bool isUIPos, Vector3 pos, Vector3 dir, Vector3 scale) {
            return std::make_shared<SingleEffectObjData>(id, anchor, isUIPos, pos, dir, scale);
        });
    using TextureData = SingleTextureObjData;
    // Both forms of New take nine arguments and differ only in the first, an id or a texture
    // object, so the type of that argument alone decides which one fits.
    lua.Class<TextureData, Data>("SingleTextureObjData")
        .Static("New",
                [](std::uint32_t id, int width, int height, bool perfect, Anchor anchor, bool isUIPos, Vector3 pos,
                   Vector3 dir, Vector3 scale) {
                    return std::make_shared<TextureData>(id, width, height, perfect, anchor, isUIPos, pos, dir, scale);
                })
        .Static("New",
                [](std::shared_ptr<Texture> texture, int width, int height, bool perfect, Anchor anchor, bool isUIPos,
                   Vector3 pos, Vector3 dir, Vector3 scale) {
                    return std::make_shared<TextureData>(std::move(texture), width, height, perfect, anchor, isUIPos,
                                                         pos, dir, scale);
                })
        .Field("width", &TextureData::width)
        .Field("height", &TextureData::height)
        .Field("isMakePixelPerfect", &TextureData::isMakePixelPerfect)
        .Field("texture", &TextureData::texture)
        .Field("isUseResoureTexture", &TextureData::isUseResoureTexture);
    using SpriteData = SingleSpriteObjData;
    // The atlas form of New takes ten arguments, because an atlas id and a sprite name replace the
    // single Image pointer of the nine-argument form. The sprite property needs lambdas because
    // the descriptor stores a wrapper, not a bare pointer: reading unwraps it with Get, and
    // writing assigns the pointer back into it.
    lua.Class<SpriteData, Data>("SingleSpriteObjData")
        .Static("New",
                [](std::uint32_t atlasId, std::string name, int width, int height, bool perfect, Anchor anchor,
                   bool isUIPos, Vector3 pos, Vector3 dir, Vector3 scale) {
                    return std::make_shared<SpriteData>(atlasId, std::move(name), width, height, perfect, anchor,
                                                        isUIPos, pos, dir, scale);
                })
        .Static("New",
                [](Image* sprite, int width, int height, bool perfect, Anchor anchor, bool isUIPos, Vector3 pos,
                   Vector3 dir, Vector3 scale) {
                    return std::make_shared<SpriteData>(sprite, width, height, perfect, anchor, isUIPos, pos, dir,
                                                        scale);
                })
        .Field("width", &SpriteData::width)
        .Field("height", &SpriteData::height)
        .Field("isMakePixelPerfect", &SpriteData::isMakePixelPerfect)
        .Property(
            "sprite", [](const SpriteData& data) { return data.sprite.Get(); },
            [](SpriteData& data, Image* sprite) { data.sprite = sprite; })
        .Field("isUseResoureSprite", &SpriteData::isUseResoureSprite)
        .Field("spriteName", &SpriteData::spriteName);
}

void BindCanvas(Lua::Binder& lua) {
    using Canvas = UI3dObjectCanvas;
    // Although m_anchorObject is named like the data entries around it, it is bound as a method,
    // so scripts have to call it rather than read it.
    lua.Class<Canvas>("UI3dObjectCanvas")
        .Static("New", &Canvas::Create)
        .StaticField("Count", &Canvas::Count)
        .Static("UICameraToCanvasScale", &Canvas::UICameraToCanvasScale)
        .Property("m_cam", &Canvas::m_cam)
        .Property("m_camData", &Canvas::m_camData)
        .Property("m_mainGo", &Canvas::m_mainGo)
        .Property("m_objectNode", &Canvas::m_objectNode)
        .Property("m_objectData", &Canvas::m_objectData)
        .Method("m_anchorObject", &Canvas::m_anchorObject)
        .Method("Init", &Canvas::Init)
        .Method("SetCamera", &Canvas::SetCamera)
        .Method("SetScale", &Canvas::SetScale)
        .Method("SetParent", &Canvas::SetParent)
        .Method("AddSingleObject", &Canvas::AddSingleObject)
        .Method("InitAnchor", &Canvas::InitAnchor)
        .Method("ShowMonut", &Canvas::ShowMonut)
        .Method("AdaptCameraSize", &Canvas::AdaptCameraSize)
        .Method("GetSingleObjectData", &Canvas::GetSingleObjectData)
        .Method("GetNBU3dObject", &Canvas::GetNBU3dObject)
        .Method("ActiveAllObject", &Canvas::ActiveAllObject)
        .Method("SetSingleObjectActive", &Canvas::SetSingleObjectActive)
        .Method("RemoveTypeObject", &Canvas::RemoveTypeObject)
        .Method("RemoveSingleObject", &Canvas::RemoveSingleObject)
        .Method("RemoveAllObject", &Canvas::RemoveAllObject)
        .Method("Destroy", &Canvas::Destroy);
    using CanvasMgr = UI3dObjectCanvasMgr;
    // Reached through the static Instance property. NewObjectCanvas accepts a list of descriptors
    // with camera data, or the camera data alone, in which case objects can be added afterwards.
    lua.Class<CanvasMgr>("UI3dObjectCanvasMgr")
        .StaticProperty("Instance", &CanvasMgr::Instance)
        .Method("NewObjectCanvas",
                Lua::Overload<const std::vector<Canvas::DataPtr>&, Canvas::CameraDataPtr>(&CanvasMgr::NewObjectCanvas))
        .Method("NewObjectCanvas", Lua::Overload<Canvas::CameraDataPtr>(&CanvasMgr::NewObjectCanvas))
        .Method("AddUI3dObject", &CanvasMgr::AddUI3dObject);
    // The texture object derives from NBU3dDynObject and the sprite object below from NBU3dObject,
    // so the two registrations can't share one base even though their size fields match.
    lua.Class<UI3dObjectTexture, NBU3dDynObject>("UI3dObjectTexture")
        .Property("m_texture", &UI3dObjectTexture::Texture)
        .Field("m_width", &UI3dObjectTexture::m_width)
        .Field("m_height", &UI3dObjectTexture::m_height)
        .Field("m_isMakePixelPerfect", &UI3dObjectTexture::m_isMakePixelPerfect);
    lua.Class<UI3dObjectSprite, NBU3dObject>("UI3dObjectSprite")
        .Property("m_sprite", &UI3dObjectSprite::Sprite)
        .Field("m_width", &UI3dObjectSprite::m_width)
        .Field("m_height", &UI3dObjectSprite::m_height)
        .Field("m_isMakePixelPerfect", &UI3dObjectSprite::m_isMakePixelPerfect);
}

} // namespace

// Runs all registrations for this area. BindContainers is declared in the shared header but
// already called here, so calling it again beside BindUi3d would register the containers twice.
void BindUi3d(Lua::Binder& lua) {
    BindUnit(lua);
    BindManager(lua);
    BindNames(lua);
    BindDescriptors(lua);
    BindCanvas(lua);
    BindContainers(lua);
}

} // namespace Nimbus
