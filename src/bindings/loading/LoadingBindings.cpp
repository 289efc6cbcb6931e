/*
 * Describes the resource loading layer to Lua: enums, resources, their managers, the helper
 * functions and the object pools. BindLoading is the entry point; it runs the local Bind functions
 * in turn on one binder and then calls BindLevels and BindCloudStorage for the rest of the module.
 * Most entries point straight at native members, while small wrappers handle optional lists,
 * overloaded loads and the replacement of static maps. Scripts depend on the quoted names exactly
 * as spelled.
 */
#include "bindings/loading/LoadingBindings.h"

#include "lua/Binder.h"
#include "platform/assets/Texture.h"
#include "resources/loading/NBRawImage.h"
#include "resources/loading/ResourceGroup.h"
#include "resources/loading/ResourceMgr.h"
#include "resources/pools/NBObjectContainer.h"
#include "resources/pools/NBObjectPool.h"

namespace Nimbus {

namespace {

// Pairs each script name with its enumerator by hand. An enumerator added in C++ stays unknown to
// scripts by name until it gets a pair here.
void BindEnums(Lua::Binder& lua) {
    lua.Enum<EDownLoadFormat>("EDownLoadFormat", {{"ELocal", EDownLoadFormat::ELocal},
                                                  {"EAB", EDownLoadFormat::EAB},
                                                  {"EWWWTexture", EDownLoadFormat::EWWWTexture},
                                                  {"EWWWTxt", EDownLoadFormat::EWWWTxt},
                                                  {"EWWWAB", EDownLoadFormat::EWWWAB}});
    lua.Enum<EDownLoadError>("EDownLoadError", {{"InitError", EDownLoadError::InitError},
                                                {"EUrlError", EDownLoadError::EUrlError},
                                                {"EWWWError", EDownLoadError::EWWWError},
                                                {"EBundleError", EDownLoadError::EBundleError}});
    // ChallengeS and OperationalActivitiesS are separate entries from Challenge and
    // OperationalActivities, so the trailing S matters when a script picks a type.
    lua.Enum<EResourceTextureType>("EResourceTextureType",
                                   {{"EudemonBigIcon", EResourceTextureType::EudemonBigIcon},
                                    {"LevelBg", EResourceTextureType::LevelBg},
                                    {"Map", EResourceTextureType::Map},
                                    {"Trainer", EResourceTextureType::Trainer},
                                    {"CatchPet", EResourceTextureType::CatchPet},
                                    {"PVP", EResourceTextureType::PVP},
                                    {"FirstRecharge", EResourceTextureType::FirstRecharge},
                                    {"PersonalCenter", EResourceTextureType::PersonalCenter},
                                    {"DialogueImg", EResourceTextureType::DialogueImg},
                                    {"SceneLoad", EResourceTextureType::SceneLoad},
                                    {"Guide", EResourceTextureType::Guide},
                                    {"Challenge", EResourceTextureType::Challenge},
                                    {"Arena", EResourceTextureType::Arena},
                                    {"ChallengeS", EResourceTextureType::ChallengeS},
                                    {"OperationalActivities", EResourceTextureType::OperationalActivities},
                                    {"OperationalActivitiesS", EResourceTextureType::OperationalActivitiesS},
                                    {"EudHead", EResourceTextureType::EudHead}});
}

void BindResource(Lua::Binder& lua) {
    // Scripts can read these three values but not change them, unlike the fields of NBResourceBase
    // below.
    lua.Struct<NBAssetsInfo>("NBAssetsInfo")
        .ReadOnly("Url", &NBAssetsInfo::Url)
        .ReadOnly("ResKey", &NBAssetsInfo::ResKey)
        .ReadOnly("Level", &NBAssetsInfo::Level);
    // With no arguments the constructor uses ELocal and true. MainAsset, Res and m_loadAsset are
    // properties without a setter; the last one reads through LoadAsset. The entries made with
    // Field, referenceCount among them, are open to script writes, so a script can change the
    // count without going through a method. m_curLevel is a static field: one value is shared by
    // the resources, and setting it affects more than a single object.
    lua.Class<NBResourceBase>("NBResourceBase")
        .Constructor<EDownLoadFormat, bool>(EDownLoadFormat::ELocal, true)
        .Method("SetMainAsset", &NBResourceBase::SetMainAsset)
        .Method("SetDependAssets", &NBResourceBase::SetDependAssets)
        .Method("Load", &NBResourceBase::Load)
        .Method("Stop", &NBResourceBase::Stop)
        .Method("Unload", &NBResourceBase::Unload)
        .Method("Release", &NBResourceBase::Release)
        .Method("UnloadAssets", &NBResourceBase::UnloadAssets)
        .Method("WaitLoadAndDone", &NBResourceBase::WaitLoadAndDone)
        .Property("MainAsset", &NBResourceBase::MainAsset)
        .Property("Res", &NBResourceBase::Res)
        .Property("m_loadAsset", &NBResourceBase::LoadAsset)
        .Field("IsDone", &NBResourceBase::IsDone)
        .Field("Levle", &NBResourceBase::Levle)
        .Field("AssetID", &NBResourceBase::AssetID)
        .Field("BelongResMgr", &NBResourceBase::BelongResMgr)
        .Field("referenceCount", &NBResourceBase::referenceCount)
        .Field("skipWaitDownLoad", &NBResourceBase::skipWaitDownLoad)
        .StaticField("m_curLevel", &NBResourceBase::m_curLevel);
}

// Adapts the manager's method for scripts, which may leave the list out. Since list is a by-value
// parameter, callers should take the outcome from the return value and not rely on the argument
// they passed. The manager is const here, so the call does not need a mutable one.
ResourceList AddResToList(const NBResourceManager& manager, std::uint32_t id, std::optional<ResourceList> list) {
    // emplace() fills the empty optional and returns a reference to the new list, so both branches
    // name an existing object. For example, id 7 without a list starts from a default-made
    // ResourceList, while id 7 with a list continues from that one.
    return manager.AddResToList(id, list ? *list : list.emplace());
}

void BindManager(Lua::Binder& lua) {
    using Manager = NBResourceManager;
    // With no arguments the constructor uses 0 and true. Load is registered twice under one name:
    // the form taking a numeric id runs on the given manager, while the form taking a ResourcePtr
    // calls the static Manager::Load and ignores the manager it was invoked on. m_resLevList and
    // m_resLevSizeList are reached through functions that return references, so their setters
    // replace the entire static map; entries missing from the assigned map are lost.
    lua.Class<Manager>("NBResourceManager")
        .Constructor<int, bool>(0, true)
        .Method("InitConfigByText", &Manager::InitConfigByText)
        .Method("InitResourceByConfig", &Manager::InitResourceByConfig)
        .Method("GetResourceById", &Manager::GetResourceById)
        .Method("GetResource", &Manager::GetResource)
        .Method("GetResourceID", &Manager::GetResourceID)
        .Method("GetResourceID2", &Manager::GetResourceID2)
        .Method("ResourceIsLoadedToAsset", &Manager::ResourceIsLoadedToAsset)
        .Method("WaitLoadAndDone", &Manager::WaitLoadAndDone)
        .Method("GetAllResource", &Manager::GetAllResource)
        .Method("UnloadAll", &Manager::UnloadAll)
        .Method("ReleaseAll", &Manager::ReleaseAll)
        .Method("AddResToList", &AddResToList)
        .Method("Load", [](Manager& self, std::uint32_t id, bool sync, AssetLoaded loaded,
                           LoadFailed failed) { return self.Load(id, sync, loaded, failed); })
        .Method("Load", [](Manager&, ResourcePtr res, bool sync, AssetLoaded loaded,
                           LoadFailed failed) { return Manager::Load(res, sync, loaded, failed); })
        .Property("Init", &Manager::Init)
        .Property("m_loadAsset", &Manager::LoadAsset)
        .Field("SvnVersion", &Manager::SvnVersion)
        .Field("resType", &Manager::resType)
        .StaticProperty(
            "m_resLevList", &Manager::m_resLevList,
            [](std::map<int, std::vector<std::string>> lists) { Manager::m_resLevList() = std::move(lists); })
        .StaticProperty("m_resLevSizeList", &Manager::m_resLevSizeList,
                        [](std::map<int, int> sizes) { Manager::m_resLevSizeList() = std::move(sizes); });
    // SetTexture names several C++ overloads, so its address alone is ambiguous and Lua::Overload
    // spells out the parameter types to choose one. The four versions cover RawImage or Image as
    // target, each with one or two numeric ids before the Action. SetTextureAddReference has the
    // same one-id and two-id forms, but takes an NBRawImage. A new native overload stays out of
    // reach of scripts until it is listed here.
    lua.Table("ResourceMgr")
        .StaticProperty("m_AnimationMgr", &ResourceMgr::m_AnimationMgr)
        .StaticProperty("m_AudioMgr", &ResourceMgr::m_AudioMgr)
        .StaticProperty("m_ResMgr", &ResourceMgr::m_ResMgr)
        .StaticProperty("m_SceneMgr", &ResourceMgr::m_SceneMgr)
        .StaticProperty("m_UIResMgr", &ResourceMgr::m_UIResMgr)
        .StaticProperty("m_LanResMgr", &ResourceMgr::m_LanResMgr)
        .StaticProperty("mLanguage", &ResourceMgr::mLanguage)
        .StaticField("mInitLanguageByInspector", &ResourceMgr::mInitLanguageByInspector)
        .StaticField("mLanguageListByInspector", &ResourceMgr::mLanguageListByInspector)
        .Static("ChangeToRealID", &ResourceMgr::ChangeToRealID)
        .Static("LoadTexture", &ResourceMgr::LoadTexture)
        .Static("UnLoadNoReference", &ResourceMgr::UnLoadNoReference)
        .Static("SetTexture", Lua::Overload<RawImage*, std::uint32_t, std::uint32_t, Action>(&ResourceMgr::SetTexture))
        .Static("SetTexture", Lua::Overload<RawImage*, std::uint32_t, Action>(&ResourceMgr::SetTexture))
        .Static("SetTexture", Lua::Overload<Image*, std::uint32_t, std::uint32_t, Action>(&ResourceMgr::SetTexture))
        .Static("SetTexture", Lua::Overload<Image*, std::uint32_t, Action>(&ResourceMgr::SetTexture))
        .Static("SetTextureAddReference",
                Lua::Overload<NBRawImage*, std::uint32_t, std::uint32_t, Action>(&ResourceMgr::SetTextureAddReference))
        .Static("SetTextureAddReference",
                Lua::Overload<NBRawImage*, std::uint32_t, Action>(&ResourceMgr::SetTextureAddReference))
        .Static("RemoveTextureSubReference", &ResourceMgr::RemoveTextureSubReference)
        .Static("InitLanguageByInspector", &ResourceMgr::InitLanguageByInspector);
}

void BindHelpers(Lua::Binder& lua) {
    // A table of free-standing functions: scripts call these on ResourceHelper itself and need no
    // object.
    lua.Table("ResourceHelper")
        .Static("Load", &ResourceHelper::Load)
        .Static("LoadAndInstantiate", &ResourceHelper::LoadAndInstantiate)
        .Static("LoadAndInstantiateSkipDownLoad", &ResourceHelper::LoadAndInstantiateSkipDownLoad)
        .Static("Instantiate", &ResourceHelper::Instantiate);
    // Only the buffer limit is registered, with no constructor, so this entry does not let scripts
    // create a pool.
    lua.Class<NBObjectPool>("NBObjectPool").Field("BufferCountLimit", &NBObjectPool::BufferCountLimit);
    // Registered with Component as its base. The GetComponent and GetChildComponent entries bind
    // the container's own versions of those methods.
    lua.Class<NBObjectContainer, Component>("NBObjectContainer")
        .Method("GetPrefabObj", &NBObjectContainer::GetPrefabObj)
        .Method("GetObj", &NBObjectContainer::GetObj)
        .Method("GetChildObj", &NBObjectContainer::GetChildObj)
        .Method("GetComponent", &NBObjectContainer::GetComponent)
        .Method("GetChildComponent", &NBObjectContainer::GetChildComponent);
}

} // namespace

// The enums go first, so EDownLoadFormat is registered before BindResource uses ELocal as a
// default constructor argument. A new group of bindings for this module needs a call here to take
// effect.
void BindLoading(Lua::Binder& lua) {
    BindEnums(lua);
    BindResource(lua);
    BindManager(lua);
    BindHelpers(lua);
    BindLevels(lua);
    BindCloudStorage(lua);
}

} // namespace Nimbus
