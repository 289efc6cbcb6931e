#pragma once

#include "base/Shared.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace Nimbus {

class PooledClassObject;

/// A pool of reusable objects of one class; every pool made so far is listed, so that all can be emptied at once.
/// Main thread only.
class ClassObjPoolBase {
public:
    virtual ~ClassObjPoolBase() = default;

    /// Takes an object back. One that is resting already is ignored, so that a second release does not queue it twice.
    virtual void Release(PooledClassObject& obj) = 0;
    /// Disposes of every resting object and empties the queue; objects that are out are not touched.
    virtual void OnDispose() = 0;

    /// Empties every registered pool in the order of registration, then forgets them.
    static void Dispose();
    static void AddInstance(ClassObjPoolBase* pool);
    static const std::vector<ClassObjPoolBase*>& Instances() { return instanceList(); }

private:
    static std::vector<ClassObjPoolBase*>& instanceList();
};

/// The base of every pooled class. Shared, as Lua may hold one.
class PooledClassObject : public Shared {
public:
    virtual void OnRelease() = 0;
    virtual void OnInit() = 0;
    virtual void Dispose() {}
    /// `OnRelease`, then back to the pool that handed it out; nothing for an object that rests already.
    virtual void Release();

    /// The pool's request number at hand-out; 0 while resting.
    std::uint32_t usingSeq = 0;
    ClassObjPoolBase* holder = nullptr;
};

/// One pool per class `T`. An object that someone else still holds is not handed out again until they let it go, so
/// an old handle never reaches the object's next user.
template <class T>
class ClassObjPool final : public ClassObjPoolBase {
public:
    static constexpr std::size_t InitialRoom = 32;

    static std::shared_ptr<T> Get() {
        ClassObjPool& self = instance();
        std::shared_ptr<T> obj = self.TakeFree();
        if (!obj) {
            obj = std::make_shared<T>();
        }
        obj->usingSeq = ++self.reqSeq;
        obj->holder = &self;
        obj->OnInit();
        return obj;
    }

    static ClassObjPool& instance() {
        static ClassObjPool* pool = [] {
            auto* made = new ClassObjPool();
            AddInstance(made);
            return made;
        }();
        return *pool;
    }

    void Release(PooledClassObject& obj) override {
        if (obj.usingSeq == 0) {
            return;
        }
        obj.usingSeq = 0;
        pool.push_back(std::static_pointer_cast<T>(obj.shared_from_this()));
    }

    void OnDispose() override {
        while (!pool.empty()) {
            const std::shared_ptr<T> obj = pool.front();
            pool.pop_front();
            obj->Dispose();
        }
    }

    std::size_t RestingCount() const { return pool.size(); }

    std::uint32_t reqSeq = 0;

private:
    ClassObjPool() = default;

    /// The oldest resting object that only the pool holds.
    std::shared_ptr<T> TakeFree() {
        for (auto it = pool.begin(); it != pool.end(); ++it) {
            if (it->use_count() == 1) {
                std::shared_ptr<T> obj = std::move(*it);
                pool.erase(it);
                return obj;
            }
        }
        return nullptr;
    }

    std::deque<std::shared_ptr<T>> pool;
};

} // namespace Nimbus
