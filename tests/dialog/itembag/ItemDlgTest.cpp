// The item bag's frame over our layout with the UI manager and a recording network client: the
// requests of opening, the cabinet pages, the title chooser's confirm, deleting with and without
// a security password, selling, buying space, the invitation count, the hover sound and the
// answers the frame handles.
#include "ItemDlgFixture.h"

#include "avatar/DressTable.h"
#include "support/KeyInput.h"

namespace item_dlg_test {

// Checks the bag from the outside: what it sends, what its controls show and which fields an
// answer changes. Each test adds the own player before Open, then clicks a control or calls the
// handler directly. Requests collect in m_net->m_sent, with their flags at the same index in
// m_flags, and Clear empties both so that index 0 is the next request. Server answers are built by
// hand with Body or BagList, and a notice is read only after Frame has run.
TEST_F(ItemDlg, OpeningAsksForTheValueTheWardrobeAndTheBag)
{
    AddOwn(8);
    // With true the opening requests stay in the log; after a plain Open it is empty, which the
    // other tests rely on.
    Open(true);
    ASSERT_EQ(m_net->m_sent.size(), 3u);
    EXPECT_EQ(m_net->m_sent[0].GetID(), 2169);
    EXPECT_EQ(Hex(m_net->m_sent[0]), "02004d65"); // "Me"
    EXPECT_EQ(m_net->m_flags[0], 0);
    EXPECT_EQ(m_net->m_sent[1].GetID(), 7000);
    EXPECT_EQ(Hex(m_net->m_sent[1]), "00000000");
    EXPECT_EQ(m_net->m_flags[1], 1);
    EXPECT_EQ(m_net->m_sent[2].GetID(), 7017);
    EXPECT_EQ(Hex(m_net->m_sent[2]), "");
    EXPECT_EQ(m_net->m_flags[2], 1);
    EXPECT_EQ(Label("NickName"), "Me");
    EXPECT_EQ(Label("Money_G"), "1234");
    EXPECT_EQ(Label("ItemEquippedCate1"), "喇叭");
    EXPECT_EQ(Label("ItemEquippedCate8"), "特效");
    EXPECT_EQ(Label("InvitationReceiver"), "0 位好友");
    EXPECT_EQ(Label("PrizeExplain3"), "所需福币5000");
    EXPECT_FALSE(m_fx.Ctl("WinChooseChenghao")->IsVisible());
    EXPECT_TRUE(m_fx.Ctl("DeleteItem")->IsDisabled());
    EXPECT_TRUE(m_fx.Ctl("ItemPageUp")->IsDisabled());
    EXPECT_EQ(m_dlg->m_kindTable.size(), 118u);
    EXPECT_EQ(m_dlg->m_kindTable.at(100935), 18);
    // -1 and INT_MAX are the values for no selected slot and no selected item.
    EXPECT_EQ(m_dlg->m_selIndex, -1);
    EXPECT_EQ(m_dlg->m_selItemId, INT_MAX);
    EXPECT_EQ(m_dlg->m_luckyBagChoice, 3);
}

TEST_F(ItemDlg, CabinetPagesFollowTheBagCapacity)
{
    const struct {
        uint16_t capacity;
        // Eight slots make a page and a part page counts as a whole one: 9 gives 2, 400 gives 50.
        // Capacity 0 still has one page.
        int pages;
    } cases[] = {{8, 1}, {9, 2}, {0, 1}, {400, 50}};
    for (const auto& c : cases) {
        AddOwn(c.capacity);
        Open();
        EXPECT_EQ(m_dlg->m_totalPages, c.pages) << c.capacity;
        EXPECT_EQ(Label("ItemTotalPage"), std::to_string(c.pages));
        EXPECT_EQ(m_dlg->m_curPage, 1);
        // The next round needs a new bag for its capacity; the pointer is cleared so that no stale
        // one stays in the fixture.
        delete m_dlg;
        m_dlg = nullptr;
    }
}

// A bag list of 100,000 items the dress table does not know: the cabinet shows its first page,
// and the table keeps its size.
TEST_F(ItemDlg, UnknownItemsOfTheBagListNeverGrowTheDressTable)
{
    AddOwn(40);
    Open();
    std::vector<SBagRec> records;
    for (uint32_t i = 0; i < 100000; ++i)
        records.push_back({static_cast<uint16_t>(100 + i % 40), 300000 + i});
    // Measured after Open, so that only the list's effect on the table is compared.
    const size_t before = GetDressTable().Size();
    Deliver(BagList(records));
    Frame();
    EXPECT_EQ(m_dlg->m_cabinet.size(), 100000u);
    EXPECT_TRUE(Enabled("CabinetButton1"));
    EXPECT_EQ(GetDressTable().Size(), before);
}

TEST_F(ItemDlg, TitleConfirmSendsTheRowOrTheNoTitleValue)
{
    AddOwn(8);
    m_fx.players->GetOwnInfo()->m_level = 180; // all twelve level titles
    Open();
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(m_fx.Ctl("ChooseChenghaolist"));
    ASSERT_NE(list, nullptr);
    m_dlg->OpenTitleChooser(100935); // 478a0100
    ASSERT_EQ(list->GetRowCount(), 12);
    const struct {
        int row; // -1: none selected
        // The id comes first, low byte first: 100935 is 0x18a47, so 478a0100. A real title follows
        // as one byte, row 11 as 0b, but no title follows as the four-byte value 255. Row 0 counts
        // as no title, just like no selection.
        const char* body;
    } cases[] = {{-1, "478a0100ff000000"}, {0, "478a0100ff000000"}, {3, "478a010003"}, {11, "478a01000b"}};
    for (const auto& c : cases) {
        // SelectRow toggles and selections add up, so the row of the round before must go first.
        list->ClearSelection();
        if (c.row >= 0)
            list->SelectRow(c.row);
        Clear();
        // The chooser was opened only once, so the later confirms work from the rows still in the
        // list.
        m_dlg->OnChooseTitle(0, nullptr, 0);
        ASSERT_EQ(m_net->m_sent.size(), 1u);
        EXPECT_EQ(m_net->m_sent[0].GetID(), 4092);
        EXPECT_EQ(Hex(m_net->m_sent[0]), c.body) << c.row;
        EXPECT_EQ(m_net->m_flags[0], 1);
    }
    EXPECT_FALSE(m_fx.Ctl("WinChooseChenghao")->IsVisible());
    EXPECT_FALSE(m_fx.Ctl("WinItemMain")->IsDisabled());
}

TEST_F(ItemDlg, DeleteWithoutPasswordShowsTheCreateNoticeAndSendsNothing)
{
    AddOwn(8);
    Open();
    // The password object is reached through Instance, so the tests set the state they need
    // instead of relying on a default.
    CSecurityPassword::Instance()->m_hasPassword = 0;
    m_fx.Click("DeleteItem");
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "请先创建相关密码才可删除服饰或道具");
    EXPECT_TRUE(m_net->m_sent.empty());
}

TEST_F(ItemDlg, DeleteGoesThroughTheSecurityPassword)
{
    AddOwn(8);
    Open();
    CSecurityPassword& password = *CSecurityPassword::Instance();
    password.m_hasPassword = 1;
    password.m_required = 0; // switched off for this log-in: sent at once
    // The request carries this id, not a slot: 100001 is 0x186a1, sent as a1860100.
    m_dlg->m_selItemId = 100001;
    m_dlg->OnDeleteItem(0, nullptr, 0);
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "是否确认删除？");
    Answer("Dialog-OK");
    ASSERT_EQ(m_net->m_sent.size(), 1u);
    EXPECT_EQ(m_net->m_sent[0].GetID(), 7019);
    EXPECT_EQ(Hex(m_net->m_sent[0]), "a1860100");
    EXPECT_EQ(m_net->m_flags[0], 1);

    // With the check on the request waits for the password.
    Clear();
    password.m_required = 1;
    // The item id is still selected after the first deletion, so the same request is built again,
    // but it is held in m_heldMsg instead of being sent.
    m_dlg->OnDeleteAnswer(CItemDlg::kAnswerOk);
    EXPECT_TRUE(m_net->m_sent.empty());
    EXPECT_EQ(password.m_heldMsg.GetID(), 7019);
    EXPECT_EQ(Hex(password.m_heldMsg), "a1860100");

    // The answer 7020 {0} asks for the bag again and drops the selection.
    Clear();
    // Gives the accepted answer a selection to drop.
    m_dlg->m_selIndex = 2;
    CMsg ack = Body(7020, {0});
    m_dlg->OnNetMsg(&ack);
    ASSERT_EQ(m_net->m_sent.size(), 1u);
    EXPECT_EQ(m_net->m_sent[0].GetID(), 7017);
    EXPECT_EQ(m_dlg->m_selIndex, -1);
    // Any request for the list would raise the count above 1, so a refusal must leave the bag as
    // it is.
    CMsg refused = Body(7020, {1});
    m_dlg->OnNetMsg(&refused);
    EXPECT_EQ(m_net->m_sent.size(), 1u);
}

TEST_F(ItemDlg, SellQuestionSendsTheSelectedSlotOrNothing)
{
    AddOwn(8);
    Open();
    // 5007: result 0, name "ab", price 150.
    CMsg offer = Body(5007, {0, 0, 0, 0, 2, 0, 'a', 'b', 150, 0, 0, 0});
    m_dlg->OnNetMsg(&offer);
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "ab出售价格：150G币");
    EXPECT_EQ(m_dlg->m_sellPrice, 150);
    Answer("Dialog-OK"); // nothing selected
    EXPECT_TRUE(m_net->m_sent.empty());

    // The second argument is the position, which the sale sends as two bytes, low byte first: slot
    // 1 holds 0x0304 and gives 0403. Four different byte values make a wrong slot or a swapped
    // order visible.
    m_dlg->m_cabinet = {Item(100001, 0x0102), Item(100002, 0x0304)};
    m_dlg->m_selIndex = 1;
    m_dlg->OnSellAnswer(CItemDlg::kAnswerOk);
    ASSERT_EQ(m_net->m_sent.size(), 1u);
    EXPECT_EQ(m_net->m_sent[0].GetID(), 5004);
    EXPECT_EQ(Hex(m_net->m_sent[0]), "0403");
    EXPECT_EQ(m_dlg->m_selIndex, -1);
    m_dlg->OnSellAnswer(2);
    EXPECT_EQ(m_dlg->m_sellPrice, 0);
}

TEST_F(ItemDlg, BuyingSpaceAsksThenSendsTheSpaceAndTheRecordRequest)
{
    AddOwn(8);
    Open();
    m_fx.Click("BuyItemSlot");
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "是否花费1000G币扩充空间？");
    Answer("Dialog-OK");
    ASSERT_EQ(m_net->m_sent.size(), 2u);
    EXPECT_EQ(m_net->m_sent[0].GetID(), 7008);
    // 90010000 is 0x190, that is 400, low byte first. The own record is asked for right after it
    // with 2000.
    EXPECT_EQ(Hex(m_net->m_sent[0]), "90010000");
    EXPECT_EQ(m_net->m_sent[1].GetID(), 2000);
}

TEST_F(ItemDlg, HoverSoundPlaysOnceInItsInterval)
{
    AddOwn(8);
    Open();
    m_dlg->m_cabinet = {Item(100970), Item(100001)};
    // Steps past the 1800 ms interval, so that the first hover is free to sound.
    m_fx.clock->now += 1801;
    m_dlg->HoverCabinetSlot(0);
    // A second call for the same slot means the pointer left it, so the next call for slot 0
    // counts as entering again.
    m_dlg->HoverCabinetSlot(0); // leaving
    m_fx.clock->now += 500;
    m_dlg->HoverCabinetSlot(0);
    EXPECT_EQ(m_sounds, (std::vector<int>{257}));
    m_dlg->HoverCabinetSlot(1); // another item
    m_dlg->HoverCabinetSlot(0); // within 1800 ms of the sound
    EXPECT_EQ(m_sounds.size(), 1u);
    // 500 and 1400 make 1900 ms since the sound, past the interval.
    m_fx.clock->now += 1400;
    // Moving over slot 1 first is needed: slot 0 was hovered last, and another call for it would
    // count as leaving.
    m_dlg->HoverCabinetSlot(1);
    m_dlg->HoverCabinetSlot(0);
    EXPECT_EQ(m_sounds, (std::vector<int>{257, 257}));
    m_dlg->HoverCabinetSlot(5); // an empty slot
    EXPECT_EQ(m_sounds.size(), 2u);
}

TEST_F(ItemDlg, SelectingEveryInviteRowTicksInviteAll)
{
    AddOwn(8);
    Open();
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(m_fx.Ctl("InviteFriendList"));
    auto* all = dynamic_cast<Ctl2D::CCtl3StateButton*>(m_fx.Ctl("InviteAll"));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(all, nullptr);
    for (int r = 0; r < 3; ++r)
        list->AppendRow("", false);
    for (int r = 0; r < 3; ++r) {
        EXPECT_FALSE(all->GetCheck()) << r;
        // The list's selection changes first, then the handler is told; it counts the selected
        // rows, and only the third one completes the tick.
        list->SelectRow(r);
        m_dlg->OnInviteFriendSelect(nullptr, r);
    }
    EXPECT_TRUE(all->GetCheck());
    EXPECT_EQ(Label("InvitationReceiver"), "3 位好友");
    list->SelectRow(1); // toggles it off
    m_dlg->OnInviteFriendSelect(nullptr, 1);
    EXPECT_FALSE(all->GetCheck());
    EXPECT_EQ(m_dlg->m_inviteCount, 2);

    // The handler acts on the state of the box, so the tick is set before the call.
    all->SetCheck(true);
    m_dlg->OnInviteAll(0, nullptr, 0);
    EXPECT_EQ(m_dlg->m_inviteCount, 3);
    EXPECT_EQ(list->GetSelCount(), 3);
    all->SetCheck(false);
    m_dlg->OnInviteAll(0, nullptr, 0);
    EXPECT_EQ(m_dlg->m_inviteCount, 0);
    EXPECT_EQ(list->GetSelCount(), 0);
    EXPECT_EQ(Label("InvitationReceiver"), "0 位好友");
}

TEST_F(ItemDlg, AnswersOfTheFrameWriteTheOwnRecord)
{
    AddOwn(8);
    Open();
    CPlayerInfo* own = m_fx.players->GetOwnInfo();
    const struct {
        std::vector<uint8_t> body;
        uint8_t flag;
        // A positive value sets the flag; -1 and 0 both clear flag and value. The 7 comes first so
        // that there is something to clear.
        int32_t value;
    } values[] = {{{7, 0, 0, 0}, 1, 7}, {{0xff, 0xff, 0xff, 0xff}, 0, 0}, {{0, 0, 0, 0}, 0, 0}};
    for (const auto& c : values) {
        CMsg msg = Body(2170, c.body);
        m_dlg->OnNetMsg(&msg);
        EXPECT_EQ(own->m_playerValueFlag, c.flag);
        EXPECT_EQ(own->m_playerValue, c.value);
    }
    // The body is a result byte, then the title. Only result 0 stores it, so the later {1, 9}
    // leaves title 5.
    CMsg title = Body(4093, {0, 5});
    m_dlg->OnNetMsg(&title);
    EXPECT_EQ(own->m_shownTitle, 5);
    // Two requests in all, so none of the 2170 answers sent anything.
    ASSERT_EQ(m_net->m_sent.size(), 2u);
    EXPECT_EQ(m_net->m_sent[0].GetID(), 2000);
    EXPECT_EQ(m_net->m_sent[1].GetID(), 7017);
    CMsg refused = Body(4093, {1, 9});
    m_dlg->OnNetMsg(&refused);
    EXPECT_EQ(own->m_shownTitle, 5);
    // A short body changes nothing.
    CMsg shortValue = Body(2170, {1, 2});
    m_dlg->OnNetMsg(&shortValue);
    EXPECT_EQ(own->m_playerValue, 0);
}

TEST_F(ItemDlg, NicknameWindowChecksBothEntries)
{
    AddOwn(8);
    Open();
    m_dlg->OnMarqueeOK(0, nullptr, 0);
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "新昵称为空，请输入昵称");
    Answer("Dialog-Close");
    // Another part of the bag opens the window.
    m_fx.Ctl("Win_Marquee")->SetVisible(true);
    m_fx.Ctl("Win_Marquee")->SetEnable(true);
    m_fx.SetEditText("edit2", "ab");
    m_fx.SetEditText("edit3", "ac");
    m_dlg->OnMarqueeOK(0, nullptr, 0);
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "输入的两次新昵称不同，请重新输入");
    Answer("Dialog-Close");
    // Equal entries pass both checks: the window closes, and no request is sent from here.
    m_fx.SetEditText("edit3", "ab");
    m_dlg->OnMarqueeOK(0, nullptr, 0);
    EXPECT_FALSE(m_fx.Ctl("Win_Marquee")->IsVisible());
    EXPECT_TRUE(m_net->m_sent.empty());
}

TEST_F(ItemDlg, CloseHidesThePreviewsAndClosesTheDialog)
{
    AddOwn(8);
    Open();
    m_fx.Click("Close");
    EXPECT_TRUE(m_dlg->IsClosed());
    EXPECT_FALSE(m_fx.Ctl("ItemSel")->IsVisible());
}

// Escape, pressed over the state's screen, reaches the bag on top and acts as its close button.
TEST_F(ItemDlg, EscapeClosesTheBagAsItsCloseButtonDoes)
{
    AddOwn(8);
    // Added before Open, so that the bag lies above the catcher and gets the key first.
    testsupport::AddStateScreenEscapeCatcher(*m_fx.ui);
    Open();
    Frame();
    testsupport::PressKey(*m_fx.ui, testsupport::kScanEnter);
    EXPECT_FALSE(m_dlg->IsClosed()) << "Enter is no way out of the bag";
    testsupport::PressKey(*m_fx.ui, testsupport::kScanEscape);
    EXPECT_TRUE(m_dlg->IsClosed());
    EXPECT_FALSE(m_fx.Ctl("ItemSel")->IsVisible());
}

} // namespace item_dlg_test
