/*
 * Hands out effect instances by index and stops them in the destructors, which run before the base
 * class clears the layout; an index outside the range gives null.
 */
#include "ui/BgSceneEffects.h"

CBgSceneServer::~CBgSceneServer()
{
    for (CEffectInstance& e : m_effects)
        e.Stop();
}

CEffectInstance* CBgSceneServer::GetEffect(int index)
{
    return index >= 0 && index < kEffectCount ? &m_effects[index] : nullptr;
}

CBgSceneMatchLobby::~CBgSceneMatchLobby()
{
    for (CEffectInstance& e : m_pair)
        e.Stop();
    m_extra.Stop();
}

CEffectInstance* CBgSceneMatchLobby::GetEffect(int index)
{
    if (index == 0 || index == 1)
        return &m_pair[index];
    return index == 2 ? &m_extra : nullptr;
}
