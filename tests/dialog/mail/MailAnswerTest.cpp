// The mail dialog's answers to bills and requests: the bill through the security password, the
// lovers' declaration and dissolution (bytes written out by hand), the ring change, the
// confirmations and the bill's answer 5019.
#include "MailDlgFixture.h"

namespace MailDlgTest {

using Bytes = std::vector<uint8_t>;

// Nothing is converted: the bytes are taken as the literal holds them, so the expected bodies
// depend on this source's encoding, in which a Chinese character takes two bytes.
Bytes Gbk(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Joins parts in order, for bodies whose middle is a name of varying length.
Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(MailForm, APaidBillIsHeldUntilThePasswordAndTheAnswerMarksIt)
{
    CSecurityPassword::Instance()->m_hasPassword = 1; // the check is on
    ReadMail(4, 200);
    m_net->m_sent.clear();
    m_dlg->OnAccept(0, nullptr, 0);
    EXPECT_TRUE(Sent(5018).empty()) << "held until the password is right";
    // The action is noted when the request is made, not when it is sent, because the answer 5019
    // does not say whether the bill was paid or refused.
    EXPECT_EQ(m_dlg->GetPendingBillAction(), 1);
    const CMsg& held = CSecurityPassword::Instance()->m_heldMsg;
    EXPECT_EQ(held.GetID(), 5018);
    // The mail's number in four bytes, then 1 for paying; a refusal has 0 there.
    EXPECT_EQ(Bytes(held.GetBody(), held.GetBody() + held.GetBodySize()), (Bytes{4, 0, 0, 0, 1}));
    CSecurityPassword::Instance()->ResendHeld(); // the password was right
    ASSERT_EQ(Sent(5018).size(), 1u);
    m_net->m_sent.clear();
    // Result 0, then 5 points of fame, which add the second line to the notice.
    Answer(5019, {0, 0, 0, 0, 5, 0, 0, 0});
    EXPECT_EQ(NoticeText(), "帐单支付成功\n(本次购买使您获得5知名度)");
    // The header's kind records the outcome: 200 is an open bill, 202 a paid one and 201 a refused
    // one.
    EXPECT_EQ(m_box.Find(4)->kind, 202);
    EXPECT_FALSE(Enabled("Accept"));
    EXPECT_FALSE(Enabled("Refuse"));
    EXPECT_EQ(m_dlg->GetPendingBillAction(), 0);
    ASSERT_EQ(m_net->m_sent.size(), 1u);
    EXPECT_EQ(m_net->m_sent[0].GetID(), 2000);
}

TEST_F(MailForm, BillAnswersByResultAndPendingAction)
{
    // The kind changes only when result 0 meets a pending action. Results 3 and 4 choose their
    // text by the action and can stay silent, while result 7 speaks even with none pending.
    const struct {
        int action; // 0 none, 1 paying, 2 refusing
        int32_t result;
        int32_t fame;
        const char* text; // null: nothing shown
        uint8_t kind;
    } rows[] = {
        {1, 0, 0, "帐单支付成功", 202},
        {2, 0, 0, "已拒绝该帐单", 201},
        {0, 0, 0, nullptr, 200},
        {1, 3, 0, "对方邮箱已满，支付失败", 200},
        {2, 3, 0, "对方邮箱已满，拒付失败", 200},
        {0, 3, 0, nullptr, 200},
        {1, 4, 0, "M币不足支付失败，请去Nolvex商城进行充值", 200},
        {2, 4, 0, nullptr, 200},
        {0, 7, 0, "数据库错误", 200},
    };
    int32_t id = 1;
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.action) + " " + std::to_string(r.result));
        // Every row reads a mail of its own, so a kind changed by an earlier row cannot be
        // mistaken for this row's result.
        ReadMail(id, 200);
        if (r.action == 1)
            m_dlg->OnAccept(0, nullptr, 0);
        else if (r.action == 2)
            m_dlg->OnRefuse(0, nullptr, 0);
        // Refusing has opened its question. Closing it unanswered leaves the action at 2, so the
        // answer below still finds a refusal pending.
        m_ui->CloseNotice();
        CMsg answer(5019);
        answer.Write(r.result);
        // Only a success carries the fame field.
        if (r.result == 0)
            answer.Write(r.fame);
        m_dlg->OnNetMsg(&answer);
        if (r.text)
            EXPECT_EQ(NoticeText(), r.text);
        else
            EXPECT_TRUE(Notice() == nullptr || NoticeText() == "");
        EXPECT_EQ(m_box.Find(id)->kind, r.kind);
        EXPECT_EQ(m_dlg->GetPendingBillAction(), 0);
        ++id;
    }
}

TEST_F(MailForm, RefusingABillAsksFirst)
{
    ReadMail(9, 200);
    m_net->m_sent.clear();
    m_dlg->OnRefuse(0, nullptr, 0);
    EXPECT_EQ(NoticeText(), "确定拒绝支付帐单吗？");
    EXPECT_EQ(m_dlg->GetPendingBillAction(), 2);
    // Answer 2 is no: nothing is sent and the pending action is cleared, so the refusal has to be
    // started again.
    m_dlg->OnAnswerConfirm(2);
    EXPECT_TRUE(m_net->m_sent.empty());
    EXPECT_EQ(m_dlg->GetPendingBillAction(), 0);
    m_dlg->OnRefuse(0, nullptr, 0);
    m_dlg->OnAnswerConfirm(1);
    ASSERT_EQ(Sent(5018).size(), 1u);
    EXPECT_EQ(Sent(5018)[0], (Bytes{9, 0, 0, 0, 0}));
    // The list stays disabled between the request and its answer.
    EXPECT_FALSE(Enabled("WinMailList"));
    Answer(5019, {0, 0, 0, 0, 0, 0, 0, 0});
    m_ui->CloseNotice(); // a notice disables the dialog beneath
    EXPECT_TRUE(Enabled("WinMailList"));
    EXPECT_EQ(m_box.Find(9)->kind, 201);
}

TEST_F(MailForm, LoversDeclarationAcceptedAndRefused)
{
    Own().m_loverRing = 7;
    // The name in the question comes from the title: ReadMail makes the sender "s258" here, which
    // appears nowhere in the expected text.
    const std::string title = std::string("bo") + "的情侣的宣言";
    ReadMail(0x0102, 105, title.c_str());
    m_net->m_sent.clear();
    m_dlg->OnAccept(0, nullptr, 0);
    EXPECT_EQ(NoticeText(), "确定要接受bo的请求吗？");
    m_dlg->OnAnswerConfirm(1);
    ASSERT_EQ(Sent(6504).size(), 1u);
    // The second byte is 1 for accept and 0 for refuse. The name follows its two-byte length, then
    // come the mail's number 0x0102 with the low byte first, the kind 105 and the ring 7.
    EXPECT_EQ(Sent(6504)[0], (Bytes{1, 1, 2, 0, 'b', 'o', 2, 1, 0, 0, 105, 7, 0, 0}));
    m_dlg->OnRefuse(0, nullptr, 0);
    EXPECT_EQ(NoticeText(), "确定要拒绝bo的请求吗？");
    m_dlg->OnAnswerConfirm(1);
    ASSERT_EQ(Sent(6504).size(), 2u);
    EXPECT_EQ(Sent(6504)[1], (Bytes{1, 0, 2, 0, 'b', 'o', 2, 1, 0, 0, 105, 7, 0, 0}));
}

TEST_F(MailForm, DissolutionRefusalTakesTheNameByTheTitlesLength)
{
    Own().m_loverRing = 3;
    std::snprintf(Own().m_loverName, sizeof(Own().m_loverName), "%s", "bo");
    // The second title is 6 + 14 = 20 bytes, so cutting the marker leaves "abcdef". The first has
    // 13, too short to hold the marker, and is used whole.
    const std::string marker = "的解除情侣请求"; // 14 bytes
    // 13 bytes or less: the whole title; longer: the part before the marker.
    const struct {
        std::string title;
        std::string name;
    } rows[] = {{"abcdefghijklm", "abcdefghijklm"}, {"abcdef" + marker, "abcdef"}};
    int32_t id = 20;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.title);
        ReadMail(id, 99, r.title.c_str());
        m_net->m_sent.clear();
        m_dlg->OnRefuse(0, nullptr, 0);
        EXPECT_EQ(NoticeText(), "确定要拒绝" + r.name + "的请求吗？");
        m_dlg->OnAnswerConfirm(1);
        ASSERT_EQ(Sent(6504).size(), 1u);
        // The name sent is the one from the title, not the "bo" in the own record, while the ring
        // 3 does come from that record. The mail's number is not part of this body.
        EXPECT_EQ(Sent(6504)[0], Cat({{0, uint8_t(r.name.size()), 0}, Gbk(r.name), {1, 3, 0, 0}}));
        ++id;
    }
}

TEST_F(MailForm, RingChangeCarriesKindMinusTwenty)
{
    ReadMail(0x31, 125);
    m_net->m_sent.clear();
    m_dlg->OnAccept(0, nullptr, 0);
    EXPECT_EQ(NoticeText(), "确定要更换戒指吗？");
    m_dlg->OnAnswerConfirm(1);
    m_dlg->OnRefuse(0, nullptr, 0);
    EXPECT_EQ(NoticeText(), "拒绝更换戒指吗？");
    m_dlg->OnAnswerConfirm(1);
    ASSERT_EQ(Sent(6510).size(), 2u);
    // 125 - 20 = 105, followed by the mail's number. The first byte is 0 for accept and 1 for
    // refuse, the reverse of the flag in 5018 and 6504.
    EXPECT_EQ(Sent(6510)[0], (Bytes{0, 105, 0, 0, 0, 0x31, 0, 0, 0}));
    EXPECT_EQ(Sent(6510)[1], (Bytes{1, 105, 0, 0, 0, 0x31, 0, 0, 0}));
}

TEST_F(MailForm, AcceptOnPlainMailAndDissolutionDoesNothing)
{
    for (uint8_t kind : {uint8_t(0), uint8_t(99)}) {
        SCOPED_TRACE(int(kind));
        // The numbers 40 and 139 keep the two mails apart in the one mail box.
        ReadMail(40 + kind, kind);
        m_ui->CloseNotice();
        m_net->m_sent.clear();
        m_dlg->OnAccept(0, nullptr, 0);
        EXPECT_TRUE(m_net->m_sent.empty());
        EXPECT_TRUE(Notice() == nullptr || NoticeText() == "");
    }
    m_dlg->OnRefuse(0, nullptr, 0); // plain mail: nothing either
    EXPECT_TRUE(m_net->m_sent.empty());
}

TEST_F(MailForm, ABillAnswerForADeletedMailChangesNoHeader)
{
    ReadMail(50, 200);
    m_dlg->OnRefuse(0, nullptr, 0);
    m_dlg->OnAnswerConfirm(1);
    // The mail goes between request and answer. The notice still appears, since it needs only the
    // pending action, and no header is brought back.
    m_box.Remove(50);
    Answer(5019, {0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(NoticeText(), "已拒绝该帐单");
    EXPECT_EQ(m_box.Size(), 0u);
}

} // namespace MailDlgTest
