#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace Nimbus {

enum class GlKind { Texture, Buffer, VertexArray, Renderbuffer, Framebuffer };

/// The objects of one context. An asset may die on any thread, and after the context, so its objects only report here
/// and are deleted when the next frame begins.
class GlLedger {
public:
    unsigned Make(GlKind kind);
    void Drop(GlKind kind, unsigned name);
    void DeleteDropped();
    /// Asks the driver about every name that was ever given out.
    int CountLive() const;

private:
    std::mutex m_mutex;
    std::vector<std::pair<GlKind, unsigned>> m_dropped;
    unsigned m_highestName = 0;
};

/// Owns one object of a context.
class GlObject {
public:
    GlObject(std::shared_ptr<GlLedger> ledger, GlKind kind)
        : m_ledger(std::move(ledger)), m_kind(kind), m_name(m_ledger->Make(kind)) {}
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { m_ledger->Drop(m_kind, m_name); }

    unsigned Name() const { return m_name; }
    bool BelongsTo(const GlLedger& ledger) const { return m_ledger.get() == &ledger; }

private:
    std::shared_ptr<GlLedger> m_ledger;
    GlKind m_kind;
    unsigned m_name;
};

} // namespace Nimbus
