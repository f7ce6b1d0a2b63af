/*
 * Drives the booth's costume part: a tab selects a category, its catalogue list fills nine preview
 * cells from the scroll position, and a click on a cell sends a wear request. The click itself
 * dresses nothing; OnWearAck and OnPartnerWear do so through Dress when the server's messages
 * arrive. SelectCategory sets the kind base, part slot and list key together, and the previews and
 * requests read them. The worn items and flags are reached through pointers, so they may live in
 * the picker or in the booth.
 */
#include "dialog/photo/PhotoCostumePicker.h"

#include <charconv>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "avatar/AvatarModel.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "net/Msg.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using Ctl2D::CCtlAvtShow;
using Ctl2D::MakeDelegate;

namespace {

constexpr const char* kAvatarPackage = "Datas\\Avatar.bin";
constexpr int kFaceBody = 0;     // the model's body item ids: face, hair, coat, trousers, ...
constexpr int kCoatBody = 2;
constexpr int kTrousersBody = 3;
constexpr int32_t kCoatSlot = 2;
constexpr int32_t kTrousersSlot = 3;
constexpr int32_t kExpressionSlot = 6;
constexpr int32_t kFaceSlot = 0;
constexpr int32_t kNoItemId = 0x7FFFFFFF;

void Warn(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, "PhotoCostumePicker", 0, function, text.c_str());
}

// A one-piece costume covers both coat and trousers; Dress empties the trousers slot for it and
// raises the side's flag.
bool IsOnePiece(const CDressEntry& entry) { return entry.m_nPartCode == 150 || entry.m_nPartCode == 50; }

// Items 40000..49999 are put on with their texture scrolling.
uint8_t AttachFlag(int32_t itemId) { return itemId >= 40000 && itemId <= 49999 ? 1 : 0; }

// The decimal number of a tab's tag; -1 for anything else.
int TagNumber(Ctl2D::ICtlInput* sender)
{
    Ctl2D::CCtlBase* control = Ctl2D::CtlFromInput(sender);
    if (!control)
        return -1;
    const std::string& tag = control->m_tag;
    int value = -1;
    // The number must fill the whole tag: "7" gives 7, while "7a" stops before the end and an
    // empty tag reports an error. A minus sign is accepted, so the callers' test for negative
    // values covers "-5" as well as the -1 of a failure.
    auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), value);
    return error == std::errc() && end == tag.data() + tag.size() ? value : -1;
}

// Fills the number into a pattern such as "avt_normal_%d" and casts the control found. A control
// of another type gives null, so callers must check the result.
template <class T>
T* Numbered(const char* format, int n)
{
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return dynamic_cast<T*>(FindDlgCtl(name));
}

} // namespace

// The row index is the tab's tag, so reordering the rows changes what the tabs open. For tag 2 the
// catalogue code is 5000, plus 1 for a male player, and the items go to part slot 5.
const std::array<CPhotoCostumePicker::SCategory, CPhotoCostumePicker::kCategories>& CPhotoCostumePicker::Categories()
{
    static const std::array<SCategory, kCategories> rows = {{
        {2000, 2},  // coats
        {3000, 3},  // trousers
        {5000, 5},  // shoes
        {4000, 4},  // hand items
        {7000, 7},  // glasses
        {1000, 1},  // hair
        {6000, 6},  // expressions
        {9000, 0},  // faces
        {18000, 8}, // wings
        {17000, 9}, // bells
        {19000, 11} // tails
    }};
    return rows;
}

// Covers both a null control and a control without a model; the methods that reach into m_pMain
// rely on this test.
bool CPhotoAvatarShowView::HasModel() const { return m_show && m_show->m_pMain; }

int32_t CPhotoAvatarShowView::BodyItem(int index) const
{
    // Without a model, or with an index out of range, the answer is the same "no item" value that
    // the costume lists use.
    return HasModel() && index >= 0 && index < CAvatarModel::kBodyItemCount ? m_show->m_pMain->m_nBodyItemIds[index] : kNoItemId;
}

void CPhotoAvatarShowView::SetAvatarPart(int32_t slot, const std::string& mesh, uint8_t attach, int32_t itemId)
{
    if (m_show)
        m_show->SetAvatarPart(slot, mesh.c_str(), attach, itemId);
}

void CPhotoAvatarShowView::SetSkinColor(int skin, int male)
{
    if (HasModel())
        m_show->m_pMain->SetSkinColor(skin, male);
}

void CPhotoAvatarShowView::SetPartTexture(int slot, const std::string& texture)
{
    if (HasModel())
        m_show->m_pMain->SetPartTexture(slot, texture);
}

// A null control still gets a view, whose HasModel is false, so Dress leaves that side alone.
CPhotoCostumePicker::CPhotoCostumePicker(CCtlAvtShow* ownAvatar, const CPlayerInfo* ownRecord, CCtlAvtShow* partnerAvatar,
                                         const CPlayerInfo* partnerRecord)
    : CPhotoCostumePicker(std::make_unique<CPhotoAvatarShowView>(ownAvatar), ownRecord,
                          std::make_unique<CPhotoAvatarShowView>(partnerAvatar), partnerRecord)
{
}

CPhotoCostumePicker::CPhotoCostumePicker(std::unique_ptr<IPhotoAvatarView> ownAvatar, const CPlayerInfo* ownRecord,
                                         std::unique_ptr<IPhotoAvatarView> partnerAvatar, const CPlayerInfo* partnerRecord)
    : m_avatar{std::move(ownAvatar), std::move(partnerAvatar)}, m_record{ownRecord, partnerRecord}
{
    // Zero would count as a worn item in Dress, whose texture loop skips only kNoItem.
    m_ownItems.fill(kNoItem);
    m_partnerItems.fill(kNoItem);
}

void CPhotoCostumePicker::UseFields(const SFields& fields)
{
    // Only the pointers are switched; values in the former fields are not carried over, so Create
    // has to fill the lists afterwards. The places given must outlive the picker, as its
    // destructor still reads the waiting flag.
    if (fields.ownItems)
        m_items[kOwn] = fields.ownItems;
    if (fields.partnerItems)
        m_items[kPartner] = fields.partnerItems;
    if (fields.ownOnePiece)
        m_onePiece[kOwn] = fields.ownOnePiece;
    if (fields.partnerOnePiece)
        m_onePiece[kPartner] = fields.partnerOnePiece;
    if (fields.waiting)
        m_waiting = fields.waiting;
}

// The notice is closed only while the serial on screen is the one stored by Create, so a notice
// put up later by other code stays.
CPhotoCostumePicker::~CPhotoCostumePicker()
{
    // The catalogue calls its listeners on every filing and keeps them otherwise: a booth gone
    // must not be called back.
    if (m_listener && m_catalog && m_catalog == CItemCatalog::Get())
        m_catalog->RemoveListener(m_listener);
    // A booth left while it waited must not leave its button-less notice standing.
    if (*m_waiting)
        if (CQelUIMgr* ui = CQelUIMgr::Get(); ui && ui->NoticeSerial() == m_noticeSerial)
            ui->CloseNotice();
}

// The partner's sex plays no part here. Without an own record the result is false, which selects
// the female lists and skeletons.
bool CPhotoCostumePicker::MaleFlag() const { return m_record[kOwn] && m_record[kOwn]->m_gender != 0; }

// Compares the current catalogue with the one Create registered at, without dereferencing the
// stored pointer. If the catalogue is gone or replaced, or Create has not run, the result is null
// and the lists count as empty.
CItemCatalog* CPhotoCostumePicker::Catalog() const
{
    CItemCatalog* catalog = CItemCatalog::Get();
    return catalog && catalog == m_catalog ? catalog : nullptr;
}

const CItemCatalog::CItemList* CPhotoCostumePicker::ItemList() const
{
    const CItemCatalog* catalog = Catalog();
    return catalog && m_listKey >= 0 ? catalog->FindCategory(m_listKey) : nullptr;
}

size_t CPhotoCostumePicker::ItemCount() const
{
    const CItemCatalog::CItemList* list = ItemList();
    return list ? list->size() : 0;
}

// An index past the end and a null entry in the list both give kNoItem.
int32_t CPhotoCostumePicker::ItemAt(size_t index) const
{
    const CItemCatalog::CItemList* list = ItemList();
    const CItemInfo* item = list && index < list->size() ? (*list)[index] : nullptr;
    return item ? int32_t(item->itemId) : kNoItem;
}

void CPhotoCostumePicker::Create()
{
    m_scroll = dynamic_cast<Ctl2D::CCtlScrollBar*>(FindDlgCtl("scl_scroll"));
    if (m_scroll) {
        m_scroll->SetStep(kScrollStep);
        m_scroll->SetPageSize(kScrollPage);
        m_scroll->EnableWheel(true);
        m_scroll->m_scrollHandlers.Add(MakeDelegate(this, &CPhotoCostumePicker::OnPreviewScroll));
    }
    for (int i = 0; i < kCells; ++i) {
        m_cells[i] = Numbered<CCtlAvtShow>("avt_normal_%d", i);
        char name[32];
        std::snprintf(name, sizeof name, "btn_normal_%d", i);
        m_cellButtons[i] = BindClick(name, MakeDelegate(this, &CPhotoCostumePicker::OnCostumeClick));
    }
    for (int i = 0; i < kTabs; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "btn_%d", i);
        m_tabs[i] = BindClick(name, MakeDelegate(this, &CPhotoCostumePicker::OnCategoryTab));
        // Tabs 0 to 3, 5 and 6 stay visible. The number here belongs to the control's name; the
        // category comes from its tag.
        if (i == 4 || i >= 7)
            ShowCtl(m_tabs[i], false);
    }

    // The costumes as the records wear them; a one-piece costume leaves the trousers empty.
    for (ESide side : {kOwn, kPartner}) {
        int32_t* items = m_items[side];
        // A side without a record keeps whatever its costume fields already hold.
        if (!m_record[side])
            continue;
        for (int slot = 0; slot < kSlots; ++slot) {
            items[slot] = m_record[side]->m_wornItems[slot];
            if (items[slot] != kNoItem && IsOnePiece(GetDressTable().FindOrEmpty(items[slot])))
                *m_onePiece[side] = 1;
        }
    }

    m_catalog = CItemCatalog::Get();
    if (!m_catalog) {
        Warn("Create", "no item catalogue: the costume lists stay empty");
        return;
    }
    // The listener is registered even when the catalogue is ready, so a later filing calls
    // OnCatalogReady and takes the picker back to the first tab.
    m_listener = m_catalog->AppendListener(MakeDelegate(this, &CPhotoCostumePicker::OnCatalogReady));
    if (m_catalog->m_ready) {
        SelectCategory(0);
        // On opening the range reaches one past the last item (a tab change stops at the last).
        FillFromStart(int32_t(ItemCount()));
    } else if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(0, 1, 0, 0);
        ui->SetNoticeText(kWaitText);
        // Read after ShowNotice, so that it names this notice and not the one before it.
        m_noticeSerial = ui->NoticeSerial();
        *m_waiting = 1;
    } else {
        *m_waiting = 1;
    }
}

void CPhotoCostumePicker::SelectCategory(int row)
{
    // The row is not checked here: callers must pass 0..10. If the catalogue finds kind 12 for the
    // code, the list key is 12 + 255 = 267; a key of -1 makes ItemList return null.
    const SCategory& category = Categories()[size_t(row)];
    m_kindBase = category.kindBase;
    m_slot = category.slot;
    uint32_t kind = 0;
    const uint8_t sex = MaleFlag() ? 1 : 0;
    const CItemCatalog* catalog = Catalog();
    // A kind without a category has no list: it shows as empty.
    m_listKey = catalog && catalog->FindKindOfCode(m_kindBase + sex, kind) ? int32_t(kind) + kListKeyOffset : -1;
}

void CPhotoCostumePicker::FillFromStart(int32_t lastPosition)
{
    if (m_scroll)
        m_scroll->SetPos(0);
    // Without a scroll bar the cells show the first nine items of the list.
    FillPreviews(m_scroll ? m_scroll->GetPos() : 0);
    if (m_scroll) {
        m_scroll->SetRange(0, lastPosition);
        m_scroll->SetPos(m_scroll->GetPos());
    }
}

void CPhotoCostumePicker::OnCatalogReady()
{
    *m_waiting = 0;
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseNotice();
    m_noticeSerial = 0;
    // Goes through the tab's click handler, so that highlighting, choosing the category, resetting
    // the cells and filling them run in the usual order.
    if (m_tabs[0])
        OnCategoryTab(0, m_tabs[0], 0);
}

void CPhotoCostumePicker::HighlightTab(Ctl2D::ICtlInput* sender)
{
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    // Tabs are compared by control, so the clicked one is checked and the other three-state
    // buttons are unchecked.
    for (Ctl2D::CCtlBase* tab : m_tabs)
        if (auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(tab))
            box->SetCheck(tab == clicked);
}

void CPhotoCostumePicker::OnCategoryTab(int, Ctl2D::ICtlInput* sender, int)
{
    HighlightTab(sender);
    const int row = TagNumber(sender);
    if (row < 0 || row >= kCategories)
        return;
    SelectCategory(row);
    // The cells are reset first, so that a shorter list leaves none of the previous category.
    ResetPreviews();
    // The last scroll position is the last item's index: 30 items give the range 0..29, and at 29
    // only the first cell is filled.
    FillFromStart(int32_t(ItemCount()) - 1);
}

void CPhotoCostumePicker::ResetPreviews()
{
    const bool male = MaleFlag();
    // The skeleton follows m_kindBase, so the category must be selected before the cells are
    // reset. Hand items and shoes have skeletons of their own; the shoe skeleton serves both
    // sexes.
    int skeleton = male ? CCtlAvtShow::kMaleBase : CCtlAvtShow::kFemaleBase;
    if (m_kindBase == 4000)
        skeleton = male ? CCtlAvtShow::kMaleProp : CCtlAvtShow::kFemaleProp;
    else if (m_kindBase == 5000)
        skeleton = CCtlAvtShow::kMaleShoe;
    for (CCtlAvtShow* cell : m_cells) {
        if (!cell)
            continue;
        if (cell->m_pPicture)
            cell->m_pPicture->SetVisible(false);
        cell->SetPicture("");
        cell->m_nFramePart = CCtlAvtShow::kNoFramePart;
        cell->SetViewMode(0);
        cell->SetAvatarFromSkeleton(CCtlAvtShow::SharedSkeleton(skeleton), male ? 1 : 0);
    }
}

void CPhotoCostumePicker::FillPreviews(int32_t position)
{
    const size_t count = ItemCount();
    const uint8_t male = MaleFlag() ? 1 : 0;
    for (int i = 0; i < kCells; ++i) {
        // Position 27 in a list of 30 fills cells 0 to 2 with items 27 to 29 and stops. The other
        // cells are not touched, which is why scrolling and tab changes reset them first. The
        // 64-bit sum cannot overflow.
        const int64_t index = int64_t(position) + i;
        if (index < 0 || index >= int64_t(count))
            break;
        if (m_cells[i])
            m_cells[i]->ShowItem(ItemAt(size_t(index)), male);
    }
}

void CPhotoCostumePicker::OnPreviewScroll(Ctl2D::CCtlScrollBar*, int32_t position)
{
    ResetPreviews();
    FillPreviews(position);
}

void CPhotoCostumePicker::OnCostumeClick(int, Ctl2D::ICtlInput* sender, int)
{
    const int cell = TagNumber(sender);
    if (cell < 0 || cell >= kCells)
        return;
    // The button's tag is its place in the grid: at scroll position 12, cell 4 means item 16. A
    // click on a cell past the end of the list sends nothing.
    const int64_t index = int64_t(m_scroll ? m_scroll->GetPos() : 0) + cell;
    if (index < 0 || index >= int64_t(ItemCount()))
        return;
    const int32_t item = ItemAt(size_t(index));
    CMsg msg(kMsgWear);
    msg.Write(m_slot).Write(item);
    itembag::SendMsg(msg, 1);
    // The answer 13108 carries just a result, so the item id has to be kept here until OnWearAck
    // needs it.
    m_chosenItem = item;
}

// Ownership goes by message id alone: a malformed 13108 or 13109 is logged and still returns true.
bool CPhotoCostumePicker::OnNetMsg(CMsg& msg)
{
    switch (msg.GetID()) {
    case kMsgWearAck:
        OnWearAck(msg);
        return true;
    case kMsgPartnerWear:
        OnPartnerWear(msg);
        return true;
    default:
        return false;
    }
}

void CPhotoCostumePicker::OnWearAck(CMsg& msg)
{
    int32_t result = -1;
    msg.Read(result);
    if (msg.HasError()) {
        Warn("OnWearAck", "13108 without its result; the avatar stays");
        return;
    }
    // A refusal leaves both the avatar and the costume list unchanged.
    if (result == 0)
        Dress(kOwn, m_slot, m_chosenItem);
}

void CPhotoCostumePicker::OnPartnerWear(CMsg& msg)
{
    int32_t slot = 0, item = 0;
    msg.Read(slot).Read(item);
    if (msg.HasError()) {
        Warn("OnPartnerWear", "13109 too short; the partner's avatar stays");
        return;
    }
    // The slot comes from the message and will index the costume list, so 20 is the last one
    // accepted and 21 is logged and dropped.
    if (slot < 0 || slot >= kSlots) {
        Warn("OnPartnerWear", "13109 names part slot " + std::to_string(slot) + ", outside 0..20; ignored");
        return;
    }
    Dress(kPartner, slot, item);
}

// Puts the model's own body item back on a part slot, with item id 0, and leaves the costume list
// alone. The view is used without a check: Dress has tested it and set the avatar package before
// calling.
void CPhotoCostumePicker::PutModelItemBack(ESide side, int bodyIndex, int32_t part)
{
    IPhotoAvatarView& view = *m_avatar[side];
    const int32_t item = view.BodyItem(bodyIndex);
    view.SetAvatarPart(part, GetDressTable().FindOrEmpty(item).m_strMeshFile, AttachFlag(item), 0);
}

// Dresses one side in a fixed order: undo a one-piece costume, register a new one, put the mesh
// on, settle the face, then renew skin colour and skin textures. Without a model or a record
// nothing changes, the costume list included.
void CPhotoCostumePicker::Dress(ESide side, int32_t slot, int32_t itemId)
{
    IPhotoAvatarView* view = m_avatar[side].get();
    const CPlayerInfo* record = m_record[side];
    int32_t* items = m_items[side];
    if (!view || !view->HasModel() || !record || slot < 0 || slot >= kSlots)
        return;
    SetCurrentPackage(kAvatarPackage);
    const CDressEntry& entry = GetDressTable().FindOrEmpty(itemId);
    uint8_t& onePiece = *m_onePiece[side];
    // A new coat uncovers the legs, so the model's own trousers return; new trousers likewise
    // bring back its own coat. This must come before the test for a new one-piece: when one
    // replaces another, the trousers return and the flag drops, then the slot is emptied and the
    // flag rises again.
    if (onePiece && slot == kCoatSlot) {
        PutModelItemBack(side, kTrousersBody, kTrousersSlot);
        onePiece = 0;
    } else if (onePiece && slot == kTrousersSlot) {
        PutModelItemBack(side, kCoatBody, kCoatSlot);
        onePiece = 0;
    }
    if (IsOnePiece(entry)) {
        view->SetAvatarPart(kTrousersSlot, "", 0, 0);
        onePiece = 1;
    }
    view->SetAvatarPart(slot, entry.m_strMeshFile, 0, itemId);
    items[slot] = itemId;
    if (slot == kExpressionSlot) {
        // A skin-textured expression is drawn on the head itself: the face part goes.
        const int32_t face = view->BodyItem(kFaceBody);
        // An ordinary expression puts the model's face back, since an earlier skin-textured one
        // may have emptied the slot.
        view->SetAvatarPart(kFaceSlot, entry.m_bSkinTextured ? std::string() : GetDressTable().FindOrEmpty(face).m_strMeshFile,
                            AttachFlag(face), 0);
    }
    view->SetSkinColor(record->m_bodyVariant, record->m_gender);
    // The skin textures are set again for the whole costume list, not just for the new item, and
    // after the skin colour. Each comes from the record's body variant, so it matches the colour
    // set above.
    for (int s = 0; s < kSlots; ++s) {
        if (items[s] == kNoItem)
            continue;
        const CDressEntry& worn = GetDressTable().FindOrEmpty(items[s]);
        if (worn.m_bSkinTextured)
            view->SetPartTexture(s, worn.SkinTex(record->m_bodyVariant));
    }
}
