#pragma once

#include "engine/avatar/NBSkinInfo.h"
#include "engine/scene/SceneCharacter.h"

namespace Nimbus {

struct CfgModelFace;

/// The models that a game character wears.
struct AvatarModelIds {
    SkinInfoPtr body;
    std::uint32_t mountId = 0;
    std::uint32_t headModelId = 0;
    std::uint32_t backModelId = 0;
    std::uint32_t lHandModelId = 0;
    std::uint32_t rHandModelId = 0;
};

/// What a scene character's `Data` must be for its avatar to be built from it.
class AvatarModelSource {
public:
    virtual ~AvatarModelSource() = default;
    /// Makes the body when it is missing.
    virtual AvatarModelIds AvatarModels() = 0;
};

/// A light holder of the models of a look; it has no hands.
class NBAvatarInfo final : public Shared {
public:
    SkinInfoPtr bodyModelInfo;
    std::uint32_t mountId = 0;
    std::uint32_t headModelId = 0;
    std::uint32_t backModelId = 0;
};

/// Turns model ids into the parts of an avatar: mount, body, head, back and hands, each hung on the body (and the body
/// on the mount).
class NBAvatarManager final : public Shared {
public:
    using Loaded = NBAvatar::Loaded;
    static constexpr EBehaviourType DefaultType = EBehaviourType::e_BehaviourType_Npc;

    /// In the order the avatar takes them: the mount when there is one, the body, head, back, left and right hand.
    static std::vector<PartDataPtr> BuildParts(const SkinInfoPtr& bodyModelInfo, std::uint32_t mountId = 0,
                                               std::uint32_t headModelId = 0, std::uint32_t backModelId = 0,
                                               std::uint32_t lHandModelId = 0, std::uint32_t rHandModelId = 0);

    /// Does nothing without a body. `listObj` is registered at once, before the parts have loaded.
    static void UpdateAvatar(const std::shared_ptr<NBAvatar>& nbAvatar, const SkinInfoPtr& bodyModelInfo,
                             std::uint32_t mountId = 0, std::uint32_t headModelId = 0, std::uint32_t backModelId = 0,
                             std::uint32_t lHandModelId = 0, std::uint32_t rHandModelId = 0,
                             const BehaviourListenerPtr& listObj = nullptr, Loaded loadedHandler = {},
                             EBehaviourType type = DefaultType);
    /// From the game character in `sc`'s `Data`, with its click listener.
    static void UpdateAvatar(const CharacterPtr& sc, Loaded loadedHandler = {}, EBehaviourType type = DefaultType);
    /// Also registers the click listener on every part but the hands. `listenAllPart` changes nothing.
    static void UpdateAvatar(const CharacterPtr& sc, bool listenAllPart, Loaded loadedHandler);
    void UpdateAvatar(const std::shared_ptr<NBAvatar>& nbAvatar, const NBAvatarInfo& data) const;
    /// The row's hand models are not worn.
    void UpdateAvatar(const std::shared_ptr<NBAvatar>& nbAvatar, const CfgModelFace& data) const;

    static void UpdateAnimResList(const PartDataPtr& /*partData*/) {}

private:
    /// Null, with the cause logged, when `sc` cannot be dressed.
    static AvatarModelSource* SourceOf(const CharacterPtr& sc);
};

} // namespace Nimbus
