// The mail dialog's gifts: the preview chosen by the item id on a recording view, saving a gift
// (a pet named first), the save answers and the answer to buying space.
#include "MailDlgFixture.h"

#include "avatar/DressTable.h"
#include "dialog/mail/MailGiftPreview.h"

namespace MailDlgTest {

using Bytes = std::vector<uint8_t>;

// Gifts are tested in two halves. For the preview, ShowMailGift is given this view, which turns
// each call into text and joins the texts in order, so one string comparison checks the calls,
// their arguments and their sequence. For saving, a gift is read, the save is requested with 6012
// and a 6013 answer is fed in; the notice, the stored header and the follow-up request are then
// checked. The last test feeds 7009 answers and checks the own player's coins and capacities.
class CRecordingGiftView : public IMailGiftView {
public:
    void SetPackage(const char* package) override { Log("package " + std::string(package)); }
    void SetPictureFolder(const char* folder) override { Log("folder " + std::string(folder)); }
    void SetAvatarFromFile(const char* skeleton, bool male) override { Log("skeleton " + std::string(skeleton) + (male ? " male" : " female")); }
    void SetViewMode(uint8_t mode) override { Log("view " + std::to_string(mode)); }
    void SetFlatFraming(bool on) override { Log(on ? "flat" : "not flat"); }
    void ShowItem(int32_t itemId) override { Log("item " + std::to_string(itemId)); }
    void ShowPetPart(int32_t part, int32_t itemId) override { Log("pet part " + std::to_string(part) + " " + std::to_string(itemId)); }
    void SetAvatarPart(int32_t slot, const char* file, bool scroll, int32_t itemId) override
    {
        // The word "scroll" is written only when the flag is set. No expected row contains it, so
        // a part wrongly passed as a scroll fails the comparison.
        Log("slot " + std::to_string(slot) + " " + file + (scroll ? " scroll " : " ") + std::to_string(itemId));
    }
    void SetPicture(const char* name) override { Log("picture " + std::string(name)); }
    void SetPartTexture(int32_t slot, const char* texture) override { Log("texture " + std::to_string(slot) + " " + texture); }
    void ShowMarker() override { Log("marker"); }

    std::string calls;

private:
    // The separator goes before every call but the first, so "flat" and then "marker" give "flat;
    // marker", and an empty string means that nothing was called.
    void Log(const std::string& call) { calls += (calls.empty() ? "" : "; ") + call; }
};

class MailGiftPreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fills one dress entry in place. A textured entry gets a texture named after its mesh, so
        // skin_huan.msh leads to skin_huan.msh0.dds.
        auto dress = [](int32_t id, const char* file, int32_t code, bool textured = false) {
            CDressEntry& e = GetDressTable().Get(id);
            e.m_strShowFile = file;
            e.m_nPartCode = code;
            e.m_bSkinTextured = textured ? 1 : 0;
            e.m_strSkinTex[0] = textured ? std::string(file) + "0.dds" : "";
        };
        // These two entries are borrowed: ids 620500 and 641500 have none of their own, yet their
        // rows expect prop620.msh and prop600.msh.
        dress(100796, "prop620.msh", 4);
        dress(100400, "prop600.msh", 4);
        dress(1421, "ring_.an", 63);
        dress(30001, "ring30001.msh", 63);
        // The part code picks body and slot. Code 102 gives the female skeleton and slot 2, code 4
        // the male one and slot 4. Code 150 also ends in slot 2 on the female body, but with item
        // id 0.
        dress(12000, "coat.msh", 102);
        dress(12001, "hand.msh", 4);
        dress(12002, "one.msh", 150);
        // The code is 4, as for 12001, yet the expected slot is 8, so here the id decides and not
        // the code.
        dress(17365, "glove.msh", 4);
        dress(12003, "smile.msh", 6);
        dress(12004, "skin_huan.msh", 2, true);
        // The code 6 item 12003 needs this face: its row expects face_m.msh in slot 0 before the
        // item itself goes into slot 6.
        dress(900001, "face_m.msh", 0);
        dress(900007, "face_w.msh", 100);
        GetPetDressTable().GetPetEntry(1090001).m_strShowFile = "petcoat.an";
        GetBabyDressTable().GetBabyEntry(1120001).m_strMesh[0] = "babyhat.an";
    }
    // The tables are reached through global getters and outlive the fixture, so entries left here
    // would leak into later tests.
    void TearDown() override
    {
        GetDressTable().Clear();
        GetPetDressTable().Clear();
        GetBabyDressTable().Clear();
    }
    std::string Preview(int32_t id)
    {
        CRecordingGiftView view;
        ShowMailGift(view, id);
        return view.calls;
    }
};

TEST_F(MailGiftPreview, TheFirstMatchingRangeChooses)
{
    // Neighbouring ranges differ in small ways: 1045000 and 1055000 share package, view and
    // skeleton, but show pet part 1 and pet part 9. Id 700000 stops after the framing, with no
    // slot filled.
    const struct {
        int32_t id;
        const char* calls;
    } rows[] = {
        {INT_MAX, ""},
        {100789, "item 100789"},
        {500000, "item 500000"},
        {550000, "marker"},
        {1000050, "package Datas\\PetAvatar.bin; item 1000050"},
        {1035000, "package Datas\\PetAvatar.bin; view 4; item 1035000"},
        {1045000, "package Datas\\PetAvatar.bin; view 4; skeleton chongwu_shop.hrc male; pet part 1 1045000"},
        {1055000, "package Datas\\PetAvatar.bin; view 4; skeleton chongwu_shop.hrc male; pet part 9 1055000"},
        {1090001, "folder Item2D_Pack\\; picture petcoat.an"},
        {1120001, "folder Item2D_Pack\\; picture babyhat.an"},
        {1421, "package Datas\\avatar.bin; view 0; skeleton mshop0001.hrc male; folder Item2D_Pack\\; picture ring_.an"},
        {12000, "package Datas\\avatar.bin; view 0; skeleton wshop0001.hrc female; slot 2 coat.msh 12000"},
        {12001, "package Datas\\avatar.bin; view 0; skeleton mshop0002.hrc male; slot 4 hand.msh 12001"},
        {12002, "package Datas\\avatar.bin; view 0; skeleton wshop0001.hrc female; slot 2 one.msh 0"},
        {17365, "package Datas\\avatar.bin; view 0; skeleton mshop0002.hrc male; slot 8 glove.msh 17365"},
        {12003, "package Datas\\avatar.bin; view 0; skeleton mshop0001.hrc male; slot 0 face_m.msh 0; slot 6 smile.msh 12003"},
        {12004, "package Datas\\avatar.bin; view 0; skeleton mshop0001.hrc male; slot 2 skin_huan.msh 12004; texture 2 skin_huan.msh0.dds"},
        // A worn ring (code 63): no part slot of the preview takes it.
        {30001, "package Datas\\avatar.bin; view 0; skeleton mshop0001.hrc male"},
        // No dress entry: nothing shown.
        {45000, "package Datas\\avatar.bin; view 0"},
        {620500, "package Datas\\daoju.bin; skeleton daoju.hrc male; view 0; flat; slot 1 prop620.msh 0"},
        {641500, "package Datas\\daoju.bin; skeleton daoju.hrc male; view 0; flat; slot 1 prop600.msh 0"},
        {700000, "package Datas\\daoju.bin; skeleton daoju.hrc male; view 0; flat"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(Preview(r.id), r.calls) << r.id;
}

TEST_F(MailForm, SavingAGiftWaitsForTheAnswerAndTheAnswerClearsTheGift)
{
    ReadMail(3, 0, "t", 100789);
    // Forgets the requests made while reading the mail, so the counts below cover the save alone.
    m_net->m_sent.clear();
    m_dlg->OnSaveAttachment(0, nullptr, 0);
    ASSERT_EQ(Sent(6012).size(), 1u);
    EXPECT_EQ(Sent(6012)[0], (Bytes{3, 0, 0, 0}));
    EXPECT_EQ(Notice()->GetKind(), 0);
    EXPECT_EQ(NoticeText(), "请稍候……");
    // Input mode is 0 while the answer is awaited, and the 6013 must bring it back to 1.
    EXPECT_EQ(m_ui->GetInputMode(), 0);
    m_net->m_sent.clear();
    // Two four-byte numbers, low byte first: mail id 3 and result 0, which is success.
    Answer(6013, {3, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(m_ui->GetInputMode(), 1);
    EXPECT_EQ(NoticeText(), "礼物保存成功");
    // The stored header loses its gift too; clearing only the controls would let the same gift be
    // offered again at the next selection.
    EXPECT_EQ(m_box.Find(3)->attachItemId, CMailHeader::kNoAttachment);
    EXPECT_FALSE(Enabled("SaveAttachment"));
    EXPECT_EQ(Text("AttachRcvName"), "");
    ASSERT_EQ(m_net->m_sent.size(), 1u);
    EXPECT_EQ(m_net->m_sent[0].GetID(), 2000);
    EXPECT_EQ(m_net->m_flags.back(), 0) << "2000 goes with the send flag 0";
}

TEST_F(MailForm, SaveAnswersForOtherGiftsAndFailures)
{
    // For item 101033 a successful save is followed by 7017, where the gift in the test before led
    // to 2000.
    ReadMail(4, 0, "t", 101033);
    m_net->m_sent.clear();
    Answer(6013, {4, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(m_net->m_sent.size(), 1u);
    EXPECT_EQ(m_net->m_sent[0].GetID(), 7017);
    // Results -2 and -10 open notices of kinds 18 and 17, whose text is not compared; the rest
    // share kind 1 and differ by text.
    const struct {
        int32_t result;
        int kind;
        const char* text;
    } rows[] = {{-1, 1, "礼物保存失败"}, {-3, 1, "礼物保存失败"}, {-5, 1, "没有这封信"}, {-6, 1, "没有附件"},
                {-7, 1, "伙伴名不合法"}, {-8, 1, "伙伴重名"}, {-9, 1, "伙伴数已满"}, {-2, 18, ""}, {-10, 17, ""},
                {-11, 1, "对不起，您的对应炼金石数量已达上限，保存失败！"}, {-12, 1, "对不起，您要保存的物品数量已超过上限，请稍后保存！"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.result);
        CMsg answer(6013);
        answer.Write(int32_t(4)).Write(r.result);
        m_dlg->OnNetMsg(&answer);
        ASSERT_NE(Notice(), nullptr);
        EXPECT_EQ(Notice()->GetKind(), r.kind);
        if (r.kind == 1)
            EXPECT_EQ(NoticeText(), r.text);
    }
    // A save answer for a mail no longer stored changes no header.
    m_ui->CloseNotice();
    m_net->m_sent.clear();
    // The result is 0, so a stored mail would have led to a follow-up request; for the unknown id
    // 99 nothing may be sent.
    Answer(6013, {99, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(m_net->m_sent.empty());
}

TEST_F(MailForm, APetIsNamedFirst)
{
    ReadMail(5, 0, "t", 1000050);
    m_net->m_sent.clear();
    m_dlg->OnSaveAttachment(0, nullptr, 0);
    // Saving a pet only opens the naming window and disables the list; the request waits for an
    // acceptable name.
    EXPECT_TRUE(m_net->m_sent.empty());
    EXPECT_TRUE(Visible("namepet"));
    EXPECT_FALSE(Enabled("WinMailList"));
    // A null refusal marks the accepted name. It has to come last, since it closes the window the
    // other rows still need. Twelve letters pass and thirteen are too long; an empty name has its
    // own text and is not reported as too short.
    const struct {
        const char* name;
        const char* refusal;
    } rows[] = {{"#ab", "伙伴名含有非法字符 "}, {"ab", "伙伴名过短 "}, {"", "伙伴名不能为空! "},
                {"abcdefghijklm", "伙伴名过长 "}, {"abcdefghijkl", nullptr}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        Type("Petname", r.name);
        m_dlg->OnPetNameOk(0, nullptr, 0);
        if (r.refusal) {
            EXPECT_EQ(NoticeText(), r.refusal);
            EXPECT_TRUE(m_net->m_sent.empty());
            EXPECT_TRUE(Visible("namepet"));
        }
    }
    ASSERT_EQ(Sent(6012).size(), 1u);
    // Id 5, then the length 12 in two bytes, then the letters without a closing zero. An ordinary
    // gift sends the id only.
    EXPECT_EQ(Sent(6012)[0], (Bytes{5, 0, 0, 0, 12, 0, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l'}));
    EXPECT_FALSE(Visible("namepet"));
    EXPECT_EQ(NoticeText(), "请稍候……");
    m_ui->CloseNotice(); // a notice disables the dialog beneath
    EXPECT_TRUE(Enabled("WinMailList"));
}

TEST_F(MailForm, SpaceBoughtForItemsAndForTheWardrobe)
{
    Own().m_gCoins = 5000;
    Open();
    Answer(7009, {0x90, 1, 0, 0, 0, 0, 0, 0, 0xe8, 3, 0, 0, 48, 0, 1, 0}); // 400, 0, 1000, 0x10030
    // The capacity keeps 0x10030 & 0xFFFF = 48, while the notice prints the whole number, 65584.
    // The price comes off the coins: 5000 - 1000 = 4000.
    EXPECT_EQ(Own().m_bagCapacity, 48) << "the low 16 bits";
    EXPECT_EQ(Own().m_gCoins, 4000);
    EXPECT_EQ(NoticeText(), "花费 1000 G币\r\n道具空间增加到65584格");
    // A first number of 200 means the wardrobe, where 400 meant the item space. Coins go from 4000
    // to 3900.
    Answer(7009, {200, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 60, 0, 0, 0});
    EXPECT_EQ(Own().m_wardrobeCapacity, 60);
    EXPECT_EQ(Own().m_gCoins, 3900);
    EXPECT_EQ(NoticeText(), "花费 100 G币\r\n衣柜容量已扩充至60格");
    // The second number is 1, a failure, and the message ends there without price or capacity, so
    // the coins must stay at 3900.
    Answer(7009, {200, 0, 0, 0, 1, 0, 0, 0});
    EXPECT_EQ(NoticeText(), "G币不足或空间已达到最大数量，购买空间失败");
    EXPECT_EQ(Own().m_gCoins, 3900);
}

} // namespace MailDlgTest
