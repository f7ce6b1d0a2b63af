#pragma once
// The angel-badge challenge client, one instance in its process-wide slot: the router offers it
// every server message, which it takes without acting on any (no message of the challenges
// comes to it; the challenge itself is the badge manager's).
class CMsg;

class CAngelBadgeChallenge {
public:
    CAngelBadgeChallenge();
    ~CAngelBadgeChallenge(); // clears the slot
    CAngelBadgeChallenge(const CAngelBadgeChallenge&) = delete;
    CAngelBadgeChallenge& operator=(const CAngelBadgeChallenge&) = delete;
    static CAngelBadgeChallenge* Get();

    void OnNetMsg(CMsg*) { ++m_messagesSeen; }
    unsigned MessagesSeen() const { return m_messagesSeen; }

private:
    unsigned m_messagesSeen = 0;
};
