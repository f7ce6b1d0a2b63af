#include "system/ManagerPlaceholder.h"

#include <map>

namespace {
std::map<std::string, CManagerPlaceholder*>& Slots()
{
    static std::map<std::string, CManagerPlaceholder*> slots;
    return slots;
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
