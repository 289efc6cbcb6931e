/*
 * Drives PostProcessLayerManager with a few camera items and checks which item is current, whose
 * layer is on and which of the two volumes shows. The manager keeps enabled items in the order
 * they were enabled: the last one renders, and when it goes the one before takes over. The current
 * item's m_isMainScene flag picks the main scene volume or the UI volume. The volumes come from a
 * small template that must be installed and loaded before Init, while a second fixture runs the
 * manager without them.
 */
#include "platform/render/PostProcess.h"
#include "resources/loading/ResourceMgr.h"
#include "tests/engine/look/LookWorld.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/engine/EngineTest.h"

namespace Nimbus {
namespace {

using namespace testing;

// The same number starts the name of the file that Boot installs.
constexpr std::uint32_t Volumes = 10002;

/// Cameras with post-processing, and the volume holder loaded and copied under the UI.
class PostProcessing : public EngineTest {
protected:
    // Returns a value so that it can initialise the first member; the assets are then in place
    // before the other members and the constructor body run.
    static bool Boot() {
        InstallAssets({{"uiresources/10002_postvolumes.json", R"({"type": "Template", "name": "PostVolumes",
            "children": [{"name": "Mainscene", "components": [{"type": "PostProcessVolume", "saturation": 0}]},
                         {"name": "UI", "components": [{"type": "PostProcessVolume", "contrast": 2}]}]})"}});
        return true;
    }

    PostProcessing() {
        world.app = Entity::Create("app");
        bool loaded = false;
        ResourceMgr::m_UIResMgr()->Load(Volumes, true, [&](const AssetPtr&) { loaded = true; });
        EXPECT_TRUE(StepUntil([&] { return loaded; }));
        // Comes after the app is set and the load has finished, because Init finds no volumes when
        // nothing was loaded, as the last test shows.
        manager.Init();
    }

    PostProcessLayerItem& AddItem(std::string name, bool mainScene) {
        Entity& entity = Entity::Create(std::move(name));
        // Kept inactive until the camera, the layer and the flag are in place, so that activation
        // meets a complete item.
        entity.SetActive(false);
        entity.AddComponent<Camera>();
        entity.AddComponent<PostProcessLayer>();
        PostProcessLayerItem& item = entity.AddComponent<PostProcessLayerItem>();
        item.m_isMainScene = mainScene;
        entity.SetActive(true);
        return item;
    }

    // Needs an entity that has a PostProcessLayer, as those from AddItem do; the pointer isn't
    // checked.
    static bool LayerOn(const PostProcessLayerItem& item) {
        return item.GetEntity().GetComponent<PostProcessLayer>()->Enabled();
    }

    /// Which volume shows: "main", "ui", or both or none.
    std::string Shown() const {
        // Both volumes must exist here, so this works after Init has found them.
        const bool main = manager.MainSceneVolume()->IsActiveSelf();
        const bool ui = manager.UiVolume()->IsActiveSelf();
        return main == ui ? "both or none" : main ? "main" : "ui";
    }

    bool booted = Boot();
    FreshLook look;
    LookWorld world;
    PostProcessLayerManager& manager = PostProcessLayerManager::Instance();
    PostProcessLayerItem& a = AddItem("a", true);
    PostProcessLayerItem& b = AddItem("b", false);
};

TEST_F(PostProcessing, TheVolumesHangUnderTheUi) {
    ASSERT_TRUE(manager.MainSceneVolume() && manager.UiVolume());
    // The direct parent is the copied template root, PostVolumes, so the app is one step further
    // up.
    EXPECT_EQ(manager.MainSceneVolume()->Parent()->Parent(), world.app.Get());
}

TEST_F(PostProcessing, TheLastEnabledItemRendersAndTheOneBeforeComesBack) {
    manager.SetItemEnable(&a, true);
    manager.SetItemEnable(&b, true);
    EXPECT_EQ(manager.CurrentItem(), &b);
    EXPECT_THAT(std::pair(LayerOn(a), LayerOn(b)), Pair(false, true));
    EXPECT_EQ(Shown(), "ui");

    // The order was a, b. Without b the last one left is a, a main scene item, so layer and volume
    // both change back.
    manager.SetItemEnable(&b, false);
    EXPECT_EQ(manager.CurrentItem(), &a);
    EXPECT_THAT(std::pair(LayerOn(a), LayerOn(b)), Pair(true, false));
    EXPECT_EQ(Shown(), "main");

    manager.SetItemEnable(&a, false);
    EXPECT_EQ(manager.CurrentItem(), nullptr);
}

TEST_F(PostProcessing, DisablingAnotherItemKeepsTheVolumesOfTheCurrentOne) {
    PostProcessLayerItem& c = AddItem("c", false);
    for (PostProcessLayerItem* item : {&b, &a, &c}) {
        manager.SetItemEnable(item, true);
    }
    // The order is b, a, c, so this removes an item from the middle and the current one, c, must
    // not notice.
    manager.SetItemEnable(&a, false);
    EXPECT_EQ(manager.CurrentItem(), &c);
    EXPECT_TRUE(LayerOn(c));
    EXPECT_EQ(Shown(), "ui");

    // A main-scene item between them does not drag the volumes away from the UI camera.
    manager.SetItemEnable(&a, true);
    // c is still enabled, so this call doesn't move it to the end: the order stays b, c, a and a
    // remains current.
    manager.SetItemEnable(&c, true);
    EXPECT_EQ(manager.CurrentItem(), &a);
    manager.SetItemEnable(&b, false);
    EXPECT_EQ(Shown(), "main");
    EXPECT_TRUE(LayerOn(a));
}

TEST_F(PostProcessing, DestroyingTheCurrentItemHandsOverToTheOneBefore) {
    PostProcessLayerItem& c = AddItem("c", true);
    manager.SetItemEnable(&b, true);
    manager.SetItemEnable(&c, true);
    // Nobody calls SetItemEnable for c here; its destruction alone must take it out of the order,
    // or the manager would keep a dead item as current.
    c.GetEntity().DestroyNow();
    EXPECT_EQ(manager.CurrentItem(), &b);
    EXPECT_TRUE(LayerOn(b));
    // Deactivating the entity withdraws the item just as well, and with b gone none is left.
    b.GetEntity().SetActive(false);
    EXPECT_EQ(manager.CurrentItem(), nullptr);
}

TEST_F(PostProcessing, SwitchingAllOffKeepsTheCurrentItem) {
    manager.SetItemEnable(&a, true);
    manager.SetItemEnable(&b, true);
    manager.SetPostProcessEnable(false);
    EXPECT_THAT(std::pair(LayerOn(a), LayerOn(b)), Pair(false, false));
    // The order is still kept while everything is off: a, b becomes b and then b, a. So a is
    // current once the switch comes back on, though its layer stays off until then.
    manager.SetItemEnable(&a, false);
    manager.SetItemEnable(&a, true);
    EXPECT_FALSE(LayerOn(a));
    manager.SetPostProcessEnable(true);
    EXPECT_EQ(manager.CurrentItem(), &a);
    EXPECT_THAT(std::pair(LayerOn(a), LayerOn(b)), Pair(true, false));
}

TEST_F(PostProcessing, EnablingTwiceOrByAPlainCameraDoesNothing) {
    PostProcessLayerItem& c = AddItem("c", true);
    manager.SetItemEnable(&a, true);
    manager.SetItemEnable(&c, true);
    // Repeating the call for a leaves the order at a, c instead of bringing a back to the front.
    manager.SetItemEnable(&a, true);
    EXPECT_EQ(manager.CurrentItem(), &c);
    EXPECT_FALSE(LayerOn(a));
    EXPECT_EQ(Shown(), "main");

    Camera& plain = Entity::Create("plain").AddComponent<Camera>();
    // A camera without an item and a null camera are both ignored. The third call does find an
    // item, but a isn't the current one, so c stays.
    manager.SetItemEnableByCamera(&plain, true);
    manager.SetItemEnableByCamera(nullptr, true);
    manager.SetItemEnableByCamera(a.GetEntity().GetComponent<Camera>(), false);
    EXPECT_EQ(manager.CurrentItem(), &c);
}

TEST_F(PostProcessing, AnItemMayEnableItselfWhenItBecomesActive) {
    Entity& entity = Entity::Create("self");
    entity.SetActive(false);
    entity.AddComponent<Camera>();
    entity.AddComponent<PostProcessLayer>();
    PostProcessLayerItem& item = entity.AddComponent<PostProcessLayerItem>();
    // Set before the entity becomes active, since activation is what enables the item; the test
    // itself never calls SetItemEnable.
    item.m_enableWhenActive = true;
    entity.SetActive(true);
    EXPECT_EQ(manager.CurrentItem(), &item);
    item.SetEnabled(false);
    EXPECT_EQ(manager.CurrentItem(), nullptr);
}

// Installs no template and no app object, so Init has to cope with finding nothing.
class PostProcessingWithoutVolumes : public EngineTest {
protected:
    FreshLook look;
};

TEST_F(PostProcessingWithoutVolumes, ItemsStillSwitchTheirLayers) {
    PostProcessLayerManager& manager = PostProcessLayerManager::Instance();
    manager.Init();
    EXPECT_EQ(manager.MainSceneVolume(), nullptr);
    Entity& entity = Entity::Create("camera");
    PostProcessLayer& layer = entity.AddComponent<PostProcessLayer>();
    PostProcessLayerItem& item = entity.AddComponent<PostProcessLayerItem>();
    // Disables an item that was never enabled, which must not get in the way of enabling it next.
    manager.SetItemEnable(&item, false);
    manager.SetItemEnable(&item, true);
    EXPECT_TRUE(layer.Enabled());
    manager.SetItemEnable(&item, false);
    EXPECT_FALSE(layer.Enabled());
}

} // namespace
} // namespace Nimbus
