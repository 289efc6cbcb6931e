#pragma once

#include "platform/core/Transform.h"

#include <memory>

namespace Nimbus {

class IAudioManager;
class NBResourceManager;

/// The render layers.
namespace ELayer {
inline constexpr int Layer_Default = 0;
inline constexpr int Layer_IgnoreRaycast = 2;
inline constexpr int Layer_UI = 5;
inline constexpr int Layer_UI_2D = 8;
inline constexpr int Layer_GameObject = 9;
inline constexpr int Layer_Decal = 10;
inline constexpr int Layer_Ground = 11;
inline constexpr int Layer_ModelRTT = 12;
inline constexpr int Layer_MainPlayer = 13;
inline constexpr int Layer_TerrainObject = 14;
inline constexpr int Layer_PreGameObject = 15;
inline constexpr int Layer_PreEffect = 16;
inline constexpr int Layer_ObjectCanvas = 18;
} // namespace ELayer

/// What the boot hands to the scene engine, for as long as the engine runs. Each is null until it is set.
namespace NBEngine {

using Manager = std::shared_ptr<NBResourceManager>;

void InitRes(Manager general, Manager scene, Manager audio, Manager animation, Manager language);
/// The parent of every new scene element.
void Regiest(Transform* objectRoot);
void RegiestAudioManager(IAudioManager* manager);

/// Models, effects and other templates.
const Manager& resMgr();
const Manager& audioResMgr();
const Manager& lanResMgr();
const Manager& animationResMgr();
const Manager& sceneMgr();
void SetSceneMgr(Manager manager);
IAudioManager* audioMgr();

Transform* objRoot();
/// Where removed elements are parked: an inactive object that survives level changes.
Transform* tempRoot();
void SetTempRoot(Transform* root);

} // namespace NBEngine

void RegisterObjectComponents();

} // namespace Nimbus
