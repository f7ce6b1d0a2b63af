// The house wardrobe: the item list read from 7001 bodies written by hand, categories, tabs and
// paging, the item views and tips, the slot selection and its pop menu, the split decision.
#include <climits>

#include "2DControl/TestCtl.h"
#include "CabinetFixture.h"
#include "dialog/wardrobe/WardrobeRules.h"

namespace CabinetTest {

using namespace wardrobe;

// ---- Rules without the screen -------------------------------------------------------------

TEST(WardrobeRules, PagesPlacesPartsAndGiftIds)
{
    // Pages hold 9 places and are rounded up, so 10 places need a second page. Capacity 0 still
    // gives one page, which keeps "1 / 1" valid.
    EXPECT_EQ(PageCountOf(9), 1);
    EXPECT_EQ(PageCountOf(10), 2);
    EXPECT_EQ(PageCountOf(0), 1);
    EXPECT_EQ(PageCountOf(18), 2);
    CBagItem item;
    // The slot is unsigned in the item, so the wire's -1 and -2 arrive as 0xFFFF and 0xFFFE.
    item.slot = 0xFFFF;
    EXPECT_EQ(PlaceOf(item), kPlaceCabinet);
    item.slot = 0xFFFE;
    EXPECT_EQ(PlaceOf(item), kPlaceGiftBox);
    struct SSlot {
        int part, worn, order;
    };
    // Parts 58 and 66 have a worn slot but no order slot, which is why they drop out of the
    // ordered list. Parts 21, 67 and -1 have neither.
    for (const SSlot& c : {SSlot{50, 2, 2}, {51, 1, 1}, {57, 7, 7}, {58, 11, -1}, {66, 19, -1}, {3, 3, 3},
                           {20, 20, 20}, {21, -1, -1}, {67, -1, -1}, {-1, -1, -1}}) {
        EXPECT_EQ(WornSlotOfPart(c.part), c.worn) << c.part;
        EXPECT_EQ(OrderSlotOfPart(c.part), c.order) << c.part;
    }
    // A category can be wider than a worn slot: 51 is worn in slot 1 but is listed with 7. Part 66
    // is not in 18 and shows up under 21, the category of `label_all`.
    EXPECT_TRUE(BelongsToCategory(51, 7));
    EXPECT_TRUE(BelongsToCategory(57, 7));
    EXPECT_TRUE(BelongsToCategory(50, 2));
    EXPECT_FALSE(BelongsToCategory(66, 18));
    EXPECT_TRUE(BelongsToCategory(66, 21));
    for (int32_t id : {1421, 1432, 2533, 16419, 24895, 26284, 26304, 30567})
        EXPECT_TRUE(IsPictureOnlyItem(id)) << id;
    // These are neighbours of ids in the list above, such as 1420 and 1433 around 1421 and 1432,
    // so a limit that is off by one is caught.
    for (int32_t id : {1420, 1433, 16420, 26285, 26306, 30568})
        EXPECT_FALSE(IsPictureOnlyItem(id)) << id;
    EXPECT_EQ(PartFlagOf(45000), 1);
    EXPECT_EQ(PartFlagOf(50000), 0);
    struct SGift {
        int32_t id, display;
    };
    // Some gift ids borrow the look of another item, while 640000 and 642001 stand for themselves.
    // 639999, 640000 and 640001 give three different results, so the limits there are exact.
    for (const SGift& g : {SGift{610000, 100400}, {620000, 100796}, {639999, 100798}, {640000, 640000}, {640001, 100881},
                           {640006, 100400}, {641500, 100400}, {642001, 642001}})
        EXPECT_EQ(GiftDisplayIdOf(g.id), g.display) << g.id;
    // The number is padded to two places, so "X 7" and "X12" have the same length.
    EXPECT_EQ(GiftCountText(7), "X 7");
    EXPECT_EQ(GiftCountText(12), "X12");
    // The arguments are the number of items and the first index of the page: 12 - 9 leaves 3 to
    // draw, and 18 - 9 fills all 9.
    EXPECT_EQ(SlotsDrawn(12, 9), 3);
    EXPECT_EQ(SlotsDrawn(18, 9), 9);
}

TEST(WardrobeRules, TipsAndTheSplitTerm)
{
    CBagItem item;
    std::snprintf(item.name, sizeof item.name, "%s", "外套");
    std::snprintf(item.timeText, sizeof item.timeText, "%s", "永久");
    item.levelLimit = 5;
    item.currency = 1;
    item.count = 3;
    EXPECT_EQ(WearTip(item), "(M币)外套X3\r\n等级限制：5级\r\n到期时间：永久");
    // 0xFFFF means no count and drops the "X" part, whereas a count of 0 is printed as "X0"
    // further down. Currency 6 has no prefix, unlike 1 and 0.
    item.count = 0xFFFF;
    item.currency = 6;
    EXPECT_EQ(WearTip(item), "外套\r\n等级限制：5级\r\n到期时间：永久");
    item.currency = 0;
    item.count = 0;
    EXPECT_EQ(GiftTip(item), "(G币)外套X0\r\n等级限制：5级\r\n到期时间：永久");
    // For this id the special text takes the place of the whole first line, currency and count
    // included; the level and term lines stay.
    item.itemId = 16565;
    EXPECT_EQ(WearTip(item), "装备后在等待房间内输入“糖果”，角色会播放特殊动作\r\n等级限制：5级\r\n到期时间：永久");
    EXPECT_TRUE(IsSplitPermanent(item));
    // The term must match exactly. A longer text that begins with the permanent term, an empty one
    // and a bare line end are all refused.
    for (const char* term : {"永久卡", "2027-01-01", "", "\n"}) {
        std::snprintf(item.timeText, sizeof item.timeText, "%s", term);
        EXPECT_FALSE(IsSplitPermanent(item)) << term;
    }
}

TEST(WardrobeRules, ViewPlansBySkeletonPictureAndPart)
{
    // This test has no fixture to empty the shared table, so it does so itself at the start and at
    // the end.
    GetDressTable().Clear();
    auto dress = [](int32_t id, int code, bool textured = false) {
        CDressEntry& e = GetDressTable().Get(id);
        e.m_nPartCode = code;
        e.m_strMeshFile = "mesh" + std::to_string(id);
        e.m_bSkinTextured = textured ? 1 : 0;
        // The texture name is set for each entry, so only the flag decides whether a plan uses it.
        e.m_strSkinTex[0] = "tex" + std::to_string(id);
    };
    dress(1432, 2);
    dress(1433, 2);
    dress(20005, 5);
    dress(20104, 104);
    dress(45000, 3);
    dress(50000, 3);
    dress(20006, 6);
    dress(20106, 106);
    dress(20050, 150);
    dress(20058, 58, true);
    dress(17379, 8);
    dress(900001, 0);
    dress(900007, 100);
    // 1432 is a picture-only id, so its mesh name becomes the picture and no part is planned.
    // 1433, just past that range, is worn as a normal part in slot 2.
    SWearView v = PlanWearView(1432);
    EXPECT_EQ(v.picture, "mesh1432");
    EXPECT_TRUE(v.parts.empty());
    v = PlanWearView(1433);
    EXPECT_TRUE(v.picture.empty());
    ASSERT_EQ(v.parts.size(), 1u);
    EXPECT_EQ(v.parts[0].slot, 2);
    // Codes 5 and 104 differ in both skeleton and zoom, so the plan depends on the code and not on
    // the item id.
    v = PlanWearView(20005);
    EXPECT_STREQ(v.skeleton, "mshop0001.hrc");
    EXPECT_EQ(v.zoom, 1);
    v = PlanWearView(20104);
    EXPECT_STREQ(v.skeleton, "wshop0002.hrc");
    EXPECT_EQ(v.zoom, 0);
    EXPECT_EQ(PlanWearView(45000).parts[0].flag, 1);
    EXPECT_EQ(PlanWearView(50000).parts[0].flag, 0);
    EXPECT_EQ(PlanWearView(45000).parts[0].itemId, 45000);
    // Code 6 brings a second mesh along: the default part 900001 goes first into slot 0, ahead of
    // the item. Code 106 takes 900007 for this, so both of those entries must be in the table.
    v = PlanWearView(20006);
    ASSERT_EQ(v.parts.size(), 2u);
    EXPECT_EQ(v.parts[0].slot, 0);
    EXPECT_EQ(v.parts[0].mesh, "mesh900001");
    v = PlanWearView(20106);
    ASSERT_EQ(v.parts.size(), 2u);
    EXPECT_EQ(v.parts[0].mesh, "mesh900007");
    // Code 150 is part 50, which is drawn in slot 2. Its plan carries item id 0 instead of 20050.
    v = PlanWearView(20050);
    ASSERT_EQ(v.parts.size(), 1u);
    EXPECT_EQ(v.parts[0].slot, 2);
    EXPECT_EQ(v.parts[0].itemId, 0);
    // The part keeps number 58 while its texture goes to slot 11, the worn slot of part 58.
    v = PlanWearView(20058);
    EXPECT_EQ(v.parts[0].slot, 58);
    EXPECT_EQ(v.textureSlot, 11);
    EXPECT_EQ(v.texture, "tex20058");
    v = PlanWearView(17379);
    EXPECT_EQ(v.parts[0].slot, 8);
    EXPECT_EQ(v.parts[0].itemId, 17379);
    GetDressTable().Clear();
}

// ---- The dialog on its layout --------------------------------------------------------------

TEST_F(Cabinet, OpensAsksForTheListAndWaitsWithTabsOff)
{
    Open();
    ASSERT_EQ(Sent(CHouseCabinetDlg::kMsgListRequest).size(), 1u);
    // The body is the id to continue from, and 0 asks from the beginning.
    EXPECT_EQ(Sent(CHouseCabinetDlg::kMsgListRequest)[0], I32Body(0));
    EXPECT_EQ(FlagOf(CHouseCabinetDlg::kMsgListRequest), 1);
    // Tabs and arrows stay off until the whole list has arrived, and the split button until an
    // item is selected.
    for (const char* name : {"coat", "gift", "leftarrow", "rightarrow", "DeleteCostume"})
        EXPECT_FALSE(Enabled(name)) << name;
    EXPECT_TRUE(Ticked("coat"));
    EXPECT_TRUE(Ticked("label_all"));
    EXPECT_TRUE(Visible("label_glasses"));
    EXPECT_FALSE(Visible("label_necklace"));
    EXPECT_FALSE(Visible("RenewWin"));
    EXPECT_FALSE(Visible("OtherAllSlot"));
    EXPECT_EQ(Text("lblPage"), "1 / 5");
}

TEST_F(Cabinet, AnEmptyListEndsOnPageOneWithTabsOn)
{
    struct SCase {
        uint16_t capacity;
        const char* page;
    };
    // The capacity is set before the dialog opens. The three values cover one full page, one place
    // more, and none.
    for (const SCase& c : {SCase{9, "1 / 1"}, {10, "1 / 2"}, {0, "1 / 1"}}) {
        Own().m_wardrobeCapacity = c.capacity;
        Open();
        m_net->m_sent.clear();
        m_net->m_flags.clear();
        // An empty chunk without the more flag still ends the list, so the completion message is
        // sent and the tabs come on.
        List({});
        EXPECT_EQ(Sent(CHouseCabinetDlg::kMsgListComplete).size(), 1u);
        EXPECT_EQ(FlagOf(CHouseCabinetDlg::kMsgListComplete), 1);
        EXPECT_EQ(Text("lblPage"), c.page);
        for (const char* name : {"coat", "gift", "leftarrow", "rightarrow"})
            EXPECT_TRUE(Enabled(name)) << name;
        EXPECT_EQ(EnabledSlots(), 0);
    }
}

TEST_F(Cabinet, WornRecordsComeFirstTheLastWornAtTheFront)
{
    Dress(20001, 2);
    Dress(20002, 3);
    Dress(20003, 5);
    Open();
    List({{-1, 20001}, {-1, 20002, -1, 0, "永久", 1, "a", 1, 1}, {-1, 20003, -1, 0, "永久", 1, "b", 1, 1}});
    // A worn record is put at the front as it is read: 20002 goes before 20001, then 20003 before
    // both. The rest keep their order of arrival.
    EXPECT_EQ(Ids(m_cabinet->CategoryItems()), (std::vector<int32_t>{20003, 20002, 20001}));
    EXPECT_EQ(Own().m_wornItems[3], 20002);
    EXPECT_EQ(Own().m_wornItems[5], 20003);
    // Not worn in slot 2: the default body part fills it.
    EXPECT_EQ(Own().m_wornItems[2], 900003);
    EXPECT_TRUE(Visible("EquipFlag1"));
    EXPECT_TRUE(Visible("EquipFlagBack2"));
    EXPECT_FALSE(Visible("EquipFlag3"));
}

TEST_F(Cabinet, CategoriesListTheirPairedPartsAndReloadTheList)
{
    Dress(30007, 7);
    Dress(30051, 51);
    Dress(30057, 57);
    Dress(30002, 2);
    Dress(30050, 50);
    Dress(30066, 66);
    Dress(30058, 58);
    // Seven cabinet items and one gift. They mix the paired parts 7, 51, 57 and 2, 50 with the two
    // parts that have no order slot.
    const std::vector<SRecord> list = {{-1, 30007}, {-1, 30051}, {-1, 30057}, {-1, 30002},
                                       {-1, 30050}, {-1, 30066}, {-1, 30058}, {-2, 610000}};
    Open();
    List(list);
    EXPECT_EQ(m_cabinet->CategoryItems().size(), 7u);
    // The list, once whole, is ordered by worn slot; the tail and the bangle leave it.
    EXPECT_EQ(Ids(m_cabinet->AllItems()), (std::vector<int32_t>{30051, 30002, 30050, 30007, 30057}));
    // The record with place -2 goes only into the gift list, which is why the category above holds
    // 7 of the 8 records.
    EXPECT_EQ(Ids(m_cabinet->GiftItems()), (std::vector<int32_t>{610000}));
    struct SCase {
        const char* label;
        int category;
        std::vector<int32_t> ids;
    };
    // Inside a category the items keep the order of the records, not the order by worn slot seen
    // in the whole list.
    const SCase cases[] = {
        {"label_glasses", 7, {30007, 30051, 30057}},
        {"label_upcoat", 2, {30002, 30050}},
        {"label_tail", 11, {30058}},
        {"label_all", 21, {30007, 30051, 30057, 30002, 30050, 30066, 30058}},
    };
    for (const SCase& c : cases) {
        // Forgets earlier requests so that the single one counted below is the one caused by this
        // click.
        m_net->m_sent.clear();
        m_net->m_flags.clear();
        Click(c.label);
        EXPECT_EQ(m_cabinet->Category(), c.category) << c.label;
        EXPECT_TRUE(Ticked(c.label));
        ASSERT_EQ(Sent(CHouseCabinetDlg::kMsgListRequest).size(), 1u);
        EXPECT_EQ(Sent(CHouseCabinetDlg::kMsgListRequest)[0], I32Body(0));
        // The click only asks; the category is filled when the list comes. The chunk's clear flag
        // is 1, so it replaces the old records instead of doubling them.
        List(list);
        EXPECT_EQ(Ids(m_cabinet->CategoryItems()), c.ids) << c.label;
    }
    EXPECT_FALSE(Ticked("label_tail"));
}

TEST_F(Cabinet, MoreChunksAskFromTheLastIdThenTheListIsWhole)
{
    Dress(20001, 2);
    Open();
    m_net->m_sent.clear();
    // The more flag makes the dialog ask again from the last id it read, 600001, even though that
    // record is a gift. Completion is not sent and the tabs stay off until a chunk without the
    // flag arrives.
    List({{-1, 20001}, {-2, 600001}}, 1, 1);
    ASSERT_EQ(Sent(CHouseCabinetDlg::kMsgListRequest).size(), 1u);
    EXPECT_EQ(Sent(CHouseCabinetDlg::kMsgListRequest)[0], I32Body(600001));
    EXPECT_TRUE(Sent(CHouseCabinetDlg::kMsgListComplete).empty());
    EXPECT_FALSE(Enabled("coat"));
    List({{-1, 20001}}, 0, 0);
    EXPECT_EQ(Sent(CHouseCabinetDlg::kMsgListComplete).size(), 1u);
    // The second chunk has its clear flag at 0, so it adds to the first. The same id is kept
    // twice, and the gift is not counted here.
    EXPECT_EQ(m_cabinet->AllItems().size(), 2u);
    EXPECT_TRUE(Enabled("coat"));
}

TEST_F(Cabinet, ClassPagingStopsAtBothEnds)
{
    Open();
    List({});
    struct SStep {
        const char* button;
        int page;
        const char* shown;
        const char* hidden;
    };
    // The page runs from 0 to 2. The first "classup" and the third "classdown" press against an
    // end and change nothing; the last step proves that the button still works afterwards.
    for (const SStep& s : {SStep{"classup", 0, "label_all", "label_ring"}, {"classdown", 1, "label_ring", "label_all"},
                           {"classdown", 2, "label_uparm", "label_ring"}, {"classdown", 2, "label_arm", "label_knee"},
                           {"classup", 1, "label_necklace", "label_arm"}}) {
        Press(s.button);
        EXPECT_EQ(m_cabinet->ClassPage(), s.page) << s.button;
        EXPECT_TRUE(Visible(s.shown)) << s.shown;
        EXPECT_FALSE(Visible(s.hidden)) << s.hidden;
    }
}

TEST_F(Cabinet, TabsSwitchPanelsAndTheGiftTabStaysOnPageOne)
{
    // Makes 12 cabinet items and 12 gifts, mixed together, so both tabs have more than the 9 slots
    // of one page.
    std::vector<SRecord> list;
    for (int i = 0; i < 12; ++i) {
        Dress(20100 + i, 2);
        list.push_back({-1, 20100 + i});
        list.push_back({-2, 600000 + i, 7});
    }
    Dress(100400, 1, "gift_box");
    Open();
    List(list);
    EXPECT_EQ(EnabledSlots(), 9);
    Press("gift");
    EXPECT_TRUE(Ticked("gift"));
    EXPECT_FALSE(Ticked("coat"));
    EXPECT_TRUE(Visible("OtherAllSlot"));
    EXPECT_TRUE(Ticked("OtherAllSlot"));
    EXPECT_FALSE(Visible("label_all"));
    EXPECT_FALSE(Enabled("other_all_coat"));
    EXPECT_EQ(Text("lblPage"), "1 / 1");
    EXPECT_EQ(EnabledSlots(), 9);
    EXPECT_EQ(Text("Time1"), "X 7");
    // Although 12 gifts would need a second page, the arrow leaves the gift tab on page 1.
    Press("rightarrow");
    EXPECT_EQ(m_cabinet->GiftPage(), 1);
    Press("coat");
    EXPECT_TRUE(Visible("label_all"));
    EXPECT_TRUE(Visible("label_uparm"));
    EXPECT_FALSE(Visible("OtherAllSlot"));
    // The count text belongs to the gift tab and must be cleared on the way back, or "X 7" would
    // stay under a coat.
    EXPECT_EQ(Text("Time1"), "");
    Press("rightarrow");
    EXPECT_EQ(m_cabinet->WearPage(), 2);
    // The first index is (page - 1) * 9, so page 2 starts at 9.
    EXPECT_EQ(m_cabinet->WearFirst(), 9);
    EXPECT_EQ(Text("lblPage"), "2 / 5");
    // 12 records, page 2: three slots drawn, six cleared.
    EXPECT_EQ(EnabledSlots(), 3);
    Press("leftarrow");
    EXPECT_EQ(m_cabinet->WearPage(), 1);
    // A second press on page 1 must not go below it.
    Press("leftarrow");
    EXPECT_EQ(m_cabinet->WearPage(), 1);
}

TEST_F(Cabinet, ThePopMenuSelectsAndOffersOnlyTheSplit)
{
    std::vector<SRecord> list;
    for (int i = 0; i < 14; ++i) {
        Dress(20100 + i, 2);
        // Only index 12 has the permanent term. Its neighbour has a longer text that begins the
        // same way.
        list.push_back({-1, 20100 + i, -1, 0, i == 12 ? "永久" : i == 13 ? "永久卡" : "2027-01-01"});
    }
    Open();
    List(list);
    Press("rightarrow");
    // On page 2 the fourth button stands for index 9 + 3 = 12, which is id 20112.
    Press("CabinetButton4", true);
    EXPECT_EQ(m_cabinet->WearSelected(), 12);
    EXPECT_EQ(m_cabinet->SelectedItemId(), 20112);
    EXPECT_TRUE(Ticked("CabinetButton4"));
    EXPECT_TRUE(Enabled("DeleteCostume"));
    Ctl2D::CCtlBase* menu = Ctl("Formal_Pop_Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsVisible());
    EXPECT_EQ(menu->m_x, 665.0f);
    EXPECT_EQ(menu->m_y, 30.0f);
    EXPECT_EQ(Text("Formal_Pop0"), "拆分道具");
    for (const char* name : {"Formal_Pop1", "Formal_Pop2", "Formal_Pop3", "Formal_Pop4", "Apply_Pop_Menu"})
        EXPECT_FALSE(Visible(name)) << name;
    // A second press builds the menu again: one click handler on the entry.
    Press("CabinetButton4", true);
    // If handlers piled up with each opening of the menu, one click would run the split more than
    // once.
    EXPECT_EQ(Ctl("Formal_Pop0")->Handlers(Ctl2D::kOnClick).Size(), 1u);
    Press("Formal_Pop0");
    EXPECT_FALSE(Visible("Formal_Pop_Menu"));
    EXPECT_TRUE(m_cabinet->SplitRequested());
    // The request is set at once, but the test allows 150 frames before it expects the dialog to
    // be closed.
    Steps(1500);
    EXPECT_TRUE(m_cabinet->IsClosed());
    SRoomSplitRequest request;
    ASSERT_TRUE(m_cabinet->TakeSplitRequest(&request));
    EXPECT_EQ(request.item, 20112);
    EXPECT_EQ(request.index, 12);
    // The index is only valid together with these records: the whole category in its order, not
    // just the page on screen.
    EXPECT_EQ(Ids(request.records), Ids(m_cabinet->CategoryItems()));
    // The request is handed over once; a second call returns false, so the split dialog can't be
    // made twice from it.
    EXPECT_FALSE(m_cabinet->TakeSplitRequest(&request));
}

TEST_F(Cabinet, TheMenuLeftBehindReachesNoDeletedWardrobe)
{
    Dress(20001, 2);
    Open();
    List({{-1, 20001}});
    Press("CabinetButton1", true);
    ASSERT_TRUE(Visible("Formal_Pop0"));
    // The menu's controls outlive the wardrobe in the layout. A handler left on them would call
    // into a destroyed object, so destroying the dialog must remove the handler and hide the menu.
    m_cabinet.reset();
    EXPECT_EQ(Ctl("Formal_Pop0")->Handlers(Ctl2D::kOnClick).Size(), 0u);
    EXPECT_FALSE(Visible("Formal_Pop_Menu"));
    Click("Formal_Pop0"); // nothing left to run
}

TEST_F(Cabinet, OnlyTheExactPermanentTermSplits)
{
    std::vector<SRecord> list;
    for (int i = 0; i < 3; ++i) {
        Dress(20100 + i, 2);
        // Slot 1 gets a date, slot 2 a text that only begins like the permanent term, and slot 3
        // the exact term.
        list.push_back({-1, 20100 + i, -1, 0, i == 0 ? "2027-01-01" : i == 1 ? "永久卡" : "永久"});
    }
    Open();
    List(list);
    // Nothing selected: the split button is off and nothing happens.
    EXPECT_FALSE(Enabled("DeleteCostume"));
    for (const char* slot : {"CabinetButton1", "CabinetButton2"}) {
        Press(slot);
        Press("DeleteCostume");
        EXPECT_EQ(NoticeText(), CHouseCabinetDlg::kNotPermanentText) << slot;
        EXPECT_FALSE(m_cabinet->SplitRequested());
        EXPECT_FALSE(m_cabinet->IsClosed());
        // Closes the notice and waits 600 ms before the next slot is pressed.
        Click("Dialog-Close");
        Steps(600);
    }
    Press("CabinetButton3");
    Press("DeleteCostume");
    EXPECT_TRUE(m_cabinet->SplitRequested());
}

TEST_F(Cabinet, ViewsShowTipsMarksAndPictures)
{
    Dress(1432, 2, "cabinet_pic1432.an");
    Dress(20001, 2);
    Open();
    // The first record is expired and the second is not. They also differ in count and currency,
    // which are the third and sixth fields.
    List({{-1, 1432, -1, 1, "2027-01-01", 0, "pic", 3, 0}, {-1, 20001, 2, 0, "永久", 6, "coat", 1, 0}});
    EXPECT_EQ(EnabledSlots(), 2);
    EXPECT_TRUE(Visible("ExpireFlag1"));
    EXPECT_TRUE(Visible("ExpireText1"));
    EXPECT_FALSE(Visible("ExpireFlag2"));
    // Only 1432 is a picture-only id, so the first view gets a picture and the second is drawn
    // from parts.
    EXPECT_NE(View(1)->m_pPicture, nullptr);
    EXPECT_EQ(View(2)->m_pPicture, nullptr);
    EXPECT_EQ(View(1)->m_bMale, 1);
}

TEST_F(Cabinet, BalancesAndTheRecordRefresh)
{
    // The balances are set before opening, so the dialog shows them without a money message.
    Own().m_gCoins = 100;
    Own().m_mCoins = 20;
    Own().m_goldLeaves = 9;
    Open();
    EXPECT_EQ(Text("G_count"), "100 G");
    EXPECT_EQ(Text("M_count"), "20 M");
    EXPECT_EQ(Text("Money_J"), "9");
    Bytes money;
    // The second number is the M balance, the third the G balance and the fourth goes to
    // `Money_P`. The first is not checked here.
    for (int32_t v : {5, 31, 42, 77})
        I32(money, v);
    Deliver(CHouseCabinetDlg::kMsgMoneyInfo, money);
    EXPECT_EQ(Text("Money_G"), "42");
    EXPECT_EQ(Text("Money_M"), "31");
    EXPECT_EQ(Text("Money_P"), "77");
    EXPECT_EQ(Own().m_gCoins, 42);
    // Short: nothing changes.
    Deliver(CHouseCabinetDlg::kMsgMoneyInfo, I32Body(1));
    EXPECT_EQ(Own().m_gCoins, 42);
}

TEST_F(Cabinet, ACountBeyondTheBodyKeepsTheRecordsRead)
{
    Dress(20001, 2);
    Open();
    m_net->m_sent.clear();
    Bytes body;
    // The body claims 50 records but holds two and has no more flag. Both are kept, yet the dialog
    // neither asks again nor reports completion, since it can't tell that the list is whole.
    I32(body, 50);
    U8(body, 1);
    Record(body, {-1, 20001});
    Record(body, {-2, 600001});
    Deliver(CHouseCabinetDlg::kMsgItemList, body);
    EXPECT_EQ(m_cabinet->AllItems().size(), 1u);
    EXPECT_EQ(m_cabinet->GiftItems().size(), 1u);
    EXPECT_TRUE(Sent(CHouseCabinetDlg::kMsgListRequest).empty());
    EXPECT_TRUE(Sent(CHouseCabinetDlg::kMsgListComplete).empty());
    // A selection beyond the list does nothing.
    List({});
    Click("CabinetButton1");
    EXPECT_EQ(m_cabinet->WearSelected(), -1);
    // INT_MAX stands for no selected item, next to the index -1.
    EXPECT_EQ(m_cabinet->SelectedItemId(), INT_MAX);
    EXPECT_FALSE(Enabled("DeleteCostume"));
}

TEST_F(Cabinet, LongNamesAreCutOnACharacterBoundary)
{
    Dress(20001, 2);
    Open();
    // "a" and 25 two-byte characters: 51 bytes for a field of 50 and its end.
    std::string name = "a";
    for (int i = 0; i < 25; ++i)
        name += "\xB0\xA1";
    SRecord r{-1, 20001};
    r.name = name;
    List({r});
    ASSERT_EQ(m_cabinet->CategoryItems().size(), 1u);
    // A plain cut at 50 bytes would keep the first half of the 25th character. The result is
    // therefore 1 + 24 * 2 = 49 bytes.
    EXPECT_EQ(std::string(m_cabinet->CategoryItems()[0].name), name.substr(0, 49));
}

TEST_F(Cabinet, TheRecordRefreshKeepsTheWornItemsAndRedraws)
{
    Dress(20001, 2);
    Open();
    List({{-1, 20001, -1, 0, "永久", 1, "coat", 1, 1}});
    ASSERT_EQ(Own().m_wornItems[2], 20001);
    // INT_MAX marks slot 0 as empty, so the test can see whether the refresh fills it again.
    Own().m_wornItems[0] = INT_MAX;
    Deliver(CHouseCabinetDlg::kMsgUserInfo, I32Body(0));
    EXPECT_EQ(Own().m_wornItems[2], 20001);
    EXPECT_EQ(Own().m_wornItems[0], 900001); // the default part again
    EXPECT_EQ(EnabledSlots(), 1);
    // A refused record changes nothing.
    Own().m_wornItems[0] = INT_MAX;
    // A result of -1 must leave even the spoiled slot as it is, which shows that the refill runs
    // only after a good result.
    Deliver(CHouseCabinetDlg::kMsgUserInfo, I32Body(-1));
    EXPECT_EQ(Own().m_wornItems[0], INT_MAX);
}

// The starter layout holds every control the wardrobe looks up.
TEST_F(Cabinet, TheStarterLayoutHasEveryControl)
{
    Open();
    // "cLose" and "close" are two different controls; the lookup is expected to find each by its
    // exact spelling.
    std::vector<std::string> names = {"HouseCabinetWin", "cLose", "close", "AvatarShow", "coat", "gift", "WearWin",
                                      "OtherWin", "OtherAllSlot", "classup", "classdown", "leftarrow", "rightarrow",
                                      "lblPage", "WearCurrentPage", "WearTotalPage", "Money_G", "Money_M", "Money_J",
                                      "Money_P", "other_all_coat", "DeleteCostume", "RenewWin", "price", "price_list",
                                      "CurPrice", "ItemName", "AvatarItem", "G_count", "M_count", "back1", "back2",
                                      "renew", "notrenew", "OpenWin", "open", "notopen"};
    for (const SCategoryLabel& label : kCategoryLabelTable)
        names.push_back(label.name);
    for (int i = 1; i <= 9; ++i)
        for (const char* stem : {"CabinetButton", "CabinetWear", "EquipFlagBack", "EquipFlag", "ExpireFlag", "ExpireText", "Time"})
            names.push_back(stem + std::to_string(i));
    for (int i = 1; i <= 6; ++i) {
        names.push_back("AvatarItem" + std::to_string(i));
        names.push_back("num_" + std::to_string(i));
    }
    for (const std::string& name : names)
        EXPECT_NE(Ctl(name.c_str()), nullptr) << name;
    // 37 names are written out, 18 come from the category labels, 9 slots have 7 controls each
    // (63) and 6 numbered pairs make 12. The sum catches a name lost from the lists themselves.
    EXPECT_EQ(names.size(), 37u + 18u + 63u + 12u);
}

// The demo walk clicks these points of the starter layout.
TEST_F(Cabinet, TheWalksPointsLieOnTheirControls)
{
    Open();
    struct SPoint {
        const char* name;
        int x, y;
    };
    // The points are fixed screen positions, so moving one of these controls in the layout means
    // changing the walk as well.
    for (const SPoint& p : {SPoint{"coat", 335, 66}, {"gift", 415, 66}, {"CabinetButton1", 365, 200}, {"close", 670, 538}}) {
        Ctl2D::CCtlBase* control = Ctl(p.name);
        ASSERT_NE(control, nullptr) << p.name;
        Ctl2D::SRectI r = control->m_localRect;
        control->LocalToScreen(&r);
        // The control's rectangle is turned into screen coordinates first, and a point on its very
        // edge does not count as inside.
        EXPECT_TRUE(p.x > r.left && p.x < r.right && p.y > r.top && p.y < r.bottom) << p.name;
    }
}

} // namespace CabinetTest
