/*
 * Checks the tree of entities: copying, moving, searching, and setting components by name,
 * together with the arithmetic of poses. Copies and named access both rest on the static Describe
 * of a component, which lists the fields to carry over. References to something inside the copied
 * tree must lead to its counterpart in the copy, while those to the outside stay as they are. Some
 * tests also count allocations, as these paths run often.
 */
#include "platform/core/Fields.h"
#include "tests/support/allocations/Allocations.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/engine/Near.h"

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Tree = EngineTest;

struct Weapon : Component {
    // A single byte, so 255 is the most that a value set by name may be.
    std::uint8_t range = 0;

    static void Describe(Fields& fields) { fields.Add("range", &Weapon::range); }
};

struct Turret final : Weapon {
    struct Mount {
        Ref<Transform> point;
        Color tint;

        // Takes any kind of `fields`, as a mount is not a component but a value described within
        // one.
        static void Describe(auto& fields) {
            fields.Add("point", &Mount::point);
            fields.Add("tint", &Mount::tint);
        }
    };

    Ref<Entity> target;
    std::vector<Mount> mounts;
    // Not described, so a copy does not inherit it: a value here shows that the component's own
    // OnCreated ran with its mounts in place.
    std::optional<Vector3> mountAtCreation;

    static void Describe(Fields& fields) {
        // Describe is static and hides the one in Weapon, so without this call `range` would be
        // missing from copies and from access by name.
        Weapon::Describe(fields);
        fields.Add("target", &Turret::target);
        fields.Add("mounts", &Turret::mounts);
    }

    void OnCreated() override {
        if (!mounts.empty()) {
            // Reads through the reference on purpose: it gives the right place only if the copy's
            // fields, references and pose are complete before this callback.
            mountAtCreation = mounts[0].point->Position();
        }
    }
};

TEST_F(Tree, ACopyPointsIntoItselfAndIsWholeBeforeItsCallbacks) {
    Entity& outside = Entity::Create("outside");
    Entity& pattern = Entity::CreateTemplate("tower");
    Entity& barrel = Entity::Create("barrel", &pattern);
    barrel.GetTransform().SetLocalPosition({0, 0, 1});
    barrel.SetLayer(7);
    auto& turret = pattern.AddComponent<Turret>();
    turret.range = 9;
    turret.target = outside;
    turret.mounts = {{barrel.GetTransform(), Colors::Red}};
    turret.SetEnabled(false);

    Entity& copy = pattern.CopyAt({5, 0, 0}, FromEuler({0, 90, 0}));
    // A template gets no callbacks, though it already has a mount that OnCreated would have read.
    EXPECT_FALSE(turret.mountAtCreation);
    // Gone before the checks, so that a copy still pointing into its template would be left with
    // dead references.
    pattern.DestroyNow();
    Step();

    const Turret& copied = *copy.GetComponent<Turret>();
    EXPECT_EQ(copied.range, 9);
    EXPECT_FALSE(copied.Enabled());
    EXPECT_EQ(copied.target.Get(), &outside);
    EXPECT_EQ(copied.mounts[0].point.Get(), &copy.FindChild("barrel")->GetTransform());
    EXPECT_EQ(copied.mounts[0].tint, Colors::Red);
    EXPECT_EQ(copy.FindChild("barrel")->Layer(), 7);
    // The barrel stands one unit ahead of the tower. A turn of 90 degrees about y makes ahead +x,
    // so it lands at 5 + 1 = 6.
    EXPECT_THAT(copied.mountAtCreation.value(), IsNear(6, 0, 0));
}

// Far more than a copy keeps room for on the stack: each piece still points at its counterpart in the copy.
TEST_F(Tree, ACopyOfAThousandPiecesPointsIntoItself) {
    constexpr int Pieces = 1000;
    Entity& pattern = Entity::CreateTemplate("chain");
    std::vector<Entity*> links;
    Entity* previous = &pattern;
    for (int i = 0; i < Pieces; ++i) {
        // Every third link hangs from the root and the others from the link before, giving
        // branches of three: links 0, 1 and 2, then 3, 4 and 5. The targets run on across them, so
        // link 3 points to link 2 in another branch.
        Entity& link = Entity::Create("link", i % 3 == 0 ? &pattern : previous);
        link.AddComponent<Turret>().target = *previous;
        links.push_back(&link);
        previous = &link;
    }

    const Entity& copy = pattern.Copy();
    std::vector<const Entity*> copied;
    for (const Entity* piece : copy.Subtree(Inactive::Include)) {
        copied.push_back(piece);
    }
    ASSERT_EQ(copied.size(), Pieces + 1u);
    int outside = 0;
    for (const Entity* piece : copied) {
        if (const Turret* turret = piece->GetComponent<Turret>()) {
            // A target that still lies in the template counts as outside, and so does one that was
            // lost and is null.
            outside += std::ranges::find(copied, turret->target.Get()) == copied.end() ? 1 : 0;
        }
    }
    EXPECT_EQ(outside, 0);
}

/// Watches through a property, keeps a loose value, and remembers an object that may be gone.
struct Beacon final : Component {
    std::vector<Ref<Entity>> watched;
    // Not described either, so a copy starts at 0 and counts just the calls made on itself.
    int watchedSets = 0;
    FieldValue note;
    Ref<Entity> lost;

    const std::vector<Ref<Entity>>& Watched() const { return watched; }
    void SetWatched(std::vector<Ref<Entity>> entities) {
        watched = std::move(entities);
        ++watchedSets;
    }

    static void Describe(Fields& fields) {
        // A field behind a getter and a setter: the copy has to go through SetWatched and cannot
        // write the vector directly.
        fields.Add("watched", &Beacon::Watched, &Beacon::SetWatched);
        fields.Add("note", &Beacon::note);
        fields.Add("lost", &Beacon::lost);
    }
};

TEST_F(Tree, ACopyPointsPropertiesAndLooseValuesIntoItselfAndForgetsTheDestroyed) {
    Entity& outside = Entity::Create("outside");
    Entity& pattern = Entity::CreateTemplate("lamp");
    Entity& bulb = Entity::Create("bulb", &pattern);
    Entity& gone = Entity::Create("gone", &pattern);
    auto& beacon = pattern.AddComponent<Beacon>();
    beacon.SetWatched({bulb, outside});
    // The references sit in a list within a record, so they are found only by looking through the
    // loose value to its full depth.
    beacon.note = {FieldValue::Record{{"at", {FieldValue::List{{Ref<Object>(bulb)}, {Ref<Object>(outside)}}}}}};
    beacon.lost = gone;
    // Leaves the template with a handle to something destroyed.
    gone.DestroyNow();

    const Entity& copy = pattern.Copy();
    const Beacon& copied = *copy.GetComponent<Beacon>();
    Entity* copiedBulb = copy.FindChild("bulb");
    ASSERT_NE(copiedBulb, &bulb);
    EXPECT_THAT(copied.watched, ElementsAre(Ref<Entity>(*copiedBulb), Ref<Entity>(outside)));
    // The setter is called once, with references that already point into the copy, not first with
    // the old ones and then again with the right ones.
    EXPECT_EQ(copied.watchedSets, 1);
    const FieldValue::List& at = copied.note.If<FieldValue::Record>()->at(0).value.Read<FieldValue::List>();
    EXPECT_EQ(at.at(0).Read<Ref<Object>>().Get(), copiedBulb);
    EXPECT_EQ(at.at(1).Read<Ref<Object>>().Get(), &outside);
    EXPECT_FALSE(copied.lost);
    // A dead handle would read false as well. The null identity shows that the copy holds an empty
    // one and does not drag the old handle along.
    EXPECT_EQ(copied.lost.Identity(), nullptr);
}

/// Plain data whose buffers a copy must own.
struct Ramp final : Component {
    Gradient colours;
    std::vector<float> stops;
    std::string label;

    static void Describe(Fields& fields) {
        fields.Add("colours", &Ramp::colours);
        fields.Add("stops", &Ramp::stops);
        fields.Add("label", &Ramp::label);
    }
};

// A copy is made of every shown effect, so its fields go across in their own types, not through a neutral form.
TEST_F(Tree, ACopyAllocatesOnlyTheBuffersThatItsFieldsOwn) {
    // The yardstick: what it costs to copy an entity with one component whose field owns no
    // memory.
    Entity& bare = Entity::CreateTemplate("bare");
    bare.AddComponent<Weapon>();
    Entity& full = Entity::CreateTemplate("ramp");
    auto& ramp = full.AddComponent<Ramp>();
    ramp.colours.keys = {{0.25f, Colors::Red}, {0.5f, Colors::Green}, {0.75f, Colors::Blue}};
    ramp.stops = {0.1f, 0.4f, 0.7f, 0.9f};
    // Longer than a string can hold within itself, so it needs a buffer on the heap.
    ramp.label = "a label too long to sit inside";
    // The least of a few copies, so that the engine's own tables growing now and then do not count.
    const Entity* last = nullptr;
    const auto allocations = [&](const Entity& pattern) {
        std::size_t least = SIZE_MAX;
        for (int i = 0; i < 4; ++i) {
            const std::size_t before = AllocationCount();
            last = &pattern.Copy();
            least = std::min(least, AllocationCount() - before);
        }
        return least;
    };

    const std::size_t forBare = allocations(bare);
    // One buffer each for the gradient's keys, the stops and the label. Any more would mean a
    // detour through some temporary form.
    EXPECT_EQ(allocations(full), forBare + 3);
    const Ramp& copied = *last->GetComponent<Ramp>();
    EXPECT_EQ(copied.colours.keys.at(2).color, Colors::Blue);
    EXPECT_EQ(copied.stops, ramp.stops);
    EXPECT_EQ(copied.label, ramp.label);
}

/// Looks over its whole tree whenever it moves, and moves a stranger meanwhile.
struct Watcher final : Component {
    Entity* stranger = nullptr;
    Entity* strangerHome = nullptr;
    int moves = 0;
    std::size_t seen = 0;

    void OnParentChanged() override {
        ++moves;
        // Walks the whole tree, hidden pieces included, while the engine is still telling that
        // tree about the move.
        seen = GetEntity().Root().GetComponentsInChildren<Watcher>(Inactive::Include).size();
        // A move within a move: it swaps the stranger between no parent and its home, so any list
        // that the engine is still going through must withstand being needed again.
        stranger->SetParent(stranger->Parent() ? nullptr : strangerHome);
    }
};

TEST_F(Tree, AMoveTellsEachPieceOnceThoughEachWalksItsTreeAndMovesAnother) {
    Entity& stranger = Entity::Create("stranger");
    Entity::Create("arm", &Entity::Create("body", &stranger));
    Entity& strangerHome = Entity::Create("home");
    Entity& effect = Entity::Create("effect");
    std::vector<Watcher*> watchers;
    // The step of the loop runs once more after the fourth watcher, so a fifth piece without a
    // watcher hangs at the end of the chain.
    for (Entity* piece = &effect; watchers.size() < 4; piece = &Entity::Create("piece", piece)) {
        auto& watcher = piece->AddComponent<Watcher>();
        watcher.stranger = &stranger;
        watcher.strangerHome = &strangerHome;
        watchers.push_back(&watcher);
    }

    effect.SetParent(&Entity::Create("holder"));
    for (const Watcher* watcher : watchers) {
        EXPECT_EQ(watcher->moves, 1);
        // The new root is the holder, and below it are the four watchers.
        EXPECT_EQ(watcher->seen, 4u);
    }
    // Moved in and out twice.
    EXPECT_EQ(stranger.Parent(), nullptr);
    // The stranger with its body and arm, to show that the nested moves kept its tree whole.
    EXPECT_EQ(stranger.Subtree(Inactive::Include).size(), 3u);
}

TEST_F(Tree, ComponentsAreMadeAndSetByName) {
    // Makes the type known under its name, which AddComponent needs below.
    ComponentType::Register<Turret>();
    Entity& entity = Entity::Create();
    Component& component = entity.AddComponent("Turret");
    // A component is also found by the name of its base, though only Turret was registered here.
    EXPECT_EQ(entity.GetComponent("Weapon"), &component);
    // Loose numbers are doubles; 3.0 fits the byte and is converted.
    component.SetField("range", {3.0});
    // Two more conversions: the reference to an entity becomes one to its transform, and the text
    // "#00f" becomes blue.
    const FieldValue mount{FieldValue::Record{{"point", {Ref<Object>(entity)}}, {"tint", {std::string("#00f")}}}};
    component.SetField("mounts", {FieldValue::List{mount}});

    const Turret& turret = *entity.GetComponent<Turret>();
    EXPECT_EQ(turret.range, 3);
    EXPECT_EQ(turret.mounts[0].point.Get(), &entity.GetTransform());
    EXPECT_EQ(turret.mounts[0].tint, Colors::Blue);
    // One more than a byte holds. It is refused rather than wrapped round to 0, and the message
    // names the field.
    EXPECT_THAT([&] { component.SetField("range", {256.0}); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("range")));
    EXPECT_THROW(component.SetField("rang", {}), std::invalid_argument);
    EXPECT_THROW(entity.AddComponent("Nothing"), std::invalid_argument);
}

TEST_F(Tree, SearchesRespectActivityAndOrder) {
    Entity& root = Entity::Create("root");
    Entity& hidden = Entity::Create("a", &root);
    Entity& shown = Entity::Create("a", &root);
    Entity& leaf = Entity::Create("b", &shown);
    Weapon* hiddenWeapon = &hidden.AddComponent<Turret>();
    Weapon* shownWeapon = &shown.AddComponent<Turret>();
    hidden.SetActive(false);

    // Find passes over the inactive "a" although it comes first, whereas FindChild takes the first
    // by order, active or not.
    EXPECT_EQ(Entity::Find("a"), &shown);
    EXPECT_EQ(root.FindChild("a"), &hidden);
    EXPECT_EQ(root.FindChild("a/b"), &leaf);
    // Names are matched step by step along the slashes, so "ab" is not taken for "a/b".
    EXPECT_EQ(root.FindChild("ab"), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Weapon>(), shownWeapon);
    EXPECT_EQ(leaf.GetComponentInParent<Weapon>(), shownWeapon);
    EXPECT_THAT(Entity::FindAll<Weapon>(), ElementsAre(shownWeapon));
    // Results follow the order of siblings and not of creation, so this move turns the list round.
    shown.SetSiblingIndex(0);
    EXPECT_THAT(root.GetComponentsInChildren<Weapon>(Inactive::Include), ElementsAre(shownWeapon, hiddenWeapon));
    // Below its own descendant the root would close a circle, which no walk over the tree would
    // ever leave.
    EXPECT_THROW(root.SetParent(&leaf), std::invalid_argument);
}

TEST_F(Tree, AKeptListIsEmptiedAndRefilledWithoutAllocating) {
    Entity& root = Entity::Create("root");
    Entity& hidden = Entity::Create("hidden", &root);
    Entity& shown = Entity::Create("shown", &root);
    Weapon* hiddenWeapon = &hidden.AddComponent<Turret>();
    Weapon* shownWeapon = &shown.AddComponent<Turret>();
    hidden.SetActive(false);
    Weapon* stale = hiddenWeapon;
    // Filled with entries that do not belong there; the search has to drop them and not add to
    // them.
    std::vector<Weapon*> kept{stale, stale, stale};

    root.GetComponentsInChildren(kept);
    EXPECT_THAT(kept, ElementsAre(shownWeapon));
    // An unmeasured round first, so that the list and whatever the search needs have grown to
    // their size before the count starts.
    root.GetComponentsInChildren(kept, Inactive::Include);
    const std::size_t before = AllocationCount();
    root.GetComponentsInChildren(kept, Inactive::Include);
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_THAT(kept, ElementsAre(hiddenWeapon, shownWeapon));
}

TEST_F(Tree, ReparentingKeepsThePoseAskedFor) {
    Entity& parent = Entity::Create();
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale(Vector3(2));
    Entity& child = Entity::Create();
    Transform& pose = child.GetTransform();
    pose.SetPosition({14, 0, 0});

    child.SetParent(&parent);
    // The child is 4 along x from the parent, which is ahead for a parent turned by 90 degrees.
    // Divided by the scale of 2 that gives z = 2.
    EXPECT_THAT(pose.LocalPosition(), IsNear(0, 0, 2));
    // 90 + 270 is a full turn, so the child still faces the way it did in the world; its scale
    // likewise stays at 1.
    EXPECT_THAT(pose.LocalEulerAngles(), IsNear(0, 270, 0));
    EXPECT_THAT(pose.WorldScale(), IsNear(1, 1, 1));
    // The child stands at (14, 0, 0) unturned and at scale 1, so the point is simply taken
    // relative to it: 15 - 14 = 1.
    EXPECT_THAT(Vector3(pose.WorldToLocal() * Vector4(15, 2, 3, 1)), IsNear(1, 2, 3));
    parent.GetTransform().SetPosition({0, 0, 0});
    EXPECT_THAT(pose.Position(), IsNear(4, 0, 0));
    child.SetParent(nullptr, KeepPose::Local);
    // With KeepPose::Local the numbers stay and the place changes: what was (0, 0, 2) below the
    // parent is now the same in the world.
    EXPECT_THAT(pose.Position(), IsNear(0, 0, 2));
    // A scale of zero cannot be undone, so no local pose would keep the child in place. The result
    // must be zeros and not infinities.
    parent.GetTransform().SetLocalScale(Vector3(0));
    child.SetParent(&parent);
    EXPECT_THAT(pose.LocalPosition(), IsNear(0, 0, 0));
}

TEST(Math, SpaceIsLeftHandedAndAnglesReadBack) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::Forward, IsNear(1, 0, 0));
    EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::Forward, IsNear(0, -1, 0));
    // Angles come back between 0 and 360: -30 as 330 and 400 as 40.
    EXPECT_THAT(ToEuler(FromEuler({-30, 400, 10})), IsNear(330, 40, 10));
    // Looking straight down, turns about y and z fall together, so many triples describe the same
    // pose. The reading has to settle on the one without roll.
    EXPECT_THAT(ToEuler(FromEuler({90, 25, 0})), IsNear(90, 25, 0));
    EXPECT_THAT(ToEuler(Facing({-1, -1, 0})), IsNear(45, 270, 0));
    // Facing along the up axis leaves no sideways direction to derive, so this case must not end
    // in a division by zero.
    EXPECT_THAT(Facing(Axis::Up) * Axis::Forward, IsNear(0, 1, 0));
    // From 350 to 30 is 40 degrees by way of 0, and half of that leads to 370, read back as 10.
    // The long way would give 190.
    EXPECT_THAT(ToEuler(Slerp(FromEuler({0, 350, 0}), FromEuler({0, 30, 0}), 0.5f)), IsNear(0, 10, 0));
}

TEST(Math, DampingTakesTheShortWayAndNeverOvershoots) {
    float angle = 350;
    float velocity = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // `velocity` is passed by reference and carries the motion from frame to frame, so it has
        // to be the same variable throughout.
        const float next = DampAngle(angle, 10, velocity, 0.2f, 0.033f);
        EXPECT_GE(next, angle);
        // The short way from 350 to 10 goes up by 20. The angle is not wrapped on its way, so the
        // goal reads as 370 and passing it would be overshooting.
        EXPECT_LE(next, 370);
        angle = next;
    }
    EXPECT_NEAR(angle, 370, 0.01f);
}

} // namespace
} // namespace Nimbus
