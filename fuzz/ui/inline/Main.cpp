#include "platform/assets/Texture.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"
#include "platform/host/Window.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Canvas.h"
#include "ui/framework/controls/NBText.h"
#include "ui/framework/controls/NBTypewriterEffect.h"
#include "ui/framework/richtext/InlineManager.h"
#include "ui/framework/richtext/InlineText.h"

#include <stdexcept>

using namespace Nimbus;

/// The font library keeps its caches until the process ends, which the leak checker would report on every run.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace {

constexpr float FrameSeconds = 0.033f;
/// A typewriter types at most one character a frame, so this many frames finish any input.
constexpr int MostFrames = 4096;

std::shared_ptr<SpriteAsset> Atlas(int id) {
    auto atlas = std::make_shared<SpriteAsset>();
    atlas->ID = id;
    atlas->texSource = std::make_shared<Texture>(2, 1, Colors::Red);
    for (const char* name : {"smile", "wink", "]", "#"}) {
        auto group = std::make_shared<SpriteInfoGroup>();
        group->tag = name;
        group->spritegroups.resize(std::string_view(name) == "wink" ? 3 : 1);
        atlas->listSpriteGroup.push_back(group);
    }
    return atlas;
}

/// One scene for the whole run: a canvas with an inline text, and a label with a typewriter.
struct Scene {
    Scene() {
        EngineLog::SetPrinting(false);
        Window::Open({.width = 160, .height = 120, .offScreen = true});
        Entity::Create("eye").AddComponent<Camera>().orthographic = true;
        Canvas& canvas = Entity::Create("root").AddComponent<Canvas>();
        manager = &canvas.GetEntity().AddComponent<InlineManager>();
        manager->PushRenderAtlas(Atlas(3));
        manager->PushRenderAtlas(Atlas(-1));
        text = &Entity::Create("inline", &canvas.GetEntity()).AddComponent<InlineText>();
        text->GetRect().SetSizeDelta({120, 80});
        Entity& label = Entity::Create("label", &canvas.GetEntity());
        label.AddComponent<NBText>();
        writer = &label.AddComponent<NBTypewriterEffect>();
        writer->charsPerSecond = 0;
        engine.Step(FrameSeconds);
    }

    Engine engine;
    InlineManager* manager = nullptr;
    InlineText* text = nullptr;
    NBTypewriterEffect* writer = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static Scene scene;
    if (size == 0) {
        return 0;
    }
    // The first byte sets the width, so line breaking meets every sort of box.
    const auto width = static_cast<float>(static_cast<unsigned char>(data[0]) % 200);
    const std::string input(data + 1, size - 1);
    scene.text->GetRect().SetSizeDelta({width, 80});
    scene.text->SetText(input);
    bool finished = false;
    scene.writer->onFinishCallBack = [&finished] { finished = true; };
    scene.writer->SetTypewriter(input);
    for (int frame = 0; frame < MostFrames && !finished; ++frame) {
        scene.engine.Step(FrameSeconds);
    }
    if (!finished) {
        throw std::logic_error("the typewriter never finished");
    }
    const std::size_t characters = CountCharacters(scene.text->OutputText());
    for (const SpriteTagInfo& tag : scene.text->PopEmojiData()) {
        const auto end = static_cast<std::size_t>((tag.GetPositionIdx() + 1) / 4);
        if (tag.GetFillCnt() < 1 || end > characters) {
            throw std::logic_error("a sprite lies outside its text");
        }
    }
    for (const HrefTagInfo& link : scene.text->PopHrefData()) {
        if (link.StartIndex < 0 || link.EndIndex < link.StartIndex ||
            static_cast<std::size_t>(link.EndIndex) > characters) {
            throw std::logic_error("a link lies outside its text");
        }
    }
    return 0;
}
