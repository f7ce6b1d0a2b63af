// The shared house's scene objects, keys, two-person motions, own clothes and tasks by the
// server's bytes, with the requests checked byte by byte.
#include "CohabitResidentsFixture.h"

#include "2DControl/CtlInput.h"
#include "data/player/PlayerInfoMgr.h"
#include "state/StateMgr.h"
#include "state/cohabit/CohabitHouseLinks.h"

namespace cohabit_motions_test {

using namespace cohabit_residents_test;
using Out = std::pair<uint16_t, Bytes>;

Bytes F32(Bytes b, float v)
{
    Put(b, &v, 4);
    return b;
}

// 13025 {u8 direction, u8 mode, f32 x, y, z}.
Out Walk(uint8_t direction, uint8_t mode, float x, float y, float z)
{
    return {13025, F32(F32(F32(Bytes{direction, mode}, x), y), z)};
}

Bytes Invite(const std::string& inviter, uint8_t kind, int32_t item, uint8_t variant)
{
    Bytes b;
    Str(b, inviter).push_back(kind);
    I32(b, item).push_back(variant);
    return b;
}

Bytes Start(const std::string& first, const std::string& second, int32_t item, uint8_t variant)
{
    Bytes b;
    Str(Str(b, first), second);
    I32(b, item).push_back(variant);
    return b;
}

class CohabitMotions : public CohabitResidents {
protected:
    void TearDown() override
    {
        CohabitHouseLinks().dialogs[H::DLG_TASK] = nullptr;
        if (fx && fx->ui)
            fx->ui->CloseNotice();
        CohabitResidents::TearDown();
    }
};

// A pot asks for the garden's data, the task board opens its dialog, and the furniture of house
// type 2 (scene 40) asks for the sofa (7) and the bed (5).
TEST_F(CohabitMotions, TheSceneObjectsOfHouseTypeTwo)
{
    int boards = 0;
    CohabitHouseLinks().dialogs[H::DLG_TASK] = [&boards]() -> IUIDialog* {
        ++boards;
        return nullptr;
    };
    Enter();
    ASSERT_NE(state->GetStage(), nullptr);
    state->OnSceneObject(3);
    state->OnSceneObject(4);
    ASSERT_EQ(net->m_sent.size(), 1u);
    EXPECT_EQ(this->Sent()[0], (Out{13041, {0}})) << "the fourth pot asks for the garden's data";
    EXPECT_EQ(boards, 1);
    state->OnSceneObject(7);
    ASSERT_EQ(net->m_sent.size(), 2u);
    EXPECT_EQ(this->Sent()[1], (Out{13075, {1, 0, 0, 0}}));
    state->OnSceneObject(7);
    EXPECT_EQ(net->m_sent.size(), 2u) << "a second click while seated";
    Answer(13076, [] { Bytes b; I32(b, -2); return b; }());
    EXPECT_EQ(fx->NoticeText(), "没有空位置");
    fx->ui->CloseNotice();
    state->OnSceneObject(5);
    ASSERT_EQ(net->m_sent.size(), 3u);
    EXPECT_EQ(this->Sent()[2], (Out{13075, {0, 0, 0, 0}}));
}

// Right then Left without letting go: a stop and a start to the right, a stop and a start to
// the left; the keys map as at home (205 walks right, direction 3). Letting go of Left stops.
TEST_F(CohabitMotions, RightThenLeftStopsAndStartsEachWay)
{
    Enter();
    CRoomAvatar* avatar = state->GetResident(0);
    const CRoomAvatar::Vector3 p = avatar->m_vPos;
    state->OnKeyDown(H::kKeyRight, 0, nullptr);
    state->UpdateOwnWalk();
    EXPECT_TRUE(avatar->m_bWalking);
    state->OnKeyDown(H::kKeyLeft, 0, nullptr);
    state->UpdateOwnWalk();
    const auto sent = this->Sent();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].first, 13025);
    EXPECT_EQ(sent[0].second[1], 1) << "a stop";
    EXPECT_EQ(sent[1], Walk(3, 0, p.x, p.y, p.z));
    EXPECT_EQ(sent[2].second[0], 3);
    EXPECT_EQ(sent[2].second[1], 1);
    EXPECT_EQ(sent[3].second[0], 1);
    EXPECT_EQ(sent[3].second[1], 0);
    state->OnKeyUp(H::kKeyLeft, 0, nullptr);
    ASSERT_EQ(this->Sent().size(), 5u);
    EXPECT_EQ(this->Sent()[4].second[1], 1);
    EXPECT_EQ(state->GetHeldDirection(), -1);
}

// An arrow while seated stands the player up (13077) and then walks.
TEST_F(CohabitMotions, AnArrowStandsTheSeatedPlayerUpThenWalks)
{
    Enter();
    state->RequestSeat(true);
    Answer(13076, [] { Bytes b; I32(b, 0); b.push_back(2); return b; }());
    net->m_sent.clear();
    state->OnKeyDown(H::kKeyUp, 0, nullptr);
    state->UpdateOwnWalk();
    ASSERT_EQ(this->Sent().size(), 1u);
    EXPECT_EQ(this->Sent()[0], (Out{13077, {}}));
    EXPECT_FALSE(state->IsResidentSeated(0));
    state->UpdateOwnWalk();
    ASSERT_EQ(this->Sent().size(), 3u);
    EXPECT_EQ(this->Sent()[1].first, 13025);
    EXPECT_EQ(this->Sent()[1].second[1], 1) << "a stop";
    EXPECT_EQ(this->Sent()[2], Walk(0, 0, -264.0f, 0.0f, 2.0f));
}

// The first Enter arms the chat focus, the second gives it to the own bubble of the player's sex.
TEST_F(CohabitMotions, EnterArmsThenGivesTheChatFocus)
{
    Enter();
    state->OnKeyDown(H::kKeyEnter, 0, nullptr);
    EXPECT_TRUE(state->IsChatFocusArmed());
    state->OnKeyDown(H::kKeyEnter, 0, nullptr);
    EXPECT_FALSE(state->IsChatFocusArmed());
    Ctl2D::CCtlChatBubble* bubble = state->GetBubble(0, 0);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(Ctl2D::GetKeyFocus(), static_cast<Ctl2D::ICtlInput*>(bubble->GetInput()));
}

// 2131 refusals in their order, each 2130 {0, kind, item, variant, own index} at once; a
// question otherwise, its Yes 2130 {1, ...}; an item of no row keeps the last kind.
TEST_F(CohabitMotions, AnInvitationIsRefusedByTheRulesOrAsked)
{
    Enter();
    CRoomAvatar* own = state->GetResident(0);
    CRoomAvatar* other = state->GetResident(1);
    other->m_bWalking = 1;
    Answer(2131, Invite("小舞", 1, 101181, 1));
    EXPECT_EQ(fx->NoticeText(), "接受邀请的时候本人不能移动！");
    ASSERT_EQ(this->Sent().size(), 1u);
    EXPECT_EQ(this->Sent()[0], (Out{2130, {0, 1, 0x3d, 0x8b, 0x01, 0x00, 1, 0}}));
    other->m_bWalking = 0;
    fx->ui->CloseNotice();
    own->m_byCostume[12] = 1;
    own->m_byCostume[9] = 1;
    Answer(2131, Invite("小舞", 1, 101181, 1));
    EXPECT_EQ(fx->NoticeText(), "请卸下吊篮之后，再做交互动作！") << "the basket's rule comes first";
    own->m_byCostume[12] = 0;
    fx->ui->CloseNotice();
    Answer(2131, Invite("小舞", 1, 101181, 1));
    EXPECT_EQ(fx->NoticeText(), "请卸下筋斗云之后，再做交互动作！");
    own->m_byCostume[9] = 0;
    fx->ui->CloseNotice();
    net->m_sent.clear();
    Answer(2131, Invite("小舞", 2, 101195, 0));
    EXPECT_TRUE(this->Sent().empty());
    EXPECT_EQ(fx->NoticeText(), "小舞邀请您播放双人舞动作卡交互动作,您是否愿意？");
    EXPECT_EQ(state->GetInteractionKind(), 11);
    state->OnInteractionInviteAnswer(3);
    ASSERT_EQ(this->Sent().size(), 1u);
    EXPECT_EQ(this->Sent()[0], (Out{2130, {1, 2, 0x4b, 0x8b, 0x01, 0x00, 0, 0}}));
    fx->ui->CloseNotice();
    // An item of no row keeps the kind; a name with a % stays text.
    Answer(2131, Invite("%s%n", 2, 123, 0));
    EXPECT_EQ(state->GetInteractionKind(), 11);
    EXPECT_EQ(fx->NoticeText(), "%s%n邀请您播放双人舞动作卡交互动作,您是否愿意？");
    state->OnInteractionInviteAnswer(4);
    EXPECT_EQ(this->Sent().back().second[0], 0);
}

// 2132 of 101181 variant 1 (kind 0): both seated, the partner beside the initiator (36 here);
// kind 18 puts both on (-270, 10, 45) and, when their clips have run, back where they stood.
TEST_F(CohabitMotions, TheMotionPlacesBothAndKindEighteenReturnsThem)
{
    Enter();
    CRoomAvatar* a = state->GetResident(0);
    CRoomAvatar* b = state->GetResident(1);
    a->SetPosition({-30.0f, 1.0f, 1.0f});
    Answer(2132, Start("新舞者", "小舞", 101181, 1));
    EXPECT_EQ(state->GetInteractionKind(), 0);
    EXPECT_TRUE(state->IsTwoPersonRunning());
    EXPECT_TRUE(state->IsResidentSeated(0));
    EXPECT_TRUE(state->IsResidentSeated(1));
    EXPECT_FLOAT_EQ(a->m_fHeading, 270.0f);
    EXPECT_FLOAT_EQ(b->m_vPos.x, a->m_vPos.x + 36.0f);
    EXPECT_FLOAT_EQ(b->m_vPos.z, a->m_vPos.z);
    // The clips end (none plays here): the motion is over, headings back.
    state->UpdateResidents();
    EXPECT_FALSE(state->IsTwoPersonRunning());
    EXPECT_FALSE(state->IsResidentSeated(0));
    EXPECT_FALSE(state->IsResidentSeated(1));
    const CRoomAvatar::Vector3 pa = a->m_vPos, pb = b->m_vPos;
    b->m_byCostume[9] = 1;
    Answer(2132, Start("小舞", "新舞者", 101292, 0));
    EXPECT_EQ(state->GetInteractionKind(), 18);
    EXPECT_FLOAT_EQ(a->m_vPos.x, -270.0f);
    EXPECT_FLOAT_EQ(a->m_vPos.y, 10.0f);
    EXPECT_FLOAT_EQ(b->m_vPos.z, 45.0f);
    EXPECT_EQ(b->m_byCostume[9], 0) << "put off for the motion";
    EXPECT_TRUE(state->HasReturnFlag(0));
    state->UpdateResidents();
    EXPECT_FLOAT_EQ(a->m_vPos.x, pa.x);
    EXPECT_FLOAT_EQ(b->m_vPos.x, pb.x);
    EXPECT_FLOAT_EQ(b->m_vPos.z, pb.z);
    EXPECT_EQ(b->m_byCostume[9], 1) << "given back";
    // Kind 17 places both and plays nothing; an item of no row keeps the last kind.
    Answer(2132, Start("新舞者", "小舞", 101291, 0));
    EXPECT_EQ(state->GetInteractionKind(), 17);
    EXPECT_FLOAT_EQ(b->m_vPos.x, a->m_vPos.x + 2.0f);
    state->UpdateResidents();
    Answer(2132, Start("新舞者", "小舞", 42, 0));
    EXPECT_EQ(state->GetInteractionKind(), 17);
}

// 7001: 15279 sets no flag 5 in this house, 11114 does; 27693 sets flag 25; more → 7000.
TEST_F(CohabitMotions, TheItemListUsesTheHouseSets)
{
    Enter();
    auto page = [](std::vector<int32_t> items, uint8_t more) {
        Bytes b;
        I32(b, int32_t(items.size())).push_back(1);
        for (int32_t id : items) {
            I16(b, -1);
            I32(b, id);
            I16(b, 1);
            b.push_back(0);
            Str(b, "");
            b.push_back(0);
            Str(b, "");
            I16(b, 0);
            b.push_back(1);
        }
        b.push_back(more);
        return b;
    };
    Answer(7001, page({15279, 27693}, 1));
    EXPECT_EQ(own->m_itemFlags[5], 0);
    EXPECT_EQ(own->m_itemFlags[25], 1);
    EXPECT_EQ(state->GetResident(0)->m_byCostume[25], 1) << "the own resident dressed again";
    ASSERT_EQ(this->Sent().size(), 1u);
    EXPECT_EQ(this->Sent()[0], (Out{7000, {0x2d, 0x6c, 0, 0}}));
    Answer(7001, page({11114}, 0));
    EXPECT_EQ(own->m_itemFlags[5], 1);
}

// 7018 of the partner (the player is resident 1): 101291 is not counted, plate 1 shows the
// level.
TEST_F(CohabitMotions, TheBagOfThePartnerLeavesTheCardsAndRefreshesPlateOne)
{
    house.residents[0] = partner;
    house.residents[1] = own;
    house.ownResident = 1;
    Enter();
    own->m_level = 55;
    Bytes b;
    I32(b, 900).push_back(0);
    I32(b, 2);
    for (int32_t id : {101291, 100000}) {
        I16(b, 0);
        I32(b, id);
        I16(b, 3);
        b.push_back(0);
        Str(b, "");
        b.push_back(0);
        Str(b, "");
        I16(b, 0);
        b.push_back(0);
    }
    Answer(7018, b);
    EXPECT_EQ(state->GetBagCounter(101291), 0);
    EXPECT_EQ(state->GetBagCounter(100000), 3);
    EXPECT_EQ(dynamic_cast<Ctl2D::CCtlLabel*>(state->GetPlate(1).level)->GetText(), "LV: 55");
}

// 13034 with every task done takes the marker away for good; a later 13061 draws on nothing.
TEST_F(CohabitMotions, AllTasksDoneRemovesTheMarker)
{
    Enter();
    fx->players->m_houseTasks.clear();
    Answer(13034, {});
    EXPECT_EQ(state->GetMarker(), nullptr);
    Answer(13061, {});
    EXPECT_EQ(state->GetMarkerState(), H::kMarkerDone);
    state->MainStep();
    EXPECT_EQ(state->GetMarker(), nullptr);
}

} // namespace cohabit_motions_test
