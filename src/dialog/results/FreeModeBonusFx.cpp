/*
 * Drives four bonus controls while the room session's free mode is active. Create looks them up
 * and sets their visibility, Animate then updates the blink and the player counts, and HideForSeat
 * can hide them again once the local entry is known. The blink state is kept in FreeModeGlobals
 * rather than in the object, so a new instance carries on from the stored times.
 */
#include "dialog/results/FreeModeBonusFx.h"

#include "2DControl/CtlBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "data/player/PlayerInfo.h"
#include "data/room/FreeModeGlobals.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"

namespace freemodebonus {

constexpr const char* kNames[4] = {"eftExp", "FM_Exp", "eftG", "FM_G"};
constexpr uint8_t kBonusPlace = 8;
constexpr uint8_t kNoResult = 255;

void SetVisible(Ctl2D::CCtlBase* c, bool on)
{
    if (c)
        c->SetVisible(on);
}

void ShowNumber(Ctl2D::CCtlBase* c, int32_t value)
{
    // The cast gives null for a missing control as well as for one of another kind, so both are
    // skipped.
    if (auto* label = dynamic_cast<Ctl2D::CCtlNumLabel*>(c))
        label->SetSignedNumber(value);
}

uint32_t LocalNow()
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

int SeatedPlayers()
{
    const CRoomSession* room = CRoomSession::Get();
    return room ? room->CountSeatedPlayers() : 0;
}

} // namespace freemodebonus

bool FreeModeActive()
{
    const CRoomSession* room = CRoomSession::Get();
    return room && room->freeMode.active != 0;
}

void FreeModeMarkResult(CPlayerInfo& entry)
{
    if (FreeModeActive())
        entry.m_profileByte2 = freemodebonus::kBonusPlace;
}

bool CFreeModeBonusFx::Create()
{
    for (int i = 0; i < 4; ++i)
        m_controls[i] = FindDlgCtl(freemodebonus::kNames[i]);
    freemodebonus::SetVisible(m_controls[1], false);
    freemodebonus::SetVisible(m_controls[3], false);
    const CRoomSession* room = CRoomSession::Get();
    // With one seated player there is no bonus to show, and a local seat at or past kPlayingSeats
    // does not get the display either.
    const bool shown = FreeModeActive() && freemodebonus::SeatedPlayers() > 1 && room &&
                       room->localSeat < kPlayingSeats;
    for (Ctl2D::CCtlBase* c : m_controls)
        freemodebonus::SetVisible(c, shown);
    return true;
}

void CFreeModeBonusFx::Animate()
{
    if (!FreeModeActive())
        return;
    SFreeModeGlobals& globals = FreeModeGlobals();
    const uint32_t now = freemodebonus::LocalNow();
    // The first frame only records the time, so the first toggle comes more than kBlinkMs later
    // instead of at once.
    if (!globals.timesTaken) {
        globals.firstTime = globals.lastBlink = now;
        globals.timesTaken = 1;
    }
    // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFF00 to 0x40 is 0x140, or
    // 320 ms, which is past the 300 ms limit.
    if (now - globals.lastBlink > kBlinkMs) {
        globals.blinkOn = globals.blinkOn ? 0 : 1;
        globals.lastBlink = now;
        freemodebonus::ShowNumber(m_controls[0], globals.blinkOn);
        freemodebonus::ShowNumber(m_controls[2], globals.blinkOn);
    }
    // Four seated players show 3.
    const int others = freemodebonus::SeatedPlayers() - 1;
    freemodebonus::ShowNumber(m_controls[1], others);
    freemodebonus::ShowNumber(m_controls[3], others);
}

void CFreeModeBonusFx::HideForSeat(const CPlayerInfo& entry)
{
    const CRoomSession* room = CRoomSession::Get();
    if (!FreeModeActive() || !room || entry.m_seat != room->localSeat)
        return;
    // This is the byte that FreeModeMarkResult overwrites with 8, so an entry already marked can
    // no longer match kNoResult and only the player count can hide the controls.
    if (entry.m_profileByte2 == freemodebonus::kNoResult || freemodebonus::SeatedPlayers() <= 1)
        for (Ctl2D::CCtlBase* c : m_controls)
            freemodebonus::SetVisible(c, false);
}
