/*
 * Checks the texts and images that float over the fighters when the battle reports damage, heals,
 * buffs, dodges, blocks, shields and power. The fixture opens the window and starts a fight, and
 * each test sends updates and looks at the items on the window's layers. An item whose time is up
 * becomes inactive and stays under its layer for reuse, so the tests tell shown from idle items by
 * their active state and step frames to let them expire.
 */
#include "battle/hud/FightFlowTextView.h"
#include "engine/scene/SceneCharacter.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/widgets/text/Text.h"
#include "tests/battle/hud/HudFixture.h"
#include "ui/content/tweens/UIFollowTarget.h"
#include "ui/framework/windows/NBWindowManager.h"

namespace Vantor {
namespace {

using namespace testing;
using Nimbus::UIManager;
using Kind = CharacterPropertyUpdateType;

class FlowTexts : public HudTest {
protected:
    FlowTexts() {
        Open(UIManager::instance().fightFlowTextView);
        shown.FightSignal().fightStart().Dispatch(0);
        ids = Fighters();
    }

    // Works only while the window is open, as the constructor leaves it: the result of the cast is
    // dereferenced unchecked.
    static FightFlowTextView& View() {
        return *dynamic_cast<FightFlowTextView*>(UIManager::instance().fightFlowTextView->LoadedWindow());
    }
    /// The texts of the items now shown on a layer.
    static std::vector<std::string> Shown(const Nimbus::Ref<Nimbus::Transform>& layer) {
        std::vector<std::string> texts;
        for (Nimbus::Entity* item : layer->GetEntity().Children()) {
            // Idle items remain children of the layer and would otherwise be listed with their old
            // texts.
            if (item->IsActiveSelf()) {
                // An item without this child has no words to compare and is reported as "image".
                const auto* label = item->FindChild("Root/Text");
                texts.push_back(label ? label->GetComponent<Nimbus::Text>()->GetText() : "image");
            }
        }
        return texts;
    }

    std::vector<std::uint32_t> ids;
};

TEST_F(FlowTexts, DamageAndHealsFloatOnTheirLayersUntilTheirTimeIsUp) {
    SetVitals(ids[0], 880, 1000);
    Update(ids[0], Kind::Blood, 880, 1, 1000);
    Update(ids[1], Kind::Blood, 880, 10, 1000);
    SetVitals(ids[2], 1006, 1000);
    Update(ids[2], Kind::Blood, 1006, 0, 1000);
    // A rise of 4 brings no text, while the rise of 6 above shows as "+6".
    Update(ids[3], Kind::Blood, 1004, 0, 1000);
    EXPECT_THAT(Shown(View().NormalLayer), UnorderedElementsAre("-120", "120"));
    EXPECT_THAT(Shown(View().UpperLayer), ElementsAre("+6"));
    // Ordinary texts last 1.2 s, critical ones 1.5 s.
    Step(38);
    EXPECT_THAT(Shown(View().NormalLayer), ElementsAre("-120"));
    EXPECT_THAT(Shown(View().UpperLayer), IsEmpty());
    Step(10);
    EXPECT_THAT(Shown(View().NormalLayer), IsEmpty());
    EXPECT_EQ(View().IdleCount(FlowItemType::CritHPReduceLeft), 1u);
    EXPECT_EQ(View().IdleCount(FlowItemType::HPReduceRight), 1u);
}

// Leaving the battle screen takes every text down, those still floating too.
TEST_F(FlowTexts, ClosingTheWindowDestroysItsTexts) {
    SetVitals(ids[0], 880, 1000);
    Update(ids[0], Kind::Blood, 880, 1, 1000);
    // Held as Refs, since the entities are gone after the close: a Ref to a destroyed entity tests
    // false, where a plain pointer would dangle.
    std::vector<Nimbus::Ref<Nimbus::Entity>> items;
    for (Nimbus::Entity* item : View().NormalLayer->GetEntity().Children()) {
        items.emplace_back(item);
    }
    // Each() also matches an empty list, so without this the test could pass with no text at all.
    ASSERT_THAT(items, Not(IsEmpty()));
    Nimbus::NBWindowManager::instance().Close(*UIManager::instance().fightFlowTextView, false);
    Step();
    EXPECT_THAT(items, Each(IsFalse()));
}

TEST_F(FlowTexts, OneBuffImageShowsForAKindAndCampWhileAnyFighterHasIt) {
    Update(ids[0], Kind::Buff, 302, 2, 1);
    Update(ids[1], Kind::Buff, 302, 2, 1);
    EXPECT_THAT(Shown(View().NormalLayer), ElementsAre("image"));
    // The key starts with the kind shown and ends with the update's value type, so the same kind
    // with type 3 below is counted apart from this one.
    EXPECT_EQ(View().BuffCount("302-0-2"), 2);
    Update(ids[2], Kind::Buff, 302, 3, 1);
    Update(ids[2], Kind::Buff, 117, 1, 1);
    EXPECT_EQ(View().BuffCount("116-0-1"), 1);
    // One of the two goes: the other still counts.
    Update(ids[1], Kind::Buff, 302, 2, 0);
    EXPECT_EQ(View().BuffCount("302-0-2"), 1);
    Update(ids[1], Kind::Buff, 302, 2, 1);
    EXPECT_EQ(View().BuffCount("302-0-2"), 2);
    // Three removals against a count of 2: the last is for a fighter that never had this buff with
    // type 2, and the count must stop at 0 rather than go below.
    for (int removal = 0; removal < 3; ++removal) {
        Update(ids[removal], Kind::Buff, 302, 2, 0);
    }
    EXPECT_EQ(View().BuffCount("302-0-2"), 0);
    // Long enough for the earlier images to go, so the single one expected next is the new buff's.
    Step(60);
    Update(ids[3], Kind::Buff, 302, 2, 1);
    EXPECT_THAT(Shown(View().NormalLayer), ElementsAre("image"));
    // A new fight forgets them.
    shown.FightSignal().fightStart().Dispatch(0);
    EXPECT_EQ(View().BuffCount("302-0-2"), 0);
}

// Three kinds borrow another kind's image, and count with it: only the first of the pair shows.
TEST_F(FlowTexts, SomeBuffKindsShowTheImageOfAnother) {
    struct Case {
        std::uint32_t kind;
        std::uint32_t shownAs;
    };
    for (const Case test : {Case{117, 116}, Case{202, 201}, Case{210, 208}}) {
        const std::string key = std::to_string(test.shownAs) + "-0-1";
        Update(ids[0], Kind::Buff, test.kind, 1, 1);
        EXPECT_EQ(View().BuffCount(key), 1) << test.kind;
        // Nothing may be counted under the kind's own number, or the pair would show two images.
        EXPECT_EQ(View().BuffCount(std::to_string(test.kind) + "-0-1"), 0) << test.kind;
        Update(ids[1], Kind::Buff, test.shownAs, 1, 1);
        EXPECT_EQ(View().BuffCount(key), 2) << test.kind;
    }
    // Six buffs were added, but each pair shares a count, which leaves three images.
    EXPECT_THAT(Shown(View().NormalLayer), ElementsAre("image", "image", "image"));
}

TEST_F(FlowTexts, TenIdleItemsOfAKindAreKeptAndTheRestDestroyed) {
    for (int hit = 0; hit < 11; ++hit) {
        Update(ids[hit], Kind::Blood, 700, 0, 731);
    }
    EXPECT_EQ(View().CreatedCount(), 11u);
    Step(40);
    // After 40 frames all eleven texts have expired. Ten go idle and the eleventh is destroyed,
    // which also brings the created count down from 11 to 10.
    EXPECT_EQ(View().IdleCount(FlowItemType::HPReduceLeft), FightFlowTextView::PoolLimitCount);
    EXPECT_EQ(View().CreatedCount(), FightFlowTextView::PoolLimitCount);
    // Reused items keep their one follower, which now follows the new fighter.
    Update(ids[11], Kind::Blood, 700, 0, 731);
    // The twelfth fighter's text takes an idle item, so nothing new is created.
    EXPECT_EQ(View().CreatedCount(), FightFlowTextView::PoolLimitCount);
    int followers = 0;
    for (Nimbus::Entity* item : View().NormalLayer->GetEntity().Children()) {
        EXPECT_EQ(item->GetComponents<Nimbus::UIFollowTarget>().size(), 1u);
        followers += item->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(followers, 1);
}

TEST_F(FlowTexts, AReusedItemFollowsItsNewFighter) {
    for (const std::uint32_t fighter : {ids[0], ids[7]}) {
        Fighter(fighter).Appear();
    }
    // The head is part of the fighter's loaded model, so both characters must be done before their
    // skeletons are asked for it.
    ASSERT_TRUE(RunUntil([&] { return Fighter(ids[0]).sc()->IsDone() && Fighter(ids[7]).sc()->IsDone(); }));
    const auto head = [&](std::uint32_t id) { return Fighter(id).sc()->GetSkeleton(Nimbus::ESkeleton::eHeadBlood); };
    // With one and the same head for both, the test could not tell the old target from the new.
    ASSERT_TRUE(head(ids[0]) && head(ids[7]) && head(ids[0]) != head(ids[7]));
    Update(ids[0], Kind::Blood, 700, 0, 731);
    Nimbus::Entity* item = View().NormalLayer->GetEntity().Children().front();
    EXPECT_EQ(item->GetComponent<Nimbus::UIFollowTarget>()->target.Get(), head(ids[0]));
    // Lets the first text expire, so that the next hit finds the item idle; the created count of 1
    // proves the reuse.
    Step(40);
    Update(ids[7], Kind::Blood, 700, 0, 731);
    ASSERT_EQ(View().CreatedCount(), 1u);
    EXPECT_TRUE(item->IsActiveSelf());
    EXPECT_EQ(item->GetComponents<Nimbus::UIFollowTarget>().size(), 1u);
    EXPECT_EQ(item->GetComponent<Nimbus::UIFollowTarget>()->target.Get(), head(ids[7]));
}

TEST_F(FlowTexts, AnItemStaysItsScatterOffItsFightersHeadAsItFollows) {
    Fighter(ids[0]).Appear();
    ASSERT_TRUE(RunUntil([&] { return Fighter(ids[0]).sc()->IsDone(); }));
    const Nimbus::Transform* head = Fighter(ids[0]).sc()->GetSkeleton(Nimbus::ESkeleton::eHeadBlood);
    ASSERT_TRUE(head);
    // The scene's camera, a little off the fighter's head.
    Nimbus::Entity& eye = Nimbus::Entity::Create("eye");
    eye.SetTag(std::string(Nimbus::Camera::MainTag));
    eye.AddComponent<Nimbus::Camera>();
    // Away from the head on x and y, so that the head is not at the middle of the view, where a
    // wrong projection could go unnoticed.
    eye.GetTransform().SetPosition(head->Position() + Nimbus::Vector3(0.7f, -0.4f, -6));
    Update(ids[0], Kind::Blood, 700, 0, 731);
    Nimbus::Entity* item = View().NormalLayer->GetEntity().Children().front();
    const auto* follow = item->GetComponent<Nimbus::UIFollowTarget>();
    // Placed at each frame's end; the scatter of a whole 8 or 9 either way on each axis stays on top.
    for (const int frames : {1, 12}) {
        Step(frames);
        ASSERT_TRUE(follow->gameCamera);
        ASSERT_TRUE(follow->uiCamera);
        ASSERT_TRUE(follow->mIsVisible);
        const Nimbus::Vector3 onScreen = follow->gameCamera->WorldToViewport(head->Position());
        const Nimbus::Vector3 over = View().NormalLayer->PointToLocal(follow->uiCamera->ViewportToWorld(onScreen));
        // The scatter is counted from the floored position. With the head at 41.6 on an axis the
        // base is 41, and an item at 49 or at 33 is 8 off.
        const Nimbus::Vector3 shift = item->GetTransform().LocalPosition() - glm::floor(over);
        for (const float axis : {shift.x, shift.y}) {
            EXPECT_THAT(std::abs(axis), AnyOf(8.0f, 9.0f)) << "after " << frames << " frames";
        }
    }
}

TEST_F(FlowTexts, DodgesBlocksShieldsAndPowerShowTheirOwnItems) {
    Update(ids[0], Kind::Doge, 0);
    Update(ids[1], Kind::Block, 0);
    Update(ids[2], Kind::Shield, 437, 0, 300);
    Update(ids[3], Kind::Shield, 300, 0, 437);
    Update(ids[4], Kind::Power, 537, 1, 500);
    Update(ids[5], Kind::Power, 600, 3, 500);
    // Six updates give four items. The two shield changes of 137 bring one text between them, and
    // the power gain of 100 with type 3 brings none, unlike the gain of 37 with type 1.
    EXPECT_THAT(Shown(View().NormalLayer), UnorderedElementsAre("image", "image", "137", "+37"));
}

} // namespace
} // namespace Vantor
