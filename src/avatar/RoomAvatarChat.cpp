// The local player's chat line as requests to the server: in the room the order to a pet of the
// newer kinds, the social emote, the prop action with its seat mask and the picture codes; in
// the cohabit house the emote and the prop action with the house's shorter item lists; then the
// line itself. The actor starts nothing here: the owning screens start the action when the
// server answers.
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/bubbles/CtlChatBubble.h"
#include "avatar/RoomAvatar.h"
#include "avatar/RoomAvatarLog.h"
#include "dialog/chat/ChatSysMgr.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "platform/clock/NormalTimer.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "system/InstanceMgr.h"
#include "ui/chat/ChatHelper.h"
#include "ui/chat/ChatWords.h"

namespace {

// Compared with the difference between the game time and m_dwLastActionTime. With the last action
// at 20000, a line at 27999 gives 7999 and sends no emote, while one at 28000 does.
constexpr uint32_t kEmoteRest = 8000;
constexpr int32_t kNewerPetKinds = 1000122;
constexpr int kPlayingSeats = 6;
constexpr int kHandSlot = 4;
constexpr int32_t kMirrorMen = 18060, kMirrorWomen = 18064;
constexpr uint16_t kMsgPetOrder = 11028, kMsgEmote = 3034, kMsgProp = 3040, kMsgKitty = 3053, kMsgMonkey = 3038,
                   kMsgRoomLine = 3011, kMsgHouseLine = 13066;
// The longest line the chat panel takes; anything longer is cut before it is compared or sent.
constexpr size_t kMaxLine = 255;
constexpr int32_t kSoundChatLine = 236;

// Without an instance manager or a net handler the message is dropped and the caller is not told.
void Send(const CMsg& msg, int flag) {
    CInstanceMgr* inst = CInstanceMgr::Get();
    if (INetHandler* net = inst ? inst->GetNetHandler() : nullptr)
        net->Send(msg, flag, 0);
}

uint32_t GameTime() {
    CInstanceMgr* inst = CInstanceMgr::Get();
    INormalTimer* timer = inst ? inst->GetNormalTimer() : nullptr;
    return timer ? timer->GetTime() : 0;
}

int DrawRand() { return std::rand(); }

// The seats a prop action reaches; false (logged) when the own seat is unknown.
bool SeatMask(int code, int32_t hand, uint32_t* mask) {
    const CRoomSession* session = CRoomSession::Get();
    const int own = session ? session->localSeat : kNoSeat;
    // Bit s stands for seat s: with players in seats 0, 2 and 5 the value is 1 + 4 + 32 = 37.
    // Without a session the loop does not run and no seat counts as occupied.
    uint32_t occupied = 0;
    for (int s = 0; session && s < kPlayingSeats; ++s)
        if (session->SeatPlayer(s))
            occupied |= 1u << s;
    if (own >= kPlayingSeats || !PropTargetMask(code, hand, own, occupied, &DrawRand, mask)) {
        LogRoomAvatar("CRoomAvatar::OnChatText", "own seat outside 0-5: no prop request");
        return false;
    }
    return true;
}

} // namespace

// Handler that BindChatInput registers on the panel. It gathers state, own record and time into an
// SChatInput, so HandleChatLine asks none of those managers itself. A missing state manager gives
// state -1.
void CRoomAvatar::OnChatText(Ctl2D::CCtlBase* sender, const char* text) {
    if (!text)
        return;
    CStateMgr* states = CStateMgr::Get();
    const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    SChatInput input;
    input.state = states ? states->GetCurrentStateId() : -1;
    input.own = players ? players->GetOwnInfo() : nullptr;
    input.gameTime = GameTime();
    // The view points into the caller's text and is not a copy, so it must not be kept beyond this
    // call.
    HandleChatLine(sender, std::string_view(text, strnlen(text, kMaxLine)), input);
}

// The blocks run in order and do not exclude each other: one line can send a pet order, an emote,
// a prop action and the line itself. Only a picture code ends the method early.
void CRoomAvatar::HandleChatLine(Ctl2D::CCtlBase* sender, std::string_view line, const SChatInput& input) {
    if (input.state != kRoomAvatarRoomState && input.state != kRoomAvatarCohabitState)
        return;
    const bool house = input.state == kRoomAvatarCohabitState;
    const CPlayerInfo* own = input.own;
    const bool male = own && own->m_gender == 1;

    // The pet order goes out for every line while such a pet is current; the result of
    // PetOrderIndex is sent without a test here.
    if (!house && own && own->m_pCurrentPet && own->m_pCurrentPet->m_kind >= kNewerPetKinds) {
        CMsg msg(kMsgPetOrder);
        msg.Write<uint32_t>(static_cast<uint32_t>(own->m_pCurrentPet->m_id)).Write<uint8_t>(PetOrderIndex(line));
        Send(msg, 1);
    }

    if (own && !m_bActionRunning && input.gameTime - m_dwLastActionTime >= kEmoteRest) {
        const int code = FindEmoteCode(line, male);
        // The sign test must come first, because code is the index into m_emoteValues.
        if (code >= 0 && own->m_emoteValues[code] != CPlayerInfo::kEmoteMissing) {
            CMsg msg(kMsgEmote);
            msg.Write<uint8_t>(static_cast<uint8_t>(code));
            Send(msg, 0);
        }
    }

    // Unlike the emote, the prop action has no rest time. Sending the emote does not set
    // m_bActionRunning here, so the same line can pass both tests.
    if (own && !m_bActionRunning) {
        const int code = FindPropCode(line);
        uint32_t mask = 0;
        const int32_t hand = own->m_wornItems[kHandSlot];
        // SeatMask stands last because it can write to the log and hands over the random draw; it
        // runs only when the other conditions already hold.
        if (code >= 0 && PlayerCanEmote(*own) && WearsPropItem(code, own->m_wornItems, male, house) &&
            SeatMask(code, hand, &mask)) {
            CMsg msg(kMsgProp);
            msg.Write<uint8_t>(PropActionCode(code, hand, male)).Write<uint32_t>(mask);
            Send(msg, 0);
        }
    }

    if (!house) {
        const uint8_t kitty = CChatHelper::MatchKittyCode(line);
        if (kitty != CChatHelper::kNoCode) {
            CMsg msg(kMsgKitty);
            msg.Write<uint8_t>(kitty);
            Send(msg, 0);
            // A line that matched a picture code is not sent as chat as well.
            return;
        }
        const uint8_t monkey = CChatHelper::MatchMonkeyCode(line);
        if (monkey != CChatHelper::kNoCode) {
            CMsg msg(kMsgMonkey);
            // The code is split into a group counted from 1 and a place from 0 to 5: code 13 gives
            // 13 / 6 + 1 = 3 and 13 % 6 = 1.
            msg.Write<uint8_t>(static_cast<uint8_t>(monkey / 6 + 1)).Write<uint8_t>(static_cast<uint8_t>(monkey % 6));
            Send(msg, 0);
            // The cast gives null for a null sender or another kind of control; such a control
            // keeps its text but is still hidden below.
            if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(sender))
                label->SetText(std::string());
            if (sender)
                sender->SetVisible(false);
            return;
        }
    }

    CChatSysMgr* chat = CChatSysMgr::Get();
    // A true result from FloodWarning lets the line go out and false holds it back. Without a chat
    // manager there is no such check and the line is sent.
    if (!chat || chat->FloodWarning(line)) {
        CMsg msg(house ? kMsgHouseLine : kMsgRoomLine);
        msg.WriteString(line);
        Send(msg, 0);
    }
}

// The old panel is dereferenced to take the handler off, so it must still exist when another is
// bound. Removing before adding keeps a repeated bind of the same panel from registering the
// handler twice; null only unbinds.
void CRoomAvatar::BindChatInput(Ctl2D::CCtlChatBubble* panel) {
    if (m_pChatBubble)
        m_pChatBubble->TextHandlers().Remove(Ctl2D::MakeDelegate(this, &CRoomAvatar::OnChatText));
    m_pChatBubble = panel;
    if (!panel)
        return;
    m_nChatPanelOrigin[0] = static_cast<int32_t>(panel->m_x);
    m_nChatPanelOrigin[1] = static_cast<int32_t>(panel->m_y);
    panel->m_inputEnabled = m_bCameraFollow;
    if (Ctl2D::CCtlEdit* input = panel->GetInput())
        input->SetEnable(m_bCameraFollow != 0);
    panel->TextHandlers().Add(Ctl2D::MakeDelegate(this, &CRoomAvatar::OnChatText));
}

// Puts the text into the bubble and sends nothing. An edit field that is open is hidden first; an
// empty text still adds a bubble entry and plays the sound.
void CRoomAvatar::SetChatInputText(const char* text) {
    if (!m_pChatBubble || !text)
        return;
    Ctl2D::CCtlEdit* input = m_pChatBubble->GetInput();
    if (input && input->IsVisible()) {
        input->SetVisible(false);
        m_pChatBubble->ShowIcon(-1);
    }
    m_pChatBubble->AddBubbleText(std::string(text, strnlen(text, kMaxLine)));
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(kSoundChatLine, 0, false);
}
