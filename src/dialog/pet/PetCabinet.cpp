// The cabinet's pages: the pet bag list (11015) split into the page lists, the three tabs, the
// scroll bar, the emptying of the eight cells and the clothes and item pages.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/DressTable.h"
#include "data/BodyReader.h"
#include "data/catalog/ItemCatalog.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/pet/PetCabinetTables.h"
#include "dialog/pet/PetDlgUi.h"
#include "dialog/pet/PetInfoDlg.h"
#include "net/Msg.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"

using namespace petdlg;

namespace pet_cabinet {

// OnTabClick uses a position in this array as a page number and compares it with kPageMotion, so
// the order must match ECabinetPage.
constexpr const char* kTabs[3] = {"motion", "cloth", "item"};
constexpr const char* kPetAvatarPackage = "Datas\\PetAvatar.bin";
constexpr const char* kItemPictureFolder = "Item2D_Pack\\";
// Smallest entry of 11015: id, quantity, expired, empty expiry, currency, empty name, level, equipped.
constexpr size_t kEntryMin = 4 + 2 + 1 + 2 + 1 + 2 + 2 + 1;

bool IsUsableItem(int32_t id) { return (id >= 1090000 && id < 1099999) || id == kMonsterCarryCard; }
bool IsClothes(int32_t id) { return id >= 1030000 && id <= 1059999; }

// Looked up on each call; null when the control is missing or of another type, so callers test it.
Ctl2D::CCtlScrollBar* ScrollBar() { return dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("pet_scroll")); }

const char* CurrencyMark(uint8_t currency)
{
    // An unlisted currency adds no mark, and the tip then starts with the name.
    switch (currency) {
    case 0: return "(G币)";
    case 1: return "(M币)";
    case 4: return "(积分)";
    default: return "";
    }
}

} // namespace pet_cabinet
using namespace pet_cabinet;

// The tip of a clothes cell: currency, name, quantity, the species it suits, the level and the term.
std::string PetClothesTip(const CBagItem& entry)
{
    const int32_t id = int32_t(entry.itemId);
    std::string tip = CurrencyMark(entry.currency);
    // strnlen stops at the array's end, so a name that fills the field without a terminator is
    // still read within bounds.
    tip += std::string(entry.name, strnlen(entry.name, sizeof entry.name));
    // The count is read as signed 16 bits, and -1 (0xFFFF) means that no quantity is printed.
    if (int16_t(entry.count) != -1)
        tip += std::to_string(int16_t(entry.count));
    tip += "\r\n适用伙伴：";
    // Ids below 1051000 share one fixed type; higher ones take theirs from the dress table, and a
    // kind other than 21 or 22 leaves the type blank.
    if (id < 1051000) {
        tip += "可爱型";
    } else {
        const int32_t kind = GetPetDressTable().FindPetOrEmpty(id).m_nPetKind;
        tip += kind == 21 ? "猫女" : kind == 22 ? "公主" : "";
    }
    tip += "\r\n等级限制：";
    // From 1051000 on, each block of 1000 ids stands for a grade, so 1052300 reads 中级. Lower ids
    // print their own limit, such as 12级, and ids from 1054000 up get only the suffix.
    if (id >= 1051000 && id <= 1051999)
        tip += "初";
    else if (id >= 1052000 && id <= 1052999)
        tip += "中";
    else if (id >= 1053000 && id <= 1053999)
        tip += "高";
    else if (id < 1051000)
        tip += std::to_string(int16_t(entry.levelLimit));
    tip += "级\r\n到期时间：";
    tip += std::string(entry.timeText, strnlen(entry.timeText, sizeof entry.timeText));
    return tip;
}

void CPetInfoDlg::CreateCabinet()
{
    using D = CPetInfoDlg;
    for (const char* tab : kTabs) {
        Bind(tab, Ctl2D::MakeDelegate(this, &D::OnTabClick));
        itembag::Tick(Ctl(tab), false);
    }
    // CabinetPage reads the page from these ticks, so the cabinet opens on clothes, with the bag
    // scroll range set below.
    itembag::Tick(Ctl("cloth"), true);
    // The cell controls are numbered from 1, while the lists they show are indexed from 0.
    for (int i = 1; i <= kCabinetCells; ++i) {
        if (Ctl2D::CCtlBase* button = Ctl("CabinetButton%d", i)) {
            button->AddHandler(Ctl2D::kOnClick, Ctl2D::MakeDelegate(this, &D::OnCabinetSlotClick));
            button->AddHandler(Ctl2D::kOnDoubleClick, Ctl2D::MakeDelegate(this, &D::OnCabinetSlotDoubleClick));
        }
        if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl("CabinetLabel%d", i))) {
            label->SetTextColor(0xff252525);
            label->SetShadowMode(2);
        }
    }
    if (Ctl2D::CCtlScrollBar* bar = ScrollBar()) {
        bar->SetRange(0, kBagScrollMax);
        bar->m_scrollHandlers.Add(Ctl2D::MakeDelegate(this, &D::OnScrollMove));
    }
    CreateRenewal();
}

CPetInfoDlg::ECabinetPage CPetInfoDlg::CabinetPage() const
{
    // The ticks are the only record of the current page. Clothes is the fallback, also when no tab
    // is ticked.
    if (itembag::IsTicked(Ctl("motion")))
        return kPageMotion;
    if (itembag::IsTicked(Ctl("item")))
        return kPageItem;
    return kPageCloth;
}

void CPetInfoDlg::OnPetItemList(CMsg* msg)
{
    CBodyReader reader(*msg);
    const int32_t count = reader.Get<int32_t>();
    // The count is checked against the smallest possible entry before memory is reserved for it.
    if (!reader.Ok() || !reader.CanHold(count, kEntryMin)) {
        Log(LOG_WARNING, "CPetInfoDlg::OnPetItemList",
            "the pet bag (11015) holds no room for " + std::to_string(count) + " entries; nothing changed");
        return;
    }
    // Entries are collected in a local list first, so a message that breaks off midway leaves the
    // old bag untouched.
    std::vector<CBagItem> all;
    all.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        CBagItem entry;
        ReadBagItemEntry(reader, entry);
        if (!reader.Ok()) {
            Log(LOG_WARNING, "CPetInfoDlg::OnPetItemList", "the pet bag (11015) ends inside entry " + std::to_string(i) + "; nothing changed");
            return;
        }
        all.push_back(entry);
    }
    m_bagAll = std::move(all);
    m_bagClothes.clear();
    m_bagItems.clear();
    m_bagMotions.clear();
    m_bagOther.clear();
    // The page lists hold copies of the entries in m_bagAll. An entry that fits neither test below
    // stays in m_bagAll alone.
    for (const CBagItem& entry : m_bagAll) {
        const int32_t id = int32_t(entry.itemId);
        // Items with a quantity of zero or less are left out, whereas clothes are listed whatever
        // their quantity.
        if (IsUsableItem(id) && int16_t(entry.count) > 0)
            m_bagItems.push_back(entry);
        if (IsClothes(id))
            m_bagClothes.push_back(entry);
    }
    // Clearing comes first because the refill touches only the cells it has entries for; old
    // contents would otherwise stay in the rest.
    ClearCabinetSlots();
    ShowPetModel();
    RefillCabinetPage();
}

void CPetInfoDlg::RefillCabinetPage()
{
    const ECabinetPage page = CabinetPage();
    const int32_t first = m_pageOffset[page];
    switch (page) {
    case kPageMotion:
        // The motion page draws from the species' table, not from a list: it is always refilled.
        FillMotionPage();
        break;
    case kPageCloth:
        // An offset past the end of the list, possible after the bag shrinks, draws nothing and
        // leaves the cells as the caller cleared them.
        if (first < int32_t(m_bagClothes.size()))
            ShowAvatarItems();
        break;
    case kPageItem:
        if (first < int32_t(m_bagItems.size()))
            ShowPetItems();
        break;
    }
}

void CPetInfoDlg::OnTabClick(int, Ctl2D::ICtlInput* sender, int)
{
    // All ticks go first so that at most one tab ends up ticked. If the sender matches no tab, the
    // refill falls back to clothes.
    for (const char* tab : kTabs)
        itembag::Tick(Ctl(tab), false);
    Ctl2D::CCtlScrollBar* bar = ScrollBar();
    if (bar)
        bar->SetPos(bar->GetMin());
    ClearCabinetSlots();
    for (int page = 0; page < 3; ++page) {
        Ctl2D::CCtlBase* tab = Ctl(kTabs[page]);
        // The control is cast to the sender's interface type so that both pointers refer to the
        // same base part of the object.
        if (!tab || static_cast<Ctl2D::ICtlInput*>(tab) != sender)
            continue;
        itembag::Tick(tab, true);
        if (bar)
            bar->SetRange(0, page == kPageMotion ? kMotionScrollMax : kBagScrollMax);
    }
    m_cabinetSize = kCabinetSize;
    RefillCabinetPage();
}

void CPetInfoDlg::OnScrollMove(Ctl2D::CCtlScrollBar*, int32_t position)
{
    OnScroll(position);
}

void CPetInfoDlg::OnScroll(int32_t position)
{
    // A position outside the range is ignored, and the cells and stored offset keep their state.
    if (position > kCabinetSize || position < 0)
        return;
    ClearCabinetSlots();
    for (int i = 1; i <= kCabinetCells; ++i)
        itembag::Tick(Ctl("CabinetButton%d", i), false);
    // The position is the index of the first entry shown, not a page number: at 3, entry 3 lands
    // in cell 1. Each page keeps its own offset.
    m_pageOffset[CabinetPage()] = position;
    RefillCabinetPage();
}

// Brings every cell to an empty, hidden and disabled state. The page fillers rely on this and
// switch on only what they need.
void CPetInfoDlg::ClearCabinetSlots()
{
    for (int i = 1; i <= kCabinetCells; ++i) {
        for (const char* mark : {"gou%d", "yuanquan%d", "zhuazi%d", "levelL%d", "EquipFlagBack%d", "ExpireFlag%d", "ExpireText%d"})
            ShowCtl(Ctl(mark, i), false);
        itembag::LabelText(Ctl("motion%d", i), "");
        Ctl2D::CCtlBase* button = Ctl("CabinetButton%d", i);
        itembag::Tick(button, false);
        if (button)
            button->SetTipText("");
        if (Ctl2D::CCtlAvtShow* cell = itembag::AvtShow(Ctl("CabinetItem%d", i))) {
            // Both the avatar parts and the picture are emptied, because a cell may have been
            // filled either way.
            for (int part = 0; part < 6; ++part)
                cell->SetAvatarPart(part, "", 0, 0);
            cell->SetPicture(nullptr);
        }
        EnableCtl(button, false);
        ShowCtl(button, false);
        itembag::LabelText(Ctl("CabinetLabel%d", i), "");
    }
}

void CPetInfoDlg::ShowAvatarItems()
{
    const int32_t first = m_pageOffset[kPageCloth];
    // With 10 clothes and an offset of 6 this gives 4 rows, and the remaining cells stay empty.
    const int32_t rows = std::min<int32_t>(kCabinetCells, int32_t(m_bagClothes.size()) - first);
    if (first < 0 || rows <= 0)
        return;
    // Set only after the early return above, so each call that changes the current package also
    // reaches the reset at the end.
    SetCurrentPackage(kPetAvatarPackage);
    for (int32_t i = 0; i < rows; ++i) {
        const CBagItem& entry = m_bagClothes[size_t(first + i)];
        Ctl2D::CCtlBase* button = Ctl("CabinetButton%d", i + 1);
        EnableCtl(button, true);
        ShowCtl(button, true);
        if (Ctl2D::CCtlAvtShow* cell = itembag::AvtShow(Ctl("CabinetItem%d", i + 1)))
            cell->ShowItem(int32_t(entry.itemId), 0);
        if (button)
            button->SetTipText(PetClothesTip(entry).c_str());
        // Expired clothes stay listed and clickable; only the two expiry marks are added.
        if (entry.expired) {
            ShowCtl(Ctl("ExpireFlag%d", i + 1), true);
            ShowCtl(Ctl("ExpireText%d", i + 1), true);
        }
        if (entry.inUse)
            ShowCtl(Ctl("EquipFlagBack%d", i + 1), true);
    }
    ResetCurrentPackage();
}

void CPetInfoDlg::ShowPetItems()
{
    const int32_t first = m_pageOffset[kPageItem];
    // The count comes from the filtered item list, so the offset refers to that list and not to
    // the whole bag.
    const int32_t rows = std::min<int32_t>(kCabinetCells, int32_t(m_bagItems.size()) - first);
    if (first < 0 || rows <= 0)
        return;
    SetCurrentPackage(kPetItemPackage);
    const CItemCatalog* catalog = CItemCatalog::Get();
    for (int32_t i = 0; i < rows; ++i) {
        const CBagItem& entry = m_bagItems[size_t(first + i)];
        const int32_t id = int32_t(entry.itemId);
        Ctl2D::CCtlBase* label = Ctl("CabinetLabel%d", i + 1);
        Ctl2D::CCtlBase* button = Ctl("CabinetButton%d", i + 1);
        ShowCtl(label, true);
        Ctl2D::CCtlBase* cell = Ctl("CabinetItem%d", i + 1);
        // Items in the id range are drawn as a picture from the item folder, while the carry card
        // goes through the avatar control.
        if (id >= 1090000 && id <= 1099999)
            itembag::ShowItemPicture(cell, kItemPictureFolder, id);
        else if (id == kMonsterCarryCard) {
            if (Ctl2D::CCtlAvtShow* show = itembag::AvtShow(cell))
                show->ShowItem(id, 0);
        }
        if ((id >= 1090000 && id <= 1099999) || id == kMonsterCarryCard) {
            char quantity[16];
            // The count is turned into a signed 16-bit value first, so the text is at most X and
            // six characters and fits the buffer.
            std::snprintf(quantity, sizeof quantity, "X%d", int(int16_t(entry.count)));
            itembag::LabelText(label, quantity);
            EnableCtl(button, true);
            ShowCtl(button, true);
        }
        // The description arrives with the catalogue; until then the tip stays empty.
        if (button)
            button->SetTipText(catalog ? catalog->GetDescription(uint32_t(id)).c_str() : "");
    }
    ResetCurrentPackage();
}
