// The star record driven as a person does, on the starter layout: clicks through the UI manager,
// the server's replies read by the dialog's own switch, request bytes written by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "avatar/StarItemPairs.h"
#include "data/superstar/SuperStarData.h"
#include "dialog/events/EventDlgFixture.h"
#include "dialog/superstar/StarDlgBytes.h"
#include "dialog/superstar/SuperStarRecordDlg.h"
#include "support/starter/SuperStarScoutStarter.h"

namespace record_dlg_test {

using stardlgbytes::Bytes;
using stardlgbytes::F32;
using stardlgbytes::Fields;
using stardlgbytes::Name;
using R = CSuperStarRecordDlg;
using LobbyDlgTest::I32;

// One item for Star(), in the order SetItem takes it. `worn` 1 puts it on the star and 0 in the
// bag; `days` 0 means it has expired.
struct SItem {
    int32_t kind, itemId, worn, days;
};

class RecordDlgTest : public EventDlgTest::EventDlg {
protected:
    void SetUp() override
    {
        EventDlg::SetUp();
        testsupport::WriteScoutFiles(m_cwd.Path());
        SetCurrentPackage("Datas\\UI.bin");
        ASSERT_TRUE(m_pics.LoadPics("SuperStarDialog\\RecordDlg\\", 0));
        ResetCurrentPackage();
        // Level 2 needs 100 experience, level 3 300.
        m_data.SetStarLevelExp(1, 0);
        m_data.SetStarLevelExp(2, 100);
        m_data.SetStarLevelExp(3, 300);
        CStarItemPair pair;
        // The only item here that has a good: item 1130011 is sold as good 5011. Any other expired
        // item has nothing to renew it with.
        pair.m_nItemId = 1130011;
        std::strcpy(pair.m_szName, "星光外套");
        pair.m_nGoodsId = 5011;
        GetStarItemPairsA().push_back(pair);
    }
    void TearDown() override
    {
        // The pair list is shared by the whole process, so a pair left here would be seen by later
        // tests.
        GetStarItemPairsA().clear();
        EventDlg::TearDown();
    }
    // The three growth values add up to 1.75, which the dialog shows rounded as 1.8. The items are
    // set after AddStar through the kept pointer, so they land in the star the data holds.
    SuperStarInfo* Star(const char* name, int32_t id, std::initializer_list<SItem> items = {}, int32_t experience = 0)
    {
        auto star = std::make_unique<SuperStarInfo>();
        std::snprintf(star->name, sizeof star->name, "%s", name);
        star->id = id;
        star->level = 1;
        star->experience = experience;
        star->attributes[1] = 1.5f;
        star->growth[0] = 0.5f;
        star->growth[1] = 0.25f;
        star->growth[2] = 1.0f;
        SuperStarInfo* kept = star.get();
        m_data.AddStar("ab", std::move(star));
        for (const SItem& i : items)
            kept->SetItem(i.kind, i.itemId, i.worn, i.days);
        return kept;
    }
    // `count` items in the bag, not worn, 10 days each.
    SuperStarInfo* StarWithBag(const char* name, int count)
    {
        SuperStarInfo* star = Star(name, 1);
        for (int i = 0; i < count; ++i)
            star->SetItem(i % 4, 1130200 + i, 0, 10);
        return star;
    }
    void Yes()
    {
        Click("Dialog-Yes");
        Frames(300);
    }
    // Counts the select buttons shown, which is the number of bag items on the current page: nine
    // items give 8 on the first page and 1 on the second. Worn clothes do not count.
    int VisibleSelects()
    {
        int n = 0;
        for (int j = 0; j < R::kBagSlots; ++j)
            n += Visible(("Btn_RecordXuanZhong_" + std::to_string(j)).c_str()) ? 1 : 0;
        return n;
    }

    CSuperStarData m_data;
};

TEST_F(RecordDlgTest, TheBagShowsEightItemsAPageAndAlwaysOnePage)
{
    struct SCase {
        int items;
        const char* label;
        bool right;
        int shown;
    };
    // The edges of paging: 8 items fill one page without opening a second, 9 need two, and an
    // empty bag still reads "1 / 1", not "1 / 0".
    for (const SCase& c : {SCase{8, "1 / 1", false, 8}, SCase{9, "1 / 2", true, 8}, SCase{0, "1 / 1", false, 0}}) {
        m_data.ClearStars();
        StarWithBag("星星", c.items);
        R* dlg = Open<R>();
        EXPECT_EQ(Text("Lab_RecordPageNum"), c.label) << c.items;
        EXPECT_FALSE(Enabled("Btn_RecordPageLeft"));
        EXPECT_EQ(Enabled("Btn_RecordPageRight"), c.right);
        EXPECT_EQ(VisibleSelects(), c.shown);
        if (c.right) {
            Press("Btn_RecordPageRight");
            EXPECT_EQ(dlg->GetPage(), 1);
            EXPECT_EQ(Text("Lab_RecordPageNum"), "2 / 2");
            EXPECT_EQ(VisibleSelects(), 1);
            EXPECT_TRUE(Enabled("Btn_RecordPageLeft"));
            EXPECT_FALSE(Enabled("Btn_RecordPageRight"));
        }
        Close();
    }
}

TEST_F(RecordDlgTest, ARedrawKeepsThePageOfABagThatShrank)
{
    SuperStarInfo* star = StarWithBag("星星", 9);
    R* dlg = Open<R>();
    Press("Btn_RecordPageRight");
    // The bag shrinks behind the open dialog while it stands on the second page. The redraw has to
    // cope with a page past the end: it keeps page 1, writes "2 / 1" and shows no items, as the
    // three left belong to the first page.
    star->items.resize(3);
    // A refused take-off still redraws the star.
    Answer(R::kMsgTakeOffAck, Bytes{1, 0, 0, 0});
    EXPECT_EQ(dlg->GetPage(), 1);
    EXPECT_EQ(Text("Lab_RecordPageNum"), "2 / 1");
    EXPECT_EQ(VisibleSelects(), 0);
}

TEST_F(RecordDlgTest, TheStarsFiguresAndWornClothesAreShown)
{
    // The kind picks the clothes slot, so the worn kinds 0 and 1 show buttons 0 and 1. The third
    // item is in the bag, so slot 2 stays hidden.
    Star("星星", 1, {{0, 1130001, 1, 5}, {1, 1130011, 1, 3}, {2, 1130003, 0, 4}}, 150);
    Star("月月", 2);
    Open<R>();
    EXPECT_EQ(Text("Lab_RecordStarNickname"), "星星");
    EXPECT_EQ(Text("Lab_RecordGeYi"), "1.5");
    EXPECT_EQ(Text("Lab_RecordChengZhang"), "1.8");
    EXPECT_EQ(Text("Lab_RecordStarLevel"), "1");
    EXPECT_TRUE(Enabled("Btn_RecordUpgrade")); // 150 of 100
    EXPECT_TRUE(Visible("Btn_RecordDress_0"));
    EXPECT_TRUE(Visible("Btn_RecordDress_1"));
    EXPECT_FALSE(Visible("Btn_RecordDress_2"));
    EXPECT_FALSE(Visible("Btn_RecordShow"));
    EXPECT_FALSE(Enabled("Btn_RecordPre"));
    EXPECT_TRUE(Enabled("Btn_RecordNext"));
    EXPECT_TRUE(Checked("Btn_RecordLabelAll"));
    // The take-off button of the jacket: its id and kind with the star's name.
    Press("Btn_RecordDress_1");
    Bytes off;
    Name(off, "星星");
    I32(off, 1130011);
    I32(off, 1);
    EXPECT_EQ(Sent(63015), std::vector<Bytes>{off});
    Press("Btn_RecordNext");
    EXPECT_EQ(Text("Lab_RecordStarNickname"), "月月");
    // The second star wears nothing and has no experience, so the buttons left from the first star
    // must go and the upgrade is disabled.
    EXPECT_FALSE(Visible("Btn_RecordDress_0"));
    EXPECT_FALSE(Enabled("Btn_RecordNext"));
    EXPECT_FALSE(Enabled("Btn_RecordUpgrade"));
}

TEST_F(RecordDlgTest, AKindTabFiltersTheBagAndKeepsTheWornClothes)
{
    Star("星星", 1, {{0, 1130001, 1, 5}, {1, 1130021, 0, 4}, {2, 1130022, 0, 4}, {101, 1130023, 0, 4}});
    R* dlg = Open<R>();
    // The three items in the bag; the worn one of kind 0 is not among them.
    EXPECT_EQ(VisibleSelects(), 3);
    Press("Btn_RecordLabelShangZhuang");
    EXPECT_EQ(dlg->GetKindFilter(), 1);
    EXPECT_TRUE(Checked("Btn_RecordLabelShangZhuang"));
    EXPECT_FALSE(Checked("Btn_RecordLabelAll"));
    EXPECT_EQ(VisibleSelects(), 2); // kinds 1 and 101
    EXPECT_TRUE(Visible("Btn_RecordDress_0"));
    EXPECT_EQ(Text("Lab_RecordPageNum"), "1 / 1");
}

TEST_F(RecordDlgTest, AnExpiredItemAsksForItsRenewalAndAValidOneIsPutOn)
{
    // Bag slots follow the order of the items: two expired, then one with 6 days left. Only the
    // first expired one has a good in the pair list.
    Star("星星", 1, {{1, 1130011, 0, 0}, {2, 1130099, 0, 0}, {3, 1130012, 0, 6}});
    Open<R>();
    EXPECT_TRUE(Visible("Lab_RecordQingXuFei_0"));
    EXPECT_TRUE(Visible("Lab_RecordQingXuFei_1"));
    EXPECT_FALSE(Visible("Lab_RecordQingXuFei_2"));
    Press("Btn_RecordXuanZhong_0");
    EXPECT_EQ(NoticeText(), R::kAskRenew);
    Yes();
    Bytes buy;
    Name(buy, "星星");
    // The renewal names the good, 5011, and not the item, 1130011.
    I32(buy, 5011);
    EXPECT_EQ(Sent(63019), std::vector<Bytes>{buy});
    // No good for the second: the shop is the way.
    Press("Btn_RecordXuanZhong_1");
    EXPECT_EQ(NoticeText(), "请去商城获得商品信息");
    Click("Dialog-Close");
    Frames(100);
    Press("Btn_RecordXuanZhong_2");
    Bytes on;
    Name(on, "星星");
    I32(on, 1130012);
    I32(on, 3);
    EXPECT_EQ(Sent(63013), std::vector<Bytes>{on});
    // Put on: the item moves from the bag to the shoes.
    Answer(R::kMsgPutOnAck, Bytes{0, 0, 0, 0});
    EXPECT_TRUE(Visible("Btn_RecordDress_3"));
    EXPECT_EQ(VisibleSelects(), 2);
}

TEST_F(RecordDlgTest, ALevelUpIsAskedForAndItsAnswerShown)
{
    Star("星星", 1, {}, 150);
    Open<R>();
    Press("Btn_RecordUpgrade");
    Bytes up;
    Name(up, "星星");
    // The request is the name alone; the new level and values come from the server's reply.
    EXPECT_EQ(Sent(R::kMsgLevelUp), std::vector<Bytes>{up});
    EXPECT_EQ(FlagOf(R::kMsgLevelUp), 1);
    // A success is the result in four bytes, the name, the new level and three floats, the first
    // of which is shown as 2.5. A refusal is the result alone.
    Bytes ack{0, 0, 0, 0};
    Name(ack, "星星");
    I32(ack, 2);
    for (float v : {2.5f, 3.0f, 1.0f})
        F32(ack, v);
    Answer(R::kMsgLevelUpAck, ack);
    EXPECT_EQ(Text("Lab_RecordStarLevel"), "2");
    EXPECT_EQ(Text("Lab_RecordGeYi"), "2.5");
    EXPECT_EQ(NoticeText(), "明星星星, 升级成功,当前等级为:2 级");
    for (const auto& [result, text] : std::vector<std::pair<uint8_t, const char*>>{{1, "明星不存在"}, {2, "经验不够"}}) {
        Click("Dialog-Close");
        Frames(100);
        Answer(R::kMsgLevelUpAck, Bytes{result, 0, 0, 0});
        EXPECT_EQ(NoticeText(), text);
    }
    // A name past its field of 63 bytes is cut; no own star has it, nothing changes.
    Click("Dialog-Close");
    Frames(100);
    Bytes longAck{0, 0, 0, 0};
    Name(longAck, std::string(80, 'y'));
    I32(longAck, 9);
    for (float v : {1.0f, 1.0f, 1.0f})
        F32(longAck, v);
    Answer(R::kMsgLevelUpAck, longAck);
    // The notice is built from the reply, so it shows the cut name and level 9, while the star on
    // screen stays at level 2.
    EXPECT_EQ(NoticeText(), "明星" + std::string(63, 'y') + ", 升级成功,当前等级为:9 级");
    EXPECT_EQ(Text("Lab_RecordStarLevel"), "2");
}

TEST_F(RecordDlgTest, DismissingTheLastStarEmptiesTheDialog)
{
    // The only star, so after the dismissal there is no neighbour to show and every field and
    // button has to be cleared.
    Star("星星", 7, {{0, 1130001, 1, 5}, {1, 1130021, 0, 4}});
    R* dlg = Open<R>();
    Press("Btn_RecordJieYue");
    EXPECT_EQ(NoticeText(), R::kAskDismiss);
    Yes();
    Bytes dismiss;
    Name(dismiss, "星星");
    EXPECT_EQ(Sent(R::kMsgDismiss), std::vector<Bytes>{dismiss});
    EXPECT_EQ(FlagOf(R::kMsgDismiss), 0);
    Answer(R::kMsgDismissAck, Bytes{0, 0, 0, 0});
    // The reply holds no name, so the notice takes it from the star the dialog was showing, before
    // that star is removed.
    EXPECT_EQ(NoticeText(), "明星星星, 解约成功");
    EXPECT_EQ(m_data.GetStarCount("ab"), 0);
    EXPECT_EQ(dlg->GetPosition(), 0);
    EXPECT_EQ(Text("Lab_RecordStarNickname"), "");
    EXPECT_FALSE(Visible("Btn_RecordDress_0"));
    EXPECT_EQ(VisibleSelects(), 0);
    // The shelves are asked for whatever the answer.
    EXPECT_EQ(Sent(R::kMsgShelves), std::vector<Bytes>{Bytes{}});
    EXPECT_EQ(FlagOf(R::kMsgShelves), 1);
    Click("Dialog-Close");
    Frames(100);
    Answer(R::kMsgDismissAck, Bytes{2, 0, 0, 0});
    EXPECT_EQ(NoticeText(), "明星状态错误");
    // A refused dismissal asks for the shelves too, which makes the second request.
    EXPECT_EQ(Sent(R::kMsgShelves).size(), 2u);
}

} // namespace record_dlg_test
