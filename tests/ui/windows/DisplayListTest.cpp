/*
 * Checks how display object containers keep their children in order and how windows take their
 * depth, mask and scale from their surroundings. Tests build bare entities, add them to containers
 * and compare three things that have to agree after a change: the container's list, the depth a
 * child reports and the parent it points to. Node counts the hooks it receives, so a test can also
 * tell a move within a container from leaving and entering one. The later tests use windows, an
 * application and a zoom directly.
 */
#include "framework/log/Log.h"
#include "platform/core/Folders.h"
#include "platform/render/Material.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "tests/support/engine/EngineTest.h"
#include "ui/framework/controls/NBButton.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBLuaWindow.h"
#include "ui/framework/windows/Registration.h"

#include <climits>

namespace Nimbus {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Records what the container does to it.
class Node final : public DisplayObject {
public:
    void OnAddStage(DisplayObject*) override { ++added; }
    void OnRemoveStage(DisplayObject*) override { ++removed; }
    // Counts and nothing more: the base version is not called, so a node shows that it was
    // renumbered without any sorting work being done.
    void RenderDeep() override { ++renders; }

    int added = 0;
    int removed = 0;
    int renders = 0;
};

/// Moves on to another container the first time it enters one.
class Passer final : public DisplayObject {
public:
    void OnAddStage(DisplayObject*) override {
        // The target is cleared before the move, because AddChild calls this same hook again from
        // inside. With the pointer still set, the second entry would start the move once more.
        if (DisplayObjectContainer* next = std::exchange(onward, nullptr)) {
            next->AddChild(this);
        }
    }

    DisplayObjectContainer* onward = nullptr;
};

class DisplayListTest : public EngineTest {
protected:
    DisplayListTest() {
        RegisterWindowComponents();
        Log::Init(Folders::Writable(), "", Log::defaultLogSystem, 1, 1, LogLevel::DEBUG, eConsole);
    }

    static DisplayObjectContainer& Container(std::string name = "layer") {
        return Entity::Create(std::move(name)).AddComponent<DisplayObjectContainer>();
    }

    // The node is appended, so its stage entry has already been counted as 1 when it is returned.
    static Node& AddNode(DisplayObjectContainer& layer) {
        Node& node = Entity::Create("node").AddComponent<Node>();
        layer.AddChild(&node);
        return node;
    }

    /// A container with three nodes, whose records start clean.
    std::vector<Node*> Three(DisplayObjectContainer& layer) {
        std::vector<Node*> nodes;
        for (int i = 0; i < 3; ++i) {
            nodes.push_back(&AddNode(layer));
        }
        // The render counts are cleared after all three nodes are in, so nothing from building the
        // list is left in them. The added count stays at 1, and later checks build on that.
        for (Node* node : nodes) {
            node->renders = 0;
        }
        return nodes;
    }
};

TEST_F(DisplayListTest, AnyNegativeOrLargeIndexAppendsAndIndexZeroRenumbersAll) {
    // The three nodes hold depths 0 to 2. An index below zero or past the end means append, so -1,
    // -5 and 10 all give depth 3, and the entity's sibling index has to match.
    for (const int index : {-1, -5, 10}) {
        DisplayObjectContainer& layer = Container();
        Three(layer);
        Node& node = Entity::Create("new").AddComponent<Node>();
        layer.AddChildAt(&node, index);
        EXPECT_EQ(layer.GetTargetDeep(&node), 3) << index;
        EXPECT_EQ(node.GetEntity().SiblingIndex(), 3) << index;
    }
    DisplayObjectContainer& layer = Container();
    const std::vector<Node*> nodes = Three(layer);
    Node& bottom = Entity::Create("bottom").AddComponent<Node>();
    // Inserting at the bottom shifts the others from i to i + 1, and each is told to render its
    // new depth exactly once.
    layer.AddChildAt(&bottom, 0);
    EXPECT_EQ(bottom.deep(), 0);
    EXPECT_EQ(bottom.added, 1);
    EXPECT_EQ(bottom.parent.Get(), &layer);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(nodes[i]->deep(), i + 1);
        EXPECT_EQ(nodes[i]->renders, 1);
    }
}

TEST_F(DisplayListTest, MovingAChildSendsNoSecondStageSignalAndRemovingItSendsOne) {
    DisplayObjectContainer& layer = Container();
    const std::vector<Node*> nodes = Three(layer);
    // The node is in this container already, so it changes place without leaving the stage: its
    // added count stays at 1 while the order becomes 2, 0, 1.
    layer.AddChildAt(nodes[2], 0);
    EXPECT_EQ(nodes[2]->added, 1);
    EXPECT_THAT(layer.Children(), ElementsAre(nodes[2], nodes[0], nodes[1]));
    EXPECT_EQ(nodes[2]->renders, 1);

    // In the order 2, 0, 1 the reference node is last, at index 2; after the call the moved node
    // reports depth 1.
    layer.AddChildAfter(nodes[2], nodes[1]);
    EXPECT_EQ(nodes[2]->deep(), 1);
    layer.RemoveChild(nodes[2]);
    // The second removal finds nothing. It logs a warning, sends no further stage signal and
    // leaves the other two children alone.
    layer.RemoveChild(nodes[2]);
    EXPECT_EQ(nodes[2]->removed, 1);
    EXPECT_EQ(nodes[2]->deep(), -1);
    EXPECT_EQ(layer.numChildren(), 2);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("移除的显示对象不在目标列表中!")));
    EXPECT_EQ(layer.GetTargetDeep(nullptr), -1);
    // Two children remain, so 2 is the first index past the end; it gives null just as a negative
    // one does.
    EXPECT_EQ(layer.GetChildByIndex(2), nullptr);
    EXPECT_EQ(layer.GetChildByIndex(-1), nullptr);
}

TEST_F(DisplayListTest, AChildTakenFromAnotherContainerLeavesItsListAndDestroyedChildrenDropOut) {
    DisplayObjectContainer& first = Container("first");
    DisplayObjectContainer& second = Container("second");
    const std::vector<Node*> nodes = Three(first);
    // Changing containers does count as leaving and entering: one removal from the first, then a
    // second entry on top of the one made by Three. The nodes left behind close the gap, so
    // nodes[1] drops from depth 1 to 0.
    second.AddChild(nodes[0]);
    EXPECT_THAT(first.Children(), ElementsAre(nodes[1], nodes[2]));
    EXPECT_EQ(nodes[0]->removed, 1);
    EXPECT_EQ(nodes[0]->added, 2);
    EXPECT_EQ(nodes[1]->deep(), 0);

    // Destroying the entity is enough to take the child off the list, with no RemoveChild. The
    // survivor is renumbered from 1 to 0.
    nodes[1]->GetEntity().DestroyNow();
    EXPECT_EQ(first.numChildren(), 1);
    EXPECT_EQ(nodes[2]->deep(), 0);
    EXPECT_EQ(first.GetChildByIndex(0), nodes[2]);
}

TEST_F(DisplayListTest, AChildThatMovesOnInItsOwnStageHookIsHeldOnlyWhereItWent) {
    ComponentType::Register<Passer>();
    DisplayObjectContainer& first = Container("first");
    DisplayObjectContainer& second = Container("second");
    Three(first);
    auto& passer = Entity::Create("passer").AddComponent<Passer>();
    passer.onward = &second;
    // The passer leaves for the second container while this call is still running, since its stage
    // hook does the move. When the call returns, the first container must hold its three nodes
    // again with no trace of the passer, and the parent must be the second container.
    first.AddChildAt(&passer, 0);
    EXPECT_EQ(first.numChildren(), 3);
    EXPECT_EQ(first.GetChildByIndex(0)->GetEntity().Name(), "node");
    EXPECT_THAT(second.Children(), ElementsAre(&passer));
    EXPECT_EQ(passer.parent.Get(), &second);
    EXPECT_EQ(passer.deep(), 0);
}

TEST_F(DisplayListTest, AContainerRefusesWhatHoldsItAndSurvivesAParentLoop) {
    DisplayObjectContainer& outer = Container("outer");
    auto& inner = Entity::Create("inner").AddComponent<DisplayObjectContainer>();
    outer.AddChild(&inner);
    // Outer already holds inner, so taking outer in would close a circle. A container refuses
    // itself for the same reason, and after both throws the list is as it was.
    EXPECT_THROW(inner.AddChild(&outer), std::invalid_argument);
    EXPECT_THROW(outer.AddChild(&outer), std::invalid_argument);
    EXPECT_THAT(outer.Children(), ElementsAre(&inner));

    // Writing the field directly goes round the check in AddChild and makes the loop outer, inner,
    // outer. The search upwards for a window has to end with null instead of circling forever.
    outer.parent = &inner;
    EXPECT_EQ(inner.GetBelongWindow(), nullptr);
}

TEST_F(DisplayListTest, AWindowContainerTakesOnlyWindows) {
    auto& windows = Entity::Create("windows").AddComponent<NBWindowsContainer>();
    Node& node = Entity::Create("node").AddComponent<Node>();
    // A node that is no BaseWindow is refused with an error naming it. The null after it is
    // ignored without a message, so one child and one error are expected.
    windows.AddChild(&node);
    windows.AddChild(nullptr);
    windows.AddChild(&Entity::Create("window").AddComponent<BaseWindow>());
    EXPECT_EQ(windows.numChildren(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("添加的对象:node,必须是继承BaseWindow")));
}

TEST_F(DisplayListTest, AWindowSortsByItsPlaceAndAFixedDepthWindowKeepsItsDepth) {
    DisplayObjectContainer& layer = Container();
    // Sorting order is this base plus 5 for each depth: at depth 2 the window gets 100 + 2 * 5 =
    // 110. Its z falls by 1000 per depth from 100000, which makes 98000.
    layer.startRenderDeep = 100;
    Three(layer);
    auto& window = Entity::Create("window").AddComponent<BaseWindow>();
    layer.AddChildAt(&window, 2);
    EXPECT_EQ(window.mCanvas->sortingOrder, 110);
    EXPECT_TRUE(window.mCanvas->OverridesSorting());
    EXPECT_EQ(window.myRectTransform->AnchoredPosition3D().z, 100000 - 2 * 1000);

    auto& fixed = Entity::Create("fixed").AddComponent<NBFixDeepWindow>();
    fixed.fixDeep = 500;
    // The newcomer takes depth 2 and pushes the other window to 3, so that one now sorts at 100 +
    // 3 * 5 = 115. The fixed window sorts by its place in the list like the rest; what fixDeep
    // replaces is its z.
    layer.AddChildAt(&fixed, 2);
    EXPECT_EQ(fixed.mCanvas->sortingOrder, 110);
    EXPECT_EQ(fixed.myRectTransform->AnchoredPosition3D().z, 500);
    EXPECT_EQ(window.mCanvas->sortingOrder, 115);

    // Without a container there is no base to count from and the sorting order stays 0, yet z
    // still follows the depth: 100000 - 1000 = 99000.
    auto& loose = Entity::Create("loose").AddComponent<BaseWindow>();
    loose.SetDeep(1);
    loose.RenderDeep();
    EXPECT_EQ(loose.mCanvas->sortingOrder, 0);
    EXPECT_EQ(loose.myRectTransform->AnchoredPosition3D().z, 99000);
}

TEST_F(DisplayListTest, AnExtremeBaseOrDepthSaturatesTheSortingOrder) {
    DisplayObjectContainer& layer = Container();
    auto& window = Entity::Create("window").AddComponent<BaseWindow>();
    layer.AddChildAt(&window, 0);
    layer.startRenderDeep = INT_MIN;
    // Depths are set by hand here to reach values that a list of one child would not give. INT_MIN
    // - 5 does not fit an int, so the order stays at INT_MIN.
    window.SetDeep(-1);
    window.RenderDeep();
    EXPECT_EQ(window.mCanvas->sortingOrder, INT_MIN);
    layer.startRenderDeep = INT_MAX - 7;
    // INT_MAX - 7 + 3 * 5 would pass the limit by 8, so the order stops at INT_MAX instead of
    // wrapping to a negative number.
    window.SetDeep(3);
    window.RenderDeep();
    EXPECT_EQ(window.mCanvas->sortingOrder, INT_MAX);
}

TEST_F(DisplayListTest, DataIsAnnouncedEvenWhenUnchanged) {
    auto& component = Entity::Create("component").AddComponent<NBComponent>();
    int changes = 0;
    component.DataChangeSignal().AddListener([&] { ++changes; });
    component.SetData(Value(7));
    // An equal value still raises the signal, so listeners cannot take a call as proof that the
    // data differs.
    component.SetData(Value(7));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(component.data(), Value(7));
}

TEST_F(DisplayListTest, AnchorPresetsMoveFirstAndBottomStretchKeepsTheAnchors) {
    LayoutRect& rect = Entity::Create("rect").AddComponent<LayoutRect>();
    rect.SetAnchors({0.2f, 0.3f}, {0.4f, 0.5f});
    // This preset sets the position and leaves the anchors at the values given above, whereas
    // HorStretchTop replaces them.
    BaseWindow::SetAnchor(rect, BaseWindow::AnchorPresets::BottomStretch, 10, 20);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(10, 20));
    EXPECT_EQ(rect.AnchorMin(), Vector2(0.2f, 0.3f));
    BaseWindow::SetAnchor(rect, BaseWindow::AnchorPresets::HorStretchTop, 0, 0);
    EXPECT_EQ(rect.AnchorMin(), Vector2(0, 1));
    EXPECT_EQ(rect.AnchorMax(), Vector2(1, 1));
    // The value 40 behaves like BottomStretch: the position moves to 3, 4 and the anchors remain
    // those of the preceding call.
    BaseWindow::SetAnchor(rect, static_cast<BaseWindow::AnchorPresets>(40), 3, 4);
    EXPECT_EQ(rect.AnchorMax(), Vector2(1, 1));
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(3, 4));
}

TEST_F(DisplayListTest, TheAdaptiveMaskIsMadeOnceBelowAllContent) {
    auto& window = Entity::Create("window").AddComponent<BaseWindow>();
    // The content is made first, so a mask at sibling index 0 shows that it was put beneath what
    // was there and not appended.
    Entity::Create("content", &window.GetEntity());
    const auto first = std::make_shared<Material>();
    window.SetAdaptMask(first, 0, 0, 0, 0.5f);
    // Once a mask exists, further calls change nothing, whether they bring another material or
    // none: the first material and the alpha of 0.5 remain.
    window.SetAdaptMask(std::make_shared<Material>(), 1, 1, 1, 1);
    window.SetAdaptMask(nullptr, 0, 0, 0, 0);
    ASSERT_TRUE(window.adaptMask);
    EXPECT_EQ(window.adaptMask->SiblingIndex(), 0);
    const auto* image = window.adaptMask->GetComponent<Image>();
    EXPECT_EQ(image->material, first);
    EXPECT_FALSE(image->takesHits);
    EXPECT_EQ(image->GetColor().a, 0.5f);
    EXPECT_EQ(window.adaptMask->GetComponent<LayoutRect>()->AnchorMax(), Vector2(1, 1));
}

TEST_F(DisplayListTest, AWindowFindsItsMaskAndCloseButtonWhenItAwakes) {
    Entity& entity = Entity::Create("window");
    // The entity sleeps while its children and the window are added, so the window wakes with both
    // children in place and can find them by name.
    entity.SetActive(false);
    Entity::Create("WindowMask", &entity);
    auto& close = Entity::Create("CloseButton", &entity).AddComponent<NBButton>();
    auto& window = entity.AddComponent<BaseWindow>();
    // Called before the mask has been found. The wish is remembered, so the mask is hidden as soon
    // as the window awakes.
    window.SetShowMask(false);
    entity.SetActive(true);
    ASSERT_TRUE(window.WindowMask);
    EXPECT_FALSE(window.WindowMask->IsActiveSelf());
    window.SetShowMask(true);
    EXPECT_TRUE(window.WindowMask->IsActiveSelf());
    EXPECT_EQ(window.CloseButton.Get(), &close);
    EXPECT_TRUE(close.IsClose);
}

TEST_F(DisplayListTest, TheScaleRateShrinksOnScreensNarrowerThanTheReference) {
    // The rate compares aspect ratios and is capped at 100. The reference is 1600 / 900 = 1.78;
    // 400 / 300 = 1.33 is three quarters of that, giving 75, while 1800 / 900 = 2 is wider and
    // stays at 100.
    const std::pair<Vector2, float> screens[] = {{{400, 300}, 75}, {{1800, 900}, 100}, {{1600, 900}, 100}};
    for (const auto& [size, rate] : screens) {
        Entity& root = Entity::Create("root");
        root.AddComponent<Canvas>().referenceResolution = {1600, 900};
        root.GetComponent<LayoutRect>()->SetSizeDelta(size);
        root.GetTransform().SetLocalScale(Vector3(0.01f));
        Entity& holder = Entity::Create("app");
        auto& app = holder.AddComponent<NBApplication>();
        app.root = root;
        app.CalculateScale();
        EXPECT_NEAR(app.ScaleRate(), rate, 1e-3f) << size.x;
        // The application goes at the end of its pass, so the next screen is measured with a new
        // one alone.
        holder.DestroyNow();
    }
}

TEST_F(DisplayListTest, AZoomWaitsForItsExecution) {
    Node& node = Entity::Create("popup").AddComponent<Node>();
    // Making the zoom moves nothing: five steps later the scale is still 1. Execute starts it, and
    // after five more it has reached 2 and reports END. The Step read from the zoom is its state,
    // not the fixture's method.
    const auto zoom = std::make_shared<ZoomPopup>(&node, Vector3(0), 2.0f, 0.1f);
    Step(5);
    EXPECT_EQ(node.GetTransform().LocalScale(), Vector3(1));
    zoom->Execute();
    Step(5);
    EXPECT_EQ(node.GetTransform().LocalScale(), Vector3(2));
    EXPECT_EQ(zoom->Step, Oper::END);
}

} // namespace
} // namespace Nimbus
