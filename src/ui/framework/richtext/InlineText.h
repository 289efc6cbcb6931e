#pragma once

#include "platform/widgets/Events.h"
#include "platform/widgets/text/Text.h"
#include "ui/framework/richtext/FillData.h"

#include <optional>

namespace Nimbus {

class InlineManager;

/// Characters, as the layout counts them.
std::size_t CountCharacters(std::string_view text);

/// A text with inline sprites, "[atlas#name]", and links, "<a href=target>label</a>". Each sprite becomes a run of
/// placeholder characters whose glyphs are hidden; its manager draws the sprite over them.
class InlineText : public Text, public PointerClickHandler {
public:
    static void Describe(Fields& fields);

    /// The text as written; the layout shows the output, with the markup replaced.
    const std::string& GetText() const override;
    void SetText(std::string text) override;
    const std::string& Source() const { return Text::GetText(); }
    const std::string& OutputText() const { return _outputText; }
    /// Parses again when the text changed.
    void SetVerticesDirty();

    InlineManager* Manager();
    float PreferredWidth() override;
    void OnPointerClick(const PointerEvent& event) override;

    std::vector<SpriteTagInfo>& PopEmojiData() { return _renderTagList; }
    std::vector<HrefTagInfo>& PopHrefData() { return _hrefTagList; }
    void AddFillData(SpriteTagInfo tag) { _renderTagList.push_back(std::move(tag)); }
    void RemoveFillData(int index);
    void ClearFillData() { _renderTagList.clear(); }
    void AddHrefData(HrefTagInfo link) { _hrefTagList.push_back(std::move(link)); }
    void RemoveHrefData(int index);
    void ClearHrefData() { _hrefTagList.clear(); }
    /// For the sprite parser: appends the placeholders of "[id#name]" and says whether there were any.
    bool AddSprite(std::string& output, std::string_view id, std::string_view name, int matchNumber);

    static bool safeMode;
    float emjAddSize = 6;
    int emjAddSpace = 0;
    Listeners<const std::string&> onHrefClick;

protected:
    void OnBuildMesh(Geometry& mesh) override;
    bool ShowsGlyph(std::size_t character) const override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    void Parse();
    /// The output changed: whatever was worked out from the old one goes.
    void SetOutput(std::string output);
    /// The markup's characters for each character of the output.
    std::vector<std::size_t> OutputToLayout(const TextLayout& layout) const;
    void PlaceSprites(const TextLayout& layout, const std::vector<std::size_t>& layoutOf);
    void BuildLinkBoxes(const TextLayout& layout, const std::vector<std::size_t>& layoutOf);
    Routine WaitForManager();
    /// The width and height of the placeholder character at the present settings.
    Vector2 PlaceholderSize();

    Ref<InlineManager> _InlineManager;
    std::vector<SpriteTagInfo> _renderTagList;
    std::vector<HrefTagInfo> _hrefTagList;
    std::optional<std::string> _lasttext;
    std::string _outputText;
    std::optional<float> _pw;
    /// Of the markup's characters: those that only hold a place.
    std::vector<bool> m_hidden;
    std::optional<Vector2> m_placeholder;
    int m_measuredFrame = -1;
    RoutineHandle m_waiting;
    bool m_counted = false;
};

} // namespace Nimbus
