// The certificate dialog: asking for the certificate, showing it (theme, texts, ring, both
// partners), the owner's editing of the couple's name and vow, and the answers.
#include "dialog/lovers/CertificateDlg.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/edit/EditText.h"
#include "data/BodyReader.h"
#include "data/ChatFilter.h"
#include "data/DataNet.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/family/FamilyDlgSupport.h"
#include "dialog/lovers/LoversRecords.h"
#include "net/Msg.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

using Ctl2D::MakeDelegate;

namespace certificatedlg {
constexpr const char* kSource = ".\\dialog\\lovers\\CertificateDlg";
constexpr uint16_t kMsgCertificateAck = 6519;
constexpr uint16_t kMsgEditAck = 6521;

// Gives null when the layout has no such control or the control is of another kind, so callers
// test the result before use.
Ctl2D::CCtlEdit* EditBox(const char* name)
{
    return dynamic_cast<Ctl2D::CCtlEdit*>(FindDlgCtl(name));
}

// Writes without the change notification. OnTextChanged puts its filtered text back through here,
// and a notifying write would call it again from inside itself. An edit box that has no engine is
// left unchanged.
void SetEditText(Ctl2D::CCtlEdit* edit, const std::string& text)
{
    if (edit && edit->GetEngine())
        edit->GetEngine()->SetTextNoNotify(text.c_str());
}

// The text cut so that it fits a field of `size` bytes with its terminator, on a whole character.
std::string Fit(const std::string& text, size_t size)
{
    // One byte is kept for the terminator: ten two-byte characters are 20 bytes, a 20-byte field
    // has room for 19, so nine characters (18 bytes) stay. `size` must be at least 1, since 0
    // would wrap round to a huge limit.
    return text.substr(0, GbkCutLength(text.c_str(), text.size(), size - 1));
}

// One partner block of the certificate.
struct SPartner {
    CPlayerInfo record;
    std::string name;
};

// The order of the reads here is the layout of a partner block in the message, so no read can be
// moved or dropped without shifting all that follow it. False tells the caller to stop reading.
bool ReadPartner(CBodyReader& r, SPartner& p)
{
    char name[CCertificateDlg::kPartnerNameField] = {};
    r.Text(name);
    p.name = name;
    // p.name keeps the name as received for the label. The record gets its own copy, cut on a
    // whole character first so that snprintf never has to split one.
    std::snprintf(p.record.m_name, sizeof p.record.m_name, "%s", Fit(p.name, sizeof p.record.m_name).c_str());
    r >> p.record.m_gender >> p.record.m_bodyShape >> p.record.m_bodyVariant;
    // Only base parts 1, 2, 3 and 5 are in the message; part 4 is not sent and keeps what the
    // fresh record holds.
    r >> p.record.m_baseParts[1] >> p.record.m_baseParts[2] >> p.record.m_baseParts[3] >> p.record.m_baseParts[5];
    std::vector<int32_t> worn;
    if (!lovers::ReadWornList(r, worn, "CCertificateDlg::OnCertificateAck"))
        return false;
    lovers::PlaceWornItems(p.record, worn, "CCertificateDlg::OnCertificateAck");
    p.record.FillDefaultDress();
    return r.Ok();
}
} // namespace certificatedlg

namespace cd = certificatedlg;

CCertificateDlg::CCertificateDlg()
{
    // SelectTheme looks its pictures up under this folder. The destructor unloads the same folder,
    // so the two calls must stay a pair.
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->LoadPics(kPicFolder, 0);
}

CCertificateDlg::~CCertificateDlg()
{
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->UnloadPics(kPicFolder);
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseNotice();
    ReleaseDialogLayer();
}

// Only the layout is up when this returns. The texts, the avatars and the button handlers come
// with message 6519, in OnCertificateAck.
void CCertificateDlg::Create()
{
    m_bClosed = 0;
    LoadDialogLayout(kLayout);
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->RequestCertificate();
}

void CCertificateDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case cd::kMsgCertificateAck: OnCertificateAck(*msg); break;
    case cd::kMsgEditAck: OnEditAck(*msg); break;
    default: break;
    }
}

void CCertificateDlg::FillRingItemIds()
{
    // Runs to kRings inclusive, because the array is indexed by ring number and has kRings + 1
    // places. Entry 0 becomes 0, the answer RingItemOf gives for no ring.
    for (int ring = 0; ring <= kRings; ++ring)
        m_ringItems[ring] = RingItemOf(ring);
}

void CCertificateDlg::SelectTheme(int32_t item)
{
    const STheme& theme = ThemeOf(item);
    auto* background = dynamic_cast<Ctl2D::CCtlStatic*>(FindDlgCtl("CateBackground"));
    // Set before the background is tested, so IsAnimatedTheme tells the chosen theme even if the
    // layout lacks the control.
    m_animatedTheme = theme.frames > 0 ? 1 : 0;
    if (!background)
        return;
    background->m_x = float(theme.x);
    background->m_y = float(theme.y);
    CUIPicMgr* pics = CUIPicMgr::Get();
    std::vector<STexRect> frames;
    if (theme.frames > 0) {
        // Item 101295 has the prefix "hkt" and 4 frames, which gives CertificateDlg\hkt0.an to
        // CertificateDlg\hkt3.an. Without a picture manager empty rectangles take their place, so
        // the list still has one entry per frame.
        for (int i = 0; i < theme.frames; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "%s%s%d.an", kPicFolder, theme.picture, i);
            frames.push_back(pics ? pics->GetPic(name) : STexRect{});
        }
        background->SetFrameList(frames);
        background->SetAniPeriod(theme.period);
    } else {
        const std::string name = std::string(kPicFolder) + theme.picture;
        frames.push_back(pics ? pics->GetPic(name.c_str()) : STexRect{});
        // A still picture is a list of one frame, and the period is not touched.
        background->SetFrameList(frames);
    }
}

void CCertificateDlg::OnCertificateAck(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok()) {
        DataLogWarning(cd::kSource, "CCertificateDlg::OnCertificateAck", "an answer without its result changes nothing");
        return;
    }
    if (result != 0) {
        static const char* const kTexts[] = {"数据库打开失败", "该玩家没有情侣登记证", "该玩家情侣登记证未装备"};
        // Codes 1 to 3 pick the text at result - 1, so 2 shows the second one, and then the dialog
        // closes. Any other non-zero code shows no text and leaves the dialog open.
        if (result >= 1 && result <= 3) {
            familydlg::ShowError(kTexts[result - 1]);
            Close();
        }
        return;
    }
    FillRingItemIds();
    // The whole certificate is read before anything shows: a short one changes nothing.
    int32_t number = 0, item = 0;
    uint8_t ring = 0;
    char coupleName[kCoupleNameField] = {};
    char vow[kVowField] = {};
    // These reads follow the field order of the message: number, item, ring, the two texts, then
    // both partner blocks.
    r >> number >> item >> ring;
    r.Text(coupleName);
    r.Text(vow);
    cd::SPartner partners[2];
    for (cd::SPartner& partner : partners)
        if (!cd::ReadPartner(r, partner))
            break;
    if (!r.Ok()) {
        DataLogWarning(cd::kSource, "CCertificateDlg::OnCertificateAck", "a certificate shorter than its fields changes nothing");
        return;
    }
    SelectTheme(item);
    for (const char* name : {"CateEdtLoversName", "CateEdtContent"}) {
        Ctl2D::CCtlEdit* edit = cd::EditBox(name);
        if (!edit)
            continue;
        if (edit == cd::EditBox("CateEdtContent"))
            edit->SetSingleLine(false);
        cd::SetEditText(edit, edit == cd::EditBox("CateEdtContent") ? vow : coupleName);
        EnableCtl(edit, false);
        if (edit->GetEngine())
            edit->GetEngine()->m_textColour = kTextColour;
    }
    char numberText[16];
    std::snprintf(numberText, sizeof numberText, "%d", number);
    familydlg::SetLabel(FindDlgCtl("CateNumber"), numberText);
    // A ring outside 1 to 15 is logged and skipped; the rest of the certificate still appears.
    if (auto* ringShow = dynamic_cast<Ctl2D::CCtlAvtShow*>(FindDlgCtl("CateRingAvt"))) {
        if (const int32_t ringItem = RingItemOf(ring))
            ringShow->ShowItem(ringItem, 0);
        else
            DataLogWarning(cd::kSource, "CCertificateDlg::OnCertificateAck",
                           "ring " + std::to_string(ring) + " has no item; no ring shown");
    }
    // The first partner block goes to the Boy controls and the second to the Girl controls. The
    // order in the message decides this, not the gender in the record.
    const char* avatars[2][2] = {{"CateAvtBoy", "CateNickNameBoy"}, {"CateAvtGirl", "CateNickNameGirl"}};
    for (int i = 0; i < 2; ++i) {
        lovers::ShowPartner(FindDlgCtl(avatars[i][0]), partners[i].record);
        familydlg::SetLabel(FindDlgCtl(avatars[i][1]), partners[i].name);
    }
    BindHandlers();
    // Disabled before the test below, so a later certificate that may not be edited takes the
    // button away again.
    EnableCtl(FindDlgCtl("CateModifyBtn"), false);
    EnterReadOnly();
    const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = familydlg::Own();
    // Editing needs the viewed name to be the player's own and the certificate mode to be 0.
    if (players && own && players->m_viewedName == own->m_name && players->m_certificateMode == 0)
        EnableCtl(FindDlgCtl("CateModifyBtn"), true);
}

void CCertificateDlg::BindHandlers()
{
    // A second certificate keeps the handlers of the first.
    if (m_bound)
        return;
    // Set once and not cleared again, so the bindings last as long as the dialog.
    m_bound = true;
    for (const char* name : {"CateEdtLoversName", "CateEdtContent"})
        if (Ctl2D::CCtlEdit* edit = cd::EditBox(name))
            edit->ChangeHandlers().Add(MakeDelegate(this, &CCertificateDlg::OnTextChanged));
    BindClick("CateAcceptBtn", MakeDelegate(this, &CCertificateDlg::OnAccept));
    BindClick("CateModifyBtn", MakeDelegate(this, &CCertificateDlg::OnModify));
    BindClick("CateQuitBtn", MakeDelegate(this, &CCertificateDlg::OnQuit));
}

// Quit and Accept take turns: this state shows Quit and locks both boxes, and OnModify does the
// reverse. A control added to one of the two methods needs its counterpart in the other.
void CCertificateDlg::EnterReadOnly()
{
    ShowCtl(FindDlgCtl("CateQuitBtn"), true);
    ShowCtl(FindDlgCtl("CateAcceptBtn"), false);
    for (const char* name : {"CateEdtLoversName", "CateEdtContent"})
        if (Ctl2D::CCtlEdit* edit = cd::EditBox(name)) {
            EnableCtl(edit, false);
            edit->m_textColour = kReadOnlyColour;
        }
}

void CCertificateDlg::OnModify(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(FindDlgCtl("CateQuitBtn"), false);
    ShowCtl(FindDlgCtl("CateAcceptBtn"), true);
    for (const char* name : {"CateEdtLoversName", "CateEdtContent"})
        if (Ctl2D::CCtlEdit* edit = cd::EditBox(name)) {
            EnableCtl(edit, true);
            edit->m_textColour = kEditColour;
        }
}

// Bound to both boxes, and a change in either one filters and cuts both.
void CCertificateDlg::OnTextChanged(int, Ctl2D::ICtlInput*, int)
{
    CChatFilter filter;
    // The limits are field sizes with the terminator, so 19 bytes of name and 299 of vow can
    // remain.
    const std::pair<const char*, size_t> boxes[] = {{"CateEdtLoversName", kCoupleNameField}, {"CateEdtContent", kVowField}};
    for (const auto& [name, field] : boxes)
        if (Ctl2D::CCtlEdit* edit = cd::EditBox(name)) {
            const std::string text = edit->GetText();
            std::string filtered;
            filter.FilterText(filtered, text.c_str());
            // The cut comes after the filter, so the limit holds for the final text even if
            // filtering changed its length.
            cd::SetEditText(edit, cd::Fit(filtered, field));
        }
}

void CCertificateDlg::OnAccept(int, Ctl2D::ICtlInput*, int)
{
    Ctl2D::CCtlEdit* nameBox = cd::EditBox("CateEdtLoversName");
    Ctl2D::CCtlEdit* vowBox = cd::EditBox("CateEdtContent");
    const std::string typed = nameBox ? nameBox->GetText() : std::string();
    // A missing box counts as an empty text, and the request is still sent.
    const std::string vow = vowBox ? vowBox->GetText() : std::string();
    CChatFilter filter;
    std::string name;
    filter.FilterText(name, typed.c_str());
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->RequestCoupleCertificate(cd::Fit(name, kCoupleNameField).c_str(), cd::Fit(vow, kVowField).c_str());
    // The boxes lock as soon as the request is made. The answer comes later in OnEditAck, which
    // only reports it.
    EnterReadOnly();
}

void CCertificateDlg::OnQuit(int, Ctl2D::ICtlInput*, int)
{
    Close();
}

// Results 0 and 2 show a text and keep the dialog open, 1 also closes it, and other values do
// nothing.
void CCertificateDlg::OnEditAck(CMsg& msg)
{
    CBodyReader r(msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok()) {
        DataLogWarning(cd::kSource, "CCertificateDlg::OnEditAck", "an answer without its result changes nothing");
        return;
    }
    switch (result) {
    case 0: familydlg::ShowError("修改成功"); break;
    case 1:
        familydlg::ShowError("数据库错误");
        Close();
        break;
    case 2: familydlg::ShowError("修改失败"); break;
    default: break;
    }
}
