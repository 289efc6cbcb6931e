/*
 * Answers the calls of the battle presentations with one debug log line each and draws nothing.
 * Each `AddAction`, removal or change passes a label, an id and sometimes a number to `NotShown`,
 * and each `Instance` gets its object from `Single`. The calls here leave the managers' own state
 * untouched, so they may come in any order and be repeated.
 */
#include "battle/view/render/RenderManagers.h"

#include "battle/model/BulletInfo.h"
#include "battle/model/UserInfo.h"
#include "framework/log/Log.h"

namespace Vantor {

using namespace Nimbus;

namespace {

// `value` is a number that tells more about the call: an effect id, a sound id or a flag. It is 0
// when the caller has none, so a flag that is off logs the same (0) as no number.
void NotShown(std::string_view what, std::uint32_t fighter, std::uint32_t value = 0) {
    Log::Write(LogLevel::DEBUG, "not shown yet: {0} of {1} ({2})", what, fighter, value);
}

// Each `T` gets its own object, built on the first call. `T` needs a default constructor that this
// function can reach.
template <class T>
T& Single() {
    static T instance;
    return instance;
}

} // namespace

RenderSkillMgr& RenderSkillMgr::Instance() {
    return Single<RenderSkillMgr>();
}

void RenderSkillMgr::AddAction(CharacterInfo& fighter, std::uint32_t effectId) {
    NotShown("skill effect", fighter.GetId(), effectId);
}

void RenderSkillMgr::RemoveAction(CharacterInfo& fighter) {
    NotShown("skill effect removal", fighter.GetId());
}

void RenderSkillMgr::ReSetSpeed(UserInfo& fighter) {
    NotShown("skill effect speed", fighter.GetId());
}

void RenderSkillMgr::SetLayer(UserInfo& fighter, bool state) {
    NotShown("skill effect layer", fighter.GetId(), state ? 1 : 0);
}

RenderBigSkillMgr& RenderBigSkillMgr::Instance() {
    return Single<RenderBigSkillMgr>();
}

void RenderBigSkillMgr::AddAction(CharacterInfo& caster) {
    NotShown("ultimate look", caster.GetId());
}

RenderBulletMgr& RenderBulletMgr::Instance() {
    return Single<RenderBulletMgr>();
}

// The id logged is the bullet's own, though the line has it in the fighter's place.
void RenderBulletMgr::AddAction(BulletInfo& bullet) {
    NotShown("bullet", bullet.GetId());
}

void RenderBulletMgr::RemoveAction(BulletInfo& bullet) {
    NotShown("bullet removal", bullet.GetId());
}

RenderBuffMgr& RenderBuffMgr::Instance() {
    return Single<RenderBuffMgr>();
}

// The buff is not named in the log, so two buffs on one fighter give the same line.
void RenderBuffMgr::AddAction(CharacterInfo& fighter, BuffInfo& /*buff*/) {
    NotShown("buff", fighter.GetId());
}

void RenderBuffMgr::RemoveAction(CharacterInfo& fighter, BuffInfo& /*buff*/) {
    NotShown("buff removal", fighter.GetId());
}

void RenderBuffMgr::RemoveAction(CharacterInfo& fighter) {
    NotShown("removal of all buffs", fighter.GetId());
}

RenderBuffEndMgr& RenderBuffEndMgr::Instance() {
    return Single<RenderBuffEndMgr>();
}

void RenderBuffEndMgr::AddAction(CharacterInfo& fighter, std::uint32_t effectId) {
    NotShown("buff end effect", fighter.GetId(), effectId);
}

RenderDamageMgr& RenderDamageMgr::Instance() {
    return Single<RenderDamageMgr>();
}

void RenderDamageMgr::AddAction(CharacterInfo& fighter, std::uint32_t effectId) {
    NotShown("hit effect", fighter.GetId(), effectId);
}

RenderFaceToMgr& RenderFaceToMgr::Instance() {
    return Single<RenderFaceToMgr>();
}

// A smooth turn logs 1 and an immediate one 0.
void RenderFaceToMgr::AddAction(CharacterInfo& fighter, bool smooth) {
    NotShown("turn", fighter.GetId(), smooth ? 1 : 0);
}

RenderAudioMgr& RenderAudioMgr::Instance() {
    return Single<RenderAudioMgr>();
}

void RenderAudioMgr::AddAction(CharacterInfo& fighter, const ShowActionAudioInfo& audio) {
    NotShown("sound", fighter.GetId(), audio.AudioID);
}

void RenderAudioMgr::RemoveAction(CharacterInfo& fighter, const ShowActionAudioInfo& audio) {
    NotShown("sound removal", fighter.GetId(), audio.AudioID);
}

} // namespace Vantor
