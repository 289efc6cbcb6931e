/*
 * Two polled stages read the picker window afresh from the scene on each check, so a window or
 * child that is not there yet counts as an empty result and the stage simply does not hold.
 */
#include "sandbox/tour/PickerStage.h"

#include "platform/core/Entity.h"
#include "platform/widgets/controls/InputField.h"
#include "sandbox/tour/input/TourInput.h"

namespace Nimbus::Tour {

namespace {

constexpr int Seconds = 30;
constexpr char Window[] = "PlatformCfgLilst";
/// The stand-in host lists two configurations; the first switches the debug tools on.
constexpr std::size_t ListedEntries = 2;
constexpr std::string_view ChosenText = "IsDebugModel=True";

std::vector<Entity*> Entries() {
    std::vector<Entity*> shown;
    const Entity* window = FindActive(Window);
    const Entity* content = window ? window->FindChild("List/Viewport/Content") : nullptr;
    if (!content) {
        return shown;
    }
    for (Entity* entry : content->Children()) {
        // Hidden children are left out, since the stage compares the count for equality: two shown
        // and one hidden give 2, not 3.
        if (entry->IsActiveSelf()) {
            shown.push_back(entry);
        }
    }
    return shown;
}

std::string ShownText() {
    const Entity* window = FindActive(Window);
    const Entity* field = window ? window->FindChild("TextList/Viewport/Content/NBText") : nullptr;
    const InputField* input = field ? field->GetComponent<InputField>() : nullptr;
    // An empty string cannot contain ChosenText, so a missing field never passes for a made
    // choice.
    return input ? input->GetText() : std::string();
}

} // namespace

std::vector<Stage> PickerStages() {
    // front() needs a non-empty list, which the exact count establishes first.
    return {{"picker", 60 * Seconds, [] { return Entries().size() == ListedEntries; },
             [] { ClickWidget(*Entries().front()); }},
            {"picker confirm", 10 * Seconds, [] { return ShownText().find(ChosenText) != std::string::npos; },
             [] { ClickButton(Window, "Sure"); }}};
}

} // namespace Nimbus::Tour
