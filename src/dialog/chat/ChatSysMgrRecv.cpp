// Received chat messages: each kind of line with its prefix, colour, lists and kept group.
// Names are read into 20-byte fields, texts into 100 and tips into 200, cut on a character
// boundary; players' texts pass the banned-word filter before they are shown.
#include <cstdio>
#include <cstring>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/lists/CtlTextList.h"
#include "avatar/RoomAvatar.h"
#include "data/room/CohabitRoomSession.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/chat/ChatSpeakerLink.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/chat/ChatSysMgrInternal.h"
#include "net/Msg.h"
#include "ui/QelUIMgr.h"

namespace {

// Turns received chat messages into coloured lines on the chat lists. OnNetMsg picks a handler by
// message id; the handler reads the fields in their wire order, builds the line, shows it and, for
// talk and tips, keeps a copy with Keep. Kept group 0 takes public, whisper, family and tip lines,
// group 1 whispers and friends' lines, group 2 family lines. Public lines also reach the seated
// avatars, and the player's own loudspeaker lines lower the speaker counts. The unqualified ids
// here are the received ones: kMsgWhisper is 2019, while chat::kMsgWhisper, used for sending, is
// 2017.
constexpr uint16_t kMsgPublicA = 2013, kMsgPublicB = 3012, kMsgPublicHouse = 13067, kMsgFamilyRoom = 7584,
                   kMsgWhisper = 2019, kMsgWhisperAck = 2018, kMsgFamily = 7530, kMsgSmallSpeaker = 2046,
                   kMsgLargeSpeaker = 2053, kMsgTip = 2049, kMsgSpeakerOpen = 2151, kMsgStarSpirit = 56005,
                   kMsgIntimacy = 58001;

// One notice: the mode it belongs to and the printf format that OnStarSpiritNotice fills with
// int32_t values, so a format may only take integers, in the order a, b, c.
struct SStarText {
    int mode;
    const char* format;
};
// The star-spirit notices by collecting mode.
#include "dialog/chat/StarSpiritTexts.inc"

// Maps a loudspeaker style to its line colour. The bold flag is written on every path, so the
// caller need not set it: 100891 gives white and bold, 100071 violet and not bold, an unlisted
// style orange and not bold.
uint32_t SpeakerColour(int32_t style, bool* bold)
{
    *bold = false;
    switch (style) {
    case 100070: return ChatColour::kRed;
    case 100071: return ChatColour::kViolet;
    case 100072: return ChatColour::kGreen;
    case 100891: *bold = true; return ChatColour::kWhite;
    default: return ChatColour::kOrange;
    }
}

bool SameName(const char* a, const char* b)
{
    // An exact byte comparison, so letter case counts. Neither pointer may be null, and two empty
    // names are equal.
    return std::strcmp(a, b) == 0;
}

// Pets of these kinds follow their owner's chat words.
bool PetHearsChat(int32_t kind)
{
    // The kinds from 1000120 to 1000136 are left out, and so is everything above 1000142: 1000119
    // and 1000137 pass, 1000120 and 1000143 do not.
    return kind < 1000120 || (kind >= 1000137 && kind <= 1000142);
}

} // namespace

void CChatSysMgr::OnNetMsg(CMsg* msg)
{
    // Without the edit control the message is dropped whole; even the loudspeaker dialog at the
    // end does not get it.
    if (!msg || !m_edit)
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case kMsgPublicA:
    case kMsgPublicB:
    case kMsgPublicHouse: OnPublicChat(*msg); break;
    case kMsgFamilyRoom: OnFamilyRoomChat(*msg); break;
    case kMsgWhisper: OnWhisperReceived(*msg); break;
    case kMsgWhisperAck: OnWhisperAck(*msg); break;
    case kMsgFamily: OnFamilyChat(*msg); break;
    case kMsgSmallSpeaker: OnSpeaker(*msg, false); break;
    case kMsgLargeSpeaker: OnSpeaker(*msg, true); break;
    case kMsgTip: OnTip(*msg); break;
    case kMsgSpeakerOpen: {
        // Starts at -1 so that the dialog opens only when the read really stores 0.
        int32_t result = -1;
        msg->Read(result);
        if (result == 0)
            if (CQelUIMgr* ui = CQelUIMgr::Get())
                ui->ShowSpeakerDlg();
        break;
    }
    case kMsgStarSpirit: OnStarSpiritNotice(*msg); break;
    case kMsgIntimacy: OnIntimacyNotice(*msg); break;
    default: break;
    }
    // The dialog gets the message after the chat's own handler, whatever the id, including ids the
    // switch does not know. Clear is called again because a handler may already have read from the
    // same message.
    if (m_speakerDlg) {
        msg->Clear();
        m_speakerDlg->OnChatNetMsg(msg);
    }
}

bool CChatSysMgr::Blacklisted(const char* sender)
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* record = players ? players->FindPlayer(sender) : nullptr;
    // A sender without a player record, or a missing player manager, counts as not blacklisted, so
    // lines from unknown players are shown.
    return record && record->m_blacklisted == 1;
}

void CChatSysMgr::OnPublicChat(CMsg& msg)
{
    char sender[20] = {}, text[100] = {};
    msg >> sender >> text;
    const int state = CurrentState();
    // In the family room public lines are ignored; that room's talk arrives under its own id and
    // goes through OnFamilyRoomChat.
    if (state == chat::kFamilyRoom || Blacklisted(sender))
        return;
    GameplayShow();
    std::string filtered;
    m_filter.FilterText(filtered, text);
    const std::string line = std::string(sender) + ":" + filtered;
    ShowLine({m_main, m_second}, line, ChatColour::kWhite, sender, false);
    Keep(0, line, ChatColour::kWhite, sender, false);
    // The avatars get the filtered words without the "sender:" prefix, so emotes and pet commands
    // are looked up in what was said and not in the name.
    PublicLineToAvatars(sender, filtered.c_str());
}

// Finds the speaker by name, because the message carries no seat number, and passes the words to
// that avatar's input text, its emotes and, for a fitting pet kind, the pet. Only rooms and the
// shared house have avatars to reach; in other states nothing happens.
void CChatSysMgr::PublicLineToAvatars(const char* sender, const char* text)
{
    if (!m_seats)
        return;
    const int state = CurrentState();
    // Seat player and avatar are looked up with the same index, and either may be missing: an
    // empty seat or an avatar not yet there is skipped.
    auto reach = [&](CPlayerInfo* player, CRoomAvatar* avatar) {
        if (!player || !avatar || !SameName(player->m_name, sender))
            return;
        avatar->SetChatInputText(text);
        avatar->ChatEmote(text);
        if (player->m_pCurrentPet && PetHearsChat(player->m_pCurrentPet->m_kind))
            avatar->PetChatCommand(text);
    };
    if (chat::IsRoom(state)) {
        const CRoomSession* room = CRoomSession::Get();
        // The session pointer is part of the loop condition, so without a session the loop runs
        // zero times.
        for (int seat = 0; room && seat < SChatSeatTables::kSeats; ++seat)
            reach(room->SeatPlayer(seat), m_seats->avatars[seat]);
    } else if (state == chat::kHouse && !m_singleList) {
        const CCohabitRoomSession* house = CCohabitRoomSession::Get();
        // The house has two residents, whose avatars stand in the first two entries of the same
        // seat table that rooms use.
        for (int seat = 0; house && seat < 2; ++seat)
            reach(house->residents[seat], m_seats->avatars[seat]);
    }
}

void CChatSysMgr::OnFamilyRoomChat(CMsg& msg)
{
    char sender[20] = {}, text[100] = {};
    msg >> sender >> text;
    if (Blacklisted(sender))
        return;
    std::string filtered;
    m_filter.FilterText(filtered, text);
    const std::string line = std::string(sender) + ":" + filtered;
    // Unlike OnPublicChat this writes to the main list alone and leaves the avatars out.
    AppendLine(m_main, line.c_str(), ChatColour::kWhite, sender, false);
    Keep(0, line, ChatColour::kWhite, sender, false);
}

void CChatSysMgr::OnWhisperReceived(CMsg& msg)
{
    char sender[20] = {}, text[100] = {};
    msg >> sender >> text;
    const CPlayerInfo* own = chat::OwnRecord();
    // A whisper under the player's own name is dropped here; the echo of a line sent to friends
    // comes from OnWhisperAck instead.
    if (!own || SameName(own->m_name, sender))
        return;
    GameplayShow();
    if (Blacklisted(sender))
        return;
    std::string filtered;
    m_filter.FilterText(filtered, text);
    const std::string line = std::string(sender) + "对你说:" + filtered;
    ShowLine({m_singleList ? nullptr : m_friends, m_main}, line, ChatColour::kWhisper, sender, false);
    Keep(0, line, ChatColour::kWhisper, sender, false);
    Keep(1, line, ChatColour::kWhisper, sender, false);
    // Remembers the sender as a ready reply prefix, for example "[Anna] ", the same form SendChat
    // leaves in the edit after a whisper. A later whisper replaces it.
    m_replyPrefix = std::string("[") + sender + "] ";
}

// Answers a whisper this client sent. The kind byte matches the one written when sending: 0 for a
// whisper to one player, 1 for a line that SendFriends spreads over the friends.
void CChatSysMgr::OnWhisperAck(CMsg& msg)
{
    int32_t result = 0;
    char target[20] = {}, text[100] = {};
    uint8_t kind = 0;
    msg.Read(result) >> target >> text;
    msg.Read(kind);
    GameplayShow();
    std::string filtered;
    m_filter.FilterText(filtered, text);
    Ctl2D::CCtlTextList* friends = m_singleList ? nullptr : m_friends;
    if (kind == 0 && result == 0) {
        const std::string line = std::string("你对") + target + "说:" + filtered;
        ShowLine({m_main, m_second, friends}, line, ChatColour::kWhisper, target, false);
        Keep(0, line, ChatColour::kWhisper, target, false);
        if (!m_singleList)
            Keep(1, line, ChatColour::kWhisper, target, false);
    } else if (kind == 0) {
        // Any non-zero result is shown as the target not being in the channel. This notice is not
        // kept in a group and carries no sender name.
        ShowLine({m_main, friends}, std::string(target) + "不在当前频道", ChatColour::kWhisper, nullptr, false);
    } else {
        const CPlayerInfo* own = chat::OwnRecord();
        // SendFriends also addresses the player's own name, and only the answer naming that one is
        // shown. A line sent to three friends is therefore echoed once as "你说:" and not four
        // times.
        if (result != 0 || !own || !SameName(own->m_name, target))
            return;
        const std::string line = "你说:" + filtered;
        ShowLine({m_main, m_second, m_friends}, line, ChatColour::kFriendEcho, target, false);
        Keep(0, line, ChatColour::kFriendEcho, target, false);
        Keep(1, line, ChatColour::kFriendEcho, target, false);
    }
}

void CChatSysMgr::OnFamilyChat(CMsg& msg)
{
    char familyName[20] = {}, sender[20] = {}, text[100] = {};
    msg >> familyName >> sender >> text;
    const CPlayerInfo* own = chat::OwnRecord();
    // The message names its family, and a line for another family is dropped. The comparison needs
    // the own record; without one it is skipped.
    if (own && !SameName(own->m_familyName, familyName))
        return;
    if (Blacklisted(sender))
        return;
    std::string filtered;
    m_filter.FilterText(filtered, text);
    const std::string line = std::string("<家族>") + sender + ":" + filtered;
    ShowLine({m_family, m_main, m_second}, line, ChatColour::kFamily, sender, false);
    Keep(0, line, ChatColour::kFamily, sender, false);
    Keep(2, line, ChatColour::kFamily, sender, false);
}

void CChatSysMgr::OnTip(CMsg& msg)
{
    char text[200] = {};
    uint8_t kind = 0;
    msg >> text;
    msg.Read(kind);
    static constexpr uint32_t kTipColours[5] = {ChatColour::kYellow, ChatColour::kYellow, ChatColour::kViolet,
                                                ChatColour::kRed, ChatColour::kWhite};
    // This check must stay ahead of the colour lookup: the table has five entries, for kinds 0 to
    // 4, and the byte from the message can be as high as 255.
    if (kind > 4)
        return;
    // Kind 0 alone gets the tip prefix, and kind 4 alone is bold.
    const std::string line = kind == 0 ? std::string("小贴士:") + text : std::string(text);
    const bool bold = kind == 4;
    AppendLine(m_main, line.c_str(), kTipColours[kind], nullptr, bold);
    Keep(0, line, kTipColours[kind], nullptr, bold);
}

void CChatSysMgr::OnSpeaker(CMsg& msg, bool large)
{
    int32_t result = 0;
    msg.Read(result);
    // The fields after the result are read only on success, so a refused loudspeaker shows no line
    // and lowers no count.
    if (result != 0)
        return;
    char sender[20] = {}, text[100] = {};
    int32_t style = 0;
    uint8_t kind = 0;
    msg >> sender;
    msg.Read(style) >> text;
    msg.Read(kind);
    GameplayShow();
    const CPlayerInfo* own = chat::OwnRecord();
    // The player's own line coming back is what uses up a speaker; OnSpeakerSend leaves the counts
    // alone.
    if (own && SameName(own->m_name, sender))
        CountDownOwnSpeaker(large);

    std::string filtered;
    m_filter.FilterText(filtered, text);
    // Size and kind together choose the prefix. Kinds 0 put the sender's name into the text; the
    // others leave it out, though the name is still handed to the list with the line.
    std::string line;
    if (!large && kind == 0)
        line = std::string("[小喇叭]") + sender + ":" + filtered;
    else if (!large && kind == 1)
        line = "[知名度小喇叭]:" + filtered;
    else if (large && kind == 0)
        line = std::string("[大喇叭]") + sender + ":" + filtered;
    else if (large && kind == 1)
        line = "[知名度大喇叭]：" + filtered;
    else if (large && kind == 2)
        line = std::string("[家族广播]") + text;
    else if (large && kind == 3)
        line = "[许愿大喇叭]" + filtered;
    else if (large && kind == 4)
        line = "[VIP大喇叭]" + filtered;
    bool bold = false;
    const uint32_t colour = SpeakerColour(style, &bold);
    AppendLine(m_main, line.c_str(), colour, sender, bold);
}

void CChatSysMgr::CountDownOwnSpeaker(bool large)
{
    CPlayerInfo* own = chat::OwnRecord();
    if (!own)
        return;
    // A reference into the player record, so the decrement below changes the stored count itself.
    int32_t& count = large ? own->m_bigSpeakerCount : own->m_smallSpeakerCount;
    --count;
    // With the last speaker gone the equipped item is reset. INT32_MAX matches neither speaker
    // item, so OnSpeakerSend then refuses to send and shows its notice.
    if (count <= 0) {
        own->m_speakerSlot = -1; // 0xFFFF
        own->m_speakerItem = INT32_MAX;
        if (m_speakerSend)
            m_speakerSend->SetTipText(chat::kNoSpeakerTip);
    } else if (m_speakerSend && !large && own->m_speakerItem == kSmallSpeaker) {
        // The tip follows the equipped item, so it changes only when the size just used is the one
        // equipped: with small speakers equipped, going from 5 to 4 shows 4.
        m_speakerSend->SetTipTextF(chat::kSmallSpeakerTip, count);
    } else if (m_speakerSend && large && own->m_speakerItem == kLargeSpeaker) {
        m_speakerSend->SetTipTextF(chat::kLargeSpeakerTip, count);
    }
    if (!m_speakerDlg)
        return;
    // These are the dialog's own counters, held by reference and separate from the counts in the
    // player record, so both have to be lowered.
    SSpeakerDlgCounters& c = m_speakerDlg->SpeakerCounters();
    --c.remainingRepeats;
    // Zero means nothing is left to count, so the counter stops there and the saved copy is not
    // touched.
    if (c.secondCounter != 0) {
        --c.secondCounter;
        // An index outside the five saved counters would write past them.
        if (c.counterIndex >= 0 && c.counterIndex < 5)
            m_savedCounters[c.counterIndex] = c.secondCounter;
        else
            chat::Log("CChatSysMgr::OnSpeaker", "the loudspeaker dialog's counter index is outside 0-4: not saved");
    }
    int32_t& dlgCount = large ? c.largeCount : c.smallCount;
    // Stops at 0, so the dialog never shows a negative number through this step.
    if (dlgCount > 0)
        --dlgCount;
}

void CChatSysMgr::OnStarSpiritNotice(CMsg& msg)
{
    int32_t result = 0;
    msg.Read(result);
    if (result != 0)
        return;
    uint8_t mode = 0;
    int32_t a = 0, b = 0, c = 0;
    msg.Read(mode).Read(a).Read(b).Read(c);
    char line[256] = {};
    for (const SStarText& t : kStarTexts) {
        if (t.mode != mode)
            continue;
        // The format for mode 203 takes one number, the others up to three; snprintf ignores
        // arguments its format does not use. The first entry with the mode wins, and the text is
        // cut to the buffer.
        if (mode == 203)
            std::snprintf(line, sizeof(line), t.format, a);
        else
            std::snprintf(line, sizeof(line), t.format, a, b, c);
        break;
    }
    AppendLine(m_main, line, ChatColour::kYellow, nullptr, false);
}

void CChatSysMgr::OnIntimacyNotice(CMsg& msg)
{
    char name[20] = {};
    int32_t value = 0;
    msg >> name;
    msg.Read(value);
    // A value of 7 gives 3 points, while 8 gives 0 and therefore no line.
    const int32_t points = value % 4; // the signed remainder: a negative value gives a negative one
    if (points == 0)
        return;
    char line[128] = {};
    std::snprintf(line, sizeof(line), "您与好友%s亲密度增加%d点", name, points);
    AppendLine(m_main, line, ChatColour::kYellow, nullptr, false);
}
