#pragma once
// The shared-house invitation as the three family states and the own house meet it: an
// invitation to answer (13002), the answer to the player's own invitation (13001), the inviter's
// word that the house is ready (13056; the own house takes 2141 alike) and the move into it
// (13006). Each of these states holds one and passes it those messages; on a successful move it
// runs the state's own leave.
#include <cstdint>
#include <functional>
#include <memory>

class CMsg;

class CFamilyCohabitInvite {
public:
    static constexpr int kStateCohabitHouse = 26;
    static constexpr int kHallPageCohabit = 32;

    static constexpr size_t kFamilyReplyNameBytes = 17;
    static constexpr size_t kOwnHouseReplyNameBytes = 20;

    // Where the invitation is met. The own house keeps 20 bytes of the invitee's name, takes 2141
    // as 13056, locks the input after a yes to an invitation, and moves into the house without a
    // hall code, asking for the house's information (13020) as it leaves. The web screen keeps
    // the family's name fields, stores 0 in the UI manager's flag after a yes to an invitation,
    // and leaves through its own hall action (its `leave` sets it).
    enum class EHost { kFamily, kOwnHouse, kWeb };

    // `leave` runs the owner's leave procedure towards the state it is given.
    explicit CFamilyCohabitInvite(std::function<void(int nextState)> leave, EHost host = EHost::kFamily);
    CFamilyCohabitInvite(const CFamilyCohabitInvite&) = delete;
    CFamilyCohabitInvite& operator=(const CFamilyCohabitInvite&) = delete;

    // True when the message is one of those this reads (it is then read).
    bool OnNetMsg(CMsg* msg);

    void OnCohabitInvitation(CMsg& msg);       // 13002
    void OnCohabitInvitationAnswer(int answer); // the question's answer: 3 yes, 4 no
    void OnCohabitReply(CMsg& msg);            // 13001
    void OnCohabitGoHome(int answer);          // 3 goes to the new house
    void OnCohabitAccepted(CMsg& msg);         // 13056 (and 2141 in the own house)
    void OnCohabitEnterAck(CMsg& msg);         // 13006

    char m_inviterName[17] = {};
    uint8_t m_inviteHouseKind = 255; // 255 until an invitation came

private:
    // Opens a yes/no notice whose answer goes to `onAnswer` while this object lives.
    void Ask(void (CFamilyCohabitInvite::*onAnswer)(int));
    void SendGoHome();

    std::function<void(int)> m_leave;
    EHost m_host;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
