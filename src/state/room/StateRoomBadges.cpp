// What the room shows of what players choose, wear and earn: the angel flower choice (kind and
// currency, with its price label), a seat's item animation that blinks with the plate (14006),
// the VIP badge (17013), a player's new title (3047) and a seat's badge list (3060). The ring
// window's refresh is with the ring pictures (StateRoomPanels.cpp).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomStartRules.h"
#include "state/room/RoomTitleRule.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"

namespace roombadges {

using lobbyui::Find;
using lobbyui::Show;

constexpr uint16_t kMsgVipSeen = 3077;
constexpr int kFlowerKinds = 4;
constexpr int32_t kGiftPackCurrency = 3;
// Badge item of VIP level 5; OnVipBadge counts up from it, so level 9 is item 102042.
constexpr int32_t kFirstVipItem = 102038;
constexpr uint32_t kVipNameColour = 0xFFFFE400u;

void LogBadges(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
}

// Tells whether the control that raised an event is the one of this name. The found control is
// cast to ICtlInput before the comparison, since that base can sit at another address inside the
// object. A name that finds no control never matches, not even a null sender.
bool Is(Ctl2D::ICtlInput* sender, const char* name)
{
    Ctl2D::CCtlBase* c = Find(name);
    return c && sender == static_cast<Ctl2D::ICtlInput*>(c);
}

// The price label of a kind in a currency: G, M or P from the price table, the gift pack's name
// for currency 3 (any other currency as G).
std::string FlowerPriceText(int32_t kind, int32_t currency)
{
    char text[260];
    switch (currency) {
    case 1: std::snprintf(text, sizeof text, "%d M", int(roomstart::AngelFlowerPrice(kind, 1))); break;
    case 2: std::snprintf(text, sizeof text, "%d P", int(roomstart::AngelFlowerPrice(kind, 2))); break;
    case kGiftPackCurrency: std::snprintf(text, sizeof text, "%s", "天使花束礼包"); break;
    default: std::snprintf(text, sizeof text, "%d G", int(roomstart::AngelFlowerPrice(kind, 0))); break;
    }
    return text;
}

// Shows one of the pictures AFitemPic_0 to AFitemPic_3 and hides the other three. A kind outside 0
// to 3 hides all four.
void ShowFlowerKind(int32_t kind)
{
    for (int n = 0; n < kFlowerKinds; ++n)
        Show(lobbyui::FindF("AFitemPic_%d", n), n == kind);
}

} // namespace roombadges

// Copies the session's choice into the screen's own members and redraws picture and price from
// them. The two copies must stay equal, so the fallback from the gift pack writes both: currency 3
// with no pack held becomes 0 in the session and here.
void CStateRoom::RefreshAngelFlower()
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    m_angelFlowerKind = room->flowerKind;
    roombadges::ShowFlowerKind(m_angelFlowerKind);
    m_angelFlowerCurrency = room->flowerCurrency;
    // The gift pack pays only while the player holds one.
    if (room->flowerGiftPacks == 0 && m_angelFlowerCurrency == roombadges::kGiftPackCurrency)
        m_angelFlowerCurrency = room->flowerCurrency = 0;
    // Comes after the fallback, so the label never names a gift pack the player does not hold.
    lobbyui::SetText(roombadges::Find("AFitemNum"), roombadges::FlowerPriceText(m_angelFlowerKind, m_angelFlowerCurrency));
}

// Steps the kind by one and wraps at both ends: left from 0 gives 3, right from 3 gives 0. A
// sender that is neither arrow leaves the choice as it was.
void CStateRoom::OnAngelFlowerKind(int, Ctl2D::ICtlInput* sender, int)
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    int32_t kind = m_angelFlowerKind;
    if (roombadges::Is(sender, "AFitemLeft"))
        kind = kind - 1 < 0 ? roombadges::kFlowerKinds - 1 : kind - 1;
    else if (roombadges::Is(sender, "AFitemRight"))
        kind = kind + 1 >= roombadges::kFlowerKinds ? 0 : kind + 1;
    else
        return;
    m_angelFlowerKind = kind;
    // Kind 0 turns the notes off; kinds 1 to 3 turn them on.
    room->flowerNotesOn = kind != 0 ? 1 : 0;
    room->flowerKind = kind;
    // The gift pack pays for flowers only.
    if (kind != 1 && m_angelFlowerCurrency == roombadges::kGiftPackCurrency)
        m_angelFlowerCurrency = room->flowerCurrency = 0;
    roombadges::ShowFlowerKind(kind);
    lobbyui::SetText(roombadges::Find("AFitemNum"), roombadges::FlowerPriceText(kind, m_angelFlowerCurrency));
}

// Steps through currencies 0 to 2, with 3 joining the cycle only while the gift pack may pay. A
// sender that is neither arrow changes nothing.
void CStateRoom::OnAngelFlowerCurrency(int, Ctl2D::ICtlInput* sender, int)
{
    CRoomSession* room = CRoomSession::Get();
    if (!room)
        return;
    // The pack needs both a held pack and kind 1. OnAngelFlowerKind drops currency 3 when the kind
    // moves away from 1, which keeps to the same rule.
    const bool packAllowed = room->flowerGiftPacks > 0 && m_angelFlowerKind == 1;
    int32_t currency = m_angelFlowerCurrency;
    // Left from 0 wraps to 3 when the pack is allowed and to 2 when it is not.
    if (roombadges::Is(sender, "AFUseLeft")) {
        if (--currency < 0)
            currency = packAllowed ? roombadges::kGiftPackCurrency : 2;
    } else if (roombadges::Is(sender, "AFUseRight")) {
        // Right from 2 gives 3 with the pack and 0 without it; from 3 the step to 4 wraps to 0.
        ++currency;
        if (currency > roombadges::kGiftPackCurrency || (currency == roombadges::kGiftPackCurrency && !packAllowed))
            currency = 0;
    } else {
        return;
    }
    m_angelFlowerCurrency = room->flowerCurrency = currency;
    lobbyui::SetText(roombadges::Find("AFitemNum"), roombadges::FlowerPriceText(m_angelFlowerKind, currency));
}

// The body is a seat byte, an on/off byte and a 32-bit item. Nothing changes until all three are
// read and the seat is in range, as the seat indexes several arrays below.
void CStateRoom::OnSeatItemAnimation(CMsg* msg)
{
    uint8_t seat = 255, on = 0;
    uint32_t item = 0;
    if (!msg || msg->Read(seat).Read(on).Read(item).HasError()) {
        roombadges::LogBadges("CStateRoom::OnSeatItemAnimation", "14006 is cut short");
        return;
    }
    if (seat >= kSeats) {
        roombadges::LogBadges("CStateRoom::OnSeatItemAnimation", "14006 for seat " + std::to_string(seat) + ": ignored");
        return;
    }
    // One frame list serves the whole screen, so the frames of the last item go before new ones
    // are added. Switching off empties it too.
    m_itemAnimFrames.clear();
    SetCurrentPackage("Datas\\UI.bin");
    m_lastAnimatedSeat = seat;
    const int frames = GetItemAnimInfo(item);
    // The seat's own record holds what it holds (the local record only for the local seat).
    const CRoomSession* room = CRoomSession::Get();
    // The flag follows the message both ways, but the item is stored only when switching on;
    // switching off leaves the last item in the record.
    if (CPlayerInfo* player = room ? room->seatPlayers[seat] : nullptr) {
        player->m_room.heldItemFlag = on;
        if (on)
            player->m_room.heldItem = int32_t(item);
    }
    Ctl2D::CCtlLabel* badge = m_badgeLabels[seat];
    // Switching off puts the seat back to rest whatever phase the blink was in: gate closed, badge
    // hidden, plate controls and the seat's extra controls shown.
    if (!on) {
        m_blinkGate[seat] = 0;
        lobbyui::Show(badge, false);
        for (Ctl2D::CCtlBase* c : PlateControls(seat))
            lobbyui::Show(c, true);
        // Looked up with find, as a seat without extra controls has no entry and should not gain
        // one here.
        if (auto extra = m_seatControls.find(seat); extra != m_seatControls.end())
            for (Ctl2D::CCtlBase* c : extra->second)
                lobbyui::Show(c, true);
        return;
    }
    m_blinkGate[seat] = 1;
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        for (int i = 0; i < frames; ++i) {
            char name[64];
            // Item 102038 and frame 0 give "Item2D_Pack\102038_0.an".
            std::snprintf(name, sizeof name, "Item2D_Pack\\%u%s%d%s", item, "_", i, ".an");
            // A frame whose picture gives no rectangle is skipped, so the list can be shorter than
            // the frame count. Only the first rectangle of each picture is used.
            std::vector<STexRect> list;
            pics->GetPic(name, &list);
            if (!list.empty())
                m_itemAnimFrames.push_back(list.front());
        }
    if (badge) {
        badge->SetFrameList(m_itemAnimFrames);
        badge->SetAniPeriod(GetItemAnimFrameTime());
    }
    // Both times take the same clock reading, so the blink starts with no time elapsed.
    m_blinkStart[seat] = m_blinkLast[seat] = RealNow();
    m_blinkState[seat] = 1;
}

// The level is read only for action 0, so a message with another action may end right after it.
void CStateRoom::OnVipBadge(CMsg* msg)
{
    uint8_t seat = 255;
    uint32_t action = 0, level = 0;
    if (!msg || msg->Read(seat).Read(action).HasError() || (action == 0 && msg->Read(level).HasError())) {
        roombadges::LogBadges("CStateRoom::OnVipBadge", "17013 is cut short");
        return;
    }
    if (seat >= kSeats) {
        roombadges::LogBadges("CStateRoom::OnVipBadge", "17013 for seat " + std::to_string(seat) + ": ignored");
        return;
    }
    SetCurrentPackage("Datas\\UI.bin");
    Ctl2D::CCtlAvtShow* show = m_plates[seat].firstBadge;
    // Decides whether 3077 is sent back at the end. Levels 0 to 4 clear it and levels above 9
    // return early, so the answer goes out for levels 5 to 9 and for every action other than 0.
    bool seen = true;
    if (action == 0 && level <= 4) {
        char name[32];
        std::snprintf(name, sizeof name, "Vip%u.an", level);
        // The folder scope lasts to the end of this branch, so SetPicture must be called inside it
        // with the bare file name.
        Ctl2D::CPicFolderScope folder("Item2D_Pack\\");
        if (show) {
            show->SetPicture(name);
            show->SetEnable(true);
        }
        seen = false;
    } else if (action == 0 && level <= 9) {
        if (show) {
            // Level 5 shows item 102038 and level 7 shows item 102040.
            show->ShowItem(roombadges::kFirstVipItem + int32_t(level) - 5, 1);
            show->SetEnable(true);
        }
        if (Ctl2D::CCtlLabel* name = m_plates[seat].name)
            name->SetTextColor(roombadges::kVipNameColour);
    } else if (action == 0) {
        // A level above 9 changes nothing on the plate and sends no answer.
        return;
    } else if (action == 1) {
        Ctl2D::CPicFolderScope folder("Item2D_Pack\\");
        if (show) {
            show->SetPicture("empty.an");
            show->SetEnable(false);
        }
    }
    if (seen)
        StateNetSend(CMsg(roombadges::kMsgVipSeen), 1);
}

// The message names the player, not the seat, so the seats are searched by name. The first match
// is updated and ends the search; without a match or a room nothing changes.
void CStateRoom::OnPlayerTitleChanged(CMsg* msg)
{
    std::string name;
    uint8_t title = 0;
    if (!msg || msg->ReadString(name).Read(title).HasError())
        return;
    const CRoomSession* room = CRoomSession::Get();
    for (int seat = 0; room && seat < kSeats; ++seat) {
        CPlayerInfo* player = room->seatPlayers[seat];
        if (!player || name != player->m_name)
            continue;
        // The record takes the title even when the player hides it; only the label is left alone
        // then.
        player->m_room.title = title;
        if (!player->m_room.titleHidden)
            if (Ctl2D::CCtlLabel* label = m_plates[seat].title) {
                // Height and shadow are set after ApplyRoomTitle, so these values stand over
                // whatever it sets.
                ApplyRoomTitle(label, RoomTitleOf(title));
                label->SetFontHeight(14);
                label->SetShadowMode(1);
            }
        ShowHeadItems(player, seat);
        ShowHeadEfforts(player, seat);
        return;
    }
}

// The list replaces the player's badges as a whole; it is not merged with the old ones.
void CStateRoom::OnPlayerBadges(CMsg* msg)
{
    uint8_t seat = 255;
    uint32_t count = 0;
    if (!msg || msg->Read(seat).Read(count).HasError()) {
        roombadges::LogBadges("CStateRoom::OnPlayerBadges", "3060 is cut short");
        return;
    }
    const CRoomSession* room = CRoomSession::Get();
    CPlayerInfo* player = room && seat < kSeats ? room->seatPlayers[seat] : nullptr;
    if (!player) {
        roombadges::LogBadges("CStateRoom::OnPlayerBadges", "3060 for seat " + std::to_string(seat) + " without a player: ignored");
        return;
    }
    // Read whole first: a list cut short changes no badge.
    struct SBadge {
        int32_t id;
        uint8_t slot;
    };
    std::vector<SBadge> badges;
    // The count is the message's own claim, so the loop stops at the first failed read and no
    // memory is reserved by it.
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t id = 0;
        // The text is read only to reach the slot byte behind it and is not kept.
        std::string text;
        uint8_t slot = 0;
        if (msg->Read(id).ReadString(text).Read(slot).HasError()) {
            roombadges::LogBadges("CStateRoom::OnPlayerBadges", "3060 says " + std::to_string(count) +
                                                                    " badges but the body ends after " + std::to_string(i));
            return;
        }
        badges.push_back({int32_t(id), slot});
    }
    // Slots the message does not mention must end up empty. The value -1 marks an empty slot, and
    // OnTitleChanged tests for it before it shows the title's text.
    for (int32_t& badge : player->m_kindValues)
        badge = -1;
    // Slots count from 1: slot 1 goes to index 0 and slot 6 to index 5. Other slots are dropped,
    // and when a slot comes twice the later badge stays.
    for (const SBadge& b : badges)
        if (b.slot >= 1 && b.slot <= 6)
            player->m_kindValues[b.slot - 1] = b.id;
    // Redrawn last, once the record holds the new list.
    ShowHeadItems(player, seat);
    ShowHeadEfforts(player, seat);
}
