/*
 * Runs the measured loads and writes their report. A click stops the previous run, makes a fresh
 * inactive parent for the copies and starts either one routine that awaits each asset in turn or
 * one routine per asset plus a waiting summary. Each measuring routine raises LoadCount when it
 * begins and lowers it when it ends, and takes three times: request, loaded, instantiated. The
 * spans and mesh counts add up in members that the closing totals read. StopRun has to undo
 * whatever a half-finished run holds, since its routines can be cut off at any wait.
 */
#include "engine/avatar/NBAvatarManager.h"
#include "engine/avatar/NBSkinInfo.h"
#include "engine/objects/NBEngine.h"
#include "engine/scene/SceneCharacter.h"
#include "engine/scene/WorldPorts.h"
#include "platform/assets/Mesh.h"
#include "platform/assets/Template.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/render/MeshRenderer.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/text/Text.h"
#include "resources/loading/ResourceMgr.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/ModelTables.h"
#include "tools/restest/LoadReport.h"
#include "tools/restest/ResourcesTest.h"

namespace Nimbus {

namespace {

/// Models from this id on come from the general manager, the others from the scene's.
constexpr std::uint32_t GeneralModelIds = 200000;
/// Event characters from this id on are plain models; below it an id is a model-face row.
constexpr std::uint32_t PlainModelIds = 100000;
constexpr int RiskCharacterType = 0;
constexpr int RiskCharacterLayer = 9;
constexpr float SummaryPollSeconds = 0.1f;

// Pending covers both a load still under way and one whose callbacks were dropped; LoadModeAssets
// tells them apart by the resource's IsDone.
enum class Outcome { Pending, Succeeded, Failed };

void AddMesh(const std::shared_ptr<Mesh>& mesh, ModelCounts& counts) {
    if (!mesh) {
        return;
    }
    // Adds the length of each submesh's index list: submeshes with 6 and 12 indices add 18.
    for (const std::vector<std::uint32_t>& triangles : mesh->Data().submeshes) {
        counts.triangles += static_cast<int>(triangles.size());
    }
    counts.vertices += static_cast<int>(mesh->Data().positions.size());
}

/// The first part of the row that the general manager does not know.
std::optional<std::uint32_t> UnknownPart(const CfgModelFace& face) {
    const NBEngine::Manager& models = NBEngine::resMgr();
    for (const std::uint32_t part :
         {face.mountId, face.bodyModelId, face.headModelId, face.lHandModelId, face.rHandModelId}) {
        // A part of 0 is an empty slot and is passed over. Without a manager the first part that
        // is not 0 counts as unknown, so no character is built then.
        if (part != 0 && (!models || !models->GetResourceById(part))) {
            return part;
        }
    }
    return std::nullopt;
}

Clock::LocalTime Now() {
    return Clock::LocalNow();
}

} // namespace

ModelCounts ResourcesTest::CalcModelTriangle(const Entity* object) {
    ModelCounts counts;
    if (!object) {
        return counts;
    }
    // Inactive objects must be included, because the copies hang under a parent that stays
    // inactive until the run is over. A mesh shared by two renderers counts twice.
    for (const MeshRenderer* renderer : object->GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        AddMesh(renderer->SharedMesh(), counts);
    }
    for (const SkinnedMeshRenderer* renderer :
         object->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        AddMesh(renderer->SharedMesh(), counts);
    }
    return counts;
}

void ResourcesTest::StopRun() {
    // The routines stop before the characters are destroyed, so none of them can resume on a
    // destroyed character. Exchanging with an empty list clears the member before its former
    // entries are handled.
    for (const RoutineHandle& routine : std::exchange(m_run, {})) {
        routine.Stop();
    }
    for (const std::shared_ptr<SceneCharacter>& character : std::exchange(m_building, {})) {
        character->Destroy();
    }
    // A stopped routine no longer reaches its own decrement. A count left above zero would keep
    // the next run's CalcLoadInfo waiting forever.
    LoadCount = 0;
}

void ResourcesTest::OnLoadClick() {
    // The old routines go first, since they place their copies under the parent that is destroyed
    // next.
    StopRun();
    DestroyInstanceParent();
    Entity& parent = Entity::Create("instanceParent");
    // Copies made under an inactive parent stay hidden during the measurement; AppendTotals
    // switches the parent on.
    parent.SetActive(false);
    instanceParent = &parent;
    loadTime = {};
    instantiateTime = {};
    totalTriangles = 0;
    totalVec = 0;
    if (loadInfo) {
        loadInfo->SetText("");
    }
    UnloadAll(false);
    // Without the toggle in the layout, everything loads at once.
    if (singleToggle && singleToggle->IsOn()) {
        m_run.push_back(StartRoutine(OnLoadAssets()));
    } else {
        OnLoadTotalAssets();
    }
}

// The order must match LoadReport::PhaseLabels and the lists in AppendSummary, which pair up by
// index. Roads and rooms are ordinary models and share the model routine.
std::vector<ResourcesTest::Phase> ResourcesTest::Phases() const {
    // Copies, since the scripts may change the lists while a run waits.
    return {{TextureList, &ResourcesTest::LoadTextureAssets},
            {ModeList, &ResourcesTest::LoadModeAssets},
            {riskList, &ResourcesTest::LoadRiskAssets},
            {roadList, &ResourcesTest::LoadModeAssets},
            {roomList, &ResourcesTest::LoadModeAssets}};
}

Routine ResourcesTest::OnLoadAssets() {
    const std::vector<Phase> phases = Phases();
    std::vector<Time> phaseStarts;
    for (const Phase& phase : phases) {
        // A start is noted for empty lists as well, so there are always five and each phase can
        // take the next one's start as its end.
        phaseStarts.push_back(Now());
        for (const std::uint32_t id : phase.ids) {
            co_await (this->*phase.load)(id);
        }
    }
    AppendSummary(phaseStarts, Now());
}

void ResourcesTest::OnLoadTotalAssets() {
    const Time begin = Now();
    // An empty run ends where it began.
    LoadEnd = begin;
    for (const Phase& phase : Phases()) {
        for (const std::uint32_t id : phase.ids) {
            // The id is passed by value, so a routine does not depend on the phases, which are
            // gone after this loop.
            m_run.push_back(StartRoutine((this->*phase.load)(id)));
        }
    }
    // Started after the loads, because it takes a LoadCount of zero as the end of the run.
    m_run.push_back(StartRoutine(CalcLoadInfo(begin)));
}

Routine ResourcesTest::CalcLoadInfo(Time begin) {
    while (LoadCount > 0) {
        co_await Seconds(SummaryPollSeconds);
    }
    // Uses the time of the last finished load, not the time of this check. If that load ends 0.03
    // s after a poll, the remaining 0.07 s until the next one is not reported.
    AppendTotals(begin, LoadEnd);
}

Routine ResourcesTest::LoadTextureAssets(std::uint32_t id) {
    const ResourceManagerPtr& manager = ResourceMgr::m_UIResMgr();
    if (!manager || !manager->GetResourceById(id)) {
        EngineLog::Error("ResourcesTest: texture {0} is not a resource of the UI; skipped", id);
        co_return;
    }
    // Ids skipped above are never counted. From here on the routine must lower the count before it
    // ends.
    ++LoadCount;
    EngineLog::Error("LoadModeAssets {0} 开始加载", id);
    const Time start = Now();
    manager->Load(id, false, LoadReport::SuccessLog(), LoadReport::FailureLog());
    co_await manager->WaitLoadAndDone(id);
    const Time end = Now();
    // A texture is not shown or copied; reading it is its instantiation.
    const ResourcePtr resource = manager->GetResourceById(id);
    const AssetPtr asset = resource ? resource->Res() : nullptr;
    const Time made = Now();
    Append(LoadReport::TextureLine(id, start, end, made));
    loadTime += end - start;
    instantiateTime += made - end;
    EngineLog::Error("LoadModeAssets {0} 加载完成", id);
    EndLoad();
}

Routine ResourcesTest::LoadModeAssets(std::uint32_t id) {
    // Id 199999 is looked up in the scene's manager, 200000 in the general one.
    const ResourceManagerPtr& manager = id < GeneralModelIds ? ResourceMgr::m_SceneMgr() : ResourceMgr::m_ResMgr();
    const ResourcePtr resource = manager ? manager->GetResourceById(id) : nullptr;
    if (!resource) {
        EngineLog::Error("ResourcesTest: model {0} is not a resource of its manager; skipped", id);
        co_return;
    }
    ++LoadCount;
    EngineLog::Error("LoadModeAssets {0} 开始加载", id);
    const Time start = Now();
    // The callbacks may come later than the request returns; the model is measured once one of them has.
    const auto outcome = std::make_shared<Outcome>(Outcome::Pending);
    const AssetLoaded succeeded = [outcome](AssetPtr asset) {
        LoadReport::SuccessLog()(std::move(asset));
        *outcome = Outcome::Succeeded;
    };
    const LoadFailed failed = [outcome](EDownLoadError kind, std::string error) {
        LoadReport::FailureLog()(kind, std::move(error));
        *outcome = Outcome::Failed;
    };
    manager->Load(id, false, succeeded, failed);
    // A load that was given up drops its callbacks, but still ends.
    while (*outcome == Outcome::Pending && !resource->IsDone) {
        co_await NextFrame();
    }
    if (*outcome != Outcome::Succeeded) {
        // A load that did not succeed writes no line and adds nothing to the totals, but it must
        // still be uncounted or CalcLoadInfo would never finish.
        --LoadCount;
        co_return;
    }
    co_await manager->WaitLoadAndDone(id);
    const Time end = Now();
    // A resource that is no Template leaves the copy null; its line is still written, with counts
    // of zero.
    const auto model = std::dynamic_pointer_cast<Template>(resource->Res());
    Entity* copy = nullptr;
    if (model && instanceParent) {
        copy = &model->Instantiate(instanceParent.Get());
        copy->SetName(std::to_string(id));
    }
    // The time is taken before the call, so walking the meshes is not charged to instantiation.
    AppendModelLine(id, start, end, Now(), copy);
    EngineLog::Error("LoadModeAssets {0} 加载完成", id);
    EndLoad();
}

Routine ResourcesTest::LoadRiskAssets(std::uint32_t id) {
    // Id 99999 is built from its model-face row, while 100000 loads as a model. Counting is left
    // to the routine awaited here, so that an asset is not counted twice.
    if (id >= PlainModelIds) {
        co_await LoadModeAssets(id);
        co_return;
    }
    co_await BuildRiskCharacter(id);
}

Routine ResourcesTest::BuildRiskCharacter(std::uint32_t id) {
    const CfgModelFace* face = DBConfigManager::Instance().cfgModelFaceMgr().GetConfig(static_cast<int>(id));
    NBScene* scene = GameWorld::Get().Scene();
    if (!face || !scene) {
        EngineLog::Error("ResourcesTest: event character {0} has no model face or no scene to stand in; skipped", id);
        co_return;
    }
    // An avatar whose part is no model never reports itself built.
    if (const std::optional<std::uint32_t> part = UnknownPart(*face)) {
        EngineLog::Error("ResourcesTest: event character {0} wears model {1}, which is no resource; skipped", id,
                         *part);
        co_return;
    }
    ++LoadCount;
    const Time start = Now();
    const auto character = std::make_shared<SceneCharacter>(RiskCharacterType, scene, NBEngine::resMgr(), std::nullopt,
                                                            RiskCharacterLayer);
    character->SetName(std::to_string(id));
    // The character stands outside instanceParent while it is built, so this list is how StopRun
    // finds and destroys it.
    m_building.push_back(character);
    // Shared with the callback, which may outlive this routine.
    const auto built = std::make_shared<bool>(false);
    const NBAvatarManager::Loaded loaded = [built](std::shared_ptr<NBAvatar> /*avatar*/) { *built = true; };
    NBAvatarManager::UpdateAvatar(character->TAvatar(), NBSkinInfo::Create(face->bodyModelId, face->skinMatId),
                                  face->mountId, face->headModelId, 0, face->lHandModelId, face->rHandModelId, nullptr,
                                  loaded, EBehaviourType::e_BehaviourType_RiskEvent);
    // The avatar's report ends the load time; the wait for IsDone below is measured as
    // instantiation.
    while (!*built) {
        co_await NextFrame();
    }
    character->SetVisible(true);
    const Time end = Now();
    while (!character->IsDone()) {
        co_await NextFrame();
    }
    // From here the object goes under instanceParent and is destroyed with it; left in the list,
    // it would also be destroyed by StopRun.
    std::erase(m_building, character);
    Entity* object = character->GameObject();
    if (object && instanceParent) {
        object->SetParent(instanceParent.Get());
    }
    AppendModelLine(id, start, end, Now(), object);
    EngineLog::Error("LoadRiskAssets {0} 加载完成", id);
    EndLoad();
}

void ResourcesTest::AppendModelLine(std::uint32_t id, Time start, Time end, Time made, const Entity* copy) {
    // A null copy gives zero counts, while its times still enter the sums.
    const ModelCounts counts = CalcModelTriangle(copy);
    Append(LoadReport::ModelLine(id, start, end, made, counts));
    totalVec += counts.vertices;
    totalTriangles += counts.triangles;
    loadTime += end - start;
    instantiateTime += made - end;
}

void ResourcesTest::EndLoad() {
    // Each finishing load overwrites this, so at the end it holds the time of the last one.
    LoadEnd = Now();
    --LoadCount;
}

void ResourcesTest::AppendSummary(const std::vector<Time>& phaseStarts, Time end) {
    const std::vector<const std::vector<std::uint32_t>*> lists{&TextureList, &ModeList, &riskList, &roadList,
                                                               &roomList};
    for (std::size_t phase = 0; phase < lists.size(); ++phase) {
        if (!lists[phase]->empty()) {
            // With textures starting at 0 s and models at 2 s, the texture phase ends at 2 s. The
            // last phase has no successor and ends with the run.
            const Time phaseEnd = phase + 1 < phaseStarts.size() ? phaseStarts[phase + 1] : end;
            Append(LoadReport::PhaseLine(LoadReport::PhaseLabels[phase], phaseStarts[phase], phaseEnd));
        }
    }
    AppendTotals(phaseStarts.front(), end);
}

void ResourcesTest::AppendTotals(Time begin, Time end) {
    // Both kinds of run end here, so the copies appear only when all timing is done.
    if (instanceParent) {
        instanceParent->SetActive(true);
    }
    Append(LoadReport::PhaseLine(LoadReport::WholeRunLabel, begin, end));
    LoadReport::Totals totals;
    totals.models = ModeList.size() + riskList.size();
    totals.textures = TextureList.size();
    totals.loadTime = loadTime;
    totals.instantiateTime = instantiateTime;
    totals.vertices = totalVec;
    totals.triangles = totalTriangles;
    Append(LoadReport::TotalsLine(totals));
}

void ResourcesTest::Append(const std::string& line) {
    if (loadInfo) {
        loadInfo->SetText(loadInfo->GetText() + line);
    }
}

} // namespace Nimbus
