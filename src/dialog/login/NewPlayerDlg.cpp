/*
 * Builds the avatar chooser and keeps its model in step with six row choices. An arrow click is
 * traced back to its row, the choice index is stepped, and ApplyRow changes the model in the
 * cheapest way for that row. The choice array is the real state: labels, record and request are
 * all derived from it through the tables. OK sends those choices, and the dialog closes once the
 * matching answer arrives.
 */
#include "dialog/login/NewPlayerDlg.h"

#include <cstdio>

#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"

using namespace Ctl2D;
using namespace newplayer;

namespace {
constexpr const char* kSource = ".\\dialog\\NewPlayerDlg";
constexpr const char* kAvatarPackage = "Datas\\Avatar.bin";

CCtlBase* FindRowCtl(const char* format, int row)
{
    char name[32];
    std::snprintf(name, sizeof(name), format, row);
    return FindDlgCtl(name);
}
} // namespace

CNewPlayerDlg::CNewPlayerDlg(const char* nickname, uint8_t gender) : m_nickname(nickname ? nickname : ""), m_gender(gender)
{
    SetEffects(1, 1, 1);
}

// The destructor is defined here because CPlayerInfo is only forward declared in the header, and
// unique_ptr needs the complete type to delete the record.
CNewPlayerDlg::~CNewPlayerDlg()
{
    m_record.reset();
    // A dialog that never ran opened no layer: the layer may hold another dialog's window.
    if (IsCreated())
        ReleaseDialogLayer();
}

void CNewPlayerDlg::ShowContents()
{
    ShowCtl(m_show, true);
}

void CNewPlayerDlg::HideContents()
{
    ShowCtl(m_show, false);
}

void CNewPlayerDlg::Create()
{
    LoadDialogLayout(kLayout);
    m_bClosed = 0;
    m_show = dynamic_cast<CCtlAvtShow*>(FindDlgCtl("Avtar"));
    if (m_show) {
        m_show->SetCamera(0.0f, 6.0f, 0.0f);
        m_show->m_fFrameScale = kViewScale;
    }
    if (auto* nick = dynamic_cast<CCtlLabel*>(FindDlgCtl("nick")))
        nick->SetText(m_nickname);
    // The number in the control name, the array index and the ERow value are the same, so Label2,
    // left2 and right2 all belong to the hair row. RowOf depends on this.
    for (int row = 0; row < kRowCount; ++row) {
        m_labels[row] = FindRowCtl("Label%d", row);
        m_left[row] = FindRowCtl("left%d", row);
        m_right[row] = FindRowCtl("right%d", row);
        if (m_left[row])
            m_left[row]->AddHandler(kOnClick, MakeDelegate(this, &CNewPlayerDlg::OnLeftArrow));
        if (m_right[row])
            m_right[row]->AddHandler(kOnClick, MakeDelegate(this, &CNewPlayerDlg::OnRightArrow));
    }
    WriteLabels();
    BindClick("OK", MakeDelegate(this, &CNewPlayerDlg::OnOK));
    // OnOK ignores its arguments, so the key handler can pass a null sender.
    m_keys.Bind(FindDlgCtl(kMainWindowName), [this] { OnOK(0, nullptr, 0); }, nullptr);
    // The model and item calls take no package argument, so the avatar package is made current
    // before them, here and again in ApplyRow.
    SetCurrentPackage(kAvatarPackage);
    if (!m_record)
        m_record = std::make_unique<CPlayerInfo>();
    FillRecord();
    ShowNewModel();
    FaceTheCamera();
    if (m_show)
        m_show->SetMotion(kShowMotion, true);
}

void CNewPlayerDlg::FillRecord()
{
    if (!m_record)
        return;
    CPlayerInfo& r = *m_record;
    r.m_gender = m_gender;
    r.m_bodyVariant = SkinValue(m_gender, m_choices[kRowSkin]);
    r.m_bodyShape = BodyValue(m_gender, m_choices[kRowBody]);
    // Slots that get no item below hold kEmptySlot rather than an item id. With the starting
    // choices a female record gets 900007, 4596, 1253, 1255, 900011 and 358 in slots 0 to 5.
    for (int32_t& slot : r.m_baseParts)
        slot = kEmptySlot;
    r.m_baseParts[0] = FixedSlot0(m_gender);
    r.m_baseParts[1] = ItemId(kRowHair, m_gender, m_choices[kRowHair]);
    r.m_baseParts[2] = ItemId(kRowTop, m_gender, m_choices[kRowTop]);
    r.m_baseParts[3] = ItemId(kRowBottom, m_gender, m_choices[kRowBottom]);
    r.m_baseParts[4] = FixedSlot4(m_gender);
    r.m_baseParts[5] = ItemId(kRowShoes, m_gender, m_choices[kRowShoes]);
}

void CNewPlayerDlg::ShowNewModel()
{
    if (!m_record || !m_show)
        return;
    CAvatarModel* model = CreatePlayerAvatar(*m_record, false, true, false);
    m_show->SetAvatar(model, m_gender);
}

void CNewPlayerDlg::FaceTheCamera()
{
    if (!m_show)
        return;
    m_show->m_fTurn = kTurn;
    m_show->m_fTilt = kTilt;
}

void CNewPlayerDlg::WriteLabels()
{
    for (int row = 0; row < kRowCount; ++row)
        if (auto* label = dynamic_cast<CCtlLabel*>(m_labels[row]))
            label->SetText(Label(row, m_gender, m_choices[row]));
}

// Compares the clicked control with the arrows of one side; -1 means no sender, no control or no
// match, and Step then changes nothing.
int CNewPlayerDlg::RowOf(ICtlInput* sender, bool left) const
{
    CCtlBase* clicked = sender ? sender->GetCtl() : nullptr;
    if (!clicked)
        return -1;
    for (int row = 0; row < kRowCount; ++row)
        if ((left ? m_left : m_right)[row] == clicked)
            return row;
    return -1;
}

void CNewPlayerDlg::OnLeftArrow(int, ICtlInput* sender, int)
{
    Step(sender, -1);
}

void CNewPlayerDlg::OnRightArrow(int, ICtlInput* sender, int)
{
    Step(sender, +1);
}

void CNewPlayerDlg::Step(ICtlInput* sender, int delta)
{
    const int row = RowOf(sender, delta < 0);
    if (row < 0)
        return;
    const int count = ChoiceCount(row);
    // Adding count before the remainder keeps the left step from going negative: on a four-choice
    // row 0 gives (0 - 1 + 4) % 4 = 3, and 3 stepped right gives (3 + 1 + 4) % 4 = 0. A row from
    // RowOf has a count of at least 2, so the division is never by zero.
    m_choices[row] = (m_choices[row] + delta + count) % count;
    ApplyRow(row);
    // Each step puts turn and tilt back to their starting values.
    FaceTheCamera();
    WriteLabels();
}

void CNewPlayerDlg::ApplyRow(int row)
{
    SetCurrentPackage(kAvatarPackage);
    CAvatarModel* shown = m_show ? m_show->m_pMain : nullptr;
    switch (row) {
    case kRowSkin:
        // The record is refilled first because body and item steps change the shown model without
        // touching it. Between skin changes the record can therefore lag behind the choices.
        FillRecord();
        ShowNewModel();
        break;
    case kRowBody:
        // The record keeps its body type until the next skin change rebuilds the model.
        if (shown)
            shown->SetBodyScale(BodyScale(m_gender, BodyValue(m_gender, m_choices[kRowBody])));
        break;
    default:
        // Only the changed part is loaded, under the table's part kind: a hair step loads kind 1,
        // a shoes step kind 5.
        if (m_show)
            m_show->LoadItem(PartKind(row), ItemId(row, m_gender, m_choices[row]), 0);
        // New parts take the chosen skin.
        if (shown)
            shown->SetSkinColor(SkinValue(m_gender, m_choices[kRowSkin]), m_gender);
        break;
    }
}

// Reads the choices, not the record, so steps that left the record behind are still sent. The
// order is part of the message: skin and body values, then the hair, top, bottom and shoes ids as
// uint32_t. The fixed items of slots 0 and 4 are not included.
CMsg CNewPlayerDlg::MakeRequest() const
{
    CMsg msg(kMsgCreateAvatar);
    msg.Write(SkinValue(m_gender, m_choices[kRowSkin])).Write(BodyValue(m_gender, m_choices[kRowBody]));
    for (int row : {kRowHair, kRowTop, kRowBottom, kRowShoes})
        msg.Write(static_cast<uint32_t>(ItemId(row, m_gender, m_choices[row])));
    return msg;
}

void CNewPlayerDlg::OnOK(int, ICtlInput*, int)
{
    // Each OK sends again until the server answers.
    StateNetSend(MakeRequest(), 0);
    // Never cleared again, so OnNetMsg accepts an answer to any earlier OK.
    m_requestSent = true;
}

void CNewPlayerDlg::OnNetMsg(CMsg* msg)
{
    if (!msg || msg->GetID() != kMsgAvatarMade)
        return;
    // Only the answer to a request made here says the account has its avatar.
    if (!m_requestSent) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "CNewPlayerDlg::OnNetMsg", "an avatar answer without a request is dropped");
        return;
    }
    // Set before the close, so the flag is already in place once the dialog has closed.
    if (CGameOption* options = CGameOption::Get())
        options->LoginAnswer().hasAvatar = 1;
    Close();
}
