/*
 * Shows a source text after its sprite and link tags have been parsed out of it. A change marks
 * the text dirty, which parses the source once the manager is ready; the result is an output text,
 * where runs of placeholder characters hold the room for sprites, and lists of sprite and link
 * data. At mesh build the placeholders are hidden, the text is queued with the manager, and quads
 * and link boxes are computed from the layout. Positions in the lists refer to the output, so they
 * hold only for the output they were parsed with.
 */
#include "ui/framework/richtext/InlineText.h"

#include "base/Text.h"
#include "platform/core/Fields.h"
#include "platform/core/Time.h"
#include "platform/widgets/Canvas.h"
#include "ui/framework/richtext/EmojiTools.h"
#include "ui/framework/richtext/InlineManager.h"
#include "ui/framework/richtext/ParserTransmit.h"

#include <charconv>
#include <cmath>

namespace Nimbus {

namespace {

constexpr std::string_view Placeholder = "1";
constexpr std::size_t Missing = static_cast<std::size_t>(-1);
constexpr int VerticesPerCharacter = 4;
/// Far more than one text can hold.
constexpr double MostPlaceholders = 1 << 20;

/// An empty id is atlas 0; one that is no number is -1, which no atlas has.
int ParseAtlasId(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    int id = 0;
    // The whole text must be a number: for 12a the reading stops before the a, which gives -1, as
    // does a value too large for int.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size() ? id : -1;
}

} // namespace

// Shared by all inline texts; while it is true, PlaceSprites drops sprites that reach outside the
// text's rectangle.
bool InlineText::safeMode = false;

// Counts code points, not bytes; character indexes into the output use this unit.
std::size_t CountCharacters(std::string_view text) {
    return ToUtf32(text).size();
}

void InlineText::Describe(Fields& fields) {
    Text::Describe(fields);
    fields.Add("emjAddSize", &InlineText::emjAddSize);
    fields.Add("emjAddSpace", &InlineText::emjAddSpace);
}

const std::string& InlineText::GetText() const {
    return _outputText;
}

void InlineText::SetText(std::string text) {
    Text::SetText(std::move(text));
    SetVerticesDirty();
}

void InlineText::OnStarted() {
    EmojiTools::AddEngineMemory(sizeof(InlineText));
    // A text destroyed before it started has added nothing, so it must remove nothing.
    m_counted = true;
}

void InlineText::OnEnabled() {
    Text::OnEnabled();
    SetVerticesDirty();
}

void InlineText::OnDestroyed() {
    if (m_counted) {
        EmojiTools::RemoveEngineMemory(sizeof(InlineText));
    }
    // The routine works on this text and must not resume after it is gone.
    m_waiting.Stop();
    if (_InlineManager) {
        _InlineManager->UnRegister(*this);
    }
}

void InlineText::SetVerticesDirty() {
    MarkMeshDirty();
    InlineManager* manager = IsLive() ? Manager() : nullptr;
    if (!manager) {
        // With no manager the raw source is shown, tags included. If that changes the output,
        // SetOutput also forgets the last parse, so the next Parse does its work even for the same
        // source.
        SetOutput(Source());
        return;
    }
    if (manager->HasInit) {
        Parse();
    } else if (!m_waiting.IsRunning()) {
        // One routine is enough: it reads the source only after the wait and so sees the latest
        // text.
        m_waiting = StartRoutine(WaitForManager());
    }
}

Routine InlineText::WaitForManager() {
    while (_InlineManager && !_InlineManager->HasInit) {
        co_await NextFrame();
    }
    Parse();
}

InlineManager* InlineText::Manager() {
    if (_InlineManager) {
        return _InlineManager.Get();
    }
    Canvas* canvas = GetEntity().GetComponentInParent<Canvas>(Inactive::Include);
    if (!canvas) {
        return nullptr;
    }
    InlineManager* found = GetEntity().GetComponentInParent<InlineManager>(Inactive::Include);
    // Without a manager above, one is added to the canvas, where other texts below it can find it
    // too.
    _InlineManager = found ? found : &canvas->GetEntity().AddComponent<InlineManager>();
    return _InlineManager.Get();
}

void InlineText::SetOutput(std::string output) {
    if (output == _outputText) {
        return;
    }
    _outputText = std::move(output);
    // The markup that was read belongs to the old output.
    _lasttext.reset();
    _pw.reset();
    MarkUnshaped();
}

void InlineText::Parse() {
    const std::string& source = Source();
    if (_lasttext == source) {
        return;
    }
    ClearFillData();
    ClearHrefData();
    std::string output;
    // Broken sequences on both sides of a tag would join into one character and shift the indexes after it.
    ParserTransmit::mIns().DoParse(*this, output, ToValidUtf8(source));
    SetOutput(std::move(output));
    // Stored after SetOutput, which clears it whenever the output changes; in the other order the
    // same source would be parsed again at the next call.
    _lasttext = source;
}

Vector2 InlineText::PlaceholderSize() {
    if (!m_placeholder || m_measuredFrame != Time::FrameCount()) {
        TextLayout measure;
        measure.Shape(Placeholder, GetFont(), FontSize(), false);
        const float width = measure.Glyphs().empty() ? 0 : measure.Glyphs().front().advance;
        m_placeholder = Vector2(width, static_cast<float>(FontSize()));
        m_measuredFrame = Time::FrameCount();
    }
    return *m_placeholder;
}

bool InlineText::AddSprite(std::string& output, std::string_view idText, std::string_view name, int matchNumber) {
    InlineManager* manager = Manager();
    const int id = ParseAtlasId(idText);
    std::shared_ptr<SpriteAsset> atlas = manager ? manager->FindAtlas(id) : nullptr;
    std::shared_ptr<SpriteAsset> holder;
    const std::shared_ptr<SpriteInfoGroup> group =
        atlas ? manager->FindSpriteGroup(std::string(name), holder) : nullptr;
    if (!group || group->spritegroups.empty()) {
        return false;
    }
    if (holder && !manager->isRendering(*holder)) {
        manager->PushRenderAtlas(holder);
    }
    const Vector2 glyph = PlaceholderSize();
    const float shorter = std::min(glyph.x, glyph.y);
    if (shorter <= 0) {
        return false;
    }
    // With a glyph of 10 by 20 and a group size of 24, the edge is 20 and the fill 20 / 10 = 2
    // placeholders, before emjAddSpace is added.
    const float edge = std::min(group->size, std::max(glyph.x, glyph.y));
    const double fill = std::round(static_cast<double>(edge) / shorter);
    // A size that is no number, or a huge negative one, comes from a broken atlas: its tags vanish.
    if (!std::isfinite(fill) || std::abs(fill) > MostPlaceholders) {
        return false;
    }
    const int count = static_cast<int>(fill) + emjAddSpace;

    // A sprite that would break over a line starts the next one.
    const TextLayout::Box box{.size = GetRect().LocalRect().Size(), .wraps = Wraps(), .lineSpacing = LineSpacing()};
    TextLayout before;
    before.Shape(output, GetFont(), FontSize(), ReadsTags(), box);
    std::string with = output;
    for (int i = 0; i < count; ++i) {
        with += Placeholder;
    }
    TextLayout after;
    after.Shape(with, GetFont(), FontSize(), ReadsTags(), box);
    if (after.Lines().size() > before.Lines().size()) {
        output += ' ';
    }
    // A negative emjAddSpace can bring the count down to nothing. The two layouts were then equal,
    // so the output is still untouched.
    if (count < 1) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        output += Placeholder;
    }
    // Counted with the run included. Two placeholders after ab make 4 characters and a position of
    // 4 * 4 - 1 = 15; PlaceSprites turns 15 back into last = 3 and first = 2.
    const int characters = static_cast<int>(CountCharacters(output));
    SpriteTagInfo tag(characters * VerticesPerCharacter - 1, matchNumber, count);
    tag.id = id;
    tag.tag = std::string(name);
    tag.Size = Vector2(edge + emjAddSize);
    tag.uv() = group->spritegroups.front().uv;
    AddFillData(std::move(tag));
    return true;
}

void InlineText::RemoveFillData(int index) {
    if (index >= 0 && index < static_cast<int>(_renderTagList.size())) {
        _renderTagList.erase(_renderTagList.begin() + index);
    }
}

void InlineText::RemoveHrefData(int index) {
    if (index >= 0 && index < static_cast<int>(_hrefTagList.size())) {
        _hrefTagList.erase(_hrefTagList.begin() + index);
    }
}

// Maps each output character to its index in the layout, or to Missing when the layout has no such
// character. If three characters of markup precede an x, the x has source 3 but layout index 0, so
// entry 3 holds 0 and entries 0 to 2 stay Missing.
std::vector<std::size_t> InlineText::OutputToLayout(const TextLayout& layout) const {
    std::vector<std::size_t> layoutOf(CountCharacters(_outputText) + 1, Missing);
    const std::vector<Markup::Style>& styles = layout.GetMarkup().styles;
    for (std::size_t k = 0; k < styles.size(); ++k) {
        if (styles[k].source < layoutOf.size()) {
            layoutOf[styles[k].source] = k;
        }
    }
    return layoutOf;
}

// Characters past the list count as shown, which covers the time before the first build, when the
// list is empty.
bool InlineText::ShowsGlyph(std::size_t character) const {
    return character >= m_hidden.size() || !m_hidden[character];
}

void InlineText::OnBuildMesh(Geometry& mesh) {
    const TextLayout& layout = Layout();
    const std::vector<std::size_t> layoutOf = OutputToLayout(layout);
    // The flags must be complete before Text::OnBuildMesh, so that ShowsGlyph can keep placeholder
    // glyphs out of the mesh.
    m_hidden.assign(layout.GetMarkup().characters.size(), false);
    EmojiTools::BeginSample("Emoji_UnitParsePosAndUV");
    for (SpriteTagInfo& tag : _renderTagList) {
        const int last = (tag.GetPositionIdx() + 1) / VerticesPerCharacter - 1;
        for (int i = last - tag.GetFillCnt() + 1; i <= last; ++i) {
            const std::size_t k = i >= 0 && static_cast<std::size_t>(i) < layoutOf.size() ? layoutOf[i] : Missing;
            if (k != Missing) {
                m_hidden[k] = true;
            }
        }
    }
    Text::OnBuildMesh(mesh);
    if (InlineManager* manager = Manager()) {
        if (_renderTagList.empty()) {
            manager->UnRegister(*this);
        } else {
            // Called at every build, also for a queued text, because that tells EmojiRenderGroup
            // to rebuild; it reads the quads only in FrameEnd, after PlaceSprites has set them.
            manager->Register(*this);
        }
    }
    PlaceSprites(layout, layoutOf);
    BuildLinkBoxes(layout, layoutOf);
    EmojiTools::EndSample();
}

void InlineText::PlaceSprites(const TextLayout& layout, const std::vector<std::size_t>& layoutOf) {
    const Vector2 origin = LayoutOrigin();
    const Rect& bounds = GetRect().LocalRect();
    const auto inside = [&](Vector3 p) {
        return p.x >= bounds.x && p.x <= bounds.Max().x && p.y >= bounds.y && p.y <= bounds.Max().y;
    };
    for (SpriteTagInfo& tag : _renderTagList) {
        const int last = (tag.GetPositionIdx() + 1) / VerticesPerCharacter - 1;
        const int first = last - tag.GetFillCnt() + 1;
        // Both ends of the run need a cell in the layout; otherwise there is nothing to centre the
        // sprite on and it is ignored.
        if (first < 0 || static_cast<std::size_t>(last) >= layoutOf.size() || layoutOf[first] == Missing ||
            layoutOf[last] == Missing) {
            tag.SetIgnore(true);
            continue;
        }
        const Rect start = layout.CellOf(layoutOf[first]);
        const Rect end = layout.CellOf(layoutOf[last]);
        tag.Fill(Vector3(origin + Vector2(start.x, start.Max().y), 0),
                 Vector3(origin + Vector2(end.Max().x, end.y), 0));
        if (safeMode) {
            // Top right and bottom left together hold the largest and smallest x and y, so two
            // corners decide for all four.
            tag.SetIgnore(!inside(tag.pos()[1]) || !inside(tag.pos()[3]));
        }
    }
}

void InlineText::BuildLinkBoxes(const TextLayout& layout, const std::vector<std::size_t>& layoutOf) {
    const Vector2 origin = LayoutOrigin();
    for (HrefTagInfo& link : _hrefTagList) {
        // From the laid-out characters, anew at every build, so placeholders and wrapping are where they are now.
        link.Boxes.clear();
        if (!link.IsValid()) {
            continue;
        }
        std::optional<Rect> box;
        for (int i = link.StartIndex; i < link.EndIndex && static_cast<std::size_t>(i) < layoutOf.size(); ++i) {
            if (layoutOf[i] == Missing) {
                continue;
            }
            Rect cell = layout.CellOf(layoutOf[i]);
            cell.x += origin.x;
            cell.y += origin.y;
            if (!box) {
                box = cell;
            } else if (cell.x < box->x) {
                // A cell left of the current box is taken as the start of a new line: after cells
                // at x 80 and 90, one at 0 closes the box and opens another.
                link.Boxes.push_back(*box);
                box = cell;
            } else {
                box = Rect::FromCorners(glm::min(box->Min(), cell.Min()), glm::max(box->Max(), cell.Max()));
            }
        }
        if (box) {
            link.Boxes.push_back(*box);
        }
    }
}

float InlineText::PreferredWidth() {
    if (!_pw) {
        const TextLayout& layout = Layout();
        // The first line's width; the check for glyphs comes first so that an empty text gives 0.
        // The value is kept until SetOutput changes the text.
        _pw = layout.Glyphs().empty() ? 0 : layout.Lines().front().width;
    }
    return *_pw;
}

void InlineText::OnPointerClick(const PointerEvent& event) {
    const Camera* camera = event.pressHit.camera.Get();
    if (!camera) {
        return;
    }
    const std::optional<Vector2> point = GetRect().ScreenToLocal(event.position, *camera);
    if (!point) {
        return;
    }
    // Goes over a copy, since a click handler may change the text and so clear the list. The first
    // box that is hit ends the search, so one click reports one link.
    for (const HrefTagInfo& link : std::vector(_hrefTagList)) {
        for (const Rect& box : link.Boxes) {
            if (box.Contains(*point)) {
                onHrefClick(link.Name);
                return;
            }
        }
    }
}

} // namespace Nimbus
