// The item pack over the own plate (14006): on, its animation takes the plate's place and blinks
// with the plate (10 s the pack, 40 s the plate); off, the plate and the item-view line come back.
#include <cstdio>
#include <string>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/CtlLabel.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "state/lobby/LobbyUi.h"
#include "state/myhouse/StateMyHouse.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"

namespace myhouseitempack {

constexpr uint32_t kPackShownMs = 10000;
constexpr uint32_t kPlateShownMs = 40000;

// Without a clock this gives 0 each time, so the elapsed time stays 0 and the blink holds its
// phase.
uint32_t Now()
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

} // namespace myhouseitempack

// Leaves the pack's own animation alone; callers switch that the opposite way, so that only one of
// the two is seen.
void CStateMyHouse::ShowPlateElements(bool visible, int line)
{
    SPlate& p = m_plate;
    // The casts give the controls one common pointer type, which the braced list needs for the
    // loop to compile.
    for (Ctl2D::CCtlBase* c : {static_cast<Ctl2D::CCtlBase*>(p.levelEmblem), static_cast<Ctl2D::CCtlBase*>(p.familyName),
                               static_cast<Ctl2D::CCtlBase*>(p.title), static_cast<Ctl2D::CCtlBase*>(p.specialItem),
                               static_cast<Ctl2D::CCtlBase*>(p.familyEmblem), static_cast<Ctl2D::CCtlBase*>(p.arrow),
                               static_cast<Ctl2D::CCtlBase*>(p.name), static_cast<Ctl2D::CCtlBase*>(p.level),
                               static_cast<Ctl2D::CCtlBase*>(p.vip)})
        lobbyui::Show(c, visible);
    for (Ctl2D::CCtlLabel* icon : p.gardenIcons)
        lobbyui::Show(icon, visible);
    // A line number the plate does not have shows only the plate.
    if (auto views = m_itemLines.find(line); views != m_itemLines.end())
        for (Ctl2D::CCtlAvtShow* view : views->second)
            lobbyui::Show(view, visible);
}

void CStateMyHouse::OnItemPackAck(CMsg& msg)
{
    uint8_t line = 0, on = 0;
    int32_t pack = 0;
    // All three fields are read before anything changes, so a short message leaves the player data
    // and the plate untouched.
    if (msg.Read(line).Read(on).Read(pack).HasError()) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CStateMyHouse::OnItemPackAck", "14006 is cut short");
        return;
    }
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (own) {
        own->m_room.heldItemFlag = on;
        // Switching off clears only the flag; the last held item number stays in the player data.
        if (on)
            own->m_room.heldItem = pack;
    }
    if (!on) {
        m_itemPackOn = 0;
        lobbyui::Show(m_plate.itemPack, false);
        ShowPlateElements(true, line);
        return;
    }
    m_itemPackFrames.clear();
    SetCurrentPackage("Datas\\UI.bin");
    const int frames = GetItemAnimInfo(uint32_t(pack));
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        for (int i = 0; i < frames; ++i) {
            char name[64];
            // Pack 7, frame 0 becomes Item2D_Pack\7_0.an.
            std::snprintf(name, sizeof name, "Item2D_Pack\\%d%s%d%s", pack, "_", i, ".an");
            std::vector<STexRect> list;
            pics->GetPic(name, &list);
            // Only the first rectangle of each picture is used, and a picture that yields none is
            // skipped, so the animation may have fewer frames than the item's count.
            if (!list.empty())
                m_itemPackFrames.push_back(list.front());
        }
    if (m_plate.itemPack) {
        m_plate.itemPack->SetFrameList(m_itemPackFrames);
        m_plate.itemPack->SetAniPeriod(GetItemAnimFrameTime());
    }
    m_itemPackOn = 1;
    // Phase 1 shows the pack and phase 2 the plate. A new pack restarts at phase 1 with a full
    // period, even in the middle of a blink.
    m_itemPackPhase = 1;
    m_itemPackStart = myhouseitempack::Now();
    lobbyui::Show(m_plate.itemPack, true);
    ShowPlateElements(false, 0);
}

// Does its work only when called repeatedly, as it compares the clock on each call and switches at
// most one phase.
void CStateMyHouse::UpdateItemPackBlink()
{
    if (!m_itemPackOn)
        return;
    // A start of 4294967290 and a now of 4 give 10 ms.
    const uint32_t now = myhouseitempack::Now();
    // Unsigned, so that the clock's wrap keeps the phase length.
    const uint32_t elapsed = now - m_itemPackStart;
    if (m_itemPackPhase == 1 && elapsed > myhouseitempack::kPackShownMs) {
        m_itemPackPhase = 2;
        // The next phase counts from this call, not from when the switch was due, so a late call
        // delays the rhythm instead of causing quick catch-up switches.
        m_itemPackStart = now;
        lobbyui::Show(m_plate.itemPack, false);
        ShowPlateElements(true, 0);
    } else if (m_itemPackPhase == 2 && elapsed > myhouseitempack::kPlateShownMs) {
        m_itemPackPhase = 1;
        m_itemPackStart = now;
        lobbyui::Show(m_plate.itemPack, true);
        ShowPlateElements(false, 0);
    }
}
