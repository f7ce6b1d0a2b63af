// The shared house's photo booth and house photo: the invitation to the booth (13101 from
// `Btn_photo`, the answers 13102 to 13106) that opens the booth for both residents, and the last
// kept photo of the session drawn once into the house's target "cohabitphoto" over the booth's
// background and shown on the house scene's photo frame; the pixels go back into the target after
// a device reset, and the photo is drawn again once the booth closes.
#include <new>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/edit/GbkChars.h"
#include "data/BodyReader.h"
#include "data/player/PlayerInfo.h"
#include "data/room/CohabitRoomSession.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/photo/PhotoStickerDlg.h"
#include "net/Msg.h"
#include "state/CohabitPhoto.h"
#include "state/StateNet.h"
#include "state/cohabit/CohabitHouseLinks.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "state/lobby/LobbyUi.h"
#include "system/base/LogMgr.h"
#include "system/render/RenderSysD3D.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

namespace cohabitphotobooth {

constexpr const char* kInviteSent = "邀请已经发送，等待对方回复";
constexpr const char* kPartnerPlaying = "对方正在进行游戏!";
constexpr const char* kPartnerAway = "对不起，同屋室友不在爱的小屋中，无法拍摄";
constexpr const char* kInviteAfter = " 想和你拍摄大头照，是否同意？";
constexpr const char* kDeclinedAfter = " 婉拒了您的拍照请求";
// The names of 13103 and 13106 fill a 20-byte field with its terminator.
constexpr size_t kNameBytes = 19;

void Log(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateCohabitHouse::kSource, __LINE__, function, text.c_str());
}

// A name of the server cut to its field on a character boundary.
std::string FieldName(const std::string& name, const char* function)
{
    const size_t keep = Ctl2D::GbkWholePrefix(name, kNameBytes);
    if (keep < name.size())
        Log(function, "a name of " + std::to_string(name.size()) + " bytes is cut to " + std::to_string(keep));
    return name.substr(0, keep);
}

void CloseNotices()
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseNotice();
}

} // namespace cohabitphotobooth

namespace cpb = cohabitphotobooth;

void CStateCohabitHouse::BindGardenAndPhoto()
{
    if (Ctl2D::CCtlBase* photo = lobbyui::Find("Btn_photo"))
        photo->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CStateCohabitHouse::OnPhotoButton));
}

void CStateCohabitHouse::RequestPhoto()
{
    StateNetSend(CMsg(kMsgPhotoRequest), 1);
}

void CStateCohabitHouse::OnPhotoButton(int, Ctl2D::ICtlInput*, int)
{
    RequestPhoto();
}

void CStateCohabitHouse::OnPhotoRequestAck(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok())
        return;
    lobbyui::Notice(1, result == 0 ? cpb::kInviteSent : result == -1 ? cpb::kPartnerPlaying : cpb::kPartnerAway);
}

void CStateCohabitHouse::OnPhotoInvite(CMsg& msg)
{
    std::string name;
    msg.ReadString(name);
    if (msg.HasError()) {
        cpb::Log("CStateCohabitHouse::OnPhotoInvite", "13103 ends early");
        return;
    }
    // The games take the whole screen: the invitation is dropped without an answer.
    if (GetGardenGame() != 0) {
        cpb::Log("CStateCohabitHouse::OnPhotoInvite", "13103 dropped during a garden game");
        return;
    }
    AskQuestion(6, cpb::FieldName(name, "CStateCohabitHouse::OnPhotoInvite") + cpb::kInviteAfter,
                &CStateCohabitHouse::OnPhotoInviteAnswer);
}

void CStateCohabitHouse::OnPhotoInviteAnswer(int code)
{
    CMsg answer(kMsgPhotoInviteAnswer);
    answer.Write(uint8_t(code == 3 ? 1 : 0));
    StateNetSend(answer, 1);
}

void CStateCohabitHouse::OnPhotoInviteResult(CMsg& msg)
{
    std::string name;
    uint8_t accepted = 0;
    msg.ReadString(name).Read(accepted);
    if (msg.HasError()) {
        cpb::Log("CStateCohabitHouse::OnPhotoInviteResult", "13106 ends early");
        return;
    }
    if (accepted != 1) {
        lobbyui::Notice(1, cpb::FieldName(name, "CStateCohabitHouse::OnPhotoInviteResult") + cpb::kDeclinedAfter);
        return;
    }
    cpb::CloseNotices();
    m_photoFlag = 1;
    OpenPhotoBooth(1);
}

void CStateCohabitHouse::OnPhotoStart(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok())
        return;
    if (result != 0) {
        lobbyui::Notice(1, cpb::kPartnerAway);
        return;
    }
    cpb::CloseNotices();
    m_photoFlag = 1;
    OpenPhotoBooth(0);
}

void CStateCohabitHouse::OpenPhotoBooth(uint8_t mode)
{
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    const uint8_t own = house ? house->ownResident : CCohabitRoomSession::kNoResident;
    const CPlayerInfo* ownRecord = house && own <= 1 ? house->residents[own] : nullptr;
    const CPlayerInfo* otherRecord = house && own <= 1 ? house->residents[1 - own] : nullptr;
    // A filled entry wins (the tests record with it); else the booth itself.
    const auto& maker = CohabitHouseLinks().photoBooth;
    SetDialog(DLG_PHOTO_BOOTH, maker ? maker(mode, ownRecord, otherRecord)
                                     : new (std::nothrow) CPhotoStickerDlg(mode, ownRecord, otherRecord));
}

void CStateCohabitHouse::OnPhotoBoothClosed()
{
    // The booth's surfaces go; the posed residents come back and the photo is drawn again (the
    // booth may have kept a new one); the chat line is the house's again.
    cohabitphoto::Release(m_photo);
    m_photo.taken = 0;
    m_photoDrawn = 0;
    m_photoFlag = 0;
    BuildHousePhoto();
    AttachChat();
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->Update();
}

void CStateCohabitHouse::BuildHousePhoto()
{
    m_photo.textureName = kHousePhotoTexture;
    cohabitphoto::Build(m_photo);
}

void CStateCohabitHouse::StepPhotoReset()
{
    // A failed reset: the photo's surfaces go, the device is restored (outside the scene), and
    // the render slot puts the kept photo back.
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    if (!rs || !rs->GetResetFailed())
        return;
    cohabitphoto::ReleaseSurfaces(m_photo);
    rs->RestoreLostDevice();
    rs->SetResetFailed(false);
    m_photoRedraw = 1;
}

void CStateCohabitHouse::Render()
{
    if (m_photoRedraw) {
        cohabitphoto::Restore(m_photo);
        m_photoRedraw = 0;
    }
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    if (m_photoDrawn || !house || house->photo.present != 1 || !m_photo.surface)
        return;
    cohabitphoto::Render(m_photo, m_stage.get());
    ClearResidentShows();
    m_photoDrawn = 1;
    m_photo.taken = 1;
}
