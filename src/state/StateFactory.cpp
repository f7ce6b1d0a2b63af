/*
 * Creates states by number from two sources: creators registered at run time, which win, and the
 * fixed table. CanCreate follows the same order as Create, so the two must change together.
 */
#include "state/StateFactory.h"

#include <map>
#include <new>

#include "state/StateBase.h"

extern const CStateTableRow g_stateTable[CStateFactory::kLastState];

namespace {
std::map<int, std::function<IState*()>>& Registered()
{
    // Built on first use, so Register works even from the initializers of other files' globals.
    static std::map<int, std::function<IState*()>> registered;
    return registered;
}
} // namespace

const CStateTableRow* CStateFactory::GetRow(int number)
{
    if (number < kFirstState || number > kLastState)
        return nullptr;
    return &g_stateTable[number - 1];
}

IState* CStateFactory::Create(int number)
{
    try {
        auto it = Registered().find(number);
        // A registered creator's result is final: even when it is null, the table is not tried.
        if (it != Registered().end())
            return it->second();
        const CStateTableRow* row = GetRow(number);
        if (row && row->className && row->create)
            return row->create();
    } catch (const std::bad_alloc&) {
        // A failed allocation leaves the client without a state, like a number that creates none.
    }
    return nullptr;
}

bool CStateFactory::CanCreate(int number)
{
    if (Registered().count(number))
        return true;
    const CStateTableRow* row = GetRow(number);
    return row && row->className && row->create;
}

void CStateFactory::Register(int number, std::function<IState*()> create)
{
    // An empty function removes the entry, and the table's row applies again.
    if (create)
        Registered()[number] = std::move(create);
    else
        Registered().erase(number);
}

void CStateFactory::ClearRegistered()
{
    Registered().clear();
}
