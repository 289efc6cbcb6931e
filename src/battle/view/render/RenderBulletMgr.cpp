#include "battle/view/render/RenderBulletMgr.h"

#include "battle/model/BulletInfo.h"
#include "battle/model/UserInfo.h"
#include "battle/view/render/NotShown.h"

namespace Vantor {

RenderBulletMgr& RenderBulletMgr::Instance() {
    static RenderBulletMgr instance;
    return instance;
}

void RenderBulletMgr::AddAction(BulletInfo& bullet) {
    NotShown("bullet", bullet.GetId());
}

void RenderBulletMgr::RemoveAction(BulletInfo& bullet) {
    NotShown("bullet removal", bullet.GetId());
}

} // namespace Vantor
