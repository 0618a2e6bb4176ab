/*
 * Walks from the object up to its root and refuses input at the first enabled group that is not
 * interactable; disabled groups are passed over.
 */
#include "engine/gui/canvas_group.hpp"

namespace engine {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Fields(FieldList& fields) {
    fields("alpha", m_alpha)("interactable", m_interactable)("blocksHits", m_blocksHits);
}

bool CanvasGroup::AllowsInput(const SceneObject& object) {
    const CanvasGroup* group = object.Get<CanvasGroup>();
    if (group && group->Enabled() && !group->m_interactable) return false;
    return !object.Parent() || AllowsInput(*object.Parent());
}

}  // namespace engine
