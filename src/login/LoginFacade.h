#pragma once

#include "framework/mvc/NBFacade.h"

namespace Nimbus {

/// The login module: it starts the login service and binds the login signals to their commands. The login and
/// server-list windows bring their own mediators.
class LoginFacade final : public NBFacade {
public:
    void Startup() override;
};

/// Closes the login windows once the player's role is chosen.
class SelectRole_SuccessCommand final : public Command {
public:
    void GetHandle(ValueSpan arguments) override;
};

class LoginHelper {
public:
    /// As pressing the enter button: the login window's "IntoGame" with the shown values of the login data.
    static void Login();
};

} // namespace Nimbus
