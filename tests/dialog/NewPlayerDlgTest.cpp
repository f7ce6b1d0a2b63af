// The new-player dialog on our layout: the tables, the arrows with their wrap, the record and the
// view of the model, 1015 against bytes written out by hand, and 1016.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/player/PlayerInfo.h"
#include "dialog/login/NewPlayerDlg.h"
#include "dialog/login/NewPlayerTables.h"
#include "net/Msg.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

namespace newplayer_test {

using Bytes = std::vector<uint8_t>;
using namespace newplayer;

// Checks the tables without a dialog. A row's choice is an index from 0; the value sent or worn is
// looked up from it by gender.
TEST(NewPlayerTables, CountsValuesAndScales)
{
    const int counts[kRowCount] = {3, 2, 4, 4, 4, 4};
    for (int row = 0; row < kRowCount; ++row) {
        EXPECT_EQ(ChoiceCount(row), counts[row]);
        for (uint8_t g : {0, 1})
            for (int c = 0; c < counts[row]; ++c)
                EXPECT_STRNE(Label(row, g, c), "") << row << " " << int(g) << " " << c;
        EXPECT_STREQ(Label(row, 0, counts[row]), "") << "past the row's last choice";
    }
    EXPECT_STREQ(Label(kRowHair, 0, 0), "诱惑女佣");
    EXPECT_STREQ(Label(kRowShoes, 1, 3), "蓝色鞋子");
    EXPECT_STREQ(Label(kRowBody, 1, 1), "正常");
    const struct {
        int row;
        uint8_t gender;
        int32_t items[4];
    } items[] = {
        {kRowHair, 0, {4596, 1297, 900008, 900017}}, {kRowHair, 1, {4532, 2667, 900002, 900013}},
        {kRowTop, 0, {1253, 1291, 900009, 900018}},  {kRowTop, 1, {1247, 1239, 900003, 900014}},
        {kRowBottom, 0, {1255, 1397, 900010, 900019}}, {kRowBottom, 1, {92, 583, 900004, 900015}},
        {kRowShoes, 0, {358, 1332, 900012, 900020}}, {kRowShoes, 1, {147, 331, 900006, 900016}},
    };
    for (const auto& row : items)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(ItemId(row.row, row.gender, c), row.items[c]);
    for (uint8_t g : {0, 1}) {
        EXPECT_EQ(SkinValue(g, 0), 0);
        // Index and value differ for the skin: choices 0, 1, 2 stand for 0, 2, 3, so sending the
        // index would be wrong from choice 1 on. For the body they are equal.
        EXPECT_EQ(SkinValue(g, 1), 2);
        EXPECT_EQ(SkinValue(g, 2), 3);
        EXPECT_EQ(BodyValue(g, 0), 0);
        EXPECT_EQ(BodyValue(g, 1), 1);
    }
    // Items for record slots 0 and 4, which no row of arrows can change.
    EXPECT_EQ(FixedSlot0(0), 900007);
    EXPECT_EQ(FixedSlot4(0), 900011);
    EXPECT_EQ(FixedSlot0(1), 900001);
    EXPECT_EQ(FixedSlot4(1), 900005);
    EXPECT_NEAR(BodyScale(0, 0), 0.889f, 0.001f);
    EXPECT_NEAR(BodyScale(0, 1), 1.0f, 0.0001f);
    EXPECT_NEAR(BodyScale(1, 0), 0.909f, 0.001f);
    EXPECT_NEAR(BodyScale(1, 1), 1.0f, 0.0001f);
    // The part kind is not the row number: hair has kind 1 and shoes have 5, the same as their
    // slots in the record, where the fixed slot 4 lies between bottom and shoes.
    EXPECT_EQ(PartKind(kRowHair), 1);
    EXPECT_EQ(PartKind(kRowShoes), 5);
}

// Opens the dialog with a connected fake network client, presses its buttons by layout name and
// feeds answers directly into OnNetMsg.
class NewPlayer : public ::testing::Test {
protected:
    NewPlayer() : m_net(new CFakeNetHandler), m_fx(m_net) { m_net->SetConnected(true); }
    void Open(uint8_t gender)
    {
        m_dlg = std::make_unique<CNewPlayerDlg>("新舞者", gender);
        m_dlg->Run();
    }
    // A failed ASSERT leaves only this helper, not the calling test, which goes on with its next
    // step.
    void Press(const std::string& name)
    {
        auto* c = m_fx.Ctl(name.c_str());
        ASSERT_NE(c, nullptr) << name;
        c->Raise(Ctl2D::kOnClick, 1, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)), 0);
    }
    // A missing label gives "?", which matches no expected text, so the comparison fails instead
    // of the test crashing.
    std::string LabelText(int row)
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl(("Label" + std::to_string(row)).c_str()));
        return label ? label->GetText() : "?";
    }
    void Deliver(uint16_t id)
    {
        CMsg msg(id);
        m_dlg->OnNetMsg(&msg);
    }

    // Must stay declared before m_fx: members are initialised in order of declaration, and m_fx
    // receives this pointer.
    CFakeNetHandler* m_net;
    testsupport::CLoginFixture m_fx;
    // Declared last and so destroyed first, while the fixture with its UI is still there.
    std::unique_ptr<CNewPlayerDlg> m_dlg;
};

TEST_F(NewPlayer, OpensWithTheStartChoicesOnTheRecordAndTheView)
{
    Open(0);
    auto* nick = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl("nick"));
    ASSERT_NE(nick, nullptr);
    EXPECT_EQ(nick->GetText(), "新舞者");
    const char* expected[] = {"正常", "正常", "诱惑女佣", "水色诱惑", "紫色轻盈", "紫色凉鞋"};
    for (int row = 0; row < kRowCount; ++row)
        EXPECT_EQ(LabelText(row), expected[row]) << row;
    const CPlayerInfo* r = m_dlg->GetRecord();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_gender, 0);
    EXPECT_EQ(r->m_bodyVariant, 0);
    // The body starts on choice 1, the one with scale 1.0; the other rows start on choice 0.
    EXPECT_EQ(r->m_bodyShape, 1);
    // Slots in order: fixed, hair, top, bottom, fixed, shoes. The remaining slots up to 20 must
    // hold kEmptySlot.
    const int32_t slots[6] = {900007, 4596, 1253, 1255, 900011, 358};
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(r->m_baseParts[i], i < 6 ? slots[i] : CNewPlayerDlg::kEmptySlot) << i;
    auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(m_fx.Ctl("Avtar"));
    ASSERT_NE(show, nullptr);
    EXPECT_FLOAT_EQ(show->m_fTurn, -10.0f);
    EXPECT_FLOAT_EQ(show->m_fTilt, -30.0f);
    EXPECT_FLOAT_EQ(show->m_fFrameScale, 2.5f);
    EXPECT_FLOAT_EQ(show->m_vFramePos[1], 6.0f);
    EXPECT_EQ(show->m_nMotion, 3);
    EXPECT_NE(show->m_pMain, nullptr) << "the body skeleton of the avatar package";
}

TEST_F(NewPlayer, ArrowsWrapAndTheBodyNeverReachesItsThirdEntry)
{
    Open(1);
    // Each step starts from the choice the previous one left, so the order matters. The body
    // starts at 1: left gives 0, and left again wraps to 1, not 2, because the row has two
    // choices. Hair wraps from 0 to 3.
    const struct {
        const char* arrow;
        int row, after;
    } steps[] = {
        {"left1", kRowBody, 0}, {"left1", kRowBody, 1}, {"right1", kRowBody, 0}, {"right1", kRowBody, 1},
        {"left2", kRowHair, 3}, {"right2", kRowHair, 0}, {"left0", kRowSkin, 2}, {"right0", kRowSkin, 0},
        {"right5", kRowShoes, 1},
    };
    for (const auto& s : steps) {
        Press(s.arrow);
        EXPECT_EQ(m_dlg->GetChoice(s.row), s.after) << s.arrow;
        EXPECT_EQ(LabelText(s.row), Label(s.row, 1, s.after)) << s.arrow;
    }
    EXPECT_EQ(LabelText(kRowShoes), "白色软皮鞋");
    // A click from a control that is no arrow changes nothing.
    m_dlg->OnLeftArrow(1, m_fx.Ctl("nick"), 0);
    // Skin is row 0, the row that would move if an unknown sender were taken for index 0.
    EXPECT_EQ(m_dlg->GetChoice(kRowSkin), 0);
}

TEST_F(NewPlayer, SkinRebuildsTheRecordWhileBodyAndItemsKeepIt)
{
    Open(0);
    Press("left1");   // body 0, the record keeps 1 until the skin changes
    Press("right3");  // top 1291 on the model only
    EXPECT_EQ(m_dlg->GetRecord()->m_bodyShape, 1);
    EXPECT_EQ(m_dlg->GetRecord()->m_baseParts[2], 1253);
    Press("right0");  // skin choice 1: value 2
    EXPECT_EQ(m_dlg->GetRecord()->m_bodyVariant, 2);
    // The skin change copies every current choice into the record, so the earlier body and top
    // changes arrive there together with the new skin.
    EXPECT_EQ(m_dlg->GetRecord()->m_bodyShape, 0);
    EXPECT_EQ(m_dlg->GetRecord()->m_baseParts[2], 1291);
    auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(m_fx.Ctl("Avtar"));
    // Rebuilding the model must not lose the view's starting angles.
    EXPECT_FLOAT_EQ(show->m_fTurn, -10.0f);
    EXPECT_FLOAT_EQ(show->m_fTilt, -30.0f);
}

TEST_F(NewPlayer, OkSendsTableValuesAndOnlyTheAnswerToItCloses)
{
    Open(0);
    Press("right0"); // female skin choice 1 sends 2
    // An answer that nobody asked for is ignored: it neither closes the dialog nor marks the
    // player as having an avatar.
    Deliver(1016);
    EXPECT_FALSE(m_dlg->IsClosed()) << "no request was made yet";
    EXPECT_EQ(m_fx.options->LoginAnswer().hasAvatar, 0);
    Press("OK");
    Press("OK"); // a second OK before the answer sends again
    ASSERT_EQ(m_net->m_sent.size(), 2u);
    // Two single bytes, then four item ids of four bytes each, lowest byte first: 4596 is 0x11F4
    // and goes out as F4 11 00 00. The fixed slots are not sent.
    const Bytes expected = {
        0x02,                   // skin colour value
        0x01,                   // body type value
        0xF4, 0x11, 0x00, 0x00, // hair 4596
        0xE5, 0x04, 0x00, 0x00, // top 1253
        0xE7, 0x04, 0x00, 0x00, // bottom 1255
        0x66, 0x01, 0x00, 0x00, // shoes 358
    };
    for (size_t i = 0; i < 2; ++i) {
        const CMsg& sent = m_net->m_sent[i];
        EXPECT_EQ(sent.GetID(), 1015);
        EXPECT_EQ(Bytes(sent.GetBody(), sent.GetBody() + sent.GetBodySize()), expected);
        EXPECT_EQ(m_net->m_flags[i], 0);
    }
    Deliver(1999);
    EXPECT_FALSE(m_dlg->IsClosed());
    Deliver(1016);
    EXPECT_EQ(m_fx.options->LoginAnswer().hasAvatar, 1);
    // The avatar flag is set at once, but closing may take several frames. The loop steps the
    // clock, the UI and the dialog for at most 20 * 100 = 2000 ms, so a dialog that never closes
    // fails the test instead of hanging it.
    for (int i = 0; i < 20 && !m_dlg->IsClosed(); ++i) {
        m_fx.clock->now += 100;
        m_fx.ui->Update();
        m_dlg->Run();
    }
    EXPECT_TRUE(m_dlg->IsClosed());
}

TEST_F(NewPlayer, MaleRequestUsesTheMaleTable)
{
    Open(1);
    Press("left2"); // hair 900013
    Press("right4"); // bottom 583
    // Builds the message without sending it. Left from hair 0 wraps to choice 3, item 900013 =
    // 0x0DBBAD, hence AD BB 0D 00; top and shoes keep their first choices, 1247 and 147.
    const CMsg msg = m_dlg->MakeRequest();
    const Bytes expected = {0x00, 0x01, 0xAD, 0xBB, 0x0D, 0x00, 0xDF, 0x04, 0x00, 0x00,
                            0x47, 0x02, 0x00, 0x00, 0x93, 0x00, 0x00, 0x00};
    EXPECT_EQ(Bytes(msg.GetBody(), msg.GetBody() + msg.GetBodySize()), expected);
}

} // namespace newplayer_test
