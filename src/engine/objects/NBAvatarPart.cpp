/*
 * Builds avatar parts and settles which clip a part plays, and when. A part takes its part data
 * first and then starts as a model with the name, model id and materials found there. To play an
 * animation it either goes straight to the base model or first loads a clip that the part data
 * lists, and a request counter lets only the newest request take effect. Apart from that, a small
 * table swaps an animation for another according to what else the avatar carries.
 */
#include "engine/objects/NBAvatar.h"
#include "platform/animation/AnimationClip.h"
#include "resources/loading/NBResourceManager.h"

namespace Nimbus {

const std::map<int, std::string>& NBAvatarPartType::Names() {
    static const std::map<int, std::string> names{{None, "None"}, {MOUNT, "MOUNT"}, {CLOTH, "CLOTH"}, {HEAD, "HEAD"},
                                                  {FACE, "FACE"}, {BACK, "BACK"},   {LHAND, "LHAND"}, {RHAND, "RHAND"}};
    return names;
}

NBAvatarPartData::NBAvatarPartData(int type, std::uint32_t modelID, ESkeleton srcSke, ESkeleton tgtSke, int tgtType)
    : ModelID(modelID), TgtType(tgtType), SrcSke(srcSke), TgtSke(tgtSke), m_type(type) {
    const auto& names = NBAvatarPartType::Names();
    // A type that is not in the table, such as 3, leaves the name empty.
    if (const auto found = names.find(type); found != names.end()) {
        PartName = found->second;
    }
}

bool NBAvatarPartData::Equals(const NBAvatarPartData* other) const {
    return other && other->m_type == m_type && other->ModelID == ModelID;
}

PartDataPtr NBAvatarPartData::Clone() const {
    return std::make_shared<NBAvatarPartData>(m_type, ModelID, SrcSke, TgtSke, TgtType);
}

AvatarPartPtr NBAvatarPart::Create(NBAvatar* avatar, PartDataPtr Apd, NBEngine::Manager resMgr) {
    const AvatarPartPtr part(new NBAvatarPart());
    // Comes first because it throws for null, before `Apd` is dereferenced below.
    part->SetApd(Apd);
    part->m_avatar = avatar;
    part->Start(Apd->PartName, Apd->ModelID, {.mats = *Apd->Mats, .resMgr = std::move(resMgr)});
    return part;
}

void NBAvatarPart::SetApd(PartDataPtr Apd) {
    if (!Apd || !Apd->Mats) {
        throw std::invalid_argument("an avatar part needs its part data and its material map");
    }
    m_apd = std::move(Apd);
}

void NBAvatarPart::PlayAnimation(EAnimName name, float fSpeed, bool bIsPush, float timeIndex, bool isForce) {
    // Counted even when no clip has to be loaded, so that an older load still under way cannot
    // replace this animation later.
    const unsigned request = ++m_animationRequest;
    const auto clipId = m_apd->AnimResDic.find(name);
    m_awaitsClip = clipId != m_apd->AnimResDic.end() && NBEngine::resMgr();
    if (!m_awaitsClip) {
        NBU3dModel::PlayAnimation(name, fSpeed, bIsPush, timeIndex, isForce);
        return;
    }
    const auto loaded = [=, this](const AssetPtr& clip) {
        // If request 1 waits for a clip and request 2 arrives, 1 no longer equals 2 and the late
        // clip is dropped.
        if (request == m_animationRequest) {
            m_awaitsClip = false;
            AddAnimationClip(name, std::dynamic_pointer_cast<AnimationClip>(clip));
            NBU3dModel::PlayAnimation(name, fSpeed, bIsPush, timeIndex, isForce);
        }
    };
    const auto failed = [this, request](EDownLoadError, const std::string&) {
        if (request == m_animationRequest) {
            m_awaitsClip = false;
        }
    };
    NBEngine::resMgr()->Load(clipId->second, true, {this, loaded}, {this, failed});
}

void NBAvatarPart::ResumeAnimation(bool isForce) {
    // Asking for the old animation again would supersede the one whose clip is on its way.
    if (m_awaitsClip) {
        // The qualified call bypasses the override above, so the counter stays put and the pending
        // clip is still accepted.
        NBU3dModel::PlayAnimation(CurAnimName, CurAnimSpeed, false, 0, isForce);
    } else {
        NBU3dModel::ResumeAnimation(isForce);
    }
}

EAnimName NBAvatarPartAniMappingMgr::GetTgaAni(const NBAvatar& nbavt, int srcType, EAnimName srcAni) {
    using namespace NBAvatarPartType;
    static constexpr NBAvatarPartAniMapping dirs[] = {
        {CLOTH, MOUNT, EAnimName::Idle, EAnimName::RideIdle},
        {CLOTH, MOUNT, EAnimName::Run, EAnimName::RideIdle},
    };
    // The first matching row wins: CLOTH asked for Run gets RideIdle with a MOUNT present, and Run
    // without one.
    for (const NBAvatarPartAniMapping& mapping : dirs) {
        if (mapping.SrcType == srcType && mapping.SrcAni == srcAni && nbavt.GetPartByType(mapping.ContaineType)) {
            return mapping.TgaAni;
        }
    }
    return srcAni;
}

} // namespace Nimbus
