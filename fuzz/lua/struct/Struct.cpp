/*
 * Runs each input through a Lua chunk that unpacks the bytes by the format and packs the values
 * again. The first input compiles the chunk with loadstring, and later ones reuse it. A failed
 * assert raises a Lua error; the pcalls swallow theirs.
 */
#include "lua/LuaScriptManager.h"

using namespace Nimbus;

namespace {

/// The input is a format, a line break and the bytes.
constexpr const char* Script = R"(
    local format, bytes = (...):match("^([^\n]*)\n?(.*)$")
    local sized, size = pcall(struct.size, format)
    local values = {pcall(struct.unpack, format, bytes)}
    if sized and #format < 1000 then
        assert(values[1] == (size <= #bytes))
        assert(not values[1] or #struct.pack(format, unpack(values, 2)) == size)
    end
    pcall(struct.unpack, format, bytes, bytes:byte())
    pcall(struct.pack, format, bytes, tonumber(bytes), -#bytes, bytes))";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto check = LuaScriptManager::instance().Invoke<LuaFunctionPtr>("loadstring", Script);
    check->Call(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
