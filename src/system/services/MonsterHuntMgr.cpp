/*
 * Keeps the player's ball choice and turns hunting messages into state and notices. SelectBall
 * sets the choice, SendEquipBall sends its item id, and a successful answer stores the ball count
 * and writes the item into the own player record. The cursor behind NextBall, PrevBall and
 * FirstBall moves apart from that choice, so browsing alone selects nothing.
 */
#include "system/services/MonsterHuntMgr.h"

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/StateServices.h"
#include "system/base/LogMgr.h"

namespace {

CMonsterHuntMgr* g_huntMgr = nullptr;

// Indexed by ball kind; the ids run downwards, so ball 0 is 101034 and ball 2 is 101032.
constexpr int32_t kBallItems[3] = {101034, 101033, 101032};
// The first index is 1 for a nonzero gender, else 0; the second is the ball kind.
constexpr int32_t kHunterItems[2][3] = {{16144, 16145, 16146}, {16147, 16148, 16149}};

struct SResultText {
    uint16_t message;
    int32_t result;
    const char* text;
};
// Message and result together select a row, because -1 to -3 occur under both 12308 and 3058 with
// different texts.
const SResultText kResultTexts[] = {
    {12308, 1, "驯服失败"},
    {12308, -1, "怪物ID错误"},
    {12308, -2, "您未达到指定驯服度！"},
    {12308, -3, "该怪兽已驯服！"},
    {12308, -4, "昵称不合法！"},
    {12308, -5, "宠物重名了！"},
    {12308, -6, "宠物数已满！"},
    {12308, -7, "您的宠物亲密度不足，无法驯服！"},
    {3058, -1, "狩猎球Itemcode不正确！"},
    {3058, -2, "您必须在房间中才能装备狩猎球！"},
    {3058, -3, "您没有狩猎球！"},
};

void LogHunt(const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\system\\services\\MonsterHuntMgr", 0, function, text);
}

} // namespace

CMonsterHuntMgr::CMonsterHuntMgr() { g_huntMgr = this; }

CMonsterHuntMgr::~CMonsterHuntMgr()
{
    // The room session may outlive the service: its link must not keep the catalogue's address.
    if (CRoomSession* room = CRoomSession::Get())
        if (room->huntLink.GetSource() == &m_catalog)
            room->huntLink.Bind(nullptr);
    // A newer instance may have taken the slot, and then its address must stay.
    if (g_huntMgr == this)
        g_huntMgr = nullptr;
}

CMonsterHuntMgr* CMonsterHuntMgr::Get() { return g_huntMgr; }

bool CMonsterHuntMgr::IsEquipped(const int32_t* kind) const
{
    if (!kind)
        return false;
    if (*kind >= 0 && *kind <= 2)
        return m_selected == *kind;
    // Kinds 3 to 5 map to card slots 0 to 2; a slot holding kNoCard is empty.
    if (*kind >= 3 && *kind <= 5)
        return m_cards[*kind - 3] != kNoCard;
    return false;
}

void CMonsterHuntMgr::ClearEquippedCards()
{
    for (int32_t& c : m_cards)
        c = kNoCard;
}

void CMonsterHuntMgr::SelectBall(const int32_t* ball)
{
    // Values below -1 are stored as -1; a null pointer or a value above 2 leaves the selection as
    // it was.
    if (ball && *ball <= 2)
        m_selected = *ball < -1 ? -1 : *ball;
}

// Steps through 0, 1, 2 and the stop position 3, skipping balls not owned. With only ball 1 owned,
// calls from cursor -1 give 1, then -1, then 1 again. Position 3 ends the loop when no ball is
// owned.
int32_t CMonsterHuntMgr::NextBall()
{
    do {
        m_cursor = (m_cursor + 1) % 4;
        if (m_cursor < 0)
            m_cursor = 0;
    } while (m_cursor != 3 && !m_owned[m_cursor]);
    return m_cursor == 3 ? -1 : m_cursor;
}

// Runs the other way with -1 as its stop position; from -1, or from the 3 that NextBall can leave,
// the search starts at ball 2.
int32_t CMonsterHuntMgr::PrevBall()
{
    do {
        m_cursor = m_cursor <= -1 || m_cursor > 3 ? 2 : m_cursor - 1;
    } while (m_cursor != -1 && !m_owned[m_cursor]);
    return m_cursor;
}

int32_t CMonsterHuntMgr::FirstBall()
{
    for (int32_t b = 0; b < 3; ++b)
        if (m_owned[b]) {
            m_cursor = b;
            return b;
        }
    // The cursor keeps its place when no ball is owned.
    return -1;
}

int32_t CMonsterHuntMgr::GetSelectedBallItem() const
{
    if (m_selected < 0 || m_selected > 2)
        return 0;
    const CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    const int sex = own && own->m_gender ? 1 : 0;
    return kHunterItems[sex][m_selected];
}

void CMonsterHuntMgr::SetBallCount(const int32_t* n)
{
    if (n)
        m_ballCount = *n;
}

bool CMonsterHuntMgr::HasAnyBall() const
{
    return m_owned[0] || m_owned[1] || m_owned[2];
}

void CMonsterHuntMgr::SendEquipBall() const
{
    CMsg msg(kMsgEquipBall);
    msg.Write<int32_t>(m_selected >= 0 && m_selected <= 2 ? kBallItems[m_selected] : kNoCard);
    StateNetSend(msg, 0);
}

void CMonsterHuntMgr::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    switch (msg->GetID()) {
    case kMsgEquipBallAck: OnEquipBallAck(msg); break;
    case kMsgTameAck: OnTameAck(msg); break;
    case kMsgCatalogAck: OnCatalogAck(msg); break;
    case kMsgDelayCard: OnDelayCardNotice(msg); break;
    default: break;
    }
}

void CMonsterHuntMgr::OnEquipBallAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError()) {
        LogHunt("CMonsterHuntMgr::OnEquipBallAck", "equip answer 3058 without its result ignored");
        return;
    }
    // Stored before ShowResultText runs, which picks its text by this member.
    m_lastResult = result;
    if (result != 0) {
        const uint16_t id = kMsgEquipBallAck;
        ShowResultText(&id);
        return;
    }
    // The count is read only after a zero result; a refusal leaves the ball count and the player's
    // item unchanged.
    int32_t count = 0;
    msg->Read(count);
    if (msg->HasError()) {
        LogHunt("CMonsterHuntMgr::OnEquipBallAck", "equip answer 3058 without its ball count ignored");
        return;
    }
    m_ballCount = count;
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
        if (CPlayerInfo* own = players->GetOwnInfo())
            own->m_hunterItem = m_selected >= 0 && m_selected <= 2 ? kBallItems[m_selected] : kNoCard;
}

void CMonsterHuntMgr::OnTameAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError()) {
        LogHunt("CMonsterHuntMgr::OnTameAck", "tame answer 12308 without its result ignored");
        return;
    }
    m_lastResult = result;
    if (result != 0) {
        const uint16_t id = kMsgTameAck;
        ShowResultText(&id);
    }
}

void CMonsterHuntMgr::OnDelayCardNotice(CMsg*)
{
    const CStateMgr* states = CStateMgr::Get();
    const int state = states ? states->GetCurrentStateId() : -1;
    // No notice opens in states 10 and 13; without a state manager the id is -1 and the notice is
    // still shown.
    if (state == 10 || state == 13)
        return;
    if (IStateUiHooks* ui = GetStateServices().ui) {
        ui->ShowNotice(1, 0, 0, 0);
        ui->SetNoticeText("恭喜获得怪兽延时卡快去伙伴道具栏查看！");
    }
}

void CMonsterHuntMgr::ShowResultText(const uint16_t* messageId) const
{
    IStateUiHooks* ui = GetStateServices().ui;
    if (!ui || !messageId)
        return;
    ui->ShowNotice(1, 0, 0, 0);
    for (const SResultText& row : kResultTexts)
        if (row.message == *messageId && row.result == m_lastResult) {
            ui->SetNoticeText(row.text);
            return;
        }
}
