// Item use in the wardrobe: the slots' double click (wear, renewal offer, gift open), the gift
// pack window, the use answers (7003) and the deletion answers (7020), with the requests checked
// against bytes written here.
#include <climits>

#include "CabinetFixture.h"
#include "data/catalog/ItemCatalog.h"
#include "dialog/noticebox/NoticeDlg.h"

namespace CabinetTest {

// Feeds records into an open wardrobe and checks what a double click or a server answer does to
// requests, notices, windows and the selection. A double click sends a use request for a piece of
// clothing, starts a renewal for an expired one, and for a gift first looks in the catalogue
// whether it is a pack to be shown. The catalogue starts as not ready, and tests set it ready
// midway to take both paths on the same wardrobe. Sent requests are cleared between steps so that
// a check does not see earlier ones.
class CabinetUse : public Cabinet {
protected:
    std::vector<int> Flags(uint16_t id)
    {
        std::vector<int> flags;
        // The two lists run in step: entry i of m_flags belongs to message i of m_sent.
        for (size_t i = 0; i < m_net->m_sent.size(); ++i)
            if (m_net->m_sent[i].GetID() == id)
                flags.push_back(m_net->m_flags[i]);
        return flags;
    }
    void OpenWith(const std::vector<SRecord>& records)
    {
        Open();
        List(records);
        Steps(100);
        ClearSent();
    }
    // With no open notice this gives -1, so a missing one fails the comparison instead of
    // dereferencing null.
    int NoticeKind() { return Notice() ? Notice()->GetKind() : -1; }
    CItemCatalog m_catalog;
};

TEST_F(CabinetUse, AWearDoubleClickWearsOrOffersTheRenewal)
{
    SRecord coat;
    coat.id = 20001;
    SRecord old;
    old.id = 30001;
    old.expired = 1;
    old.term = "2020-01-01";
    Dress(20001, 2);
    Dress(30001, 3);
    OpenWith({coat, old});
    DoubleClick("CabinetButton1");
    EXPECT_EQ(m_effects, std::vector<int>{CHouseCabinetDlg::kUseSound});
    ASSERT_EQ(Sent(CHouseCabinetDlg::kMsgUse).size(), 1u);
    // 20001 is 0x4E21, sent as four bytes with the lowest first.
    EXPECT_EQ(Sent(CHouseCabinetDlg::kMsgUse)[0], (Bytes{0x21, 0x4E, 0x00, 0x00}));
    EXPECT_EQ(FlagOf(CHouseCabinetDlg::kMsgUse), 1);
    ClearSent();
    // The expired trousers: the catalogue still loading, then not selling them.
    DoubleClick("CabinetButton2");
    EXPECT_EQ(NoticeText(), "商品列表尚未下载完毕,请稍候再续费");
    EXPECT_FALSE(m_cabinet->RenewPending());
    m_catalog.m_ready = 1;
    DoubleClick("CabinetButton2");
    EXPECT_EQ(NoticeText(), "对不起，该商品暂时缺货，无法续买");
    // Once the catalogue is ready the renewal stays pending even though no goods match. The second
    // button is index 1, as buttons count from 1 and records from 0.
    EXPECT_TRUE(m_cabinet->RenewPending());
    EXPECT_EQ(m_cabinet->RenewIndex(), 1);
    EXPECT_TRUE(Sent(CHouseCabinetDlg::kMsgUse).empty());
    // A slot past the list does nothing but the sound.
    DoubleClick("CabinetButton5");
    EXPECT_TRUE(m_net->m_sent.empty());
}

TEST_F(CabinetUse, GiftsOpenAtOnceOrThroughThePackWindow)
{
    SRecord box;
    // Place -2 puts a record under the gift tab; the two copies below take it over together with
    // the count.
    box.place = -2;
    box.id = 610000;
    box.count = 1;
    SRecord letter = box;
    letter.id = 620001;
    SRecord gone = box;
    gone.id = 630001;
    gone.expired = 1;
    OpenWith({box, letter, gone});
    Press("gift");
    ClearSent();
    // An expired gift: the sound only.
    DoubleClick("CabinetButton3");
    EXPECT_EQ(m_effects, std::vector<int>{CHouseCabinetDlg::kUseSound});
    EXPECT_TRUE(m_net->m_sent.empty());
    // Unlike expired clothing, an expired gift gets no renewal offer.
    EXPECT_EQ(Notice(), nullptr);
    DoubleClick("CabinetButton1");
    // Even a gift that has not expired waits for the catalogue, which tells a pack from a single
    // item.
    EXPECT_EQ(NoticeText(), "商品列表尚未下载完毕,请稍候再续费");
    m_catalog.m_ready = 1;
    auto pack = std::make_unique<CSetItemInfo>();
    pack->itemId = 610000;
    // All members start at INT_MAX, so that the three filled below are the only ones naming an
    // item of the pack.
    for (CItemInfo& member : pack->components)
        member.itemId = INT_MAX;
    pack->components[0].itemId = 20001;
    pack->components[0].packCount = -1;
    pack->components[1].itemId = 30001;
    pack->components[1].packCount = 2;
    pack->components[2].itemId = 40001;
    pack->components[2].packCount = -1;
    // The catalogue takes ownership. It must hold the pack before the next double click, or 610000
    // would be opened at once like the letter.
    m_catalog.AppendSetListEntry(std::move(pack));
    DoubleClick("CabinetButton1");
    EXPECT_EQ(m_cabinet->OpenItemId(), 610000);
    EXPECT_TRUE(Visible("OpenWin"));
    EXPECT_FALSE(Visible("HouseCabinetWin"));
    EXPECT_EQ(Text("num_1"), "");
    // A count of 2 is shown, while the -1 of the first and third members leaves their labels
    // empty.
    EXPECT_EQ(Text("num_2"), "x 2");
    EXPECT_EQ(Text("num_3"), "");
    // Showing the pack sends nothing; the request waits for the open button, and notopen goes back
    // without one.
    EXPECT_TRUE(Sent(CHouseCabinetDlg::kMsgUse).empty());
    Click("notopen");
    EXPECT_FALSE(Visible("OpenWin"));
    EXPECT_TRUE(Visible("HouseCabinetWin"));
    EXPECT_TRUE(Sent(CHouseCabinetDlg::kMsgUse).empty());
    DoubleClick("CabinetButton1");
    Click("open");
    ASSERT_EQ(Sent(CHouseCabinetDlg::kMsgUse).size(), 1u);
    EXPECT_EQ(Sent(CHouseCabinetDlg::kMsgUse)[0], (Bytes{0xD0, 0x4E, 0x09, 0x00}));
    EXPECT_TRUE(Visible("HouseCabinetWin"));
    ClearSent();
    // A gift that is no pack is opened at once.
    DoubleClick("CabinetButton2");
    EXPECT_EQ(m_cabinet->OpenItemId(), 620001);
    ASSERT_EQ(Sent(CHouseCabinetDlg::kMsgUse).size(), 1u);
    EXPECT_EQ(Sent(CHouseCabinetDlg::kMsgUse)[0], (Bytes{0xE1, 0x75, 0x09, 0x00}));
}

TEST_F(CabinetUse, UseAnswers)
{
    struct SCase {
        const char* what;
        Bytes body;
        int kind; // -1: no notice
        std::string text;
        std::vector<int> list7000Flags;
        std::vector<int> completeFlags;
    };
    Bytes ok = I32Body(0);
    I32(ok, 1);
    // One short record: place, id, count, term, name, level, worn.
    I16(ok, -1);
    I32(ok, 20001);
    I16(ok, -1);
    Str(ok, "永久");
    Str(ok, "外套");
    I16(ok, 1);
    U8(ok, 1);
    const SCase cases[] = {
        {"nothing for -1", I32Body(-1), -1, "", {}, {}},
        {"a result outside the table: an empty notice", I32Body(7), 1, "", {}, {}},
        {"the full cabinet", I32Body(-4), 17, "", {}, {}},
        {"the full bag", I32Body(-19), 18, "", {}, {}},
        {"a speaker by mail", I32Body(11), 1, "恭喜您获得小喇叭，请查收邮件", {}, {1}},
        {"a level too low", I32Body(-2), 1, "尚未达到物品装备等级", {}, {}},
        {"done: the list again", ok, -1, "", {0}, {0}},
        {"done with a count past the body", [] {
             // The body promises 1000 records and holds none; it must still count as done and lead
             // to the same new list request.
             Bytes b = I32Body(0);
             I32(b, 1000);
             return b;
         }(),
         -1, "", {0}, {0}},
    };
    OpenWith({});
    for (const SCase& c : cases) {
        // Leaves a closed notice with a known text behind. A case without a notice must keep that
        // text, and the result outside the table must replace it with an empty one.
        m_ui->ShowNotice(1, 0, 0, 0);
        m_ui->SetNoticeText("before");
        if (auto* notice = Notice())
            notice->Close();
        m_ui->Update();
        ClearSent();
        const std::string before = NoticeText();
        Deliver(CHouseCabinetDlg::kMsgUseAck, c.body);
        if (c.kind < 0) {
            EXPECT_EQ(NoticeText(), before) << c.what;
        } else {
            EXPECT_EQ(NoticeKind(), c.kind) << c.what;
            // For kinds 17 and 18 the kind is the whole check; their text is not compared.
            if (c.kind == 1)
                EXPECT_EQ(NoticeText(), c.text) << c.what;
        }
        EXPECT_EQ(Flags(CHouseCabinetDlg::kMsgListRequest), c.list7000Flags) << c.what;
        EXPECT_EQ(Flags(CHouseCabinetDlg::kMsgListComplete), c.completeFlags) << c.what;
        for (const Bytes& body : Sent(CHouseCabinetDlg::kMsgListRequest))
            EXPECT_EQ(body, I32Body(0)) << c.what;
    }
}

TEST_F(CabinetUse, DeletionAnswers)
{
    SRecord coat;
    coat.id = 20001;
    Dress(20001, 2);
    OpenWith({coat});
    // With a selection: the list asked for, the slot unticked, the split button off.
    Press("CabinetButton1");
    // Both conditions must hold first, or the checks after the answer would pass without anything
    // having been cleared.
    ASSERT_EQ(m_cabinet->WearSelected(), 0);
    ASSERT_TRUE(Enabled("DeleteCostume"));
    Deliver(CHouseCabinetDlg::kMsgDeleteAck, I32Body(0));
    EXPECT_EQ(m_cabinet->WearSelected(), -1);
    EXPECT_FALSE(Ticked("CabinetButton1"));
    EXPECT_FALSE(Enabled("DeleteCostume"));
    // No selection: only the list asked for again.
    List({coat});
    Steps(100);
    ClearSent();
    Deliver(CHouseCabinetDlg::kMsgDeleteAck, I32Body(0));
    EXPECT_EQ(Sent(CHouseCabinetDlg::kMsgListRequest), std::vector<Bytes>{I32Body(0)});
    EXPECT_FALSE(Enabled("DeleteCostume"));
    EXPECT_EQ(m_cabinet->WearSelected(), -1);
    ClearSent();
    // Of the three results tried here only 0 asks for the list: 5 sends nothing, and -1 shows its
    // refusal, also without a request.
    Deliver(CHouseCabinetDlg::kMsgDeleteAck, I32Body(5));
    EXPECT_TRUE(m_net->m_sent.empty());
    Deliver(CHouseCabinetDlg::kMsgDeleteAck, I32Body(-1));
    EXPECT_EQ(NoticeText(), "该道具为结婚道具不可删除");
    EXPECT_TRUE(m_net->m_sent.empty());
}

} // namespace CabinetTest
