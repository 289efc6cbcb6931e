/*
 * Helpers for widgets: tweens bound to what they animate, camera layer masks, canvas order, and
 * the preparing of right-to-left text for labels. Text goes through ReConstruct, which wraps each
 * paragraph by measured width and then puts each resulting line into visual order. DOProgress runs
 * two tweens side by side, one for the bar and one for the number in the label.
 * RegisterWidgetHelpers makes the two components known to the platform.
 */
#include "helpers/widgets/WidgetHelpers.h"

#include "base/Text.h"
#include "helpers/widgets/ConsoleLog.h"
#include "platform/core/Device.h"
#include "platform/widgets/Canvas.h"

#include <fribidi.h>

namespace Nimbus {

namespace {

/// Layers wrap at 32, as a shift does in the scripts.
std::uint32_t LayerBit(int layer) {
    // The cast comes first so that a negative layer wraps too: 33 gives bit 1, and -1 gives bit
    // 31.
    return 1u << (static_cast<unsigned>(layer) % Entity::LayerCount);
}

int Truncated(double number) {
    constexpr double Limit = std::numeric_limits<int>::max();
    // Converting NaN or a number out of range to int is undefined, so NaN becomes 0 and the rest
    // is clamped first.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp(number, -Limit, Limit));
}

float Fraction(int part, int whole) {
    // With nothing to reach, a positive part counts as full and anything else as empty, which
    // avoids a division by zero. Otherwise 30 of 120 gives 0.25.
    if (whole == 0) {
        return part > 0 ? 1 : 0;
    }
    return Clamp01(static_cast<float>(part) / static_cast<float>(whole));
}

/// So that it ends when that is destroyed.
TweenPtr Aimed(TweenPtr tween, Component& target) {
    tween->SetTarget(target);
    return tween;
}

std::string InVisualOrder(std::string_view line) {
    constexpr char32_t FirstVowelMark = 0x064B;
    constexpr char32_t LastVowelMark = 0x0652;
    constexpr char32_t LigatureFiller = 0xFEFF;
    constexpr char32_t LeftToRightOverride = 0x202D;
    std::u32string letters = ToUtf32(line);
    // The marks go before the reordering, so that letters and positions match in what follows, and
    // a line returned early lacks them too.
    std::erase_if(letters, [](char32_t c) { return c >= FirstVowelMark && c <= LastVowelMark; });
    const std::vector<FriBidiChar> logical(letters.begin(), letters.end());
    std::vector<FriBidiChar> visual(logical.size());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    const auto length = static_cast<FriBidiStrIndex>(logical.size());
    // One more than the deepest level of embedding, where an odd level runs from right to left.
    if (length == 0 ||
        fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr) <= 1) {
        return ToUtf8(letters);
    }
    // Joining two letters into one ligature leaves a filler in the second place, which would
    // otherwise remain in the text.
    std::erase(visual, LigatureFiller);
    return ToUtf8(LeftToRightOverride + std::u32string(visual.begin(), visual.end()));
}

} // namespace

TweenPtr TweenHelper::ToColor(Graphic& colorTarget, Color endColor, float duration) {
    return Aimed(
        Tweens::To<Color>({&colorTarget, &Graphic::GetColor}, {&colorTarget, &Graphic::SetColor}, endColor, duration),
        colorTarget);
}

TweenPtr TweenHelper::DOProgress(Slider& slider, Text* label, int endValue, int maxValue, float duration) {
    if (label) {
        // The label's tween reads its start from the bar: a value of 0.5 with a maximum of 100
        // starts at 50. The Ref lets it notice that the bar is gone, since this tween is tied to
        // the label and may outlive the bar.
        const auto count = [bar = Ref<Slider>(slider), maxValue] {
            return bar ? Truncated(bar->Value() * static_cast<float>(maxValue)) : 0;
        };
        const auto show = [label, maxValue](int value) { label->SetText(Format("{0} / {1}", value, maxValue)); };
        Aimed(Tweens::To<int>(count, {label, show}, endValue, duration), *label);
    }
    return Aimed(Tweens::To<float>({&slider, &Slider::Value}, {&slider, &Slider::SetValue},
                                   Fraction(endValue, maxValue), duration),
                 slider);
}

Camera* Tools::FindCameraForLayer(int layer) {
    const auto shows = [&](const Camera* camera) { return camera && (camera->cullingMask & LayerBit(layer)) != 0; };
    if (shows(Camera::Main())) {
        return Camera::Main();
    }
    const std::vector<Camera*> cameras = Camera::All();
    const auto found = std::ranges::find_if(cameras, shows);
    return found == cameras.end() ? nullptr : *found;
}

void Tools::SetCameraMask(Camera& cam, int layer, bool isShowLayer) {
    // Changes the one bit and leaves the other layers: mask 5 with layer 1 shown becomes 7, and
    // hiding it again gives 5.
    cam.cullingMask =
        static_cast<int>(isShowLayer ? cam.cullingMask | LayerBit(layer) : cam.cullingMask & ~LayerBit(layer));
}

void Tools::SetUIDeep(Entity& obj, int deep) {
    Canvas* canvas = obj.GetComponent<Canvas>();
    if (!canvas) {
        canvas = &obj.AddComponent<Canvas>();
        // Set on a new canvas alone; one that was already there keeps its own setting, and gets
        // just the hits and the order below.
        canvas->SetOverridesSorting(true);
    }
    canvas->takesHits = true;
    canvas->sortingOrder = deep;
}

std::string Arabo::ReConstruct(std::string_view value, const Text& label) {
    std::vector<std::string> lines;
    for (const std::string_view paragraph : Split(value, '\n')) {
        // Wrapping has to come before the reordering: in a turned line the first words stand at
        // the end, so breaking it afterwards would put them on the last line.
        const std::string wrapped = ReConstructString(paragraph, label);
        for (const std::string_view line : Split(wrapped, '\n')) {
            lines.push_back(InVisualOrder(line));
        }
    }
    return Join(lines, "\n");
}

std::string Arabo::ReConstructString(std::string_view value, const Text& text) {
    const float width = text.GetRect().LocalRect().width;
    TextLayout layout;
    std::vector<std::string> lines;
    for (const std::string_view word : Split(value, ' ')) {
        const std::string longer = lines.empty() ? "" : lines.back() + " " + std::string(word);
        layout.Shape(longer, text.GetFont(), text.FontSize(), true);
        // Each word is tried on the current line and starts a new one if the whole gets too wide.
        // A single word wider than the label still gets its line, uncut. With a width of 100, "aa
        // bb" at 80 fits, "aa bb cc" at 120 does not, and "cc" moves down.
        if (lines.empty() || (width > 0 && layout.Measure({}).x > width)) {
            lines.emplace_back(word);
        } else {
            lines.back() = longer;
        }
    }
    return Join(lines, "\n");
}

void NBUpdatePixelDragThreshold::OnStarted() {
    constexpr float StepsPerInch = 15;
    // Rounded up to whole pixels: 160 dots per inch give 10.67, so 11.
    Events::SetDragThreshold(std::ceil(Device::Screen().dotsPerInch / StepsPerInch));
}

void RegisterWidgetHelpers() {
    ComponentType::Register<ConsoleLog, NBUpdatePixelDragThreshold>();
}

} // namespace Nimbus
