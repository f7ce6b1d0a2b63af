// The card's achievement page: the table of `Effort.txt`, twelve cells from the scroll position,
// six equip slots, the list (54120/54121), equipping (54122/54123) and taking off (54124/54125)
// on one's own card.
#include <cstdio>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "avatar/DressTable.h"
#include "dialog/DlgControls.h"
#include "dialog/playerinfo/PlayerInfoPageUi.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"
#include "system/files/Package.h"
#include "system/files/ReadDataFile.h"

using pinfo_ui::Numbered;
using pinfo_ui::Tick;

namespace {

constexpr size_t kEffortNameMax = 64; // bytes of a name kept, cut on a character

} // namespace

// Binds the page's controls, then loads the table and asks the server for the list. The load has
// to come first: it clears m_efforts, so running it after an answer would throw away the owned
// flags, names and slots that OnEffortListAck merged in.
void CPlayerInformationDlg::SetUpEffortPage()
{
    using Ctl2D::MakeDelegate;
    ShowCtl(Ctl("SkillStat"), false);
    EnableCtl(Ctl("SkillStat"), false);
    Tick(Ctl("EffortBtn"), true);
    EnableCtl(Ctl("EffortOk"), false);
    EnableCtl(Ctl("EffortUninstall"), false);
    const std::pair<const char*, void (CPlayerInformationDlg::*)(int, Ctl2D::ICtlInput*, int)> clicks[] = {
        {"SkillBtn", &CPlayerInformationDlg::OnSkillTab},
        {"EffortBtn", &CPlayerInformationDlg::OnEffortTab},
        {"EffortOk", &CPlayerInformationDlg::OnEffortEquipClick},
        {"EffortUninstall", &CPlayerInformationDlg::OnEffortUnequipClick},
    };
    for (const auto& [name, handler] : clicks)
        if (Ctl2D::CCtlBase* control = Ctl(name))
            control->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, handler));
    if (auto* scroll = dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("Effort_scroll"))) {
        scroll->SetPageSize(kEffortCells);
        scroll->SetStep(6);
        scroll->m_scrollHandlers.Add(MakeDelegate(this, &CPlayerInformationDlg::OnEffortScroll));
    }
    // Both sets of buttons start disabled; FillEffortPage enables the ones that have an owned or
    // equipped achievement behind them.
    for (int slot = 0; slot < kEffortSlots; ++slot)
        if (Ctl2D::CCtlBase* button = Ctl(Numbered("BtnEqipEffort%d", slot))) {
            EnableCtl(button, false);
            button->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CPlayerInformationDlg::OnEquippedEffortClick));
        }
    for (int cell = 0; cell < kEffortCells; ++cell)
        if (Ctl2D::CCtlBase* button = Ctl(Numbered("BtnEffort%d", cell))) {
            EnableCtl(button, false);
            button->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CPlayerInformationDlg::OnEffortClick));
            button->AddHandler(Ctl2D::kOnDoubleClick, MakeDelegate(this, &CPlayerInformationDlg::OnEffortDblClick));
        }
    LoadEffortTable();
    RequestEffortList();
}

void CPlayerInformationDlg::LoadEffortTable()
{
    // Cleared before the read, so a failed read leaves an empty table and not the old one. The
    // scroll bar's range is then left untouched as well.
    m_efforts.clear();
    SetCurrentPackage("Datas.bin");
    std::vector<uint8_t> bytes;
    const bool read = ReadDataFile(kEffortFile, bytes);
    // The UI package is selected again before the result is looked at, so the early return below
    // leaves it current too.
    SetCurrentPackage("Datas\\UI.bin");
    if (!read)
        return;
    const int lines = ParseEffortTable(reinterpret_cast<const char*>(bytes.data()), bytes.size(), m_efforts);
    if (auto* scroll = dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("Effort_scroll"))) {
        // The range is the highest first entry that still fills the page: 68 lines give 0..56, and
        // twelve lines or fewer give 0..0.
        scroll->SetRange(0, lines > kEffortCells ? lines - kEffortCells : 0);
        scroll->SetPos(scroll->GetPos());
    }
}

void CPlayerInformationDlg::RequestEffortList()
{
    CMsg request(kMsgEffortList);
    request << m_shownName;
    Send(request, 1);
}

void CPlayerInformationDlg::OnEffortScroll(Ctl2D::CCtlScrollBar*, int position)
{
    // A refill drops the chosen row and unticks the cells, so a report of the unchanged position
    // must not cause one.
    if (position == m_effortPosition)
        return;
    m_effortPosition = position;
    FillEffortPage();
}

void CPlayerInformationDlg::OnSkillTab(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("EffortStat"), false);
    ShowCtl(Ctl("SkillStat"), true);
    EnableCtl(Ctl("SkillStat"), true);
    Tick(Ctl("SkillBtn"), true);
    Tick(Ctl("EffortBtn"), false);
}

void CPlayerInformationDlg::OnEffortTab(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(Ctl("SkillStat"), false);
    EnableCtl(Ctl("SkillStat"), false);
    ShowCtl(Ctl("EffortStat"), true);
    Tick(Ctl("SkillBtn"), false);
    Tick(Ctl("EffortBtn"), true);
}

// Shows an item's picture through the dress table. An item without an entry there, or with an
// entry that names no show file, gets empty.an.
void CPlayerInformationDlg::ShowEffortPicture(const char* control, int32_t item)
{
    const CDressEntry* entry = GetDressTable().Find(item);
    SetPic(control, std::string("PlayerInformationDlg\\") + (entry && !entry->m_strShowFile.empty() ? entry->m_strShowFile : "empty.an"));
}

// Repaints the twelve cells and the occupied equip slots from m_efforts. The cells are reset
// first, but equip slots are only ever filled here: emptying one is left to the code that takes an
// achievement off.
void CPlayerInformationDlg::FillEffortPage()
{
    // 1.
    for (int cell = 0; cell < kEffortCells; ++cell) {
        Ctl2D::CCtlBase* button = Ctl(Numbered("BtnEffort%d", cell));
        Tick(button, false);
        EnableCtl(button, false);
        if (Ctl2D::CCtlBase* tip = Ctl(Numbered("AvtEffortTip%d", cell)))
            tip->ShowTip(false);
    }
    EnableCtl(Ctl("EffortOk"), false);
    // A row counts from the scroll position, so one kept across a scroll would name a different
    // achievement.
    m_effortRow = -1;
    // 2 and 3: the entries from the scroll position on; the first twelve fill their cells, every
    // one its equip slot.
    int skip = m_effortPosition, k = 0;
    for (const auto& [id, entry] : m_efforts) {
        // Walks in id order and passes over as many entries as the scroll position says: at 3,
        // skip is tested as 3, 2 and 1, and the fourth entry is the first one used.
        if (skip-- > 0)
            continue;
        // Twenty ids share a category, so id 45 gives category 2. The position, not the id, picks
        // the condition line.
        const std::string tip = BuildEffortTip(id / 20, entry.position, entry.name);
        if (k++ < kEffortCells) {
            // The cell comes from the entry's own position, not from the loop count: position 8 at
            // scroll position 6 lands in cell 2. An entry known only from the server has position
            // -1 and so gets no cell.
            const int cell = entry.position - m_effortPosition;
            if (cell < 0 || cell >= kEffortCells) {
                pinfo_ui::LogWarning("CPlayerInformationDlg::FillEffortPage",
                                     "achievement " + std::to_string(id) + " has no cell at its position; skipped");
            } else {
                const std::string picture = Numbered("AvtEffort%d", cell);
                if (Ctl2D::CCtlBase* holder = Ctl(Numbered("AvtEffortTip%d", cell)))
                    holder->SetTipText(tip.c_str());
                if (!entry.owned) {
                    if (entry.showLocked)
                        ShowEffortPicture(picture.c_str(), kEffortLockedItem);
                    else
                        SetPic(picture.c_str(), "PlayerInformationDlg\\empty.an");
                    // The tip is already set, so a locked achievement can still be read about,
                    // while its button stays disabled from the reset above.
                    continue;
                }
                EnableCtl(Ctl(Numbered("BtnEffort%d", cell)), true);
                ShowEffortPicture(picture.c_str(), entry.pictureItem);
            }
        }
        // Slots are numbered 1 to 6 and 0 means not equipped, whereas the controls are numbered
        // from 0, so slot 1 is drawn in BtnEqipEffort0.
        if (entry.slot >= 1 && entry.slot <= kEffortSlots) {
            const int s = entry.slot - 1;
            EnableCtl(Ctl(Numbered("BtnEqipEffort%d", s)), true);
            ShowEffortPicture(Numbered("AvtEqipEffort%d", s).c_str(), entry.pictureItem);
            ShowEffortPicture(Numbered("PosEqipEffort%d", s).c_str(), entry.pictureItem);
            if (Ctl2D::CCtlBase* button = Ctl(Numbered("BtnEqipEffort%d", s)))
                button->SetTipText(tip.c_str());
        }
    }
}

// Finds the achievement behind a row of the page, counted from 1. Row 3 at scroll position 6
// matches position 8. The map is keyed by id, hence the scan. The result points into m_efforts and
// ends with its entry, for instance when LoadEffortTable clears the map; without a match it is
// null and *id is left as it was.
const SEffortEntry* CPlayerInformationDlg::EffortOfRow(int row, int32_t* id) const
{
    for (const auto& [key, entry] : m_efforts)
        if (entry.position + 1 == row + m_effortPosition) {
            if (id)
                *id = key;
            return &entry;
        }
    return nullptr;
}

// Collects two things in one pass: the id of the row in m_effortRow, which must be set beforehand,
// and the lowest free slot. With slots 1, 2 and 4 taken it returns 3; with all six taken it
// returns 7, which SendEffortEquip answers with a notice. The id is 0 when no entry matches the
// row.
std::pair<int32_t, int> CPlayerInformationDlg::FindFreeEffortSlot() const
{
    int32_t id = 0;
    // One element more than there are slots, so that slot numbers index it directly; element 0
    // stays unused.
    bool taken[kEffortSlots + 1] = {};
    for (const auto& [key, entry] : m_efforts) {
        if (entry.position + 1 == m_effortRow + m_effortPosition)
            id = key;
        if (entry.slot >= 1 && entry.slot <= kEffortSlots)
            taken[entry.slot] = true;
    }
    for (int slot = 1; slot <= kEffortSlots; ++slot)
        if (!taken[slot])
            return {id, slot};
    return {id, kEffortSlots + 1};
}

// Selects a cell. On one's own card the clicked entry decides which of the two action buttons is
// live: an equipped one can be taken off, and its slot is remembered for that; otherwise
// m_effortSlot becomes -1 and equipping is offered.
void CPlayerInformationDlg::OnEffortClick(int, Ctl2D::ICtlInput* sender, int)
{
    const int row = TrailingNumber(sender) + 1;
    for (int slot = 0; slot < kEffortSlots; ++slot)
        Tick(Ctl(Numbered("BtnEqipEffort%d", slot)), false);
    for (int cell = 0; cell < kEffortCells; ++cell)
        Tick(Ctl(Numbered("BtnEffort%d", cell)), cell + 1 == row);
    m_effortRow = row;
    if (!IsOwnCard()) {
        EnableCtl(Ctl("EffortOk"), false);
        EnableCtl(Ctl("EffortUninstall"), false);
        return;
    }
    const SEffortEntry* entry = EffortOfRow(row, nullptr);
    const bool equipped = entry && entry->owned && entry->slot != 0;
    m_effortSlot = equipped ? entry->slot : -1;
    EnableCtl(Ctl("EffortOk"), !equipped);
    EnableCtl(Ctl("EffortUninstall"), equipped);
}

void CPlayerInformationDlg::OnEquippedEffortClick(int, Ctl2D::ICtlInput* sender, int)
{
    const int slot = TrailingNumber(sender) + 1;
    for (int cell = 0; cell < kEffortCells; ++cell)
        Tick(Ctl(Numbered("BtnEffort%d", cell)), false);
    if (slot == m_effortSlot) {
        // A second click deselects.
        m_effortSlot = -1;
        Tick(Ctl(Numbered("BtnEqipEffort%d", slot - 1)), false);
        EnableCtl(Ctl("EffortOk"), false);
        EnableCtl(Ctl("EffortUninstall"), false);
        return;
    }
    m_effortSlot = slot;
    for (int s = 0; s < kEffortSlots; ++s)
        Tick(Ctl(Numbered("BtnEqipEffort%d", s)), s + 1 == slot);
    EnableCtl(Ctl("EffortOk"), false);
    if (!IsOwnCard()) {
        EnableCtl(Ctl("EffortUninstall"), false);
        return;
    }
    // Without a row OnEffortEquipClick does nothing, so choosing a slot cannot leave an earlier
    // cell choice waiting to be equipped.
    m_effortRow = -1;
    EnableCtl(Ctl("EffortUninstall"), true);
}

void CPlayerInformationDlg::SendEffortEquip(int32_t id, int slot)
{
    // A slot past the last one is how FindFreeEffortSlot reports that all are taken; nothing is
    // sent then.
    if (slot > kEffortSlots) {
        pinfo_ui::NoticeBox(3, "所装备的成就数已满，请先卸下当前装备的成就图标");
        return;
    }
    CMsg request(kMsgEffortEquip);
    request.Write<uint32_t>(uint32_t(id)).Write<uint8_t>(uint8_t(slot));
    Send(request, 1);
}

void CPlayerInformationDlg::OnEffortEquipClick(int, Ctl2D::ICtlInput*, int)
{
    // Only one's own achievements are put on.
    if (m_effortRow < 1 || !IsOwnCard())
        return;
    const auto [id, slot] = FindFreeEffortSlot();
    SendEffortEquip(id, slot);
}

void CPlayerInformationDlg::OnEffortUnequipClick(int, Ctl2D::ICtlInput*, int)
{
    if (m_effortSlot < 1 || m_effortSlot > kEffortSlots || !IsOwnCard())
        return;
    // Disabled before the answer arrives. The picture stays until OnEffortUnequipAck blanks it.
    EnableCtl(Ctl(Numbered("BtnEqipEffort%d", m_effortSlot - 1)), false);
    CMsg request(kMsgEffortUnequip);
    request.Write<uint8_t>(uint8_t(m_effortSlot));
    Send(request, 1);
}

// Equips or takes off without the action buttons. The choice hangs on m_effortSlot: below 1 the
// clicked achievement goes into a free slot, otherwise the achievement in the remembered slot is
// taken off.
void CPlayerInformationDlg::OnEffortDblClick(Ctl2D::ICtlInput* sender, int)
{
    if (!IsOwnCard())
        return;
    const int row = TrailingNumber(sender) + 1;
    const SEffortEntry* entry = EffortOfRow(row, nullptr);
    if (!entry || !entry->owned)
        return;
    if (m_effortSlot < 1) {
        // FindFreeEffortSlot takes the row from this member, not from a parameter, so it has to be
        // set before the call.
        m_effortRow = row;
        const auto [id, slot] = FindFreeEffortSlot();
        SendEffortEquip(id, slot);
        return;
    }
    CMsg request(kMsgEffortUnequip);
    request.Write<uint8_t>(uint8_t(m_effortSlot));
    Send(request, 1);
}

// Merges the server's list into the entries loaded from the file, then repaints. Entries read
// before a broken one are kept and shown.
void CPlayerInformationDlg::OnEffortListAck(CMsg* msg)
{
    uint32_t unused = 0, count = 0;
    msg->Read(unused).Read(count);
    if (msg->HasError()) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnEffortListAck", "achievement list without its count; dropped");
        return;
    }
    // An entry takes at least its id, a name length and its slot.
    const uint32_t fits = uint32_t(msg->GetRemaining() / 7);
    // The smallest entry is 4 bytes of id, 2 of name length and 1 of slot. With 70 bytes left at
    // most 10 entries can follow, so a count of 5000 is cut to 10 and cannot drive the loop far
    // past the body.
    if (count > fits) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnEffortListAck",
                             "achievement count " + std::to_string(count) + " larger than the body; " + std::to_string(fits) + " read");
        count = fits;
    }
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t id = 0;
        std::string name;
        uint8_t slot = 0;
        msg->Read(id).ReadString(name).Read(slot);
        // Tested after all three reads and before the map is touched, so a truncated entry leaves
        // no trace in the table.
        if (msg->HasError()) {
            pinfo_ui::LogWarning("CPlayerInformationDlg::OnEffortListAck", "achievement " + std::to_string(i) + " ends early");
            break;
        }
        // An id the file does not list is created here with the default position of -1 and no
        // picture item.
        SEffortEntry& entry = m_efforts[int32_t(id)];
        entry.owned = 1;
        entry.name = name.substr(0, GbkCutLength(name.c_str(), name.size(), kEffortNameMax));
        if (slot >= 1 && slot <= kEffortSlots)
            entry.slot = slot;
        else if (slot != 0)
            pinfo_ui::LogWarning("CPlayerInformationDlg::OnEffortListAck", "slot " + std::to_string(slot) + " outside 1..6 skipped");
    }
    FillEffortPage();
}

namespace {
// 54123 and 54125: result, then (for 0) the achievement id and its slot of 1..6. False when
// refused or malformed (logged).
bool ReadEffortSlotAnswer(CMsg* msg, uint32_t& id, uint8_t& slot, const char* function)
{
    int32_t result = 0;
    msg->Read(result);
    // A refusal carries no id or slot to read, so it returns before them and without a log line.
    if (msg->HasError() || result != 0)
        return false;
    msg->Read(id).Read(slot);
    // The bound lets callers use slot - 1 as a control number. On a false return id and slot may
    // already hold read values and must not be used.
    if (msg->HasError() || slot < 1 || slot > kEffortSlots) {
        pinfo_ui::LogWarning(function, "answer without a slot of 1..6; dropped");
        return false;
    }
    return true;
}
} // namespace

void CPlayerInformationDlg::OnEffortEquipAck(CMsg* msg)
{
    uint32_t id = 0;
    uint8_t slot = 0;
    if (!ReadEffortSlotAnswer(msg, id, slot, "CPlayerInformationDlg::OnEffortEquipAck"))
        return;
    m_efforts[int32_t(id)].slot = slot;
    FillEffortPage();
}

void CPlayerInformationDlg::OnEffortUnequipAck(CMsg* msg)
{
    uint32_t id = 0;
    uint8_t slot = 0;
    if (!ReadEffortSlotAnswer(msg, id, slot, "CPlayerInformationDlg::OnEffortUnequipAck"))
        return;
    // Blanked by hand because FillEffortPage does not clear equip slots; the refill below alone
    // would leave the old pictures standing.
    SetPic(Numbered("AvtEqipEffort%d", slot - 1).c_str(), "PlayerInformationDlg\\empty.an");
    SetPic(Numbered("PosEqipEffort%d", slot - 1).c_str(), "PlayerInformationDlg\\empty.an");
    m_efforts[int32_t(id)].slot = 0;
    FillEffortPage();
}
