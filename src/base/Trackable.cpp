#include "base/Trackable.h"

#include <new>
#include <vector>

namespace Nimbus {

namespace {

/// Enough for the objects that a busy frame makes and destroys; beyond it a block is simply freed.
constexpr std::size_t MostSpareBlocks = 1024;

/// The blocks of flags whose last holder let go, each a count and a bool, kept for new flags. A block goes back only
/// when no handle or delegate holds its flag, so an old handle never reads a new object's life.
class SpareBlocks {
public:
    ~SpareBlocks() {
        for (void* block : m_blocks) {
            ::operator delete(block);
        }
    }

    void* Take(std::size_t size) {
        if (size != m_size || m_blocks.empty()) {
            return ::operator new(size);
        }
        void* block = m_blocks.back();
        m_blocks.pop_back();
        return block;
    }

    void GiveBack(void* block, std::size_t size) noexcept {
        if (m_size == 0) {
            m_size = size;
        }
        if (size != m_size || m_blocks.size() >= MostSpareBlocks) {
            ::operator delete(block);
            return;
        }
        try {
            m_blocks.push_back(block);
        } catch (const std::bad_alloc&) {
            ::operator delete(block);
        }
    }

private:
    std::vector<void*> m_blocks;
    std::size_t m_size = 0;
};

/// Null once the thread's spares are gone: objects that a thread's last destructors destroy are still tracked.
SpareBlocks* Spares() {
    thread_local bool gone = false;
    struct Keeper {
        SpareBlocks blocks;
        ~Keeper() { gone = true; }
    };
    // Past the keeper's end, control must not reach its definition again.
    if (gone) {
        return nullptr;
    }
    thread_local Keeper keeper;
    return &keeper.blocks;
}

template <class T>
struct FlagAllocator {
    using value_type = T;

    FlagAllocator() = default;
    template <class U>
    FlagAllocator(const FlagAllocator<U>&) {}

    T* allocate(std::size_t count) {
        SpareBlocks* spares = Spares();
        const std::size_t size = count * sizeof(T);
        return static_cast<T*>(spares ? spares->Take(size) : ::operator new(size));
    }

    void deallocate(T* block, std::size_t count) noexcept {
        SpareBlocks* spares = Spares();
        if (spares) {
            spares->GiveBack(block, count * sizeof(T));
        } else {
            ::operator delete(block);
        }
    }

    template <class U>
    bool operator==(const FlagAllocator<U>&) const {
        return true;
    }
};

} // namespace

std::shared_ptr<bool> Trackable::NewFlag() {
    return std::allocate_shared<bool>(FlagAllocator<bool>(), true);
}

} // namespace Nimbus
