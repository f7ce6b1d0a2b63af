// The award stage after a song: the gift lists the server sends (2116 with counts, 57018 love
// entries, and the 2111 records the dispatcher hands over), grouped by the seat that sent and
// the seat that received each gift, the stage turned towards the award (a fixed camera, the
// players' tags, idle poses, award places) and the red-envelope or love scene that then runs.
#include <algorithm>
#include <cstring>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/edit/GbkChars.h"
#include "2DControl/effects/EftBase.h"
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/replay/ReplayRecorder.h"
#include "state/StateBase.h"
#include "state/gameplay/songend/GameplayAwardTables.h"
#include "state/gameplay/GameplayLog.h"
#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/StateGameplay.h"
#include "system/InstanceMgr.h"
#include "system/motion/MotionLib.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "ui/QelUIMgr.h"

namespace gameplay {

// Names that don't fit are cut so that one byte of each buffer stays free, and the cut falls
// between whole GBK characters. A plain byte cut could leave half of a two-byte character at the
// end.
SGiftRecord MakeGiftRecord(uint32_t kind, const std::string& first, const std::string& second, uint8_t count)
{
    SGiftRecord r;
    r.kind = kind;
    const size_t a = Ctl2D::GbkWholeCharsPrefix(first, sizeof r.first - 1);
    const size_t b = Ctl2D::GbkWholeCharsPrefix(second, sizeof r.second - 1);
    std::memcpy(r.first, first.data(), a);
    std::memcpy(r.second, second.data(), b);
    r.count = count;
    return r;
}

// Two item ids share each index, so 100965 and 202102 both give 0. Callers must test for -1 before
// indexing with the result.
int GiftKindIndex(uint32_t kind)
{
    if (kind == 100965 || kind == 202102)
        return 0;
    if (kind == 100966 || kind == 202103)
        return 1;
    return -1;
}

} // namespace gameplay

namespace {

constexpr uint8_t kMaxGiftCopies = 255; // a record's count byte

// GiftRecordsOf returns a reference, so the list for a seat without gifts must outlive the call.
// The function-local static provides that.
const std::vector<gameplay::SGiftRecord>& EmptyGiftList()
{
    static const std::vector<gameplay::SGiftRecord> empty;
    return empty;
}

void ShowStageCtl(Ctl2D::CCtlBase* control, bool show)
{
    if (control)
        control->SetVisible(show);
}

} // namespace

void CStateGameplay::OnRedBagList(CMsg* msg)
{
    uint32_t groups = 0;
    msg->Read(groups);
    if (msg->HasError())
        return;
    // An empty list is a valid answer and ends the screen or frees the results dialog. A message
    // too short to hold the number changes nothing.
    if (groups == 0) {
        EndWithoutGifts();
        return;
    }
    for (uint32_t g = 0; g < groups; ++g) {
        uint32_t kind = 0, count = 0;
        std::string first, second;
        msg->Read(kind);
        msg->ReadString(first).ReadString(second);
        msg->Read(count);
        // Groups read before the break are kept and the stage is still built from them. This test
        // also stops the loop when the announced number of groups is larger than the message
        // holds.
        if (msg->HasError()) {
            GameplayLogWarning("CStateGameplay::OnRedBagList", "gift list ends inside group " + std::to_string(g));
            break;
        }
        if (count > kMaxGiftCopies) {
            GameplayLogWarning("CStateGameplay::OnRedBagList",
                               "gift group of " + std::to_string(count) + " copies kept as 255");
            count = kMaxGiftCopies;
        }
        // A group becomes one record per copy, and each copy carries the group's whole count: a
        // count of 3 adds three records with count 3, and 300 adds up to 255 records with count
        // 255. A count of 0 adds none. The break leaves just this inner loop, so later groups are
        // still read, but TakeGiftRecord refuses them.
        for (uint32_t c = 0; c < count; ++c)
            if (!TakeGiftRecord(gameplay::MakeGiftRecord(kind, first, second, uint8_t(count))))
                break;
    }
    // The flag is shared with OnRedBagList2 and DistributeGifts, so whichever list comes first
    // decides the kind of stage and scene. It is set before building, and later lists start no
    // second scene.
    if (!m_bRedBagsBuilt) {
        m_bRedBagsBuilt = 1;
        BuildAwardStage();
        StartRedEnvelopeScene();
    }
}

void CStateGameplay::OnRedBagList2(CMsg* msg)
{
    uint32_t entries = 0;
    msg->Read(entries);
    if (msg->HasError())
        return;
    if (entries == 0) {
        EndWithoutGifts();
        return;
    }
    for (uint32_t e = 0; e < entries; ++e) {
        std::string first, second;
        msg->ReadString(first).ReadString(second);
        if (msg->HasError()) {
            GameplayLogWarning("CStateGameplay::OnRedBagList2", "love list ends inside entry " + std::to_string(e));
            break;
        }
        // Love entries bring no kind or count of their own, so they get kind 5 and count 0. That
        // lets them pass through the same limit and the same grouping as the other gifts.
        if (!TakeGiftRecord(gameplay::MakeGiftRecord(5, first, second, 0)))
            break;
    }
    if (!m_bRedBagsBuilt) {
        m_bRedBagsBuilt = 1;
        BuildAwardStage2();
        StartLoveScene();
    }
}

void CStateGameplay::AddGiftRecord(uint32_t item, const std::string& sender, const std::string& receiver, uint8_t flag)
{
    TakeGiftRecord(gameplay::MakeGiftRecord(item, sender, receiver, flag));
}

void CStateGameplay::FinishGiftList(uint32_t count)
{
    // The number is used just to tell an empty list from a filled one. The records themselves must
    // have come in through AddGiftRecord before this call, because DistributeGifts groups what is
    // stored at that moment.
    if (count == 0) {
        EndWithoutGifts();
        return;
    }
    if (!m_bRedBagsBuilt)
        DistributeGifts();
}

bool CStateGameplay::TakeGiftRecord(const gameplay::SGiftRecord& record)
{
    // The limit works on a running counter and not on the size of m_vecRedBags, which
    // GroupGiftRecords empties. The first refused record finds the counter equal to the limit,
    // logs and pushes it past, so further refusals stay silent.
    if (m_nGiftRecordsTaken >= kMaxGiftRecords) {
        if (m_nGiftRecordsTaken++ == kMaxGiftRecords)
            GameplayLogWarning("CStateGameplay::TakeGiftRecord", "more than 256 gift records: the rest are dropped");
        return false;
    }
    ++m_nGiftRecordsTaken;
    m_vecRedBags.push_back(record);
    return true;
}

void CStateGameplay::DistributeGifts()
{
    if (m_bRedBagsBuilt)
        return;
    m_bRedBagsBuilt = 1;
    BuildAwardStage();
    StartRedEnvelopeScene();
}

void CStateGameplay::EndWithoutGifts()
{
    // The open results dialog goes on with its continue control; without one the song screen
    // ends towards the room.
    if (EnableResultsContinue())
        return;
    if (CCameraMgr* cameras = CCameraMgr::Get())
        cameras->ClearActiveCamera();
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->StartFadeOut(1000);
    m_nNextState = kStateRoom;
}

void CStateGameplay::GroupGiftRecords()
{
    for (const gameplay::SGiftRecord& r : m_vecRedBags) {
        for (int seat = 0; seat < kSlots; ++seat) {
            const CPlayerInfo* p = m_room ? m_room->SeatPlayer(seat) : nullptr;
            // A seat with an empty name is skipped, otherwise it would match any record whose name
            // is empty too.
            if (!p || !p->m_name[0])
                continue;
            // The two tests are independent: a gift from seat 2 to seat 4 is stored in the first
            // map under 2 and in the second under 4. A gift to oneself is stored in both maps
            // under the same seat. A name that matches no seat leaves no entry.
            if (std::strncmp(r.first, p->m_name, sizeof p->m_name) == 0)
                m_mapRedBagsByFirst[seat].push_back(r);
            if (std::strncmp(r.second, p->m_name, sizeof p->m_name) == 0)
                m_mapRedBagsBySecond[seat].push_back(r);
        }
    }
    // The maximum grows from its earlier value and is not reset here. It ends as the longest
    // SentGifts list of any seat.
    for (int seat = 0; seat < kSlots; ++seat)
        m_nMaxRedBags = std::max<int32_t>(m_nMaxRedBags, int32_t(SentGifts(seat).size()));
    // The maps hold copies by now. Emptying the list keeps another call from grouping the same
    // records twice.
    m_vecRedBags.clear();
}

void CStateGameplay::BuildAwardStage()
{
    BuildAwardStageCommon(false);
}

void CStateGameplay::BuildAwardStage2()
{
    BuildAwardStageCommon(true);
}

void CStateGameplay::BuildAwardStageCommon(bool second)
{
    // Grouping comes first because the scenes started after the build work from the maps.
    // ChooseAwardRows reads the dancers of m_pDancer, which stay alive through this method; the
    // ones deleted below are those of m_pSeatDancer.
    GroupGiftRecords();
    SaveReplayForAward();
    if (second)
        ChooseAwardRows();

    delete m_pAwardCamera;
    m_pAwardCamera = CCamera::CreateLookAt(plat::math::Vector3(2, 120, -257), plat::math::Vector3(15, -22, 187));
    if (CCameraMgr* cameras = CCameraMgr::Get())
        cameras->ChangeCamera(m_pAwardCamera);
    if (second)
        m_bAwardStage2 = 1;
    else
        m_bAwardStage = 1;

    CSceneMgr* scene = CSceneMgr::Get();
    CSceneNode* root = scene ? scene->GetRoot() : nullptr;
    for (int i = 0; i < kSlots; ++i) {
        ShowStageCtl(m_pSelfArrow[i], false);
        CDancer* seatDancer = m_pSeatDancer[i];
        if (!seatDancer)
            continue;
        // Avatar and companion have to leave the scene root while the seat's dancer still exists
        // to hand them out. The pointer is cleared after the delete, so a later pass skips the
        // seat.
        if (root) {
            if (seatDancer->GetAvatar())
                root->RemoveChild(seatDancer->GetAvatar());
            if (seatDancer->GetCompanion())
                root->RemoveChild(seatDancer->GetCompanion());
        }
        seatDancer->StopStageEffect();
        seatDancer->ClearTrail();
        ShowStageCtl(m_pPlayerTag[i], false);
        delete seatDancer;
        m_pSeatDancer[i] = nullptr;
    }

    CMotionLib* motions = CMotionLib::Get();
    for (int i = 0; i < kSlots; ++i) {
        CDancer* d = m_pDancer[i];
        // Slots and seats are numbered separately, so the player record is looked up through the
        // dancer's seat. A dancer whose seat has no player gets no tag, pose or award place.
        const uint8_t seat = d ? FindSeatOfDancer(d) : kNone;
        const CPlayerInfo* p = seat < kSlots && m_room ? m_room->SeatPlayer(seat) : nullptr;
        if (!p)
            continue;
        if (m_pNameLabel[i]) {
            m_pNameLabel[i]->SetText(p->m_name);
            m_pNameLabel[i]->SetTextColor(gameplay::TeamColour(p->m_roomTeam));
        }
        ShowStageCtl(m_pPlayerTag[i], true);
        if (d == m_pMyDancer)
            ShowStageCtl(m_pSelfArrow[i], true);
        ShowStageCtl(m_ui.giftHolder[i], true);
        if (CAvatarModel* avatar = d->GetAvatar()) {
            // The record carries no style-B item or pose state yet: animated wings or the plain idle.
            const uint32_t category = p->m_itemFlags[0] == 1 ? 45 : 21;
            if (motions)
                avatar->PlayMotion(motions->GetRandomMotion(category, d->m_bMale), 1, true, 0, 0, -1, -1);
            if (root) {
                if (d->GetCompanion())
                    root->RemoveChild(d->GetCompanion());
                root->AddChild(avatar);
            }
        }
        if (second) {
            // The place must be saved before the dancer is moved far off the stage. Building twice
            // would save the off-stage point over the real one, which the built flag in
            // OnRedBagList2 prevents.
            gameplay::SavedAwardPositions()[i] = d->m_vBasePos;
            d->m_vBasePos = plat::math::Vector3(10000, -10000, 10000);
        } else if (gameplay::SAwardPos pos; gameplay::AwardPosition(m_nPlayerCount, i, &pos)) {
            // With three players, slot 1 goes to (-26, 0, 2). A slot outside the table keeps the
            // place it had.
            d->m_vBasePos = plat::math::Vector3(pos.x, pos.y, pos.z);
        }
        d->SetFacing(2);
        d->Update();
    }
    if (second && m_room) {
        for (int seat = 0; seat < kSlots; ++seat) {
            const CPlayerInfo* p = m_room->SeatPlayer(seat);
            const uint8_t slot = m_nSeatToSlot[seat];
            // The worn item is stored by slot, not by seat, because HideDancersForAward walks the
            // slots when it puts this item back as part 4.
            if (p && slot < kSlots)
                m_nSavedProp[slot] = p->m_wornItems[4];
        }
    }
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        if (Ctl2D::CEftBase* effect = ui->FindEffect("TransHongbao1"))
            effect->Start();
    m_dwAwardTime = Now();
    CloseResultsForAward();
}

int CStateGameplay::FindRedBagSlot(int key) const
{
    // The key is the sender's seat, while the result is the receiver's slot, found by comparing
    // dancer names. Just the sender's first gift is looked at, and kSlots means that there is no
    // gift or no such dancer.
    auto it = m_mapRedBagsByFirst.find(key);
    if (it == m_mapRedBagsByFirst.end() || it->second.empty())
        return kSlots;
    const char* receiver = it->second.front().second;
    for (int s = 0; s < kSlots; ++s)
        if (m_pDancer[s] && std::strncmp(m_pDancer[s]->m_szName, receiver, 17) == 0)
            return s;
    return kSlots;
}

int CStateGameplay::FindGiftReceiverSlot(int seat) const
{
    return FindRedBagSlot(seat);
}

const std::vector<gameplay::SGiftRecord>& CStateGameplay::GiftRecordsOf(
    const std::map<int, std::vector<gameplay::SGiftRecord>>& map, int seat) const
{
    // A find is used because indexing would insert an entry and is not possible on a const map.
    // The returned reference lasts as long as the map entry is left alone.
    auto it = map.find(seat);
    return it == map.end() ? EmptyGiftList() : it->second;
}

void CStateGameplay::ChooseAwardRows()
{
    int n = 0, m = 0;
    for (int s = 0; s < kSlots; ++s) {
        if (!m_pDancer[s])
            continue;
        ++n;
        if (m_pDancer[s]->m_bMale)
            ++m;
    }
    // Without male dancers, or with six, the row members keep their earlier values.
    if (m < 1 || m > 5)
        return;
    // If all dancers are male, the other side is sized as the rest of six: three males give w = 3.
    // With six dancers of whom two are male, w is 4, the rows are 1 and 3, and the pair layouts
    // start at 1 and 6. Layouts for k places start at k(k-1)/2, which PlaceAwardPair relies on.
    const int w = n - m >= 1 ? n - m : 6 - m;
    m_nAwardRowA = m - 1;
    m_nAwardPairLayoutB = m * (m - 1) / 2;
    m_nAwardRowB = w - 1;
    m_nAwardPairLayoutA = w * (w - 1) / 2;
}
