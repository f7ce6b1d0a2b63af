/*
 * Carries one split from opening to result. Create binds the controls, loads the text table and
 * fills the display; the Depart click then sends the item id, and the server's answer decides how
 * the dialog ends. A refused or unreadable answer closes it without a message, while a success
 * shows the gained materials first. Parsing the table and wording the gain are left to the
 * avtdepart functions.
 */
#include "dialog/wardrobe/AvtDepartDlg.h"

#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/lists/CtlReportList.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/wardrobe/WardrobeRules.h"
#include "net/Msg.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/files/ReadDataFile.h"
#include "ui/QelUIMgr.h"

namespace avtdepartdlg {
constexpr int kNoticeClose = 1;
// The answer lists three materials.
constexpr int kGainEntries = 3;

void StyleLabel(Ctl2D::CCtlBase* control, const char* text)
{
    // A control that is missing or is no label is left alone.
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(control);
    if (!label)
        return;
    label->SetText(text);
    label->SetTextColor(CAvtDepartDlg::kTextColour);
    label->SetShadowColor(CAvtDepartDlg::kShadowColour);
    label->SetShadowMode(CAvtDepartDlg::kShadowMode);
}
} // namespace avtdepartdlg

namespace adl = avtdepartdlg;

CAvtDepartDlg::CAvtDepartDlg(int32_t itemId, std::vector<CBagItem> items, int32_t itemIndex)
    : m_itemId(itemId), m_itemIndex(itemIndex), m_items(std::move(items))
{
}

CAvtDepartDlg::~CAvtDepartDlg()
{
    if (IsCreated())
        ReleaseOwnDialogLayer();
}

void CAvtDepartDlg::Create()
{
    // The order matters: FillDialog writes into the controls found by BindControls and reads the
    // table loaded just before it.
    m_bClosed = 0;
    BindControls();
    LoadDepartTable();
    FillDialog();
}

void CAvtDepartDlg::BindControls()
{
    LoadDialogLayout(kLayout);
    m_pShow = FindDlgCtl("AvtDepartShow");
    m_pName = FindDlgCtl("AvtName");
    m_pTerm = FindDlgCtl("TimeLimit");
    m_pTexts = FindDlgCtl("AvtItemList");
    m_pDepart = FindDlgCtl("Depart");
    m_pBack = FindDlgCtl("Back");
    coupledlg::Bind(m_pDepart, Ctl2D::kOnClick, Ctl2D::MakeDelegate(this, &CAvtDepartDlg::OnDepart));
    // The cast to the base gives the delegate an object of the class that OnBtnClose is taken
    // from.
    coupledlg::Bind(m_pBack, Ctl2D::kOnClick, Ctl2D::MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
}

void CAvtDepartDlg::LoadDepartTable()
{
    SetCurrentPackage("Datas.bin");
    std::vector<uint8_t> bytes;
    // On failure m_table stays empty. DepartText then returns empty strings, so the dialog still
    // opens, with four blank rows.
    if (!ReadDataFile(kTableFile, bytes)) {
        itembag::Log(LOG_WARNING, __LINE__, "CAvtDepartDlg::LoadDepartTable", "AvatarDepart.txt does not open");
        return;
    }
    m_table = avtdepart::ParseDepartTable(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void CAvtDepartDlg::FillDialog()
{
    const int line = avtdepart::DepartLineOfPart(wardrobe::PartOfItem(m_itemId));
    if (auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(m_pTexts)) {
        list->DeleteAllItems();
        list->UpdateScrollRange();
        for (int field = 1; field <= avtdepart::kShownFields; ++field) {
            const std::string text = avtdepart::DepartText(m_table, line, field);
            const int32_t row = list->InsertItem(text.c_str(), 0);
            // A negative row means that nothing was inserted, so there is nothing to colour.
            if (row >= 0)
                list->SetItemColor(row, 0, kRowColour);
        }
    }
    if (auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(m_pShow))
        show->ShowItem(m_itemId, 0);
    std::string name;
    // The index comes from the caller and defaults to -1 in the class, so both ends are checked
    // before use. When it fails, the name stays empty, but the preview still works because it uses
    // the item id.
    if (m_itemIndex >= 0 && static_cast<size_t>(m_itemIndex) < m_items.size())
        name = m_items[static_cast<size_t>(m_itemIndex)].name;
    else
        itembag::Log(LOG_WARNING, __LINE__, "CAvtDepartDlg::FillDialog", "the item index is outside the list");
    adl::StyleLabel(m_pName, name.c_str());
    adl::StyleLabel(m_pTerm, kTermText);
}

void CAvtDepartDlg::OnNetMsg(CMsg* msg)
{
    if (msg && msg->GetID() == kMsgDepartAck)
        OnDepartAck(msg);
}

void CAvtDepartDlg::OnDepart(int, Ctl2D::ICtlInput*, int)
{
    CMsg request(kMsgDepart);
    // The item id is the whole request; the list and the index serve the display alone.
    request.Write(m_itemId);
    itembag::SendMsg(request, 1);
}

void CAvtDepartDlg::OnDepartAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    // The error test is needed beside the result: a message too short to hold a result could leave
    // the initial 0, which would read as success.
    if (msg->HasError() || result != 0) {
        Close();
        return;
    }
    std::vector<avtdepart::SGain> gains;
    // Each entry takes two bytes, a material and a count. With 4 bytes left, two entries are read,
    // the loop stops and the warning below is logged; the two gains are still shown.
    for (int i = 0; i < adl::kGainEntries && msg->GetRemaining() >= 2; ++i) {
        avtdepart::SGain gain{};
        msg->Read(gain.material);
        msg->Read(gain.count);
        gains.push_back(gain);
    }
    if (gains.size() < adl::kGainEntries)
        itembag::Log(LOG_WARNING, __LINE__, "CAvtDepartDlg::OnDepartAck", "the answer ends before its three materials");
    ShowGain(avtdepart::GainText(gains));
    Close();
}

void CAvtDepartDlg::ShowGain(const std::string& gain)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    // Without the UI manager the gain goes unshown, and OnDepartAck closes the dialog all the
    // same.
    if (!ui)
        return;
    ui->ShowNotice(adl::kNoticeClose, 0, 0, 0);
    const std::string text = "恭喜获得\n " + gain;
    ui->SetNoticeText(text.c_str());
}
