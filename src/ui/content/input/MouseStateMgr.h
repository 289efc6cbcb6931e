#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace Nimbus {

enum class EMouseState { EMouseState_None, EMouseState_Split, EMouseState_Seal, EMouseState_Num };

/// What a click on an item does in a cursor mode. This one does nothing.
class MouseOp {
public:
    virtual ~MouseOp() = default;
    virtual void OnClick(std::uint32_t /*itemIndex*/) {}
};

class ItemSplit final : public MouseOp {
public:
    void OnClick(std::uint32_t /*itemIndex*/) override {}

    std::uint16_t SrcItemIndex = 0;
    std::int32_t SplitItemCount = 0;
};

class ItemSeal final : public MouseOp {
public:
    void OnClick(std::uint32_t /*itemIndex*/) override {}
};

/// The cursor modes and their click handlers. Nothing changes the mode yet, so clicks reach none of them.
class MouseStateMgr {
public:
    /// Made at first use; lives to the end of the process.
    static MouseStateMgr& instance();

    MouseStateMgr();

    void Click(std::uint32_t itemIndex);
    /// Null for any state but split and seal.
    MouseOp* GetMouseOp(EMouseState state) const;

    EMouseState mouseState = EMouseState::EMouseState_None;
    std::array<std::unique_ptr<MouseOp>, static_cast<std::size_t>(EMouseState::EMouseState_Num)> clickEventObj;
};

} // namespace Nimbus
