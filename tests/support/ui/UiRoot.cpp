/*
 * Builds a small window hierarchy for tests: an application root with six layers, and windows with
 * a coloured content area. MakeWindow finds its parent layer through NBUIGlobals::app, so a root
 * must be in place before it is called. ResetWindowFramework destroys the shared managers and
 * clears that pointer, after which a new root is needed.
 */
#include "tests/support/ui/UiRoot.h"

#include "engine/objects/NBEngine.h"
#include "ui/framework/windows/NBUIGlobals.h"
#include "ui/framework/windows/NBWindowManager.h"
#include "ui/framework/windows/Registration.h"
#include "ui/framework/windows/UIDynamicAtlas.h"
#include "ui/framework/windows/UIManager.h"

namespace Nimbus {

namespace {

constexpr int PopupSorting = 100;

DisplayObjectContainer& AddLayer(Entity& root, const char* name) {
    Entity& entity = Entity::Create(name, &root);
    entity.SetLayer(ELayer::Layer_UI);
    entity.AddComponent<LayoutRect>().Stretch();
    return entity.AddComponent<DisplayObjectContainer>();
}

} // namespace

NBApplication& BuildUiRoot(Entity& parent) {
    RegisterWindowComponents();
    Entity& root = Entity::Create("UIRoot", &parent);
    // Kept inactive while it is assembled, so that the application becomes active only once its
    // layers and the popup sorting are set.
    root.SetActive(false);
    root.AddComponent<LayoutRect>().Stretch();
    NBApplication& app = root.AddComponent<NBApplication>();
    app.root = parent;
    app.baselayer = AddLayer(root, "base");
    app.popuplayer = AddLayer(root, "popup");
    app.alertlayer = AddLayer(root, "alert");
    app.headlayer = AddLayer(root, "head");
    app.alwayslayer = AddLayer(root, "always");
    app.removelayer = AddLayer(root, "remove");
    app.popuplayer->startRenderDeep = PopupSorting;
    root.SetActive(true);
    return app;
}

template <class T>
T& MakeWindow(std::string name, Color color, std::optional<Rect> area) {
    Entity& parking = NBUIGlobals::app->removelayer->GetEntity();
    Entity& entity = Entity::Create(std::move(name), &parking);
    entity.SetLayer(ELayer::Layer_UI);
    entity.AddComponent<LayoutRect>().Stretch();
    // A layer places its windows at its own origin, so the content carries the area.
    Entity& content = Entity::Create("Content", &entity);
    content.SetLayer(ELayer::Layer_UI);
    LayoutRect& rect = content.AddComponent<LayoutRect>();
    if (area) {
        // With both anchors on the same point the offsets alone fix the rectangle: an area from
        // (10, 20) to (110, 70) gives a content 100 wide and 50 high.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetOffsets(area->Min(), area->Max());
    } else {
        rect.Stretch();
    }
    content.AddComponent<Graphic>().SetColor(color);
    // Added last, when the content and its graphic already exist below the entity.
    T& window = entity.AddComponent<T>();
    window.HideOnCreate();
    window.name = entity.Name();
    return window;
}

// The template's body is visible only in this file, so a test can make just the window types
// instantiated here; a further type needs its own line.
template BaseWindow& MakeWindow<BaseWindow>(std::string, Color, std::optional<Rect>);
template NBLuaWindow& MakeWindow<NBLuaWindow>(std::string, Color, std::optional<Rect>);
template NBFixDeepWindow& MakeWindow<NBFixDeepWindow>(std::string, Color, std::optional<Rect>);

void ResetWindowFramework() {
    NBWindowManager::DestroyInstance();
    // A static member, which would outlive the manager destroyed above and carry its value into
    // the next test.
    NBWindowManager::UICell::opened3DWindow = {};
    UIManager::DestroyInstance();
    PopupManager::DestroyInstance();
    UIDynamicAtlas::DestroyInstance();
    // Cleared last, so the application stays reachable while the managers are destroyed.
    NBUIGlobals::app = nullptr;
}

} // namespace Nimbus
