/*
 * Gives fighters and npcs the skills of their side's cards, and the corrections that belong to a
 * skill. A card leads through GiveCardSkill to GiveSkill, which adds the skill and has its
 * corrections looked up. AddCorrection gives a correction to the fighter at once, puts it aside in
 * m_correctShares for sharing, or does both. ShareCorrections deals out what was put aside, so it
 * has to run after the skills are given and the receiving fighters have joined.
 */
#include "battle/flow/FightManage.h"

#include "battle/buffs/CorrectStateInfo.h"
#include "battle/flow/NumberList.h"
#include "battle/skills/SkillInfo.h"
#include "battle/skills/SkillInfoManage.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/BuffTables.h"
#include "tables/records/CorrectionTables.h"
#include "tables/records/SkillTables.h"

#include <algorithm>

namespace Vantor {

namespace {

// Card skills take the slots from 99 up in the order they are given: the first gets 99, the second
// 100.
constexpr std::uint32_t FirstCardSlot = 99;
constexpr std::uint32_t HighQuality = 2;

/// Null for an empty entry, and logged for a missing row.
const CfgBuffCard* FindCard(const FightBuffCard& entry) {
    if (entry.ID == 0) {
        return nullptr;
    }
    const CfgBuffCard* card = DBConfigManager::Instance().cfgBuffCardMgr().GetConfig(entry.ID);
    if (!card) {
        LogSystem::Error("CfgBuffCard is null{0}", entry.ID);
    }
    return card;
}

BuffCardTargetType TargetOf(const CfgBuffCard& card) {
    return static_cast<BuffCardTargetType>(card.targetType);
}

bool IsInFrontRow(const UserInfo& fighter) {
    return fighter.ActualProperty().Pos() <= LastFrontSlot;
}

// Param is read only for the three types that compare a trait: "3|7" with AtkHeroTribe accepts
// tribes 3 and 7. Npc cards fall to the default and fit no fighter.
bool IsTargetOf(const CfgBuffCard& card, const UserInfo& fighter) {
    const auto isListed = [&](std::uint32_t trait) {
        // cmp_equal compares the true values across signedness; with a plain ==, a listed -1 would
        // match 4294967295.
        return std::ranges::any_of(ReadNumberList<std::int32_t>(card.Param, "CfgBuffCard.Param", card.id),
                                   [&](std::int32_t listed) { return std::cmp_equal(listed, trait); });
    };
    switch (TargetOf(card)) {
    case BuffCardTargetType::AtkAll:
        return true;
    case BuffCardTargetType::AtkPre:
        return IsInFrontRow(fighter);
    case BuffCardTargetType::AtkAfter:
        return !IsInFrontRow(fighter);
    case BuffCardTargetType::AtkHeroType:
        return isListed(fighter.TypeIndex());
    case BuffCardTargetType::AtkHeroTribe:
        return isListed(fighter.TribeId());
    case BuffCardTargetType::AtkHeroJob:
        return isListed(fighter.JobId());
    default:
        return false;
    }
}

/// `strongest` is chosen once for all owners, among the allies of the first fighter asked about. If that is itself the
/// strongest, the second strongest is chosen.
bool ReceivesShare(CorrectShareType type, const UserInfo& owner, const UserInfo& fighter,
                   const CharacterInfo*& strongest) {
    const bool isOwner = &fighter == &owner;
    const bool isFriend = fighter.CampId() == owner.CampId();
    switch (type) {
    case CorrectShareType::MaxAtkFriend:
        if (isOwner || !isFriend) {
            return false;
        }
        if (!strongest) {
            strongest = fighter.BelongContextInfo()->Characters().GetMaxAtkFriend(fighter);
        }
        return strongest == &fighter;
    case CorrectShareType::AllEnemy:
        return !isFriend;
    case CorrectShareType::PreFriend:
        return isFriend && IsInFrontRow(fighter);
    case CorrectShareType::PreFriendNoSelf:
        return isFriend && !isOwner && IsInFrontRow(fighter);
    case CorrectShareType::AfterFriend:
        return isFriend && !IsInFrontRow(fighter);
    case CorrectShareType::AfterFriendNoSelf:
        return isFriend && !isOwner && !IsInFrontRow(fighter);
    // Friend ends up here. Its owner is left out because AddCorrection has already given it a
    // copy.
    default:
        return isFriend && !isOwner;
    }
}

} // namespace

const std::vector<FightBuffCard>& FightCharacterManage::Cards(bool atk) const {
    return atk ? m_fightManage.FightModel().AtkMagicList : m_fightManage.FightModel().DefMagicList;
}

// Returns false and leaves the user as it was if the pool yields no skill, so the caller can keep
// the slot for the next one.
bool FightCharacterManage::GiveSkill(UserInfo& user, std::uint32_t skillId, std::uint32_t slot, std::uint32_t winNum) {
    const std::shared_ptr<SkillInfo> skill = m_fightManage.ContextInfo().SkillPool().NewSkillInfo(skillId, slot);
    if (!skill) {
        return false;
    }
    user.SkillStateInfo().AddSkill(skill);
    SetCorrectInfo(user, skill, winNum);
    return true;
}

void FightCharacterManage::GiveCardSkills(UserInfo& user, bool atk) {
    SceneContextInfo& context = m_fightManage.ContextInfo();
    std::uint32_t skillCount = 0;
    for (const FightBuffCard& entry : Cards(atk)) {
        const CfgBuffCard* card = FindCard(entry);
        if (!card) {
            continue;
        }
        // The fighter in the first slot counts them for its side.
        if (user.BaseProperty().Pos() == 1 && card->quality >= HighQuality) {
            // This comes before the check for a skill, so a card without one counts too.
            context.SetHighQualityBuffCard(context.HighQualityBuffCard() + Fix64::One);
        }
        if (card->skill == 0) {
            continue;
        }
        // An npc card is only noted here. GiveNpcCardSkills gives its skill later, without looking
        // at hero tags.
        if (TargetOf(*card) == BuffCardTargetType::Npc) {
            (atk ? m_haveAtkNpc : m_haveDefNpc) = true;
        } else if (IsTargetOf(*card, user) && DudgeHeroTagPair(*card, user.HeroTags())) {
            GiveCardSkill(*card, entry.WinNum, user, atk, skillCount);
        }
    }
}

void FightCharacterManage::GiveNpcCardSkills(UserInfo& npc, bool atk) {
    std::uint32_t skillCount = 0;
    for (const FightBuffCard& entry : Cards(atk)) {
        const CfgBuffCard* card = FindCard(entry);
        if (card && card->skill != 0 && TargetOf(*card) == BuffCardTargetType::Npc) {
            GiveCardSkill(*card, entry.WinNum, npc, atk, skillCount);
        }
    }
}

// A linked skill takes the place of the card's own, which is the fallback when the link does not
// apply or its skill cannot be made. skillCount grows only for a skill that was given, so the
// slots have no gaps.
void FightCharacterManage::GiveCardSkill(const CfgBuffCard& card, std::uint32_t winNum, UserInfo& user, bool atk,
                                         std::uint32_t& skillCount) {
    if (!LinkBuffCard(card, user, atk, skillCount) && GiveSkill(user, card.skill, FirstCardSlot + skillCount, winNum)) {
        ++skillCount;
    }
}

bool FightCharacterManage::LinkBuffCard(const CfgBuffCard& buffCard, UserInfo& user, bool atk,
                                        std::uint32_t& skillCount) {
    // The link applies when the side also holds the card named by LinkCard. Zero is ruled out
    // first, since it marks an empty entry and could be found in the list as such.
    if (buffCard.LinkCard == 0 || std::ranges::count(Cards(atk), buffCard.LinkCard, &FightBuffCard::ID) == 0 ||
        !GiveSkill(user, buffCard.LinkTriggerSkill, FirstCardSlot + skillCount, 0)) {
        return false;
    }
    ++skillCount;
    return true;
}

// Tag 0 in the cell admits any fighter, even one without tags. A cell without a readable number
// admits none, because any_of is false for an empty list.
bool FightCharacterManage::DudgeHeroTagPair(const CfgBuffCard& buffCard, std::span<const std::uint32_t> heroTags) {
    return std::ranges::any_of(ReadNumberList<std::uint32_t>(buffCard.hero_tag, "CfgBuffCard.hero_tag", buffCard.id),
                               [&](std::uint32_t tag) { return tag == 0 || std::ranges::count(heroTags, tag) > 0; });
}

// A cell of "4|9" adds the rows of group 4 and then those of group 9. A group that is not found is
// passed over without a log entry.
void FightCharacterManage::SetCorrectInfo(UserInfo& user, const std::shared_ptr<SkillInfo>& skill,
                                          std::uint32_t winNum) {
    const std::string& groups = skill->Data().CorrectID;
    if (groups == "0") {
        return;
    }
    for (const std::uint32_t id : ReadNumberList<std::uint32_t>(groups, "CfgSkillBase.CorrectID", skill->SkillId())) {
        if (const auto* rows = DBConfigManager::Instance().cfgSkillCreGroupMgr().GetGroup(id)) {
            for (const CfgSkillCreGroup* row : *rows) {
                AddCorrection(user, *row, skill, winNum);
            }
        }
    }
}

// Triggers and actions are both looked up before anything is handed out, so a correction that
// lacks either reaches nobody.
void FightCharacterManage::AddCorrection(UserInfo& user, const CfgSkillCreGroup& row,
                                         const std::shared_ptr<SkillInfo>& skill, std::uint32_t winNum) {
    const auto* triggers = DBConfigManager::Instance().cfgSkillCreTriggerMgr().GetGroup(row.TriggerID);
    if (!triggers) {
        LogSystem::Error("CfgSkillCreTrigger can not find id:{0}", row.TriggerID);
        return;
    }
    const auto* actions = DBConfigManager::Instance().cfgSkillCorrectMgr().GetGroup(row.ActionID);
    if (!actions) {
        LogSystem::Error("CfgSkillCorrect can not find id:{0}", row.ActionID);
        return;
    }
    const CorrectShareInfo correction{&row, *triggers, *actions, winNum, skill};
    const auto type = static_cast<CorrectShareType>(row.ShareTarget);
    // The numeric order of the enum decides here: a type after Friend reaches its owner only if
    // ReceivesShare lets it.
    if (type <= CorrectShareType::Friend) {
        correction.GiveTo(user);
    }
    if (type != CorrectShareType::Normal) {
        SharesOf(user).push_back(correction);
    }
}

void FightCharacterManage::CorrectShareInfo::GiveTo(UserInfo& fighter) const {
    // AddCorrect is handed a unique_ptr, so each receiver needs a CorrectInfo of its own, built
    // from the same rows.
    fighter.CorrectStateInfo().AddCorrect(
        std::make_unique<CorrectInfo>(Parent, *CorrectData, SkillCreTriggers, SkillCorrects, WinNum));
}

// Keeps one entry per owner, sorted by CompareTo, so the order of sharing does not depend on who
// got a skill first. With owners 1 and 3 present, owner 2 goes in before 3. Use the returned
// reference at once, since the next insertion may move the entries.
std::vector<FightCharacterManage::CorrectShareInfo>& FightCharacterManage::SharesOf(UserInfo& owner) {
    const auto orderOf = [&](const OwnedShares& entry) { return entry.owner->CompareTo(&owner); };
    auto place = std::ranges::find(m_correctShares, 0, orderOf);
    if (place == m_correctShares.end()) {
        place = std::ranges::find_if(m_correctShares, [&](const OwnedShares& entry) { return orderOf(entry) > 0; });
        place = m_correctShares.insert(place, {&owner, {}});
    }
    return place->shares;
}

void FightCharacterManage::ShareCorrections() {
    const CharacterInfo* strongest = nullptr;
    for (const OwnedShares& entry : m_correctShares) {
        m_fightManage.Users().ForEachUser([&](UserInfo& fighter) {
            for (const CorrectShareInfo& share : entry.shares) {
                const auto type = static_cast<CorrectShareType>(share.CorrectData->ShareTarget);
                if (ReceivesShare(type, *entry.owner, fighter, strongest)) {
                    share.GiveTo(fighter);
                }
            }
        });
    }
    // Emptied so that a later call does not hand out the same corrections again.
    m_correctShares.clear();
}

} // namespace Vantor
