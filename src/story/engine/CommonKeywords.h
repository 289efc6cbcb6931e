#pragma once

namespace Nimbus::StorySystem {

class StoryCommandManager;
class StoryValueManager;

/// The keywords that every story may use, in the order of their registration.
void RegisterCommonCommands(StoryCommandManager& commands);
void RegisterCommonValues(StoryValueManager& values);

} // namespace Nimbus::StorySystem
