// Two small updates of the room screen: a seated player's baby changes (3062) and the local
// player's title changes (4093).
#include <memory>
#include <string>

#include "2DControl/CtlLabel.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/BodyReader.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerNames.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/room/RoomTitleRule.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "system/motion/MotionLib.h"
#include "system/scene/SceneMgr.h"

namespace roombabytitle {

void LogUpdate(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
}

constexpr int kBadgeCount = 6;

} // namespace roombabytitle

void CStateRoom::OnBabyChanged(CMsg* msg)
{
    CBodyReader r(*msg);
    const uint8_t seat = r.Get<uint8_t>();
    CRoomSession* room = CRoomSession::Get();
    CPlayerInfo* player = room && r.Ok() && seat < kSeats ? room->seatPlayers[seat] : nullptr;
    if (!player) {
        // An empty seat (or one past the seats) reads nothing more.
        if (seat >= kSeats)
            roombabytitle::LogUpdate("CStateRoom::OnBabyChanged", "seat " + std::to_string(seat) + " ignored");
        return;
    }
    const int32_t babyId = r.Get<int32_t>();
    if (!r.Ok())
        return;
    if (babyId == -1) {
        player->m_babyId = -1;
        delete player->m_pBaby;
        player->m_pBaby = nullptr;
        if (CRoomAvatar* actor = m_seatActors[seat]) {
            actor->RemoveBaby();
            actor->ClearBabyExpressionIcons();
        }
        return;
    }
    // Read whole before the record changes. The name goes into the room's own 20-byte field;
    // the record takes what its field holds.
    auto baby = std::make_unique<CBabyInfo>();
    baby->m_id = babyId;
    const std::string name = r.Text();
    r >> baby->m_value1 >> baby->m_byte2 >> baby->m_value2 >> baby->m_bytes[0] >> baby->m_bytes[1];
    if (!r.Ok()) {
        roombabytitle::LogUpdate("CStateRoom::OnBabyChanged", "3062 ends inside the baby block");
        return;
    }
    CopyGbkField(baby->m_name, sizeof baby->m_name, name.c_str());
    SSeatBabyName& kept = m_seatBabyNames[seat];
    kept.babyId = babyId;
    CopyGbkField(kept.name, sizeof kept.name, name.c_str());
    player->m_babyId = babyId;
    delete player->m_pBaby;
    player->m_pBaby = baby.release();
    RefreshSeatBaby(seat, 1);
}

void CStateRoom::RefreshSeatBaby(int seat, uint8_t show)
{
    CRoomSession* room = CRoomSession::Get();
    CRoomAvatar* actor = seat >= 0 && seat < kSeats ? m_seatActors[seat] : nullptr;
    CPlayerInfo* player = actor && room ? room->seatPlayers[seat] : nullptr;
    if (!player)
        return;
    if (show != 1) {
        actor->RemoveBaby();
        actor->ClearBabyExpressionIcons();
        return;
    }
    if (player->m_pBaby) {
        actor->RemoveBaby();
        actor->ClearBabyExpressionIcons();
        actor->SetBaby(player->m_pBaby);
        actor->CreateBabyModel();
        // The name 3062 brought for this baby shows whole over it.
        const SSeatBabyName& kept = m_seatBabyNames[seat];
        if (actor->m_babyIcons.label && kept.babyId != -1 && kept.babyId == player->m_pBaby->m_id)
            actor->m_babyIcons.label->SetText(kept.name);
    }
    // The dancer greets the baby with a clip that takes over from the one that plays (cross-faded).
    CMotionLib* motions = CMotionLib::Get();
    if (CAvatarModel* portrait = actor->GetModel(); portrait && motions)
        if (const CMotion* clip = motions->GetRandomMotion(0, player->m_gender))
            portrait->PlayMotion(clip, 0, true, 0.0f, 0.0f, -1, -1);
    CSceneMgr* scene = CSceneMgr::Get();
    if (CAvatarModel* baby = actor->GetBabyModel(); baby && scene && scene->GetRoot() && baby->GetParent() != scene->GetRoot())
        scene->GetRoot()->AddChild(baby);
}

void CStateRoom::OnTitleChanged(CMsg* msg)
{
    uint8_t result = 0, title = 0;
    msg->Read(result);
    if (msg->HasError() || result != 0)
        return;
    msg->Read(title);
    CRoomSession* room = CRoomSession::Get();
    CPlayerInfo* player = room && room->localSeat < kSeats ? room->seatPlayers[room->localSeat] : nullptr;
    if (msg->HasError() || !player) {
        roombabytitle::LogUpdate("CStateRoom::OnTitleChanged", "4093 without a local seat or title");
        return;
    }
    player->m_room.title = title;
    Ctl2D::CCtlLabel* label = m_plates[room->localSeat].title;
    if (!label)
        return;
    label->SetFontHeight(14);
    label->SetFontWeight(700);
    label->SetVisible(true);
    // The badge row keeps its place on the plate: the title's text shows only without badges.
    for (int k = 0; k < roombabytitle::kBadgeCount; ++k)
        if (player->m_kindValues[k] != -1)
            return;
    ApplyRoomTitle(label, RoomTitleOf(title));
}
