// The partner team manager: its life, the requests, the message switch with the messages that
// wait out a song, the team level and its effect.
#include "data/player/PartnerTeamMgr.h"

#include <cstring>

#include "avatar/AvatarModel.h"
#include "avatar/ScreenProjection.h"
#include "data/DataNet.h"
#include "data/player/PlayerInfo.h"
#include "net/Msg.h"
#include "state/StateMgr.h"
#include "system/effect/EffectInstance.h"
#include "system/files/Package.h"

namespace partnerteammgr {

// Set by the constructor and handed out by Get, which gives null before the manager exists and
// after it is destroyed, so callers check it.
CPartnerTeamMgr* g_partnerTeam = nullptr;
constexpr char kSource[] = ".\\data\\PartnerTeamMgr";
// The song states, during which invitations and the disbanding notice wait.
constexpr int kFirstSongState = 10;
constexpr int kLastSongState = 13;
constexpr int kShopState = 14;

// The return value speaks of the song states alone; loading is reported only through the pointer.
// OnNetMsg asks just about the song, Update about both. Without a state manager both are false.
bool InSongOrLoading(bool* loading = nullptr)
{
    CStateMgr* states = CStateMgr::Get();
    const int id = states ? states->GetCurrentStateId() : 0;
    if (loading)
        *loading = states && states->IsLoading();
    return id >= kFirstSongState && id <= kLastSongState;
}

void Send(uint16_t id, int flag)
{
    DataNetSend(CMsg(id), flag);
}

} // namespace partnerteammgr

CPartnerTeamMgr::CPartnerTeamMgr()
{
    partnerteammgr::g_partnerTeam = this;
}

CPartnerTeamMgr::~CPartnerTeamMgr()
{
    // A manager made later has taken the slot over, so an older one must not clear it when it
    // goes.
    if (partnerteammgr::g_partnerTeam == this)
        partnerteammgr::g_partnerTeam = nullptr;
}

CPartnerTeamMgr* CPartnerTeamMgr::Get()
{
    return partnerteammgr::g_partnerTeam;
}

void CPartnerTeamMgr::Init()
{
    // A fresh table each time, because Load appends to the prizes already in a table and a second
    // Init would double them.
    m_prizes = std::make_unique<CPartnerPrizeTable>();
    // The package has to be chosen before Load, which reads through the calling thread's current
    // package.
    SetCurrentPackage("Datas.bin");
    m_prizes->Load(kPrizeFile);
    m_team.Clear();
    m_invitation.Clear();
    m_levelDivisor = 99.9f;
    m_lastResult = 0;
    m_signedUp = 0;
}

void CPartnerTeamMgr::Release()
{
    m_prizes.reset();
    m_team.Clear();
    m_invitation.Clear();
    m_deferred.clear();
}

void CPartnerTeamMgr::Reset()
{
    m_team.Clear();
    m_invitation.Clear();
}

void CPartnerTeamMgr::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    const uint16_t id = msg->GetID();
    // Only these two ids open a notice without a request from this player, so they alone are held
    // back. Answers to the player's own requests are dispatched even during a song.
    if ((id == kMsgInvitation || id == kMsgDisbanded) && partnerteammgr::InSongOrLoading()) {
        // During a song the question and the notice wait; one of each id is enough.
        for (const auto& waiting : m_deferred)
            if (waiting->GetID() == id)
                return;
        // A copy is kept because the message belongs to the caller and may not outlive this call.
        // With one message per id, at most two can wait, and the first of an id wins over its
        // repeats.
        m_deferred.push_back(std::make_unique<CMsg>(*msg));
        m_deferred.back()->Clear();
        return;
    }
    Dispatch(msg);
}

void CPartnerTeamMgr::Dispatch(CMsg* msg)
{
    switch (msg->GetID()) {
    case kMsgTeamInfoAck: OnTeamInfoAck(msg); break;
    case kMsgCreateTeamAck: OnCreateTeamAck(msg); break;
    case kMsgCheckNameAck:
    case kMsgHandOverAck:
    case kMsgDisbandAck:
    case kMsgLeaveAck: OnResultAck(msg); break;
    case kMsgInviteAck: OnInviteAck(msg); break;
    case kMsgInvitation: OnInvitationAck(msg); break;
    case kMsgKickAck: OnKickMemberAck(msg); break;
    case kMsgExchangeAck: OnExchangePrizeAck(msg); break;
    case kMsgSignUpAck: OnSignUpAck(msg); break;
    case kMsgCancelSignUpAck: OnCancelSignUpAck(msg); break;
    case kMsgDisbanded: OnTeamDisbandedAck(msg); break;
    default: break;
    }
}

void CPartnerTeamMgr::Update()
{
    bool loading = false;
    if (partnerteammgr::InSongOrLoading(&loading) || loading || m_deferred.empty())
        return;
    // The message leaves the list before it is handled, so it cannot be handled twice, and the
    // local pointer keeps it alive until Dispatch returns. If an invitation and then a disbanding
    // notice waited, the notice comes now and the invitation in the next frame.
    std::unique_ptr<CMsg> latest = std::move(m_deferred.back());
    m_deferred.pop_back();
    Dispatch(latest.get());
}

void CPartnerTeamMgr::CreateTeam(const char* name)
{
    CMsg msg(kMsgCreateTeam);
    msg << (name ? name : "");
    DataNetSend(msg, 1);
}

void CPartnerTeamMgr::RequestTeamInfo()
{
    partnerteammgr::Send(kMsgTeamInfo, 1);
    // The old partner goes at once, so the record shows none until the 12001 answer brings a new
    // one.
    m_team.partner.reset();
}

void CPartnerTeamMgr::ExchangePrize(int32_t prizeId)
{
    CMsg msg(kMsgExchange);
    msg.Write(prizeId);
    DataNetSend(msg, 1);
}

void CPartnerTeamMgr::CheckTeamName(const char* name)
{
    CMsg msg(kMsgCheckName);
    msg << (name ? name : "");
    DataNetSend(msg, 1);
}

void CPartnerTeamMgr::HandOverCaptain() { partnerteammgr::Send(kMsgHandOver, 1); }
void CPartnerTeamMgr::DisbandTeam() { partnerteammgr::Send(kMsgDisband, 1); }

void CPartnerTeamMgr::InvitePartner(const char* name)
{
    // The name is stored before it is sent, for two reasons: the message carries it as cut to the
    // field, and SetErrorText needs it when the invited player refuses.
    CopyGbkFieldLogged(m_invitation.member, sizeof m_invitation.member, name ? name : "", partnerteammgr::kSource,
                       "CPartnerTeamMgr::InvitePartner");
    CMsg msg(kMsgInvite);
    msg << m_invitation.member;
    DataNetSend(msg, 0);
}

// Sends the stored invitation back behind the accept byte, in the order in which OnInvitationAck
// read it. It must therefore run while m_invitation is still filled.
void CPartnerTeamMgr::AnswerInvitation(uint8_t accept)
{
    CMsg msg(kMsgInvitationAnswer);
    msg.Write(accept).Write(m_invitation.teamId);
    msg << m_invitation.teamName;
    msg.Write(m_invitation.points);
    msg << m_invitation.captain;
    DataNetSend(msg, 0);
}

void CPartnerTeamMgr::KickMember() { partnerteammgr::Send(kMsgKick, 1); }
void CPartnerTeamMgr::SignUpContest() { partnerteammgr::Send(kMsgSignUp, 1); }
void CPartnerTeamMgr::CancelSignUp() { partnerteammgr::Send(kMsgCancelSignUp, 1); }
void CPartnerTeamMgr::LeaveTeam() { partnerteammgr::Send(kMsgLeave, 1); }
void CPartnerTeamMgr::SendRequest12026() { partnerteammgr::Send(kMsgRequest12026, 0); }

int32_t CPartnerTeamMgr::GetLevelValue() const
{
    // The divisor just under 100 puts full hundreds clearly above the step: 100 points give 2.001
    // and so 2, while 99 give 1.99 and so 1.
    return int32_t(float(m_team.points) / m_levelDivisor + 1.0f);
}

int32_t CPartnerTeamMgr::TeamLevelOf(uint16_t points)
{
    // Capping at 749 makes 12 the highest level: 749 / 50 is 14, less 2.
    int32_t p = points >= 750 ? 749 : points;
    // Steps of 100 points up to 200, then steps of 50. The two formulas meet without a jump: 200
    // gives 2, 201 gives 4 - 2 = 2, and 250 gives 3.
    return p > 200 ? p / 50 - 2 : p / 100;
}

int32_t CPartnerTeamMgr::GetTeamLevel() const { return TeamLevelOf(m_team.points); }

int32_t CPartnerTeamMgr::LevelEffectOf(int32_t level)
{
    if (level == 2)
        return 117;
    // Level 3 gives 105 and level 12 gives 114. Levels 0 and 1 have no effect, and 0 tells
    // PlayLevelEffect to play nothing.
    return level >= 3 && level <= 14 ? level + 102 : 0;
}

void CPartnerTeamMgr::PlayLevelEffect(CEffectInstance* effect, int32_t level, int32_t flag, int32_t value) const
{
    const int32_t id = LevelEffectOf(level);
    if (!effect || id == 0)
        return;
    // The value is passed on only when the flag is set; otherwise 0 goes in its place.
    if (flag == 0)
        effect->Play(id, 2, 4, 0, nullptr, nullptr, 0);
    else
        effect->Play(id, 2, 3, 0, nullptr, nullptr, value);
}

void CPartnerTeamMgr::PlaceLevelEffect(CAvatarModel* model, CEffectInstance* effect, const char* name) const
{
    // A null model and a model without this bone both end as a null spine, and the effect then
    // stays where it was.
    const SHierarchyFrame* spine = model ? model->FindBone("Bip01_Spine") : nullptr;
    if (!effect || !spine)
        return;
    const plat::math::Vector3 bone = BoneWorldPosition(spine);
    using plat::math::Vector3;
    if (name && name[0]) {
        // Without a state manager the values for outside the shop apply: scale 10 and 25 units
        // above the bone, against scale 3 and 10 units in the shop.
        const bool shop = CStateMgr::Get() && CStateMgr::Get()->GetCurrentStateId() == partnerteammgr::kShopState;
        const float scale = shop ? 3.0f : 10.0f;
        effect->SetTransform(Vector3(model->GetWorldMatrix()._41 + bone.x, bone.y + (shop ? 10.0f : 25.0f), bone.z), Vector3(),
                             Vector3(scale, scale, scale));
    } else {
        effect->SetTransform(Vector3(bone.x, bone.y + 10.0f, bone.z), Vector3(), Vector3(5.0f, 5.0f, 5.0f));
    }
}

void CPartnerTeamMgr::ClearItemFlags()
{
    for (uint8_t& flag : m_itemFlags)
        flag = 0;
}

void CPartnerTeamMgr::SetItemFlag(int32_t item)
{
    // Subtracting in 64 bits keeps a very low item id from overflowing. Item 100925 gives index 3;
    // items outside the thirteen are ignored, so a whole item list can be passed through. This
    // range is not the one the prize conditions use, which starts at 100986.
    const int64_t index = int64_t(item) - kFirstItem;
    if (index >= 0 && index < kItemCount)
        m_itemFlags[index] = 1;
}
