/*
 * Measures what the widgets cost in three scenes and holds four figures to limits: a long list
 * scrolled against a short one, mesh rebuilds and allocations in a window at rest, and draw calls
 * for images with labels. Each scene builds its own Stage, fills the canvas and steps the engine
 * by hand at a fixed frame time. The first two scenes give up the GL context after some settling
 * frames, just before measuring; the atlas scene keeps it.
 */
#include "bench/support/Compare.h"
#include "platform/assets/Texture.h"
#include "platform/core/Engine.h"
#include "platform/host/Window.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Sprite.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/layout/LayoutGroups.h"
#include "platform/widgets/text/Text.h"
#include "tests/support/allocations/Allocations.h"
#include "ui/framework/lists/NBGrid.h"

#include <SDL_video.h>

using namespace Nimbus;

namespace {

constexpr float FrameSeconds = 0.033f;
constexpr float CellHeight = 20;
constexpr int RowsScrolled = 80;
constexpr int StillWidgets = 1000;
constexpr int AtlasImages = 200;

/// Draws nothing for real: with no context current every GL call returns at once, which leaves our share.
struct Stage {
    // The members are initialised before this body, in the order they are declared, so the engine
    // has to stay above the canvas, whose entity is created with the engine already there.
    Stage() {
        Window::Open({.width = 320, .height = 240, .offScreen = true});
        Entity::Create("eye").AddComponent<Camera>().orthographic = true;
    }

    Engine engine;
    Canvas& canvas = Entity::Create("root").AddComponent<Canvas>();
};

/// Entities by their rectangle from the canvas's bottom left.
LayoutRect& Place(Entity& entity, Rect area) {
    LayoutRect& rect = entity.GetOrAddComponent<LayoutRect>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetOffsets(area.Min(), area.Max());
    return rect;
}

/// A grid of `count` items in a view of ten rows, scrolled by one row a frame.
double ScrollSeconds(int count) {
    Stage stage;
    Entity& view = Entity::Create("view", &stage.canvas.GetEntity());
    Place(view, {0, 0, 200, 10 * CellHeight});
    ScrollView& scroll = view.AddComponent<ScrollView>();
    scroll.horizontal = false;
    scroll.inertia = false;
    view.AddComponent<RectClip>();
    Entity& content = Entity::Create("content", &view);
    LayoutRect& rect = content.AddComponent<LayoutRect>();
    // Stretched across the view and pinned to its top edge; with the pivot at the top left, the
    // height the fitter gives grows downwards and the first row stays put.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0, 1});
    GridGroup& layout = content.AddComponent<GridGroup>();
    layout.cellSize = {200, CellHeight};
    layout.constraint = GridConstraint::Columns;
    layout.constraintCount = 1;
    content.AddComponent<SizeFitter>().vertical = FitMode::Preferred;
    scroll.content = rect;
    NBGrid& grid = content.AddComponent<NBGrid>();
    grid.useLoopItems = true;
    Entity& item = Entity::CreateTemplate("item");
    item.AddComponent<LayoutRect>();
    item.AddComponent<Graphic>();
    grid.itemRender = item.AddComponent<NBGridRender>();
    stage.engine.Step(FrameSeconds);

    auto items = std::make_shared<NBGridDataList::Items>();
    for (int i = 0; i < count; ++i) {
        items->push_back(Value(i));
    }
    auto list = std::make_shared<NBGridDataList>();
    list->SetList(items);
    grid.SetDataList(list);
    // These frames still have the context, so whatever the first draws of the items set up is done
    // before the measured ones.
    stage.engine.Step(FrameSeconds);
    stage.engine.Step(FrameSeconds);
    SDL_GL_MakeCurrent(nullptr, nullptr);

    int row = 0;
    const auto frame = [&] {
        row = (row + 1) % RowsScrolled;
        const float reach = rect.LocalRect().height - 10 * CellHeight;
        // Position 1 is the top. With 100 items the content is 2000 high and the reach 1800, so
        // row 9 gives 1 - 180 / 1800 = 0.9. A list of under 89 items would go below 0 by row 79,
        // and one of ten would divide by zero.
        grid.SetVerticalPos(1 - static_cast<float>(row) * CellHeight / reach);
        stage.engine.Step(FrameSeconds);
    };
    const double seconds = Bench::ProcessorSeconds(Bench::Repeat(frame));
    // The template was created without a parent, so it is destroyed by hand, after the timing and
    // while the stage is still alive.
    item.DestroyNow();
    return seconds;
}

struct StillCost {
    double rebuilds;
    double allocations;
};

/// Boxes and labels that nothing changes.
StillCost StillWindow() {
    Stage stage;
    std::vector<Graphic*> graphics;
    for (int i = 0; i < StillWidgets; ++i) {
        Entity& entity = Entity::Create("w", &stage.canvas.GetEntity());
        // Twenty columns of 16 and fifty rows of 4 cover 320 by 200, so the thousand widgets fit
        // the window without overlapping.
        Place(entity, {static_cast<float>(i % 20) * 16, static_cast<float>(i / 20) * 4, 16, 4});
        if (i % 2 == 0) {
            graphics.push_back(&entity.AddComponent<Graphic>());
        } else {
            Text& label = entity.AddComponent<Text>();
            label.SetText("label " + std::to_string(i));
            graphics.push_back(&label);
        }
    }
    const auto step = Bench::Repeat([&] { stage.engine.Step(FrameSeconds); });
    step(20);
    SDL_GL_MakeCurrent(nullptr, nullptr);
    // Filled before the allocation count is read, because growing this vector allocates and would
    // be counted against the window.
    std::vector<std::uint32_t> revisions;
    for (const Graphic* graphic : graphics) {
        revisions.push_back(graphic->MeshRevision());
    }
    const std::size_t before = AllocationCount();
    step(100);
    const auto allocations = static_cast<double>(AllocationCount() - before);
    double rebuilds = 0;
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        rebuilds += graphics[i]->MeshRevision() - revisions[i];
    }
    return {rebuilds, allocations};
}

/// Images of one atlas, each with its label.
double AtlasDrawCalls() {
    Stage stage;
    auto texture = std::make_shared<Texture>(16, 16, Colors::White);
    auto atlas = std::make_shared<SpriteAtlas>();
    for (int i = 0; i < 4; ++i) {
        auto sprite = Sprite::FromTexture(texture);
        sprite->rect = {static_cast<float>(i % 2) * 8, static_cast<float>(i / 2) * 8, 8, 8};
        atlas->sprites.push_back(sprite);
    }
    for (int i = 0; i < AtlasImages; ++i) {
        const Rect cell{static_cast<float>(i % 10) * 32, static_cast<float>(i / 10) * 12, 32, 12};
        Entity& icon = Entity::Create("icon", &stage.canvas.GetEntity());
        Place(icon, cell);
        icon.AddComponent<Image>().SetSprite(atlas->sprites[static_cast<std::size_t>(i % 4)]);
        // A child of its icon, so images and labels alternate in the hierarchy; drawn one at a
        // time, the 400 widgets would take 400 draws, against a limit of 4.
        Entity& label = Entity::Create("label", &icon);
        Place(label, {0, 0, 32, 12});
        label.AddComponent<Text>().SetText(std::to_string(i));
    }
    stage.engine.Step(FrameSeconds);
    stage.engine.Step(FrameSeconds);
    return Graphics::Statistics().drawCalls;
}

} // namespace

int main() {
    // A thousand times the items may cost at most a fifth more processor time.
    Bench::AtMost("ui/grid_scroll_100000_over_100_engine_share",
                  Bench::AlternatingRatio([] { return ScrollSeconds(100000); }, [] { return ScrollSeconds(100); }),
                  1.2);
    const StillCost still = StillWindow();
    Bench::AtMost("ui/still_window_mesh_rebuilds", still.rebuilds, 0);
    Bench::AtMost("ui/still_window_allocations", still.allocations, 0);
    Bench::AtMost("ui/atlas_images_draw_calls", AtlasDrawCalls(), 4);
}
