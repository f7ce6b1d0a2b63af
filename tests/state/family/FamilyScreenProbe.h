#pragma once
// What the family screens' tests look at: the screen's effects (running, stopped all at once)
// and the requests a fake network client has sent (ids in order, bodies of one id).
#include <cstdint>
#include <vector>

#include "2DControl/effects/EftBase.h"
#include "net/Msg.h"
#include "support/FakeNetHandler.h"
#include "ui/QelUIMgr.h"

namespace familyprobe {

using Bytes = std::vector<uint8_t>;

constexpr const char* kFamilyEffects[] = {"tranwin01", "tranwin02", "tranwin11", "tranwin12", "tranwin21", "tranwin22",
                                          "tranwin31", "tranwin32", "tranwin41", "tranwin42", "AlphaTran", "tranwin52"};

inline bool Running(CQelUIMgr& ui, const char* name)
{
    Ctl2D::CEftBase* effect = ui.FindEffect(name);
    return effect && effect->IsRunning();
}

inline void StopEffects(CQelUIMgr& ui)
{
    for (const char* name : kFamilyEffects)
        if (Ctl2D::CEftBase* effect = ui.FindEffect(name))
            effect->Reset();
}

inline std::vector<uint16_t> SentIds(const CFakeNetHandler& net)
{
    std::vector<uint16_t> ids;
    for (const CMsg& m : net.m_sent)
        ids.push_back(m.GetID());
    return ids;
}

inline std::vector<Bytes> Sent(const CFakeNetHandler& net, uint16_t id)
{
    std::vector<Bytes> out;
    for (const CMsg& m : net.m_sent)
        if (m.GetID() == id)
            out.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
    return out;
}

} // namespace familyprobe
