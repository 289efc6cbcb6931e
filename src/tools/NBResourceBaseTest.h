#pragma once

#include "platform/core/Component.h"
#include "platform/render/Drawable.h"

#include <memory>
#include <string>
#include <vector>

namespace Nimbus {

class NBU3dModel;

/// A developer panel for a test scene: it sets the resource paths and the log up by itself, ticks the bundle queue,
/// and offers buttons that load a fixed set of models and free memory.
class NBResourceBaseTest final : public Component, public Overlay {
public:
    NBResourceBaseTest() : Overlay(static_cast<Component&>(*this)) {}

    static void Describe(Fields& fields);

    /// Shown in the panel.
    std::string progressStr;
    /// Ids of the general manager that the load button loads.
    std::vector<std::uint32_t> cloths = {420001, 420002, 420003, 410001, 410002, 410003, 620001, 610001,
                                         620002, 620003, 620004, 620005, 620006, 620007, 720001, 720002,
                                         720003, 720004, 720005, 720006, 720007, 720008, 720009, 720010};
    /// What the unload button destroys.
    std::vector<std::shared_ptr<NBU3dModel>> modelObjs;

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnOverlay() override;

private:
    Routine LoadConfig();
    Routine LoadModels();
    Routine UnloadUI();
};

void RegisterToolComponents();

} // namespace Nimbus
