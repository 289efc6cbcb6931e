/*
 * Stands between the scripts and `FOWSystem`, which computes the grid: it keeps the revealers and
 * render objects and passes the revealers on. `Init` has to come first, since it empties both
 * lists and the system's queues, and whatever was added before is lost. A revealer is held here
 * and by the system; `Update` takes an expired one out of both before it goes back to its pool.
 * `Dispose` gives back everything that is left.
 */
#include "world/fog/FOWLogic.h"

#include "engine/scene/SceneCharacter.h"
#include "framework/log/Log.h"
#include "platform/assets/BuiltIn.h"
#include "platform/assets/Template.h"
#include "platform/core/Time.h"
#include "world/fog/FOWRender.h"
#include "world/fog/FOWRevealer.h"
#include "world/fog/FOWSystem.h"
#include "world/fog/FogConfig.h"

#include <algorithm>

namespace Nimbus {

FOWLogic::FOWLogic() = default;
FOWLogic::~FOWLogic() = default;

void FOWLogic::Init(float worldSize, float centerX, float centerZ) {
    if (FOWSystem* running = FOWSystem::Existing(); running && running->HasGrid()) {
        Dispose();
    }
    m_revealers.clear();
    m_renders.clear();
    FOWSystem& fog = FOWSystem::instance();
    // The grid has to exist before `Startup`, which does nothing without one. The worker started
    // here idles until a frame asks for a pass, so size and origin can still be set below.
    fog.Init();
    fog.worldSize = worldSize;
    fog.GetTransform().SetPosition({centerX, 0, centerZ});
    // The grid's corner, not its middle: a world of 256 centred on 0, 0 starts at -128, -128.
    fog.mOrigin = Vector3(centerX - worldSize / 2, 0, centerZ - worldSize / 2);
    fog.Startup();
    // Adds its object to `m_renders` through `CreateRender`, hence after the list was cleared.
    m_mapFOWRender = std::make_unique<MapFOWRender>(worldSize, centerX, centerZ);
}

void FOWLogic::Update(int deltaMS) {
    if (Time::FrameCount() == m_upkeepFrame) {
        return;
    }
    m_upkeepFrame = Time::FrameCount();
    const FOWSystem* fog = FOWSystem::Existing();
    const bool shown = fog && fog->enableRender;
    for (const Ref<FOWRender>& render : std::vector(m_renders)) {
        if (render) {
            render->Activate(shown);
        }
    }
    // Backwards, because erasing entry i shifts only the entries after it, which have been
    // visited. The local pointer keeps the revealer alive once its entry is gone.
    for (std::size_t i = m_revealers.size(); i-- > 0;) {
        const std::shared_ptr<IFOWRevealer> revealer = m_revealers[i];
        revealer->Update(deltaMS);
        if (!revealer->IsValid()) {
            m_revealers.erase(m_revealers.begin() + static_cast<std::ptrdiff_t>(i));
            FOWSystem::RemoveRevealer(revealer);
            revealer->Release();
        }
    }
}

void FOWLogic::AddRevealer(std::shared_ptr<IFOWRevealer> revealer) {
    FOWSystem::AddRevealer(revealer);
    m_revealers.push_back(std::move(revealer));
}

void FOWLogic::AddCharactor(const Value& obj) {
    const std::shared_ptr<SceneCharacter> character = obj.AsObject<SceneCharacter>();
    Transform* transform = character ? character->TransForm() : nullptr;
    if (!transform || FOWCharactorRevealer::Contains(transform)) {
        return;
    }
    std::shared_ptr<FOWCharactorRevealer> revealer = FOWCharactorRevealer::Get();
    revealer->InitInfo(*transform);
    AddRevealer(std::move(revealer));
}

std::shared_ptr<FOWTempRevealer> FOWLogic::AddTempRevealer(Vector3 position, float radius, int leftMS) {
    if (leftMS < 1) {
        return nullptr;
    }
    std::shared_ptr<FOWTempRevealer> revealer = FOWTempRevealer::Get();
    revealer->InitInfo(position, radius, leftMS);
    AddRevealer(revealer);
    return revealer;
}

void FOWLogic::RemoveTempRevealer(const std::shared_ptr<FOWTempRevealer>& revealer) {
    if (revealer && revealer->usingSeq != 0 && std::ranges::count(m_revealers, revealer) > 0) {
        revealer->Dispose();
    }
}

FOWRender* FOWLogic::CreateRender(Transform* parent) {
    if (!parent) {
        return nullptr;
    }
    const std::shared_ptr<Template> quad = BuiltIn::Load<Template>(RenderTemplate);
    if (!quad) {
        Log::Write(LogLevel::ERROR, "The fog has no render object: the built-in template \"{0}\" is missing",
                   RenderTemplate);
        return nullptr;
    }
    Entity& entity = quad->Instantiate();
    entity.SetParent(&parent->GetEntity());
    FOWRender& render = entity.AddComponent<FOWRender>();
    m_renders.emplace_back(render);
    return &render;
}

void FOWLogic::ActivateRender(FOWRender* render, bool active) {
    if (render) {
        render->Activate(active);
    }
}

void FOWLogic::Hide() {
    // The next `Update` switches the render objects off. The system also stops asking for passes
    // once a result waits to be uploaded, so queries keep answering from that grid until `Show`.
    FOWSystem::instance().enableRender = false;
}

void FOWLogic::Show() {
    FOWSystem::instance().enableRender = true;
}

void FOWLogic::ClearCache() {
    FogConfig::instance().SetFogDataId(0);
}

bool FOWLogic::IsExplored(Vector3 position) {
    return FOWSystem::instance().IsExplored(position);
}

void FOWLogic::Dispose() {
    // Both lists are emptied before their items are let go, so code called from here finds no
    // half-released entries. The map's render object is among `m_renders`, so `m_mapFOWRender` has
    // only its reference to drop.
    for (const std::shared_ptr<IFOWRevealer>& revealer : std::exchange(m_revealers, {})) {
        revealer->Release();
    }
    for (const Ref<FOWRender>& render : std::exchange(m_renders, {})) {
        if (render) {
            render->SetEnabled(false);
            render->GetEntity().Destroy();
        }
    }
    m_mapFOWRender.reset();
    if (FOWSystem* fog = FOWSystem::Existing()) {
        fog->DestroySelf();
    }
}

} // namespace Nimbus
