#pragma once

#include "battle/model/BattleTypes.h"

#include <memory>

namespace Vantor {

/// Keeps a buff in use after its removal. Whoever holds a buff holds its group too, so `Parent` stays good.
struct BuffHandle {
    std::shared_ptr<BuffGroupInfo> group;
    std::shared_ptr<BuffInfo> buff;

    BuffHandle() = default;
    explicit BuffHandle(BuffInfo& held);

    explicit operator bool() const { return buff != nullptr; }
    BuffInfo* operator->() const { return buff.get(); }
    BuffInfo& operator*() const { return *buff; }
};

} // namespace Vantor
