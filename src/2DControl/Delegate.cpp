/*
 * Owns the delegates of one event source and raises them in order, tolerating handlers that change
 * the list meanwhile.
 */
#include "2DControl/Delegate.h"

#include <algorithm>

namespace Ctl2D {

CDelegateList::~CDelegateList() { Clear(); }

void CDelegateList::Add(CDelegate* d) {
    if (d)
        m_items.push_back(d);
}

void CDelegateList::Raise(uintptr_t a, uintptr_t b, uintptr_t c) {
    if (m_items.empty())
        return;
    // A handler may change this list; work from a snapshot and skip delegates removed meanwhile.
    const std::vector<CDelegate*> snapshot = m_items;
    for (CDelegate* d : snapshot) {
        if (std::find(m_items.begin(), m_items.end(), d) == m_items.end())
            continue;
        d->Invoke(a, b, c);
    }
}

void CDelegateList::Clear() {
    while (!m_items.empty()) {
        // The pointer leaves the list before the delete, so the list never holds a deleted
        // delegate.
        CDelegate* d = m_items.back();
        m_items.pop_back();
        delete d;
    }
}

void CDelegateList::Remove(CDelegate* given) {
    if (!given)
        return;
    // Matching goes by target and method, so a newly made delegate can unbind an equal one; a
    // second equal binding stays.
    void* target = given->GetTarget();
    const SDelegateMethod method = given->GetMethod();
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if ((*it)->GetTarget() == target && (*it)->GetMethod() == method) {
            CDelegate* found = *it;
            m_items.erase(it);
            delete found;
            break;
        }
    }
    delete given;
}

} // namespace Ctl2D
