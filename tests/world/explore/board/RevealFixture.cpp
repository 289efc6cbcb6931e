/*
 * Builds a room and a road by hand, gives them short clips, and records what their reveal
 * controllers report to Lua. The constructor starts the coroutine manager and installs Lua
 * functions that append to the global list `calls`, which the C++ helpers count, read and empty. A
 * test marks its start with Begin, ticks until enough calls have come, and takes them with times
 * counted from that mark.
 */
#include "tests/world/explore/board/RevealFixture.h"

#include "engine/objects/NBEngine.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/meshes/Floor.h"
#include "world/explore/Registration.h"

namespace Nimbus {

namespace {

using namespace TreeMap;

std::shared_ptr<AnimationClip> Clip(Vector3 from, Vector3 to, float length, float frameRate) {
    return std::make_shared<AnimationClip>(
        std::vector<AnimationTrack>{
            {.property = "localPosition", .times = {0, length}, .values = {Vector4(from, 0), Vector4(to, 0)}}},
        WrapMode::Once, 0, frameRate);
}

Entity& Part(Entity& room, const char* name, Vector3 position, int pieces) {
    Entity& part = Entity::Create(name, &room);
    part.GetTransform().SetLocalPosition(position);
    for (int i = 0; i < pieces; ++i) {
        Entity::Create("Piece", &part).GetTransform().SetLocalPosition(Vector3(0.5f * static_cast<float>(i), 0, 0));
    }
    return part;
}

} // namespace

RevealTest::RevealTest()
    : showClip(Clip({0, -1, 0}, Vector3(0), ShowLength, 20)), hideClip(Clip(Vector3(0), {0, -2, 0}, HideLength, 10)) {
    RegisterExploreComponents();
    CoroutineManager::Init(Entity::Create("routines").AddComponent<CoroutineBehaviour>());
    // An entry holds the text and the time of the call: BridgeEvent(true, 21, 2, false) is noted
    // as "true 21 2 false". `calls` is global because later Run chunks read it.
    Run("calls = {}; local function note(text) calls[#calls + 1] = {text, Time.Now} end;"
        "CreateRiskRoomCommand = {"
        "  LayDownRoomEvents = function(show, room) note(string.format('%s %d', tostring(show), room)) end,"
        "  BridgeEvent = function(show, road, piece, animated)"
        "    note(string.format('%s %d %d %s', tostring(show), road, piece, tostring(animated))) end}");
}

RevealTest::~RevealTest() {
    hero.reset();
}

RoomAppearCtrl& RevealTest::MakeRoom() {
    roomObject = &Entity::Create("Room");
    roomObject->AddComponent<NBNodeBehavior>().Data = &roomRow;
    RoomAppearCtrl& reveal = roomObject->AddComponent<RoomAppearCtrl>();
    // East's pieces stand 5.5, 6 and 6.5 from the room's centre, so the AppearRange of 5.75 falls
    // between the first two; North's stand at about 4.24 and 4.61. The null puts a chunk without
    // an object between them.
    reveal.Chunks = {&Part(*roomObject, "East", {5.5f, 0, 0}, 3).GetTransform(), nullptr,
                     &Part(*roomObject, "North", {3, 0, 3}, 2).GetTransform()};
    reveal.ShowAnimation = showClip;
    reveal.HideAnimation = hideClip;
    reveal.AppearRange = 5.75f;
    return reveal;
}

LinkAppearCtrl& RevealTest::MakeRoad(bool planks) {
    roadObject = &Entity::Create("Road");
    NBLinkBehavior& link = roadObject->AddComponent<NBLinkBehavior>();
    link.Data = &roadRow;
    link.AppearRange = 2.5f;
    link.ShowAnimation = showClip;
    link.HideAnimation = hideClip;
    if (planks) {
        Entity& plank = Entity::Create("Plank", roadObject);
        plank.SetLayer(ELayer::Layer_Ground);
        plank.AddComponent<MeshRenderer>().SetSharedMesh(FloorMesh(2.5f));
    }
    // The controller is added last, so the row, range, clips and plank are already in place when
    // Init runs.
    LinkAppearCtrl& reveal = roadObject->AddComponent<LinkAppearCtrl>();
    reveal.Init();
    return reveal;
}

void RevealTest::PlaceHero(Vector3 position) {
    if (!hero) {
        hero = std::make_shared<BaseElement>(ESceneObjectType::MainPlayer, nullptr, "hero");
    }
    hero->SetPosition(position);
}

void RevealTest::TickUntilCalls(std::size_t count) {
    // Gives up after 300 frames without reporting it, so the caller has to check the calls it
    // gets. Calls already waiting count too.
    for (int frame = 0; frame < 300 && CallCount() < count; ++frame) {
        Tick();
    }
}

std::size_t RevealTest::CallCount() {
    return static_cast<std::size_t>(Run<int>("return #calls"));
}

std::vector<std::pair<std::string, double>> RevealTest::TakeCalls() {
    const auto count = CallCount();
    std::vector<std::pair<std::string, double>> calls;
    for (std::size_t i = 1; i <= count; ++i) {
        // Lua lists start at 1, and `...` receives i. A call noted at 12.5 after a Begin at 12
        // comes out as 0.5.
        calls.emplace_back(Run<std::string>("return calls[...][1]", i), Run<double>("return calls[...][2]", i) - began);
    }
    Run("calls = {}");
    return calls;
}

std::vector<std::string> RevealTest::TakeCallTexts() {
    std::vector<std::string> texts;
    // Goes through TakeCalls, so this empties the list as well and the times are lost.
    for (const auto& [text, time] : TakeCalls()) {
        texts.push_back(text);
    }
    return texts;
}

void RevealTest::Begin() {
    began = Time::Now();
}

double RevealTest::Since() const {
    return Time::Now() - began;
}

int RevealTest::ActivePieces(const Entity& part) {
    int active = 0;
    for (const Entity* piece : part.Children()) {
        // Looks at the piece's own flag, so a piece still counts when an entity above it is
        // inactive.
        active += piece->IsActiveSelf() ? 1 : 0;
    }
    return active;
}

} // namespace Nimbus
