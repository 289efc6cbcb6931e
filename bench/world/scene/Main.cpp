#include "bench/support/Compare.h"
#include "engine/objects/NBEngine.h"
#include "platform/core/Engine.h"
#include "tests/support/scene/TestScene.h"
#include "world/scene/NBGameScene.h"

#include <cmath>

using namespace Nimbus;

namespace {

constexpr int Few = 50;
constexpr int Many = 500;
/// One element in four is another player, of whom a fifth of the elements may show.
constexpr int PlayerEvery = 4;

/// A fight scene measured from its main character, with elements in and out of the radius on a spiral.
std::shared_ptr<NBGameScene> Populated(int count) {
    auto scene = NBGameScene::Create();
    scene->Regiest(NBEngine::objRoot(), nullptr);
    scene->mainType = SceneMainType::FightScene;
    scene->mainChar = std::make_shared<SceneCharacter>(ESceneObjectType::MainPlayer, scene.get(), nullptr, "main");
    scene->mainChar->SetID(1);
    scene->AddElement(scene->mainChar);
    scene->SetMaxTrainer(count / (PlayerEvery + 1));
    for (int i = 0; i < count; ++i) {
        const int type = i % PlayerEvery == 0 ? ESceneObjectType::OtherPlayer : ESceneObjectType::Npc;
        auto element = std::make_shared<BaseElement>(type, scene.get(), "element");
        element->SetID(static_cast<std::uint32_t>(i + 2));
        // Half of them inside the radius, half beyond it.
        const float distance = i % 2 == 0 ? 6.0f + static_cast<float>(i % 7) : 20.0f + static_cast<float>(i % 11);
        const float angle = 0.37f * static_cast<float>(i);
        element->SetPosition(Vector3(distance * std::cos(angle), 0, distance * std::sin(angle)));
        scene->AddElement(element);
    }
    // The first refresh sorts them; the ones measured are the steady ones after it.
    scene->RefreshElementVisible();
    return scene;
}

} // namespace

int main() {
    Engine engine;
    StartSceneEngine();
    const auto many = Populated(Many);
    const auto few = Populated(Few);
    const double ratio = Bench::Ratio(Bench::Repeat([&] { many->RefreshElementVisible(); }), Bench::Repeat([&] {
                                          for (int i = 0; i < Many / Few; ++i) {
                                              few->RefreshElementVisible();
                                          }
                                      }));
    if (many->IsShown(*many->GetElementById(3)) || !many->IsShown(*many->GetElementById(4))) {
        return 1;
    }
    Bench::AtMost("world/visibility_refresh_per_element_500_over_50", ratio, 1.2);
}
