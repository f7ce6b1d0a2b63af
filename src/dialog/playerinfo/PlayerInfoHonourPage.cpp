// The card's honour window: the shown player's completed badges in a grid of 3 x 7 under a scroll
// bar, the badges he wears in 5 to 7 equip slots (the panel picture follows his slot count), the
// chosen badge's name, description and progress, and on one's own card putting a badge on or
// taking it off (14002; the answer 14003 is in PlayerInfoHonours.cpp).
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/playerinfo/PlayerInfoPageUi.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"

using pinfo_ui::Tick;

namespace {

constexpr int kGridCells = CPlayerInformationDlg::kHonourRows * CPlayerInformationDlg::kHonourColumns;
// The manager's lists of a player's badges: worn and completed.
constexpr int kWornList = 1, kCompletedList = 2, kProgressList = 0;
constexpr const char* kSlotTip = "如果同时装备称号、成就图标、徽章图标，则优先显示徽章图标";
constexpr const char* kPanelTip = "商城购买扩充卡可以扩充装备栏";

// Turns a running cell index into a control name with the row first and the column second. Index 0
// gives 0 and 0; index kHonourColumns, the first cell of the second row, gives 1 and 0.
std::string CellName(const char* format, int cell)
{
    char name[40];
    std::snprintf(name, sizeof(name), format, cell / CPlayerInformationDlg::kHonourColumns,
                  cell % CPlayerInformationDlg::kHonourColumns);
    return name;
}

std::string SlotName(const char* format, int slot)
{
    char name[40];
    std::snprintf(name, sizeof(name), format, slot);
    return name;
}

// The equip panel of each slot count: picture, frame (x, y, width, height) and slot positions.
struct SEquipPanel {
    const char* picture;
    int frame[4];
    // Panels with fewer slots leave the remaining positions at 0. LayoutEquipSlots does not read
    // those, since it hides every slot from the count on.
    int slotX[CPlayerInformationDlg::kHonourSlotsMax];
};
// Indexed by slot count minus 5, so a count of 6 picks the second panel. The count must be checked
// against 5..7 before it is used here.
const SEquipPanel kEquipPanels[3] = {
    {"PlayerInformationDlg\\HonourDlgEquip5Panel.an", {45, 95, 304, 100}, {-1, 53, 108, 162, 216}},
    {"PlayerInformationDlg\\HonourDlgEquip6Panel.an", {25, 95, 284, 100}, {-1, 46, 93, 139, 186, 233}},
    {"PlayerInformationDlg\\HonourDlgEquip7Panel.an", {25, 95, 284, 100}, {-1, 46, 93, 139, 186, 233, 281}},
};

// Accepts null, so the result of a control lookup can be passed in unchecked.
void Place(Ctl2D::CCtlBase* control, int x, int y)
{
    if (!control)
        return;
    control->m_x = float(x);
    control->m_y = float(y);
}

CPlayerInfoMgr* Players() { return CPlayerInfoMgr::Get(); }

} // namespace

// Prepares the honour window once: binds the buttons, hides the window, empties the detail area
// and the cell records, sets the scroll range and asks for the player's badges where the manager
// knows him. The badges themselves are drawn later, when OnHonourShowClick opens the window.
void CPlayerInformationDlg::CreateHonourPage()
{
    using Ctl2D::MakeDelegate;
    LoadHonourTable();
    // Attaches a click handler and, when one is given, a tip. A control missing from the layout is
    // passed over, so the rest of the page still works; a null tip leaves the control's own tip
    // text alone.
    auto bind = [this](const char* name, const char* tip, void (CPlayerInformationDlg::*handler)(int, Ctl2D::ICtlInput*, int)) {
        Ctl2D::CCtlBase* control = Ctl(name);
        if (!control)
            return;
        if (tip)
            control->SetTipText(tip);
        control->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, handler));
    };
    bind("BtnCertificateDlg", "情侣登记证", &CPlayerInformationDlg::OnCertificateDlgClick);
    bind("BtnBangleDlg", "双生情缘", &CPlayerInformationDlg::OnBangleDlgClick);
    bind("BtnVipSystem", "VIP", &CPlayerInformationDlg::OnVipSystemClick);
    // The VIP button's state, between the VIP button and the honour window's.
    CMsg vip(kMsgVipState);
    vip << m_shownName;
    Send(vip, 1);
    bind("BtnHonourShow", "徽章系统", &CPlayerInformationDlg::OnHonourShowClick);
    bind("Btn_HonourClose", nullptr, &CPlayerInformationDlg::OnHonourCloseClick);
    for (const char* panel : {"Win_Equip7", "Lab_Equip7Panel"})
        if (Ctl2D::CCtlBase* control = Ctl(panel))
            control->SetTipText(kPanelTip);
    ShowCtl(Ctl("playerHonour"), false);
    if (auto* window = dynamic_cast<Ctl2D::CCtlStatic*>(Ctl("playerHonour"))) {
        window->SetNeedScrollWheel(1);
        window->EnableScrollWheel(true);
    }
    EnableCtl(Ctl("WinPlayerInfo"), true);
    pinfo_ui::SetLabel(Ctl("HonourName"), "");
    pinfo_ui::SetLabel(Ctl("HonourDesc"), "");
    if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl("Pro_HonourPlan")))
        bar->SetPos(0);
    bind("Btn_HonourEquip", kSlotTip, &CPlayerInformationDlg::OnHonourEquipClick);
    bind("Btn_HonourUnlade", kSlotTip, &CPlayerInformationDlg::OnHonourUnladeClick);
    EnableCtl(Ctl("Btn_HonourEquip"), false);
    EnableCtl(Ctl("Btn_HonourUnlade"), false);
    if (auto* scroll = dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("Scr_HonourList")))
        scroll->m_scrollHandlers.Add(MakeDelegate(this, &CPlayerInformationDlg::OnHonourListScroll));
    // Id 0 marks an empty cell; the click handler and GetHonourOfCell rely on that.
    for (SHonourCell& cell : m_honourCells)
        cell = {};
    // The name is a temporary that lives until bind returns, which is long enough because bind
    // uses it for the lookup alone.
    for (int cell = 0; cell < kGridCells; ++cell)
        bind(CellName("Btn_HonourItem_%d_%d", cell).c_str(), nullptr, &CPlayerInformationDlg::OnHonourItemClick);
    for (int slot = 0; slot < kHonourSlotsMax; ++slot)
        bind(SlotName("Btn_Equip7Item_%d", slot).c_str(), nullptr, &CPlayerInformationDlg::OnEquip7ItemClick);
    // Ten rows of scrolling over the 21 cells.
    if (auto* scroll = dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("Scr_HonourList"))) {
        // The first term is 0, as the cell count is subtracted from itself, so the range is
        // 0..kHonourScrollRows. OnHonourListScroll rejects positions outside the same bounds.
        scroll->SetRange(0, (kGridCells - kGridCells) / kHonourColumns + kHonourScrollRows);
        scroll->SetPos(scroll->GetPos());
    }
    // The shown player's badges, when the manager knows him with his extra information (the
    // record has no field of that name: its first extra value stands for it).
    CPlayerInfoMgr* players = Players();
    const CPlayerInfo* known = players ? players->FindPlayer(m_shownName.c_str()) : nullptr;
    if (known && known->m_extraValue1 != 0)
        players->RequestPlayerExtra(m_shownName.c_str());
}

// Opens the window and disables the card behind it until OnHonourCloseClick enables it again. The
// page is refilled on each opening, so badges that reached the manager in the meantime show up.
// The scroll row is not reset and carries over from the last time.
void CPlayerInformationDlg::OnHonourShowClick(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("playerHonour"), true);
    EnableCtl(Ctl("WinPlayerInfo"), false);
    RefreshHonourPage();
}

void CPlayerInformationDlg::OnHonourCloseClick(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("playerHonour"), false);
    EnableCtl(Ctl("WinPlayerInfo"), true);
}

// Returns the detail area to the state without a chosen badge. Setting m_selectedHonour to 0
// matters beyond the display: SendBadgeEquip sends nothing while it is 0.
void CPlayerInformationDlg::ClearHonourDetail()
{
    pinfo_ui::SetLabel(Ctl("HonourName"), "");
    pinfo_ui::SetLabel(Ctl("HonourDesc"), "");
    if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl("Pro_HonourPlan")))
        bar->SetPos(0);
    EnableCtl(Ctl("Btn_HonourEquip"), false);
    EnableCtl(Ctl("Btn_HonourUnlade"), false);
    m_selectedHonour = 0;
}

// Redraws the whole window: the detail is cleared, the slot count settled, the panel fitted to it,
// then slots and grid are filled. m_pShown must point to the shown player, since the manager is
// asked by his name.
void CPlayerInformationDlg::RefreshHonourPage()
{
    ClearHonourDetail();
    CPlayerInfoMgr* players = Players();
    int32_t count = 5;
    // Set again on failure, because the failed call may have written to count.
    if (!players || !players->GetHonourSlotCount(m_pShown->m_name, count))
        count = 5;
    if (count < 5 || count > kHonourSlotsMax) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::RefreshHonourPage",
                             "equip slot count " + std::to_string(count) + " outside 5..7; 5 shown");
        count = 5;
    }
    // From here on count lies in 5..7, which LayoutEquipSlots also needs for the same index: 5
    // gives panel 0 and 7 gives panel 2.
    const SEquipPanel& panel = kEquipPanels[count - 5];
    SetPic("Win_Equip7", panel.picture);
    if (Ctl2D::CCtlBase* window = Ctl("Win_Equip7")) {
        Place(window, panel.frame[0], panel.frame[1]);
        window->m_localRect = {0, 0, panel.frame[2], panel.frame[3]};
    }
    LayoutEquipSlots(count);
    FillEquippedHonours(count);
    FillHonourList();
}

// Places the buttons and icons of the first count slots and hides and disables the others. The
// caller must pass a count of 5 to 7, as it indexes the panels unchecked.
void CPlayerInformationDlg::LayoutEquipSlots(int count)
{
    const SEquipPanel& panel = kEquipPanels[count - 5];
    for (int slot = 0; slot < kHonourSlotsMax; ++slot) {
        Ctl2D::CCtlBase* button = Ctl(SlotName("Btn_Equip7Item_%d", slot));
        Ctl2D::CCtlBase* icon = Ctl(SlotName("Avt_Equip7Item_%d", slot));
        if (slot >= count) {
            for (Ctl2D::CCtlBase* control : {button, icon}) {
                ShowCtl(control, false);
                EnableCtl(control, false);
            }
            continue;
        }
        Place(button, panel.slotX[slot], -1);
        // The icon sits 6 to the right of its button and 6 below it: in the five-slot panel slot 1
        // has its button at 53, -1 and its icon at 59, 5.
        Place(icon, panel.slotX[slot] + 6, 5);
    }
}

namespace {
// A badge's picture: the dress table's picture of its id, in the card's folder.
std::string HonourPicture(int32_t id)
{
    // A badge id is looked up directly as a dress table key; without an entry or a show file the
    // empty picture is used.
    const CDressEntry* entry = GetDressTable().Find(id);
    return std::string("PlayerInformationDlg\\") + (entry && !entry->m_strShowFile.empty() ? entry->m_strShowFile : "empty.an");
}
} // namespace

// Rebuilds the slot records and their controls from the worn list. It runs over all slots, not
// just the first count, so that records and pictures left from a larger count are emptied too.
void CPlayerInformationDlg::FillEquippedHonours(int count)
{
    CPlayerInfoMgr* players = Players();
    for (int slot = 0; slot < kHonourSlotsMax; ++slot) {
        m_honourSlots[slot] = {};
        const std::string button = SlotName("Btn_Equip7Item_%d", slot);
        const std::string icon = SlotName("Avt_Equip7Item_%d", slot);
        int32_t id = 0, value = 0;
        // The tests stand in this order so that the manager is not asked about slots past the
        // count, nor used when it is null. Without a manager every slot comes out empty.
        const bool filled = slot < count && players && players->GetItemListEntry(m_pShown->m_name, kWornList, slot, id, value);
        Tick(Ctl(button), false);
        if (!filled) {
            SetPic(icon.c_str(), "PlayerInformationDlg\\empty.an");
            EnableCtl(Ctl(button), false);
            continue;
        }
        // Each badge here comes from the worn list, so the flag is 1 without the lookup that
        // FillHonourList needs.
        m_honourSlots[slot] = {id, 1};
        SetPic(icon.c_str(), HonourPicture(id));
        for (const std::string& name : {button, icon}) {
            ShowCtl(Ctl(name), true);
            EnableCtl(Ctl(name), true);
        }
    }
}

// Fills the grid from the completed list, starting at the scrolled row. If the count cannot be had
// it is taken as 0 and the whole grid comes out empty.
void CPlayerInformationDlg::FillHonourList()
{
    CPlayerInfoMgr* players = Players();
    int32_t completed = 0;
    if (!players || !players->GetCompletedHonourCount(m_pShown->m_name, completed))
        completed = 0;
    // The scroll position counts rows, the list counts badges: at row 2 the first cell shows the
    // badge at index 2 * kHonourColumns.
    const int first = m_honourRow * kHonourColumns;
    for (int cell = 0; cell < kGridCells; ++cell) {
        m_honourCells[cell] = {};
        const std::string button = CellName("Btn_HonourItem_%d_%d", cell);
        const std::string icon = CellName("Avt_HonourItem_%d_%d", cell);
        int32_t id = 0, value = 0;
        const bool filled = first + cell < completed && players &&
                            players->GetItemListEntry(m_pShown->m_name, kCompletedList, first + cell, id, value);
        Tick(Ctl(button), false);
        if (!filled) {
            // Empty grid cells disappear, unlike empty equip slots, which get the empty picture
            // and a disabled button.
            for (const std::string& name : {button, icon}) {
                ShowCtl(Ctl(name), false);
                EnableCtl(Ctl(name), false);
            }
            continue;
        }
        int32_t worn = 0;
        // A filled cell implies that players is not null, so it is used here without another test.
        // The flag records whether the completed badge is also worn.
        m_honourCells[cell] = {id, uint8_t(players->FindHonourValue(m_pShown->m_name, kWornList, id, worn) ? 1 : 0)};
        SetPic(icon.c_str(), HonourPicture(id));
        for (const std::string& name : {button, icon}) {
            ShowCtl(Ctl(name), true);
            EnableCtl(Ctl(name), true);
        }
    }
}

// Moves the grid to another row and fills slots and grid again. Both fills untick their buttons,
// but the detail area and m_selectedHonour are left alone, so the chosen badge can still be put on
// or taken off after scrolling.
void CPlayerInformationDlg::OnHonourListScroll(Ctl2D::CCtlScrollBar*, int position)
{
    if (position < 0 || position > kHonourScrollRows) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnHonourListScroll", "row " + std::to_string(position) + " outside 0..10");
        return;
    }
    m_honourRow = position;
    int32_t count = 5;
    CPlayerInfoMgr* players = Players();
    // The same fallback to 5 as in RefreshHonourPage, but without a log line. The panel and the
    // slot positions are not laid out again here.
    if (!players || !players->GetHonourSlotCount(m_pShown->m_name, count) || count < 5 || count > kHonourSlotsMax)
        count = 5;
    FillEquippedHonours(count);
    FillHonourList();
}

// Unticks grid and equip slots together, so that a choice in one does not leave a tick in the
// other. The click handlers call it before ticking the new button.
void CPlayerInformationDlg::ReleaseHonourButtons()
{
    for (int cell = 0; cell < kGridCells; ++cell)
        Tick(Ctl(CellName("Btn_HonourItem_%d_%d", cell)), false);
    for (int slot = 0; slot < kHonourSlotsMax; ++slot)
        Tick(Ctl(SlotName("Btn_Equip7Item_%d", slot)), false);
}

// Makes a badge the chosen one and shows its texts and progress. Whether it is worn decides which
// of the two action buttons is enabled, and on another player's card both stay disabled. If the
// manager is missing the texts are empty and the progress is 0.
void CPlayerInformationDlg::ShowHonourDetail(int32_t id)
{
    m_selectedHonour = id;
    CPlayerInfoMgr* players = Players();
    std::string name, description;
    if (players)
        players->GetHonourTexts(id, name, description);
    pinfo_ui::SetLabel(Ctl("HonourName"), name);
    pinfo_ui::SetLabel(Ctl("HonourDesc"), description);
    int32_t progress = 0;
    if (!players || !players->FindHonourValue(m_pShown->m_name, kProgressList, id, progress))
        progress = 0;
    // The bar clamps into its range.
    if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl("Pro_HonourPlan")))
        bar->SetPos(progress);
    int32_t value = 0;
    const bool worn = players && players->FindHonourValue(m_pShown->m_name, kWornList, id, value);
    const bool own = IsOwnCard();
    EnableCtl(Ctl("Btn_HonourEquip"), own && !worn);
    EnableCtl(Ctl("Btn_HonourUnlade"), own && worn);
}

void CPlayerInformationDlg::OnHonourItemClick(int, Ctl2D::ICtlInput* sender, int)
{
    for (int cell = 0; cell < kGridCells; ++cell) {
        Ctl2D::CCtlBase* button = Ctl(CellName("Btn_HonourItem_%d_%d", cell));
        // Found by comparing controls, because a grid name ends in row and column and its last
        // number alone does not tell the cell.
        if (!button || static_cast<Ctl2D::ICtlInput*>(button) != sender)
            continue;
        ReleaseHonourButtons();
        Tick(button, true);
        // An empty cell gets its tick but leaves the earlier badge's detail and selection in
        // place.
        if (m_honourCells[cell].id != 0)
            ShowHonourDetail(m_honourCells[cell].id);
        return;
    }
}

void CPlayerInformationDlg::OnEquip7ItemClick(int, Ctl2D::ICtlInput* sender, int)
{
    const int slot = TrailingNumber(sender);
    // Checked before the number indexes m_honourSlots below.
    if (slot < 0 || slot >= kHonourSlotsMax)
        return;
    ReleaseHonourButtons();
    Tick(Ctl(SlotName("Btn_Equip7Item_%d", slot)), true);
    if (m_honourSlots[slot].id != 0)
        ShowHonourDetail(m_honourSlots[slot].id);
}

// Asks the server to put the chosen badge on (1) or take it off (0). The ticks are released even
// when nothing is sent. The badge stays selected, and neither the slots nor the manager's lists
// are changed here.
void CPlayerInformationDlg::SendBadgeEquip(uint8_t on)
{
    ReleaseHonourButtons();
    // Only one's own badges are put on or taken off.
    if (m_selectedHonour == 0 || !IsOwnCard())
        return;
    CMsg request(kMsgBadgeEquip);
    request.Write<uint32_t>(uint32_t(m_selectedHonour)).Write<uint8_t>(on);
    Send(request, 1);
}

void CPlayerInformationDlg::OnHonourEquipClick(int, Ctl2D::ICtlInput*, int) { SendBadgeEquip(1); }
void CPlayerInformationDlg::OnHonourUnladeClick(int, Ctl2D::ICtlInput*, int) { SendBadgeEquip(0); }

// Gives 0 for an index outside the grid as well as for an empty cell, so callers cannot tell the
// two apart. GetHonourOfSlot does the same for the equip slots.
int32_t CPlayerInformationDlg::GetHonourOfCell(int cell) const
{
    return cell >= 0 && cell < kGridCells ? m_honourCells[cell].id : 0;
}

int32_t CPlayerInformationDlg::GetHonourOfSlot(int slot) const
{
    return slot >= 0 && slot < kHonourSlotsMax ? m_honourSlots[slot].id : 0;
}
