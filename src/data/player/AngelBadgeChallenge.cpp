/*
 * Holds the newest instance in one pointer, which a destructor empties only while it still points
 * to the dying object.
 */
#include "data/player/AngelBadgeChallenge.h"

namespace {
CAngelBadgeChallenge* g_pAngelBadgeChallenge = nullptr;
}

CAngelBadgeChallenge::CAngelBadgeChallenge()
{
    g_pAngelBadgeChallenge = this;
}

CAngelBadgeChallenge::~CAngelBadgeChallenge()
{
    if (g_pAngelBadgeChallenge == this)
        g_pAngelBadgeChallenge = nullptr;
}

CAngelBadgeChallenge* CAngelBadgeChallenge::Get()
{
    return g_pAngelBadgeChallenge;
}
