// The cabinet's cells at work: a click previews a motion, a double click learns a motion, uses an
// item, opens the rename window or puts clothes on (or asks to renew them); the answers 11005,
// 11027, 11009 and 11017.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/AvatarModel.h"
#include "data/BodyReader.h"
#include "data/ChatFilter.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/pet/PetCabinetTables.h"
#include "dialog/pet/PetDlgUi.h"
#include "dialog/pet/PetInfoDlg.h"
#include "net/Msg.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"

using namespace petdlg;

namespace pet_cabinet_use {

// Smallest record of 11005: id, count, empty text, byte, empty name, short.
constexpr size_t kUseRecordMin = 4 + 2 + 2 + 1 + 2 + 2;

// Reads a fixed character field that may be full without a closing zero.
std::string FieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

void Send(const CMsg& msg, int flag = 1) { itembag::SendMsg(msg, flag); }

} // namespace pet_cabinet_use
using namespace pet_cabinet_use;

// Turns the clicked control into a cell number counted from 0, while the control names count from
// 1: CabinetButton3 gives 2. Any other control gives -1.
int CPetInfoDlg::CabinetCellOf(Ctl2D::ICtlInput* sender) const
{
    for (int i = 1; i <= kCabinetCells; ++i) {
        Ctl2D::CCtlBase* button = Ctl("CabinetButton%d", i);
        if (button && static_cast<Ctl2D::ICtlInput*>(button) == sender)
            return i - 1;
    }
    return -1;
}

// Moves the tick to the clicked cell on each page, but goes on to play a preview on the motion
// page alone.
void CPetInfoDlg::OnCabinetSlotClick(int, Ctl2D::ICtlInput* sender, int)
{
    const int clicked = CabinetCellOf(sender);
    if (clicked < 0)
        return;
    for (int i = 0; i < kCabinetCells; ++i)
        itembag::Tick(Ctl("CabinetButton%d", i + 1), i == clicked);
    if (CabinetPage() != kPageMotion)
        return;
    CPetInfo* pet = SelectedPet();
    // The page offset is the number of the first motion in view, so offset 4 and cell 2 mean
    // motion 6. The range is tested before PetMotionLevel is asked about the number.
    const int n = m_pageOffset[kPageMotion] + clicked;
    if (!pet || n < 0 || n >= kPetMotions || pet->m_level < PetMotionLevel(n))
        return;
    // The previews are indexed by the position of the selected pet, and the slot may be empty.
    Ctl2D::CCtlAvtShow* preview = m_selected >= 0 && m_selected < kMaxPets ? m_previews[m_selected] : nullptr;
    if (!preview || !preview->m_pMain)
        return;
    // The motion package is made current for this one call and reset straight after, so later
    // loads do not look in it. Keep the two calls paired, with no return between them.
    SetCurrentPackage(kPetMotionPackage);
    preview->m_pMain->PlayPetMotion(uint8_t(PetMotionPlayed(n)), uint32_t(pet->m_kind), pet->m_stage, 0, true, 0);
    ResetCurrentPackage();
}

// The meaning of a double click depends on the open page; the cell number is still relative to
// that page's scroll offset.
void CPetInfoDlg::OnCabinetSlotDoubleClick(Ctl2D::ICtlInput* sender, int)
{
    const int slot = CabinetCellOf(sender);
    if (slot < 0)
        return;
    switch (CabinetPage()) {
    case kPageMotion: LearnMotionAt(slot); break;
    case kPageItem: UseItemAt(slot); break;
    case kPageCloth: UseClothesAt(slot); break;
    }
}

// Checks what the client already knows, then asks the player to confirm the fee. The request
// itself goes out from OnLearnMotionConfirm.
void CPetInfoDlg::LearnMotionAt(int slot)
{
    CPetInfo* pet = SelectedPet();
    const int n = m_pageOffset[kPageMotion] + slot;
    if (!pet || n < 0)
        return;
    if (n < kPetMotions && pet->m_level < PetMotionLevel(n)) {
        itembag::Notice(kNoticeOk, "您的伙伴等级不足，尚不能学习该动作");
        return;
    }
    if (n >= kPetMotions)
        return;
    // Each learned motion is one bit of m_value3: a value of 5 means motions 0 and 2 are known.
    // The range test above keeps the shift below 12.
    if ((uint32_t(pet->m_value3) >> n) & 1u) {
        itembag::Notice(kNoticeOk, "伙伴已学会该动作，动作可在等待舞台播放");
        return;
    }
    // Kept for the confirm step, which receives just the player's answer and not the cell.
    m_pendingMotionSlot = uint8_t(slot);
    // Only the two learning species have a fee; the others' motions need no learning.
    if (pet->m_kind != 1000122 && pet->m_kind != 1000123)
        return;
    char text[256];
    // The text is cut at the buffer size if the names are long.
    std::snprintf(text, sizeof text, "使您的伙伴在等待舞台中做出各种可爱动作\n确定要给“%s”学习“%s”动作吗？\n学费为%d M币",
                  FieldText(pet->m_name, sizeof pet->m_name).c_str(), PetMotionName(pet->m_kind, n), PetMotionFee(pet->m_kind, n));
    // The callback holds a bare pointer to this dialog, so the dialog must still exist when the
    // player answers.
    itembag::Notice(kNoticeConfirm, text, [this](int answer) { OnLearnMotionConfirm(answer); });
}

void CPetInfoDlg::OnLearnMotionConfirm(int answer)
{
    CPetInfo* pet = SelectedPet();
    // The selected pet is looked up again, as it may be gone by the time the player answers. 0xFF
    // means that no cell is pending.
    if (answer != kAnswerOk || !pet || m_pendingMotionSlot == 0xFF)
        return;
    CMsg request(kMsgLearnMotion);
    // The body is the pet's id and one byte with the motion number, built from the kept cell and
    // the page offset.
    request.Write(pet->m_id).Write(uint8_t(m_pendingMotionSlot + m_pageOffset[kPageMotion]));
    Send(request);
}

// The bounds check shared by the item and clothes pages; an empty cell beyond the end of the list
// gives null and a warning. The pointer leads into the list itself, so it must not be kept once
// the list is refilled.
const CBagItem* CPetInfoDlg::BagEntryAt(const std::vector<CBagItem>& list, int32_t index) const
{
    if (index < 0 || size_t(index) >= list.size()) {
        Log(LOG_WARNING, "CPetInfoDlg::BagEntryAt", "cabinet row " + std::to_string(index) + " is outside its list");
        return nullptr;
    }
    return &list[size_t(index)];
}

void CPetInfoDlg::UseItemAt(int slot)
{
    // Stored before the checks because OnRenameOk uses it to find the rename card again.
    m_itemSlot = slot;
    const CBagItem* entry = BagEntryAt(m_bagItems, m_pageOffset[kPageItem] + slot);
    if (!entry)
        return;
    CPetInfo* pet = SelectedPet();
    // The rename card needs a name first, so it opens its own window and skips the question below.
    if (int32_t(entry->itemId) == kRenameCard) {
        if (!pet) {
            itembag::Notice(kNoticeOk, "当前宠物不存在");
            return;
        }
        OpenRenameWindow();
        return;
    }
    if (!pet)
        return;
    char text[256];
    std::snprintf(text, sizeof text, "要给%s使用%s吗? ", FieldText(pet->m_name, sizeof pet->m_name).c_str(),
                  FieldText(entry->name, sizeof entry->name).c_str());
    // The item's id is kept instead of its row, so the confirm step does not depend on the bag
    // list staying as it is.
    m_pendingItemId = int32_t(entry->itemId);
    itembag::Notice(kNoticeConfirm, text, [this](int answer) { OnUseItemConfirm(answer); });
}

void CPetInfoDlg::OnUseItemConfirm(int answer)
{
    CPetInfo* pet = SelectedPet();
    if (answer != kAnswerOk || !pet)
        return;
    CMsg request(kMsgUseItem);
    request.Write(m_pendingItemId).Write(pet->m_id);
    Send(request);
    // The dialog layer is locked while the request is under way, which holds off a second use.
    // OnUseItemAck unlocks it.
    itembag::EnableDialogLayer(false);
}

// Puts the clothes on the selected pet without asking, using the same request as an item.
void CPetInfoDlg::UseClothesAt(int slot)
{
    const CBagItem* entry = BagEntryAt(m_bagClothes, m_pageOffset[kPageCloth] + slot);
    if (!entry)
        return;
    // Expired clothes go to the renewal before the pet is looked at, so renewing needs no pet.
    if (entry->expired) {
        AskClothesRenewal(*entry, m_pageOffset[kPageCloth] + slot);
        return;
    }
    CPlayerInfo* own = itembag::OwnRecord();
    CPetInfo* pet = SelectedPet();
    if (!own || own->m_petCount == 0 || !pet) {
        itembag::Notice(kNoticeOk, "没有携带的伙伴 ");
        return;
    }
    CMsg request(kMsgUseItem);
    request.Write(int32_t(entry->itemId)).Write(pet->m_id);
    Send(request);
    itembag::EnableDialogLayer(false);
}

// Rename.

void CPetInfoDlg::OpenRenameWindow()
{
    CPetInfo* pet = SelectedPet();
    SetShown("PetChangename", true);
    SetEnabled("PetInfo", false);
    Text("lastpetname", pet ? FieldText(pet->m_name, sizeof pet->m_name) : "");
}

// Refuses a name that the chat filter would alter, and leaves the window open so the player can
// correct it. An accepted name is sent exactly as typed.
void CPetInfoDlg::OnRenameOk(int, Ctl2D::ICtlInput*, int)
{
    CPetInfo* pet = SelectedPet();
    const std::string typed = itembag::EditText(Ctl("Petname"));
    std::string filtered;
    CChatFilter filter;
    filter.FilterText(filtered, typed.c_str());
    if (filtered != typed) {
        itembag::Notice(kNoticeOk, "伙伴名含有非法字符");
        return;
    }
    // The card is found again through the remembered cell, because the window keeps no pointer to
    // it.
    const CBagItem* card = BagEntryAt(m_bagItems, m_pageOffset[kPageItem] + m_itemSlot);
    if (!card || !pet)
        return;
    CMsg request(kMsgUseItem);
    // The rename is a normal use request with the new name added after the item and pet ids. The
    // window stays open until OnUseItemAck reports success for the card, so a refused name can be
    // changed.
    request.Write(int32_t(card->itemId)).Write(pet->m_id).WriteString(typed.c_str());
    Send(request);
}

void CPetInfoDlg::CloseRenameWindow()
{
    SetShown("PetChangename", false);
    SetEnabled("PetInfo", true);
    Text("lastpetname", "");
    itembag::SetEditQuietly(Ctl("Petname"), "");
}

void CPetInfoDlg::OnRenameCancel(int, Ctl2D::ICtlInput*, int) { CloseRenameWindow(); }

// Answers.

void CPetInfoDlg::OnUseItemAck(CMsg* msg)
{
    // Unlocked before anything is read, so a damaged answer or a refusal cannot leave the dialogs
    // locked.
    itembag::EnableDialogLayer(true);
    CBodyReader reader(*msg);
    const int32_t result = reader.Get<int32_t>();
    if (!reader.Ok()) {
        Log(LOG_WARNING, "CPetInfoDlg::OnUseItemAck", "the use answer (11005) has no result");
        return;
    }
    if (result != 0) {
        int32_t minutes = 0;
        // Just this code carries the waiting time after the result.
        if (result == -11)
            reader >> minutes;
        const std::string text = PetUseItemFailure(result, minutes);
        if (!text.empty())
            itembag::Notice(kNoticeOk, text);
        return;
    }
    const int32_t count = reader.Get<int32_t>();
    // The count is tested against the smallest record, 13 bytes, before the loop trusts it: 39
    // bytes can hold at most 3 records.
    if (!reader.Ok() || !reader.CanHold(count, kUseRecordMin)) {
        Log(LOG_WARNING, "CPetInfoDlg::OnUseItemAck", "the use answer (11005) holds no room for " + std::to_string(count) + " records");
        RequestList(1);
        return;
    }
    int32_t lastId = 0, experience = 0;
    uint8_t stomach = 0;
    for (int32_t i = 0; i < count; ++i) {
        int32_t id = 0;
        uint16_t quantity = 0, limit = 0;
        uint8_t flag = 0;
        reader >> id >> quantity;
        // The two texts are read to move past them; their contents are not used.
        reader.Text();
        reader >> flag;
        reader.Text();
        reader >> limit;
        // Some items add a field to the end of their record: one byte for 1090000, a number for
        // the three ids below. A new item with such a field must be added here, or the records
        // after it are read from the wrong place.
        if (id == 1090000)
            reader >> stomach;
        else if (id == 1090007 || id == 1090008 || id == 1090010)
            reader >> experience;
        if (!reader.Ok()) {
            Log(LOG_WARNING, "CPetInfoDlg::OnUseItemAck", "the use answer (11005) ends inside record " + std::to_string(i));
            break;
        }
        // Set after the record has been read whole, so one that is cut short does not choose the
        // notice.
        lastId = id;
    }
    // Requested even if the records broke off, because the result already said that the use
    // succeeded.
    RequestList(1);
    if (count == 0)
        return;
    const CPetInfo* pet = SelectedPet();
    const std::string petName = pet ? FieldText(pet->m_name, sizeof pet->m_name) : "";
    char text[256];
    // One notice for the whole answer: if 1090006 is followed by 1090005, the text for 1090005
    // appears. Ids not listed here, clothes among them, pass without a notice.
    switch (lastId) {
    case 1090005:
        StartTreatReaction();
        itembag::Notice(kNoticeOk, "您的伙伴乐滋滋的吃了糖果，心情值上升10");
        break;
    case 1090006: itembag::Notice(kNoticeOk, "您的伙伴兴高采烈滴吃了粽子，饱食度恢复50，心情值上升10"); break;
    case 1090007:
    case 1090008:
    case 1090010:
        std::snprintf(text, sizeof text, "%s吃了蛋糕后经验值增长了%d\n（1小时内不能再次食用）", petName.c_str(), int(experience));
        itembag::Notice(kNoticeOk, text);
        break;
    case kRenameCard:
        itembag::Notice(kNoticeOk, "恭喜!伙伴改名成功!");
        CloseRenameWindow();
        break;
    case kMonsterCarryCard:
        std::snprintf(text, sizeof text, "您的%s怪兽携带时间延长了%d分钟。", petName.c_str(), 10);
        itembag::Notice(kNoticeOk, text);
        break;
    default: break;
    }
    // Comes in addition to the notice above, whichever record was last.
    if (stomach == 1)
        itembag::Notice(kNoticeOk, "糟糕！您的伙伴吃坏了肚子，饱食度减少了");
}

void CPetInfoDlg::OnLearnMotionAck(CMsg* msg)
{
    CBodyReader reader(*msg);
    const int32_t result = reader.Get<int32_t>();
    if (!reader.Ok())
        return;
    if (result != 0) {
        // A code without a text is passed over in silence.
        if (const char* text = PetLearnFailure(result))
            itembag::Notice(kNoticeOk, text);
        return;
    }
    int32_t petId = 0;
    uint8_t index = 0;
    reader >> petId >> index;
    if (!reader.Ok()) {
        Log(LOG_WARNING, "CPetInfoDlg::OnLearnMotionAck", "the learn answer (11027) ends early");
        return;
    }
    const CPetInfo* pet = SelectedPet();
    std::string text = "您的伙伴：";
    // The selection may have changed since the request, so the name is added just when the
    // selected pet is the one that learned.
    if (pet && pet->m_id == petId)
        text += FieldText(pet->m_name, sizeof pet->m_name);
    text += "已经学会了动作：";
    text += PetMotionName(1000121, index);
    itembag::Notice(kNoticeOk, text);
    // The learned motions and the fee are not booked locally; the pet list and the balance are
    // requested instead.
    RequestList(1);
    Send(CMsg(kMsgBalance));
}

// Takes over the new cabinet size and the price paid for it. Result -2 has its own text, while
// other failures end without one.
void CPetInfoDlg::OnExpandCabinetAck(CMsg* msg)
{
    CBodyReader reader(*msg);
    int32_t kind = 0, result = 0;
    reader >> kind >> result;
    if (!reader.Ok())
        return;
    if (result == -2) {
        itembag::Notice(kNoticeOk, "已达到最大空间 ");
        return;
    }
    if (result != 0)
        return;
    int32_t spent = 0, size = 0;
    reader >> spent >> size;
    if (!reader.Ok()) {
        Log(LOG_WARNING, "CPetInfoDlg::OnExpandCabinetAck", "the space answer (11009) ends early");
        return;
    }
    m_cabinetSize = size;
    char text[64];
    std::snprintf(text, sizeof text, "空间扩充至%d栏 ", int(size));
    itembag::Notice(kNoticeOk, text);
    if (auto* bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("pet_scroll"))) {
        // The range ends four short of the size: 20 gives 0..16, and a size of 4 or less gives no
        // scrolling. The position is set again once the new range is in place.
        bar->SetRange(0, size > 4 ? size - 4 : 0);
        bar->SetPos(bar->GetPos());
    }
    CPlayerInfo* own = itembag::OwnRecord();
    if (!own)
        return;
    const int byte = PetStorageByte(kind);
    // A storage kind without a byte gives -1, which must not reach the array as an index.
    if (byte >= 0) {
        if (size < 0 || size > 255)
            Log(LOG_WARNING, "CPetInfoDlg::OnExpandCabinetAck", "storage size " + std::to_string(size) + " does not fit its byte");
        // The record keeps the size in one byte, so it is clamped: 300 is stored as 255, while the
        // scroll bar above used the full number.
        own->m_extraBytes[byte] = uint8_t(size < 0 ? 0 : size > 255 ? 255 : size);
    }
    // The server's amount is bounded so that a wild value cannot wrap the balance.
    const int64_t coins = int64_t(own->m_gCoins) - spent;
    if (coins < INT32_MIN || coins > INT32_MAX)
        Log(LOG_WARNING, "CPetInfoDlg::OnExpandCabinetAck", "G coins spent " + std::to_string(spent) + " out of range");
    own->m_gCoins = int32_t(std::clamp<int64_t>(coins, INT32_MIN, INT32_MAX));
}

// A successful sale is answered by requesting the bag again; a refused or damaged answer changes
// nothing.
void CPetInfoDlg::OnSellAck(CMsg* msg)
{
    CBodyReader reader(*msg);
    uint16_t ignored = 0;
    int32_t result = 0;
    reader >> ignored >> result;
    if (reader.Ok() && result == 0)
        Send(CMsg(kMsgBag));
}
