// The item bag's two views: the bag list 7018 taken apart into the dialog's lists, the cabinet
// (eight slots a page of the chosen tab's items, with the selected item's tips) and the equipped
// panel (eight rows a page by equip category, or the motion cards or pre cards in use).
#include <climits>
#include <cstdlib>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/BodyReader.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemBagKinds.h"
#include "dialog/itembag/ItemBagTexts.h"
#include "dialog/itembag/ItemDlg.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "system/base/LogMgr.h"
#include "ui/IconTableLookup.h"
#include "ui/PicFolder.h"

using namespace itembag;

namespace item_dlg_views {
constexpr const char* kPackage = "Datas\\daoju.bin";
constexpr const char* kFlowerModel = "101013_hua10.hrc";
constexpr const char* kPackFolder = "Item2D_Pack\\";
constexpr const char* kPackUseFolder = "Item2D_PackUse\\";
constexpr const char* kLevelLimit = "等级限制：";
constexpr const char* kLevelUnit = "级";
constexpr const char* kExpiry = "到期时间：\r\n";
constexpr uint32_t kWeddingCard = 100052;
constexpr uint32_t kBirthdayCard = 100725;
// A record with this count shows no amount. It has to be tested before the cast to int16_t in
// SelectCabinetSlot, which would turn it into -1.
constexpr uint16_t kUncounted = 0xFFFF;

// The first branch makes an empty list one page and keeps 0 - 1 from wrapping in size_t. Then 8
// items give 1 page, 9 give 8 / 8 + 1 = 2, 16 give 2 and 17 give 3.
int PageCount(size_t items) { return items <= 8 ? 1 : static_cast<int>((items - 1) / 8 + 1); }

// What a cabinet slot or the selected item's preview shows: pictures alone for the picture
// range, the item itself for the listed and bag-range ids, the effect cards on a cleared
// model, anything else as a 3D prop.
void ShowCabinetItem(Ctl2D::CCtlBase* control, uint32_t id)
{
    Ctl2D::CCtlAvtShow* show = AvtShow(control);
    if (!show)
        return;
    const auto item = static_cast<int32_t>(id);
    const bool picture = IsPictureItem(id);
    // This range ends with the picture and never reaches the model branches.
    if (InRange(id, 200000, 299999)) {
        ShowItemPicture(control, kPackFolder, item);
        return;
    }
    // A picture item outside 200000..299999 does not return: it gets its picture and then goes on
    // to one of the branches below as well.
    if (picture)
        ShowItemPicture(control, kPackFolder, item);
    // Must come before the wider test, since these ids also lie in 100000..999999. So 100990 has
    // the old models cleared first, while 100970 is shown without clearing.
    if (InRange(id, 100986, 100998)) {
        ShowItemOn(control, item, true);
    } else if (InRange(id, 100000, 999999) || InRange(id, 1120000, 1129999)) {
        // 300000..400000, the hunting cards, the lucky bag, the expression card and the rest of
        // the bag ranges all show the item.
        ShowItemOn(control, item);
    } else {
        // Reached by ids outside both bag ranges, for example 50000.
        ShowProp(control, item);
    }
}
} // namespace item_dlg_views
using namespace item_dlg_views;

// Reads the whole message into a local list before any member list changes, then notes the items
// in use, sorts the records into the lists and redraws both views. A message without its head
// therefore leaves the lists as they were. A single record can land in several lists, for example
// a motion card that is also a cabinet item.
void CItemDlg::OnItemList(CMsg* msg)
{
    static const char* const kFunction = "CItemDlg::OnItemList";
    CBodyReader r(*msg);
    const int32_t certificate = r.Get<int32_t>();
    // The value is dropped, but the byte must be read, or the count would be taken from the wrong
    // position.
    r.Get<uint8_t>();
    const int32_t count = r.Get<int32_t>();
    if (!r.Ok()) {
        Log(LOG_WARNING, __LINE__, kFunction, "a bag list without its head");
        return;
    }
    // DoubleClickCabinetSlot compares certificates with this value to decide whether to ask about
    // a replacement.
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        players->m_currentValue = certificate;
    std::vector<CBagItem> records;
    CBagItem record;
    for (int32_t i = 0; i < count; ++i) {
        // A body that ends early is not rejected: with 3 of 10 records readable, those 3 are used.
        // A count of zero or less reads none and leaves the bag empty.
        if (!ReadBagItemRecord(r, record)) {
            Log(LOG_WARNING, __LINE__, kFunction,
                "the body ends after " + std::to_string(i) + " of " + std::to_string(count) + " records");
            break;
        }
        records.push_back(record);
    }
    // The lists and both card counts start from nothing, because the message describes the whole
    // bag and not a change to it.
    m_bagItems.clear();
    m_cabinet.clear();
    m_motionCards.clear();
    m_preCards.clear();
    m_weddingCardCount = m_birthdayCardCount = 0;
    CPlayerInfo* own = OwnRecord();
    // The items in use as this list marks them, before the lists below compare with them.
    if (own) {
        // Clearing first drops items that were in use before but are not marked in this list. The
        // marking is a pass of its own because the loop below needs the complete set while it
        // sorts the first record.
        ClearInUse(*own);
        for (const CBagItem& item : records)
            NoteInUse(*own, item, m_kindTable);
    }
    for (const CBagItem& item : records) {
        const auto id = static_cast<int32_t>(item.itemId);
        if (own) {
            // The break adds a record once even if its id stands in more than one slot. Two
            // separate records with the same id are both added.
            for (int32_t slot : own->m_bagInUse.motionCards)
                if (slot == id) {
                    m_motionCards.push_back(item);
                    break;
                }
            for (int32_t slot : own->m_bagInUse.preCards)
                if (slot == id) {
                    m_preCards.push_back(item);
                    break;
                }
        }
        // Independent of the card lists above: a record already put there is still added to the
        // bag.
        if (IsCabinetItem(item.itemId))
            m_bagItems.push_back(item);
        if (item.itemId == kExpressionCard && own) {
            // The first value keeps the in-use mark and the second the card's id, or 0 when it is
            // not in use. With several such records the last one decides.
            own->m_slotValues[0] = item.inUse;
            own->m_slotValues[1] = item.inUse ? static_cast<int32_t>(kExpressionCard) : 0;
            if (item.inUse)
                m_preCards.push_back(item);
            continue;
        }
        // Stacks add up over the records: two wedding card records of 3 and 5 give 8, the number
        // OpenInvitationWindow shows.
        if (item.itemId == kWeddingCard)
            m_weddingCardCount = static_cast<uint16_t>(m_weddingCardCount + item.count);
        else if (item.itemId == kBirthdayCard)
            m_birthdayCardCount = static_cast<uint16_t>(m_birthdayCardCount + item.count);
    }
    RebuildCabinet();
    RefreshEquipped();
    // Clears the slots again because RebuildCabinet returns before its own clearing when the bag
    // is empty.
    ClearCabinetSlots();
    // The page is kept across a new list. If the list has become shorter, for example offset 16
    // with 12 entries left, the slots stay blank.
    if (m_pageOffset < static_cast<int32_t>(m_cabinet.size()))
        RefreshCabinetPage();
    EnableCtl(m_pItemPageUp, true);
    EnableCtl(m_pItemPageDown, true);
}

void CItemDlg::RebuildCabinet()
{
    // An empty bag keeps what the cabinet showed (the list that emptied it asks again).
    if (m_bagItems.empty())
        return;
    // Prints m_curPage as it stands, so a caller that changes the page must do so before this
    // call.
    LabelNumber(m_pItemCurrentPage, m_curPage);
    ClearItemTips();
    for (Ctl2D::CCtlBase* button : m_pCabinetButton)
        Tick(button, false);
    // Copies the bag items of the current tab's kind, where kind 0 takes them all. The slots are
    // left blank; drawing them is up to the caller, through RefreshCabinetPage.
    m_cabinet.clear();
    ClearCabinetSlots();
    for (const CBagItem& item : m_bagItems)
        if (m_tabKind == 0 || ItemKindOf(item.itemId) == m_tabKind)
            m_cabinet.push_back(item);
}

const CBagItem* CItemDlg::CabinetEntry(int slot) const
{
    // The result points into m_cabinet, so it is valid until that list next changes, which is why
    // UseItem copies the record. Slots outside the page and indexes outside the list both give
    // null.
    const int64_t index = int64_t(m_pageOffset) + slot;
    if (slot < 0 || slot >= kSlotsPerPage || index < 0 || index >= static_cast<int64_t>(m_cabinet.size()))
        return nullptr;
    return &m_cabinet[static_cast<size_t>(index)];
}

void CItemDlg::RefreshCabinetPage()
{
    // Enables and fills slots but never blanks one, so the callers run ClearCabinetSlots first;
    // otherwise a short page would keep items of the page before.
    UsePackage(kPackage);
    const CPlayerInfo* own = OwnRecord();
    if (!own)
        return;
    for (int i = 0; i < kSlotsPerPage; ++i) {
        const CBagItem* item = CabinetEntry(i);
        // The entries are contiguous, so the first missing one ends the page.
        if (!item)
            break;
        // A record without an item takes up its slot, but the slot stays disabled and the loop
        // goes on.
        if (item->itemId == INT_MAX)
            continue;
        EnableCtl(m_pCabinetButton[i], true);
        if (Ctl2D::CCtlAvtShow* show = AvtShow(m_pCabinetItem[i])) {
            // Both flower ids then take the ShowItemOn branch of ShowCabinetItem, which loads no
            // model of its own. The ShowProp branch would put kPropModel back.
            const bool flower = item->itemId == 101053 || item->itemId == 101054;
            show->SetAvatarFromFile(flower ? kFlowerModel : kPropModel, 1);
        }
        ShowCabinetItem(m_pCabinetItem[i], item->itemId);
        // The flag is only ever turned on here; ClearCabinetSlots is what hides it.
        if (IsInUse(*own, static_cast<int32_t>(item->itemId)))
            ShowCtl(m_pEquipFlagBack[i], true);
    }
}

void CItemDlg::OnCabinetClick(Ctl2D::ICtlInput* sender, int)
{
    const int slot = CabinetSlotOf(sender);
    if (slot >= 0)
        SelectCabinetSlot(slot);
}

void CItemDlg::SelectCabinetSlot(int slot)
{
    // Delete starts enabled and is withdrawn below when the slot is empty or holds a title card.
    EnableCtl(m_pDeleteItem, true);
    ClearItemTips();
    // One pass unticks the seven other buttons and fills in the tips for the chosen one, so two
    // slots are never left ticked together.
    for (int i = 0; i < kSlotsPerPage; ++i) {
        if (i != slot) {
            Tick(m_pCabinetButton[i], false);
            continue;
        }
        const CBagItem* item = CabinetEntry(i);
        if (!item) {
            // An empty slot selects nothing (the button is disabled on screen).
            EnableCtl(m_pDeleteItem, false);
            continue;
        }
        Tick(m_pCabinetButton[i], true);
        // The index counts from the start of the whole list and not of the page, which lets
        // ShowCabinetPageAfterTurn find the selection again after a page turn.
        m_selIndex = m_pageOffset + i;
        m_selItemId = static_cast<int32_t>(item->itemId);
        // The puzzle title cards are never deleted from here.
        STitleHolder holder;
        const STitleHolder* player = &holder;
        // An empty holder is enough, because the question is whether the item has title rows at
        // all, not which of them the player has reached.
        if (CIconTableLookup(player, m_selItemId).GetRows())
            EnableCtl(m_pDeleteItem, false);
        UsePackage(kPackage);
        // A picture item shows its picture alone here, whereas ShowCabinetItem would add a model
        // for picture ids outside 200000..299999.
        if (IsPictureItem(item->itemId))
            ShowItemPicture(m_pItemSel, kPackFolder, m_selItemId);
        else
            ShowCabinetItem(m_pItemSel, item->itemId);
        // Currencies other than 0 and 1 show neither mark; ClearItemTips has already hidden both.
        if (item->currency == 0)
            ShowCtl(m_pMoneyGPic, true);
        else if (item->currency == 1)
            ShowCtl(m_pMoneyMPic, true);
        LabelText(m_pItemName, item->name);
        if (item->count != kUncounted)
            LabelNumber(m_pItemAmount, static_cast<int16_t>(item->count));
        LabelText(m_pLimitLevel, kLevelLimit + std::to_string(item->levelLimit) + kLevelUnit);
        LabelText(m_pLimitTime, std::string(kExpiry) + item->timeText);
        // Uses find and not operator[], which would add an empty entry for each unknown id. An
        // item without a description clears the label.
        const auto desc = m_itemDescs.find(item->itemId);
        LabelText(m_pItemDesc, desc != m_itemDescs.end() ? desc->second : std::string());
    }
}

// Blanks the display but leaves m_selIndex and m_selItemId alone, so the code still knows the
// selection after the tips are gone.
void CItemDlg::ClearItemTips()
{
    ShowCtl(m_pMoneyGPic, false);
    ShowCtl(m_pMoneyMPic, false);
    LabelText(m_pItemAmount, "");
    EmptyPreview(m_pItemSel);
    for (Ctl2D::CCtlBase* label : {m_pItemName, m_pLimitLevel, m_pLimitTime, m_pItemDesc})
        LabelText(label, "");
}

void CItemDlg::ClearCabinetSlots()
{
    for (int i = 0; i < kSlotsPerPage; ++i) {
        EnableCtl(m_pCabinetButton[i], false);
        // Passing true also clears the models; the preview of the selected item in ClearItemTips
        // does without that.
        EmptyPreview(m_pCabinetItem[i], true);
        ShowCtl(m_pEquipFlagBack[i], false);
    }
}

void CItemDlg::UntoggleTabs()
{
    for (Ctl2D::CCtlBase* tab : m_pTab)
        Tick(tab, false);
}

void CItemDlg::RefreshEquipped()
{
    // ShowCardMode sets one of the two flags and clears the other, so the order of these tests
    // decides nothing as long as the flags change there or in LeaveCardModes.
    if (m_bMotionCardMode)
        RefreshMotionCards();
    else if (m_bPreCardMode)
        RefreshPreCards();
    else
        RefreshEquipCategories();
}

namespace item_dlg_views {
// The common start of the three drawings: empty rows, then the two backgrounds in use. False
// without the own record.
bool BeginEquipped(CItemDlg& d)
{
    UsePackage(kPackage);
    // Checked before anything is blanked: without an own record the rows keep what they showed,
    // and the callers must stop.
    const CPlayerInfo* own = OwnRecord();
    if (!own)
        return false;
    for (int r = 0; r < CItemDlg::kSlotsPerPage; ++r) {
        EnableCtl(d.m_pItemEquippedButton[r], false);
        EmptyPreview(d.m_pItemEquipped[r]);
        LabelText(d.m_pItemEquippedCate[r], "");
    }
    ShowCtl(d.m_pCharBackEquipped, false);
    ShowCtl(d.m_pListBackEquipped, false);
    EnableCtl(d.m_pButtonCharBack, false);
    EnableCtl(d.m_pButtonListBack, false);
    // The two backgrounds differ in their folder: the first comes from Item2D_Pack, the second
    // from Item2D_PackUse.
    const struct {
        int32_t item;
        const char* folder;
        Ctl2D::CCtlBase* picture;
        Ctl2D::CCtlBase* button;
    } backs[] = {{own->m_charBackItem, kPackFolder, d.m_pCharBackEquipped, d.m_pButtonCharBack},
                 {own->m_listBackItem, kPackUseFolder, d.m_pListBackEquipped, d.m_pButtonListBack}};
    for (const auto& back : backs) {
        // INT_MAX means that no background is in use; its picture and button then stay hidden and
        // disabled, as set above.
        if (back.item == INT_MAX)
            continue;
        ShowBackPicture(back.picture, back.folder, back.item);
        ShowCtl(back.picture, true);
        EnableCtl(back.button, true);
    }
    return true;
}

// One card row: the prop model, flat framing and the item.
void ShowCardRow(Ctl2D::CCtlBase* control, int32_t id)
{
    if (Ctl2D::CCtlAvtShow* show = AvtShow(control)) {
        // The model and framing are set before the item is shown on them.
        show->SetAvatarFromFile(kPropModel, 1);
        show->SetFlatFraming(1);
        ShowItemOn(control, id);
    }
}
} // namespace item_dlg_views

void CItemDlg::RefreshMotionCards()
{
    if (!BeginEquipped(*this))
        return;
    LabelNumber(m_pItemEquippedTotalPage, PageCount(m_motionCards.size()));
    for (int r = 0; r < kSlotsPerPage; ++r) {
        const int64_t index = int64_t(m_motionCardOffset) + r;
        // The index rises with the row, so the first one past the end finishes the page: with
        // offset 8 and 10 cards, rows 0 and 1 are filled and the rest stay as BeginEquipped
        // blanked them.
        if (index < 0 || index >= static_cast<int64_t>(m_motionCards.size()))
            break;
        const CBagItem& card = m_motionCards[static_cast<size_t>(index)];
        // Leaves this row blank and disabled without moving the later cards up.
        if (card.itemId == INT_MAX)
            continue;
        ShowCardRow(m_pItemEquipped[r], static_cast<int32_t>(card.itemId));
        EnableCtl(m_pItemEquippedButton[r], true);
    }
}

void CItemDlg::RefreshPreCards()
{
    if (!BeginEquipped(*this))
        return;
    LabelNumber(m_pItemEquippedTotalPage, PageCount(m_preCards.size()));
    for (int r = 0; r < kSlotsPerPage; ++r) {
        const int64_t index = int64_t(m_preCardOffset) + r;
        if (index < 0 || index >= static_cast<int64_t>(m_preCards.size()))
            break;
        const uint32_t id = m_preCards[static_cast<size_t>(index)].itemId;
        // Ids outside 100000..399999, the expression card excepted, are drawn as props; ShowProp
        // sets the model and framing itself. The other branch sets the framing but loads no model,
        // unlike ShowCardRow.
        if (id != kExpressionCard && !InRange(id, 100000, 399999))
            ShowProp(m_pItemEquipped[r], static_cast<int32_t>(id));
        else if (Ctl2D::CCtlAvtShow* show = AvtShow(m_pItemEquipped[r])) {
            show->SetFlatFraming(1);
            ShowItemOn(m_pItemEquipped[r], static_cast<int32_t>(id));
        }
        EnableCtl(m_pItemEquippedButton[r], true);
    }
}

void CItemDlg::RefreshEquipCategories()
{
    if (!BeginEquipped(*this))
        return;
    // The reference relies on BeginEquipped having returned true, which needs an own record; keep
    // that check first.
    const CPlayerInfo& own = *OwnRecord();
    for (int r = 0; r < kSlotsPerPage; ++r) {
        const int category = m_equipOffset + r;
        // The last page can have more rows than there are categories left; those rows stay blank.
        if (category < 0 || category >= kEquipCategories)
            continue;
        // Written before the test for an item, so an empty category still shows its name, with its
        // button disabled.
        LabelText(m_pItemEquippedCate[r], kEquipCategoryNames[category]);
        const int32_t id = InUseItemOfCategory(own, category);
        if (IsNoneInCategory(category, id))
            continue;
        Ctl2D::CCtlAvtShow* show = AvtShow(m_pItemEquipped[r]);
        switch (PreviewOfCategory(category)) {
        case EPreview::Flat:
            // Tested here because SetFlatFraming is called on the control directly; the helpers in
            // the other cases do their own test.
            if (show) {
                show->SetFlatFraming(1);
                ShowItemOn(m_pItemEquipped[r], id);
            }
            break;
        case EPreview::Model: ShowItemOn(m_pItemEquipped[r], id, true); break;
        case EPreview::Picture: ShowItemPicture(m_pItemEquipped[r], kPackFolder, id); break;
        }
        EnableCtl(m_pItemEquippedButton[r], true);
    }
}

void CItemDlg::OnTabClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* control = Ctl2D::CtlFromInput(sender);
    // A sender that matches no tab changes nothing. The test for null keeps a missing control from
    // matching a missing tab.
    for (int t = 0; t < 5; ++t)
        if (control && m_pTab[t] == control)
            SelectTab(t);
}

void CItemDlg::SelectTab(int tab)
{
    if (tab < 0 || tab >= 5)
        return;
    // Changing the tab drops the selected item's tips, so nothing is left for the delete button to
    // act on.
    EnableCtl(m_pDeleteItem, false);
    UntoggleTabs();
    Tick(m_pTab[tab], true);
    // The tag holds the tab's kind number; a tag that is no number means all items.
    m_tabKind = m_pTab[tab] ? std::atoi(m_pTab[tab]->m_tag.c_str()) : 0;
    // Shown on the tab for all items and hidden on the tabs of a single kind.
    ShowCtl(m_pBuyItemSlot, m_tabKind == 0);
    // Page and offset go back to the start before RebuildCabinet, which prints the page number.
    m_curPage = 1;
    m_pageOffset = 0;
    RebuildCabinet();
    RefreshCabinetPage();
}

void CItemDlg::OnItemPageUp(int, Ctl2D::ICtlInput*, int)
{
    // Page and offset move together, so the offset stays (page - 1) * 8: from page 3 and offset 16
    // to page 2 and offset 8. On page 1 nothing moves, but the page is drawn again.
    if (m_curPage >= 2) {
        m_pageOffset -= kSlotsPerPage;
        --m_curPage;
    }
    ShowCabinetPageAfterTurn();
}

void CItemDlg::OnItemPageDown(int, Ctl2D::ICtlInput*, int)
{
    // The limit is m_totalPages and not the length of the current tab's list, so a page beyond the
    // list can be reached; it is drawn with empty slots.
    if (m_curPage < m_totalPages) {
        m_pageOffset += kSlotsPerPage;
        ++m_curPage;
    }
    ShowCabinetPageAfterTurn();
}

void CItemDlg::ShowCabinetPageAfterTurn()
{
    ClearCabinetSlots();
    if (m_pageOffset < static_cast<int32_t>(m_cabinet.size()))
        RefreshCabinetPage();
    LabelNumber(m_pItemCurrentPage, m_curPage);
    // Puts the tick back when the selected item is on this page: index 10 with offset 8 ticks slot
    // 2. On other pages no slot is ticked.
    for (int i = 0; i < kSlotsPerPage; ++i)
        Tick(m_pCabinetButton[i], m_selIndex >= 0 && m_selIndex == m_pageOffset + i);
}

void CItemDlg::ShowCardMode(bool motion)
{
    ShowCtl(m_pMotionCard, motion);
    ShowCtl(m_pPreCard, !motion);
    ShowCtl(m_pCloseCard, true);
    m_bMotionCardMode = motion ? 1 : 0;
    m_bPreCardMode = motion ? 0 : 1;
    // The page number is shared by both card lists and the categories, so entering a mode starts
    // from page 1.
    m_equipPage = 1;
    m_equipOffset = 0;
    (motion ? m_motionCardOffset : m_preCardOffset) = 0;
    LabelText(m_pItemEquippedCurrentPage, "1");
}

void CItemDlg::LeaveCardModes()
{
    ShowCtl(m_pMotionCard, false);
    ShowCtl(m_pPreCard, false);
    ShowCtl(m_pCloseCard, false);
    m_bMotionCardMode = m_bPreCardMode = 0;
    // The card modes wrote their own page count into this label, so the count for the categories
    // is put back.
    LabelNumber(m_pItemEquippedTotalPage, m_equipTotalPages);
}

void CItemDlg::OnSelMCard(int, Ctl2D::ICtlInput*, int)
{
    ShowCardMode(true);
    // Also written by RefreshMotionCards, but that returns before doing so when there is no own
    // record.
    LabelNumber(m_pItemEquippedTotalPage, PageCount(m_motionCards.size()));
    RefreshMotionCards();
}

void CItemDlg::OnSelPCard(int, Ctl2D::ICtlInput*, int)
{
    ShowCardMode(false);
    LabelNumber(m_pItemEquippedTotalPage, PageCount(m_preCards.size()));
    RefreshPreCards();
}

void CItemDlg::OnCloseCard(int, Ctl2D::ICtlInput*, int)
{
    // The flags must be off before anything calls RefreshEquipped or turns a page, since both
    // choose the list by them.
    LeaveCardModes();
    RefreshEquipCategories();
}

void CItemDlg::OnEquippedPage(int, Ctl2D::ICtlInput* sender, int)
{
    // Any sender but the down button turns the page up. The first test keeps a missing button from
    // matching a sender without a control.
    TurnEquippedPage(m_pItemEquippedPageDown && Ctl2D::CtlFromInput(sender) == m_pItemEquippedPageDown);
}

void CItemDlg::TurnEquippedPage(bool down)
{
    // Card pages stop at both ends, while category pages wrap around. Each mode works its offset
    // out from the page number and does not step it, so the two cannot drift apart.
    if (m_bMotionCardMode || m_bPreCardMode) {
        const bool motion = m_bMotionCardMode != 0;
        const std::vector<CBagItem>& cards = motion ? m_motionCards : m_preCards;
        if (cards.empty())
            return;
        const int pages = PageCount(cards.size());
        // With 17 cards there are 3 pages: down on page 3 stays there, and up on page 1 does too.
        if (down && m_equipPage < pages)
            ++m_equipPage;
        else if (!down && m_equipPage > 1)
            --m_equipPage;
        (motion ? m_motionCardOffset : m_preCardOffset) = m_equipPage * kSlotsPerPage - kSlotsPerPage;
        LabelNumber(m_pItemEquippedCurrentPage, m_equipPage);
        if (motion)
            RefreshMotionCards();
        else
            RefreshPreCards();
        return;
    }
    // With 4 pages, down on page 4 goes to 1 and up on page 1 goes to 4.
    if (down)
        m_equipPage = m_equipPage >= m_equipTotalPages ? 1 : m_equipPage + 1;
    else
        m_equipPage = m_equipPage <= 1 ? m_equipTotalPages : m_equipPage - 1;
    // Page 1 gives offset 0 and page 3 gives 3 * 8 - 8 = 16, the first category of that page.
    m_equipOffset = m_equipPage * kSlotsPerPage - kSlotsPerPage;
    LabelNumber(m_pItemEquippedCurrentPage, m_equipPage);
    RefreshEquipCategories();
}

int CItemDlg::CabinetSlotOf(Ctl2D::ICtlInput* sender) const
{
    Ctl2D::CCtlBase* control = Ctl2D::CtlFromInput(sender);
    // The test for null matters because buttons may be missing: without it, a sender that has no
    // control would match the first missing button.
    for (int i = 0; i < kSlotsPerPage; ++i)
        if (control && m_pCabinetButton[i] == control)
            return i;
    return -1;
}

int CItemDlg::EquippedRowOf(Ctl2D::ICtlInput* sender) const
{
    Ctl2D::CCtlBase* control = Ctl2D::CtlFromInput(sender);
    // Matches the row's button, not its preview or label, so the row number is the same one the
    // Refresh methods use.
    for (int i = 0; i < kSlotsPerPage; ++i)
        if (control && m_pItemEquippedButton[i] == control)
            return i;
    return -1;
}
