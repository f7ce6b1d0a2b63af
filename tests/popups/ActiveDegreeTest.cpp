// The exit screen with reminders: the messages at construction and creation, the level from the
// experience, the alchemy count from a 2140 fixture, the buttons each state enables, the flash
// sale and its countdown and the 59004 polling on a fake clock; the closing-dialog maker.
#include <memory>

#include "PopupFixture.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/player/PlayerInfo.h"
#include "data/items/Refine.h"
#include "dialog/login/QuitDlg.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "dialog/popups/ActiveDegreeRules.h"
#include "dialog/popups/PopupLinks.h"
#include "state/StateMgr.h"
#include "system/StateMgrAccess.h"
#include "support/ScrollBarMouse.h"

namespace {

// Builds a progress message body in the order the dialog reads it: a leading 0, experience, level,
// eight count bytes, the next match, a string and two trailing numbers. Reordering any write
// shifts the fields behind it.
CMsg Progress(uint32_t experience, uint16_t level, int32_t nextMatch, const char* popular)
{
    CMsg msg(CActiveDegreeDlg::kMsgProgress);
    msg.Write(int32_t(0)).Write(experience).Write(level);
    // The eight counts differ from one another, so a byte read from the wrong position shows up as
    // a wrong number in a reminder row.
    for (uint8_t b : {3, 4, 9, 5, 6, 7, 8, 2}) // friends, fruits, -, clothes, items, partners, tasks, activities
        msg.Write(b);
    msg.Write(nextMatch);
    msg << popular;
    msg.Write(uint32_t(16)).Write(uint32_t(8));
    return msg;
}

class ActiveDegree : public popuptest::PopupFixture {
protected:
    // Construction already sends 62135, and the first Run sends three more requests, so a test
    // that counts requests clears the sent list after this call or expects them in its totals.
    void Open()
    {
        dlg = std::make_unique<CActiveDegreeDlg>();
        dlg->Run();
    }
    // Takes the message by value: each delivery reads its own copy, which lets a test deliver the
    // same message twice.
    void Deliver(CMsg msg) { dlg->OnNetMsg(&msg); }
    std::unique_ptr<CActiveDegreeDlg> dlg;
};

TEST(ActiveDegreeRules, LevelFromExperience)
{
    const int64_t last = LevelThreshold(197);
    // The text runs one above the level index up to 194 ("195"), then 195 to 198 become S1 to S4.
    // Experience can raise the given level: 201 is one past the bound of 200, so level 0 becomes
    // 1, and the 399 still to go puts the next bound at 600. At 198 nothing remains to gain, so
    // toNext is 0.
    const struct {
        int level;
        uint32_t experience;
        int shown;
        int64_t toNext;
        const char* text;
    } cases[] = {
        {0, 0, 0, 200, "1"},
        {0, 200, 0, 0, "1"},       // threshold not below the experience
        {0, 201, 1, 399, "2"},
        {0, uint32_t(last) + 1, 198, 0, "S4"},
        {250, 0, 198, 0, "S4"},    // above 198 counts as 198
        {195, 0, 195, LevelThreshold(196), "S1"},
        {194, 0, 194, LevelThreshold(195), "195"},
    };
    for (const auto& c : cases) {
        const activedegree::SLevelShown s = activedegree::ShownLevel(c.level, c.experience);
        EXPECT_EQ(s.level, c.shown) << c.level << " " << c.experience;
        EXPECT_EQ(s.toNext, c.toNext) << c.level << " " << c.experience;
        EXPECT_EQ(s.text, c.text);
    }
    EXPECT_EQ(activedegree::Clock(3 * 3600 + 4 * 60 + 5), "03:04:05");
    EXPECT_EQ(activedegree::Magnitude(-90), 90u);
    // INT32_MIN has no positive counterpart in int32_t, so negating it there would overflow; the
    // magnitude has to be formed as an unsigned value.
    EXPECT_EQ(activedegree::Magnitude(INT32_MIN), 2147483648u);
}

TEST(RefineTables, RecipesAndMaterials)
{
    const std::vector<CRefineItemSlot> materials = MakeRefineMaterials();
    ASSERT_EQ(materials.size(), 27u);
    EXPECT_EQ(materials[26].m_name, "精灵之翼");
    EXPECT_EQ(materials[26].m_group, CRefineItemSlot::kNoGroup);
    EXPECT_EQ(materials[16].m_group, 1);
    // The argument selects a variant of the same recipes: recipe 0 makes item 23304 with 1 and
    // item 23300 with 0, as the checks below show.
    const std::vector<CRefineTable> recipes = MakeRefineRecipes(1);
    ASSERT_EQ(recipes.size(), 49u);
    EXPECT_EQ(recipes[48].m_needs.size(), 1u);
    EXPECT_EQ(recipes[48].m_needs[0].m_kind, 25);
    EXPECT_EQ(recipes[48].m_needs[0].m_count, 6);
    EXPECT_EQ(recipes[3].m_needs.size(), 4u) << "as recipe 0";
    EXPECT_EQ(recipes[3].m_needs[3].m_kind, 26);
    EXPECT_EQ(recipes[0].m_itemId, 23304u);
    EXPECT_EQ(CRefineTable(0, 0).m_itemId, 23300u);
    EXPECT_FLOAT_EQ(recipes[39].m_baseRate, 0.45f);
    // Exactly the needed amounts make recipe 48; 5 does not, but sets the any-owned flag.
    std::vector<CRefineItemSlot> owned = MakeRefineMaterials();
    owned[25].m_count = 5;
    CRefineTable badge(48, 1);
    badge.Evaluate(owned);
    EXPECT_EQ(badge.m_anyOwned, 1);
    EXPECT_EQ(badge.m_complete, 0);
    owned[25].m_count = 6;
    // The second call works on the same recipe object, so Evaluate must replace the earlier result
    // with one computed from the current counts.
    badge.Evaluate(owned);
    EXPECT_EQ(badge.m_complete, 1);
}

TEST_F(ActiveDegree, SendsAtConstructionAndCreation)
{
    dlg = std::make_unique<CActiveDegreeDlg>();
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{62135}));
    // The sent list is cumulative: 62135 from the constructor stays at the front, and the order of
    // the three requests behind it is checked too.
    dlg->Run();
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{62135, 2139, 59002, 59004}));
    for (const char* hidden : {"Shopping", "MatchReq", "PkStar", "GoShopping", "Time", "MsgInfoScroll", "LabAction1",
                               "LabAction2", "EdtActExplanation"})
        EXPECT_FALSE(Shown(hidden)) << hidden;
    EXPECT_TRUE(Enabled("Btn1"));
    // The third tip page belongs to the sale, so its button stays disabled until sale data
    // arrives; FlashSaleFromTheCatalogue checks the enabled side.
    EXPECT_FALSE(Enabled("Btn3"));
}

TEST_F(ActiveDegree, ProgressRowsLevelAndMatches)
{
    Open();
    // Level 190 in the message gives way to the experience: 5 above the threshold of 197 means
    // level 198, hence "S4" with 0 experience left to gain.
    Deliver(Progress(uint32_t(LevelThreshold(197)) + 5, 190, -1, "Final"));
    EXPECT_EQ(Text("Level"), "S4");
    EXPECT_EQ(Text("EXP"), "0");
    EXPECT_EQ(Text("MsgBtnName1"), "玩家列表");
    EXPECT_EQ(Text("MsgBoxInfo1"), "您有3位好友在线");
    EXPECT_EQ(Text("MsgBoxInfo2"), "您有2个时限活可以参与");
    EXPECT_EQ(Text("MsgBoxInfo3"), "您的5件时装到期");
    EXPECT_EQ(Text("MsgBoxInfo6"), "您的8个每日任务未完成");
    EXPECT_EQ(Text("MsgBoxInfo8"), "您有4个果实可以收获");
    // No material counts have arrived yet, so nothing can be made; the message below brings this
    // row to 2.
    EXPECT_EQ(Text("MsgBoxInfo7"), "您有0件物品可以进行合成");

    // A 2140 with enough of every material of recipes 29 and 48, an index 255 and one past 26.
    CMsg materials(CActiveDegreeDlg::kMsgMaterials);
    // Pairs of material index and amount. {25, 6} meets recipe 48 exactly. Valid indices are 0 to
    // 26, so the 99 pieces given for 255 and 40 must be skipped without touching a slot or raising
    // the result.
    const std::vector<std::pair<uint8_t, uint8_t>> counts = {{0, 20}, {5, 5}, {9, 10}, {10, 15}, {25, 6}, {255, 99}, {40, 99}};
    materials.Write(uint8_t(0)).Write(uint8_t(counts.size()));
    for (const auto& [index, count] : counts)
        materials.Write(index).Write(count);
    Deliver(materials);
    EXPECT_EQ(dlg->GetMakeable(), 2);
    EXPECT_EQ(Text("MsgBoxInfo7"), "您有2件物品可以进行合成");
}

// The reminder bar is hidden by the dialog; where a layout shows it with a range, a press of the
// mouse on its track redraws the level.
TEST_F(ActiveDegree, APressOnTheReminderBarRedrawsTheLevel)
{
    Open();
    Deliver(Progress(uint32_t(LevelThreshold(197)) + 5, 190, -1, "Final"));
    auto* bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(fx.Ctl("MsgInfoScroll"));
    ASSERT_NE(bar, nullptr);
    bar->SetVisible(true);
    bar->SetRange(0, 4);
    fx.ui->Update();
    auto* level = dynamic_cast<Ctl2D::CCtlLabel*>(fx.Ctl("Level"));
    ASSERT_NE(level, nullptr);
    // Emptying the label first means that "S4" can only come from the redraw caused by the bar,
    // not from the earlier progress message.
    level->SetText("");
    testsupport::PageScrollBarForward(*fx.ui, *bar);
    fx.ui->Update();
    EXPECT_EQ(bar->GetPos(), 1);
    EXPECT_EQ(Text("Level"), "S4");
}

TEST_F(ActiveDegree, ButtonsByState)
{
    // State 16 is the case that depends on the hall: hall 4 enables six reminders and shopping,
    // hall 1 enables none.
    const struct {
        int state, hall;
        std::vector<int> enabled;
        bool shopping;
    } cases[] = {
        {6, 0, {3, 4, 6, 7}, false},      {16, 4, {1, 2, 4, 5, 6, 7}, true}, {16, 1, {}, false},
        {15, 0, {3, 4, 5, 6}, true},      {26, 0, {3, 4, 5, 6}, true},       {3, 0, {}, false},
    };
    for (const auto& c : cases) {
        // Reset for each case, so a true left by the case before cannot pass for this one's
        // answer.
        bool shopping = false;
        EXPECT_EQ(CActiveDegreeDlg::RemindersOfState(c.state, c.hall, &shopping), c.enabled) << c.state;
        EXPECT_EQ(shopping, c.shopping) << c.state;
    }
    Open();
    for (int n = 1; n <= 8; ++n)
        EXPECT_FALSE(Enabled(("MsgBoxBtn" + std::to_string(n)).c_str())) << "state 0 enables none";
    // These two buttons are hidden after creation and MsgBoxBtn4 is disabled in state 0, yet the
    // clicks register: Click exercises the handlers whatever the button's current state. The
    // m_requests index is the number in the button's name.
    Click("MatchReq");
    Click("GoShopping");
    EXPECT_EQ(dlg->m_matchReq, 1);
    EXPECT_EQ(dlg->m_goShopping, 1);
    Click("MsgBoxBtn4");
    EXPECT_EQ(dlg->m_requests[4], 1);
    Click("PkStar");
    EXPECT_TRUE(dlg->IsClosed());
    EXPECT_EQ(CountSent(1009), 1u);
}

TEST_F(ActiveDegree, CountdownAndPollingOnTheClock)
{
    Open();
    // Drops the requests sent by Open, so the counts below start from zero.
    net->m_sent.clear();
    CMsg countdown(CActiveDegreeDlg::kMsgCountdown);
    // The body is a 0, the stage and the seconds. The seconds arrive negative here and are used by
    // magnitude, so -65 runs as 65.
    countdown.Write(int32_t(0)).Write(uint8_t(3)).Write(int32_t(-65));
    Deliver(countdown);
    EXPECT_EQ(CountSent(59002), 1u) << "a new stage asks for the sale again";
    dlg->Run();
    EXPECT_EQ(dlg->GetSecondsLeft(), 65u);
    EXPECT_EQ(Text("Time"), "00:01:05");
    // After 64 seconds 1 is left, and polls have gone out at 15, 30, 45 and 60 seconds, which
    // makes four.
    for (int s = 0; s < 64; ++s) {
        Advance(1000);
        dlg->Run();
    }
    EXPECT_EQ(dlg->GetSecondsLeft(), 1u);
    EXPECT_EQ(CountSent(59004), 4u) << "every 15 s";
    Advance(1000);
    dlg->Run();
    EXPECT_EQ(dlg->GetSecondsLeft(), 0u);
    EXPECT_EQ(CountSent(59004), 5u) << "the run-out asks once";
    // This is second 75, a multiple of 15. The extra request at second 65 therefore did not
    // restart the polling interval; otherwise the next one would be due at 80.
    Advance(10000);
    dlg->Run();
    EXPECT_EQ(CountSent(59004), 6u);
    Deliver(countdown);
    EXPECT_EQ(CountSent(59002), 1u) << "the same stage asks nothing";
    CMsg end(CActiveDegreeDlg::kMsgCountdown);
    // Stage 8 comes without a seconds value, and the remaining time must then read 0.
    end.Write(int32_t(0)).Write(uint8_t(8));
    Deliver(end);
    EXPECT_EQ(dlg->GetSecondsLeft(), 0u);
}

TEST_F(ActiveDegree, FlashSaleFromTheCatalogue)
{
    // Stands in for the item catalogue: id 0 is unknown, id 7 exists with price 0, and other ids
    // cost 200.
    PopupLinks().findCatalogOffer = [](uint32_t id, SCatalogOffer& offer) {
        if (id == 0)
            return false;
        offer.itemId = id;
        offer.price = id == 7 ? 0 : 200;
        return true;
    };
    Open();
    auto sale = [](uint32_t item, uint32_t price) {
        CMsg msg(CActiveDegreeDlg::kMsgSale);
        // After the leading 0 and the byte 2 come the item id, the piece count 9, two zeros, the
        // sale price and four more zeros.
        msg.Write(int32_t(0)).Write(uint8_t(2)).Write(item).Write(uint32_t(9)).Write(uint32_t(0)).Write(uint32_t(0));
        msg.Write(price);
        for (int i = 0; i < 4; ++i)
            msg.Write(uint32_t(0));
        return msg;
    };
    Deliver(sale(5, 150));
    EXPECT_TRUE(dlg->HasSale());
    auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(fx.Ctl("Shopping"));
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->m_nItemId, 5) << "the panel's avatar show shows the sale's item";
    EXPECT_EQ(Text("Rob"), "150M");
    EXPECT_EQ(Text("Original"), "200M");
    // 150 of 200 is 0.75, written in tenths as 7.5; the saving is 200 - 150 = 50.
    EXPECT_EQ(Text("discount"), "7.5折");
    EXPECT_EQ(Text("Save"), "50");
    EXPECT_EQ(Text("Piece"), "9");
    Deliver(sale(0, 99)); // not in the catalogue: the panel keeps its content
    EXPECT_EQ(Text("Rob"), "150M");
    EXPECT_EQ(show->m_nItemId, 5);
    // With a catalogue price of 0 there is no ratio to form, so the text from the first sale must
    // be cleared rather than left standing.
    Deliver(sale(7, 99)); // a catalogue price of 0 shows no discount
    EXPECT_EQ(Text("discount"), "");
    // With sale data the tip pages run through three pages.
    for (int page : {2, 3, 1}) {
        Advance(5000);
        dlg->Run();
        EXPECT_TRUE(Enabled("Btn3"));
        auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(fx.Ctl(("Btn" + std::to_string(page)).c_str()));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->GetCheck()) << page;
    }
    // PopupLinks returns shared state; putting the defaults back keeps this catalogue out of later
    // tests.
    PopupLinks() = SPopupLinks{};
}

TEST_F(ActiveDegree, ClosingDialogMakerChoosesByState)
{
    // The maker returns a raw pointer that the caller owns, hence the unique_ptr around each
    // result.
    std::unique_ptr<IStateDialog> quit(MakeClosingDialog(true));
    EXPECT_NE(dynamic_cast<CQuitDlg*>(quit.get()), nullptr);
    std::unique_ptr<IStateDialog> exit(MakeClosingDialog(false));
    EXPECT_NE(dynamic_cast<CActiveDegreeDlg*>(exit.get()), nullptr);
}

} // namespace
