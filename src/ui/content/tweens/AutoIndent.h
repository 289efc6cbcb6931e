#pragma once

#include "platform/core/Component.h"
#include "platform/widgets/layout/Layout.h"

#include <string>

namespace Nimbus {

class Text;

/// Starts every line of a text of several lines with the same invisible letters, so that they line up indented.
class AutoIndent final : public Component {
public:
    static void Describe(Fields& fields);

    /// Indents one line too.
    bool force = false;
    Alignment forceAnchor = Alignment::TopLeft;
    Alignment oriAnchor = Alignment::TopLeft;
    int count = 4;
    Ref<Text> text;
    std::string lastText;
    std::string addValue;

private:
    void OnStarted() override;
    void OnFrame() override;
    void Indent(const std::string& content);
};

} // namespace Nimbus
