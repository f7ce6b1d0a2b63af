// The family room's furnishing: the objects' variant groups, the goods the family has of each
// kind with the one in use (7588), the furnishing panel with its kinds, three goods slots and
// their previews, and saving the looks shown (7591, answered by 7592).
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "data/player/FamilyData.h"
#include "state/StateNet.h"
#include "state/family/FamilyCenterPages.h"
#include "state/family/StateFamilyRoom.h"
#include "state/lobby/LobbyUi.h"
#include "system/base/LogMgr.h"

using namespace Ctl2D;
using familyroom::kObjectKinds;
using lobbyui::Find;
using lobbyui::Show;

namespace {
// Fills, previews and saves the looks of the furnished objects. The 7588 answer gives each kind
// its goods list in m_kindGoods and the look in use in m_shownVariant, and ShowVariant brings that
// look into the room. The furnishing panel pages through m_kindGoods of m_disposalKind, and a tick
// on a slot changes only the controls. Saving reads the looks back from the controls, sends them
// as 7591 and closes the panel. The 7592 answer then asks for the goods states again, so the room
// ends on what the server holds.
constexpr int kSlots = 3;
constexpr const char* kFurnishEmpty = "FamilyRoom\\empty.an";

// __LINE__ gives the line of this helper and not of its caller, so the function name passed in is
// what tells the warnings apart.
void WarnRoom(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateFamilyRoom::kSource, __LINE__, function, text.c_str());
}

// The notice board is built of three controls per variant, so its callers pass a format of their
// own; the other kinds use the format in their kObjectKinds entry. Either format must take exactly
// one integer.
CCtlBase* VariantControl(int kind, int variant, const char* format = nullptr)
{
    return Find(lobbyui::Format(format ? format : kObjectKinds[kind].control, variant).c_str());
}

const char* RoomNotice()
{
    const CFamilyData* family = CFamilyData::Get();
    return family ? family->GetNotice() : "";
}

// Whether variant v of the notice board shows: its window, head and text all visible.
bool NoticeShown(int v)
{
    // A missing part counts as not shown, so a layout that lacks one of the three never reports
    // this variant as the look to save.
    for (const char* part : {"affiche%d", "affichehead%d", "affichedetail%d"}) {
        CCtlBase* c = VariantControl(familyroom::KIND_NOTICE, v, part);
        if (!c || !c->IsVisible())
            return false;
    }
    return true;
}
} // namespace

void CStateFamilyRoom::ShowVariant(int kind, int32_t variant)
{
    // A kind or variant out of range returns before any control is touched, so the group keeps its
    // present look instead of being hidden whole.
    if (kind < 0 || kind >= familyroom::KIND_COUNT)
        return;
    const int variants = kObjectKinds[kind].variants;
    if (variant < 0 || variant >= variants)
        return;
    for (int v = 0; v < variants; ++v) {
        const bool shown = v == variant;
        if (kind == familyroom::KIND_NOTICE) {
            Show(VariantControl(kind, v, "affiche%d"), shown);
            Show(VariantControl(kind, v, "affichehead%d"), shown);
            // The notice text stands only in the shown variant and is emptied in the others.
            // OnAfficheTextAck follows the same rule when a new text arrives.
            lobbyui::SetText(VariantControl(kind, v, "affichedetail%d"), shown ? RoomNotice() : "");
        } else {
            Show(VariantControl(kind, v), shown);
            lobbyui::Enable(VariantControl(kind, v), shown);
        }
    }
}

void CStateFamilyRoom::OnDisposalListAck(CMsg& msg)
{
    // The lists are emptied before the result is read, so a failed or refused answer leaves the
    // panel without goods rather than with old ones.
    for (auto& goods : m_kindGoods)
        goods.clear();
    int32_t result = 0;
    if (!ReadResult(msg, "CStateFamilyRoom::OnDisposalListAck", result))
        return;
    if (result == -1) {
        lobbyui::Notice(1, "列表初始化错误！");
        return;
    }
    if (result != 0)
        return;
    // Every kind falls back to variant 0, the look that needs no goods; the entries marked in use
    // below then overwrite their own kind.
    for (int32_t& shown : m_shownVariant)
        shown = 0;
    int32_t n = 0;
    msg.Read(n);
    CFamilyData* family = CFamilyData::Get();
    // The count comes from the message. A negative one runs no round, and one larger than the body
    // is stopped by the read error.
    for (int32_t i = 0; i < n && !msg.HasError(); ++i) {
        int32_t code = 0;
        uint8_t inUse = 0;
        msg.Read(code);
        msg.Read(inUse);
        if (msg.HasError()) {
            WarnRoom("CStateFamilyRoom::OnDisposalListAck", "the body ends inside the goods list; the goods read stay");
            break;
        }
        int kind = 0;
        int32_t variant = 0;
        if (!familyroom::KindOfCode(code, &kind, &variant)) {
            WarnRoom("CStateFamilyRoom::OnDisposalListAck", "goods code " + std::to_string(code) + " below 1 passed over");
            continue;
        }
        // Both numbers count from 1: section 1 is m_goods[0], and variant 3 is the third goods of
        // its section, element 2, which needs a section of at least three. Without family data
        // every entry is passed over.
        std::vector<CFamilyShopGoods>* section = family ? &family->m_goods[kObjectKinds[kind].section - 1] : nullptr;
        if (!section || variant < 1 || size_t(variant) > section->size()) {
            WarnRoom("CStateFamilyRoom::OnDisposalListAck", "goods code " + std::to_string(code) + " past the goods of its kind passed over");
            continue;
        }
        CFamilyShopGoods& goods = (*section)[size_t(variant - 1)];
        goods.m_slot = variant;
        // The slot is written to the family's own record, but the in-use mark goes only into the
        // copy, so the state in the shared goods list stays as it was.
        CFamilyShopGoods copy = goods;
        copy.m_state = inUse;
        m_kindGoods[kind].push_back(copy);
        if (!inUse)
            continue;
        if (variant >= kObjectKinds[kind].variants) {
            // The group has no control for it: no other control may change.
            WarnRoom("CStateFamilyRoom::OnDisposalListAck", "goods code " + std::to_string(code) + " in use has no look in the room");
            continue;
        }
        m_shownVariant[kind] = variant;
        // If two goods of one kind are marked in use, the later entry wins in both the field and
        // the room.
        ShowVariant(kind, variant);
    }
}

void CStateFamilyRoom::OnBtnRoomDisposal(int, ICtlInput*, int)
{
    if (!HasRoomRights()) {
        // The button is set back to whether its panel is really open, so a refused press leaves no
        // false tick.
        lobbyui::Check(Find("RoomDisposal"), m_panel == PANEL_DISPOSAL);
        lobbyui::Notice(1, "对不起，您没有相应权限！");
        return;
    }
    for (int k = 0; k < familyroom::KIND_COUNT; ++k)
        lobbyui::Check(Find(lobbyui::Format("DisposalType%d", k).c_str()), k == 0);
    // The panel opens on the first kind, and its slots are filled before the switch, so they are
    // ready when the closing effect ends and the window shows.
    m_disposalKind = 0;
    ShowDisposalKind();
    // SwitchPanel does nothing for the panel already open, so the tick is restored here.
    if (m_panel == PANEL_DISPOSAL) {
        lobbyui::Check(Find("RoomDisposal"), true);
        return;
    }
    SwitchPanel(PANEL_DISPOSAL, m_panel == PANEL_LIST ? "tranwin22" : "tranwin32");
}

void CStateFamilyRoom::OnBtnDisposalType(int, ICtlInput* sender, int)
{
    // A sender that is none of the kind buttons gives -1 and changes nothing.
    const int kind = ItemOfKind(sender, "DisposalType%d", familyroom::KIND_COUNT);
    if (kind < 0)
        return;
    for (int k = 0; k < familyroom::KIND_COUNT; ++k)
        lobbyui::Check(Find(lobbyui::Format("DisposalType%d", k).c_str()), k == kind);
    m_disposalKind = kind;
    ShowDisposalKind();
}

void CStateFamilyRoom::ShowDisposalKind()
{
    const std::vector<CFamilyShopGoods>& goods = m_kindGoods[m_disposalKind];
    const int32_t count = int32_t(goods.size());
    if (auto* bar = dynamic_cast<CCtlScrollBar*>(Find("disposalscroll"))) {
        bar->SetPos(0);
        // The range ends where the last goods sits in the last slot: five goods give 0 to 2, and
        // position 2 shows goods 2, 3 and 4. Three or fewer leave nothing to scroll.
        bar->SetRange(0, count > kSlots ? count - kSlots : 0);
        bar->SetPos(bar->GetPos());
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        CCtlBase* check = Find(lobbyui::Format("itemcheck%d", slot).c_str());
        lobbyui::Enable(check, true);
        lobbyui::Check(check, false);
        lobbyui::SetText(Find(lobbyui::Format("itemname%d", slot).c_str()), "");
        CCtlBase* picture = Find(lobbyui::Format("item%d", slot).c_str());
        if (slot < count) {
            lobbyui::SetText(Find(lobbyui::Format("itemname%d", slot).c_str()), goods[size_t(slot)].m_name);
            // The picture number is the goods' variant, not its place in the list: if the family
            // has only variants 2 and 4, the first slot shows picture 2.
            familycenter::SetPicture(picture, lobbyui::Format(kObjectKinds[m_disposalKind].picture, goods[size_t(slot)].m_slot),
                                     kFurnishEmpty);
        } else {
            lobbyui::Enable(check, false);
            familycenter::SetPicture(picture, kFurnishEmpty, kFurnishEmpty);
        }
    }
}

void CStateFamilyRoom::OnDisposalScroll(CCtlScrollBar*, int32_t position)
{
    const std::vector<CFamilyShopGoods>& goods = m_kindGoods[m_disposalKind];
    // A slot past the end of the list ends the loop and keeps what it showed; a negative position
    // changes nothing.
    for (int slot = 0; slot < kSlots && position >= 0 && size_t(position + slot) < goods.size(); ++slot) {
        const CFamilyShopGoods& shown = goods[size_t(position + slot)];
        lobbyui::SetText(Find(lobbyui::Format("itemname%d", slot).c_str()), shown.m_name);
        familycenter::SetPicture(Find(lobbyui::Format("item%d", slot).c_str()),
                                 lobbyui::Format(kObjectKinds[m_disposalKind].picture, shown.m_slot), kFurnishEmpty);
    }
}

void CStateFamilyRoom::OnBtnItemCheck(int, ICtlInput* sender, int)
{
    const int slot = ItemOfKind(sender, "itemcheck%d", kSlots);
    if (slot < 0)
        return;
    for (int k = 0; k < kSlots; ++k)
        lobbyui::Check(Find(lobbyui::Format("itemcheck%d", k).c_str()), k == slot);
    auto* bar = dynamic_cast<CCtlScrollBar*>(Find("disposalscroll"));
    // The tick names a slot, the scroll position the first goods shown: position 2 and slot 1 mean
    // goods 3.
    const int32_t index = (bar ? bar->GetPos() : 0) + slot;
    const std::vector<CFamilyShopGoods>& goods = m_kindGoods[m_disposalKind];
    if (index < 0 || size_t(index) >= goods.size())
        return;
    // A preview only: the look saved stays m_shownVariant until the save.
    ShowVariant(m_disposalKind, goods[size_t(index)].m_slot);
}

void CStateFamilyRoom::OnBtnSaveDisposal(int, ICtlInput*, int)
{
    m_prevPanel = m_panel;
    m_panel = PANEL_SHAPE;
    // The panel already counts as closed after the first press, so a second press during the
    // closing effect sends nothing.
    if (m_prevPanel == PANEL_SHAPE)
        return;
    for (int kind = 0; kind < familyroom::KIND_COUNT; ++kind) {
        // The looks are read from the controls because a preview changes nothing else. A kind with
        // no visible variant counts as 0.
        int32_t shown = 0;
        for (int v = 0; v < kObjectKinds[kind].variants; ++v) {
            const bool visible = kind == familyroom::KIND_NOTICE ? NoticeShown(v) : (VariantControl(kind, v) && VariantControl(kind, v)->IsVisible());
            if (visible)
                shown = v; // the highest visible one
        }
        m_shownVariant[kind] = shown;
    }
    int32_t sum = 0;
    for (int32_t shown : m_shownVariant)
        sum += shown;
    // With every kind on variant 0 nothing is sent and the panel only closes.
    if (sum != 0) {
        int32_t values[familyroom::KIND_COUNT] = {};
        // The message has its own order of kinds, so the looks are rearranged before they are
        // written.
        familyroom::SaveOrder(m_shownVariant, values);
        m_heldMsg.Reset();
        m_heldMsg.ID(kMsgSaveDisposal);
        for (int32_t value : values)
            m_heldMsg.Write(value);
        StateNetSend(m_heldMsg, 0);
    }
    StartEffect("tranwin12");
}

void CStateFamilyRoom::OnBtnCloseDisposal(int, ICtlInput*, int)
{
    // Only the panel changes; no message goes out, unlike the save.
    SwitchPanel(PANEL_SHAPE, "tranwin12");
}

void CStateFamilyRoom::OnDisposalSaveAck(CMsg& msg)
{
    int32_t result = 0;
    // Results other than 0 and 1 give no notice, and an unreadable answer still leads to the
    // request below.
    if (ReadResult(msg, "CStateFamilyRoom::OnDisposalSaveAck", result)) {
        if (result == 0)
            lobbyui::Notice(1, "会所布置成功");
        else if (result == 1)
            lobbyui::Notice(1, "对不起，您没有权限！");
    }
    // The looks in use come again either way.
    m_heldMsg.Reset();
    m_heldMsg.ID(kMsgGoodsStates);
    const CFamilyData* family = CFamilyData::Get();
    m_heldMsg.Write(int32_t(family ? family->m_visitedFamilyId : -1));
    StateNetSend(m_heldMsg, 0);
}
