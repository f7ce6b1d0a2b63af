/*
 * Turns one chat line into up to three independent requests: a pet order, an emote and a prop
 * action. Only the emote step can change the returned result; the prop step runs after it and
 * passes that result on.
 */
#include "dialog/chat/ChatKeywordActions.h"

#include <cstdlib>

#include "data/player/PlayerInfo.h"
#include "dialog/chat/ChatSysMgrInternal.h"
#include "net/Msg.h"
#include "ui/chat/ChatWords.h"

namespace {
constexpr uint16_t kMsgEmote = 3034, kMsgProp = 3040, kMsgPetOrder = 11028;
constexpr int kHandSlot = 4;

int DefaultRand() { return std::rand(); }
} // namespace

EKeywordResult RunChatKeywordActions(std::string_view text, const SKeywordInput& in)
{
    const CPlayerInfo* own = in.own;
    if (!own)
        return EKeywordResult::kNone;
    const bool male = own->m_gender == 1;
    EKeywordResult result = EKeywordResult::kNone;

    // Sent whatever the line says; the text only chooses the order index.
    if (!in.house && own->m_pCurrentPet && own->m_pCurrentPet->m_kind >= kPetOrderKinds) {
        CMsg msg(kMsgPetOrder);
        msg.Write<int32_t>(own->m_pCurrentPet->m_id).Write<uint8_t>(PetOrderIndex(text));
        chat::Send(msg, 1);
    }

    const int kind = FindEmoteCode(text, male);
    // With an avatar in a room, a last action at 10000 blocks until 18000. Unsigned subtraction
    // keeps this right when the clock wraps.
    const bool rested =
        in.house || !in.hasAvatar || (!in.avatarBusy && in.gameTime - in.lastActionTime >= kKeywordActionRestMs);
    if (kind >= 0 && rested) {
        if (own->m_emoteValues[kind] == CPlayerInfo::kEmoteMissing) {
            result = EKeywordResult::kActionUnavailable;
        } else {
            CMsg msg(kMsgEmote);
            msg.Write<uint8_t>(static_cast<uint8_t>(kind));
            chat::Send(msg, 0);
        }
    }

    // Needed although rested tests avatarBusy: in the house rested ignores it, so a busy avatar
    // may still ask for an emote but not for a prop.
    if (in.avatarBusy)
        return result;
    const int code = FindBarPropCode(text);
    if (code < 0 || !PlayerCanEmote(*own) || !WearsBarPropItem(code, own->m_wornItems, male, in.house))
        return result;
    const uint8_t action = BarPropAction(code, own->m_wornItems, male, in.house);
    uint32_t mask = 0;
    if (!PropTargetMask(code, own->m_wornItems[kHandSlot], in.ownSeat, in.occupied, in.rand ? in.rand : &DefaultRand,
                        &mask)) {
        chat::Log("CChatSysMgr::SendChat", "own seat outside the room's seats: no prop request");
        return result;
    }
    CMsg msg(kMsgProp);
    msg.Write<uint8_t>(action).Write<uint32_t>(mask);
    chat::Send(msg, 0);
    return result;
}
