/*
 * Keeps one running total of the bytes that emoji objects report and shows it beside the heap in
 * use, as a log line or as an overlay. An object that adds its size must later remove the same
 * size. DebugLine reads both numbers afresh at each call, so the overlay stays current without
 * being told of changes.
 */
#include "ui/framework/richtext/EmojiTools.h"

#include "base/Format.h"
#include "platform/core/Component.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/widgets/Immediate.h"

#include <malloc.h>

namespace Nimbus::EmojiTools {

namespace {

constexpr double Step = 1024;

std::size_t& Counter() {
    static std::size_t bytes = 0;
    return bytes;
}

std::string Readable(double bytes) {
    std::size_t unit = 0;
    while (bytes >= Step && unit + 1 < units.size()) {
        bytes /= Step;
        ++unit;
    }
    return Format("{0:0.##} {1}", bytes, units[unit]);
}

std::string DebugLine() {
    const auto heap = static_cast<double>(mallinfo2().uordblks);
    return Format("heap: {0} emoji: {1}", Readable(heap), Readable(static_cast<double>(Counter())));
}

/// Draws the debug line in red at the top left of the screen while it is enabled.
class EmojiDumpOverlay final : public Component, public Overlay {
public:
    // Component is the first base and so is already constructed when Overlay is given it.
    EmojiDumpOverlay() : Overlay(static_cast<Component&>(*this)) {}

private:
    static constexpr Rect Area{10, 10, 600, 30};

    void OnOverlay() override { Immediate::Label(Area, DebugLine(), Colors::Red); }
};

Ref<EmojiDumpOverlay>& Dump() {
    static Ref<EmojiDumpOverlay> overlay;
    return overlay;
}

} // namespace

void AddEngineMemory(std::size_t bytes) {
    Counter() += bytes;
}

void RemoveEngineMemory(std::size_t bytes) {
    // Removing 50 from a total of 30 leaves 0; a plain unsigned subtraction would wrap to a huge
    // number.
    Counter() -= std::min(bytes, Counter());
}

std::size_t enginememorysize() {
    return Counter();
}

std::string DumpDebugInfo() {
    const std::string line = "<color=red>" + DebugLine() + "</color>";
    EngineLog::Info("{0}", line);
    return line;
}

void StartDumpGUI() {
    if (!Dump()) {
        // Without a camera nothing is kept, so a later call tries again.
        const std::vector<Camera*> cameras = Camera::All();
        if (cameras.empty()) {
            return;
        }
        Dump() = cameras.front()->GetEntity().AddComponent<EmojiDumpOverlay>();
    }
    Dump()->SetEnabled(true);
}

void EndDumpGUI() {
    if (Dump()) {
        Dump()->SetEnabled(false);
    }
}

} // namespace Nimbus::EmojiTools
