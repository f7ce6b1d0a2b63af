// The mail dialog's write form on the starter layout: the worn stationery and what 6004 carries
// (bytes written out by hand), the opener's recipient, the recent names, the banned-word rules,
// family mail, the send answers and closing the form.
#include "MailDlgFixture.h"
#include "state/lobby/OwnItemMsgs.h"

namespace MailDlgTest {

using Bytes = std::vector<uint8_t>;

// Numbers between or beside listed items, such as 100734 and 100760, must give 0, so the table
// cannot be replaced by a plain range. 100885 and 100886 map in reverse order, to 15 and 14.
TEST(MailStationery, ItemTable)
{
    const struct {
        int32_t item;
        uint8_t stationery;
    } rows[] = {{100729, 1}, {100733, 5}, {100759, 6}, {100773, 13}, {100886, 14}, {100885, 15},
                {100974, 16}, {100760, 0}, {100734, 0}, {0, 0}, {INT_MAX, 0}};
    for (const auto& r : rows)
        EXPECT_EQ(CMailDlg::StationeryOfItem(r.item), r.stationery) << r.item;
}

// The items in use (7018) as the lobby's reader takes them: one entry of bag position 14, the
// letter paper, worn (in-use byte 1), or none.
void WearThroughTheItemList(int32_t worn)
{
    // INT_MAX stands for nothing worn: the count written is then 0 and no entry follows it.
    CMsg msg(7018);
    msg.Write<int32_t>(0).Write<uint8_t>(0).Write<int32_t>(worn == INT_MAX ? 0 : 1);
    if (worn != INT_MAX) {
        msg.Write<int16_t>(14).Write<int32_t>(worn).Write<int16_t>(1).Write<uint8_t>(0);
        msg << "永久";
        msg.Write<uint8_t>(0);
        msg << "信纸";
        msg.Write<uint16_t>(0).Write<uint8_t>(1);
    }
    // A fatal assertion in a helper leaves only the helper, so the calling test runs on and its
    // own checks fail as well.
    ASSERT_TRUE(ownitems::ApplyItemsInUse(msg));
}

TEST_F(MailForm, WornStationeryChoosesTheBackgroundAndWhat6004Carries)
{
    // Each row runs the whole path from worn item to sent bytes. An item counts as worn only while
    // the bag holds something: 100885 gives 0 with an empty bag and 15 otherwise.
    struct Row {
        bool bagHoldsItems;
        int32_t worn;
        uint8_t stationery;
        uint8_t sent; // the last field of 6004
    };
    // A stationery other than 0 is sent as its number plus 2, so 15 goes out as 17 and 14 as 16,
    // while 0 stays 0.
    const Row rows[] = {{false, 100885, 0, 0}, {true, INT_MAX, 0, 0}, {true, 100885, 15, 17}, {true, 100886, 14, 16}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.worn);
        // The rows share one fixture, so what an earlier row put in the bag has to go first.
        m_bag.m_items.clear();
        if (r.bagHoldsItems)
            BagHoldsAnItem();
        Own();
        WearThroughTheItemList(r.worn);
        EXPECT_EQ(CMailDlg::WornStationery(), r.stationery);
        Open();
        ListArrives();
        m_dlg->OnNewMail(0, nullptr, 0);
        EXPECT_TRUE(Visible("WinSendMail"));
        EXPECT_FALSE(Enabled("WinMailList"));
        // Exactly one of the seventeen backgrounds may show; with no stationery it is number 0,
        // not none.
        for (int i = 0; i <= 16; ++i)
            EXPECT_EQ(Visible(("NewMailBG" + std::to_string(i)).c_str()), i == r.stationery) << i;
        Type("EditMailAddress", "ab");
        Type("EditMailTitle", "hi");
        Type("EditMailText", "x");
        // Drops what was recorded while opening, so that the count below covers the send alone.
        m_net->m_sent.clear();
        m_dlg->OnSendMail(0, nullptr, 0);
        ASSERT_EQ(m_net->m_sent.size(), 2u);
        // Each string is a two-byte length, low byte first, and then its bytes without a
        // terminator. The stationery closes the body as four bytes, low byte first.
        EXPECT_EQ(Sent(6004)[0], (Bytes{2, 0, 'a', 'b', 2, 0, 'h', 'i', 1, 0, 'x', r.sent, 0, 0, 0}));
        EXPECT_EQ(m_net->m_sent[1].GetID(), 2000);
        EXPECT_EQ(m_net->m_sent[1].GetBodySize(), 0u);
        EXPECT_TRUE(Visible("WinSendMail")) << "the form waits for the answer";
        m_dlg.reset();
    }
}

TEST_F(MailForm, APresetRecipientOpensTheFormInTheFirstFrameWithoutBackground)
{
    BagHoldsAnItem();
    Own();
    WearThroughTheItemList(100885);
    m_dlg = std::make_unique<CMailDlg>();
    // An empty name set first must not keep the real one from taking effect.
    m_dlg->SetRecipient("");
    m_dlg->SetRecipient("friend");
    m_dlg->Run(); // Create
    EXPECT_EQ(EditText("EditMailAddress"), "friend");
    EXPECT_FALSE(Visible("WinSendMail"));
    m_dlg->Run(); // the first frame
    EXPECT_TRUE(Visible("WinSendMail"));
    // The worn stationery is known here although no background shows, unlike a form opened through
    // OnNewMail.
    EXPECT_EQ(m_dlg->GetStationery(), 15);
    for (int i = 0; i <= 16; ++i)
        EXPECT_FALSE(Visible(("NewMailBG" + std::to_string(i)).c_str())) << i;
    m_dlg->Run();
    // A further frame must not open the form afresh and lose the recipient.
    EXPECT_EQ(EditText("EditMailAddress"), "friend");
}

TEST_F(MailForm, ALongPresetNameIsCutOnACharacterBoundary)
{
    m_dlg = std::make_unique<CMailDlg>();
    // 15 ASCII bytes and a two-byte character: 17 bytes, the character does not fit.
    m_dlg->SetRecipient("abcdefghijklmno\xb0\xa1");
    // Cutting at 16 bytes would keep \xb0 without its second byte, so the whole character goes and
    // 15 bytes remain.
    m_dlg->Run();
    EXPECT_EQ(EditText("EditMailAddress"), "abcdefghijklmno");
}

TEST_F(MailForm, TwoNameListsLeaveEachNameOnce)
{
    Open();
    for (int i = 0; i < 2; ++i) {
        CMsg names(2032);
        names.Write(int32_t(0)).Write(int32_t(2));
        for (const char* name : {"amy", "bo"}) {
            names << name;
            names.Write(uint8_t(0)).Write(uint8_t(0)).Write(uint32_t(0));
        }
        m_names.OnNetMsg(&names);
        m_dlg->OnNetMsg(&names);
    }
    auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("FriendList"));
    ASSERT_NE(list, nullptr);
    // Two messages of two names bring four entries, of which two are repeats.
    ASSERT_EQ(list->GetRowCount(), 2);
    std::string text;
    list->GetItemText(1, 0, text);
    EXPECT_EQ(text, "bo");
    // Picking a name fills the recipient and closes the drop-down.
    m_dlg->OnNewMail(0, nullptr, 0);
    m_dlg->OnFriendButton(0, nullptr, 0);
    EXPECT_TRUE(Visible("FriendList"));
    EXPECT_TRUE(Visible("WinMap1"));
    list->SelectRow(1);
    // The click is raised by hand with the list as sender. The inner cast comes first because the
    // ICtlInput part of the object may lie at another address than the list itself.
    list->m_clickHandlers.Raise(reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(list)), 1);
    EXPECT_EQ(EditText("EditMailAddress"), "bo");
    EXPECT_FALSE(Visible("FriendList"));
    EXPECT_FALSE(Visible("WinMap1"));
}

TEST_F(MailForm, BannedWordsAreMaskedInTheTextAndRefusedInTheTitle)
{
    const char words[] = "bad\r\n";
    // The size leaves out the terminating null, which is not part of the list.
    CChatFilter::SetWordList(words, sizeof(words) - 1);
    Open();
    m_dlg->OnNewMail(0, nullptr, 0);
    Type("EditMailAddress", "ab");
    Type("EditMailTitle", "a bad day");
    Type("EditMailText", "so bad");
    m_net->m_sent.clear();
    m_dlg->OnSendMail(0, nullptr, 0);
    EXPECT_TRUE(m_net->m_sent.empty());
    EXPECT_EQ(NoticeText(), "邮件主题包含非法字符，请重新输入");
    // Only the title is typed again: the 6004 below shows that address and text outlived the
    // refusal.
    Type("EditMailTitle", "a day");
    m_dlg->OnSendMail(0, nullptr, 0);
    ASSERT_EQ(Sent(6004).size(), 1u);
    // The mask puts one star for each byte of "bad", so the text length stays 6.
    EXPECT_EQ(Sent(6004)[0], (Bytes{2, 0, 'a', 'b', 5, 0, 'a', ' ', 'd', 'a', 'y', 6, 0, 's', 'o', ' ', '*', '*', '*', 0, 0, 0, 0}));
}

TEST_F(MailForm, AnEmptyRecipientIsRefused)
{
    Open();
    m_dlg->OnNewMail(0, nullptr, 0);
    m_net->m_sent.clear();
    // Title and text are empty as well, yet the notice is about the recipient.
    m_dlg->OnSendMail(0, nullptr, 0);
    EXPECT_TRUE(m_net->m_sent.empty());
    EXPECT_EQ(NoticeText(), "收件人不能为空");
}

TEST_F(MailForm, ReplyTakesTheSenderAndDoesNothingWithoutASelection)
{
    Open();
    m_dlg->OnReply(0, nullptr, 0);
    EXPECT_FALSE(Visible("WinSendMail"));
    // The mail read here comes from "s7", the name the reply must take over.
    ReadMail(7, 0);
    m_dlg->OnReply(0, nullptr, 0);
    EXPECT_TRUE(Visible("WinSendMail"));
    EXPECT_EQ(EditText("EditMailAddress"), "s7");
    EXPECT_EQ(m_dlg->GetWriteMode(), 0);
}

TEST_F(MailForm, FamilyMailGoesAs7520AndItsAnswerAs7521)
{
    Open();
    m_dlg->OnMultiSend(0, nullptr, 0);
    EXPECT_EQ(EditText("EditMailAddress"), "家族全体成员");
    EXPECT_FALSE(Enabled("EditMailAddress"));
    EXPECT_FALSE(Visible("Friend"));
    Type("EditMailTitle", "t");
    Type("EditMailText", "x");
    m_net->m_sent.clear();
    m_dlg->OnSendMail(0, nullptr, 0);
    EXPECT_TRUE(Sent(6004).empty());
    ASSERT_EQ(Sent(7520).size(), 1u);
    // The body holds title and text only; the recipient shown in the form is not sent, nor is a
    // stationery.
    EXPECT_EQ(Sent(7520)[0], (Bytes{1, 0, 't', 1, 0, 'x'}));
    // The four bytes are -1 as a signed 32-bit number.
    Answer(7521, {0xff, 0xff, 0xff, 0xff});
    EXPECT_EQ(NoticeText(), "非族长不能使用此功能");
    EXPECT_TRUE(Visible("WinSendMail"));
}

TEST_F(MailForm, SendAnswers)
{
    // The rows share one open form, so result 0, which closes it, has to come last. Result 3 shows
    // no notice and leaves the form open.
    const struct {
        int32_t result;
        const char* text;
        bool closes;
    } rows[] = {{1, "邮件发送失败,收件人昵称不正确", false}, {2, "信件Title或内容过长", false},
                {4, "发送失败，对方信箱已满", false}, {3, "", false}, {0, "邮件已发送", true}};
    Open();
    m_dlg->OnNewMail(0, nullptr, 0);
    Type("EditMailAddress", "ab");
    for (const auto& r : rows) {
        SCOPED_TRACE(r.result);
        // Without this the notice of result 4 would still stand when result 3 is checked for
        // having none.
        m_ui->CloseNotice();
        CMsg answer(6005);
        answer.Write(r.result);
        m_dlg->OnNetMsg(&answer);
        EXPECT_EQ(Notice() ? NoticeText() : "", r.text);
        EXPECT_EQ(Visible("WinSendMail"), !r.closes);
    }
    m_ui->CloseNotice(); // a notice disables the dialog beneath
    EXPECT_TRUE(Enabled("WinMailList"));
    EXPECT_EQ(EditText("EditMailAddress"), "");
}

TEST_F(MailForm, TheDialogsCloseSlotClosesTheFormFirst)
{
    Open();
    m_dlg->OnNewMail(0, nullptr, 0);
    Type("EditMailTitle", "draft");
    // The first Close ends only the form and discards the draft; the dialog stays open with its
    // mail list usable again.
    m_dlg->Close();
    EXPECT_FALSE(Visible("WinSendMail"));
    EXPECT_TRUE(Enabled("WinMailList"));
    EXPECT_EQ(EditText("EditMailTitle"), "");
    EXPECT_FALSE(m_dlg->IsClosed());
}

} // namespace MailDlgTest
