// The family room on fakes: the entry's requests, the panels and their effects, every way out
// with its hall point, pass-through, centre page and target (leaving from panel 1 step by step),
// the players present ten a page with their level texts, the refresh's 5000 ms guard, the room
// objects' refusals to visitors, the answers about the family, and every message reaching the
// open dialogs in their order.
#include "FamilyCenterFixture.h"

#include "2DControl/CtlLabel.h"
#include "2DControl/lists/CtlReportList.h"
#include "state/family/StateFamilyRoom.h"

namespace familyroomtest {

using familycentertest::Bytes;

// The room is not entered in SetUp, because what it shows depends on the own player: a test calls
// MakeOwn first and Enter after it.
class FamilyRoom : public ::testing::Test {
public:
    void SetUp() override
    {
        net = new CFakeNetHandler;
        net->SetConnected(true);
        fx = std::make_unique<testsupport::CLoginFixture>(net);
        family = std::make_unique<CFamilyData>();
        family->m_visitedFamilyId = 7;
        std::snprintf(family->m_visitedFamilyName, sizeof(family->m_visitedFamilyName), "%s", "星光舞社");
        // Notes each scene change instead of carrying it out, so a test can compare the targets.
        GetStateServices().changeScene = [this](int n) { scenes.push_back(n); };
        FamilyRoomLinks() = SFamilyRoomLinks{};
    }
    void TearDown() override
    {
        // The room goes with the fixture, before the family data it reads. What follows is shared
        // by the whole process and would leak into the next test if it were not reset.
        fx.reset();
        family.reset();
        FamilyRoomLinks() = SFamilyRoomLinks{};
        LobbyLinks() = SLobbyLinks{};
        GetStateServices() = CStateServices{};
        CStateFactory::ClearRegistered();
    }
    // The own player: of family `familyId` with `duty`, formal or applying.
    void MakeOwn(int32_t familyId, uint8_t duty, bool formal = true, uint16_t level = 20)
    {
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", "me");
        // A negative family id leaves the family fields at their defaults, which gives a player
        // without a family.
        if (familyId >= 0) {
            std::snprintf(own.m_familyName, sizeof(own.m_familyName), "%s", "星光舞社");
            own.m_familyId = familyId;
            // 1 marks a formal member and 0 one who is still applying; the id and the name are set
            // in both cases.
            own.m_familyByte = formal ? 1 : 0;
            own.m_familyRole = duty;
        }
        own.m_level = level;
        own.m_gCoins = 300;
        own.m_mCoins = 40;
        own.m_familyValue = 9;
        fx->players->AddOrUpdatePlayer(own, true, true);
    }
    CStateFamilyRoom* Enter()
    {
        // Several tests enter more than once. The pointer then means the newest room, and Deliver
        // and EndEffect go to that one.
        room = new CStateFamilyRoom;
        fx->Enter(room);
        return room;
    }
    void Deliver(uint16_t id, const Bytes& body)
    {
        CMsg msg(id, body.data(), body.size());
        room->OnNetMsg(&msg);
    }
    // Reports the end of an effect to the room without waiting for it to play. The ASSERT leaves
    // only this helper if the effect is missing, so the test itself continues.
    void EndEffect(const char* name)
    {
        Ctl2D::CEftBase* effect = fx->ui->FindEffect(name);
        ASSERT_NE(effect, nullptr) << name;
        room->OnEffectEnd(effect);
    }
    bool Running(const char* name) const { return familyprobe::Running(*fx->ui, name); }
    // Called between steps so that a later Running shows only what the next click has started.
    void StopEffects() { familyprobe::StopEffects(*fx->ui); }
    std::vector<uint16_t> SentIds() const { return familyprobe::SentIds(*net); }
    std::vector<Bytes> Sent(uint16_t id) const { return familyprobe::Sent(*net, id); }
    bool Visible(const char* name) const
    {
        Ctl2D::CCtlBase* c = fx->Ctl(name);
        return c && c->IsVisible();
    }
    std::string Text(const char* name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl(name));
        return label ? label->GetText() : "<none>";
    }
    // The text a scrolling label scrolls.
    struct CMarqueeSource : Ctl2D::CCtlLabel {
        static std::string Of(const Ctl2D::CCtlLabel& label) { return static_cast<const CMarqueeSource&>(label).m_marqueeSource; }
    };
    std::string Scrolling(const char* name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl(name));
        return label ? CMarqueeSource::Of(*label) : "<none>";
    }
    Ctl2D::CCtlReportList* List() const { return dynamic_cast<Ctl2D::CCtlReportList*>(fx->Ctl("memberlist")); }
    std::string Cell(int row, int column) const
    {
        std::string text;
        List()->GetItemText(row, column, text);
        return text;
    }
    // The players present, as 7586 leaves them in the family data.
    void Present(int count, int32_t familyId = 7)
    {
        // The players get the names p00, p01 and so on and the levels 10, 11 and so on, so a row
        // can be told by its text.
        family->m_roomMembers.clear();
        for (int i = 0; i < count; ++i) {
            CFamilyRoomMember m;
            m.m_familyId = familyId;
            std::snprintf(m.m_name, sizeof(m.m_name), "p%02d", i);
            m.m_level = uint16_t(10 + i);
            m.m_duty = 0;
            m.m_sex = 1;
            family->m_roomMembers.push_back(m);
        }
        // Marks the list as complete, without which the room would not fill its rows. The empty
        // body adds nothing, so the room shows just what was put into the family data.
        family->m_roomMembersIncomplete = 0;
        Deliver(7586, {});
    }

    CFakeNetHandler* net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> fx;
    std::unique_ptr<CFamilyData> family;
    testsupport::CStandInStates standIns{3, 15, 16, 23, 25, 26};
    // The hall and the family shop are only passed through here: their stand-ins keep their
    // screens (and the shop's loading thread) out of the way.
    testsupport::CStandInStates passedThrough{testsupport::CStandInStates::kEvenReal, {16, 25}};
    CStateFamilyRoom* room = nullptr; // owned by the front-door fixture
    std::vector<int> scenes;
};

TEST_F(FamilyRoom, TheEntryAsksForTheLooksThePlayersTheNoticeAndTheDetails)
{
    MakeOwn(7, 255, true, 196);
    // Three leftovers from an earlier visit, which the entry has to drop before it asks for the
    // players.
    family->m_roomMembers.resize(3);
    Enter();
    // The order is part of the check, as the server may be scripted to expect exactly this
    // sequence.
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{7587, 7585, 7593, 7545}));
    EXPECT_EQ(Sent(7587)[0], (Bytes{7, 0, 0, 0}));
    EXPECT_EQ(Sent(7585)[0], Bytes{});
    EXPECT_EQ(Sent(7593)[0], Bytes{});
    // The name goes out as a two-byte length, 8, and the GBK bytes of the four characters.
    EXPECT_EQ(Sent(7545)[0], (Bytes{8, 0, 0xD0, 0xC7, 0xB9, 0xE2, 0xCE, 0xE8, 0xC9, 0xE7}));
    // Only the last of the four requests, 7545, is sent with flag 1.
    EXPECT_EQ(net->m_flags, (std::vector<int>{0, 0, 0, 1}));
    EXPECT_TRUE(family->m_roomMembers.empty());
    // Level 196 is the first star level, hence 196 - 195 = 1.
    EXPECT_EQ(Text("ShapeLevel"), "1");
    EXPECT_EQ(Text("ShapeGMoney"), "300");
    EXPECT_EQ(Text("ShapeMMoney"), "40");
    EXPECT_EQ(Text("ShapeHonor"), "9");
    // The button shows for a duty of 255 in a formal membership; a plain member with duty 0 does
    // not get it.
    EXPECT_TRUE(Visible("afficheamend"));
    EXPECT_TRUE(Visible("HouseUserShape"));
    EXPECT_FALSE(Visible("HouseListWin"));
    EXPECT_FALSE(Visible("DisposalWin"));
    for (const char* effect : {"tranwin01", "tranwin31", "tranwin41"})
        EXPECT_TRUE(Running(effect)) << effect;
    // Every object shows its plain look.
    EXPECT_TRUE(Visible("clockshow0"));
    EXPECT_FALSE(Visible("clockshow1"));
    EXPECT_TRUE(Visible("affiche0"));
    EXPECT_FALSE(Visible("affiche1"));
}

TEST_F(FamilyRoom, TheOwnLevelShowsAsItsStarNumberOrUnknown)
{
    struct Case {
        uint16_t level;
        const char* shown;
    };
    // These are the edges: 0xFFFF stands for an unknown level, 195 is the last level shown as it
    // is, and 196 becomes star number 1.
    for (const Case& c : {Case{0xFFFF, "???"}, Case{195, "195"}, Case{196, "1"}}) {
        MakeOwn(7, 0, true, c.level);
        Enter();
        EXPECT_EQ(Text("ShapeLevel"), c.shown) << c.level;
        EXPECT_FALSE(Visible("afficheamend")) << "a plain member";
    }
}

TEST_F(FamilyRoom, PanelsSwitchAtTheEndOfTheClosingEffect)
{
    MakeOwn(7, 255);
    Enter();
    StopEffects();
    fx->Click("roomlist");
    // The panel's number changes at the click, the windows only when the closing effect ends. Code
    // that asks for the panel in between gets the new one while the old one is still visible.
    EXPECT_EQ(room->GetPanel(), 1);
    // An effect's first digit is the panel's number plus 1, and the second is 1 for opening and 2
    // for closing: panel 2 closes with "tranwin32" and panel 1 opens with "tranwin21".
    EXPECT_TRUE(Running("tranwin32"));
    EXPECT_TRUE(Visible("HouseUserShape")); // until the closing effect ends
    EndEffect("tranwin32");
    EXPECT_TRUE(Visible("HouseListWin"));
    EXPECT_FALSE(Visible("HouseUserShape"));
    EXPECT_TRUE(Running("tranwin21"));
    StopEffects();
    fx->Click("RoomDisposal");
    EXPECT_EQ(room->GetPanel(), 0);
    EXPECT_TRUE(Running("tranwin22"));
    EndEffect("tranwin22");
    EXPECT_TRUE(Visible("DisposalWin"));
    EXPECT_TRUE(Running("tranwin11"));
    StopEffects();
    fx->Click("CloseDisposal");
    EXPECT_TRUE(Running("tranwin12"));
    EndEffect("tranwin12");
    EXPECT_TRUE(Visible("HouseUserShape"));
    EXPECT_FALSE(Visible("DisposalWin"));
    // The shown panel's button changes nothing.
    StopEffects();
    // Panel 2 is already shown, so its own button must not start any panel's closing effect.
    fx->Click("usershape");
    EXPECT_FALSE(Running("tranwin22"));
    EXPECT_FALSE(Running("tranwin12"));
}

TEST_F(FamilyRoom, LeavingFromTheListPanelChangesOnlyAtTheEndOfTheLastEffect)
{
    MakeOwn(7, 255);
    Enter();
    StopEffects();
    fx->Click("roomlist");
    EndEffect("tranwin32");
    StopEffects();
    // Drops the entry's requests so that only the message for leaving is left to look at.
    net->m_sent.clear();
    fx->Click("ReturnToHall");
    // From the click on the room counts as leaving, though the change of state is still held back.
    EXPECT_TRUE(room->IsLeaving());
    for (const char* effect : {"tranwin22", "tranwin02", "tranwin42"})
        EXPECT_TRUE(Running(effect)) << effect;
    // 7543 with the family's id goes out at once, not after the effects.
    ASSERT_EQ(Sent(7543).size(), 1u);
    EXPECT_EQ(Sent(7543)[0], (Bytes{7, 0, 0, 0}));
    room->Update();
    // Two of the three closing effects end, one of them that of the open panel. The update after
    // them must still request nothing.
    EndEffect("tranwin02");
    EndEffect("tranwin22");
    room->Update();
    EXPECT_EQ(fx->states->GetRequestedStateId(), 0) << "nothing before tranwin42 ends";
    EndEffect("tranwin42");
    room->Update();
    // The end of "tranwin42" only clears the way; the request itself is made in the next Update.
    EXPECT_EQ(fx->states->GetRequestedStateId(), 16);
    EXPECT_EQ(fx->states->GetHallPage(), 11);
    EXPECT_EQ(scenes, std::vector<int>{16});
}

TEST_F(FamilyRoom, EveryWayOutHasItsPlaceItsPassThroughItsCentrePageAndItsTarget)
{
    struct Case {
        const char* button;
        const char* item; // a hall menu's item, or null
        int hallPage;     // -1: unchanged
        bool passThrough;
        int centrePage;   // the family data's page from the room
        int target;
    };
    const Case cases[] = {
        {"ReturnToHall", nullptr, 11, false, 9, 16}, {"FamilyCenter", nullptr, -1, false, 1, 23},
        {"MyFamily", nullptr, -1, false, 2, 23},     {"FamilyShop", nullptr, -1, false, 9, 25},
        {"familyhouse", "Apply_Pop0", 34, false, 9, 16}, {"familyhouse", "Apply_Pop1", 31, false, 9, 16},
        {"familyhouse", "Apply_Pop2", 32, true, 9, 15},  {"familywedding", "Formal_Pop2", 35, false, 9, 16},
        {"familywedding", "Formal_Pop3", 33, false, 9, 16},
    };
    for (const Case& c : cases) {
        // The manager stands elsewhere, with no request open.
        fx->states->SetHallFirst(0);
        fx->states->Update();
        // Picks 15 when 25 is current and 25 otherwise, so this is a real change of state in each
        // case.
        fx->states->ChangeState(fx->states->GetCurrentStateId() == 25 ? 15 : 25);
        fx->states->Update();
        MakeOwn(7, 0);
        // 77 here and 9 for the centre page are markers: if they are still there after the click,
        // that way out left the value alone.
        fx->states->SetHallPage(77);
        fx->states->SetHallFirst(0);
        family->m_centerPageFromRoom = 9;
        scenes.clear();
        Enter();
        StopEffects();
        fx->Click(c.button);
        // An item belongs to the menu its button opens, so the button is clicked first.
        if (c.item)
            fx->Click(c.item);
        const std::string at = std::string(c.button) + (c.item ? std::string(" ") + c.item : "");
        // The checks below read what leaving has set, so they make no sense if the click was
        // refused.
        ASSERT_TRUE(room->IsLeaving()) << at;
        EXPECT_EQ(room->GetNextState(), c.target) << at;
        // The hall page, the pass-through flag and the centre page are all set by the click,
        // before any effect has ended.
        EXPECT_EQ(fx->states->GetHallPage(), c.hallPage < 0 ? 77 : c.hallPage) << at;
        EXPECT_EQ(fx->states->GetHallFirst() != 0, c.passThrough) << at;
        EXPECT_EQ(family->m_centerPageFromRoom, c.centrePage) << at;
        EndEffect("tranwin42");
        room->Update();
        // With the pass-through flag the state manager goes to the hall and keeps the target.
        EXPECT_EQ(fx->states->GetRequestedStateId(), c.passThrough ? 16 : c.target) << at;
        // The scene change names the final target even when the way leads through the hall:
        // "Apply_Pop2" requests state 16 but reports scene 15.
        EXPECT_EQ(scenes, std::vector<int>{c.target}) << at;
        fx->states->SetHallFirst(0);
    }
    // The disabled items do nothing.
    MakeOwn(7, 0);
    Enter();
    // One room serves all three items, which works only because none of them makes it leave.
    for (const char* item : {"Formal_Pop0", "Formal_Pop1", "Formal_Pop4"}) {
        fx->Click("familywedding");
        fx->Click(item);
        EXPECT_FALSE(room->IsLeaving()) << item;
    }
}

TEST_F(FamilyRoom, MyFamilyIsRefusedWithoutAFormalMembership)
{
    // The first pass has an applicant of family 7, the second a player without any family. Both
    // get the same refusal, so a family id alone is not enough.
    for (bool formal : {false, true}) {
        if (formal)
            MakeOwn(-1, 0);
        else
            MakeOwn(7, 0, false);
        Enter();
        fx->Click("MyFamily");
        EXPECT_FALSE(room->IsLeaving());
        EXPECT_EQ(fx->NoticeText(), "对不起，您还没有家族！");
    }
}

TEST_F(FamilyRoom, ThePlayersPresentComeTenAPage)
{
    MakeOwn(7, 0);
    Enter();
    // No players still make one page, not zero.
    Present(0);
    EXPECT_EQ(Text("totalpage"), "1");
    EXPECT_EQ(List()->GetRowCount(), 0);
    // Exactly ten fill one page, so paging down has nowhere to go and the first row stays 0.
    Present(10);
    EXPECT_EQ(Text("totalpage"), "1");
    EXPECT_EQ(List()->GetRowCount(), 10);
    fx->Click("listpagedown");
    EXPECT_EQ(room->GetMemberFirst(), 0);
    // The eleventh player opens a second page that starts at index 10 and holds one row, p10.
    Present(11);
    EXPECT_EQ(Text("totalpage"), "2");
    fx->Click("listpagedown");
    EXPECT_EQ(room->GetMemberFirst(), 10);
    EXPECT_EQ(Text("curpage"), "2");
    ASSERT_EQ(List()->GetRowCount(), 1);
    EXPECT_EQ(Cell(0, 2), "p10");
    // On the last page a further step down is ignored.
    fx->Click("listpagedown");
    EXPECT_EQ(room->GetMemberFirst(), 10);
    fx->Click("listpageup");
    EXPECT_EQ(room->GetMemberFirst(), 0);
    // An incomplete list waits for its last packet.
    family->m_roomMembers.resize(2);
    family->m_roomMembersIncomplete = 1;
    Deliver(7586, {});
    EXPECT_EQ(List()->GetRowCount(), 11); // from the first row on; the list shows ten at a time
}

TEST_F(FamilyRoom, LevelsShowUnknownPlainOrAsStarsInTheStarColour)
{
    MakeOwn(7, 0);
    Enter();
    family->m_roomMembers.clear();
    for (uint16_t level : {uint16_t(0xFFFF), uint16_t(195), uint16_t(196)}) {
        CFamilyRoomMember m;
        m.m_familyId = 7;
        m.m_level = level;
        std::snprintf(m.m_name, sizeof(m.m_name), "l%u", unsigned(level));
        family->m_roomMembers.push_back(m);
    }
    Deliver(7586, {});
    EXPECT_EQ(Cell(0, 3), "???");
    EXPECT_EQ(Cell(1, 3), "195");
    // The list puts an "S" before the star number, while the own panel shows the bare "1" for the
    // same level.
    EXPECT_EQ(Cell(2, 3), "S1");
    // The colour is checked in column 2, the name, although the level's text stands in column 3.
    EXPECT_NE(List()->GetRow(0)->cells[2].colour, 0xFFFF7600u);
    EXPECT_NE(List()->GetRow(1)->cells[2].colour, 0xFFFF7600u);
    EXPECT_EQ(List()->GetRow(2)->cells[2].colour, 0xFFFF7600u);
}

TEST_F(FamilyRoom, TheRefreshTakesOneClickEveryFiveSeconds)
{
    MakeOwn(7, 0);
    // Set before the entry and far beyond 5000 ms, so the first click is not taken for a quick
    // repeat.
    fx->clock->now = 100000;
    Enter();
    net->m_sent.clear();
    family->m_roomMembers.resize(4);
    fx->Click("updatelist");
    EXPECT_EQ(Sent(7585).size(), 1u);
    // The refresh empties the old list as it asks, so the four leftovers do not mix with the
    // answer.
    EXPECT_TRUE(family->m_roomMembers.empty());
    // One second is within the 5000 ms, so this click is refused and sends nothing.
    fx->clock->now += 1000;
    fx->Click("updatelist");
    EXPECT_EQ(Sent(7585).size(), 1u);
    EXPECT_EQ(fx->NoticeText(), "您的点击速度太快，请休息一下");
    // The refusal sets the stamp back to 0. At a clock of 101000 the next click is then long past
    // the limit and goes through, although no time has passed.
    EXPECT_EQ(room->GetRefreshStamp(), 0u);
    fx->Click("updatelist"); // right after the refusal
    EXPECT_EQ(Sent(7585).size(), 2u);
}

TEST_F(FamilyRoom, AVisitorCannotUseTheDeskTheBankOrTheNotice)
{
    // Duty 255 in family 3 counts for nothing in the room of family 7.
    MakeOwn(3, 255); // the head of another family
    Enter();
    bool opened = false;
    // The two links stand in for the real dialogs. They only note that they were called and return
    // no dialog.
    FamilyRoomLinks().checkIn = [&opened] { opened = true; return static_cast<IUIDialog*>(nullptr); };
    FamilyRoomLinks().fortune = [&opened] { opened = true; return static_cast<IUIDialog*>(nullptr); };
    struct Case {
        const char* button;
        const char* notice;
    };
    for (const Case& c : {Case{"BnFamCheckIn0", "对不起，无法查看其它家族点将台！"}, Case{"BnFamFortune0", "对不起，无法查看其它家族金库！"},
                          Case{"afficheamend", "对不起，您没有相应权限！"}, Case{"RoomDisposal", "对不起，您没有相应权限！"}}) {
        fx->Click(c.button);
        EXPECT_EQ(fx->NoticeText(), c.notice) << c.button;
    }
    EXPECT_FALSE(opened);
    // The refused click on "RoomDisposal" must leave the panel as it was.
    EXPECT_EQ(room->GetPanel(), 2);
    EXPECT_TRUE(Visible("afficheamend")) << "it depends on the own family and duty only";
    // In the own family's room both open.
    family->m_visitedFamilyId = 3;
    fx->Click("BnFamCheckIn2");
    EXPECT_TRUE(opened);
}

TEST_F(FamilyRoom, TheFamilyAnswersFillTheListPanelTheNoticeAndTheClock)
{
    MakeOwn(7, 255);
    Enter();
    // The family details: id, name, head, emblem, honour, popularity, level, limit, count, bank,
    // intro, rank, open, slogan.
    Deliver(7546, {0, 0, 0, 0, 7, 0, 0, 0, 2, 0, 'F', 'm', 2, 0, 'h', 'd', 1, 0, 5, 0, 0, 0, 80, 0, 0, 0, 3, 30, 0, 12, 0,
                   0, 0, 0, 0, 0, 0, 0, 1, 0, 0});
    // After the result 0 and the id 7 come "Fm" and "hd", each behind a two-byte length. Further
    // on, 80 is the popularity shown in "ListFamilyPop" and 12 the count shown in
    // "ListFamilyPopulation".
    EXPECT_EQ(Text("ListFamilyname"), "Fm");
    EXPECT_EQ(Text("ListFamilyShaikh"), "hd");
    EXPECT_EQ(Text("ListFamilyPopulation"), "12");
    EXPECT_EQ(Text("ListFamilyPop"), "80");
    Deliver(7594, {0, 0, 0, 0, 5, 0, 'h', 'e', 'l', 'l', 'o'});
    EXPECT_EQ(Scrolling("affichedetail0"), "hello");
    // The notice has to reach the family data as well as the label.
    EXPECT_STREQ(family->GetNotice(), "hello");
    // A result other than 0 brings a message in place of a notice.
    Deliver(7594, {1, 0, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "当前家族信息错误");
    net->m_sent.clear();
    Deliver(7534, {0, 0, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "公告已修改");
    // A changed notice is not taken from the answer; the room asks the server for it again with
    // 7593.
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{7593});
    // The four bytes are -2, low byte first.
    Deliver(7534, {0xFE, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(fx->NoticeText(), "您输入的字符过长");
    fx->Click("clockshow0");
    // A click on the clock asks the server for the text, which arrives with 2105.
    EXPECT_EQ(Sent(2104).size(), 1u);
    // The clock's text: at most 27 bytes.
    Bytes clock = {30, 0};
    for (int i = 0; i < 30; ++i)
        clock.push_back(uint8_t('0' + i % 10));
    // The digits run 0 to 9 three times, 30 bytes in all. Cut to 27, the text ends in 6, so the
    // last character shows where the cut fell.
    Deliver(2105, clock);
    EXPECT_EQ(fx->NoticeText(), "012345678901234567890123456");
}

// A dialog that notes every message it is given.
class CNotingDialog : public ILobbyDialog {
public:
    CNotingDialog(std::vector<std::string>* seen, std::string name) : m_seen(seen), m_name(std::move(name)) {}
    void Run() override {}
    // It never reports itself closed, so it stays open through all three messages.
    bool IsClosed() const override { return false; }
    // Writes its name and the message's number into a list shared by all the dialogs, which keeps
    // the order across them.
    void OnNetMsg(CMsg* msg) override { m_seen->push_back(m_name + ":" + std::to_string(msg->GetID())); }
    void Close() override {}

private:
    std::vector<std::string>* m_seen;
    std::string m_name;
};

TEST_F(FamilyRoom, EveryMessageReachesTheFiveOpenDialogsInOrder)
{
    MakeOwn(7, 255);
    Enter();
    std::vector<std::string> seen;
    const char* names[] = {"house", "info", "events", "compose", "refine"};
    const CStateFamilyRoom::ESlot slots[] = {CStateFamilyRoom::SLOT_HOUSE_INFO, CStateFamilyRoom::SLOT_PLAYER_INFO,
                                             CStateFamilyRoom::SLOT_EVENT_INQUIRIES, CStateFamilyRoom::SLOT_COMPOSE,
                                             CStateFamilyRoom::SLOT_REFINE};
    // The slots are filled from house to refine, but the messages must arrive from refine to
    // house, so the order is not that of filling.
    for (int i = 0; i < 5; ++i)
        room->SetDialog(slots[i], new CNotingDialog(&seen, names[i]));
    // These two are given only 7546, and ahead of the other five; 7588 and 9999 must pass them by.
    room->SetDialog(CStateFamilyRoom::SLOT_CHECK_IN, new CNotingDialog(&seen, "checkin"));
    room->SetDialog(CStateFamilyRoom::SLOT_FORTUNE, new CNotingDialog(&seen, "fortune"));
    for (uint16_t id : {uint16_t(7546), uint16_t(7588), uint16_t(9999)}) {
        seen.clear();
        // The result is 1, not 0, and 9999 is no message the room answers in these tests: the five
        // dialogs get their copy regardless.
        Deliver(id, {1, 0, 0, 0});
        std::vector<std::string> want;
        if (id == 7546)
            want = {"fortune:7546", "checkin:7546"};
        for (const char* name : {"refine", "compose", "events", "info", "house"})
            want.push_back(std::string(name) + ":" + std::to_string(id));
        EXPECT_EQ(seen, want) << id;
    }
}

} // namespace familyroomtest
