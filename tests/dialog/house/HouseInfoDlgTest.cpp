// The shared house's information dialog on its starter layout with the garden's fixture (a
// recording network, the own player "me", a shared-house session with six pots, a person's mouse
// through the UI manager): the house answer (2081) written by hand — its base page by level and
// address, the disband buttons in and out of the shared house, the pots and the plant page, the
// badges — the two player records (2038) and the avatars, the tabs and the disband requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlTipWindow.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/house/CohabitHouseInfoDlg.h"
#include "../garden/GardenDlgFixture.h"
#include "support/PlayerMsgWriter.h"
#include "support/starter/HouseDialogsStarter.h"
#include "support/starter/LooseUIFiles.h"

namespace houseinfodlgtest {

using Bytes = std::vector<uint8_t>;
using PetInfoTest::I32;
using PetInfoTest::Str;
using PetInfoTest::U8;

// The pot number counts from 1 as it does in the message, while the dialog's SelectedPot counts
// from 0: entry pot 3 is selected pot 2.
struct SPotEntry {
    uint8_t pot, kind, stage;
    int32_t value;
};

// The house answer of a found house.
struct SHouse {
    uint8_t address = 4;
    std::string text = "note";
    std::string date = "2026-12-18";
    uint8_t level = 2;
    std::string partner = "xiaowu";
    uint8_t pending = 0;
    // 65535 stands for nobody: the cancel test shows it is refused even when the local player's
    // own id is 65535.
    int32_t requester = 65535;
    std::vector<SPotEntry> pots;
    int32_t harvest = 0;
};

// Writes the fields in the order the dialog reads them. A pot takes 11 bytes: three single bytes,
// the four-byte value and four bytes of zero. Without pots the body ends in the four-byte count
// and the four-byte harvest, which the short-answer test relies on.
Bytes HouseBody(const SHouse& h)
{
    Bytes b;
    I32(b, 0);
    // The house flag: any test that wants a found house needs it nonzero, since a zero here leaves
    // the base page empty.
    I32(b, 1);
    U8(b, h.address);
    Str(b, h.text);
    Str(b, h.date);
    U8(b, h.level);
    Str(b, h.partner);
    U8(b, h.pending);
    I32(b, h.requester);
    I32(b, int32_t(h.pots.size()));
    for (const SPotEntry& p : h.pots) {
        U8(b, p.pot);
        U8(b, p.kind);
        U8(b, p.stage);
        I32(b, p.value);
        for (int i = 0; i < 4; ++i)
            U8(b, 0);
    }
    I32(b, h.harvest);
    return b;
}

// The dialog with the shared house as the current state or not.
class CPlacedInfoDlg : public CMyCohabitHouseInfoDlg {
public:
    CPlacedInfoDlg(const std::string& name, bool inHouse) : CMyCohabitHouseInfoDlg(name), m_inHouse(inHouse) {}

protected:
    // Replaces the question about the current state, so a test can place the dialog in or out of
    // the shared house without building that state.
    bool InSharedHouse() const override { return m_inHouse; }

private:
    bool m_inHouse;
};

class HouseInfoDlg : public GardenDlgTest::GardenDlg {
protected:
    void SetUp() override
    {
        GardenDlg::SetUp();
        testsupport::WriteLooseUIMember(m_cwd.Path(), testsupport::kHouseInfoLayoutMember,
                                        testsupport::HouseInfoDlgLayout().data(), testsupport::HouseInfoDlgLayout().size());
        ASSERT_TRUE(testsupport::WritePictureList(m_cwd.Path(), testsupport::HouseDialogPictures()));
        // The pictures are looked up in the current package, so it is set just for the load and
        // put back at once; the list written above must be there by then.
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics("CohabitDlg\\", 0));
        ResetCurrentPackage();
        // The own id decides who may cancel a disband; the cancel test compares it with the
        // answer's requester.
        m_players.m_ownId = 77;
    }
    // Opens a fresh dialog and keeps a plain pointer to it, which is good until m_open is given
    // another dialog. A test that calls this twice must not use the pointer from the first call.
    CMyCohabitHouseInfoDlg* OpenInfo(const std::string& name = "me", bool inHouse = true)
    {
        m_dlg = GardenDlg::Open(new CPlacedInfoDlg(name, inHouse));
        // Tip("planttip") needs a tip window to read from, so one is attached when the control has
        // none yet.
        if (Ctl2D::CCtlBase* tip = Ctl("planttip"); tip && !tip->m_tipWnd) {
            auto* window = new Ctl2D::CCtlTipWindow;
            const Ctl2D::SRectI rect{0, 0, 100, 20};
            window->Create("", &rect, nullptr);
            tip->SetTipWindow(window);
        }
        return m_dlg;
    }
    // Hands the body straight to the dialog's handler, so nothing passes through the fake network
    // and its record holds only what the dialog itself sends.
    void Deliver(uint16_t id, const Bytes& body)
    {
        CMsg msg(id, body.data(), body.size());
        m_dlg->OnNetMsg(&msg);
    }
    void DeliverCard(const std::string& name, uint8_t sex)
    {
        SPlayerCardSpec spec;
        spec.name = name;
        spec.sex = sex;
        CMsg msg = MakePlayerCard(spec);
        m_dlg->OnNetMsg(&msg);
    }
    bool Pushed(const char* name)
    {
        auto* button = dynamic_cast<Ctl2D::CCtlButton*>(Ctl(name));
        // A name that belongs to no button also gives false.
        return button && button->m_pushed;
    }
    // The only pot view shown (1-based), 0 none, -1 more than one.
    int ShownView()
    {
        int shown = 0;
        for (int i = 1; i <= 6; ++i)
            if (Visible(("Show" + std::to_string(i)).c_str()))
                shown = shown ? -1 : i;
        return shown;
    }
    // The body of a request that carries just a name, as 2080 and 2037 do: a two-byte length, low
    // byte first, and then the characters.
    static Bytes Name(const std::string& name)
    {
        Bytes b;
        Str(b, name);
        return b;
    }

    CMyCohabitHouseInfoDlg* m_dlg = nullptr; // owned by m_open
};

TEST_F(HouseInfoDlg, OpeningAsksForTheHouseByTheNameCutTo16Bytes)
{
    OpenInfo("abcdefghijklmnopqrst");
    // The open run sent 2080 before the fixture cleared its record: build a second one.
    m_open.reset(new CPlacedInfoDlg("abcdefghijklmnopqrst", true));
    // The request leaves on the first run and not in the constructor, so the dialog has to run
    // before the record is read.
    m_open->Run();
    ASSERT_EQ(Sent(2080).size(), 1u);
    // The name has 20 letters, a to t. The length says 16 and the letters end at p, so the cut is
    // made before the length is written.
    EXPECT_EQ(Sent(2080)[0], (Bytes{16, 0, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p'}));
    EXPECT_EQ(FlagOf(2080), 1);
    // The local player's house by the constructor without a name.
    m_open.reset(new CMyCohabitHouseInfoDlg);
    // Drops the named dialog's 2080, so that the single one counted below is from the dialog built
    // without a name.
    m_net->m_sent.clear();
    m_open->Run();
    ASSERT_EQ(Sent(2080).size(), 1u);
    EXPECT_EQ(Sent(2080)[0], Name("me"));
}

TEST_F(HouseInfoDlg, TheBasePageShowsLevelTwoAtAddressFourAndAsksForTheShownRecord)
{
    OpenInfo("me");
    SHouse h;
    h.partner = "\xD0\xA1\xCE\xE8\xD0\xA1\xCE\xE8\xD0\xA1\xCE\xE8\xD0\xA1\xCE\xE8"; // 16 bytes: shown whole
    Deliver(2081, HouseBody(h));
    EXPECT_EQ(Text("RoomLv"), "别墅");
    EXPECT_EQ(Text("Exp"), "10%");
    EXPECT_EQ(Text("Address"), "彩虹岛");
    EXPECT_EQ(Text("Time"), "2026-12-18");
    EXPECT_EQ(Text("UserName2"), "me");
    EXPECT_EQ(Text("UserName1"), h.partner);
    EXPECT_FALSE(Visible("InfoPic_1"));
    EXPECT_TRUE(Visible("InfoPic_2"));
    EXPECT_FALSE(Visible("InfoPic_3"));
    // Only the shown player's record is asked for at this point; the partner's request waits until
    // that record has come.
    ASSERT_EQ(Sent(2037).size(), 1u);
    EXPECT_EQ(Sent(2037)[0], Name("me"));
    EXPECT_EQ(FlagOf(2037), 0);
    // Pot count 0: the plant tab is disabled.
    EXPECT_FALSE(Enabled("PlantInfo"));
    EXPECT_EQ(m_dlg->House().level, 2);
}

TEST_F(HouseInfoDlg, TheDisbandButtonsShowOnlyInTheSharedHouseByThePendingByte)
{
    struct SCase {
        bool inHouse;
        uint8_t pending;
        bool disband, cancel;
    };
    // The place decides whether a button shows at all and the pending byte which of the two: 0
    // offers the disband, 1 its cancel. Outside the house both stay hidden for either byte.
    const SCase cases[] = {{true, 0, true, false}, {true, 1, false, true}, {false, 1, false, false}, {false, 0, false, false}};
    for (const SCase& c : cases) {
        OpenInfo("me", c.inHouse);
        SHouse h;
        h.pending = c.pending;
        Deliver(2081, HouseBody(h));
        EXPECT_EQ(Visible("disband"), c.disband) << c.inHouse << " " << int(c.pending);
        EXPECT_EQ(Visible("CHI_CancleDis"), c.cancel) << c.inHouse << " " << int(c.pending);
        if (c.disband)
            EXPECT_TRUE(Enabled("disband"));
        if (c.cancel)
            EXPECT_TRUE(Enabled("CHI_CancleDis"));
    }
}

TEST_F(HouseInfoDlg, ARefusedOrShortAnswerAndAHouseFlagOfZeroLeaveTheBasePage)
{
    OpenInfo("me");
    Bytes refused;
    I32(refused, -1);
    // A result of -1 ends the answer, and no field follows it.
    Deliver(2081, refused);
    Bytes short_ = HouseBody(SHouse{});
    // Two of the harvest total's four bytes are missing. Level and partner are still whole in the
    // body, yet must not appear: an answer is shown only after all of it could be read.
    short_.resize(short_.size() - 2);
    Deliver(2081, short_);
    Bytes none;
    // Result 0 with house flag 0 is a good answer about a player without a house.
    I32(none, 0);
    I32(none, 0);
    Deliver(2081, none);
    EXPECT_EQ(Text("RoomLv"), "");
    EXPECT_EQ(Text("UserName1"), "");
    EXPECT_TRUE(Sent(2037).empty());
    for (const char* pic : {"InfoPic_1", "InfoPic_2", "InfoPic_3"})
        EXPECT_FALSE(Visible(pic)) << pic;
    // A count larger than the body changes nothing either.
    SHouse big;
    Bytes b = HouseBody(big);
    // The count sits eight bytes before the end, in front of the harvest total. It now claims 64
    // pots, or 704 bytes, where only four bytes are left.
    b[b.size() - 8] = 0x40; // the pot count's low byte
    Deliver(2081, b);
    EXPECT_EQ(Text("RoomLv"), "");
}

TEST_F(HouseInfoDlg, TheSecondRecordShowsBothAvatarsAndAFailedFirstOneCloses)
{
    OpenInfo("me");
    SHouse h;
    h.partner = "xiaowu";
    Deliver(2081, HouseBody(h));
    // The house answer has already sent a 2037 for "me". It is cleared together with its flag, so
    // that the one found below can only be the partner's.
    m_net->m_sent.clear();
    m_net->m_flags.clear();
    DeliverCard("me", 1);
    ASSERT_EQ(Sent(2037).size(), 1u);
    EXPECT_EQ(Sent(2037)[0], Name("xiaowu"));
    EXPECT_EQ(FlagOf(2037), 1);
    auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl("AvatarShow"));
    ASSERT_NE(show, nullptr);
    // One record is not enough for the avatars; the count must reach two, the second being the
    // partner's.
    EXPECT_EQ(m_dlg->RecordsReceived(), 1);
    DeliverCard("xiaowu", 0);
    EXPECT_TRUE(show->IsVisible());
    EXPECT_STREQ(m_dlg->ShownRecord().m_name, "me");
    EXPECT_STREQ(m_dlg->PartnerRecord().m_name, "xiaowu");
    for (int slot : {8, 17, 18})
        EXPECT_EQ(m_dlg->PartnerRecord().m_wornItems[slot], 0) << slot;

    // The same start again in a new dialog, this time with the first record failing: the partner
    // must then not be asked for at all.
    OpenInfo("me");
    Deliver(2081, HouseBody(h));
    m_net->m_sent.clear();
    Bytes failed;
    I32(failed, -1);
    Deliver(2038, failed);
    EXPECT_EQ(NoticeText(), "读取用户信息失败");
    EXPECT_TRUE(Sent(2037).empty());
    // The notice is up at once, while the closing is checked after the dialog has had time to run.
    Steps(1500);
    EXPECT_TRUE(m_open->IsClosed());
}

TEST_F(HouseInfoDlg, DisbandAndItsCancelAreTakenOnceAndOnlyTheRequesterMayCancel)
{
    OpenInfo("me");
    Deliver(2081, HouseBody(SHouse{}));
    Press("disband");
    Steps(1500);
    EXPECT_TRUE(m_open->IsClosed());
    // Taking a request also clears it, so the second call gives false. The dialog is closed but
    // still owned by m_open, which is why it can still be asked.
    EXPECT_TRUE(m_dlg->TakeDisbandRequest());
    EXPECT_FALSE(m_dlg->TakeDisbandRequest());
    EXPECT_FALSE(m_dlg->TakeCancelDisbandRequest());

    struct SCase {
        int32_t requester;
        bool cancels;
    };
    for (const SCase& c : {SCase{77, true}, SCase{78, false}, SCase{65535, false}}) {
        // For requester 65535 the own id is made 65535 too. The ids then match, so the refusal can
        // only come from the value itself and not from the comparison.
        m_players.m_ownId = c.requester == 65535 ? 65535 : 77;
        OpenInfo("me");
        SHouse h;
        h.pending = 1;
        h.requester = c.requester;
        Deliver(2081, HouseBody(h));
        Press("CHI_CancleDis");
        Steps(1500);
        // A refused cancel leaves the dialog open and records nothing to take; the notice is the
        // only effect.
        EXPECT_EQ(m_open->IsClosed(), c.cancels) << c.requester;
        EXPECT_EQ(m_dlg->TakeCancelDisbandRequest(), c.cancels) << c.requester;
        if (!c.cancels)
            EXPECT_EQ(NoticeText(), "对不起，只有提出解散要求的玩家才能恢复爱的小屋");
    }
}

TEST_F(HouseInfoDlg, TheTabsSwitchThePagesTheAvatarsAndTheLevelPicture)
{
    OpenInfo("me");
    SHouse h;
    h.level = 3;
    // At least one planted pot is needed, as the plant tab is disabled without any and the press
    // would do nothing.
    h.pots = {{1, 1, 2, 50}};
    Deliver(2081, HouseBody(h));
    EXPECT_TRUE(Pushed("BaseInfo"));
    // The baby tab looks pushed from the start and is disabled, so the Pushed checks below leave
    // it out.
    EXPECT_TRUE(Pushed("BabyInfo"));
    EXPECT_FALSE(Enabled("BabyInfo"));
    Press("PlantInfo");
    EXPECT_TRUE(Visible("HousePlantInfo"));
    EXPECT_FALSE(Visible("HouseBase"));
    EXPECT_FALSE(Visible("AvatarShow"));
    // The avatars and the level picture have to be hidden by the tab as well as the base page, and
    // they must come back with it.
    EXPECT_FALSE(Visible("InfoPic_3"));
    EXPECT_TRUE(Pushed("PlantInfo"));
    EXPECT_FALSE(Pushed("BaseInfo"));
    Press("BaseInfo");
    EXPECT_TRUE(Visible("HouseBase"));
    EXPECT_FALSE(Visible("HousePlantInfo"));
    EXPECT_TRUE(Visible("AvatarShow"));
    EXPECT_TRUE(Visible("InfoPic_3"));
    EXPECT_TRUE(Pushed("BaseInfo"));
    EXPECT_FALSE(Pushed("PlantInfo"));
}

TEST_F(HouseInfoDlg, TheArrowsStepBetweenPlantedPotsOnly)
{
    OpenInfo("me");
    SHouse h;
    h.pots = {{3, 1, 2, 10}, {5, 2, 3, 20}, {7, 4, 2, 30}}; // pot 7 is not one of the six: skipped
    Deliver(2081, HouseBody(h));
    EXPECT_TRUE(Enabled("PlantInfo"));
    // Pot 6 is the last valid one. Its kind of 0 shows that entry 7 was dropped and not pressed
    // into the nearest place.
    EXPECT_EQ(m_house.pots[6 - 1]->kind, 0);
    Press("PlantInfo");
    EXPECT_EQ(m_dlg->SelectedPot(), 2);
    EXPECT_EQ(ShownView(), 3);
    EXPECT_EQ(Text("PlantName"), garden::kHousePlantNames[0]);
    // Pots 2 and 4, counted from 0, are planted. Right from 2 passes the empty 3 and stops at 4;
    // right again passes 5, 0 and 1 and wraps to 2. Left from 2 goes through 1, 0 and 5 to 4.
    const struct {
        const char* arrow;
        int pot;
    } steps[] = {{"rightarrow", 4}, {"rightarrow", 2}, {"leftarrow", 4}, {"leftarrow", 2}};
    for (const auto& s : steps) {
        Press(s.arrow);
        EXPECT_EQ(m_dlg->SelectedPot(), s.pot) << s.arrow;
        EXPECT_EQ(ShownView(), s.pot + 1) << s.arrow;
    }
    EXPECT_EQ(Text("PlantName"), garden::kHousePlantNames[0]);

    OpenInfo("me");
    SHouse one;
    // With a single planted pot the search goes all the way round and ends where it began.
    one.pots = {{2, 5, 1, 0}};
    Deliver(2081, HouseBody(one));
    Press("PlantInfo");
    for (const char* arrow : {"rightarrow", "leftarrow"}) {
        Press(arrow);
        EXPECT_EQ(m_dlg->SelectedPot(), 1) << arrow;
    }
    // The pots emptied after the selection: the arrows look at each pot once and stay.
    m_house.ResetPots();
    // With no planted pot left, a search that only stopped at a plant would not end; the selection
    // is expected to stay at 1.
    Press("rightarrow");
    EXPECT_EQ(m_dlg->SelectedPot(), 1);
}

TEST_F(HouseInfoDlg, TheGrowthBarIsScaledByThePotStyle)
{
    struct SCase {
        uint8_t potStyle, kind;
        int32_t value;
        const char* text;
        int position;
    };
    // The text shows the value held at the total, while the bar's position has a lower limit of 2.
    // Kind 2 with value 1 therefore reads 1/3000 but stands at 2, and pot style 255 leaves the
    // total of 3000 unscaled.
    const SCase cases[] = {
        {0, 9, 50, "0/0", 2},          // kind 9 ripens at 0 whatever the pot
        {2, 3, 1000, "400/400", 400},  // royal pot: 800 x 50 %, the value held at the total
        {1, 1, 100, "100/1125", 100},  // love pot: 1500 x 75 %
        {255, 2, 1, "1/3000", 2},      // the bar starts at 2
    };
    for (const SCase& c : cases) {
        // The pot style belongs to the house session and not to the 2081 body, so it is set before
        // the answer is delivered.
        m_house.potStyle = c.potStyle;
        OpenInfo("me");
        SHouse h;
        h.pots = {{1, c.kind, 2, c.value}};
        Deliver(2081, HouseBody(h));
        EXPECT_EQ(BarText("progressbar"), c.text) << int(c.kind);
        EXPECT_EQ(BarPos("progressbar"), c.position) << int(c.kind);
        // The product is found by the plant's row and not by its kind, because the kinds are not
        // all rows of the table.
        EXPECT_EQ(Text("Income"), garden::kHousePlantProducts[CMyCohabitHouseInfoDlg::PlantRow(c.kind)]);
    }
}

TEST_F(HouseInfoDlg, TheBadgesAndTheTipFollowTheHarvestTotal)
{
    OpenInfo("me");
    SHouse h;
    h.harvest = 590;
    Deliver(2081, HouseBody(h));
    // 590 plants earn the first four of twelve badges; the loop also checks that the other eight
    // stay hidden.
    for (int badge = 1; badge <= 12; ++badge)
        EXPECT_EQ(Visible(("count" + std::to_string(badge)).c_str()), badge <= 4) << badge;
    EXPECT_EQ(Tip("planttip"), "收获植物总数：590");
    // A smaller total later hides nothing.
    h.harvest = 5;
    // The tip is written anew with each answer, but badges are only ever switched on, so the two
    // may disagree after a smaller total.
    Deliver(2081, HouseBody(h));
    EXPECT_TRUE(Visible("count4"));
    EXPECT_EQ(Tip("planttip"), "收获植物总数：5");
}

TEST_F(HouseInfoDlg, ThePotViewsTakeThisDialogsMeshes)
{
    OpenInfo("me");
    SHouse h;
    // Each entry is pot, kind, stage and value. Kinds 8 and 9 differ and still share one mesh at
    // stage 3, so a mesh doesn't tell the kind.
    h.pots = {{1, 10, 1, 0}, {2, 8, 3, 0}, {3, 9, 3, 0}, {4, 17, 2, 0}, {5, 14, 2, 0}};
    Deliver(2081, HouseBody(h));
    EXPECT_EQ(m_dlg->PotViewMesh(0), "101099_hua01.msh");
    EXPECT_EQ(m_dlg->PotViewMesh(1), "101010_hua07.msh");
    EXPECT_EQ(m_dlg->PotViewMesh(2), "101010_hua07.msh");
    EXPECT_EQ(m_dlg->PotViewMesh(3), "101208_hua03.msh");
    EXPECT_EQ(m_dlg->PotViewMesh(4), ""); // kind 14 has no plant row and no mesh
    EXPECT_EQ(CMyCohabitHouseInfoDlg::PotMesh(1, 1), "101004_hua01.msh");
    EXPECT_EQ(CMyCohabitHouseInfoDlg::PotMesh(18, 3), "101213_hua08.msh");
    // Kind 3 is a real plant, but stage 4 is past the last one with a mesh, so the name is empty.
    EXPECT_EQ(CMyCohabitHouseInfoDlg::PotMesh(3, 4), "");
}

} // namespace houseinfodlgtest
