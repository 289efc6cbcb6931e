#pragma once

#include <memory>

namespace Nimbus {

/// Base of whatever delegates and handles must stop reaching once it is gone. Used from one thread at a time.
class Trackable {
public:
    /// Reads true while the object lives, and outlives it.
    using Life = std::shared_ptr<const bool>;

    Life GetLife() const { return Flag(); }

protected:
    Trackable() = default;
    // A copy is another object, with a life of its own.
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) { return *this; }
    ~Trackable() {
        if (m_life) {
            *m_life = false;
        }
    }

    /// Counts as gone from now on, although the memory stays.
    void Expire() { *Flag() = false; }
    bool IsExpired() const { return m_life && !*m_life; }

private:
    const std::shared_ptr<bool>& Flag() const {
        if (!m_life) {
            m_life = NewFlag();
        }
        return m_life;
    }

    /// A flag that reads true, in the room of one that nothing shares any more if this thread kept one.
    static std::shared_ptr<bool> NewFlag();

    mutable std::shared_ptr<bool> m_life;
};

} // namespace Nimbus
