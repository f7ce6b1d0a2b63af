#pragma once
// The shared-house invitation as the three family states meet it: an invitation to answer
// (13002), the answer to the player's own invitation (13001), the inviter's word that the house
// is ready (13056) and the move into it (13006). Each family state holds one and passes it
// 13001, 13002, 13006 and 13056; on a successful move it runs the state's own leave.
#include <cstdint>
#include <functional>
#include <memory>

class CMsg;

class CFamilyCohabitInvite {
public:
    static constexpr int kStateCohabitHouse = 26;
    static constexpr int kHallPageCohabit = 32;

    // `leave` runs the owner's leave procedure towards the state it is given.
    explicit CFamilyCohabitInvite(std::function<void(int nextState)> leave);
    CFamilyCohabitInvite(const CFamilyCohabitInvite&) = delete;
    CFamilyCohabitInvite& operator=(const CFamilyCohabitInvite&) = delete;

    // True when the message is one of the four this reads (it is then read).
    bool OnNetMsg(CMsg* msg);

    void OnCohabitInvitation(CMsg& msg);       // 13002
    void OnCohabitInvitationAnswer(int answer); // the question's answer: 3 yes, 4 no
    void OnCohabitReply(CMsg& msg);            // 13001
    void OnCohabitGoHome(int answer);          // 3 goes to the new house
    void OnCohabitAccepted(CMsg& msg);         // 13056
    void OnCohabitEnterAck(CMsg& msg);         // 13006

    char m_inviterName[17] = {};
    uint8_t m_inviteHouseKind = 0;

private:
    // Opens a yes/no notice whose answer goes to `onAnswer` while this object lives.
    void Ask(void (CFamilyCohabitInvite::*onAnswer)(int));
    void SendGoHome();

    std::function<void(int)> m_leave;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
