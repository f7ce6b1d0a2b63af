// The recording studio driven as a person does, on the starter layouts: clicks through the UI
// manager, the server's replies read by the dialog's own handlers, request bytes written by hand;
// the company table and the shelves held by an agency screen that is never started; the
// countdowns on the test's clock.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/superstar/SuperStarCompany.h"
#include "data/superstar/SuperStarData.h"
#include "dialog/events/EventDlgFixture.h"
#include "dialog/superstar/SpeedUpPanel.h"
#include "dialog/superstar/SuperStarManufactureDlg.h"
#include "net/Msg.h"
#include "state/superstar/StarAgencyTimers.h"
#include "state/superstar/StateSuperStar.h"
#include "support/starter/SuperStarAcademyStarter.h"
#include "support/starter/SuperStarStudioStarter.h"
#include "system/services/TimerTable.h"

namespace manufacture_dlg_test {

using Bytes = std::vector<uint8_t>;
using D = CSuperStarManufactureDlg;
using LobbyDlgTest::I32;

// Builds a message body by appending each value with I32 in the order given. Replies fed to the
// dialog and requests expected from it are both written this way, so the order of the values is
// the layout being tested.
Bytes Fields(std::initializer_list<int32_t> values)
{
    Bytes b;
    for (int32_t v : values)
        I32(b, v);
    return b;
}

// One row of test data for Star(). The states used here are 0 idle, 1 studying, 2 producing and 3
// in a show; the three stocks default to 0, so {"idle", 5, 0} is a star holding no products.
struct SStar {
    const char* name;
    int32_t id, state;
    int32_t records = 0, films = 0, magazines = 0;
};

class ManufactureDlgTest : public EventDlgTest::EventDlg {
protected:
    void SetUp() override
    {
        // The base fixture comes first: the layout files below are written into its working
        // folder, and LoadPics can find them only once they are there.
        EventDlg::SetUp();
        testsupport::WriteAcademyFiles(m_cwd.Path());
        testsupport::WriteStudioFiles(m_cwd.Path());
        SetCurrentPackage("Datas\\UI.bin");
        for (const char* folder : {"SuperStarDialog\\ManufactureDlg\\", "SuperStarDialog\\SpeedUpDlg\\"})
            ASSERT_TRUE(m_pics.LoadPics(folder, 0)) << folder;
        ResetCurrentPackage();
        // The groups must exist before a test puts a countdown into D::kGroupProduction or an
        // accepted production starts one.
        staragency::CreateTimerGroups(m_timers);
        // Company level 2: shelves of 200, 20 products a half hour.
        const std::string table = "1 100 110 10 2 200\r\n2 200 120 20 3 400\r\n";
        m_state.GetCompanyTable().Parse(table.data(), table.size());
        auto record = std::make_unique<CompanyRecord>();
        std::snprintf(record->name, sizeof record->name, "%s", "ab");
        record->level = 2;
        // Enough for every production in these tests; the accepted one checks the balance against
        // this 5000.
        record->starCoins = 5000;
        m_company.SetCompany(std::move(record));
        // Technologies 0-2 lower the costs (films by 10 %), 4 raises the output, 5 the shelves.
        for (const char* text : {"0", "10", "0", "0", "0", "0"})
            m_company.AddTechnology(std::string(text), 0, std::nullopt);
        // One free shelf by default, so a star without stock can produce without a question. Tests
        // about missing shelves call Shelves again.
        Shelves(1);
    }
    // `count` empty shelves (none: no shelf is free).
    void Shelves(int32_t count)
    {
        // The body is the count, then four values for each shelf, the first being its index.
        // Shelves(0) sends the count alone. It goes through ReadShelves, so the state is filled
        // from message bytes and not set by hand.
        Bytes body = Fields({count});
        for (int32_t i = 0; i < count; ++i)
            for (int32_t v : {i, 0, 1, 1})
                I32(body, v);
        CMsg msg(63036, body.data(), body.size());
        m_state.ReadShelves(msg);
    }
    // Adds a level 3 star to company "ab", the name SetUp gives the company. Stocks and attributes
    // are indexed by product kind from 1: records, films, magazines. The film value 12.7 has a
    // fraction on purpose, as the cost test relies on it being cut to 12.
    SuperStarInfo* Star(const SStar& s)
    {
        auto star = std::make_unique<SuperStarInfo>();
        std::snprintf(star->name, sizeof star->name, "%s", s.name);
        star->id = s.id;
        star->state = s.state;
        star->level = 3;
        star->shelfStock[1] = s.records;
        star->shelfStock[2] = s.films;
        star->shelfStock[3] = s.magazines;
        star->attributes[1] = 5.0f;
        star->attributes[2] = 12.7f;
        star->attributes[3] = 2.0f;
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards. It
        // lets a test set the production fields of the star that the data now holds; get a new one
        // after ClearStars.
        SuperStarInfo* kept = star.get();
        m_data.AddStar("ab", std::move(star));
        return kept;
    }
    // Stars are added before the dialog opens, so its first list already has them. An empty list
    // opens the studio with only the stars the test added itself through Star().
    D* OpenStudio(std::initializer_list<SStar> stars)
    {
        for (const SStar& s : stars)
            Star(s);
        return Open<D>(&m_state);
    }
    Ctl2D::CCtlReportList* List(const char* name) { return dynamic_cast<Ctl2D::CCtlReportList*>(Ctl(name)); }
    // Gives an empty string when the list is missing, so a check for "" alone does not prove that
    // the list is there.
    std::string Cell(int row, int column)
    {
        std::string text;
        if (Ctl2D::CCtlReportList* l = List("StarList"))
            l->GetItemText(row, column, text);
        return text;
    }
    // `position` is the row on the visible page, not the index of the star: on the second page
    // position 0 belongs to the ninth star. Null when the group is not a combo button.
    Ctl2D::CCtlButton* RowButton(const char* group, int position)
    {
        auto* buttons = dynamic_cast<Ctl2D::CCtlComboButton*>(Ctl(group));
        return buttons ? buttons->GetChild(position) : nullptr;
    }
    // Button `position` of a row-button group, as a person clicks it.
    void PressRowButton(const char* group, int position)
    {
        Ctl2D::CCtlButton* button = RowButton(group, position);
        ASSERT_NE(button, nullptr) << group << position;
        // The rectangle is relative to the parent control, so it is turned into screen coordinates
        // before the click goes to its centre through the UI manager.
        Ctl2D::SRectI r = button->m_localRect;
        button->LocalToScreen(&r);
        ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    // A missing button counts as not shown, the same as a hidden one.
    bool RowButtonShown(const char* group, int position)
    {
        Ctl2D::CCtlButton* button = RowButton(group, position);
        return button && button->IsVisible();
    }
    // The drop-down opened and its row `row` chosen.
    void ChooseHours(int row)
    {
        Press("Dropdown");
        ASSERT_TRUE(Visible("ProduceTimeList"));
        PressRow("ProduceTimeList", row, testsupport::kStudioTimeRowH, 30);
    }
    void Yes()
    {
        Click("Dialog-Yes");
        Frames(300);
    }

    // Driven by the fixture's clock, which belongs to the base class and so is built before this
    // member and destroyed after it.
    CTimerTable m_timers{&m_clock};
    CSuperStarData m_data;
    CSuperStarCompany m_company;
    CStateSuperStar m_state;
};

TEST_F(ManufactureDlgTest, TheListShowsProducingThenIdleThenStudyingThenShowStars)
{
    // The producing star needs both this countdown, found by company name and star id, and its own
    // fields below. The time left comes from the table, while the speed-up button depends on the
    // star's countdownSeconds.
    m_timers.AddCountdown(D::kGroupProduction, new staragency::StarProductionKey("ab", 4), 600);
    SuperStarInfo* busy = Star({"busy", 4, 2, 1, 2, 3});
    busy->productKind = 2;
    busy->productionMinutes = 30;
    busy->output = 40;
    busy->countdownSeconds = 600;
    OpenStudio({{"idle", 1, 0}, {"learn", 2, 1}, {"show", 3, 3}});
    ASSERT_EQ(List("StarList")->GetRowCount(), 4);
    // Columns 0 to 5 are the name, level, state and the stocks of records, films and magazines. A
    // star in a show has the untranslated word "show" as its state.
    const std::vector<std::vector<std::string>> rows = {
        {"busy", "Lv.3", "录制", "1", "2", "3"},
        {"idle", "Lv.3", "空闲", "0", "0", "0"},
        {"learn", "Lv.3", "学习", "0", "0", "0"},
        {"show", "Lv.3", "show", "0", "0", "0"},
    };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(Cell(r, c), rows[size_t(r)][size_t(c)]) << r << "," << c;
    // A studying star gets dashes in the time and amount columns, and the leading spaces are part
    // of the text. An idle star's time cell stays empty.
    EXPECT_EQ(Cell(2, 7), "---        ---");
    EXPECT_EQ(Cell(2, 8), "            ---");
    EXPECT_EQ(Cell(1, 7), "");
    EXPECT_EQ(Text("Page"), "1");
    EXPECT_FALSE(Enabled("Previous"));
    EXPECT_FALSE(Enabled("Next"));
    EXPECT_FALSE(Visible("WinSettingDlg"));
    // Only the idle star has product buttons; the producing one its speed-up and bar.
    for (const char* group : {"Record", "Film", "Magazine"}) {
        EXPECT_FALSE(RowButtonShown(group, 0)) << group;
        EXPECT_TRUE(RowButtonShown(group, 1)) << group;
        EXPECT_FALSE(RowButtonShown(group, 2)) << group;
    }
    EXPECT_TRUE(RowButtonShown("SpeedUp", 0));
    EXPECT_FALSE(RowButtonShown("SpeedUp", 1));
    EXPECT_TRUE(Visible("Progress0"));
    EXPECT_FALSE(Visible("Progress1"));
    EXPECT_FALSE(Visible("Progress4"));
    // The eight durations.
    EXPECT_EQ(List("ProduceTimeList")->GetRowCount(), 8);
    for (int r = 0; r < 8; ++r) {
        std::string text;
        List("ProduceTimeList")->GetItemText(r, 0, text);
        // Even rows end in .5 and odd ones in .0: row 0 gives 0 + 1 - 1 = 0, "0.5"; row 1 gives
        // "1.0"; row 7 gives 3 + 1 = 4, "4.0".
        EXPECT_EQ(text, std::to_string(r / 2 + 1 - (r % 2 == 0)) + (r % 2 == 0 ? ".5" : ".0") + " 小时") << r;
    }
}

TEST_F(ManufactureDlgTest, TheProducedAmountAndTheBarFollowTheCountdown)
{
    struct SCase {
        int32_t minutes;
        uint32_t left;
        const char* time;
        const char* made;
        int32_t pos, max;
    };
    // Of 40 products over an hour; a production of no length has made everything.
    const SCase cases[] = {
        {60, 0, "未收获", "+40", 3600, 3600},
        {60, 1800, "00:29:59", "+20", 1801, 3600},
        {0, 100, "00:01:39", "+40", 1, 1},
    };
    for (const SCase& c : cases) {
        // Stars and countdowns of the round before are dropped, because each round uses star 7
        // again and its old countdown would be found under the same key.
        m_data.ClearStars();
        m_timers.ResetGroup(D::kGroupProduction);
        if (c.left)
            m_timers.AddCountdown(D::kGroupProduction, new staragency::StarProductionKey("ab", 7), c.left);
        SuperStarInfo* star = Star({"rec", 7, 2});
        star->productKind = 1;
        star->productionMinutes = c.minutes;
        star->output = 40;
        Open<D>(&m_state);
        // Lets the dialog refresh and the clock pass the starting second, which is why 1800 reads
        // as 00:29:59.
        Frames(20);
        EXPECT_EQ(Cell(0, 7), c.time) << c.minutes << " " << c.left;
        EXPECT_EQ(Cell(0, 8), c.made) << c.minutes << " " << c.left;
        auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl("Progress0"));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetMaximum(), c.max);
        // The position moves with the clock, so one second of difference is accepted.
        EXPECT_NEAR(bar->GetPos(), c.pos, 1) << c.minutes << " " << c.left;
        // The countdown of the star's own seconds 0: no speed-up.
        EXPECT_FALSE(RowButtonShown("SpeedUp", 0));
        Close();
    }
}

TEST_F(ManufactureDlgTest, TheFirstAndLastDurationsSendHalfAnHourAndFourHours)
{
    struct SCase {
        int row;
        int32_t minutes;
        const char* shown;
        const char* output;
    };
    // The output is 20 for each half hour: 1 x 20 = 20 and 8 x 20 = 160. The star's 3 records plus
    // 160 stay below the shelf limit of 200, so no question comes up.
    const SCase cases[] = {{0, 30, "0.5 小时", "20"}, {7, 240, "4.0 小时", "160"}};
    D* dlg = OpenStudio({{"idle", 5, 0, 3}});
    for (const SCase& c : cases) {
        PressRowButton("Record", 0);
        ASSERT_TRUE(Visible("WinSettingDlg"));
        // The main window is locked while the settings are open, so no other row can be chosen
        // under them.
        EXPECT_FALSE(Enabled("WinManufactureDlg"));
        EXPECT_EQ(dlg->GetProductKind(), 1);
        ChooseHours(c.row);
        EXPECT_EQ(Text("ProduceTime"), c.shown);
        EXPECT_EQ(Text("ProduceOutput"), c.output);
        Press("SettingEnter");
        EXPECT_FALSE(Visible("WinSettingDlg"));
        EXPECT_FALSE(Enabled("WinManufactureDlg")); // locked until the reply
        ASSERT_FALSE(Sent(D::kMsgProduce).empty());
        // The request is the star's id, the product kind (1 for a record) and the length in
        // minutes, not the row.
        EXPECT_EQ(Sent(D::kMsgProduce).back(), Fields({5, 1, c.minutes})) << c.row;
        // A refusal keeps the star idle, so the second case can use the same star and the same
        // open dialog. The lock ends once the notice has been closed.
        Answer(D::kMsgProduceAck, Fields({3}));
        EXPECT_EQ(NoticeText(), "非空闲不能生产");
        Click("Dialog-Close");
        Frames(100);
        EXPECT_TRUE(Enabled("WinManufactureDlg"));
    }
}

TEST_F(ManufactureDlgTest, TheCostAndProfitOfATwoAndAHalfHourFilm)
{
    OpenStudio({{"idle", 5, 0}});
    PressRowButton("Film", 0);
    ChooseHours(4);
    EXPECT_EQ(Text("ProduceTime"), "2.5 小时");
    // 5 half hours x 20 x (100 + 0) / 100 = 100 films; the film value 12.7 counts as 12:
    // (100 - 10) x 12 x 100 / 100 = 1080 star coins; each sells for 12 x 1.4 + 0.5 -> 17.
    EXPECT_EQ(Text("ProduceOutput"), "100");
    EXPECT_EQ(Text("ProduceCost"), "1080星币");
    EXPECT_EQ(Text("ProduceProfit"), "1700星币");
    // Cancelling sends nothing, so there is no reply to wait for and the main window is unlocked
    // at once.
    Press("SettingCancel");
    EXPECT_FALSE(Visible("WinSettingDlg"));
    EXPECT_TRUE(Enabled("WinManufactureDlg"));
    EXPECT_TRUE(Sent(D::kMsgProduce).empty());
}

TEST_F(ManufactureDlgTest, AStarWithStockIsNeverRefusedForAMissingShelf)
{
    struct SCase {
        int32_t freeShelves;
        int32_t stock;
        const char* question; // null: sent at once
    };
    // Shelves hold 200 of a product; two hours make 80.
    const SCase cases[] = {
        {0, 5, nullptr},
        {0, 150, D::kAskNoSpace},
        {0, 0, D::kAskNoShelf},
        {1, 0, nullptr},
    };
    for (const SCase& c : cases) {
        m_data.ClearStars();
        Shelves(c.freeShelves);
        OpenStudio({{"idle", 5, 0, c.stock}});
        // Sent keeps the requests of earlier cases, so each case compares with the count before
        // it.
        const size_t before = Sent(D::kMsgProduce).size();
        PressRowButton("Record", 0);
        ChooseHours(3);
        Press("SettingEnter");
        if (c.question) {
            EXPECT_EQ(NoticeText(), c.question) << c.stock;
            // While the question is open nothing has been sent; only the yes sends the request.
            EXPECT_EQ(Sent(D::kMsgProduce).size(), before);
            Yes();
        }
        ASSERT_EQ(Sent(D::kMsgProduce).size(), before + 1) << c.stock;
        EXPECT_EQ(Sent(D::kMsgProduce).back(), Fields({5, 1, 120}));
        Close();
    }
}

TEST_F(ManufactureDlgTest, HiddenButtonsDoNothingButAHiddenMagazineActsAsTheSpeedUp)
{
    m_timers.AddCountdown(D::kGroupProduction, new staragency::StarProductionKey("ab", 4), 1200);
    SuperStarInfo* busy = Star({"busy", 4, 2});
    busy->productKind = 3;
    busy->productionMinutes = 60;
    busy->countdownSeconds = 1200;
    D* dlg = OpenStudio({});
    for (const char* group : {"Record", "Film"}) {
        // A mouse click cannot reach a hidden button, so the group's event is raised directly. The
        // cast to ICtlInput comes before the conversion to an integer, because the address of a
        // base part can differ from that of the whole object.
        Ctl(group)->Raise(Ctl2D::kOnChildClick, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(Ctl(group))), 0);
        EXPECT_FALSE(Visible("WinSettingDlg")) << group;
        EXPECT_FALSE(Visible("SP")) << group;
    }
    // The same event on the magazine group opens the speed-up panel for the producing star in that
    // row, and not the settings window.
    Ctl("Magazine")->Raise(Ctl2D::kOnChildClick, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(Ctl("Magazine"))), 0);
    EXPECT_FALSE(Visible("WinSettingDlg"));
    EXPECT_TRUE(Visible("SP"));
    EXPECT_EQ(dlg->GetSpeedUpStar(), 4);
    // The panel's second option (ten minutes): 63088 {star, 1}, the row as chosen.
    PressRow("SP:CostList", 1, testsupport::kSpeedUpRowH, 40);
    Press("SP:SpeedUp");
    EXPECT_EQ(Sent(D::kMsgSpeedUp), std::vector<Bytes>{Fields({4, 1})});
    // Result 0 for star 4 ends the wait, and the main window can be used again.
    Answer(D::kMsgSpeedUpAck, Fields({0, 4, 0, 300}));
    EXPECT_TRUE(Enabled("WinManufactureDlg"));
}

TEST_F(ManufactureDlgTest, AnAcceptedProductionStartsTheStarsCountdownAndItsRefusalsAreSaid)
{
    OpenStudio({{"a1", 5, 0}, {"b2", 6, 0}});
    PressRowButton("Magazine", 1);
    // No duration is chosen here, so the request carries the default of 30 minutes.
    Press("SettingEnter");
    ASSERT_EQ(Sent(D::kMsgProduce), std::vector<Bytes>{Fields({6, 3, 30})});
    // The reply holds the result, star id, product kind, output, cost, minutes and seconds left.
    // The checks below follow each one: 20 made, 40 coins taken, 30 minutes, 1800 seconds on the
    // countdown.
    Answer(D::kMsgProduceAck, Fields({0, 6, 3, 20, 40, 30, 1800}));
    staragency::StarProductionKey key("ab", 6);
    // A fresh key with the same company and id finds the countdown the dialog started, so keys are
    // matched by content and not by address.
    EXPECT_EQ(m_timers.GetRemaining(D::kGroupProduction, &key), 1800u);
    EXPECT_EQ(m_company.GetCompany()->starCoins, 5000 - 40);
    const SuperStarInfo* star = m_data.FindStarById(6);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->state, 2);
    EXPECT_EQ(star->productKind, 3);
    EXPECT_EQ(star->output, 20);
    EXPECT_EQ(star->productionMinutes, 30);
    Frames(20);
    // b2 was added second and moves above the idle a1 now that it is producing.
    EXPECT_EQ(Cell(0, 0), "b2");
    EXPECT_EQ(Cell(0, 2), "录制");
    EXPECT_TRUE(RowButtonShown("SpeedUp", 0));
    EXPECT_FALSE(RowButtonShown("Record", 0));
    // Result 3 is not listed because the test of the durations covers it.
    const std::pair<int32_t, const char*> refusals[] = {
        {1, "未找到该明星"}, {2, "有产品未收获，收获了再生产"}, {4, "星币不足！"}, {5, "产品不对"}, {6, "时间不对"}, {7, "公司信息错误"},
    };
    for (const auto& [result, text] : refusals) {
        Answer(D::kMsgProduceAck, Fields({result}));
        EXPECT_EQ(NoticeText(), text) << result;
        Click("Dialog-Close");
        Frames(100);
    }
    // A short body changes nothing.
    Answer(D::kMsgProduceAck, Fields({0, 5, 1, 20}));
    // The body claims success for star 5 but ends after the output, before the cost and times.
    // Neither the star nor the coins may be touched by such a part of a reply.
    EXPECT_EQ(m_data.FindStarById(5)->state, 0);
    EXPECT_EQ(m_company.GetCompany()->starCoins, 5000 - 40);
}

TEST_F(ManufactureDlgTest, PagingMovesByAPageAndThePageLabelStays)
{
    std::vector<SStar> stars;
    static const char* names[10] = {"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9"};
    // Ids run from 20 to 29, so the id in a request tells which star was chosen.
    for (int i = 0; i < 10; ++i)
        Star({names[i], 20 + i, 0});
    Open<D>(&m_state);
    EXPECT_TRUE(Enabled("Next"));
    Press("Next");
    EXPECT_EQ(List("StarList")->GetFirstVisibleRow(), testsupport::kStudioRows);
    EXPECT_FALSE(Enabled("Next"));
    EXPECT_TRUE(Enabled("Previous"));
    EXPECT_EQ(Text("Page"), "1");
    // The second page's first row is the ninth star.
    PressRowButton("Record", 0);
    Press("SettingEnter");
    ASSERT_EQ(Sent(D::kMsgProduce).size(), 1u);
    // Button 0 of the second page is list row 8, and 20 + 8 = 28. Using the button's position
    // without the first visible row would send 20.
    EXPECT_EQ(Sent(D::kMsgProduce).back(), Fields({28, 1, 30}));
    // A refusal and its closed notice unlock the dialog, which the paging back needs.
    Answer(D::kMsgProduceAck, Fields({6}));
    Click("Dialog-Close");
    Frames(100);
    Press("Previous");
    EXPECT_EQ(List("StarList")->GetFirstVisibleRow(), 0);
    EXPECT_FALSE(Enabled("Previous"));
}

} // namespace manufacture_dlg_test
