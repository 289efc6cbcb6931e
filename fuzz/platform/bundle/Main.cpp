/*
 * Builds a bundle from the input, loads all its assets, instantiates the templates, loads a level
 * if the bundle holds any and steps the engine twice. An AssetError ends the input quietly; any
 * other exception leaves the function.
 */
#include "platform/animation/AnimationComponents.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/Levels.h"
#include "platform/assets/Template.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineLog.h"

using namespace Nimbus;

namespace {

/// Checksums keep nearly every mutation of a whole bundle from its assets, so an input may also be one bare asset.
std::vector<BundleEntry> EntriesOf(std::string_view input) {
    if (input.starts_with("Nimbus")) {
        return BundleFile::Read(input);
    }
    // Text without the glTF signature counts as a model too if it names accessors; what matches
    // nothing becomes a.json.
    const bool model = input.starts_with("glTF") || input.find("\"accessors\"") != std::string_view::npos;
    const char* name = input.starts_with("\x89PNG") ? "a.png" : model ? "a.glb" : "a.json";
    // The two fixed assets fit together: the clip turns the path Arm, which is the name of the
    // template's child.
    return {{name, std::string(input), "{}", input.find("\"Level\"") != std::string_view::npos},
            {"b.json", R"({"type": "Template", "children": [{"name": "Arm"}]})"},
            {"c.json", R"({"type": "AnimationClip", "wrapMode": 2, "tracks": [
                {"path": "Arm", "property": "localEulerAngles", "times": [0, 1], "values": [0, 90]}]})"}};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    RegisterAnimationComponents();
    Engine engine;
    EngineLog::SetPrinting(false);
    try {
        const auto bundle = Bundle::FromEntries("fuzz.asset", EntriesOf({data, size}));
        for (const std::shared_ptr<Asset>& asset : bundle->LoadAll()) {
            if (const auto tree = std::dynamic_pointer_cast<Template>(asset)) {
                tree->Instantiate();
            }
        }
        if (bundle->HoldsLevels()) {
            // The name matches the entry that EntriesOf makes of a bare asset.
            Levels::LoadNow("a");
        }
        engine.Step(0.1f);
        engine.Step(0.1f);
    } catch (const AssetError&) {
        // The one way in which bad content may show.
    }
    return 0;
}
