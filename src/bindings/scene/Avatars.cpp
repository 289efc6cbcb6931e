/*
 * Exposes avatar building to Lua. A script describes the look with NBSkinInfo and NBAvatarInfo, or
 * passes the ids directly, and NBAvatarManager applies it to an avatar or a character.
 */
#include "bindings/scene/SceneBindings.h"
#include "engine/avatar/NBAvatarManager.h"
#include "lua/Binder.h"
#include "tables/records/ModelTables.h"

namespace Nimbus {

namespace {

using Lua::Overload;
using Avatar = std::shared_ptr<NBAvatar>;
using Clicks = std::shared_ptr<BehaviourListener>;
using Loaded = NBAvatarManager::Loaded;
// The behaviour type used when a script names none.
constexpr EBehaviourType Npc = NBAvatarManager::DefaultType;

} // namespace

void BindAvatars(Lua::Binder& lua) {
    // Reading mats returns a copy of the map, so a script has to assign the changed table back for
    // it to take effect. Both directions dereference the pointer, so it must not be null.
    lua.Class<NBSkinInfo>("NBSkinInfo")
        .Constructor<>()
        .Static("Create", &NBSkinInfo::Create)
        .Field("modelID", &NBSkinInfo::modelID)
        // Writes go into the shared map, so that the avatars built from this skin see them.
        .Property(
            "mats", [](const NBSkinInfo& self) { return *self.mats; },
            [](NBSkinInfo& self, MaterialOverrides mats) { *self.mats = std::move(mats); });
    lua.Class<NBAvatarInfo>("NBAvatarInfo")
        .Constructor<>()
        .Field("bodyModelInfo", &NBAvatarInfo::bodyModelInfo)
        .Field("mountId", &NBAvatarInfo::mountId)
        .Field("headModelId", &NBAvatarInfo::headModelId)
        .Field("backModelId", &NBAvatarInfo::backModelId);
    // UpdateAvatar is one name for three static forms and two methods, told apart by their
    // arguments. In the longest form the eight defaults cover everything after the avatar and the
    // body, so those two are enough: the ids become 0, the listener and handler null, and the type
    // Npc.
    lua.Class<NBAvatarManager>("NBAvatarManager")
        .Constructor<>()
        .Static(
            "UpdateAvatar",
            [](const Avatar& nbAvatar, const SkinInfoPtr& body, std::uint32_t mountId, std::uint32_t headModelId,
               std::uint32_t backModelId, std::uint32_t lHandModelId, std::uint32_t rHandModelId, const Clicks& listObj,
               Loaded loadedHandler, EBehaviourType type) {
                NBAvatarManager::UpdateAvatar(nbAvatar, body, mountId, headModelId, backModelId, lHandModelId,
                                              rHandModelId, listObj, std::move(loadedHandler), type);
            },
            0u, 0u, 0u, 0u, 0u, nullptr, nullptr, Npc)
        .Static("UpdateAvatar", Overload<const CharacterPtr&, Loaded, EBehaviourType>(&NBAvatarManager::UpdateAvatar),
                nullptr, Npc)
        .Static("UpdateAvatar", Overload<const CharacterPtr&, bool, Loaded>(&NBAvatarManager::UpdateAvatar))
        .Method("UpdateAvatar", Overload<const Avatar&, const NBAvatarInfo&>(&NBAvatarManager::UpdateAvatar))
        .Method("UpdateAvatar", Overload<const Avatar&, const CfgModelFace&>(&NBAvatarManager::UpdateAvatar))
        .Static("UpdateAnimResList", &NBAvatarManager::UpdateAnimResList);
}

} // namespace Nimbus
