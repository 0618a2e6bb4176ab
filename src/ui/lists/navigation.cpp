/*
 * Keeps a row of dots in step with a paged view: InitPoint sets how many show, and each
 * EndDragItem signal repaints them.
 */
#include "ui/lists/navigation.hpp"

#include "engine/gui/graphic.hpp"

namespace game {

REGISTER_COMPONENT(Navigation);

void Navigation::OnAttach() {
    if (scrollRectBase) scrollRectBase->EndDragItem.Connect(*this, [this](int) { RefreshPoint(); });
}

void Navigation::InitPoint(int pageCount) {
    const int dotCount = pageCount > 1 ? pageCount : 0;
    while (std::ssize(m_dots) < dotCount) m_dots.emplace_back(&PointBase.Instantiate(&Object()));
    // Surplus dots are hidden and kept for reuse: five pages and then three leave five dots, two
    // of them inactive.
    for (int i = 0; i < std::ssize(m_dots); ++i) m_dots[i]->SetActive(i < dotCount);
    RefreshPoint();
}

void Navigation::RefreshPoint() {
    const int page = scrollRectBase ? scrollRectBase->GetPageCurrentIndex() : 0;
    for (int i = 0; i < std::ssize(m_dots); ++i) m_dots[i]->Require<Graphic>().SetAlpha(i == page ? 1 : 0.5f);
}

}  // namespace game
