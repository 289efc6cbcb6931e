/*
 * Feeds each assigned text through the parser into the base label, then fits and breaks it.
 * SetText drives the whole path: parser, base text, autoLayout, AdaptLines. HeightAt is the
 * measuring tool that AdaptLines uses to find where lines end.
 */
#include "ui/framework/controls/NBText.h"

#include "base/Text.h"
#include "platform/core/Fields.h"
#include "platform/widgets/layout/Layout.h"

namespace Nimbus {

const std::string NBText::DefaultContent =
    "qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM0123456789+-#=*%/~()[]{}:'\"-\uFF1A\u2018\u201C";
NBText::Parser NBText::ParserFunc;

void NBText::Describe(Fields& fields) {
    Text::Describe(fields);
    fields.Add("m_lanText", &NBText::m_lanText);
    fields.Add("isAutoLayout", &NBText::isAutoLayout);
    fields.Add("isWidthVariable", &NBText::isWidthVariable);
    fields.Add("maxWidth", &NBText::maxWidth);
    fields.Add("widthSpace", &NBText::widthSpace);
    fields.Add("heightSpace", &NBText::heightSpace);
    fields.Add("obj", &NBText::obj);
    fields.Add("isAdapt", &NBText::isAdapt);
    fields.Add("m_Content", &NBText::m_Content);
}

void NBText::OnCreated() {
    Text::OnCreated();
    // A text assigned before creation has cleared bNeedInitText, so the stored m_lanText does not
    // overwrite it.
    if (!m_lanText.empty() && bNeedInitText) {
        SetText(m_lanText);
    }
}

int NBText::id() const {
    return GetTransform().InstanceId();
}

void NBText::SetText(std::string text) {
    m_originalText = text;
    if (ParserFunc) {
        text = ParserFunc(text);
    }
    Text::SetText(std::move(text));
    if (isAutoLayout) {
        autoLayout();
    }
    // Comes last, because the breaking measures against the rectangle's width, which autoLayout
    // may just have changed.
    if (isAdapt) {
        AdaptLines();
    }
    bNeedInitText = false;
}

void NBText::autoLayout() {
    LayoutRect& rect = GetRect();
    float width = 0;
    if (isWidthVariable) {
        width = PreferredWidth();
        if (maxWidth > 0) {
            width = std::min(width, maxWidth);
        }
        // The space is added after the cap: a preferred width of 180 with maxWidth 150 and
        // widthSpace 10 gives 160. A maxWidth of 0 means no cap.
        width += widthSpace;
        rect.SetSize(0, width);
        rect.SetSize(1, PreferredHeight() + heightSpace);
    } else {
        width = rect.LocalRect().width + widthSpace;
    }
    if (obj) {
        obj->SetSize(0, width);
        obj->SetSize(1, PreferredHeight() + heightSpace);
    }
}

float NBText::HeightAt(const std::u32string& text, float width) const {
    TextLayout layout;
    layout.Shape(ToUtf8(text), GetFont(), FontSize(), ReadsTags());
    return layout.Measure({.size = {width, Unlimited}, .wraps = true, .lineSpacing = LineSpacing()}).y;
}

} // namespace Nimbus
