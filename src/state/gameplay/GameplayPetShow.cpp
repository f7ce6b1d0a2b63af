// The pet show of the song screen: where the panel with the local player's pet (or baby) sits
// for the room's mode, note view and pad, and the model it shows. The panel starts hidden; the
// play start shows it.
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarBuilders.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/screen/GameplayScreenFind.h"
#include "state/gameplay/StateGameplay.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"

using namespace Ctl2D;
using namespace gameplay::screen;

namespace {

// Positions the pet panel and loads its model. PlacePetShow looks the control up, keeps it in
// m_ui.overlays.petShow and picks its place from the mode, key style, note view and pad.
// ShowPetShowModel works on that stored pointer, so placing must come first; without it no model
// is loaded. The model step switches the current package as it goes and ends on the UI package.
void SetX(CCtlBase* c, float x)
{
    if (c)
        c->m_x = x;
}

void SetXY(CCtlBase* c, float x, float y)
{
    if (c) {
        c->m_x = x;
        c->m_y = y;
    }
}

} // namespace

void CStateGameplay::PlacePetShow()
{
    const CGameOption* options = CGameOption::Get();
    const int V = options ? options->GetNoteView() : 0;
    const int P = options ? options->GetNotePadPos() : 0;
    const int G = m_nGameMode, K = m_nKeyStyle;
    // The room is used here without a test, so it must be set before this is called.
    const uint8_t S = m_room->specialMode;
    const bool plimoRoom = GameplayRoomValues().plimoFlag == 2;
    const bool plain = gameplay::IsPlainNormalRoom(*m_room);
    CCtlBase* ring = m_ui.panels.plmRing;
    // Stored even when the control is not found; the null then also makes ShowPetShowModel return
    // early.
    CCtlAvtShow* show = m_ui.overlays.petShow = As<CCtlAvtShow>(Find("PetShow"));
    if (!show)
        return;
    if (G == 6)
        show->SetVisible(false);
    if (G == 1 || G == 7)
        show->m_x = 270;
    // The ring panel moves with the pet show, only where the plain normal game shows it.
    auto placeRing = [&](float x, float y) {
        if (plain)
            SetXY(ring, x, y);
    };
    // The first matching case wins, so key style 3 goes before show time, and show time before key
    // style 4. The y changes are relative to the present place: a second call on the same control
    // would move it another 30.
    if (K == 3) {
        show->m_x = 0;
        show->m_y -= 30;
    } else if (m_bShowTime == 1) {
        show->m_x = V == 1 ? 0 : 270;
    } else if (K == 4) {
        show->m_x = 670;
        show->m_y += 10;
    } else if (plimoRoom && (m_room->ringEffect1 != 0 || m_room->ringEffect2 != 0)) {
        show->m_x = 330;
    } else if (plimoRoom) {
        show->m_x = V == 1 ? 0 : 285;
        if (V == 1)
            placeRing(606, 570);
    } else if (P == 1) {
        show->m_x = 0;
        if (V == 1)
            placeRing(606, 570);
        else
            placeRing(536, 556);
    } else {
        show->m_x = V == 1 ? 0 : 285;
        if (V == 1)
            placeRing(606, 570);
        else
            placeRing(285, 450);
    }
    // Runs after the chain and replaces only x. With key style 4 and special mode 2 in view 0, x
    // goes from 670 to 270 while the y offset of 10 stays.
    if (G == 5 || S == 2)
        SetX(show, V == 2 ? 300.0f : V == 1 ? 0.0f : 270.0f);
    // Added on top of the x chosen above: 285 from the last case becomes 365.
    if (G == 8 && V == 2 && P == 0)
        show->m_x += 80;
}

void CStateGameplay::ShowPetShowModel()
{
    CCtlAvtShow* show = m_ui.overlays.petShow;
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (!show || !own)
        return;
    // Resets the view for the pet and again for the baby, so the baby does not start from the
    // values the pet left.
    auto frame = [show] {
        show->m_fFrameScale = 1.0f;
        show->m_fTilt = 0.0f;
        show->m_fTurn = 0.0f;
        show->SetViewMode(5);
    };
    if (CPetInfo* pet = own->m_pCurrentPet) {
        // The package is chosen before each build or motion step, so these lines must stay in
        // front of the calls they serve.
        SetCurrentPackage("Datas\\PetAvatar.bin");
        frame();
        show->SetAvatarWithWings(CreatePetAvatar(*pet, false, 1));
        SetupPetShow(show, pet);
        // Stage 0 keeps the avatar package current and uses the plain motion call; other stages
        // switch to the motion package and pass the stage along.
        if (pet->m_stage != 0) {
            SetCurrentPackage("Datas\\petmotion.bin");
            show->SetItemMotionEx(0, pet->m_kind, 1, 1, pet->m_stage);
        } else {
            show->SetItemMotion(6, pet->m_kind, 1, 1);
        }
    }
    // A baby is shown in place of the pet.
    if (CBabyInfo* baby = own->m_pBaby) {
        SetCurrentPackage("Datas\\Baby\\BabyAvatar.bin");
        frame();
        show->SetAvatarWithWings(CreateBabyAvatar(*baby));
        show->FrameBaby(baby);
        SetCurrentPackage("Datas\\Baby\\Babymotion.bin");
        show->SetHeldItem(1, int32_t(baby->m_value1), 1, 1);
    }
    show->SetVisible(false);
    // Reached with or without a pet or baby, so later code finds the UI package current again.
    SetCurrentPackage("Datas\\UI.bin");
}
