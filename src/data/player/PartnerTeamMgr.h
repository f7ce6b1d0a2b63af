#pragma once
// The client's keeper of the own partner team: the team record, the invitation that waits for an
// answer, the prize table, the result and text of the last answer and the contest sign-up flag.
// It sends the team requests (12000-12026) and reads their answers; the router gives it the
// partner-team answers before the states see them, so that the dialogs read what it stored.
// Invitations (12012) and the disbanding notice (12028) that arrive during a song wait until the
// player is out of the song, one a frame, the latest first. Single instance, reached through its
// slot.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/player/PartnerPrize.h"
#include "data/player/PartnerTeamRecord.h"

class CAvatarModel;
class CEffectInstance;
class CMsg;

class CPartnerTeamMgr {
public:
    static constexpr uint16_t kMsgTeamInfo = 12000;
    static constexpr uint16_t kMsgTeamInfoAck = 12001;
    static constexpr uint16_t kMsgCreateTeam = 12002;
    static constexpr uint16_t kMsgCreateTeamAck = 12003;
    static constexpr uint16_t kMsgCheckName = 12004;
    static constexpr uint16_t kMsgCheckNameAck = 12005;
    static constexpr uint16_t kMsgHandOver = 12006;
    static constexpr uint16_t kMsgHandOverAck = 12007;
    static constexpr uint16_t kMsgDisband = 12008;
    static constexpr uint16_t kMsgDisbandAck = 12009;
    static constexpr uint16_t kMsgInvite = 12010;
    static constexpr uint16_t kMsgInviteAck = 12011;
    static constexpr uint16_t kMsgInvitation = 12012;
    static constexpr uint16_t kMsgInvitationAnswer = 12013;
    static constexpr uint16_t kMsgKick = 12014;
    static constexpr uint16_t kMsgKickAck = 12015;
    static constexpr uint16_t kMsgExchange = 12016;
    static constexpr uint16_t kMsgExchangeAck = 12017;
    static constexpr uint16_t kMsgSignUp = 12018;
    static constexpr uint16_t kMsgSignUpAck = 12019;
    static constexpr uint16_t kMsgCancelSignUp = 12020;
    static constexpr uint16_t kMsgCancelSignUpAck = 12021;
    static constexpr uint16_t kMsgLeave = 12022;
    static constexpr uint16_t kMsgLeaveAck = 12023;
    static constexpr uint16_t kMsgRequest12026 = 12026;
    static constexpr uint16_t kMsgDisbanded = 12028;
    static constexpr uint16_t kMsgOwnInfo = 2000;
    static constexpr char kPrizeFile[] = "partner_prize.txt";

    CPartnerTeamMgr();
    ~CPartnerTeamMgr(); // clears the slot
    CPartnerTeamMgr(const CPartnerTeamMgr&) = delete;
    CPartnerTeamMgr& operator=(const CPartnerTeamMgr&) = delete;
    static CPartnerTeamMgr* Get();

    // Start-up: the prize table from "Datas.bin", both records cleared, result and flag 0.
    void Init();
    // Shut-down: the prize table, the partner record and the waiting messages go.
    void Release();
    // The router's partner-team messages.
    void OnNetMsg(CMsg* msg);
    // Once a frame: out of a song and not loading, the latest waiting message is handled.
    void Update();

    // Requests.
    void CreateTeam(const char* name);
    void RequestTeamInfo();
    void ExchangePrize(int32_t prizeId);
    void CheckTeamName(const char* name);
    void HandOverCaptain();
    void DisbandTeam();
    void InvitePartner(const char* name);
    void AnswerInvitation(uint8_t accept);
    void KickMember();
    void SignUpContest();
    void CancelSignUp();
    void LeaveTeam();
    void SendRequest12026();

    // Answers.
    void OnTeamInfoAck(CMsg* msg);
    void OnCreateTeamAck(CMsg* msg);
    void OnResultAck(CMsg* msg);
    void OnInviteAck(CMsg* msg);
    void OnInvitationAck(CMsg* msg);
    void OnKickMemberAck(CMsg* msg);
    void OnExchangePrizeAck(CMsg* msg);
    void OnSignUpAck(CMsg* msg);
    void OnCancelSignUpAck(CMsg* msg);
    void OnTeamDisbandedAck(CMsg* msg);
    // The refusal text of an answer's result into the last message text; an unknown pair leaves
    // the text.
    void SetErrorText(uint16_t id, int32_t result);
    // The invitation question's answer: 5 accepts, 6 declines, any other code does nothing.
    void OnInvitationAnswer(int code);

    bool HasTeam() const { return m_team.teamId != 0; }
    int32_t IsSignedUp() const { return m_signedUp; }
    void SetSignedUp(int32_t on) { m_signedUp = on; }
    // Team points / 99.9 + 1, truncated.
    int32_t GetLevelValue() const;
    int32_t GetLastResult() const { return m_lastResult; }
    const std::string& GetLastText() const { return m_lastText; }
    PartnerTeamRecord& GetTeam() { return m_team; }
    const PartnerTeamRecord& GetTeam() const { return m_team; }
    const PartnerTeamRecord& GetInvitation() const { return m_invitation; }
    const CPartnerPrizeTable* GetPrizeTable() const { return m_prizes.get(); }
    // The partner record goes and both records are cleared (the own player information follows).
    void Reset();
    // 0..12 from the team points.
    int32_t GetTeamLevel() const;
    static int32_t TeamLevelOf(uint16_t points);
    // The effect of a team level on an effect instance (2: 117, 3..14: 105..116, else none).
    static int32_t LevelEffectOf(int32_t level);
    void PlayLevelEffect(CEffectInstance* effect, int32_t level, int32_t flag, int32_t value) const;
    // Puts the effect at the model's spine: over a named player scale 10 (3 in the shop), else 5.
    void PlaceLevelEffect(CAvatarModel* model, CEffectInstance* effect, const char* name) const;
    size_t GetWaitingCount() const { return m_deferred.size(); }

    // The match lobby's flags of the team items 100922..100934 from the own item list (7018).
    static constexpr int32_t kFirstItem = 100922;
    static constexpr int kItemCount = 13;
    void ClearItemFlags();
    void SetItemFlag(int32_t item);
    bool HasItemFlag(int index) const { return index >= 0 && index < kItemCount && m_itemFlags[index] != 0; }

private:
    // Reads the i32 result of an answer; false (logged) when the body has none.
    bool ReadResult(CMsg* msg, const char* function);
    void Dispatch(CMsg* msg);
    void ReadPartner(CMsg* msg);

    std::string m_lastText;
    PartnerTeamRecord m_team;
    std::unique_ptr<CPartnerPrizeTable> m_prizes;
    int32_t m_signedUp = 0;
    PartnerTeamRecord m_invitation;
    std::vector<std::unique_ptr<CMsg>> m_deferred;
    float m_levelDivisor = 99.9f;
    int32_t m_lastResult = 0;
    uint8_t m_itemFlags[kItemCount] = {};
};
