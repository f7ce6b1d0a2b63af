#include "system/ManagerPlaceholder.h"

#include <map>

namespace {
// Never destroyed, like the other managers' slots: a fatal error leaves the placeholders to the
// end of the process, and a table torn down at exit would leave them pointed to by nothing.
std::map<std::string, CManagerPlaceholder*>& Slots()
{
    static auto* slots = new std::map<std::string, CManagerPlaceholder*>;
    return *slots;
}
} // namespace

CManagerPlaceholder::CManagerPlaceholder(const char* name) : m_name(name ? name : "")
{
    Slots()[m_name] = this;
}

CManagerPlaceholder::~CManagerPlaceholder()
{
    auto it = Slots().find(m_name);
    if (it != Slots().end() && it->second == this)
        Slots().erase(it);
}

CManagerPlaceholder* CManagerPlaceholder::Get(const char* name)
{
    auto it = Slots().find(name ? name : "");
    return it == Slots().end() ? nullptr : it->second;
}

int CManagerPlaceholder::Count()
{
    return static_cast<int>(Slots().size());
}
