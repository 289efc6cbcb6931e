/*
 * Hands the fog texture, its blend factor and the two colours to a material in each late frame.
 * The material is looked up once, at the start; texture and blend come from `FOWSystem`, and until
 * that has uploaded a first texture nothing is set. `MapFOWRender` has `FOWLogic` create one such
 * object and lays it over the map.
 */
#include "world/fog/FOWRender.h"

#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "world/fog/FOWLogic.h"
#include "world/fog/FOWSystem.h"

namespace Nimbus {

namespace {

const PropertyId FogTexture("_MainTex");
const PropertyId FogBlend("_BlendFactor");
const PropertyId UnexploredColor("_Unexplored");
const PropertyId ExploredColor("_Explored");

} // namespace

void FOWRender::Describe(Fields& fields) {
    fields.Add("unexploredColor", &FOWRender::unexploredColor);
    fields.Add("exploredColor", &FOWRender::exploredColor);
    fields.Add("mMat", &FOWRender::mMat);
}

void FOWRender::Activate(bool active) {
    GetEntity().SetActive(active);
}

bool FOWRender::IsActive() const {
    return GetEntity().IsActiveSelf();
}

void FOWRender::OnStarted() {
    if (!mMat) {
        const Renderer* renderer = GetEntity().GetComponentInChildren<Renderer>(Inactive::Include);
        mMat = renderer ? renderer->SharedMaterial() : nullptr;
    }
    if (!mMat) {
        SetEnabled(false);
    }
}

void FOWRender::OnLateFrame() {
    const FOWSystem* fog = FOWSystem::Existing();
    if (!mMat || !fog || !fog->texture()) {
        return;
    }
    mMat->SetTexture(FogTexture, fog->texture());
    mMat->SetFloat(FogBlend, fog->blendFactor());
    // With the fog switched off, unexplored ground takes the explored colour, so the two can't be
    // told apart.
    mMat->SetColor(UnexploredColor, fog->enableFog ? unexploredColor : exploredColor);
    mMat->SetColor(ExploredColor, exploredColor);
}

MapFOWRender::MapFOWRender(float worldSize, float centerX, float centerZ) {
    Entity* app = Entity::Find("LogicApp");
    FOWRender* render = FOWLogic::instance().CreateRender(app ? &app->GetTransform() : nullptr);
    // Without "LogicApp" or the template there is no object, and `Render` then gives null.
    if (!render) {
        return;
    }
    m_render = render;
    Transform& transform = render->GetTransform();
    transform.SetPosition({centerX, 0, centerZ});
    // Tips the upright quad flat onto the X-Z plane.
    transform.SetEulerAngles({-90, 180, 0});
    const float side = worldSize * ScalePerWorldUnit;
    transform.SetLocalScale({side, side, 1});
}

FOWRender* MapFOWRender::Render() const {
    return m_render.Get();
}

} // namespace Nimbus
