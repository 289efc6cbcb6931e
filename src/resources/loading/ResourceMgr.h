#pragma once

#include "resources/loading/NBResourceManager.h"

namespace Nimbus {

class Graphic;
class Image;
class NBRawImage;
class RawImage;
class Texture;

/// The type codes of the UI's textures.
enum class EResourceTextureType : std::uint32_t {
    EudemonBigIcon = 1,
    LevelBg,
    Map,
    Trainer,
    CatchPet,
    PVP,
    FirstRecharge,
    PersonalCenter,
    DialogueImg,
    SceneLoad,
    Guide,
    Challenge,
    Arena,
    ChallengeS,
    OperationalActivities,
    OperationalActivitiesS,
    EudHead,
};

/// The six resource managers, which last as long as the engine. The UI adds the operations that fill its images.
namespace ResourceMgr {

const ResourceManagerPtr& m_AnimationMgr();
const ResourceManagerPtr& m_AudioMgr();
/// Models, effects and other templates.
const ResourceManagerPtr& m_ResMgr();
const ResourceManagerPtr& m_SceneMgr();
const ResourceManagerPtr& m_UIResMgr();
const ResourceManagerPtr& m_LanResMgr();

/// The type's digits followed by the number in at least 7. Throws `std::invalid_argument` beyond 32 bits.
std::uint32_t ChangeToRealID(std::uint32_t resType, std::uint32_t resID);

/// From the UI's resources; the callback gets null if the asset is no texture, and no call after a failure.
void LoadTexture(std::uint32_t resID, Delegate<void(std::shared_ptr<Texture>)> ResLoadEvent);
/// Among the UI's resources and then the language's. An unknown id is logged and gives null.
ResourcePtr FindTexture(std::uint32_t resID);
/// Gives one use of such a texture back; the last one frees it. It looks in both managers, as `FindTexture` does.
void UnLoadNoReference(std::uint32_t idResource);

// These fill an image from the UI's resources and then the language's, and call `ResLoadEvent` once it shows the
// texture. Each gives the resource at once, or null for an unknown id; nothing happens after a failed load, or once the
// image is destroyed. An image that no longer exists when the asset arrives is left alone. Only the image's latest
// request applies, unless `CancelTexture` dropped it.

ResourcePtr SetTexture(RawImage* texture, std::uint32_t resType, std::uint32_t resID, Action ResLoadEvent);
ResourcePtr SetTexture(RawImage* texture, std::uint32_t resID, Action ResLoadEvent);
/// As a sprite of the whole texture, pivot in the centre.
ResourcePtr SetTexture(Image* texture, std::uint32_t resType, std::uint32_t resID, Action ResLoadEvent);
ResourcePtr SetTexture(Image* texture, std::uint32_t resID, Action ResLoadEvent);
/// What `SetTexture` still has on its way to that image will not be shown, nor its callback called.
void CancelTexture(const Graphic* texture);
/// Also counts one use for the image, and gives back the use of what it showed. Only the image's latest request
/// applies.
ResourcePtr SetTextureAddReference(NBRawImage* texture, std::uint32_t resType, std::uint32_t resID,
                                   Action ResLoadEvent);
ResourcePtr SetTextureAddReference(NBRawImage* texture, std::uint32_t resID, Action ResLoadEvent);
/// Takes the texture off and gives its use back; a cleared image gives none. `resType` and `resID` are not read.
void RemoveTextureSubReference(NBRawImage* texture, std::uint32_t resType, std::uint32_t resID);

std::string mLanguage();

inline bool mInitLanguageByInspector = false;
inline std::map<std::uint32_t, std::string> mLanguageListByInspector;
void InitLanguageByInspector();

} // namespace ResourceMgr
} // namespace Nimbus
