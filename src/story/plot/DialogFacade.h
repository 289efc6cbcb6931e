#pragma once

#include "framework/mvc/NBFacade.h"

namespace Nimbus {

/// The dialogue module: it binds the dialogue window to the mediator that runs the plot queue.
class DialogFacade final : public NBFacade {
public:
    void Startup() override;
};

/// Makes the dialogue window's parts known to the panels.
void RegisterDialogComponents();

} // namespace Nimbus
