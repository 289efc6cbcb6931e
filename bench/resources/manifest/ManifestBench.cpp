/*
 * Checks that reading a manifest ten times as long costs at most twelve times as much. `Manifest`
 * builds both texts, `reading` turns each into a workload that starts `InitConfigByText` as a
 * coroutine and steps the engine until it ends, and `Bench::Ratio` times the two. The level lists
 * are static, so they outlive a manager and are emptied before every read.
 */
#include "base/Format.h"
#include "bench/support/Compare.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Folders.h"
#include "resources/loading/NBResourceManager.h"

#include <filesystem>
#include <memory>
#include <vector>

using namespace Nimbus;

namespace {

constexpr int ShortCount = 2000;
constexpr int LengthFactor = 10;
// Linear work gives about 10 and quadratic work about 100, so 12 leaves a fifth for noise.
constexpr double MostTimeFactor = 12;

class Host final : public Component {};

std::string Manifest(int count) {
    std::string text = "<AssetList>";
    for (int id = 1; id <= count; ++id) {
        // Id 51 gets Level 2 and depends on `shared/skin1`. The 50 skin names stay the same at any
        // length, so a longer text repeats them more often instead of adding new ones.
        text += Format(R"(<A Id="{0}" Version="3" Name="hero{0}" Level="{1}" Size="10" AssetType="Prefab">)"
                       R"(<Depend Name="shared/skin{2}" Version="1" Level="1"/></A>)",
                       id, 1 + id % 2, id % 50);
    }
    return text + "</AssetList>";
}

} // namespace

int main() {
    const std::string folder = std::filesystem::temp_directory_path() / "nimbus-manifest-bench";
    Folders::SetPackage(folder + "/package");
    Folders::SetWritable(folder + "/data");
    Engine engine;
    CoroutineManager::Init(Entity::Create("Host").AddComponent<Host>());
    // A start keeps its managers for the whole run, so tearing one down is left out of the time.
    std::vector<std::shared_ptr<NBResourceManager>> kept;
    const auto reading = [&engine, &kept](std::string text) {
        // Holds its own copy of the text, because the parameter is gone by the time the workload
        // runs.
        return [&engine, &kept, text](long times) {
            for (long i = 0; i < times; ++i) {
                // A boot reads each manifest once, before anything has listed the bundles that are missing.
                NBResourceManager::m_resLevList().clear();
                NBResourceManager::m_resLevSizeList().clear();
                const auto& manager = kept.emplace_back(std::make_shared<NBResourceManager>());
                const RoutineHandle read =
                    CoroutineManager::StartCoroutine(manager->InitConfigByText(text, "prefab", 1, true));
                while (read.IsRunning()) {
                    engine.Step(0.033f);
                }
                benchmark::DoNotOptimize(manager->GetAllResource().size());
            }
        };
    };
    Bench::AtMost("resources/manifest_ten_times_as_long",
                  Bench::Ratio(reading(Manifest(ShortCount * LengthFactor)), reading(Manifest(ShortCount)),
                               [&kept] { kept.clear(); }),
                  MostTimeFactor);
    std::filesystem::remove_all(folder);
}
