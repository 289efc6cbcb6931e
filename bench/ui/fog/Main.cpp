/*
 * Checks that revealing the whole fog mask through `InitItemMask` costs at most three times a
 * plain loop that sets the alpha of as many pixels. `Stage` builds the engine, the fog system and
 * one item large enough to cover the mask, and takes the fog system down before the engine goes.
 */
#include "bench/support/Compare.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/widgets/LayoutRect.h"
#include "ui/content/fog/UIFogMaskItem.h"
#include "ui/content/fog/UIFogMaskSystem.h"

#include <algorithm>

using namespace Nimbus;

namespace {

constexpr int Side = UIFogMaskSystem::MaskSide;

/// A shown item whose circle covers the whole mask at one layout unit a pixel.
struct Stage {
    Stage() {
        CoroutineManager::Init(Entity::Create("host").AddComponent<TestHost>());
        fog = &UIFogMaskSystem::Instance();
        Entity& entity = Entity::Create("item");
        // Kept inactive until its size and flags are set, so that activation finds them in place.
        entity.SetActive(false);
        LayoutRect& rect = entity.AddComponent<LayoutRect>();
        rect.SetSizeDelta(Vector2(Side));
        item = &entity.AddComponent<UIFogMaskItem>();
        item->isShow = true;
        item->isLock = true;
        entity.SetActive(true);
        entity.GetTransform().SetLocalPosition({Side / 2, Side / 2, 0});
        fog->scale = 1;
    }
    ~Stage() { UIFogMaskSystem::DestroyInstance(); }

    struct TestHost final : Component {};

    // Declared first, so it exists before the constructor's body creates entities, and it is
    // destroyed after the destructor's body has run.
    Engine engine;
    UIFogMaskSystem* fog = nullptr;
    UIFogMaskItem* item = nullptr;
};

} // namespace

int main() {
    Stage stage;
    std::vector<Pixel> pixels(static_cast<std::size_t>(Side) * Side);
    const double ratio = Bench::Ratio(Bench::Repeat([&] { stage.fog->InitItemMask(stage.item); }), Bench::Repeat([&] {
                                          for (Pixel& pixel : pixels) {
                                              pixel.a = 255;
                                          }
                                          benchmark::DoNotOptimize(pixels.data());
                                      }));
    // Reads the centre and a pixel next to the left edge at half height. If either is not fully
    // revealed, the timed work was not a full reveal, and the program fails without printing a
    // ratio.
    if (stage.fog->AlphaAt(Side / 2, Side / 2) != 255 || stage.fog->AlphaAt(1, Side / 2) != 255) {
        return 1;
    }
    Bench::AtMost("ui/fog_full_reveal_over_plain_pass", ratio, 3);
}
