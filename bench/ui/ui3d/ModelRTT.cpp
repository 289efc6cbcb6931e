#include "bench/support/Compare.h"
#include "engine/objects/NBU3dModel.h"
#include "platform/core/Engine.h"
#include "platform/core/Folders.h"
#include "platform/host/Window.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "tests/support/Paths.h"
#include "tests/support/scene/TestScene.h"
#include "ui/content/ui3d/ModelRTTMgr.h"

#include <SDL_video.h>

#include <chrono>
#include <stdexcept>
#include <thread>

using namespace Nimbus;

namespace {

constexpr float FrameSeconds = 0.033f;
constexpr int Side = 256;
/// The model and the image.
constexpr int DrawsEachFrame = 2;
/// The image on the screen, and the model drawn in the scene at about the same size.
constexpr Rect Portrait{60, 20, 200, 200};
/// The trainer fitted to 1.4 high, in a view 1.6 high.
const ModelRTTMgr::Placement Facing{.cameraSize = 0.8f, .pos = {0, -0.7f, 3}, .rotate = {0, 180, 0}};

/// A scene camera, a canvas with one raw image, the trainer once in the scene and once before its own camera.
struct Stage {
    Stage() {
        Window::Open({.width = 320, .height = 240, .offScreen = true});
        Folders::SetPackage(BuildPath("sandbox/package"));
        Folders::SetWritable(folder / "data");
        Folders::SetCache(folder / "cache");
        StartSampleSceneEngine();
        Entity::Create("sun").AddComponent<Light>().GetTransform().SetEulerAngles({50, 150, 0});

        Camera& eye = Entity::Create("eye").AddComponent<Camera>();
        eye.orthographic = true;
        eye.orthographicSize = 0.8f * 240 / Portrait.height;
        eye.cullingMask = ~(1 << ELayer::Layer_ModelRTT);
        eye.GetTransform().SetPosition({0, 0, -3});
        inScene = NBU3dModel::Create("in the scene", Sample::Trainer);
        inScene->SetDirection({0, 180, 0});

        Canvas& canvas = Entity::Create("canvas").AddComponent<Canvas>();
        image = &Entity::Create("portrait", &canvas.GetEntity()).AddComponent<RawImage>();
        LayoutRect& rect = image->GetEntity().GetOrAddComponent<LayoutRect>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetOffsets(Portrait.Min(), Portrait.Max());
        unit = ModelRTTMgr::mgr().AddModelRTT(Sample::Trainer, image, Side, Facing);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!(unit->ObjectModel()->isLoaded() && inScene->isLoaded()) &&
               std::chrono::steady_clock::now() < deadline) {
            engine.Step(FrameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!unit->ObjectModel()->isLoaded() || !inScene->isLoaded()) {
            throw std::runtime_error("the trainer did not load");
        }
    }

    /// Either the image shows the texture the trainer is drawn into, or the scene shows him and the image a plain one.
    void Show(bool rendered) {
        unit->RTTGo()->SetActive(rendered);
        inScene->SetVisible(!rendered);
        image->SetTexture(rendered ? unit->Texture() : plain);
    }

    TempFolder folder;
    Engine engine;
    ModelPtr inScene;
    RawImage* image = nullptr;
    ModelRTTMgr::UnitPtr unit;
    std::shared_ptr<Texture> plain = RenderTexture::Create({.width = Side, .height = Side});
};

/// Draws a frame, and checks that the model and the image were both drawn.
void Check(Stage& stage, bool rendered) {
    stage.Show(rendered);
    stage.engine.Step(FrameSeconds);
    if (Graphics::Statistics().drawCalls < DrawsEachFrame) {
        throw std::logic_error("part of the frame was not drawn");
    }
}

} // namespace

int main() {
    Stage stage;
    const auto frames = [&stage](bool rendered) {
        return [&stage, rendered](long times) {
            stage.Show(rendered);
            for (long i = 0; i < times; ++i) {
                stage.engine.Step(FrameSeconds);
            }
        };
    };
    // Both ways are drawn once for real, so that the driver holds their textures.
    Check(stage, true);
    Check(stage, false);
    // With no context current every GL call returns at once, which leaves exactly our share of the frame.
    SDL_GL_MakeCurrent(nullptr, nullptr);
    Check(stage, true);
    Check(stage, false);
    Bench::AtMost("ui/model_in_a_raw_image_engine_share", Bench::Ratio(frames(true), frames(false)), 1.5);
}
