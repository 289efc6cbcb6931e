/*
 * Binds the script keywords to the classes that carry them out, in two separate tables: one for
 * commands and one for values. Two small templates wrap each class in a factory helper and hand it
 * to the manager of its table. The constructor of StoryCommandManager calls both functions,
 * commands first.
 */
#include "story/engine/CommonKeywords.h"

#include "story/engine/StoryCommandManager.h"
#include "story/engine/StoryValueManager.h"
#include "story/engine/commands/CompositeCommands.h"
#include "story/engine/commands/IfElseCommand.h"
#include "story/engine/commands/SimpleCommands.h"
#include "story/engine/commands/VariableCommands.h"
#include "story/engine/values/Constructors.h"
#include "story/engine/values/DynamicValues.h"
#include "story/engine/values/Lists.h"
#include "story/engine/values/Operators.h"
#include "story/engine/values/TextValues.h"

namespace Nimbus::StorySystem {

namespace {

// The class needs a default constructor and an Init that takes the node, because the factory makes
// a new object for each node and then loads it.
template <class T>
void Command(StoryCommandManager& commands, const char* keyword) {
    commands.RegisterCommandFactory(keyword, std::make_unique<StoryCommandFactoryHelper<T>>());
}

// The counterpart for values; the manager takes ownership of the factory.
template <class T>
void Keyword(StoryValueManager& values, const char* keyword) {
    values.RegisterValueHandler(keyword, std::make_unique<StoryValueFactoryHelper<T>>());
}

} // namespace

// The command manager keeps the first factory of a keyword, so a second line here with the same
// keyword would change nothing, and neither would a later registration elsewhere.
void RegisterCommonCommands(StoryCommandManager& commands) {
    using namespace CommonCommands;
    // Both spellings make the same command, so a change to AssignCommand affects "=" and "assign"
    // alike.
    Command<AssignCommand>(commands, "=");
    Command<AssignCommand>(commands, "assign");
    Command<IncCommand>(commands, "inc");
    Command<DecCommand>(commands, "dec");
    Command<PropSetCommand>(commands, "propset");
    Command<ForeachCommand>(commands, "foreach");
    Command<LoopListCommand>(commands, "looplist");
    Command<LoopCommand>(commands, "loop");
    // "wait" and "sleep" are likewise two names for one class.
    Command<SleepCommand>(commands, "wait");
    Command<SleepCommand>(commands, "sleep");
    Command<TerminateCommand>(commands, "terminate");
    Command<LocalMessageCommand>(commands, "localmessage");
    Command<WhileCommand>(commands, "while");
    Command<IfElseCommand>(commands, "if");
    Command<LogCommand>(commands, "log");
}

// These names live apart from the command keywords, so the two tables cannot displace each other's
// entries.
void RegisterCommonValues(StoryValueManager& values) {
    using namespace CommonValues;
    Keyword<PropGetValue>(values, "propget");
    Keyword<RandomIntValue>(values, "rndint");
    Keyword<RandomFloatValue>(values, "rndfloat");
    Keyword<Vector2Value>(values, "vector2");
    Keyword<Vector3Value>(values, "vector3");
    Keyword<Vector4Value>(values, "vector4");
    Keyword<QuaternionValue>(values, "quaternion");
    Keyword<EularValue>(values, "eular");
    Keyword<StringListValue>(values, "stringlist");
    Keyword<IntListValue>(values, "intlist");
    Keyword<FloatListValue>(values, "floatlist");
    Keyword<Vector2ListValue>(values, "vector2list");
    Keyword<Vector3ListValue>(values, "vector3list");
    Keyword<ListValue>(values, "list");
    // Operators are registered like the named values, with their sign as the keyword. "=="
    // compares and belongs here, while "=" assigns and is a command.
    Keyword<AddOperator>(values, "+");
    Keyword<SubOperator>(values, "-");
    Keyword<MulOperator>(values, "*");
    Keyword<GreaterThanOperator>(values, ">");
    Keyword<GreaterEqualThanOperator>(values, ">=");
    Keyword<EqualOperator>(values, "==");
    Keyword<NotEqualOperator>(values, "!=");
    Keyword<LessThanOperator>(values, "<");
    Keyword<LessEqualThanOperator>(values, "<=");
    Keyword<AndOperator>(values, "&&");
    Keyword<OrOperator>(values, "||");
    Keyword<NotOperator>(values, "!");
    Keyword<FormatValue>(values, "format");
    Keyword<SubstringValue>(values, "substring");
    Keyword<TimeValue>(values, "time");
}

} // namespace Nimbus::StorySystem
