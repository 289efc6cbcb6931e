#pragma once

// The presentations of skills, ultimates, bullets, buffs, hits, turning and battle sound, as the dispatcher and the
// fight world reach them. Main thread only. One not built yet logs at debug level what it would have shown.

#include "battle/view/render/RenderAudioMgr.h"
#include "battle/view/render/RenderBigSkillMgr.h"
#include "battle/view/render/RenderBuffMgr.h"
#include "battle/view/render/RenderBulletMgr.h"
#include "battle/view/render/RenderDamageMgr.h"
#include "battle/view/render/RenderFaceToMgr.h"
#include "battle/view/render/RenderSkillMgr.h"
