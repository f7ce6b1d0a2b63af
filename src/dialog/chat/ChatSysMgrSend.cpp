// What the player types: the line's mode (public, whisper, family, friends), the picture codes,
// the flood guard, the filter, the keyword actions, and the message of the screen's channel.
// Loudspeaker lines go out from the send button.
#include <algorithm>
#include <cstring>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/lists/CtlTextList.h"
#include "avatar/RoomAvatar.h"
#include "data/room/CohabitRoomSession.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatKeywordActions.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/chat/ChatSysMgrInternal.h"
#include "net/Msg.h"
#include "platform/clock/NormalTimer.h"
#include "system/InstanceMgr.h"
#include "state/DeveloperStates.h"
#include "system/services/RecentNameList.h"
#include "ui/QelUIMgr.h"
#include "ui/chat/ChatHelper.h"

namespace {
// Takes a typed line from the edit to the network. SendChat and SendHouseChat both start with
// PrepareLine, which leaves the line's mode in m_lineMode (0 public, 1 whisper, 2 family) and
// returns false when the line is already dealt with or refused. After that the line is remembered,
// keyword actions run, and the mode chooses the message. What is sent is not added to the lists
// here; the lists are filled by the messages that come back. OnSpeakerSend is a separate path with
// its own flood check.
constexpr const char* kDebugKeyword = "vomba";
constexpr const char* kActionRestText = "不能连续动作，请休息片刻";

// The match lobby and the hall share one id, and the family room and house have their own; every
// other state, rooms and gameplay included, uses the general line id.
uint16_t PublicLineId(int state)
{
    switch (state) {
    case chat::kMatchLobby:
    case chat::kHall: return chat::kMsgLineHall;
    case chat::kFamilyRoom: return chat::kMsgLineFamilyRoom;
    case chat::kHouse: return chat::kMsgLineHouse;
    default: return chat::kMsgLine;
    }
}

std::string OwnFamily(const CPlayerInfo* own)
{
    // Empty without a record or when m_familyByte is 0. SendChat takes an empty target as having
    // no family.
    return own && own->m_familyByte != 0 ? std::string(own->m_familyName) : std::string();
}

uint32_t GameTime()
{
    CInstanceMgr* inst = CInstanceMgr::Get();
    INormalTimer* timer = inst ? inst->GetNormalTimer() : nullptr;
    // Yields 0 when there is no instance or timer. This clock is for the keyword actions; the
    // flood checks use chat::LocalNow.
    return timer ? timer->GetTime() : 0;
}

} // namespace

// Writes through the edit's engine instead of the control's SetText. Null becomes an empty text,
// and without an edit or engine nothing happens.
void CChatSysMgr::SetEditNoNotify(const char* text)
{
    if (m_edit && m_edit->GetEngine())
        m_edit->GetEngine()->SetTextNoNotify(text ? text : "");
}

void CChatSysMgr::RememberTyped(const std::string& typed)
{
    // The history keeps the line as typed, with any command prefix and before the filter, so
    // recalling it gives back the same command.
    m_history.push_back(chat::CutGbk(typed, kEditBytes));
    // One entry is added per call, so removing the oldest one is enough to stay within the limit.
    if (m_history.size() > kMaxHistory)
        m_history.erase(m_history.begin());
}

// Steps 1 to 8 of both senders: false when nothing more is to be done.
bool CChatSysMgr::PrepareLine(std::string& typed, std::string& text, std::string& target, bool house)
{
    if (!m_edit)
        return false;
    typed = m_edit->GetText();
    text = typed;
    // Takes the command off text in place and fills target. typed stays as entered, because the
    // debug keyword, the picture codes and the history need the raw line.
    m_lineMode = static_cast<uint8_t>(CChatHelper::StripFamilyCommand(text, target));
    if (text.empty())
        return false;
    // The debug keyword toggles the debug flag only on a developer's client (the line still goes).
    if (typed == kDebugKeyword && DeveloperStatesOn())
        m_debug = m_debug ? 0 : 1;
    // House lines skip both code checks, so a picture code typed there goes on as ordinary text.
    if (!house) {
        const uint8_t kitty = CChatHelper::MatchKittyCode(typed);
        if (kitty != CChatHelper::kNoCode) {
            CMsg msg(chat::kMsgKitty);
            msg.Write<uint8_t>(kitty);
            chat::Send(msg, 0);
            SetEditNoNotify("");
            // The code was the whole message, so false ends the send: it reaches neither the flood
            // check nor the history.
            return false;
        }
        const uint8_t monkey = CChatHelper::MatchMonkeyCode(typed);
        if (monkey != CChatHelper::kNoCode) {
            // Outside an ordinary room nothing is sent, but the code is still removed from the
            // edit and not passed on as talk.
            if (CurrentState() == chat::kRoom) {
                CMsg msg(chat::kMsgMonkey);
                // Splits the code into a group counted from 1 and a place from 0 to 5: code 13
                // becomes group 3, place 1.
                msg.Write<uint8_t>(static_cast<uint8_t>(monkey / 6 + 1)).Write<uint8_t>(static_cast<uint8_t>(monkey % 6));
                chat::Send(msg, 0);
            }
            SetEditNoNotify("");
            return false;
        }
    }
    CChatHelper* helper = CChatHelper::Get();
    // 0 lets the line through, 2 refuses it with the notice, and any other value refuses it
    // silently. A refused line stays in the edit. Without the helper there is no flood check.
    const int verdict = helper ? helper->CheckFlood(text, chat::LocalNow()) : 0;
    if (verdict == 2)
        AppendLine(m_main, chat::kFloodText, ChatColour::kYellow, nullptr, false);
    if (verdict != 0)
        return false;
    std::string filtered;
    m_filter.FilterText(filtered, text.c_str());
    // The filter comes last, so the flood check compares what the player wrote, while the keyword
    // actions and the network see the filtered text.
    text = filtered;
    return true;
}

void CChatSysMgr::SendPublic(const std::string& text)
{
    CMsg msg(PublicLineId(CurrentState()));
    msg << text;
    chat::Send(msg, 0);
}

void CChatSysMgr::SendChat()
{
    std::string typed, text, target;
    if (!PrepareLine(typed, text, target, false))
        return;
    // Cleared for every line and set again only in the public branch, so an earlier line to
    // friends cannot send this one to them too.
    m_friendsFlag = 0;
    m_historyFresh = 1;
    RememberTyped(typed);

    CPlayerInfo* own = chat::OwnRecord();
    const int state = CurrentState();
    if (chat::IsRoom(state)) {
        const CRoomSession* room = CRoomSession::Get();
        SKeywordInput in;
        in.own = own;
        in.ownSeat = room ? room->localSeat : kNoSeat;
        // One bit per occupied seat: players in seats 0 and 2 give binary 101, which is 5.
        for (int s = 0; room && s < SChatSeatTables::kSeats; ++s)
            if (room->SeatPlayer(s))
                in.occupied |= 1u << s;
        // The seat number is checked against the table size before it is used as an index; without
        // a room it is kNoSeat.
        const CRoomAvatar* avatar =
            m_seats && in.ownSeat < SChatSeatTables::kSeats ? m_seats->avatars[in.ownSeat] : nullptr;
        in.hasAvatar = avatar != nullptr;
        in.avatarBusy = avatar && avatar->m_bActionRunning;
        in.lastActionTime = avatar ? avatar->m_dwLastActionTime : 0;
        in.gameTime = GameTime();
        // A refused action only adds the notice; the line itself is still sent below.
        if (RunChatKeywordActions(text, in) == EKeywordResult::kActionUnavailable)
            AppendLine(m_main, kActionRestText, ChatColour::kYellow, nullptr, false);
    }

    // While the family button is shown, a public line turns into a family line and the target
    // becomes the own family. A whisper keeps its mode and target.
    if (!m_singleList && m_lineMode != 1 && IsShown(m_familyBtn)) {
        m_lineMode = 2;
        target = OwnFamily(own);
    }
    if (m_lineMode == 0) {
        if (!m_singleList && IsShown(m_friendBtn)) {
            m_friendsFlag = 1;
        } else {
            SendPublic(text);
            // m_edit needs no check here, since PrepareLine returns false without it.
            m_edit->SetText(nullptr);
        }
    } else if (m_lineMode == 1) {
        // A whisper to oneself is not sent; the edit is just emptied.
        if (!own || target != own->m_name) {
            CMsg msg(chat::kMsgWhisper);
            msg << target << text;
            msg.Write<uint8_t>(0);
            chat::Send(msg, 0);
            // Leaves the target in the edit, for example "[Anna] ", so the next line can go to the
            // same player without retyping the name. The family branch does the same with its
            // command.
            SetEditNoNotify(("[" + target + "] ").c_str());
        } else {
            SetEditNoNotify("");
        }
    } else if (target.empty()) {
        ShowLine({m_family, m_main, m_second}, chat::kNoFamilyText, ChatColour::kFamily, nullptr, false);
        if (m_family)
            m_family->SetVisible(true);
    } else {
        CMsg msg(chat::kMsgFamily);
        msg << target << text;
        chat::Send(msg, 0);
        SetEditNoNotify(chat::kFamilyCommand);
    }
    if (m_friendsFlag)
        SendFriends(text);
}

// There is no group message: the line goes out as one whisper per name, marked with kind 1. The
// first goes to the player's own name, and its answer is the one OnWhisperAck shows as the echo.
void CChatSysMgr::SendFriends(const std::string& text)
{
    const CPlayerInfo* own = chat::OwnRecord();
    auto whisper = [&](const char* name) {
        CMsg msg(chat::kMsgWhisper);
        msg << name << text;
        msg.Write<uint8_t>(1);
        chat::Send(msg, 0);
    };
    whisper(own ? own->m_name : "");
    CRecentNameList* names = CRecentNameList::Get();
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    if (names && players) {
        // Takes the smaller of the stored count and the real list size, with a negative count as
        // 0: a count of 5 with 3 names gives 3, and -1 gives none.
        const size_t count = std::min(static_cast<size_t>(std::max(names->m_nCount, 0)), names->m_vNames.size());
        for (size_t i = 0; i < count; ++i)
            if (players->FindPlayer(names->m_vNames[i].c_str()))
                whisper(names->m_vNames[i].c_str());
    }
    SetEditNoNotify("");
}

void CChatSysMgr::SendHouseChat()
{
    std::string typed, text, target;
    if (!PrepareLine(typed, text, target, true))
        return;
    RememberTyped(typed);
    if (CurrentState() == chat::kHouse) {
        const CCohabitRoomSession* house = CCohabitRoomSession::Get();
        const CRoomSession* room = CRoomSession::Get();
        SKeywordInput in;
        in.own = chat::OwnRecord();
        in.house = true;
        // Two indices are in use: the seat comes from the room session, while the avatar below is
        // found by the resident number of the house session.
        in.ownSeat = room ? room->localSeat : kNoSeat;
        for (int s = 0; room && s < SChatSeatTables::kSeats; ++s)
            if (room->SeatPlayer(s))
                in.occupied |= 1u << s;
        // 255 stands for no house session and fails the test for the two residents, so no avatar
        // is used.
        const int resident = house ? house->ownResident : 255;
        const CRoomAvatar* avatar = m_seats && resident < 2 ? m_seats->avatars[resident] : nullptr;
        in.hasAvatar = avatar != nullptr;
        in.avatarBusy = avatar && avatar->m_bActionRunning;
        if (RunChatKeywordActions(text, in) == EKeywordResult::kActionUnavailable)
            AppendLine(m_main, kActionRestText, ChatColour::kYellow, nullptr, false);
    }
    // Only public lines are sent from the house. Whisper and family commands end here, after they
    // were remembered and the keyword actions ran.
    if (m_lineMode != 0)
        return;
    CMsg msg(chat::kMsgLineHouse);
    msg << text;
    chat::Send(msg, 0);
    m_edit->SetText(nullptr);
}

void CChatSysMgr::OnSpeakerSend()
{
    CPlayerInfo* own = chat::OwnRecord();
    const bool equipped = own && (own->m_speakerItem == kSmallSpeaker || own->m_speakerItem == kLargeSpeaker);
    // Once past this check own is not null, because equipped is true only with a record; the code
    // below relies on that.
    if (!equipped || (own->m_smallSpeakerCount <= 0 && own->m_bigSpeakerCount <= 0)) {
        if (CQelUIMgr* ui = CQelUIMgr::Get()) {
            ui->ShowNotice(1, 0, 0, 0);
            ui->SetNoticeText("您没有装备喇叭道具\r\n\r\n\r\n请到商城道具店购买，并在道具包中装备喇叭");
        }
        return;
    }
    if (!m_edit)
        return;
    const std::string text = m_edit->GetText();
    if (text.empty())
        return;
    CChatHelper* helper = CChatHelper::Get();
    const int verdict = helper ? helper->CheckSpeakerFlood(text, chat::LocalNow()) : 0;
    if (verdict == 2)
        AppendLine(m_main, chat::kFloodText, ChatColour::kYellow, nullptr, false);
    if (verdict != 0)
        return;
    std::string filtered;
    m_filter.FilterText(filtered, text.c_str());
    // Cleared only after the flood check passed, so a refused line stays in the edit for another
    // try.
    m_edit->SetText(nullptr);
    // INT32_MAX in the record means that no style is chosen, and the default is sent in its place.
    m_speakerStyle = own->m_speakerStyle == INT32_MAX ? kDefaultSpeakerStyle : own->m_speakerStyle;
    CMsg msg(own->m_speakerItem == kLargeSpeaker ? chat::kMsgLargeSpeaker : chat::kMsgSmallSpeaker);
    // The field order is part of the message: style, filtered text, then a zero. The speaker
    // counts drop later, in CountDownOwnSpeaker, when the line comes back.
    msg.Write<int32_t>(m_speakerStyle) << filtered;
    msg.Write<int32_t>(0);
    chat::Send(msg, 0);
}

// Opens the dialog at once, without waiting for an answer to the message. OnNetMsg can open it as
// well, when the speaker-open message reports 0.
void CChatSysMgr::OnSpeakerButton()
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->ShowSpeakerDlg();
    CMsg msg(chat::kMsgSpeakerButton);
    msg.Write<int32_t>(1);
    chat::Send(msg, 0);
}
