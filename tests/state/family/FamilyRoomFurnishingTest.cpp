// The family room's furnishing on fakes: the goods of a kind in the panel's three slots (two
// goods, five goods scrolled), 7588 switching the objects' looks (nothing in use, the clock's
// 402, codes and variants it cannot show), previews, and saving (203 in the fourth field, bytes
// by hand; nothing sent when every object shows its plain look).
#include "FamilyCenterFixture.h"

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "state/family/FamilyRoomFurnishing.h"
#include "state/family/StateFamilyRoom.h"

namespace familyroomfurnishingtest {

using familycentertest::Bytes;

// Each test starts inside the room of family 7, with the own player a vice head of that same
// family, and drives the room by clicks and hand-made message bodies.
class FamilyRoomFurnishing : public ::testing::Test {
public:
    void SetUp() override
    {
        net = new CFakeNetHandler;
        net->SetConnected(true);
        fx = std::make_unique<testsupport::CLoginFixture>(net);
        family = std::make_unique<CFamilyData>();
        family->m_visitedFamilyId = 7;
        // Goods per section: 4 check-in desks, 5 boards, 2 notice boards, 2 clocks, 2 banks.
        const int counts[6] = {4, 5, 2, 2, 2, 0};
        // Names carry section and place, both counted from 1, so the second clock is "g4_2" and
        // the third board "g2_3". The tests read these names back from the slots.
        for (int s = 0; s < 6; ++s) {
            family->m_goods[s].clear();
            for (int i = 0; i < counts[s]; ++i) {
                CFamilyShopGoods g;
                std::snprintf(g.m_name, sizeof(g.m_name), "g%d_%d", s + 1, i + 1);
                family->m_goods[s].push_back(g);
            }
        }
        family->SetNotice("our notice");
        CPlayerInfo own;
        std::snprintf(own.m_name, sizeof(own.m_name), "%s", "me");
        std::snprintf(own.m_familyName, sizeof(own.m_familyName), "%s", "fam");
        own.m_familyId = 7;
        own.m_familyByte = 1;
        own.m_familyRole = 2; // a vice head
        fx->players->AddOrUpdatePlayer(own, true, true);
        room = new CStateFamilyRoom;
        fx->Enter(room);
        // The entry sends requests of its own. They are dropped here so that the counts in the
        // tests hold only what a click or an answer caused.
        net->m_sent.clear();
    }
    void TearDown() override
    {
        // The fixture owns the room, and the room works on the family data, so the fixture has to
        // go first.
        fx.reset();
        family.reset();
        GetStateServices() = CStateServices{};
    }
    void Deliver(uint16_t id, const Bytes& body)
    {
        CMsg msg(id, body.data(), body.size());
        room->OnNetMsg(&msg);
    }
    // 7588 {0, n, n x {code, in use}}.
    void Goods(const std::vector<std::pair<int32_t, uint8_t>>& entries)
    {
        // The first four bytes are the result, 0 for success, and the next four the count. Only
        // the count's low byte is filled, so a list may hold at most 255 entries.
        Bytes b = {0, 0, 0, 0, uint8_t(entries.size()), 0, 0, 0};
        // An entry takes five bytes, the code with its low byte first: {402, 1} becomes 0x92, 1,
        // 0, 0, 1. The cast to unsigned lets a negative code such as -7 go out as its plain bit
        // pattern.
        for (const auto& [code, inUse] : entries) {
            for (int k = 0; k < 4; ++k)
                b.push_back(uint8_t(uint32_t(code) >> (8 * k)));
            b.push_back(inUse);
        }
        Deliver(7588, b);
    }
    bool Visible(const std::string& name) const
    {
        // A control that does not exist counts as not visible, so asking for a variant without a
        // control is no error.
        Ctl2D::CCtlBase* c = fx->Ctl(name.c_str());
        return c && c->IsVisible();
    }
    bool Enabled(const std::string& name) const
    {
        Ctl2D::CCtlBase* c = fx->Ctl(name.c_str());
        return c && !c->IsDisabled();
    }
    std::string Text(const std::string& name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl(name.c_str()));
        return label ? label->GetText() : "<none>";
    }
    // The text a scrolling label scrolls.
    struct CMarqueeSource : Ctl2D::CCtlLabel {
        static std::string Of(const Ctl2D::CCtlLabel& label) { return static_cast<const CMarqueeSource&>(label).m_marqueeSource; }
    };
    std::string Scrolling(const char* name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl(name));
        return label ? CMarqueeSource::Of(*label) : "<none>";
    }
    // The visible variants of a group.
    std::vector<int> Shown(const char* format, int variants) const
    {
        // The numbers 0 to variants - 1 are tried in rising order. Comparing the whole list with
        // {3} therefore proves both that variant 3 shows and that the others tried are hidden.
        std::vector<int> out;
        for (int v = 0; v < variants; ++v)
            if (Visible(lobbyui::Format(format, v)))
                out.push_back(v);
        return out;
    }
    Ctl2D::CCtlScrollBar* Scroll() const { return dynamic_cast<Ctl2D::CCtlScrollBar*>(fx->Ctl("disposalscroll")); }
    std::vector<Bytes> Sent(uint16_t id) const { return familyprobe::Sent(*net, id); }
    void OpenPanel()
    {
        // The click only starts the closing effect of panel 2. The panel's window is exchanged
        // when that effect ends, which is reported by hand here. A failed ASSERT leaves only this
        // helper, and the calling test runs on.
        fx->Click("RoomDisposal");
        room->OnEffectEnd(fx->ui->FindEffect("tranwin32"));
        ASSERT_EQ(room->GetPanel(), 0);
    }

    CFakeNetHandler* net = nullptr;
    std::unique_ptr<testsupport::CLoginFixture> fx;
    std::unique_ptr<CFamilyData> family;
    CStateFamilyRoom* room = nullptr;
};

TEST(FamilyRoomGoods, CodesNameAKindAndAVariant)
{
    struct Case {
        int32_t code;
        bool ok;
        int kind;
        int32_t variant;
    };
    // A full hundred still belongs to the kind before it: 500 is kind 3 with variant 100, and 501
    // starts kind 4 with variant 1. Kind 0 reaches up to 200, and 601 stays in kind 4 as variant
    // 101.
    const Case cases[] = {{0, false, 0, 0},   {-3, false, 0, 0}, {3, true, 0, 3},   {200, true, 0, 200},
                          {203, true, 1, 3},  {302, true, 2, 2}, {402, true, 3, 2}, {500, true, 3, 100},
                          {501, true, 4, 1},  {601, true, 4, 101}};
    for (const Case& c : cases) {
        int kind = -1;
        int32_t variant = -1;
        EXPECT_EQ(familyroom::KindOfCode(c.code, &kind, &variant), c.ok) << c.code;
        // For a refused code only the return value counts; what the two outputs then hold is left
        // open.
        if (c.ok) {
            EXPECT_EQ(kind, c.kind) << c.code;
            EXPECT_EQ(variant, c.variant) << c.code;
        }
    }
}

TEST_F(FamilyRoomFurnishing, AKindOfTwoGoodsLeavesTheThirdSlotEmpty)
{
    Goods({{401, 0}, {402, 0}});
    OpenPanel();
    fx->Click("DisposalType3");
    EXPECT_EQ(room->GetDisposalKind(), 3);
    // The scroll range is the number of goods beyond the three slots, and 0 when they all fit.
    EXPECT_EQ(Scroll()->GetMax(), 0);
    EXPECT_EQ(Text("itemname0"), "g4_1");
    EXPECT_EQ(Text("itemname1"), "g4_2");
    EXPECT_EQ(Text("itemname2"), "");
    EXPECT_TRUE(Enabled("itemcheck1"));
    EXPECT_FALSE(Enabled("itemcheck2"));
}

TEST_F(FamilyRoomFurnishing, FiveGoodsScrollTwoPlacesAndASlotPreviewsItsGoods)
{
    Goods({{201, 0}, {202, 0}, {203, 0}, {204, 0}, {205, 0}});
    OpenPanel();
    fx->Click("DisposalType1");
    // Five goods in three slots leave 5 - 3 = 2 steps.
    EXPECT_EQ(Scroll()->GetMax(), 2);
    // The bar is moved and its handler then called directly, as no mouse is involved. At position
    // 2 the slots hold the third to the fifth goods.
    Scroll()->SetPos(2);
    room->OnDisposalScroll(Scroll(), 2);
    EXPECT_EQ(Text("itemname0"), "g2_3");
    EXPECT_EQ(Text("itemname2"), "g2_5");
    // Slot 0 at scroll position 2 stands for the goods 203, so a click must use the scrolled place
    // and not the slot's own number.
    fx->Click("itemcheck0");
    // The board's variant 3 previewed; variant 4 exists too, 5 has no control.
    EXPECT_EQ(Shown("BnFamBBS%d", 5), std::vector<int>{3});
    EXPECT_EQ(room->GetShownVariant(familyroom::KIND_BOARD), 0) << "a preview is no save";
}

TEST_F(FamilyRoomFurnishing, TheGoodsInUseSwitchTheLooksAndNothingInUseKeepsThem)
{
    Goods({{401, 0}, {402, 1}});
    EXPECT_EQ(Shown("clockshow%d", 3), std::vector<int>{2});
    EXPECT_TRUE(Enabled("clockshow2"));
    EXPECT_FALSE(Enabled("clockshow0"));
    EXPECT_EQ(room->GetShownVariant(familyroom::KIND_CLOCK), 2);
    // Stops the test before the second entry is indexed in a list that is too short.
    ASSERT_EQ(room->GetKindGoods(familyroom::KIND_CLOCK).size(), 2u);
    EXPECT_EQ(room->GetKindGoods(familyroom::KIND_CLOCK)[1].m_slot, 2);
    EXPECT_EQ(room->GetKindGoods(familyroom::KIND_CLOCK)[1].m_state, 1);
    // The notice board's variant 2 carries the notice.
    Goods({{302, 1}});
    EXPECT_EQ(Shown("affiche%d", 3), std::vector<int>{2});
    // The notice moves with the look: the plain board's label is emptied and the label of variant
    // 2 scrolls the text.
    EXPECT_EQ(Scrolling("affichedetail0"), "");
    EXPECT_EQ(Scrolling("affichedetail2"), "our notice");
    // With nothing in use the noted variants fall back to 0 while the controls stay as they are,
    // so from here on GetShownVariant and the visible control differ on purpose.
    Goods({{401, 0}});
    for (int kind = 0; kind < 5; ++kind)
        EXPECT_EQ(room->GetShownVariant(kind), 0) << kind;
    EXPECT_EQ(Shown("clockshow%d", 3), std::vector<int>{2}) << "what is visible stays";
    EXPECT_EQ(Shown("affiche%d", 3), std::vector<int>{2});
    // A refusal empties the lists.
    Deliver(7588, {0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(fx->NoticeText(), "列表初始化错误！");
    EXPECT_TRUE(room->GetKindGoods(familyroom::KIND_CLOCK).empty());
}

TEST_F(FamilyRoomFurnishing, CodesAndVariantsTheRoomCannotShowTouchNoOtherControl)
{
    // Below 1; past the clock's two goods; the boards' fifth goods has no control (0..4).
    Goods({{0, 1}, {-7, 1}, {403, 1}, {205, 1}, {2, 1}});
    // 403 would be a third clock where the family data has two, so it is not even listed. 205 is
    // within the five boards and is listed, but its look cannot be switched. The valid 2 at the
    // end still takes effect, so a bad entry does not stop the list.
    EXPECT_TRUE(room->GetKindGoods(familyroom::KIND_CLOCK).empty());
    EXPECT_EQ(room->GetKindGoods(familyroom::KIND_BOARD).size(), 1u);
    EXPECT_EQ(room->GetShownVariant(familyroom::KIND_BOARD), 0);
    EXPECT_EQ(Shown("BnFamBBS%d", 5), std::vector<int>{0});
    EXPECT_EQ(Shown("clockshow%d", 3), std::vector<int>{0});
    EXPECT_EQ(Shown("BnFamCheckIn%d", 5), std::vector<int>{2});
    // A list cut short keeps the goods read whole.
    Deliver(7588, {0, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0});
    // The count says 3, but the body holds one entry of five bytes and two bytes of the next, so
    // one goods remains.
    EXPECT_EQ(room->GetKindGoods(familyroom::KIND_CHECK_IN).size(), 1u);
}

TEST_F(FamilyRoomFurnishing, SavingTheBoardsVariantThreeSendsItAndAsksForTheLooksAgain)
{
    Goods({{203, 0}});
    OpenPanel();
    fx->Click("DisposalType1");
    fx->Click("itemcheck0");
    fx->Click("SaveDisposal");
    // The panel changes back at the click, without waiting for the answer 7592.
    EXPECT_EQ(room->GetPanel(), 2);
    ASSERT_EQ(Sent(7591).size(), 1u);
    // 300 notice, 500 bank, 400 clock, 203 board, 0 check-in.
    EXPECT_EQ(Sent(7591)[0], (Bytes{0x2C, 1, 0, 0, 0xF4, 1, 0, 0, 0x90, 1, 0, 0, 0xCB, 0, 0, 0, 0, 0, 0, 0}));
    // The save goes out with flag 0.
    EXPECT_EQ(net->m_flags.back(), 0);
    Deliver(7592, {0, 0, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "会所布置成功");
    // After the answer the room asks for the looks of family 7 again, so the server's list decides
    // what is shown.
    ASSERT_EQ(Sent(7587).size(), 1u);
    EXPECT_EQ(Sent(7587)[0], (Bytes{7, 0, 0, 0}));
    Deliver(7592, {1, 0, 0, 0});
    EXPECT_EQ(fx->NoticeText(), "对不起，您没有权限！");
    // A refusal asks again just as a success does, which makes two requests in all.
    EXPECT_EQ(Sent(7587).size(), 2u);
}

TEST_F(FamilyRoomFurnishing, AllPlainLooksSendNothingAndThePanelStillCloses)
{
    OpenPanel();
    fx->Click("SaveDisposal");
    // No preview was made, so the five kinds all stand at variant 0 and there is nothing to save.
    EXPECT_TRUE(Sent(7591).empty());
    EXPECT_EQ(room->GetPanel(), 2);
    auto* closing = fx->ui->FindEffect("tranwin12");
    ASSERT_NE(closing, nullptr);
    EXPECT_TRUE(closing->IsRunning());
    // Closing after a preview keeps the look.
    Goods({{3, 0}});
    // Saving led back to panel 2, so the furnishing panel has to be opened again, with the end of
    // "tranwin32" reported once more.
    fx->Click("RoomDisposal");
    room->OnEffectEnd(fx->ui->FindEffect("tranwin32"));
    fx->Click("itemcheck0");
    fx->Click("CloseDisposal");
    // The goods 3 are not in use; variant 3 shows only because slot 0 was clicked, and closing
    // does not undo it.
    EXPECT_EQ(Shown("BnFamCheckIn%d", 5), std::vector<int>{3});
}

} // namespace familyroomfurnishingtest
