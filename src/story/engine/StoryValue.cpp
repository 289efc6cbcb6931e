/*
 * Turns the notation of a parameter into a source, and reads that source while the story runs.
 * `Load` decides once: an argument, a variable or a proxy is remembered, and a constant is handed
 * back to the caller. One `Take` serves arguments and the iterator, the other serves variables,
 * and both evaluate a proxy. Null from either tells the calling value to keep what it has.
 */
#include "story/engine/StoryValue.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "framework/script/SyntaxTree.h"
#include "story/engine/StoryErrors.h"
#include "story/engine/StoryInstance.h"
#include "story/engine/StoryValueManager.h"

#include <algorithm>
#include <cctype>

namespace Nimbus::StorySystem {

namespace {

/// A float if it has a ".", hexadecimal after "0x", else a signed decimal.
Value ReadNumber(const std::string& text) {
    if (text.find('.') != std::string::npos) {
        if (const std::optional<float> number = ParseNumber<float>(text)) {
            return *number;
        }
    } else if (text.starts_with("0x")) {
        constexpr int Hexadecimal = 16;
        const std::string_view digits = std::string_view(text).substr(2);
        // The parser would take a sign or blanks after "0x" too.
        if (!digits.empty() &&
            std::ranges::all_of(digits, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; })) {
            // Read as unsigned, so that all eight digits can be used: "0xFFFFFFFF" gives
            // 4294967295, which is past the signed range of a decimal.
            if (const std::optional<std::uint32_t> number = ParseNumber<std::uint32_t>(digits, Hexadecimal)) {
                return *number;
            }
        }
    } else if (const std::optional<std::int32_t> number = ParseNumber<std::int32_t>(text)) {
        return *number;
    }
    throw StoryParseError(Format("\"{0}\" is not a number", text));
}

// "$2" gives 2. Checking the digits first turns away "$" and also "$-2", whose index would
// otherwise be mistaken for the `Iterator` marker.
int ReadArgumentIndex(const std::string& id) {
    const std::string_view digits = std::string_view(id).substr(1);
    const bool allDigits = !digits.empty() && std::ranges::all_of(digits, IsAsciiDigit);
    const std::optional<int> index = allDigits ? ParseNumber<int>(digits) : std::nullopt;
    if (!index) {
        throw StoryParseError(Format("\"{0}\" is not an argument", id));
    }
    return *index;
}

} // namespace

StoryValueSource::StoryValueSource(const StoryValueSource& other)
    : m_ArgIndex(other.m_ArgIndex),
      m_Variable(other.m_Variable),
      m_HaveValue(other.m_HaveValue),
      m_Proxy(other.m_Proxy ? other.m_Proxy->Clone() : nullptr),
      m_Slot(other.m_Slot) {}

// Copies into a temporary and then moves from it, so this source stays whole if cloning the proxy
// throws.
StoryValueSource& StoryValueSource::operator=(const StoryValueSource& other) {
    if (this != &other) {
        *this = StoryValueSource(other);
    }
    return *this;
}

std::optional<Value> StoryValueSource::Load(const ISyntaxComponent& param) {
    const std::string& id = param.GetId();
    // Only an unquoted name can be an argument or a variable; a quoted "@x" goes on to
    // `CalcInitValue`.
    if (param.GetIdType() == IdType::Identifier) {
        // Tested before the single "$", where `ReadArgumentIndex` would throw for the second "$".
        if (id == "$$") {
            SetArgument(Iterator);
            return std::nullopt;
        }
        if (id.starts_with('$')) {
            SetArgument(ReadArgumentIndex(id));
            return std::nullopt;
        }
        // Tested before "@", which a global's name starts with as well and which would make it a
        // local.
        if (id.starts_with("@@")) {
            SetGlobal(id);
            return std::nullopt;
        }
        if (id.starts_with('@')) {
            SetLocal(id);
            return std::nullopt;
        }
    }
    return CalcInitValue(param);
}

std::optional<Value> StoryValueSource::CalcInitValue(const ISyntaxComponent& param) {
    // Any node may name a value keyword, a quoted text too.
    if (std::unique_ptr<IStoryValue> object = StoryValueManager::Instance().CalcValue(param)) {
        // An object that has its value right after parsing is a constant: the value is taken and
        // the object dropped. Otherwise it is kept as a proxy, to be evaluated while the story
        // runs.
        if (object->HaveValue()) {
            return object->Value();
        }
        SetProxy(std::move(object));
        return std::nullopt;
    }
    const std::string& id = param.GetId();
    if (param.GetIdType() == IdType::Number) {
        return ReadNumber(id);
    }
    return Value(id);
}

void StoryValueSource::SetArgument(int index) {
    *this = {};
    m_ArgIndex = index;
}

void StoryValueSource::SetLocal(const std::string& name) {
    *this = {};
    m_Variable = Variable::Local;
    m_Slot = VariableSlot(name);
}

void StoryValueSource::SetGlobal(const std::string& name) {
    *this = {};
    m_Variable = Variable::Global;
    m_Slot = VariableSlot(name);
}

void StoryValueSource::SetProxy(std::unique_ptr<IStoryValue> proxy) {
    *this = {};
    m_Proxy = std::move(proxy);
}

const Value* StoryValueSource::Take(const Value& iterator, ValueSpan arguments) const {
    // Both negative markers fail the first test. An index past the end, such as 3 with two
    // arguments, gives null in the end, and the reader keeps its last value.
    if (m_ArgIndex >= 0 && m_ArgIndex < std::ssize(arguments)) {
        return &arguments[m_ArgIndex];
    }
    if (m_ArgIndex == Iterator) {
        return &iterator;
    }
    if (m_Proxy) {
        m_Proxy->Evaluate(iterator, arguments);
        if (m_Proxy->HaveValue()) {
            return &m_Proxy->Value();
        }
    }
    return nullptr;
}

// An argument source gives null here, so what the argument phase took stays in place while
// variables are read afresh.
const Value* StoryValueSource::Take(StoryInstance& instance) const {
    if (m_Variable == Variable::Local) {
        return m_Slot.Find(instance.LocalVariables());
    }
    if (m_Variable == Variable::Global) {
        VariableMap* globals = instance.GlobalVariables();
        return globals ? m_Slot.Find(*globals) : nullptr;
    }
    if (m_Proxy) {
        m_Proxy->Evaluate(instance);
        if (m_Proxy->HaveValue()) {
            return &m_Proxy->Value();
        }
    }
    return nullptr;
}

} // namespace Nimbus::StorySystem
