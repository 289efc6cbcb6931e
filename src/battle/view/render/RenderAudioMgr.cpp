#include "battle/view/render/RenderAudioMgr.h"

#include "battle/model/UserInfo.h"
#include "battle/view/render/NotShown.h"

namespace Vantor {

RenderAudioMgr& RenderAudioMgr::Instance() {
    static RenderAudioMgr instance;
    return instance;
}

void RenderAudioMgr::AddAction(CharacterInfo& fighter, const ShowActionAudioInfo& audio) {
    NotShown("sound", fighter.GetId(), audio.AudioID);
}

void RenderAudioMgr::RemoveAction(CharacterInfo& fighter, const ShowActionAudioInfo& audio) {
    NotShown("sound removal", fighter.GetId(), audio.AudioID);
}

} // namespace Vantor
