#pragma once

#include "framework/mvc/NBFacade.h"

namespace Nimbus {

/// The account platform's module: it maps each account window's view to its mediator.
class MartenPlatformFacade final : public NBFacade {
public:
    void Init() override {}
    void Startup() override;
    void Showdown() override {}
};

/// Lets panels hold the account windows.
void RegisterAccountWindows();

} // namespace Nimbus
