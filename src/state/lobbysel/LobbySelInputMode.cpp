// The server selection's choice between keyboard and dance-mat play. The choice is kept in the
// room session (read by rooms and gameplay) and in the option record (sent back with 2039).
#include "2DControl/CtlBase.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "state/lobbysel/StateLobbySel.h"
#include "system/input/InputMgr.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {
constexpr const char* kNoDanceMat = "请插入Nolvex专用USB接口跳舞毯";

void Check(CCtlBase* c, bool on)
{
    if (auto* b = dynamic_cast<CCtl3StateButton*>(c))
        b->SetCheck(on);
}

void Apply(uint8_t keyboard)
{
    if (CRoomSession* room = CRoomSession::Get())
        room->keyboardPlay = keyboard;
    if (CGameOption* options = CGameOption::Get())
        options->SetInputMode(keyboard);
    ShowCtl(FindDlgCtl("keyboardselected"), false);
    ShowCtl(FindDlgCtl("blanketselected"), false);
}
} // namespace

void CStateLobbySel::OnInputModeButton(int, ICtlInput* sender, int)
{
    CCtlBase* clicked = sender ? sender->GetCtl() : nullptr;
    CCtlBase* keyboard = FindDlgCtl("keyboardmode");
    CCtlBase* mat = FindDlgCtl("blanketmode");
    if (!clicked)
        return;
    if (clicked == mat) {
        IInputMgr* input = IInputMgr::Get();
        if (input)
            input->InitDanceRug();
        if (!input || !input->HasDanceRug()) {
            // The stored choice stays as it was; only the screen falls back to the keyboard.
            if (CQelUIMgr* ui = CQelUIMgr::Get()) {
                ui->ShowNotice(1, 1, 0, 0);
                ui->SetNoticeText(kNoDanceMat);
            }
            Check(mat, false);
            Check(keyboard, true);
            return;
        }
        Apply(0);
        Check(mat, true);
        Check(keyboard, false);
        return;
    }
    if (clicked == keyboard) {
        Check(keyboard, true);
        Check(mat, false);
        Apply(1);
    }
}
