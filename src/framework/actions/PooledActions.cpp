/*
 * Runs a stored call of any signature, then empties the wrapper and returns it to its pool.
 */
#include "framework/actions/PooledActions.h"

#include "base/TypeName.h"
#include "framework/log/front/LogSystem.h"

namespace Nimbus {

void PooledDynamicCall::Run() {
    try {
        m_Action(m_Args);
    } catch (const std::exception& error) {
        LogSystem::Error("调用方法报错{0}：{1} \n {2}\n{3}", "", ShortTypeName(*m_type), error.what(), "");
    }
    // Emptied first, so that an idle wrapper keeps no captured object alive.
    m_Action = nullptr;
    m_Args.clear();
    Recycle();
}

void PooledDynamicCall::CheckCount(std::size_t given, std::size_t wanted) {
    if (given != wanted) {
        throw std::invalid_argument(Format("{0} arguments for {1} parameters", given, wanted));
    }
}

} // namespace Nimbus
