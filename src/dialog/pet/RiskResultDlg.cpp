/*
 * Shows the finds of a pet's adventure one by one. The constructor stores the ids and a clamped
 * count; Create binds the controls and shows find 0, and a click on "next" shows the find at
 * m_next, then advances it. The two buttons change places once the last find is on screen.
 * ShowItem takes the picture from the pet dress table and the name from the fixed table here.
 */
#include "dialog/pet/RiskResultDlg.h"

#include <algorithm>
#include <iterator>

#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/DressTable.h"
#include "dialog/DlgControls.h"
#include "dialog/popups/PopupSupport.h"
#include "sound/SoundMgr.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "ui/PicFolder.h"

namespace {

struct SRiskFind {
    int32_t id;
    const char* name;
};

constexpr SRiskFind kFinds[] = {
    {101127, "浮云碎片"},   {101133, "质感绒布"},   {101136, "神奇药水"},   {101139, "轻便粉末"},
    {101142, "幻影粉末"},   {1090000, "普通饼干!"}, {1090001, "高级饼干!"}, {1090002, "营养饼干!"},
    {1090004, "奶酪"},      {1090900, "小钱袋!"},   {1090901, "大钱夹!"},   {1090902, "宝盒!"},
};
static_assert(std::size(kFinds) == 12);

void LogBadCount(int count)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\dialog\\pet\\RiskResultDlg", __LINE__, "CRiskResultDlg::CRiskResultDlg",
                   ("an adventure result of " + std::to_string(count) + " items is shown as 1..5").c_str());
}

} // namespace

const char* RiskFindName(int32_t itemId)
{
    // The result points at a string literal, so it stays valid after the call.
    for (const SRiskFind& find : kFinds)
        if (find.id == itemId)
            return find.name;
    return nullptr;
}

CRiskResultDlg::CRiskResultDlg(int count, int32_t item1, int32_t item2, int32_t item3, int32_t item4, int32_t item5)
    : CLobbyRoomDlgBase(EEffects::Turning), m_items{item1, item2, item3, item4, item5}
{
    // Fade and scale opening.
    SetEffects(1, 1, 0);
    // The clamp keeps an index below m_count inside m_items: a count of 0 becomes 1 and 9 becomes
    // 5.
    m_count = std::clamp(count, 1, kMaxItems);
    if (m_count != count)
        LogBadCount(count);
}

void CRiskResultDlg::Create()
{
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    m_nextButton = BindClick("next", Ctl2D::MakeDelegate(this, &CRiskResultDlg::OnBtnNext));
    m_ok = BindClick("ok", Ctl2D::MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    m_name = FindDlgCtl("ItemName");
    m_picture = FindDlgCtl("ItemEquipped1");
    ShowCtl(m_ok, false);
    // A single find gets no "next" click, so the exchange of buttons that OnBtnNext does has to
    // happen here.
    if (m_count == 1) {
        ShowCtl(m_nextButton, false);
        ShowCtl(m_ok, true);
    }
    ShowItem(0);
    m_next = 1;
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(kSound, 0, false);
}

void CRiskResultDlg::OnBtnNext(int, Ctl2D::ICtlInput*, int)
{
    // Past the last find there is nothing to show: "next" is hidden by then, and a late click
    // changes nothing.
    if (m_next >= m_count)
        return;
    ShowItem(m_next);
    // With three finds the first click shows index 1; the second shows index 2, and 2 + 1 == 3
    // brings up "ok".
    if (m_next + 1 == m_count) {
        ShowCtl(m_nextButton, false);
        ShowCtl(m_ok, true);
    }
    ++m_next;
}

void CRiskResultDlg::ShowItem(int index)
{
    const int32_t id = GetItem(index);
    if (auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(m_picture)) {
        show->SetPicture("");
        // The picture is looked up under the folder when it is made; the dialog's folder stays.
        const std::string previous = Ctl2D::GetCurPicFolder();
        Ctl2D::SetCurPicFolder(kPictureFolder);
        SetCurrentPackage("Datas\\daoju.bin");
        show->SetPicture(GetPetDressTable().FindPetOrEmpty(id).m_strShowFile.c_str());
        ResetCurrentPackage();
        Ctl2D::SetCurPicFolder(previous);
    }
    // An id without a table row leaves the previous label text in place, though the picture has
    // already changed.
    if (const char* name = RiskFindName(id))
        popups::SetText(m_name, name);
}
