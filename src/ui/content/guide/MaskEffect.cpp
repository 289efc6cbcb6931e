/*
 * Blits a camera's image through a material whose rate rises with drawing time. Loading the
 * material pushes the colour, range and power into it and enables the component; rendering then
 * updates only the rate.
 */
#include "ui/content/guide/MaskEffect.h"

#include "platform/core/Fields.h"
#include "platform/core/Time.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "resources/loading/NBResourceBase.h"

#include <algorithm>

namespace Nimbus {

void MaskEffect::Describe(Fields& fields) {
    fields.Add("JustColor", &MaskEffect::JustColor);
    fields.Add("Range", &MaskEffect::Range);
    fields.Add("Power", &MaskEffect::Power);
}

void MaskEffect::LoadCompleted(const std::shared_ptr<Asset>& /*loaded*/) {
    LoadMaterial();
}

void MaskEffect::LoadMaterial() {
    // A resource of another type casts to null, and then both SetSettings and OnRenderImage return
    // early.
    UseMaterial = ResMaterial ? std::dynamic_pointer_cast<Material>(ResMaterial->Res()) : nullptr;
    SetSettings();
    SetEnabled(true);
}

void MaskEffect::OnStarted() {
    SetSettings();
}

void MaskEffect::SetSettings() const {
    if (!UseMaterial) {
        return;
    }
    UseMaterial->SetColor("_Color", JustColor);
    UseMaterial->SetFloat("_Range", Range);
    UseMaterial->SetFloat("_Power", Power);
}

void MaskEffect::OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) {
    if (!UseMaterial) {
        return;
    }
    CurTime += Time::Delta();
    // With a total of 4 seconds, the rate is 0.25 after one second and stays at 1 from the fourth.
    UseMaterial->SetFloat("_Rate", std::min(CurTime / TotalChangeTime, 1.0f));
    Graphics::Blit(*source, destination, UseMaterial.get());
}

} // namespace Nimbus
