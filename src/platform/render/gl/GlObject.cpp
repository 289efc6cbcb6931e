/*
 * Makes, collects and deletes the GL objects of one context through a table that gives each kind
 * its own driver calls. Drop only queues a name under the lock and so needs no current context,
 * while Make, DeleteDropped and CountLive call the driver and do need one.
 */
#include "platform/render/gl/GlObject.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Nimbus {

namespace {

struct Calls {
    PFNGLGENTEXTURESPROC make;
    PFNGLDELETETEXTURESPROC remove;
    PFNGLISTEXTUREPROC exists;
};

// The rows must stay in the order of GlKind, whose value is the index.
constexpr Calls CallsByKind[] = {
    {glGenTextures, glDeleteTextures, glIsTexture},
    {glGenBuffers, glDeleteBuffers, glIsBuffer},
    {glGenVertexArrays, glDeleteVertexArrays, glIsVertexArray},
    {glGenRenderbuffers, glDeleteRenderbuffers, glIsRenderbuffer},
    {glGenFramebuffers, glDeleteFramebuffers, glIsFramebuffer},
};

} // namespace

unsigned GlLedger::Make(GlKind kind) {
    GLuint name = 0;
    CallsByKind[static_cast<int>(kind)].make(1, &name);
    // One maximum serves every kind, so CountLive may probe numbers that a kind never had, which
    // the driver answers with false.
    m_highestName = std::max(m_highestName, name);
    return name;
}

void GlLedger::Drop(GlKind kind, unsigned name) {
    const std::scoped_lock lock(m_mutex);
    m_dropped.emplace_back(kind, name);
}

void GlLedger::DeleteDropped() {
    const std::scoped_lock lock(m_mutex);
    for (const auto& [kind, name] : m_dropped) {
        CallsByKind[static_cast<int>(kind)].remove(1, &name);
    }
    m_dropped.clear();
}

int GlLedger::CountLive() const {
    int count = 0;
    for (const Calls& calls : CallsByKind) {
        for (GLuint name = 1; name <= m_highestName; ++name) {
            count += calls.exists(name) ? 1 : 0;
        }
    }
    return count;
}

} // namespace Nimbus
