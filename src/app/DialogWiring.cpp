/*
 * Answers the dialogue code's questions about the hero's name and six model ids by asking
 * GameInstance at each call, so no copy can go stale.
 */
#include "app/DialogWiring.h"

#include "app/GameInstance.h"
#include "story/plot/DialogFacade.h"
#include "story/plot/PlotSteps.h"
#include "world/characters/NBPlayer.h"

namespace Nimbus {

namespace {

class ClientPlotHero final : public PlotHero {
public:
    std::string Name() override { return GameInstance::hero()->name(); }
    std::array<std::uint32_t, 6> Models() override {
        const AvatarModelIds ids = GameInstance::hero()->AvatarModels();
        // Without a body entry the first id is 0.
        return {ids.body ? ids.body->modelID : 0,
                ids.mountId,
                ids.headModelId,
                ids.backModelId,
                ids.lHandModelId,
                ids.rHandModelId};
    }
};

} // namespace

struct DialogWiring::Wired {
    ClientPlotHero hero;

    // Built from `hero`, so it stays declared after it: made second, destroyed first.
    PlotHero::Wiring heroWiring{hero};
};

DialogWiring::DialogWiring() : m_wired(std::make_unique<Wired>()) {
    RegisterDialogComponents();
}

DialogWiring::~DialogWiring() = default;

} // namespace Nimbus
