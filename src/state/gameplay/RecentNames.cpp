/*
 * Merges the shared recent-name list into the caller's vector, appending after the names already
 * there; without that list nothing changes.
 */
#include "state/gameplay/RecentNames.h"

#include <algorithm>

#include "system/services/RecentNameList.h"

namespace gameplay {

void AppendNewRecentNames(std::vector<std::string>& names)
{
    const CRecentNameList* recent = CRecentNameList::Get();
    if (!recent)
        return;
    for (const std::string& name : recent->m_vNames)
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
}

} // namespace gameplay
