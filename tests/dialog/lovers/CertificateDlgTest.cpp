// The lover registration certificate on the starter layout with fakes: the request by viewed
// name and gender (bytes by hand), the themes (an unlisted item, a frame set), the certificate
// shown from a body written by hand (number, texts, ring, both partners, worn items by part
// code), who may edit, storing with and without both texts, and the answers' tables.
#include "../family/FamilyDlgFixture.h"

#include <cstdio>
#include <string>
#include <vector>

#include "2DControl/CtlEdit.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/effects/EftAnimation.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/lovers/CertificateDlg.h"
#include "dialog/lovers/LoversRecords.h"
#include "net/Msg.h"

namespace certificatedlgtest {

using familydlgtest::Bytes;

// Runs the certificate dialog against a fake connection and player list, with message bodies
// written field by field. A test sets the own player and the viewed player first and then opens
// the dialog, because the request goes out on opening. Answers are then delivered and the
// controls, notices and sent bodies compared. The partner record describes one half of a
// certificate body: name, gender and the worn items.
struct SPartnerBody {
    const char* name;
    uint8_t gender;
    std::vector<int32_t> worn;
};

class CertificateDlg : public familydlgtest::FamilyDlgFixture {
public:
    void MakeOwn(const char* name, uint8_t gender)
    {
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", name);
        own.m_gender = gender;
        fx->players->AddOrUpdatePlayer(own, true, true);
    }
    // Must be called before OpenCertificate; the mode is the gender that goes with the viewed
    // name.
    void View(const char* name, int32_t mode)
    {
        fx->players->SetViewedPlayerName(name);
        fx->players->m_certificateMode = mode;
    }
    CCertificateDlg* OpenCertificate()
    {
        // Opening again replaces the dialog, so a pointer from an earlier call must not be used
        // after this.
        dlg = Open<CCertificateDlg>();
        return dlg;
    }
    // Builds a successful 6519: result 0, number 520, theme item, ring, both texts, then the boy
    // and the girl. The order of the writes is the format, so a field moved here shifts all that
    // follow.
    static CMsg Certificate(int32_t item, uint8_t ring, const char* coupleName, const char* vow,
                            const SPartnerBody& boy = {"bob", 1, {}}, const SPartnerBody& girl = {"amy", 0, {}})
    {
        CMsg m(6519);
        m.Write(int32_t(0)).Write(int32_t(520)).Write(item).Write(ring);
        m << coupleName << vow;
        for (const SPartnerBody* p : {&boy, &girl}) {
            m << p->name;
            m.Write(p->gender).Write(uint8_t(1)).Write(uint8_t(0));
            for (int i = 0; i < 4; ++i)
                m.Write(int32_t(0x7FFFFFFF));
            // The count goes before the item numbers, and with the default partners it is 0 and
            // ends the body.
            m.Write(int32_t(p->worn.size()));
            for (int32_t id : p->worn)
                m.Write(id);
        }
        return m;
    }
    // A body of the result alone, which is enough for the refusals of 6519 and for the answers of
    // 6521.
    static CMsg Result(uint16_t id, int32_t result)
    {
        CMsg m(id);
        m.Write(result);
        return m;
    }
    std::string EditText(const char* name)
    {
        auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(fx->Ctl(name));
        return edit ? edit->GetText() : "<none>";
    }
    Ctl2D::CCtlStatic* Background() { return dynamic_cast<Ctl2D::CCtlStatic*>(fx->Ctl("CateBackground")); }

    CCertificateDlg* dlg = nullptr; // owned by the fixture's dialog slot
};

TEST_F(CertificateDlg, TheViewedNameIsAskedForOnlyWithAGenderOfZeroOrOne)
{
    struct SCase {
        const char* name;
        int32_t mode;
        bool sent;
    };
    // The cases that send nothing are an empty name with a valid gender, and a valid name with 2
    // or -1, the values on either side of the range.
    const SCase cases[] = {{"amy", 0, true}, {"bob", 1, true}, {"", 0, false}, {"amy", 2, false}, {"amy", -1, false}};
    for (const SCase& c : cases) {
        // The fake connection keeps its record from case to case, so a request of the case before
        // would be counted again.
        net->m_sent.clear();
        net->m_flags.clear();
        View(c.name, c.mode);
        OpenCertificate();
        if (!c.sent) {
            EXPECT_EQ(SentIds(), std::vector<uint16_t>{}) << c.name << " " << c.mode;
            // The bare layout stays.
            EXPECT_TRUE(Visible("CateQuitBtn"));
            continue;
        }
        ASSERT_EQ(SentIds(), std::vector<uint16_t>{6518}) << c.name;
        // A string goes out as a two byte length, low byte first, then its characters: "amy" is 3,
        // 0, 'a', 'm', 'y'. Both names that are sent have three letters, hence the fixed 3.
        Bytes expected = {3, 0};
        expected.insert(expected.end(), c.name, c.name + 3);
        EXPECT_EQ(Sent(6518)[0], expected);
        EXPECT_EQ(net->m_flags, std::vector<int>{0});
    }
}

TEST_F(CertificateDlg, ACertificateShowsItsNumberTextsPartnersAndThemePlace)
{
    // The own player is neither partner, so the certificate opens for reading only.
    MakeOwn("me", 0);
    View("amy", 0);
    OpenCertificate();
    Deliver(Certificate(101271, 7, "天作之合", "永远在一起"));
    EXPECT_EQ(Text("CateNumber"), "520");
    EXPECT_EQ(EditText("CateEdtLoversName"), "天作之合");
    EXPECT_EQ(EditText("CateEdtContent"), "永远在一起");
    EXPECT_EQ(Text("CateNickNameBoy"), "bob");
    EXPECT_EQ(Text("CateNickNameGirl"), "amy");
    ASSERT_NE(Background(), nullptr);
    // The theme of item 101271 moves the background here from the layout's place at (177, 74).
    EXPECT_EQ(Background()->m_x, 162.0f);
    EXPECT_EQ(Background()->m_y, 73.0f);
    EXPECT_FALSE(dlg->IsAnimatedTheme());
    EXPECT_EQ(dlg->RingItems()[7], 2532);
    EXPECT_EQ(dlg->RingItems()[11], 21540);
    // Read-only mode.
    EXPECT_TRUE(Visible("CateQuitBtn"));
    EXPECT_FALSE(Visible("CateAcceptBtn"));
    EXPECT_FALSE(Enabled("CateEdtLoversName"));
    EXPECT_FALSE(Enabled("CateEdtContent"));
    auto* vow = dynamic_cast<Ctl2D::CCtlEdit*>(fx->Ctl("CateEdtContent"));
    ASSERT_NE(vow, nullptr);
    // The control and its text engine each hold a colour. Read-only mode changes the control's and
    // leaves the engine's at the normal text colour.
    EXPECT_EQ(vow->m_textColour, CCertificateDlg::kReadOnlyColour);
    EXPECT_EQ(vow->m_singleLine, 0);
    EXPECT_EQ(vow->GetEngine()->m_textColour, CCertificateDlg::kTextColour);
}

TEST_F(CertificateDlg, ThemesPlaceTheBackgroundAndFrameSetsPlay)
{
    View("amy", 0);
    OpenCertificate();
    // An item the table does not list.
    Deliver(Certificate(101273, 1, "a", "b"));
    // For an unlisted item the background stays at the layout's place, while the theme still names
    // a picture to fall back on.
    EXPECT_EQ(Background()->m_x, 177.0f);
    EXPECT_EQ(Background()->m_y, 74.0f);
    EXPECT_FALSE(dlg->IsAnimatedTheme());
    EXPECT_STREQ(CCertificateDlg::ThemeOf(101273).picture, "BGKoreanWedding.an");
    // The bear: eight frames every 400 ms at (147, 32).
    Deliver(Certificate(101297, 1, "a", "b"));
    EXPECT_TRUE(dlg->IsAnimatedTheme());
    // The second certificate arrives in the same dialog, so its theme has to replace the place and
    // the picture of the first.
    EXPECT_EQ(Background()->m_x, 147.0f);
    EXPECT_EQ(Background()->m_y, 32.0f);
    Ctl2D::CEftAnimation* animation = Background()->GetAnimation();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->GetFrames().size(), 8u);
    // Eight frames at 400 ms make one round of 3200 ms.
    EXPECT_EQ(animation->GetInterval(), 400u);
    EXPECT_EQ(CCertificateDlg::ThemeOf(102048).frames, 13);
    EXPECT_EQ(CCertificateDlg::ThemeOf(101300).period, 400u);
}

TEST_F(CertificateDlg, OnlyAWomanViewingHerOwnCertificateMayEdit)
{
    struct SCase {
        const char* own;
        uint8_t gender;
        const char* viewed;
        int32_t mode;
        bool editable;
    };
    // Editing needs both conditions: bob views his own certificate but has gender 1, and "me" has
    // gender 0 but views amy's.
    const SCase cases[] = {{"amy", 0, "amy", 0, true}, {"bob", 1, "bob", 1, false}, {"me", 0, "amy", 0, false}};
    for (const SCase& c : cases) {
        MakeOwn(c.own, c.gender);
        View(c.viewed, c.mode);
        OpenCertificate();
        Deliver(Certificate(101271, 1, "a", "b"));
        EXPECT_EQ(Enabled("CateModifyBtn"), c.editable) << c.own << " viewing " << c.viewed;
    }
}

TEST_F(CertificateDlg, EditingSendsBothTextsAndAnEmptyVowSendsNothing)
{
    MakeOwn("amy", 0);
    View("amy", 0);
    OpenCertificate();
    Deliver(Certificate(101271, 1, "old", "vow"));
    Click("CateModifyBtn");
    EXPECT_FALSE(Visible("CateQuitBtn"));
    EXPECT_TRUE(Visible("CateAcceptBtn"));
    EXPECT_TRUE(Enabled("CateEdtContent"));
    auto* name = dynamic_cast<Ctl2D::CCtlEdit*>(fx->Ctl("CateEdtLoversName"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->m_textColour, CCertificateDlg::kEditColour);
    // Drops the 6518 that was sent on opening, so that the checks below see just what the accept
    // button sends.
    net->m_sent.clear();
    net->m_flags.clear();
    fx->SetEditText("CateEdtLoversName", "ab");
    // One empty text is enough to stop the sending, even with the other one filled in.
    fx->SetEditText("CateEdtContent", "");
    Click("CateAcceptBtn");
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{});
    // The edit mode ends although nothing was sent, so the modify button has to be clicked again
    // before the second try.
    EXPECT_TRUE(Visible("CateQuitBtn"));
    EXPECT_FALSE(Visible("CateAcceptBtn"));
    EXPECT_FALSE(Enabled("CateEdtContent"));
    Click("CateModifyBtn");
    fx->SetEditText("CateEdtContent", "xyz");
    Click("CateAcceptBtn");
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{6520});
    // Both texts in one body, each with its two byte length: 2 for "ab", then 3 for "xyz".
    EXPECT_EQ(Sent(6520)[0], (Bytes{2, 0, 'a', 'b', 3, 0, 'x', 'y', 'z'}));
    EXPECT_EQ(net->m_flags, std::vector<int>{0});
    EXPECT_EQ(name->m_textColour, CCertificateDlg::kReadOnlyColour);
}

TEST_F(CertificateDlg, TypedTextsAreKeptWithinTheirFields)
{
    MakeOwn("amy", 0);
    View("amy", 0);
    OpenCertificate();
    Deliver(Certificate(101271, 1, "a", "b"));
    auto* name = dynamic_cast<Ctl2D::CCtlEdit*>(fx->Ctl("CateEdtLoversName"));
    ASSERT_NE(name, nullptr);
    // Ten two-byte characters are 20 bytes: the field keeps nine of them.
    name->GetEngine()->SetTextNoNotify("一二三四五六七八九十");
    // The text was set without a notification, so the handler that trims it is called by hand.
    dlg->OnTextChanged(0, nullptr, 0);
    // Nine characters are 18 bytes; the cut falls between two characters and not inside one.
    EXPECT_EQ(EditText("CateEdtLoversName"), "一二三四五六七八九");
}

TEST_F(CertificateDlg, TheAnswersTablesCloseOrStay)
{
    struct SCase {
        uint16_t id;
        int32_t result;
        const char* text;
        bool closes;
    };
    // A failed 6519 closes the dialog for results 1 to 3, while for 6521 just the database error
    // does. Results outside the tables, 4 and 3, show no text and leave the dialog open.
    const SCase cases[] = {
        {6519, 1, "数据库打开失败", true},   {6519, 2, "该玩家没有情侣登记证", true},
        {6519, 3, "该玩家情侣登记证未装备", true}, {6519, 4, "", false},
        {6521, 0, "修改成功", false},        {6521, 1, "数据库错误", true},
        {6521, 2, "修改失败", false},        {6521, 3, "", false},
    };
    for (const SCase& c : cases) {
        View("amy", 0);
        OpenCertificate();
        // Without this, a case that expects no text could read the notice of the case before.
        fx->ui->CloseNotice();
        Deliver(Result(c.id, c.result));
        EXPECT_EQ(Notice(), c.text) << c.id << " " << c.result;
        EXPECT_EQ(dlg->IsClosed(), c.closes) << c.id << " " << c.result;
    }
}

TEST_F(CertificateDlg, AShortCertificateChangesNothing)
{
    View("amy", 0);
    OpenCertificate();
    CMsg full = Certificate(101297, 1, "couple", "vow");
    // The byte taken off is the last of the girl's worn item count. Number, texts and theme are
    // all complete before it, so the checks below prove that the body is read to its end before
    // anything is shown.
    CMsg shortBody(6519, full.GetBody(), full.GetBodySize() - 1);
    Deliver(shortBody);
    EXPECT_EQ(Text("CateNumber"), "");
    // The theme of 101297 would have moved the background to 147.
    EXPECT_EQ(Background()->m_x, 177.0f); // the layout's place
    // An empty body has not even a result, and that must not be taken for a refusal that closes
    // the dialog.
    Deliver(CMsg(6519));
    EXPECT_FALSE(dlg->IsClosed());
}

TEST_F(CertificateDlg, WornItemsGoToTheSlotOfTheirPartCode)
{
    CDressEntry& entry = GetDressTable().Get(555063);
    // The dress table is shared by the whole program, so the old codes are kept and put back at
    // the end. The checks in between are all EXPECT, which do not leave the test before that.
    const int32_t oldCode = entry.m_nPartCode;
    entry.m_nPartCode = 263; // part code 63
    CDressEntry& far = GetDressTable().Get(555080);
    const int32_t farCode = far.m_nPartCode;
    far.m_nPartCode = 80; // no slot among 0 to 20
    CPlayerInfo record;
    lovers::PlaceWornItems(record, {555063, 555080}, "test");
    // Code 263 counts as part code 63, whose place is slot 16.
    EXPECT_EQ(record.m_wornItems[16], 555063);
    for (int i = 0; i < lovers::kPartnerWornSlots; ++i)
        if (i != 16)
            EXPECT_EQ(record.m_wornItems[i], kNoItem) << i;
    entry.m_nPartCode = oldCode;
    far.m_nPartCode = farCode;
}

} // namespace certificatedlgtest
