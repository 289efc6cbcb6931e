#pragma once

#include "platform/widgets/text/Text.h"

#include <functional>

namespace Nimbus {

/// The label of the client's windows. Every assigned text passes the class-wide parser; the label can size itself
/// (and a second rectangle) to its content, and can break mixed lines so that words, numbers and tags stay whole.
class NBText : public Text {
public:
    using Parser = std::function<std::string(const std::string&)>;
    /// The word characters of the adapt breaking, as the layouts store them.
    static const std::string DefaultContent;

    static void Describe(Fields& fields);
    static void ReigsterTextParsr(Parser parserFunc) { ParserFunc = std::move(parserFunc); }

    /// Runs the parser, the automatic layout and the adapt breaking; reading gives what is shown.
    void SetText(std::string text) override;
    const std::string& OriginalText() const { return m_originalText; }
    void autoLayout();
    /// Of its transform, unique among live objects.
    int id() const;

    static Parser ParserFunc;

    std::string m_lanText;
    bool bNeedInitText = true;
    bool isAutoLayout = false;
    bool isWidthVariable = false;
    float maxWidth = 0;
    float widthSpace = 0;
    float heightSpace = 0;
    Ref<LayoutRect> obj;
    bool isAdapt = false;
    std::string m_Content = DefaultContent;

protected:
    void OnCreated() override;

private:
    void AdaptLines();
    float HeightAt(const std::u32string& text, float width) const;

    std::string m_originalText;
};

} // namespace Nimbus
