/*
 * Destroys a template's tree along with it, unless already gone.
 */
#include "platform/assets/Template.h"

namespace Nimbus {

Template::~Template() {
    if (m_root) {
        m_root->DestroyNow();
    }
}

} // namespace Nimbus
