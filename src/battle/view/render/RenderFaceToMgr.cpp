#include "battle/view/render/RenderFaceToMgr.h"

#include "battle/model/UserInfo.h"
#include "battle/view/render/NotShown.h"

namespace Vantor {

RenderFaceToMgr& RenderFaceToMgr::Instance() {
    static RenderFaceToMgr instance;
    return instance;
}

void RenderFaceToMgr::AddAction(CharacterInfo& fighter, bool smooth) {
    NotShown("turn", fighter.GetId(), smooth ? 1 : 0);
}

} // namespace Vantor
