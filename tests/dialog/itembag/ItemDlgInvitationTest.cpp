// Invitation cards: the checks before sending, one mail 6004 per chosen friend (bytes by hand),
// the count of the answers 6005 and the final text, closing, and the recipient lists filled from
// the recent-name list.
#include "ItemDlgFixture.h"

#include "2DControl/CtlEdit.h"
#include "system/services/RecentNameList.h"

namespace item_dlg_invitation_test {
using namespace item_dlg_test;

// Drives the invitation window of an opened bag: friends are chosen as list rows, SendInvitation
// turns them into one 6004 message each, and the 6005 answers are counted until as many have come
// as were sent. Only then does the bag show the final text, ask for its list again with 7017 and
// hide the window. The names are set in the constructor, before Open, because the lists are
// expected to hold them as soon as the bag is open.
class ItemDlgInvitation : public ItemDlg {
protected:
    ItemDlgInvitation()
    {
        m_names.m_vNames = {"阿杰", "小舞", "ab"};
        m_names.m_nCount = 3;
    }
    // Opens the bag over a list with `cards` of the card and uses the card.
    void OpenCard(uint32_t card, uint16_t cards)
    {
        AddOwn(8);
        Open();
        // The record is position, item id and count; as the only one it lands in cabinet slot 0
        // for the double click.
        Deliver(BagList({{120, card, cards}}));
        m_dlg->DoubleClickCabinetSlot(0);
        Clear();
    }
    Ctl2D::CCtlReportList& List(const char* name) { return *dynamic_cast<Ctl2D::CCtlReportList*>(m_fx.Ctl(name)); }
    // Works on the list alone, without calling OnInviteFriendSelect. SelectRow toggles, so a row
    // named twice would end up unselected.
    void Choose(std::initializer_list<int> rows)
    {
        for (int row : rows)
            List("InviteFriendList").SelectRow(row);
    }

    CRecentNameList m_names;
};

TEST_F(ItemDlgInvitation, TheListsHoldTheRecentNames)
{
    AddOwn(8);
    Open();
    Ctl2D::CCtlReportList& invite = List("InviteFriendList");
    Ctl2D::CCtlReportList& banner = List("BannerObjList");
    ASSERT_EQ(invite.GetRowCount(), 3);
    ASSERT_EQ(banner.GetRowCount(), 3);
    std::string text;
    EXPECT_TRUE(invite.GetItemText(1, 2, text));
    EXPECT_EQ(text, "小舞");
    EXPECT_TRUE(banner.GetItemText(2, 0, text));
    EXPECT_EQ(text, "ab");
    // A new list (2032) replaces the names rather than listing them twice, and drops the choice.
    invite.SelectRow(0);
    // Set by hand so that the reset to 0 below has something to undo.
    m_dlg->m_inviteCount = 1;
    m_names.m_vNames = {"小舞"};
    Deliver(CMsg(2032));
    EXPECT_EQ(invite.GetRowCount(), 1);
    EXPECT_EQ(banner.GetRowCount(), 1);
    EXPECT_EQ(invite.GetSelCount(), 0);
    EXPECT_EQ(m_dlg->m_inviteCount, 0);
    EXPECT_EQ(Label("InvitationReceiver"), "0 位好友");
}

TEST_F(ItemDlgInvitation, ChecksBeforeSending)
{
    OpenCard(100725, 2);
    m_fx.Click("SendInvitation");
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "请选择要邀请的好友");
    Answer("Dialog-Close");
    Choose({0, 1, 2});
    // Three friends against two cards: the whole sending is stopped, not cut down to two mails.
    m_fx.Click("SendInvitation");
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "生日卡数量不足");
    EXPECT_TRUE(m_net->m_sent.empty());
    Answer("Dialog-Close");
    EXPECT_TRUE(Enabled("WinInvitation"));
}

TEST_F(ItemDlgInvitation, TooFewWeddingInvitationsSendToTheShop)
{
    OpenCard(100052, 1);
    Choose({0, 2});
    m_fx.Click("SendInvitation");
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "喜帖数量不足,请去商城购买");
    EXPECT_TRUE(m_net->m_sent.empty());
}

TEST_F(ItemDlgInvitation, OneMailPerFriendAndTheCountOfTheAnswers)
{
    OpenCard(100725, 5);
    m_fx.SetEditText("InvitationTitle", "Hi");
    m_fx.SetEditText("InvitationText", "c");
    // The order of choosing does not count: the mails go out for rows 0, 1, 2.
    Choose({2, 0, 1});
    m_fx.Click("SendInvitation");
    // From the first chosen row down: name, title, text, card byte 2 (birthday).
    ASSERT_EQ(SentIds(), (std::vector<int>{6004, 6004, 6004}));
    // A string is a two-byte length, low byte first, then its GBK bytes: 阿杰 is 0400 and b0a2bddc,
    // "Hi" is 0200 and 4869.
    EXPECT_EQ(Hex(m_net->m_sent[0]), "0400b0a2bddc" "02004869" "010063" "02");
    EXPECT_EQ(Hex(m_net->m_sent[1]), "0400d0a1cee8" "02004869" "010063" "02");
    EXPECT_EQ(Hex(m_net->m_sent[2]), "02006162" "02004869" "010063" "02");
    EXPECT_EQ(m_net->m_flags[0], 0);
    EXPECT_EQ(m_dlg->m_invitesSent, 3);
    EXPECT_FALSE(Enabled("WinInvitation"));
    EXPECT_TRUE(Visible("WinInvitation"));

    Clear();
    Deliver(Body(6005, {0, 0, 0, 0}));
    // A refusal still counts as an answer: after two of three nothing is sent yet, and the third
    // brings the text with 3 sent and 2 delivered.
    Deliver(Body(6005, {0xff, 0xff, 0xff, 0xff})); // refused
    EXPECT_TRUE(m_net->m_sent.empty());
    Deliver(Body(6005, {0, 0, 0, 0}));
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "共发送3份生日帖，其中2份发送成功");
    EXPECT_EQ(SentIds(), (std::vector<int>{7017}));
    EXPECT_EQ(m_net->m_flags[0], 1);
    EXPECT_FALSE(Visible("WinInvitation"));
    Answer("Dialog-Close");
    EXPECT_TRUE(Enabled("WinItemMain"));
    EXPECT_EQ(m_dlg->m_invitesSent, 0);
    EXPECT_EQ(List("InviteFriendList").GetSelCount(), 0);

    // A mail answer with the window closed (the mail dialog's) changes nothing.
    Clear();
    Deliver(Body(6005, {0, 0, 0, 0}));
    EXPECT_TRUE(m_net->m_sent.empty());
    EXPECT_EQ(m_dlg->m_invitesAnswered, 0);
}

TEST_F(ItemDlgInvitation, TheWeddingCardByteAndItsFinalText)
{
    OpenCard(100052, 3);
    Choose({1});
    m_fx.Click("SendInvitation");
    ASSERT_EQ(SentIds(), (std::vector<int>{6004}));
    // An empty title and text still send their zero lengths; the last byte is 1 for this card,
    // against 2 for the birthday card.
    EXPECT_EQ(Hex(m_net->m_sent[0]), "0400d0a1cee8" "0000" "0000" "01");
    Deliver(CMsg(6005)); // no result: not delivered
    Frame();
    EXPECT_EQ(m_fx.NoticeText(), "共发送1份喜事贴，其中0份发送成功");
}

TEST_F(ItemDlgInvitation, ClosingKeepsTheCountersAndIgnoresLateAnswers)
{
    OpenCard(100725, 5);
    m_fx.SetEditText("InvitationTitle", "Hi");
    Choose({0, 1});
    m_dlg->m_inviteCount = 2;
    m_fx.Click("SendInvitation");
    m_fx.Click("CloseInvitation1");
    EXPECT_FALSE(Visible("WinInvitation"));
    EXPECT_TRUE(Enabled("WinItemMain"));
    EXPECT_EQ(m_dlg->m_invitesSent, 2);
    EXPECT_EQ(m_dlg->m_inviteCount, 0);
    EXPECT_EQ(List("InviteFriendList").GetSelCount(), 0);
    auto* title = dynamic_cast<Ctl2D::CCtlEdit*>(m_fx.Ctl("InvitationTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "");
    Clear();
    // Two answers match the two mails sent, which would complete the count in an open window; with
    // it closed no 7017 goes out.
    Deliver(Body(6005, {0, 0, 0, 0}));
    Deliver(Body(6005, {0, 0, 0, 0}));
    EXPECT_TRUE(m_net->m_sent.empty());
}

} // namespace item_dlg_invitation_test
