/*
 * Turns a table source that is not installed, or that returns null, into one shared empty list.
 */
#include "dialog/lobby/ActDlgLinks.h"

SActDlgLinks& ActDlgLinks()
{
    static SActDlgLinks links;
    return links;
}

const ActivityList& CurrentActivities()
{
    static const ActivityList none;
    const ActivityList* list = ActDlgLinks().activities ? ActDlgLinks().activities() : nullptr;
    return list ? *list : none;
}
