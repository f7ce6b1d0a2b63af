// The shared house's two-person motions: the player menu's invitation dialog, an invitation from
// the other resident (2131) refused at once or asked and answered (2130), and the motion's start
// (2132): both residents stopped, turned, placed side by side and each playing its clip. The
// frame (UpdateResidents) ends the motion when the clips have run.
#include <cmath>
#include <string>

#include "2DControl/edit/GbkChars.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"
#include "dialog/room/InterMotionDlg.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/InterMotionRules.h"
#include "state/room/InterMotionTable.h"
#include "state/room/RoomHouseTables.h"
#include "system/base/LogMgr.h"
#include "system/motion/MotionLib.h"

namespace cohabitinter {

constexpr uint16_t kMsgAnswer = 2130;
constexpr int kNoticeYes = 3;
constexpr size_t kInviterBytes = 259, kPartnerBytes = 255, kQuestionBytes = 259;
// The flags a dancer puts off for a motion (flag 0 besides), saved in the sitter slots.
constexpr int kPutOff[] = {9, 3, 2, 28, 23, 24, 25, 26, 29};
constexpr float kFixedSpot[3] = {-270.0f, 10.0f, 45.0f};

void Warn(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateCohabitHouse::kSource, __LINE__, function, text.c_str());
}

int OwnIndex()
{
    const CCohabitRoomSession* house = CCohabitRoomSession::Get();
    return house && house->ownResident < CStateCohabitHouse::kResidents ? house->ownResident : -1;
}

std::string Cut(const std::string& text, size_t bytes)
{
    return std::string(text, 0, Ctl2D::GbkWholePrefix(text, bytes));
}

// The refusal of an invitation by the player's own state, in the rules' order (null: asked).
const char* InviteRefusal(const CRoomAvatar* own, bool seated, bool anyWalking)
{
    if (anyWalking)
        return "接受邀请的时候本人不能移动！";
    if (!own || seated)
        return "当前状态不能做交互动作！";
    const uint8_t* f = own->m_byCostume;
    if (f[11] || f[12] || f[21] || f[23] || f[24] || f[25] || f[26])
        return "请卸下吊篮之后，再做交互动作！";
    if (f[10])
        return "请卸下扫把之后，再做交互动作！";
    if (f[9])
        return "请卸下筋斗云之后，再做交互动作！";
    if (f[28])
        return "请卸下跷跷板之后，再做交互动作！";
    if (f[29])
        return "请卸下气球之后，再做交互动作！";
    if (f[15])
        return "请卸下吊篮之后，再做交互动作！";
    return nullptr;
}

bool PairsForItem(int32_t item)
{
    return item == 101190 || item == 101191 || item == 101192 || item == 101195 || item == 101196 || item == 101197;
}

// The sitter slot of a flag (the slots follow the sitter order).
int SlotOf(int flag)
{
    for (int k = 0; k < roomhouse::kSitterFlagCount; ++k)
        if (roomhouse::kSitterFlags[k] == flag)
            return k;
    return -1;
}

} // namespace cohabitinter

namespace chi = cohabitinter;

int CStateCohabitHouse::ComputeInteractionKind(int32_t item, uint8_t variant, int current)
{
    return intermotion::IndexOf(uint32_t(item), variant, current);
}

const char* CStateCohabitHouse::InteractionName(int kind)
{
    static constexpr const char* kNames[intermotion::kRows] = {
        "贴面舞步", "乖乖听话", "激情拥抱", "嘻哈", "友好拥抱", "双手击掌", "顶牛牛", "扛起", "不倒翁",
        "双人舞动作卡", "双人舞动作卡", "双人舞动作卡", "双人舞动作卡", "双人舞动作卡", "双人舞动作卡",
        "野蛮动作", "甜蜜调皮", "打雪仗", "就是欺负你", "你最漂亮"};
    return kind >= 0 && kind < intermotion::kRows ? kNames[kind] : "";
}

void CStateCohabitHouse::OpenInteractionInvite()
{
    for (EDialog busy : {DLG_PET, DLG_ITEM, DLG_PLAYER_INFO, DLG_EXCHANGE_AWARD, DLG_BABY})
        if (m_dialogs[busy])
            return;
    const int own = chi::OwnIndex();
    const int other = own == 0 ? 1 : 0;
    CRoomAvatar* ownAvatar = own >= 0 ? m_residents[size_t(own)].get() : nullptr;
    CRoomAvatar* otherAvatar = own >= 0 ? m_residents[size_t(other)].get() : nullptr;
    if (!ownAvatar || !otherAvatar)
        return;
    m_dialogs[DLG_INTER_MOTION].reset();
    const uint32_t busy[kResidents] = {m_seated[0], m_seated[1]};
    auto* dialog = new CInterMotionDlg(busy, kResidents, m_popMenuName.c_str());
    if (own == 0)
        dialog->SetInvite(ownAvatar->m_szName, otherAvatar->m_szName, otherAvatar->m_bySex, 1);
    else
        dialog->SetInvite(otherAvatar->m_szName, ownAvatar->m_szName, otherAvatar->m_bySex, 0);
    dialog->SetHouseMode(true);
    SetDialog(DLG_INTER_MOTION, dialog);
}

void CStateCohabitHouse::SendInviteAnswer(uint8_t answer)
{
    const int own = chi::OwnIndex();
    CMsg reply(chi::kMsgAnswer);
    reply.Write(answer).Write(m_invite.kind).Write(m_invite.item).Write(m_invite.variant);
    reply.Write(uint8_t(own < 0 ? 255 : own));
    StateNetSend(reply, 0);
}

void CStateCohabitHouse::OnInterMotionInvite(CMsg& msg)
{
    std::string name;
    SInvite read;
    msg.ReadString(name).Read(read.kind).Read(read.item).Read(read.variant);
    if (msg.HasError())
        return chi::Warn("CStateCohabitHouse::OnInterMotionInvite", "2131 is cut short; ignored");
    read.inviter = chi::Cut(name, chi::kInviterBytes);
    m_invite = read;
    const int own = chi::OwnIndex();
    const CRoomAvatar* ownAvatar = own >= 0 ? m_residents[size_t(own)].get() : nullptr;
    const CRoomAvatar* a = m_residents[0].get();
    const CRoomAvatar* b = m_residents[1].get();
    const bool walking = a && b && (a->m_bWalking == 1 || b->m_bWalking == 1);
    if (const char* refusal = chi::InviteRefusal(ownAvatar, own >= 0 && m_seated[own], walking)) {
        SendInviteAnswer(0);
        lobbyui::Notice(1, refusal);
        return;
    }
    m_interKind = ComputeInteractionKind(m_invite.item, m_invite.variant, m_interKind);
    // The inviter's name stands before the text as it is: it is never a format.
    const std::string question =
        m_invite.inviter + lobbyui::Format("邀请您播放%s交互动作,您是否愿意？", InteractionName(m_interKind));
    lobbyui::Notice(6, chi::Cut(question, chi::kQuestionBytes));
    lobbyui::OnNoticeResult([this, alive = std::weak_ptr<int>(m_alive)](int code) {
        if (!alive.expired())
            OnInteractionInviteAnswer(code);
    });
}

void CStateCohabitHouse::OnInteractionInviteAnswer(int code)
{
    SendInviteAnswer(code == chi::kNoticeYes ? 1 : 0);
}

void CStateCohabitHouse::PlayInteractionClip(int kind, int role, int initiator, int partner)
{
    CRoomAvatar* self = m_residents[size_t(role == 0 ? initiator : partner)].get();
    const CRoomAvatar* first = m_residents[size_t(initiator)].get();
    const CRoomAvatar* second = m_residents[size_t(partner)].get();
    CMotionLib* motions = CMotionLib::Get();
    // The snowball row of this house plays nothing.
    if (!self || !first || !second || !self->GetModel() || !motions || kind < 0 || kind >= intermotion::kRows ||
        kind == 17)
        return;
    const intermotion::SRow& row = intermotion::kTable[kind];
    const intermotion::SRole& r = role == 0 ? row.role1 : row.role2;
    const bool same = first->m_bySex == second->m_bySex;
    int position = same ? r.clipSame : r.clipMixed;
    if (r.bySecondSex)
        position = second->m_bySex ? 1 : 0;
    // A woman who leads a mixed high five turns to face her partner first.
    if (kind == 5 && role == 0 && !same && first->m_bySex == 0)
        self->m_fHeading = 90.0f;
    const bool restart = kind == 15 || kind == 16 || kind == 18 || kind == 19;
    if (const CMotion* clip = motions->GetMotion(uint32_t(r.category), uint32_t(position), self->m_bySex))
        self->GetModel()->PlayMotion(clip, 0, restart, 0.0f, 0.0f, -1, -1);
}

void CStateCohabitHouse::PlaceForMotion(int i, int other, int32_t item)
{
    CRoomAvatar* avatar = m_residents[size_t(i)].get();
    m_savedHeading[i] = avatar->m_fHeading;
    if (chi::PairsForItem(item)) {
        avatar->SetPaired();
        m_pairs[i] = other;
    }
    avatar->m_fHeading = intermotion::HeadingFor(uint32_t(item), avatar->m_bySex ? 1 : 0, avatar->m_fHeading);
    m_seated[i] = 1;
    // Every sitter slot is filled, so that the end of the motion gives back what it took.
    for (int k = 0; k < roomhouse::kSitterFlagCount; ++k)
        m_sitterFlags[i][k] = avatar->m_byCostume[roomhouse::kSitterFlags[k]];
    for (int flag : chi::kPutOff)
        if (chi::SlotOf(flag) >= 0)
            avatar->m_byCostume[flag] = 0;
    avatar->m_byCostume[0] = 0;
    avatar->SetRedressPending(1);
}

void CStateCohabitHouse::OnInteractionStart(CMsg& msg)
{
    static constexpr const char* kFunction = "CStateCohabitHouse::OnInteractionStart";
    std::string firstText, secondText;
    int32_t item = 0;
    uint8_t variant = 0;
    msg.ReadString(firstText).ReadString(secondText).Read(item).Read(variant);
    if (msg.HasError())
        return chi::Warn(kFunction, "2132 is cut short; nothing is played");
    CRoomAvatar* r0 = m_residents[0].get();
    CRoomAvatar* r1 = m_residents[1].get();
    if (!r0 || !r1)
        return chi::Warn(kFunction, "2132 without both residents; nothing is played");
    const int initiator = chi::Cut(firstText, chi::kInviterBytes) == r0->m_szName ? 0 : 1;
    const int partner = 1 - initiator;
    const int kind = ComputeInteractionKind(item, variant, m_interKind);
    if (kind == m_interKind && intermotion::IndexOf(uint32_t(item), variant, -1000) == -1000)
        chi::Warn(kFunction, "2132 item " + std::to_string(item) + " has no motion; the last kind stays");
    m_interKind = kind;
    m_twoPerson = 1;
    CRoomAvatar* a = m_residents[size_t(initiator)].get();
    CRoomAvatar* b = m_residents[size_t(partner)].get();
    if (!a->GetModel() || !b->GetModel())
        return;
    // The initiator.
    if (a->m_bWalking == 1)
        a->Freeze();
    PlaceForMotion(initiator, partner, item);
    if ((kind == 15 || kind == 16) && a->m_bySex == 0) {
        const CRoomAvatar::Vector3 spot = a->m_vPos;
        a->SetPosition(b->m_vPos);
        b->SetPosition(spot);
    }
    if (kind == 18 || kind == 19)
        for (int i : {initiator, partner}) {
            CRoomAvatar* r = m_residents[size_t(i)].get();
            r->m_fHeading = 0.0f;
            m_returnFlag[i] = 1;
            m_savedSpot[i] = r->m_vPos;
            r->SetPosition({chi::kFixedSpot[0], chi::kFixedSpot[1], chi::kFixedSpot[2]});
        }
    // Room for the partner beside the initiator; else the first free spot to its other side.
    // The two motions of the fixed spot keep both there.
    const float d = kind == 0 ? 42.0f : 36.0f;
    const CRoomAvatar::Vector3 at = a->m_vPos;
    if (kind != 18 && kind != 19 && !a->IsWalkable(at.x + d, at.y, at.z)) {
        const CRoomAvatar::Vector3 tries[] = {{at.x - d, at.y, at.z}, {at.x - d, at.y, at.z + 20}, {at.x - d, at.y, at.z - 20}};
        bool placed = false;
        for (const CRoomAvatar::Vector3& t : tries)
            if (a->IsWalkable(t.x, t.y, t.z)) {
                a->SetPosition(t);
                placed = true;
                break;
            }
        if (!placed)
            a->SetPosition({kind == 0 ? -72.0f : -66.0f, 1.0f, -112.0f});
    }
    PlayInteractionClip(kind, 0, initiator, partner);
    // The partner, placed from the initiator's spot.
    PlaceForMotion(partner, initiator, item);
    const CRoomAvatar::Vector3 x = a->m_vPos;
    CRoomAvatar::Vector3 spot(x.x + 2.0f, x.y, x.z);
    if (item == 0)
        spot.x = x.x + 42.0f;
    else if (kind >= 0 && kind <= 8)
        spot.x = x.x + 36.0f;
    else if (kind == 15)
        spot.x = b->m_bySex ? x.x - 28.0f : x.x + 28.0f;
    else if (kind == 16)
        spot.x = b->m_bySex ? x.x + 40.0f : x.x - 40.0f;
    else if (kind == 18 || kind == 19)
        spot = CRoomAvatar::Vector3(chi::kFixedSpot[0], chi::kFixedSpot[1], chi::kFixedSpot[2]);
    b->SetPosition(spot);
    PlayInteractionClip(kind, 1, initiator, partner);
    m_twoPersonPlaced = 1;
    if (CRoomSession* room = CRoomSession::Get())
        room->pendingInviteFlag = 0;
}

void CStateCohabitHouse::EndSeatedClip(int i)
{
    CRoomAvatar* avatar = m_residents[size_t(i)].get();
    if (avatar->IsRedressPending()) {
        if (!m_twoPerson && m_returnFlag[0] && m_returnFlag[1])
            for (int r = 0; r < kResidents; ++r) {
                if (m_residents[size_t(r)])
                    m_residents[size_t(r)]->SetPosition(m_savedSpot[r]);
                m_returnFlag[r] = 0;
            }
        if (!avatar->m_nPaired)
            avatar->m_fHeading = m_savedHeading[i];
        RestoreSitterFlags(i);
        avatar->SetRedressPending(0);
    }
    m_seated[i] = 0;
    avatar->Unfreeze();
    m_twoPerson = 0;
}
