/*
 * Keeps the list of registered pools and empties them together, and sends a released object back
 * to the pool that handed it out.
 */
#include "world/pools/ClassObjPool.h"

#include <utility>

namespace Nimbus {

std::vector<ClassObjPoolBase*>& ClassObjPoolBase::instanceList() {
    // A function-local static, so the list exists before the first pool registers, whatever the
    // initialisation order.
    static std::vector<ClassObjPoolBase*> list;
    return list;
}

void ClassObjPoolBase::AddInstance(ClassObjPoolBase* pool) {
    instanceList().push_back(pool);
}

void ClassObjPoolBase::Dispose() {
    // A pool's objects may release others while they are disposed of.
    const std::vector<ClassObjPoolBase*> pools = std::exchange(instanceList(), {});
    for (ClassObjPoolBase* pool : pools) {
        pool->OnDispose();
    }
}

void PooledClassObject::Release() {
    if (usingSeq == 0 || !holder) {
        return;
    }
    OnRelease();
    holder->Release(*this);
}

} // namespace Nimbus
