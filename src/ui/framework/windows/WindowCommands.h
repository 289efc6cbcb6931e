#pragma once

#include "framework/mvc/NBFacade.h"

namespace Nimbus {

/// Plays a window's sounds from the UI-audio table when it opens: its sound, then its music.
class WindowOpenCommand final : public Command {
public:
    void GetHandle(ValueSpan arguments) override;
};

/// Ends a window's music and stops its sound when it closes.
class WindowCloseCommand final : public Command {
public:
    void GetHandle(ValueSpan arguments) override;
};

} // namespace Nimbus
