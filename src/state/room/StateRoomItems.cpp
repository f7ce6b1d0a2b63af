// The item panel of the item game modes and the room item slot. In game mode 5 every player buys
// one attack and one defence item with G and plays as attacker or defender; in game mode 11 the
// players pick up to three interference items for free (the session's item bytes 2..4, which
// the song reads). The room item slot shows the local player's one usable room item (cheer
// bands, the letter, the magic mirror) and what happens when anybody uses one.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "platform/clock/LocalTime.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomItemTables.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"

using namespace Ctl2D;

namespace roomitems {

using lobbyui::Show;

// The room screen's item controls, taken when the screen is bound: a dialog with a control of
// the same name (the player card's bag has prices too) takes the UI manager's name while it is
// open, and that name leads nowhere once the dialog has gone.
// Looked up by the name as it is, with no string made for each look-up.
struct SNameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
std::unordered_map<std::string, CCtlBase*, SNameHash, std::equal_to<>> g_controls;

CCtlBase* ItemCtl(const char* name)
{
    if (g_controls.empty())
        return lobbyui::Find(name);
    const auto it = g_controls.find(std::string_view(name ? name : ""));
    return it != g_controls.end() ? it->second : nullptr;
}

// The numbered controls, taken with the controls above: the panel and the room item slot are
// refreshed on every seat or ready change, and formatting each name to look it up again cost
// more than the rest of the refresh. What the fifteen icons and the three slots last showed is
// kept too, so that a refresh sets only what changed.
constexpr int kCheerbands = 12;
CCtlBase* g_cheerbands[kCheerbands] = {};
CCtlBase* g_prices[kPanelItems] = {};
CCtlBase* g_types[kPanelItems] = {};
CCtlBase* g_attackers[CStateRoom::kPlayingSeats] = {};
CCtlBase* g_defenders[CStateRoom::kPlayingSeats] = {};
int g_iconsFilledFor = -1; // the free mode (1) or the item mode (0) the icons were filled for
int g_slotShown[3] = {-2, -2, -2}; // the icon position each slot picture shows (-1 empty)

CCtlBase* ItemCtlF(const char* format, int n);

CCtlBase* Numbered(CCtlBase* const* taken, const char* format, int n)
{
    return g_controls.empty() ? ItemCtlF(format, n) : taken[n];
}

CCtlBase* Cheerband(int n)
{
    return Numbered(g_cheerbands, "Cheerband%d", n);
}

void ForgetShown()
{
    g_iconsFilledFor = -1;
    std::fill(std::begin(g_slotShown), std::end(g_slotShown), -2);
}

CCtlBase* ItemCtlF(const char* format, int n)
{
    char name[48];
    std::snprintf(name, sizeof name, format, n);
    return ItemCtl(name);
}

constexpr uint16_t kMsgBuyAttack = 3065;
constexpr uint16_t kMsgBuyDefense = 3067;
constexpr uint16_t kMsgDropAttack = 3069;
constexpr uint16_t kMsgDropDefense = 3071;
constexpr uint8_t kModeItems = 5;
constexpr uint8_t kModeFree = 11;
constexpr int kFreeChoiceFirst = 2; // the session's item bytes 2..4
constexpr int kFreeChoices = 3;
constexpr int32_t kItemResultBusy = -5;
constexpr const char* kNotSelectable = "此类道具不可选";
constexpr const char* kItemBusyText = "房间内正在播放其他道具动作，请稍后重试~";
constexpr const char* kDefenderText = "防御角色玩家对战中，一定条件下触发或接受干扰效果，时间较短";
constexpr const char* kAttackerText = "攻击角色玩家对战中，一定条件下触发或接受干扰效果，时间较长";
constexpr const char* kAutoTip = "自动释放为：每满100个COMBO释放一次";
constexpr const char* kManualTip = "手动释放为：玩家按空格键直接释放";
// The three slots of the panel (picture and button): in game mode 11 the first, second and
// third free choice; in game mode 5 the attack slot is the first and the defence slot the third.
constexpr const char* kSlotButtons[kFreeChoices] = {"sellattack", "sellfree", "selldefend"};
constexpr const char* kSlotPictures[kFreeChoices] = {"attacktype", "freetype", "defendtype"};

void ItemLog(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
}

void Tip(CCtlBase* c, const char* text)
{
    if (c)
        c->SetTipText(text ? text : "");
}

// A slot's picture: the item picture of an icon position, or the empty picture (-1).
void ShowSlot(int slot, int position)
{
    if (!g_controls.empty() && g_slotShown[slot] == position)
        return;
    if (!g_controls.empty())
        g_slotShown[slot] = position;
    char name[48];
    if (position >= 0)
        std::snprintf(name, sizeof name, "Room\\ItemType%d_a.an", position);
    else
        std::snprintf(name, sizeof name, "Room\\ItemType_empty.an");
    lobbyui::SetFrames(ItemCtl(kSlotPictures[slot]), lobbyui::Frames(name));
}

CPlayerInfo* OwnRecord()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

// The icon position a click came from (-1: no icon).
int IconOf(ICtlInput* sender)
{
    for (int position = 0; position < kPanelItems; ++position) {
        CCtlBase* icon = Numbered(g_types, "type%d", position);
        if (icon && sender == static_cast<ICtlInput*>(icon))
            return position;
    }
    return -1;
}

int SlotOf(ICtlInput* sender)
{
    for (int slot = 0; slot < kFreeChoices; ++slot) {
        CCtlBase* button = ItemCtl(kSlotButtons[slot]);
        if (button && sender == static_cast<ICtlInput*>(button))
            return slot;
    }
    return -1;
}

// The dancer of the playing seat whose player has the name (null none).
CRoomAvatar* PlayingActorNamed(const CStateRoom& state, const CRoomSession& room, const char* name)
{
    for (int seat = 0; seat < CStateRoom::kPlayingSeats; ++seat) {
        const CPlayerInfo* player = room.seatPlayers[seat];
        if (player && std::strncmp(player->m_name, name, sizeof player->m_name) == 0)
            return state.GetSeatActor(seat);
    }
    return nullptr;
}

uint32_t OccupiedPlayingMask(const CRoomSession& room)
{
    uint32_t mask = 0;
    for (int seat = 0; seat < CStateRoom::kPlayingSeats; ++seat)
        if (room.seatPlayers[seat])
            mask |= 1u << seat;
    return mask;
}

} // namespace roomitems

void CStateRoom::RefreshItemPanel()
{
    using namespace roomitems;
    CRoomSession* room = CRoomSession::Get();
    if (!room || (room->gameMode != kModeItems && room->gameMode != kModeFree))
        return;
    const bool free = room->gameMode == kModeFree;
    const CPlayerInfo* own = OwnRecord();
    // 1: the fifteen icons, their prices (mode 5 only) and descriptions.
    //    They follow the mode only: filled again when it changes or the controls were taken anew.
    if (g_iconsFilledFor != int(free)) {
        for (int position = 0; position < kPanelItems; ++position) {
            const SPanelItem& item = PanelItem(position);
            lobbyui::SetText(Numbered(g_prices, "price%d", position), free ? std::string() : lobbyui::Format("%dG", item.price));
            Tip(Numbered(g_types, "type%d", position), free && position <= 2 ? kNotSelectable : item.description);
        }
        if (!g_controls.empty())
            g_iconsFilledFor = int(free);
    }
    // 2: the slots.
    if (free) {
        for (int slot = 0; slot < kFreeChoices; ++slot) {
            const uint8_t choice = room->itemBytes[kFreeChoiceFirst + slot];
            if (choice != kNoChoice && choice > kAttackItems) {
                ItemLog("CStateRoom::RefreshItemPanel", "free choice " + std::to_string(choice) + " names no item");
                continue;
            }
            const int position = choice == kNoChoice ? -1 : choice + 2;
            ShowSlot(slot, position);
            Tip(ItemCtl(kSlotButtons[slot]), position < 0 ? "" : position <= 2 ? kNotSelectable : PanelItem(position).description);
        }
        lobbyui::SetText(ItemCtl("GB_remain"), "");
    } else if (own) {
        const struct {
            int slot;
            uint8_t item;
            int position;
            int limit;
        } slots[] = {{0, own->m_room.attackItem, AttackPosition(own->m_room.attackItem), kAttackItems},
                     {2, own->m_room.defenseItem, DefensePosition(own->m_room.defenseItem), kDefenseItems}};
        for (const auto& s : slots) {
            if (s.item > s.limit) {
                ItemLog("CStateRoom::RefreshItemPanel", "item " + std::to_string(s.item) + " past the panel's items");
                continue;
            }
            ShowSlot(s.slot, s.position);
            Tip(ItemCtl(kSlotButtons[s.slot]), s.position < 0 ? "" : PanelItem(s.position).description);
        }
        // 3: the G balance.
        lobbyui::SetText(ItemCtl("GB_remain"), std::to_string(uint32_t(own->m_gCoins)) + " G");
    }
    // 4: the roles of the playing seats (mode 5 only while the interface is shown).
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        const CPlayerInfo* player = room->seatPlayers[seat];
        CCtlBase* attacker = Numbered(g_attackers, "attacker%d", seat);
        CCtlBase* defender = Numbered(g_defenders, "defender%d", seat);
        if (!player || (!free && m_interfaceMode != 2)) {
            Show(attacker, false);
            Show(defender, false);
            continue;
        }
        const bool defends = player->m_room.itemRole != 0;
        Show(defender, defends);
        Show(attacker, !defends);
        if (seat == room->localSeat)
            Tip(ItemCtl("juese"), defends ? kDefenderText : kAttackerText);
    }
    Tip(ItemCtl("isAuto"), kAutoTip);
    Tip(ItemCtl("notAuto"), kManualTip);
}

void CStateRoom::OnItemPanelClick(int, ICtlInput* sender, int)
{
    using namespace roomitems;
    CRoomSession* room = CRoomSession::Get();
    if (!room || !sender)
        return;
    const int slot = SlotOf(sender);
    const int icon = IconOf(sender);
    if (room->gameMode == kModeFree) {
        // Chosen here, sent with the song.
        uint8_t* choices = room->itemBytes + kFreeChoiceFirst;
        if (slot >= 0) {
            choices[slot] = kNoChoice;
        } else if (icon >= 3) {
            const uint8_t choice = uint8_t(icon - 2);
            if (choices[0] == kNoChoice)
                choices[0] = choice;
            else if (choices[1] == kNoChoice)
                choices[1] = choice;
            else
                choices[2] = choice;
        }
        RefreshItemPanel();
        return;
    }
    if (slot == 0) {
        StateNetSend(CMsg(kMsgDropAttack), 0);
    } else if (slot == 2) {
        StateNetSend(CMsg(kMsgDropDefense), 0);
    } else if (icon >= 0 && icon <= 2) {
        CMsg msg(kMsgBuyDefense);
        msg.Write(uint8_t(icon + 1));
        StateNetSend(msg, 0);
    } else if (icon >= 3) {
        CMsg msg(kMsgBuyAttack);
        msg.Write(uint8_t(icon - 2));
        StateNetSend(msg, 0);
    }
}

namespace roomitems {

// 3066, 3070, 3068, 3072: the item (within `limit`) into its field of the own record and the G
// balance; false for a refusal, a short answer or an item past the items.
bool TakeItemAck(CMsg* msg, uint8_t limit, uint8_t SRoomPlayerValues::*field, const char* function)
{
    int32_t result = -1;
    CPlayerInfo* own = OwnRecord();
    if (!msg || msg->Read(result).HasError() || result != 0 || !own)
        return false;
    uint8_t item = 0;
    uint32_t balance = 0;
    if (msg->Read(item).Read(balance).HasError()) {
        ItemLog(function, "answer " + std::to_string(msg->GetID()) + " is cut short");
        return false;
    }
    if (item > limit) {
        ItemLog(function, "item " + std::to_string(item) + " of answer " + std::to_string(msg->GetID()) + " names no item");
        return false;
    }
    own->m_room.*field = item;
    own->m_gCoins = int32_t(balance);
    return true;
}

} // namespace roomitems

void CStateRoom::OnAttackItemAck(CMsg* msg)
{
    using namespace roomitems;
    if (TakeItemAck(msg, kAttackItems, &SRoomPlayerValues::attackItem, "CStateRoom::OnAttackItemAck"))
        RefreshItemPanel();
}

void CStateRoom::OnDefenseItemAck(CMsg* msg)
{
    using namespace roomitems;
    if (TakeItemAck(msg, kDefenseItems, &SRoomPlayerValues::defenseItem, "CStateRoom::OnDefenseItemAck"))
        RefreshItemPanel();
}

void CStateRoom::OnItemRoleChanged(CMsg* msg)
{
    using namespace roomitems;
    uint8_t seat = 0, role = 0;
    if (!msg || msg->Read(seat).Read(role).HasError())
        return;
    CRoomSession* room = CRoomSession::Get();
    if (seat >= kSeats) {
        ItemLog("CStateRoom::OnItemRoleChanged", "seat " + std::to_string(seat) + " past the seats");
        return;
    }
    if (!room || !room->seatPlayers[seat])
        return;
    room->seatPlayers[seat]->m_room.itemRole = role;
    RefreshItemPanel();
}

void CStateRoom::RefreshRoomItemSlot()
{
    using namespace roomitems;
    // 1: every picture hidden.
    for (int n = 0; n < kCheerbands; ++n)
        Show(Cheerband(n), false);
    Show(ItemCtl("colorletter1"), false);
    Show(ItemCtl("colorletter2"), false);
    // 2: no room item.
    const CPlayerInfo* own = OwnRecord();
    if (!own || own->m_room.roomItemId == INT_MAX) {
        lobbyui::SetText(ItemCtl("CheerbandAmount"), "");
        return;
    }
    // 3: the count.
    lobbyui::SetText(ItemCtl("CheerbandAmount"), std::to_string(own->m_room.roomItemCount));
    // 4: usable by a playing player not ready, or by the room master.
    CRoomSession* room = CRoomSession::Get();
    const bool usable = room && ((room->localSeat < kPlayingSeats && !own->m_roomReady) ||
                                 (room->localSeat != kNoSeat && room->localSeat == room->hostSeat));
    m_roomItemUsable = usable ? 1 : 0;
    const int32_t item = own->m_room.roomItemId;
    if (item == kLetter) {
        Show(ItemCtl(usable ? "colorletter1" : "colorletter2"), true);
        return;
    }
    const int pair = RoomItemPair(item);
    if (pair < 0) {
        ItemLog("CStateRoom::RefreshRoomItemSlot", "room item " + std::to_string(item) + " has no picture");
        return;
    }
    const int picture = 2 * pair + (usable ? 0 : 1);
    if (picture < kCheerbands)
        Show(Cheerband(picture), true);
}

void CStateRoom::OnUseRoomItemAck(CMsg* msg)
{
    using namespace roomitems;
    int32_t result = -1;
    if (!msg || msg->Read(result).HasError())
        return;
    if (result == kItemResultBusy) {
        lobbyui::Notice(1, kItemBusyText);
        return;
    }
    if (result >= -4 && result <= -1)
        return;
    if (result != 0) {
        RefreshRoomItemSlot();
        return;
    }
    char name[17] = {};
    uint32_t item = 0, count = 0;
    *msg >> name;
    msg->Read(item).Read(count);
    if (msg->HasError()) {
        ItemLog("CStateRoom::OnUseRoomItemAck", "answer 3045 is cut short");
        return;
    }
    // 2: what is left; the last one empties the slot.
    if (CPlayerInfo* own = OwnRecord()) {
        own->m_room.roomItemCount = count;
        if (count == 0)
            own->m_room.roomItemId = INT_MAX;
    }
    CRoomSession* room = CRoomSession::Get();
    if (room) {
        // 3, 4: the item's show.
        if (item == uint32_t(kMirror)) {
            const uint32_t mask = OccupiedPlayingMask(*room);
            ApplyTransformation(15, mask, nullptr);
            for (int seat = 0; seat < kPlayingSeats; ++seat)
                if (CRoomAvatar* actor = room->seatPlayers[seat] ? GetSeatActor(seat) : nullptr)
                    actor->PlayItemAction(kMirror, 0);
        } else if (IsCheerBand(int32_t(item))) {
            if (CRoomAvatar* actor = PlayingActorNamed(*this, *room, name))
                actor->PlayItemAction(int32_t(item), 0);
        } else if (item == uint32_t(kLetter)) {
            PlayLetterEffect();
        }
    }
    RefreshRoomItemSlot();
}

void CStateRoom::OnRoomItemUsed(CMsg* msg)
{
    using namespace roomitems;
    char name[17] = {};
    uint32_t item = 0, mask = 0;
    if (!msg)
        return;
    *msg >> name;
    msg->Read(item);
    if (item == uint32_t(kMirror))
        msg->Read(mask);
    if (msg->HasError()) {
        ItemLog("CStateRoom::OnRoomItemUsed", "message 3046 is cut short");
        return;
    }
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    if (item == uint32_t(kMirror)) {
        if (mask >> kPlayingSeats) {
            ItemLog("CStateRoom::OnRoomItemUsed", "seat mask " + std::to_string(mask) + " names seats past the playing seats");
            return;
        }
        // Every marked seat is restored by one pass over the mask (a pass per seat would dress the
        // same dancers again and again).
        const uint32_t targets = mask & OccupiedPlayingMask(*room);
        if (targets)
            ApplyTransformation(15, mask, nullptr);
        for (int seat = 0; seat < kPlayingSeats; ++seat)
            if (CRoomAvatar* actor = (targets >> seat) & 1 ? GetSeatActor(seat) : nullptr)
                actor->PlayItemAction(kMirror, 0);
        return;
    }
    if (item == uint32_t(kLetter)) {
        PlayLetterEffect();
        return;
    }
    if (CRoomAvatar* actor = PlayingActorNamed(*this, *room, name))
        actor->PlayItemAction(int32_t(item), 0);
}

void CStateRoom::PlayLetterEffect()
{
    using namespace roomitems;
    Show(ItemCtl("winletter"), true);
    CCtlBase* letter = ItemCtl("LetterEft");
    Show(letter, true);
    if (auto* picture = dynamic_cast<CCtlStatic*>(letter))
        picture->RestartAnimation();
    m_letterTime = LocalNow();
}

void CStateRoom::TakeItemControls()
{
    using namespace roomitems;
    g_controls.clear();
    std::vector<std::string> names = {"sellattack", "sellfree",    "selldefend",   "attacktype",   "freetype",
                                      "defendtype", "GB_remain",   "juese",        "isAuto",       "notAuto",
                                      "CheerbandAmount", "colorletter1", "colorletter2", "winletter", "LetterEft"};
    auto numbered = [&names](const char* stem, int count) {
        for (int n = 0; n < count; ++n)
            names.push_back(stem + std::to_string(n));
    };
    numbered("price", kPanelItems);
    numbered("type", kPanelItems);
    numbered("attacker", kPlayingSeats);
    numbered("defender", kPlayingSeats);
    numbered("Cheerband", kCheerbands);
    for (const std::string& name : names)
        if (CCtlBase* c = lobbyui::Find(name.c_str()))
            g_controls.emplace(name, c);
    auto take = [](CCtlBase** taken, const char* stem, int count) {
        for (int n = 0; n < count; ++n)
            taken[n] = ItemCtl((stem + std::to_string(n)).c_str());
    };
    take(g_cheerbands, "Cheerband", kCheerbands);
    take(g_prices, "price", kPanelItems);
    take(g_types, "type", kPanelItems);
    take(g_attackers, "attacker", kPlayingSeats);
    take(g_defenders, "defender", kPlayingSeats);
    ForgetShown();
}

void CStateRoom::ForgetItemControls()
{
    roomitems::g_controls.clear();
    roomitems::ForgetShown();
}
