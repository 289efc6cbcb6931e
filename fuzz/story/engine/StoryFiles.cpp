// Loads the input as a story file and runs each of its stories for a bounded number of ticks on a stepped clock,
// sending each handler's message once.

#include "base/Numbers.h"
#include "base/Text.h"
#include "framework/script/ScriptableDataFile.h"
#include "story/engine/StoryConfigManager.h"
#include "story/engine/StoryInstance.h"
#include "story/engine/commands/CompositeCommands.h"

#include <algorithm>
#include <set>

using namespace Nimbus;
using namespace Nimbus::StorySystem;

namespace {

constexpr int Ticks = 40;
constexpr std::int64_t Step = 33;
constexpr std::size_t MaxDigits = 2;
/// Iterations that one pass of nested loops may ask for.
constexpr long MaxIterations = 20000;
/// A text or list this long has grown beyond what the run is for.
constexpr std::size_t MaxLength = 1 << 16;

/// Cuts every number to a few digits, so that no loop is asked for billions of iterations.
std::string WithSmallNumbers(std::string_view text) {
    std::string result;
    std::size_t digits = 0;
    for (const char c : text) {
        digits = IsAsciiDigit(c) ? digits + 1 : 0;
        if (digits <= MaxDigits) {
            result += c;
        }
    }
    return result;
}

/// A valid story may still ask for more work than a run can give: loops nested deep, or a text joined with itself,
/// which doubles at each turn. Such a file is not run.
class Demands {
public:
    bool TooMuch(const ISyntaxComponent& node, long iterations = 1) {
        if (iterations > MaxIterations) {
            return true;
        }
        const std::string& id = node.GetId();
        if (const auto* statement = node.As<StatementData>()) {
            return std::ranges::any_of(statement->Functions(),
                                       [&](const auto& function) { return TooMuch(*function, iterations); });
        }
        if (const auto* function = node.As<FunctionData>()) {
            const long inner = iterations * Multiplier(id, function->Call());
            if (function->Call() && TooMuch(*function->Call(), iterations)) {
                return true;
            }
            return std::ranges::any_of(function->Statements(),
                                       [&](const SyntaxNode& statement) { return TooMuch(*statement, inner); });
        }
        if (const auto* call = node.As<CallData>()) {
            if ((id == "+" || id == "format" || id == "*") && VariableOperands(*call) > 1) {
                return true;
            }
            return std::ranges::any_of(call->Params(),
                                       [&](const SyntaxNode& param) { return TooMuch(*param, iterations); });
        }
        return false;
    }

private:
    static long Multiplier(const std::string& id, const CallData* call) {
        constexpr long LongestList = 4096;
        if (id == "loop") {
            return 100;
        }
        if (id == "while") {
            return StoryInstance::MaxIterationsPerTick;
        }
        if (id == "foreach") {
            return call ? std::max(call->GetParamNum(), 1) : 1;
        }
        return id == "looplist" ? LongestList : 1;
    }

    /// Operands that are not literals: a variable, an argument or an expression.
    static int VariableOperands(const CallData& call) {
        return static_cast<int>(std::ranges::count_if(call.Params(), [](const SyntaxNode& param) {
            const auto* value = param->As<ValueData>();
            return !value || value->GetIdType() == IdType::Identifier;
        }));
    }
};

bool Overgrown(const VariableMap& variables) {
    return std::ranges::any_of(variables, [](const auto& entry) {
        const Value& value = entry.second;
        const ValueList* list = StoryValueHelper::AsList(value);
        return (value.IsText() && value.AsText().size() > MaxLength) || (list && list->size() > MaxLength);
    });
}

std::set<std::string> MessageIds(const FunctionData& story) {
    std::set<std::string> ids;
    for (const SyntaxNode& part : story.Statements()) {
        const auto* block = part->As<FunctionData>();
        if (block && block->GetId() == "onmessage" && block->Call()) {
            std::vector<std::string> pieces;
            for (int i = 0; i < block->Call()->GetParamNum(); ++i) {
                pieces.push_back(block->Call()->GetParamId(i));
            }
            ids.insert(Join(pieces, ":"));
        }
    }
    return ids;
}

void Run(StoryInstance& story, const std::set<std::string>& messages) {
    VariableMap globals;
    story.SetGlobalVariables(&globals);
    story.Start();
    std::int64_t time = 1000;
    for (int tick = 0; tick < Ticks && !story.IsTerminated(); ++tick) {
        if (tick == 1) {
            for (const std::string& message : messages) {
                story.SendMessage(message, {"x", 3, 2.5f});
            }
        }
        time += Step;
        story.Tick(time);
        if (Overgrown(story.LocalVariables()) || Overgrown(globals)) {
            return;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = WithSmallNumbers({reinterpret_cast<const char*>(data), size});
    ScriptableDataFile parsed;
    if (!parsed.LoadFromString(text, "fuzz.dsl")) {
        return 0;
    }
    Demands demands;
    for (const auto& statement : parsed.ScriptableDatas()) {
        if (demands.TooMuch(*statement)) {
            return 0;
        }
    }
    StoryConfigManager store;
    store.LoadStoryText(text, "fuzz.dsl", 0);
    for (const auto& statement : parsed.ScriptableDatas()) {
        const FunctionData& head = statement->First();
        const std::optional<std::int32_t> number =
            head.Call() ? ParseNumber<std::int32_t>(head.Call()->GetParamId(0)) : std::nullopt;
        if (!number) {
            continue;
        }
        if (std::unique_ptr<StoryInstance> story = store.NewStoryInstance(*number, 0)) {
            Run(*story, MessageIds(head));
        }
    }
    return 0;
}
