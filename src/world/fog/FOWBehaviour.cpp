/*
 * Copies the fog settings of a scene object into the shared FOWSystem each frame, then advances
 * FOWLogic by the frame's time.
 */
#include "world/fog/FOWBehaviour.h"

#include "base/Numbers.h"
#include "platform/core/Fields.h"
#include "platform/core/Time.h"
#include "world/fog/FOWLogic.h"
#include "world/fog/FOWSystem.h"

namespace Nimbus {

namespace {

constexpr float MillisecondsPerSecond = 1000;

} // namespace

void FOWBehaviour::Describe(Fields& fields) {
    fields.Add("enableFog", &FOWBehaviour::enableFog);
    fields.Add("enableRender", &FOWBehaviour::enableRender);
    fields.Add("enableSystem", &FOWBehaviour::enableSystem);
    fields.Add("updateFrequency", &FOWBehaviour::updateFrequency);
    fields.Add("textureBlendTime", &FOWBehaviour::textureBlendTime);
    fields.Add("blurIterations", &FOWBehaviour::blurIterations);
    fields.Add("radiusOffset", &FOWBehaviour::radiusOffset);
}

void FOWBehaviour::OnFrame() {
    FOWSystem& fog = FOWSystem::instance();
    // Written anew every frame, so a value set directly on the system lasts only until the next
    // frame of this component. The settings go in before the update below runs.
    fog.enableFog = enableFog;
    fog.enableRender = enableRender;
    fog.enableSystem = enableSystem;
    fog.updateFrequency = updateFrequency;
    fog.textureBlendTime = textureBlendTime;
    fog.blurIterations = blurIterations;
    fog.radiusOffsetX = radiusOffset;
    // The update takes whole milliseconds: a frame of 0.0166 s is 16.6 and is passed on as 16.
    FOWLogic::instance().Update(Truncate<int>(Time::Delta() * MillisecondsPerSecond));
}

void FOWBehaviour::OnDistory() {
    FOWLogic::instance().Dispose();
}

} // namespace Nimbus
