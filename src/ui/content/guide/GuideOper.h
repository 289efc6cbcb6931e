#pragma once

#include "base/Value.h"
#include "framework/oper/Oper.h"

namespace Nimbus {

/// Waits for the scripts to say that a tutorial guide is over. Any "GuideOver" ends every guide that waits.
class GuideOper final : public Oper {
public:
    explicit GuideOper(std::int32_t guideId) : m_guideId(guideId) {}

    std::int32_t GuideId() const { return m_guideId; }

    void Execute() override;
    void End() override;
    std::string ToString() const override;

private:
    void OnGuideOver(ValueList arguments);

    std::int32_t m_guideId;
};

} // namespace Nimbus
