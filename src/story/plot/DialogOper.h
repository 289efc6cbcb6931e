#pragma once

#include "framework/oper/Oper.h"

#include <optional>
#include <vector>

namespace Nimbus {

class DisplayObject;
struct CfgPlotDiaog;

/// Plays one dialogue group inside an operation queue: it completes when the dialogue window closes.
class DialogOper final : public Oper {
public:
    /// The trigger type filter that takes every row.
    static constexpr int AllRows = -100;

    DialogOper() = default;
    /// Copies the group's rows; a missing group is logged.
    explicit DialogOper(std::uint32_t dialogId);

    void SetDialogType(int type) { m_dialogType = type; }
    void AddDialogue(const CfgPlotDiaog* row);
    void Execute() override;
    void OnDialogClose(DisplayObject* window);
    std::string ToString() const override;

    std::uint32_t m_dialogId = 0;
    int m_dialogType = 0;
    bool touchEnd = true;
    bool touchNext = true;
    int exeType = 1;
    bool checkOtherUI = true;
    std::optional<std::vector<const CfgPlotDiaog*>> m_dialogueIdList;
    float intervateTime = 1;
    float charPersceond = 0.05F;
    bool bClearRes = true;
    bool bWriteBg = true;
    bool bHideOtherUI = false;
};

} // namespace Nimbus
