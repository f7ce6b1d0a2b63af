#pragma once
// The partner team service, as far as the match lobby uses it: whether the player waits for
// automatic partner matching (signed up), the sign-up cancel (12020) and the answer to it
// (12021: the result code and, for a refusal, its text). The router gives it the partner-team
// answers before the states see them; its check is the last result, which lets the router send
// a loading partner lobby back to server selection. Single instance, reached through its slot.
#include <cstdint>
#include <string>

class CMsg;

class CPartnerTeamMgr {
public:
    static constexpr uint16_t kMsgCancelSignUp = 12020;
    static constexpr uint16_t kMsgCancelSignUpAck = 12021;

    CPartnerTeamMgr();
    ~CPartnerTeamMgr(); // clears the slot
    CPartnerTeamMgr(const CPartnerTeamMgr&) = delete;
    CPartnerTeamMgr& operator=(const CPartnerTeamMgr&) = delete;
    static CPartnerTeamMgr* Get();

    // The router's partner-team answers; 12021 {i32 result} is kept with its text.
    void OnNetMsg(CMsg* msg);
    bool IsSignedUp() const { return m_signedUp; }
    void SetSignedUp(bool on) { m_signedUp = on; }
    // Sends 12020 (send flag 1).
    void CancelSignUp();
    // The result of the last answer (-1 before any) and its text ("" for 0 or an unknown code).
    int32_t GetResult() const { return m_result; }
    const std::string& GetResultText() const { return m_resultText; }
    // The text of a 12021 result code.
    static const char* CancelResultText(int32_t result);

    // One flag per partner-team item 100922..100934, set from the own item list (7018).
    static constexpr int32_t kFirstItem = 100922;
    static constexpr int kItemCount = 13;
    void ClearItemFlags();
    // Sets the flag of an item of the team's range; any other id is ignored.
    void SetItemFlag(int32_t item);
    bool HasItemFlag(int index) const { return index >= 0 && index < kItemCount && m_itemFlags[index] != 0; }

private:
    bool m_signedUp = false;
    int32_t m_result = -1;
    std::string m_resultText;
    uint8_t m_itemFlags[kItemCount] = {};
};
