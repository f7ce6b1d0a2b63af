// The couple bonds while the player is at home (state/HouseCouples, shared with the shared
// house): the house names a ring from its single table of 27 entries.
#include <memory>

#include "net/Msg.h"
#include "state/CoupleTexts.h"
#include "state/HouseCouples.h"
#include "state/StateNet.h"
#include "state/myhouse/StateMyHouse.h"

namespace myhousecouples {

// The question names the entry at the index as sent for both kinds (close friends' rings stand
// at 16 to 26 there); the result of a change names close friends' rings 15 further down.
const char* QuestionRing(bool, uint8_t ring)
{
    return coupletexts::HouseRingName(ring);
}

const char* ChangedRing(bool lovers, uint8_t ring)
{
    return coupletexts::HouseRingName(lovers ? ring : ring + coupletexts::kFriendOffset);
}

} // namespace myhousecouples

void CStateMyHouse::OnCoupleApplyAck(CMsg& msg)
{
    housecouples::AskApplication(msg, m_couple, kSource, "CStateMyHouse::OnCoupleApplyAck",
                                 [this, alive = std::weak_ptr<int>(m_alive)](int code) {
                                     if (!alive.expired())
                                         OnCoupleApplyAnswer(code);
                                 });
}

void CStateMyHouse::OnCoupleApplyAnswer(int code)
{
    housecouples::SendApplicationAnswer(m_couple, code);
}

void CStateMyHouse::OnCoupleApplyResultAck(CMsg& msg)
{
    housecouples::ShowApplicationResult(msg, m_couple, kSource, "CStateMyHouse::OnCoupleApplyResultAck");
    StateNetSend(CMsg(kMsgOwnInfo), 1);
}

void CStateMyHouse::OnRingChangeRequestAck(CMsg& msg)
{
    housecouples::AskRingChange(msg, m_couple, myhousecouples::QuestionRing,
                                [this, alive = std::weak_ptr<int>(m_alive)](int code) {
                                    if (!alive.expired())
                                        OnRingChangeAnswer(code);
                                });
}

void CStateMyHouse::OnRingChangeAnswer(int code)
{
    housecouples::SendRingAnswer(m_couple, code);
}

void CStateMyHouse::OnRingChangeResultAck(CMsg& msg)
{
    housecouples::ShowRingChangeResult(msg, myhousecouples::ChangedRing);
    StateNetSend(CMsg(kMsgOwnInfo), 0);
}
