/*
 * Shows customer kinds page by page and one selected kind in detail. CreateControls loads the
 * table of needed values and then requests the list; OnCustomerListAck records which kinds the
 * answer names and opens page 0. From there each page change goes through GoToPage, which redraws
 * the places and selects the first one, while a click on a place goes straight to SelectSlot.
 * Values and levels are not kept here: KindAt looks them up in the screen's map each time, so the
 * screen has to update its records before this dialog handles the answer.
 */
#include "dialog/superstar/SuperStarCustomerDlg.h"

#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/buttons/CtlButton.h"
#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "data/TableLines.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/superstar/SuperStarData.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "net/Msg.h"
#include "state/superstar/StateSuperStar.h"
#include "system/files/Package.h"
#include "system/files/ResourceMgr.h"
#include "ui/PicFolder.h"

using Ctl2D::MakeDelegate;
using C = CSuperStarCustomerDlg;

namespace customerdlg {

constexpr const char* kCustomerSource = ".\\dialog\\superstar\\SuperStarCustomerDlg";
// Three 32-bit numbers: kind number, value and purchase level, as OnCustomerListAck reads them.
constexpr size_t kKindRecordSize = 12;
constexpr uint32_t kBarTextColour = 0xFFFFFFFFu;
constexpr float kFigureScale = 1.3f;

void CustomerLog(const char* function, const std::string& text) { coupledlg::Log(kCustomerSource, function, text); }

Ctl2D::CCtlBase* SlotCtl(const char* format, int k) { return coupledlg::Ctl(format, k); }

void HighlightBox(Ctl2D::CCtlBase* control, bool on)
{
    if (auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(control))
        box->SetCheck(on);
}

Ctl2D::CCtlProgressBar* BarCtl(Ctl2D::CCtlBase* control) { return dynamic_cast<Ctl2D::CCtlProgressBar*>(control); }

// Shows progress as "value/needed", for example "30/100" with the bar at 30 of 100. The range is
// set first so that the position is applied to the new range, not to that of the kind shown
// before.
void SetNeededBar(Ctl2D::CCtlBase* control, int32_t value, int32_t needed)
{
    Ctl2D::CCtlProgressBar* bar = BarCtl(control);
    if (!bar)
        return;
    bar->SetRange(0, needed);
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d", value, needed);
    bar->SetText(text);
    bar->SetPos(value);
}

// The waiting motion, loaded from the customers' motion package.
IResource* WaitingMotion()
{
    // The current package is shared state, so it is reset before returning, whether or not a clip
    // was loaded.
    SetCurrentPackage("Datas\\CustomerMotion.bin");
    CResourceMgr* resources = CResourceMgr::Get();
    IResource* clip = resources ? resources->LoadMotion(C::kWaitMotion) : nullptr;
    ResetCurrentPackage();
    return clip;
}

// A figure of the kind, owned by the view that shows it (each view a model of its own).
bool ShowKindFigure(Ctl2D::CCtlBase* control, int32_t number, float viewY)
{
    auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(control);
    if (!show)
        return false;
    SetCurrentPackage("Datas\\customeravatar.bin");
    CAvatarModel* model = CreateCustomerAvatar(number);
    // Reset before WaitingMotion runs below, because that function selects a package of its own
    // and resets it again.
    ResetCurrentPackage();
    if (!model) {
        CustomerLog("CSuperStarCustomerDlg::ShowKindFigure", "customer kind " + std::to_string(number) + " builds no model");
        // Without a model the view is emptied, so a figure from an earlier page or selection does
        // not stay under the new place.
        show->ClearModels();
        return false;
    }
    model->SetScale(kFigureScale, kFigureScale, kFigureScale);
    show->SetAvatarWithWings(model);
    show->m_fZoom = C::kViewZoom;
    show->SetCamera(0.0f, viewY, 0.0f);
    model->PlayOwnedMotion(WaitingMotion(), 1, false);
    return true;
}

} // namespace customerdlg
using namespace customerdlg;

// The map is held by pointer, not copied: what the screen changes in it shows at the next lookup.
CSuperStarCustomerDlg::CSuperStarCustomerDlg(const std::map<int32_t, CustomerKind>* kinds) : m_stateKinds(kinds) {}

CSuperStarCustomerDlg::~CSuperStarCustomerDlg()
{
    if (m_bCreated)
        ReleaseDialogLayer();
}

void CSuperStarCustomerDlg::InitNet()
{
    SetHandler(kMsgKindsAck, &C::OnCustomerListAck);
    SetEffects(1, 1, 1);
}

void CSuperStarCustomerDlg::CreateControls()
{
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    BindClick("Close", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    BindClick("Pre_Btn", MakeDelegate(this, &C::OnPrevPage));
    BindClick("Next_Btn", MakeDelegate(this, &C::OnNextPage));
    for (int k = 0; k < kSlots; ++k)
        BindClick(coupledlg::Named("Customer_Btn_%d", k).c_str(), MakeDelegate(this, &C::OnCustomerSelect));
    for (int p = 0; p < kPages; ++p)
        BindClick(coupledlg::Named("Page_%d", p).c_str(), MakeDelegate(this, &C::OnPageTab));
    coupledlg::TextColour(FindDlgCtl("Pro_CustomerLevel"), kBarTextColour);
    for (int k = 0; k < kSlots; ++k)
        coupledlg::TextColour(SlotCtl("Pro_CustomerLv_%d", k), kBarTextColour);
    coupledlg::SetText(FindDlgCtl("Lab_CustomerName"), "");
    HighlightBox(SlotCtl("Customer_Btn_%d", 0), true);
    HighlightBox(SlotCtl("Page_%d", 0), true);
    for (const char* name : {"CD_Lab", "Film_Lab", "Magazine_Lab"})
        ShowCtl(FindDlgCtl(name), false);
    // Loaded before the request goes out, so the needed values are ready when the answer draws the
    // bars.
    LoadCustomerInfo();
    CMsg msg;
    msg.ID(kMsgKinds);
    coupledlg::Send(msg, 1);
}

void CSuperStarCustomerDlg::LoadCustomerInfo()
{
    m_table.clear();
    std::string text;
    // The table was cleared above, so a failed read leaves it empty: Needed then returns 0 and
    // ShowSlotLevels leaves the bars reset.
    if (ReadPackageTable(kTable, text))
        ParseCustomerInfo(text.data(), text.size());
    else
        CustomerLog("CSuperStarCustomerDlg::LoadCustomerInfo", std::string("no ") + kTable + ": no kind has a needed value");
}

// A row's position is its kind number: the first line passed in belongs to kind 0, the next to
// kind 1. The order of lines in the table therefore matters. Numbers missing from a short line
// stay 0, the row's initial value.
void CSuperStarCustomerDlg::ParseCustomerInfo(const char* data, size_t size)
{
    m_table.clear();
    ForEachTableLine(data, size, [this](const char* line) {
        CustomerLevelRow row;
        std::sscanf(line, "%d %d %d", &row.needed[0], &row.needed[1], &row.needed[2]);
        m_table.push_back(row);
    });
}

int32_t CSuperStarCustomerDlg::Needed(int32_t number, int32_t level) const
{
    if (number < 0 || size_t(number) >= m_table.size() || level < 1 || level > 4)
        return 0;
    // With a row of 100, 200, 300, level 1 needs 100, level 2 needs 200, and levels 3 and 4 both
    // need 300.
    return m_table[size_t(number)].needed[level >= 3 ? 2 : level - 1];
}

// A kind counts as present only if the last accepted answer named it and the screen's map has a
// record under that key carrying the same number. Before the first answer m_kinds is empty, so
// each place is drawn as empty. Callers have to handle null.
const CustomerKind* CSuperStarCustomerDlg::KindAt(int32_t number) const
{
    if (!m_stateKinds || !m_kinds.count(number))
        return nullptr;
    const auto& kinds = *m_stateKinds;
    auto it = kinds.find(number);
    return it != kinds.end() && it->second.number == number ? &it->second : nullptr;
}

void CSuperStarCustomerDlg::OnCustomerListAck(CMsg* msg)
{
    int32_t result = -1;
    msg->Read(result);
    if (msg->HasError() || result != 0) {
        coupledlg::Notice(1, "未知错误");
        return;
    }
    uint32_t count = 0;
    msg->Read(count);
    if (msg->HasError()) {
        CustomerLog("CSuperStarCustomerDlg::OnCustomerListAck", "a body without its count");
        return;
    }
    // The count comes from the message, so it is limited to the whole records that are left: with
    // 30 bytes remaining, at most 2 records are read whatever the count says.
    const size_t fits = msg->GetRemaining() / kKindRecordSize;
    if (count > fits) {
        CustomerLog("CSuperStarCustomerDlg::OnCustomerListAck",
            "count " + std::to_string(count) + " past the body: " + std::to_string(fits) + " read");
        count = uint32_t(fits);
    }
    m_kindCount = int32_t(count);
    // Cleared only after the result and count were read, so a failed answer leaves the earlier set
    // in place.
    m_kinds.clear();
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t number = 0, value = 0, level = 0;
        msg->Read(number);
        msg->Read(value);
        // Value and level are read to move on to the next record; the figures displayed come from
        // the screen's map through KindAt.
        msg->Read(level);
        if (number >= uint32_t(kSlots * kPages))
            CustomerLog("CSuperStarCustomerDlg::OnCustomerListAck", "kind " + std::to_string(number) + " is kept but has no place");
        // Keys are signed, so a number that does not fit int32_t is dropped. Repeated numbers
        // collapse in the set, although m_kindCount still counts each record.
        if (number <= 0x7FFFFFFFu)
            m_kinds.insert(int32_t(number));
    }
    GoToPage(0);
}

void CSuperStarCustomerDlg::ShowCustomerPage(int page)
{
    if (!CPlayerInfoMgr::Get() || !CPlayerInfoMgr::Get()->GetOwnInfo())
        return;
    for (int k = 0; k < kSlots; ++k) {
        // Kind numbers run on across pages: slot 3 of page 2 is kind 2 * 10 + 3 = 23.
        const int32_t n = page * kSlots + k;
        Ctl2D::CCtlBase* view = SlotCtl("Customer_%d", k);
        if (auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(view))
            show->ClearModels();
        Ctl2D::CCtlBase* seat = SlotCtl("CustomerPic_%d", k);
        if (!KindAt(n)) {
            if (auto* picture = dynamic_cast<Ctl2D::CCtlStatic*>(seat)) {
                const Ctl2D::CPicFolderScope root("");
                picture->SetAnimationName(kEmptySeat);
            }
            ShowCtl(seat, true);
            ShowCtl(view, false);
            // An empty place shows its seat picture in place of the figure, and its button is
            // disabled so it is not offered for selection.
            EnableCtl(SlotCtl("Customer_Btn_%d", k), false);
            continue;
        }
        ShowKindFigure(view, n, 0.0f);
        ShowCtl(view, true);
        ShowCtl(seat, false);
        EnableCtl(SlotCtl("Customer_Btn_%d", k), true);
    }
}

void CSuperStarCustomerDlg::OnCustomerSelect(int, Ctl2D::ICtlInput* sender, int)
{
    const int slot = TrailingNumber(sender);
    SelectSlot(slot);
}

// Clears the product labels and all button highlights first, then builds the detail from the kind
// at this slot of the current page. A slot out of range, such as a number that could not be read
// from the sender, stops after the clearing and leaves m_selected unchanged.
void CSuperStarCustomerDlg::SelectSlot(int slot)
{
    for (const char* name : {"CD_Lab", "Film_Lab", "Magazine_Lab"})
        ShowCtl(FindDlgCtl(name), false);
    ShowSlotLevels();
    for (int k = 0; k < kSlots; ++k)
        HighlightBox(SlotCtl("Customer_Btn_%d", k), false);
    if (slot < 0 || slot >= kSlots)
        return;
    m_selected = slot;
    HighlightBox(SlotCtl("Customer_Btn_%d", slot), true);
    const int32_t n = slot + m_page * kSlots;
    const CustomerKind* kind = KindAt(n);
    if (!kind)
        return;
    ShowKindFigure(FindDlgCtl("Customer_Avt"), n, kDetailViewY);
    ShowCustomerDetail(slot);
    ShowCtl(FindDlgCtl("CD_Lab"), true);
    // Products add up with the level: 1 and 2 show the CD alone, 3 adds the film, 4 adds the
    // magazine.
    if (kind->purchaseLevel >= 3)
        ShowCtl(FindDlgCtl("Film_Lab"), true);
    if (kind->purchaseLevel >= 4)
        ShowCtl(FindDlgCtl("Magazine_Lab"), true);
    std::string name;
    if (CSuperStarData* data = CSuperStarData::Get(); data && data->GetCustomerName(n, name))
        coupledlg::SetText(FindDlgCtl("Lab_CustomerName"), name);
}

void CSuperStarCustomerDlg::ShowSlotLevels()
{
    for (int k = 0; k < kSlots; ++k) {
        const int32_t n = m_page * kSlots + k;
        coupledlg::SetText(SlotCtl("CustomerLv_%d", k), "");
        // Each bar is reset before the lookup, so places without a kind do not keep the figures of
        // the page before.
        if (Ctl2D::CCtlProgressBar* bar = BarCtl(SlotCtl("Pro_CustomerLv_%d", k))) {
            bar->SetPos(0);
            bar->SetText(" ");
        }
        const CustomerKind* kind = KindAt(n);
        // A kind without a table row keeps its bar reset.
        if (kind && kind->purchaseLevel >= 1 && kind->purchaseLevel <= 4 && size_t(n) < m_table.size())
            SetNeededBar(SlotCtl("Pro_CustomerLv_%d", k), kind->value, Needed(n, kind->purchaseLevel));
    }
}

void CSuperStarCustomerDlg::ShowCustomerDetail(int slot)
{
    const int32_t n = m_page * kSlots + slot;
    const CustomerKind* kind = KindAt(n);
    if (!kind || kind->purchaseLevel < 1 || kind->purchaseLevel > 4)
        return;
    char text[32];
    std::snprintf(text, sizeof text, "%s %d", "LV", kind->purchaseLevel);
    coupledlg::SetText(FindDlgCtl("PlayerLevel"), text);
    SetNeededBar(FindDlgCtl("Pro_CustomerLevel"), kind->value, Needed(n, kind->purchaseLevel));
}

void CSuperStarCustomerDlg::GoToPage(int page)
{
    // Set before the drawing calls, because SelectSlot, ShowSlotLevels and ShowCustomerDetail
    // compute kind numbers from m_page.
    m_page = page;
    for (int p = 0; p < kPages; ++p)
        HighlightBox(SlotCtl("Page_%d", p), p == page);
    HighlightBox(SlotCtl("Customer_Btn_%d", 0), true);
    ShowCustomerPage(page);
    SelectSlot(0);
}

void CSuperStarCustomerDlg::OnPrevPage(int, Ctl2D::ICtlInput*, int)
{
    if (m_page > 0)
        GoToPage(m_page - 1);
}

void CSuperStarCustomerDlg::OnNextPage(int, Ctl2D::ICtlInput*, int)
{
    // With six pages the last step goes from page 4 to page 5; on page 5 the button does nothing.
    if (m_page <= kPages - 2)
        GoToPage(m_page + 1);
}

void CSuperStarCustomerDlg::OnPageTab(int, Ctl2D::ICtlInput* sender, int)
{
    const int page = TrailingNumber(sender);
    if (page >= 0 && page < kPages)
        GoToPage(page);
}
