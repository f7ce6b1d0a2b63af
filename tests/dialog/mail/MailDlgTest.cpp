// The mail dialog on a layout written to disk with a fake network: the list in store order, the
// delete buttons, reading from the store or the server, kinds and stationery, deleting.
#include "MailDlgFixture.h"

namespace MailDlgTest {

// Mails are put in the store, the dialog is opened and a list answer is fed in; the tests then act
// as the user, by selecting or confirming, or as the server, by sending 6003, 6007 or 6009.
// Results are read from three places that must agree: the controls, the store m_box and the
// requests kept in m_net. Order matters, because rows appear only once a list answer with flag 0
// has arrived, so ListArrives comes before Select.
TEST_F(MailDlg, CreateAsksForTheListWithoutFieldsAndAnEmptyStoreDisablesDeleting)
{
    Open();
    ASSERT_GE(m_net->m_sent.size(), 1u);
    EXPECT_EQ(m_net->m_sent[0].GetID(), 6000);
    EXPECT_EQ(m_net->m_sent[0].GetBodySize(), 0u);
    ListArrives();
    EXPECT_EQ(m_list->GetRowCount(), 0);
    EXPECT_FALSE(Enabled("DelAllMail"));
    EXPECT_FALSE(Enabled("DelMail"));
    EXPECT_EQ(m_dlg->GetSelectedMailId(), -1);
    // No own player: the layout without family mail.
    EXPECT_TRUE(Visible("NewMail2"));
    EXPECT_FALSE(Visible("NewMail"));
    EXPECT_FALSE(Visible("MutiSend"));
}

TEST_F(MailDlg, RowsFollowStoreOrderAndOnlyFlagZeroRefills)
{
    Open();
    // Id 30 goes in before id 10, so a list sorted by id would put 10 in row 0 and fail the checks
    // below.
    AddMail(30);
    AddMail(10, 1);
    ListArrives(1);
    EXPECT_EQ(m_list->GetRowCount(), 0) << "a non-zero list flag leaves the list";
    ListArrives(0);
    ASSERT_EQ(m_list->GetRowCount(), 2);
    std::string text;
    ASSERT_TRUE(m_list->GetItemText(0, 0, text));
    EXPECT_EQ(text, "30");
    ASSERT_TRUE(m_list->GetItemText(1, 1, text));
    EXPECT_EQ(text, "s10");
    ASSERT_TRUE(m_list->GetItemText(1, 2, text));
    EXPECT_EQ(text, "l10");
    ASSERT_TRUE(m_list->GetItemText(1, 3, text));
    EXPECT_EQ(text, "t10");
    EXPECT_TRUE(Enabled("DelMail"));
}

TEST_F(MailDlg, ASecondSelectionIsServedFromTheStore)
{
    AddMail(5);
    Open();
    ListArrives();
    Select(0);
    EXPECT_EQ(CountSent(6002), 1);
    // The body holds format marks on purpose: passed through a formatting call it would read
    // arguments that do not exist, so the label must show it unchanged.
    Content(5, "%d%s", 0);
    EXPECT_EQ(Text("MailTextLabel"), "%d%s");
    EXPECT_EQ(Text("MailSenderLabel"), "s5");
    EXPECT_EQ(m_box.Find(5)->read, 1) << "the read icon turns";
    // The first answer left the body in the store, so selecting the row again sends no second 6002
    // and the count stays at 1.
    Select(0);
    EXPECT_EQ(CountSent(6002), 1);
    EXPECT_EQ(Text("MailTextLabel"), "%d%s");
}

TEST_F(MailDlg, AContentCutShortLeavesTheMailUnloaded)
{
    AddMail(5);
    Open();
    ListArrives();
    Select(0);
    CMsg cut(6003);
    cut.Write(int32_t(5)).Write(int32_t(0)).Write(uint16_t(40)); // a body longer than the message
    m_dlg->OnNetMsg(&cut);
    // Were loaded set by a half-read message, the next selection would be served from the store
    // and the body could not be asked for again.
    EXPECT_EQ(m_box.Find(5)->loaded, 0);
    EXPECT_EQ(m_box.Find(5)->read, 0);
    Select(0);
    EXPECT_EQ(CountSent(6002), 2) << "the next selection asks again";
    // Mail 77 is not in the store, and a content answer must not create an entry for it.
    Content(77, "not listed", 0);
    EXPECT_EQ(m_box.Size(), 1u);
}

TEST_F(MailDlg, KindsChooseTheButtonsAndTheStationery)
{
    struct Row { uint8_t kind; bool accept, acceptEnabled, reply; int background; };
    // Kinds 0, 3 and 18 use the picture of the same number, while 19 can be replied to but has
    // none. Kinds 99 and 200 can be answered; 201 and 202 show Accept greyed. A background of -1
    // equals no index from 0 to 18, so every picture must be hidden.
    const Row rows[] = {
        {0, false, false, true, 0}, {3, false, false, true, 3}, {18, false, false, true, 18},
        {19, false, false, true, -1}, {200, true, true, false, -1}, {201, true, false, false, -1},
        {202, true, false, false, -1}, {99, true, true, false, -1},
    };
    int32_t id = 1;
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.kind));
        AddMail(id);
        Open();
        ListArrives();
        // The store grows by one mail per pass and rows follow store order, so the new mail is in
        // the last row: row 0 on the first pass, row 1 on the second.
        Select(static_cast<int32_t>(m_box.Size()) - 1);
        Content(id, "b", r.kind);
        EXPECT_EQ(Visible("Accept"), r.accept);
        EXPECT_EQ(Visible("Refuse"), r.accept);
        if (r.accept)
            EXPECT_EQ(Enabled("Accept"), r.acceptEnabled);
        EXPECT_EQ(Visible("ReplyMail"), r.reply);
        // All the pictures are checked, not just the expected one, which also catches two being
        // shown together.
        for (int i = 0; i <= 18; ++i)
            EXPECT_EQ(Visible(("MailBG" + std::to_string(i)).c_str()), i == r.background) << i;
        ++id;
    }
}

TEST_F(MailDlg, AGiftShowsItsNameAndLevel)
{
    AddMail(8);
    Open();
    ListArrives();
    Select(0);
    Content(8, "b", 0, 100789);
    EXPECT_EQ(Text("AttachRcvName"), "gift");
    EXPECT_EQ(Text("AttachRcvLevel"), "等级限制： 7");
    EXPECT_TRUE(Enabled("SaveAttachment"));
}

TEST_F(MailDlg, DeletingTheLastMailDisablesDeleteBeforeTheRequest)
{
    AddMail(9);
    Open();
    ListArrives();
    Select(0);
    Content(9, "b", 0);
    m_dlg->OnDelMailConfirm(2);
    EXPECT_EQ(CountSent(6006), 0) << "cancel sends nothing";
    m_dlg->OnDelMailConfirm(1);
    // The only mail is on its way out, so the button goes off without waiting for the 6007 answer.
    EXPECT_FALSE(Enabled("DelMail"));
    ASSERT_EQ(CountSent(6006), 1);
    const CMsg& sent = m_net->m_sent.back();
    // The body is the id alone, as four bytes with the low byte first: 9 becomes 9, 0, 0, 0.
    EXPECT_EQ(std::vector<uint8_t>(sent.GetBody(), sent.GetBody() + sent.GetBodySize()), (std::vector<uint8_t>{9, 0, 0, 0}));
    CMsg failed(6007);
    // A 6007 carries the id and then a result. Only the later answer, with result 0, may remove
    // the mail.
    failed.Write(int32_t(9)).Write(int32_t(1));
    m_dlg->OnNetMsg(&failed);
    EXPECT_EQ(m_list->GetRowCount(), 1) << "a failed delete keeps the row";
    CMsg done(6007);
    done.Write(int32_t(9)).Write(int32_t(0));
    m_dlg->OnNetMsg(&done);
    EXPECT_EQ(m_list->GetRowCount(), 0);
    EXPECT_EQ(m_box.Find(9), nullptr);
    // The read pane is emptied along with the row, or Reply would still be offered for a deleted
    // mail.
    EXPECT_EQ(Text("MailTextLabel"), "");
    EXPECT_FALSE(Visible("ReplyMail"));
}

TEST_F(MailDlg, DeleteAllEmptiesListAndStoreUntilTheNextList)
{
    AddMail(1);
    AddMail(2);
    Open();
    ListArrives();
    // Drops the requests made while opening, so that indexes 0 and 1 below are those of the
    // confirmation.
    m_net->m_sent.clear();
    m_dlg->OnDelAllConfirm(1);
    ASSERT_EQ(m_net->m_sent.size(), 2u);
    EXPECT_EQ(m_net->m_sent[0].GetID(), 6008);
    EXPECT_EQ(m_net->m_sent[0].GetBodySize(), 1u);
    EXPECT_EQ(m_net->m_sent[1].GetID(), 6000);
    EXPECT_EQ(m_net->m_sent[1].GetBodySize(), 0u);
    EXPECT_FALSE(Enabled("DelAllMail"));
    CMsg done(6009);
    done.Write(int32_t(0));
    m_dlg->OnNetMsg(&done);
    EXPECT_EQ(m_list->GetRowCount(), 0);
    EXPECT_EQ(m_box.Size(), 0u);
    // Emptying must not be permanent: a mail stored afterwards is listed by the next answer.
    AddMail(3);
    ListArrives();
    EXPECT_EQ(m_list->GetRowCount(), 1);
}

TEST_F(MailDlg, TheStarterLayoutHoldsEveryControl)
{
    testsupport::WriteMailDlgFiles(m_cwd.Path());
    AddMail(4);
    Open();
    ListArrives();
    std::vector<std::string> names = {"WinMailList", "winForscroll", "MailShowList", "DelAllMail", "DelMail",
                                      "MailSenderLabel", "MailTitleLabel", "MailTextLabel", "AttachRcv", "SetRcv",
                                      "AttachRcvName", "AttachRcvLevel", "ReplyMail", "SaveAttachment", "Accept",
                                      "Refuse", "NewMail", "NewMail2", "Close", "Close1", "Close2", "MutiSend",
                                      "WinSendMail", "CloseSend", "CloseSend1", "Friend", "WinMap1", "FriendList",
                                      "EditMailAddress", "EditMailTitle", "EditMailText", "SendMail", "namepet",
                                      "Petname", "nameok", "namecansel"};
    for (int i = 0; i <= 18; ++i)
        names.push_back("MailBG" + std::to_string(i));
    for (int i = 1; i <= 6; ++i)
        names.push_back("MailMap" + std::to_string(i));
    for (int i = 0; i <= 16; ++i)
        names.push_back("NewMailBG" + std::to_string(i));
    // EXPECT is used rather than ASSERT, so one run names every control the layout lacks.
    for (const std::string& name : names)
        EXPECT_NE(Ctl(name.c_str()), nullptr) << name;
    EXPECT_EQ(m_list->GetRowCount(), 1);
    EXPECT_FALSE(Visible("WinSendMail"));
    EXPECT_TRUE(Enabled("DelMail"));
}

} // namespace MailDlgTest
