/*
 * Reads the input as a manifest in a coroutine, steps the engine until that coroutine ends and
 * then checks the Url of each resource listed. The engine and the coroutine host are shared by all
 * inputs, while the resource manager is new for each.
 */
#include "base/Files.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Folders.h"
#include "resources/loading/NBResourceManager.h"

#include <cstdlib>
#include <filesystem>

using namespace Nimbus;

namespace {

constexpr int MostFrames = 100000;

class Host final : public Component {};

Engine& Running() {
    // Made on the first call and never deleted, so it serves until the process ends.
    static Engine* engine = [] {
        const std::string folder = std::filesystem::temp_directory_path() / "nimbus-manifest-fuzzer";
        Folders::SetPackage(folder + "/package");
        Folders::SetWritable(folder + "/data");
        auto* made = new Engine();
        CoroutineManager::Init(Entity::Create("Host").AddComponent<Host>());
        return made;
    }();
    return *engine;
}

} // namespace

/// The input is a manifest. What it lists must keep its bundle names inside the resource folder, and reading must end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine& engine = Running();
    const auto manager = std::make_shared<NBResourceManager>();
    const RoutineHandle reading = CoroutineManager::StartCoroutine(
        manager->InitConfigByText(std::string(reinterpret_cast<const char*>(data), size), "prefab", 1, true));
    // A reading that does not end aborts here: at 0.033 seconds a step, 100000 frames are about 55
    // minutes of engine time.
    for (int frame = 0; reading.IsRunning(); ++frame) {
        if (frame > MostFrames) {
            std::abort();
        }
        engine.Step(0.033f);
    }
    for (const auto& [id, resource] : manager->GetAllResource()) {
        if (!StaysInsideFolder(resource->MainAsset().Url)) {
            std::abort();
        }
    }
    return 0;
}
