#pragma once

#include "base/Delegate.h"
#include "platform/core/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace Nimbus {

class Text;

/// Types the text of the widget beside it out one character at a time, each coloured character in its own colour
/// tags, and calls back when it is done.
class NBTypewriterEffect : public Component {
public:
    static void Describe(Fields& fields);

    /// Starts afresh with `value`, or with the widget's present text.
    void SetTypewriter(std::optional<std::string> value = std::nullopt);
    /// Shows the whole text at once; also while idle.
    void Finish();

    /// Despite its name, the time per typed character.
    float charsPerSecond = 0.2f;
    Action onFinishCallBack;
    std::string words;
    bool isActive = false;
    float timer = 0;
    Ref<Text> myText;
    std::string lastText;
    int currentPos = 0;

protected:
    void OnStarted() override;
    void OnFrame() override;

private:
    /// A plain piece of the source followed by the coloured one behind it, which may be absent.
    struct Pair {
        /// Whole characters, and any other tag as one unit.
        std::vector<std::string> plain;
        std::string colorHead;
        std::vector<std::string> colorText;
        std::string colorRump;
    };

    void Split();
    void TypeOne();
    void Show(const std::string& text);

    std::vector<Pair> m_pairs;
    std::size_t m_curPos = 0;
    std::size_t m_curNothingPos = 0;
    std::size_t m_curColorPos = 0;
    int m_total = 0;
};

} // namespace Nimbus
