/*
 * Turns the model ids of a look into avatar parts and hands them to an NBAvatar. The UpdateAvatar
 * overloads gather the ids from a scene character, an info object or a table row, then meet in the
 * one that takes single ids; that one has BuildParts clone the patterns below and gives the list
 * to AddAvatarParts. Apart from the body, an id of 0 means the part is not worn. SourceOf guards
 * the character overloads.
 */
#include "engine/avatar/NBAvatarManager.h"
#include "framework/log/Log.h"
#include "platform/core/EngineLog.h"
#include "tables/records/ModelTables.h"

namespace Nimbus {

namespace {

using enum ESkeleton;
using namespace NBAvatarPartType;

// Made once; each build clones them.
const NBAvatarPartData mMountPartData(MOUNT, 0, eMountZuo, eMainObject, None);
// BuildParts overwrites the target fields of each clone, so the mount named here does not bind an
// unmounted body.
const NBAvatarPartData mClothPartData(CLOTH, 0, eMount, eMountZuo, MOUNT);
// These four hang on the body, so they need no change when the mount comes or goes.
const NBAvatarPartData mHeadPartData(HEAD, 0, eHeadPoint, eMainObject, CLOTH);
const NBAvatarPartData mBackPartData(BACK, 0, eBone_Back, eMainObject, CLOTH);
const NBAvatarPartData mLHandPartData(LHAND, 0, eLHandPoint, eMainObject, CLOTH);
const NBAvatarPartData mRHandPartData(RHAND, 0, eRHandPoint, eMainObject, CLOTH);

void AppendWorn(std::vector<PartDataPtr>& parts, const NBAvatarPartData& pattern, std::uint32_t modelId) {
    if (modelId != 0) {
        // A clone, because the pattern is shared by all builds and must keep its model id of 0.
        PartDataPtr part = pattern.Clone();
        part->ModelID = modelId;
        parts.push_back(std::move(part));
    }
}

} // namespace

std::vector<PartDataPtr> NBAvatarManager::BuildParts(const SkinInfoPtr& bodyModelInfo, std::uint32_t mountId,
                                                     std::uint32_t headModelId, std::uint32_t backModelId,
                                                     std::uint32_t lHandModelId, std::uint32_t rHandModelId) {
    std::vector<PartDataPtr> parts;
    if (!bodyModelInfo) {
        return parts;
    }
    PartDataPtr cloth = mClothPartData.Clone();
    // The mount goes in before the body that hangs on it. With a mountId of 3, a headModelId of 8
    // and the rest 0, the list is mount, body, head.
    AppendWorn(parts, mMountPartData, mountId);
    // Without a mount the body stands on the avatar's root.
    cloth->TgtSke = mountId != 0 ? eMountZuo : eMainObject;
    cloth->TgtType = mountId != 0 ? MOUNT : None;
    cloth->ModelID = bodyModelInfo->modelID;
    cloth->Mats = bodyModelInfo->mats;
    parts.push_back(std::move(cloth));
    AppendWorn(parts, mHeadPartData, headModelId);
    AppendWorn(parts, mBackPartData, backModelId);
    AppendWorn(parts, mLHandPartData, lHandModelId);
    AppendWorn(parts, mRHandPartData, rHandModelId);
    return parts;
}

void NBAvatarManager::UpdateAvatar(const std::shared_ptr<NBAvatar>& nbAvatar, const SkinInfoPtr& bodyModelInfo,
                                   std::uint32_t mountId, std::uint32_t headModelId, std::uint32_t backModelId,
                                   std::uint32_t lHandModelId, std::uint32_t rHandModelId,
                                   const BehaviourListenerPtr& listObj, Loaded loadedHandler, EBehaviourType type) {
    // Checked before the avatar, since the error below reads the body's model id.
    if (!bodyModelInfo) {
        return;
    }
    if (!nbAvatar) {
        Log::Write(LogLevel::ERROR, "UpdateAvatar has no avatar for body model {0}", bodyModelInfo->modelID);
        return;
    }
    nbAvatar->AddAvatarParts(std::move(loadedHandler),
                             BuildParts(bodyModelInfo, mountId, headModelId, backModelId, lHandModelId, rHandModelId));
    if (listObj) {
        nbAvatar->AddBehaviourListener(type, listObj);
    }
}

AvatarModelSource* NBAvatarManager::SourceOf(const CharacterPtr& sc) {
    if (!sc || !sc->TAvatar()) {
        // The text is the message itself, placeholder and all.
        EngineLog::Error("{0}", "UpdateAvatar SceneCharacter is null id:{0}");
        return nullptr;
    }
    // A missing object and one of another type both give null here. The pointer owns nothing and
    // relies on the character's data staying alive.
    auto* source = dynamic_cast<AvatarModelSource*>(sc->Data().AsObject().get());
    if (!source) {
        Log::Write(LogLevel::ERROR, "UpdateAvatar: scene character {0} carries no game character", sc->ID());
    }
    return source;
}

void NBAvatarManager::UpdateAvatar(const CharacterPtr& sc, Loaded loadedHandler, EBehaviourType type) {
    AvatarModelSource* source = SourceOf(sc);
    if (!source) {
        return;
    }
    // Asked for once and kept, as the call may make a body.
    const AvatarModelIds ids = source->AvatarModels();
    UpdateAvatar(sc->TAvatar(), ids.body, ids.mountId, ids.headModelId, ids.backModelId, ids.lHandModelId,
                 ids.rHandModelId, sc->ClickListenerObj, std::move(loadedHandler), type);
}

void NBAvatarManager::UpdateAvatar(const CharacterPtr& sc, bool /*listenAllPart*/, Loaded loadedHandler) {
    AvatarModelSource* source = SourceOf(sc);
    if (!source) {
        return;
    }
    const AvatarModelIds ids = source->AvatarModels();
    // Null for the listener, or it would also be registered under the default type.
    UpdateAvatar(sc->TAvatar(), ids.body, ids.mountId, ids.headModelId, ids.backModelId, ids.lHandModelId,
                 ids.rHandModelId, nullptr, std::move(loadedHandler));
    if (sc->ClickListenerObj) {
        sc->TAvatar()->AddBehaviourListenerByAllPart(EBehaviourType::e_BehaviourType_OtherPlayer, sc->ClickListenerObj);
    }
}

void NBAvatarManager::UpdateAvatar(const std::shared_ptr<NBAvatar>& nbAvatar, const NBAvatarInfo& data) const {
    UpdateAvatar(nbAvatar, data.bodyModelInfo, data.mountId, data.headModelId, data.backModelId);
}

void NBAvatarManager::UpdateAvatar(const std::shared_ptr<NBAvatar>& nbAvatar, const CfgModelFace& data) const {
    // A new skin per call, so its material map is not shared with other avatars.
    UpdateAvatar(nbAvatar, NBSkinInfo::Create(data.bodyModelId, data.skinMatId), data.mountId, data.headModelId,
                 data.backModelId);
}

} // namespace Nimbus
