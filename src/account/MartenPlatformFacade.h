#pragma once

#include "framework/mvc/NBFacade.h"

namespace Nimbus {

/// The account platform's module: it maps each account window's view to its mediator. It has no state of its own.
class MartenPlatformFacade final : public NBFacade {
public:
    void Startup() override;
};

/// Lets panels hold the account windows.
void RegisterMartenPlatformWindows();

} // namespace Nimbus
