// The bracelet dialog on the starter layout and pictures with a fake network and a hand-moved
// clock: clicks as a person makes them (the mouse through the UI manager), the server's replies
// as bytes written by hand through the dialog's reader. The frame and its tabs, the counts, the
// buy page (slots, places, questions, purchases), the box page, the engrave page (presets and the
// own filtered text), the forge page (stages, questions, the delayed step, results) and rewards.
#include "BangleDlgFixture.h"
#include "BangleTestBytes.h"

#include <string>
#include <vector>

#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/ChatFilter.h"
#include "dialog/bracelet/BangleSystemDlg.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"
#include "system/services/RecentNameList.h"
#include "2DControl/CtlScrollBar.h"

namespace banglesystemdlgtest {

using familydlgtest::Bytes;

using bangletestbytes::Ints;
using bangletestbytes::Put;
using bangletestbytes::PutText;
// 15009 with result 0.
Bytes BangleInfo(int32_t kind, const std::string& text, int32_t progress, int32_t drawn0, int32_t drawn1, int32_t second)
{
    // The body lies in the order the dialog reads it: result, kind, text, progress, the two drawn
    // flags, then `second`. Swapping two of the integers would still parse and quietly test
    // another state, for instance a drawn flag taken as the progress.
    Bytes b = Ints({0, kind});
    PutText(b, text);
    for (int32_t v : {progress, drawn0, drawn1, second})
        Put(b, v);
    return b;
}

// Opens one dialog for each test and leaves its first 15022 unanswered, so a test begins with
// Counts to choose which tabs are enabled. Reply then feeds server bytes in, Press and Answer act
// as the player, and Sent, SentIds and Values read what the dialog sent back.
class BangleDlg : public bangledlgfixture::BangleDlgFixture {
public:
    void SetUp() override
    {
        BangleDlgFixture::SetUp();
        // A fatal failure inside LoadBangleScreen would only leave that function. The macro ends
        // SetUp as well, so the dialog is not opened on a screen that failed to load.
        ASSERT_NO_FATAL_FAILURE(LoadBangleScreen("BangleSystem.xml", testsupport::BangleSystemLayout()));
        dlg = Open<CBangleSystemDlg>();
    }
    void TearDown() override
    {
        // The word list is static and outlives the test. Without this the word `bad` from the
        // engraving test would still be filtered in whichever test runs next.
        CChatFilter::SetWordList("", 0);
        BangleDlgFixture::TearDown();
    }
    // The notice's answer, and the frame that gives the dialog layer back its input.
    void Answer(int code)
    {
        // Code 1 confirms a question and 2 declines it: in the buy test nothing is sent after 2,
        // and the purchase leaves after 1.
        AnswerNotice(code);
        fx->ui->Update();
    }
    // The leading 0 is the result. The other four limit the pages: `box` the box page, `present`
    // the given bracelets (list 1), `gift` the received ones (list 0), and `craft` the bracelets
    // to engrave or forge. Boxes alone do not enable the tabs; one bracelet in the other three
    // counts is enough.
    void Counts(int32_t box, int32_t present, int32_t gift, int32_t craft) { Reply(15023, Ints({0, box, present, gift, craft})); }
    // `ms` of frames of 10 ms on the local clock.
    void Frames(uint32_t ms)
    {
        // The clock moves before Run, so the last frame already sees the full time: Frames(600)
        // makes 60 frames and the last one runs 600 ms after the start. A value that is no
        // multiple of ten is rounded up to the next frame.
        for (uint32_t t = 0; t < ms; t += 10) {
            fx->clock->now += 10;
            dialog->Run();
        }
    }
    void ClearSent()
    {
        // Opening the dialog has already sent 15022, so a test that compares the whole list of ids
        // with what one click sends must clear it first.
        net->m_sent.clear();
        net->m_flags.clear();
    }
    // The body of each sent message of an id as i32 values.
    std::vector<std::vector<int32_t>> Values(uint16_t id) const
    {
        std::vector<std::vector<int32_t>> out;
        for (const Bytes& b : Sent(id)) {
            std::vector<int32_t> v;
            // Puts four bytes together, lowest first. The widening to uint32_t comes before the
            // shift, so a top byte of 0xFF never shifts into the sign bit of an int; FF FF FF FF
            // becomes -1 in the final cast. Fewer than four bytes at the end are dropped, so
            // bodies with text are compared as raw bytes instead.
            for (size_t at = 0; at + 4 <= b.size(); at += 4)
                v.push_back(int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24));
            out.push_back(v);
        }
        return out;
    }

    // The pointer dangles once that slot is reset, so a test that reopens the dialog has to take
    // the new pointer from Open.
    CBangleSystemDlg* dlg = nullptr; // owned by the fixture's dialog slot
};

// The refresh flag decides what a 15023 does. While it is 1, as after opening, the reply enters
// the buy page, sets the tabs and drops the flag to 0; with the flag at 0 the reply only stores
// the counts. That is why the bracelet in the second Counts enables nothing.
TEST_F(BangleDlg, WithoutBraceletsEveryTabStaysDisabled)
{
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{15022});
    EXPECT_EQ(net->m_flags, std::vector<int>{1});
    EXPECT_EQ(dlg->GetRefreshFlag(), 1);
    EXPECT_TRUE(Visible("WinCommon"));
    EXPECT_TRUE(Visible("WinBUY"));
    EXPECT_FALSE(Visible("WinSmithing"));
    // Showing the buy page left the bracelet list selected and the box list not.
    EXPECT_TRUE(Pushed("BuyBangle"));
    EXPECT_FALSE(Pushed("BuyBox"));
    ClearSent();
    Counts(3, 0, 0, 0);
    EXPECT_EQ(dlg->GetPage(), 0);
    EXPECT_EQ(dlg->GetRefreshFlag(), 0);
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{15026});
    for (const char* tab : CBangleSystemDlg::kTabNames)
        EXPECT_FALSE(Enabled(tab)) << tab;
    EXPECT_TRUE(Pushed("commondesign"));
    // A disabled tab does not answer the mouse.
    ClearSent();
    Press("commonforging");
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{});
    EXPECT_TRUE(Visible("WinBUY"));
    // A later 15023 changes the counts but not the pages.
    Counts(3, 1, 0, 0);
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{});
    for (const char* tab : CBangleSystemDlg::kTabNames)
        EXPECT_FALSE(Enabled(tab)) << tab;
    // Negative counts are not taken.
    Counts(-1, 0, 0, 0);
    EXPECT_EQ(dlg->GetCounts().box, 3);
}

TEST_F(BangleDlg, TabsSwitchPagesAndAskForTheirData)
{
    Counts(2, 0, 1, 2);
    EXPECT_EQ(dlg->GetPage(), 1);
    for (const char* tab : CBangleSystemDlg::kTabNames)
        EXPECT_TRUE(Enabled(tab)) << tab;
    // `sent` is the complete list of ids one click may send, in order. `last` holds the integers
    // of the final message and stays empty where that body is not checked; the show page ends with
    // 15004, so its 15012 is looked at separately after the loop.
    struct SCase {
        const char* tab;
        const char* window;
        std::vector<uint16_t> sent;
        std::vector<int32_t> last;
    };
    const SCase cases[] = {
        {"commonforging", "WinSmithing", {15008}, {0}},
        {"commonlettering", "WinLetter", {15008}, {0}},
        {"commonBox", "WimBox", {15010}, {0}},
        {"commonShow", "WinShow", {15022, 15030, 15012, 15004}, {}},
        {"commonpresent", "WinPresent", {15022, 15012}, {1, 0}},
        {"commondesign", "WinBUY", {15026}, {}},
    };
    // The rows share one dialog and each starts on the page the row before left open. Going
    // through all six windows and all tabs therefore also catches an old page that was not hidden
    // or an old tab that stayed pushed. The last row returns to the buy page, which the first one
    // hid.
    for (const SCase& c : cases) {
        ClearSent();
        Press(c.tab);
        EXPECT_EQ(SentIds(), c.sent) << c.tab;
        for (const char* window : {"WinBUY", "WinShow", "WinLetter", "WinSmithing", "WinPresent", "WimBox"})
            EXPECT_EQ(Visible(window), std::string(window) == c.window) << c.tab << " " << window;
        for (const char* tab : CBangleSystemDlg::kTabNames)
            EXPECT_EQ(Pushed(tab), std::string(tab) == c.tab) << c.tab;
        EXPECT_TRUE(Visible("WinCommon"));
        if (!c.last.empty())
            EXPECT_EQ(Values(c.sent.back()).back(), c.last) << c.tab;
    }
    // The show page asks for list 0 at index 0 first.
    Press("commonShow");
    EXPECT_EQ(Values(15012).back(), (std::vector<int32_t>{0, 0}));
    // Closing hides every page and the dialog closes.
    Press("CommonBtnClose");
    EXPECT_FALSE(Visible("WinShow"));
    EXPECT_FALSE(Visible("WinCommon"));
    EXPECT_TRUE(dlg->IsClosed());
}

TEST_F(BangleDlg, BuyingABracelet)
{
    Counts(0, 0, 0, 0);
    // Before any slot is chosen the buy button asks nothing.
    Press("BuyBtnOk");
    EXPECT_EQ(NoticeKind(), -1);
    // After result and count come three integers for each entry: kind, currency and price.
    // Currency 1 is written with G and 2 with M, so {102005, 1, 1200000} reads 1200000G and
    // {102027, 2, 30} reads 30M. The third slot has no entry and keeps 0M, the initial pictures
    // and a disabled button.
    Bytes list = Ints({0, 2, 102005, 1, 1200000, 102027, 2, 30});
    Reply(15027, list);
    EXPECT_FALSE(Enabled("BuyBtnOk"));
    EXPECT_EQ(Text("BuyMoney0"), "1200000G");
    EXPECT_EQ(Text("BuyMoney1"), "30M");
    EXPECT_EQ(Text("BuyMoney2"), "0M");
    EXPECT_TRUE(Enabled("BuyStateOn1"));
    EXPECT_FALSE(Enabled("BuyStateOn2"));
    EXPECT_TRUE(Shows("BuyWinType0", "BangleSystem\\102005_Bangle0.an"));
    EXPECT_TRUE(Shows("BuyWinTitle1", "BangleSystem\\102027_Title.an"));
    EXPECT_TRUE(Shows("BuyWinType2", "BangleSystem\\BuyInitMap.an"));
    EXPECT_TRUE(Shows("BuyWinTitle2", "BangleSystem\\BuyTitleInit.an"));
    // A picture's place depends on what the slot holds as well as on the slot: slot 0 is at (205,
    // 231) for bracelet 102005 but at (234, 218) for box 102100 in the next test. A new list
    // therefore has to place the pictures again.
    EXPECT_EQ(Place("BuyWinType0"), (std::pair<int, int>{205, 231}));
    EXPECT_EQ(Place("BuyWinType1"), (std::pair<int, int>{376, 187}));
    EXPECT_EQ(Place("BuyWinType2"), (std::pair<int, int>{530, 187}));
    Press("BuyStateOn1");
    EXPECT_TRUE(Enabled("BuyBtnOk"));
    EXPECT_TRUE(Pushed("BuyStateOn1"));
    EXPECT_FALSE(Pushed("BuyStateOn0"));
    EXPECT_TRUE(Shows("BuyStateLove1", "BangleSystem\\BuyState2.an"));
    EXPECT_TRUE(Shows("BuyStateLove0", "BangleSystem\\empty.an"));
    EXPECT_EQ(dlg->GetChosenSlot(), 1);
    ClearSent();
    Press("BuyBtnOk");
    EXPECT_EQ(Notice(), "是否花费30M币完购买该手镯");
    EXPECT_EQ(NoticeKind(), 3);
    Answer(2);
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{});
    Press("BuyBtnOk");
    Answer(1);
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{15000});
    // The purchase names the kind and not the slot: slot 1 held 102027. The answer 2 before it
    // left the choice in place, so the second click could ask again without choosing anew.
    EXPECT_EQ(Sent(15000)[0], Ints({102027}));
    // Success: the counts again, then the buy page anew with the tabs by the new counts.
    ClearSent();
    // Success puts the refresh flag back to 1, so the 15023 that follows enters the page again and
    // asks for the list with 15026. The dialog waits for the counts because the tabs are set from
    // them.
    Reply(15001, Ints({0}));
    EXPECT_EQ(Notice(), "购买成功");
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{15022});
    EXPECT_EQ(dlg->GetRefreshFlag(), 1);
    Counts(0, 0, 0, 1);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{15022, 15026}));
    // Entering the page empties the slots at once. The old prices are gone before the new 15027
    // arrives, so nothing from the old list can be bought in between.
    EXPECT_EQ(Text("BuyMoney0"), "0M");
    for (const char* tab : CBangleSystemDlg::kTabNames)
        EXPECT_TRUE(Enabled(tab)) << tab;
    // A refusal: its text with the final blank, the counts asked for, nothing refreshed.
    ClearSent();
    Reply(15001, Ints({3}));
    EXPECT_EQ(Notice(), "赠送好友并且领奖后才可以再次购买哦 ");
    Answer(1);
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{15022});
    Counts(0, 0, 0, 1);
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{15022});
    // An empty list resets the slots and still disables the buy button.
    Reply(15027, list);
    Press("BuyStateOn0");
    EXPECT_TRUE(Enabled("BuyBtnOk"));
    Reply(15027, Ints({0, 0}));
    EXPECT_EQ(Text("BuyMoney0"), "0M");
    EXPECT_FALSE(Enabled("BuyBtnOk"));
    EXPECT_FALSE(Enabled("BuyStateOn0"));
    // Four entries fill the three slots.
    Reply(15027, Ints({0, 4, 102005, 2, 1, 102005, 2, 2, 102005, 2, 3, 102005, 2, 4}));
    // The prices 1 to 4 tell the entries apart: the third slot shows 3M, so the fourth entry
    // neither replaced it nor was written past the last slot.
    EXPECT_EQ(Text("BuyMoney2"), "3M");
}

// Unlike a bracelet, a bought box leaves the refresh flag alone. Entering the page again would
// select the bracelet list and throw the player out of the box list, so here the counts are asked
// for but the 15023 sends no further message.
TEST_F(BangleDlg, BuyingABoxKeepsThePage)
{
    Counts(0, 1, 0, 0);
    ClearSent();
    Press("BuyBox");
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{15028});
    EXPECT_TRUE(Pushed("BuyBox"));
    EXPECT_FALSE(Pushed("BuyBangle"));
    Reply(15029, Ints({0, 1, 102100, 1, 5000}));
    EXPECT_TRUE(Shows("BuyWinType0", "BangleSystem\\102100_BoxS.an"));
    EXPECT_EQ(Place("BuyWinType0"), (std::pair<int, int>{234, 218}));
    Press("BuyStateOn0");
    Press("BuyBtnOk");
    EXPECT_EQ(Notice(), "是否花费5000G币完购买该展示盒");
    Answer(1);
    EXPECT_EQ(Sent(15002).back(), Ints({102100}));
    ClearSent();
    Reply(15003, Ints({0}));
    EXPECT_EQ(Notice(), "购买成功");
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{15022});
    Counts(0, 1, 0, 0);
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{15022});
    EXPECT_TRUE(Pushed("BuyBox"));
    EXPECT_TRUE(Shows("BuyWinType0", "BangleSystem\\102100_BoxS.an"));
}

TEST_F(BangleDlg, TheBoxPagePagesByTwoAndWears)
{
    Counts(2, 1, 0, 0);
    Press("commonBox");
    EXPECT_FALSE(Enabled("BoxBtnBack"));
    Reply(15011, Ints({0, 2, 102100, 0, 0, 0}));
    // Index 0 + 2 <= 2 boxes: next is open.
    EXPECT_TRUE(Enabled("BoxBtnNext"));
    EXPECT_FALSE(Enabled("BoxBtnBoxU"));
    EXPECT_TRUE(Shows("BoxType0", "BangleSystem\\102100_Box.an"));
    EXPECT_EQ(Place("BoxType0"), (std::pair<int, int>{201, 144}));
    EXPECT_TRUE(Shows("BoxType1", "BangleSystem\\empty.an"));
    Press("BoxStateOn1");
    EXPECT_TRUE(Pushed("BoxStateOn1"));
    EXPECT_TRUE(Enabled("BoxBtnBoxD"));
    ClearSent();
    Press("BoxBtnBoxD");
    // The second value is the direction: BoxBtnBoxD sends 0 to take the box off and BoxBtnBoxU
    // sends 1 to wear it. The first is the chosen box.
    EXPECT_EQ(Values(15020).back(), (std::vector<int32_t>{1, 0}));
    // The reply carries a result and no direction, yet the same bytes give 卸载成功 here and 装备成功 at
    // the end of the test. The dialog has to remember which of the two buttons sent the request.
    Reply(15021, Ints({0}));
    EXPECT_EQ(Notice(), "卸载成功");
    Answer(1);
    Press("BoxBtnNext");
    EXPECT_EQ(dlg->GetBoxIndex(), 2);
    EXPECT_EQ(Values(15010).back(), (std::vector<int32_t>{2}));
    // Index 2 + 2 = 4 is more than the 2 boxes, so next closes, and an index above 0 opens back.
    // Both change with the click itself, before any reply to the new 15010.
    EXPECT_FALSE(Enabled("BoxBtnNext"));
    EXPECT_TRUE(Enabled("BoxBtnBack"));
    // A list reply clears the choice.
    Reply(15011, Ints({1}));
    // The reply was a refusal with result 1, so the choice goes even when no new list comes with
    // it.
    EXPECT_FALSE(Pushed("BoxStateOn1"));
    EXPECT_FALSE(Enabled("BoxBtnBoxU"));
    Press("BoxBtnBack");
    EXPECT_EQ(dlg->GetBoxIndex(), 0);
    EXPECT_FALSE(Enabled("BoxBtnBack"));
    EXPECT_EQ(Values(15010).back(), (std::vector<int32_t>{0}));
    Press("BoxStateOn0");
    EXPECT_FALSE(Pushed("BoxStateOn1"));
    Press("BoxBtnBoxU");
    EXPECT_EQ(Values(15020).back(), (std::vector<int32_t>{0, 1}));
    Reply(15021, Ints({0}));
    EXPECT_EQ(Notice(), "装备成功");
}

TEST_F(BangleDlg, EngravingPresetAndOwnFilteredText)
{
    const char words[] = "bad\n";
    // The length leaves out the terminating zero of the array; the list is the one word and its
    // line break.
    CChatFilter::SetWordList(words, sizeof words - 1);
    Counts(0, 0, 0, 2);
    Press("commonlettering");
    EXPECT_EQ(dlg->GetEngraveMode(), 0);
    Reply(15009, BangleInfo(102027, "情谊无价", 60, 0, 0, 0));
    EXPECT_EQ(Text("LetterTypeTex0"), "情谊无价");
    EXPECT_EQ(EditText("LetterEditTex"), "情谊无价");
    EXPECT_TRUE(Shows("LetterType0", "BangleSystem\\102027_Bangle1.an"));
    EXPECT_EQ(Place("LetterType0"), (std::pair<int, int>{265, 134}));
    EXPECT_EQ(Place("LetterType1"), (std::pair<int, int>{501, 132}));
    EXPECT_EQ(Place("LetterTypeTex1"), (std::pair<int, int>{532, 257}));
    EXPECT_TRUE(Enabled("LetterBtnNext"));
    EXPECT_FALSE(Enabled("LettersBtnBack"));
    // The own text, filtered and cut to eight bytes.
    fx->SetEditText("LetterEditTex", "xbadyzwvu");
    Press("LettersBtnEdit");
    // Nine letters went in. The three of `bad` turn into three stars, so the length stays nine and
    // the final u falls off.
    EXPECT_EQ(dlg->GetEngravingText(), "x***yzwv");
    EXPECT_EQ(Text("LetterTypeTex1"), "x***yzwv");
    // A preset replaces it and the edit box shows the preset.
    Press("LetterBtnText02");
    // Four characters are eight bytes in GBK, so the preset just fills the limit that cut the own
    // text.
    EXPECT_EQ(dlg->GetEngravingText(), "亲密爱人");
    EXPECT_EQ(EditText("LetterEditTex"), "亲密爱人");
    ClearSent();
    Press("LettersBtnOK");
    EXPECT_EQ(Notice(), "是否花费2000M币进行刻字");
    Answer(1);
    // An integer and then the text with its length in front. PutText also builds the replies, so
    // the comparison covers the length and the encoding of what the dialog writes.
    Bytes engrave = Ints({0});
    PutText(engrave, "亲密爱人");
    ASSERT_EQ(Sent(15014).size(), 1u);
    EXPECT_EQ(Sent(15014)[0], engrave);
    Reply(15015, Ints({2}));
    EXPECT_EQ(Notice(), "金钱不足");
    Answer(1);
    // The next bracelet; a refused one leaves the pictures empty and the texts cleared.
    Press("LetterBtnNext");
    EXPECT_EQ(Values(15008).back(), (std::vector<int32_t>{1}));
    Reply(15009, Ints({1}));
    EXPECT_EQ(Text("LetterTypeTex0"), "");
    EXPECT_EQ(dlg->GetEngravingText(), "");
    EXPECT_TRUE(Shows("LetterType0", "BangleSystem\\empty.an"));
    // Index 1 is the last of the two bracelets (1 + 1 = 2), so next is closed, and back is open as
    // the index is above 0. A refused bracelet must not trap the player on its empty page.
    EXPECT_FALSE(Enabled("LetterBtnNext"));
    EXPECT_TRUE(Enabled("LettersBtnBack"));
    // The forge page starts at its own first bracelet.
    Press("commonforging");
    EXPECT_EQ(dlg->GetForgeIndex(), 0);
    // The engrave page stood at index 1 and both pages ask with 15008. An index shared between
    // them would show up here as 1.
    EXPECT_EQ(Values(15008).back(), (std::vector<int32_t>{0}));
}

// A confirmed question sends nothing by itself; it only starts the timer. Run sends the 15016
// later, so the step depends on frames being run, and a new confirmation starts the wait again
// instead of adding a second step.
TEST_F(BangleDlg, AForgeStepLeavesOnce1500msAfterTheLastConfirmation)
{
    Counts(0, 0, 0, 2);
    Press("commonforging");
    Reply(15009, BangleInfo(102005, "天生一对", 40, 0, 0, 0));
    EXPECT_EQ(dlg->GetPriceM(), 3000);
    EXPECT_EQ(dlg->GetPriceG(), 4800000);
    EXPECT_FALSE(Enabled("SmithingTypeEnc"));
    EXPECT_TRUE(Shows("SmithingType0", "BangleSystem\\102005_Bangle0.an"));
    EXPECT_EQ(Place("SmithingType1"), (std::pair<int, int>{488, 186}));
    auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(fx->Ctl("experienceSmithing"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetPos(), 40);
    Press("GBtnSmithing");
    EXPECT_EQ(Notice(), "是否花费4800000g币完打造该手镯");
    Answer(2);
    EXPECT_FALSE(dlg->IsForgeTimerOn());
    Press("MBtnSmithing");
    EXPECT_EQ(Notice(), "是否花费3000M币完打造该手镯");
    ClearSent();
    Answer(1);
    EXPECT_TRUE(dlg->IsForgeTimerOn());
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{});
    // The first confirmation is at 0 ms and the second at 1000. At 2000 ms only 1000 have passed
    // since the second, so nothing has left, although the first alone would have been due at 1500.
    // The next 600 ms make it 1600 and the step goes out, once for both confirmations.
    Frames(1000);
    Press("WBtnSmithing");
    EXPECT_EQ(Notice(), "是否花费99800M币完打造该手镯");
    Answer(1);
    Frames(1000);
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{});
    Frames(600);
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{15016});
    EXPECT_EQ(Values(15016)[0], (std::vector<int32_t>{0, 0}));
    EXPECT_FALSE(dlg->IsForgeTimerOn());
    // The timer went off with the send. If it stayed on, these 2000 ms would be enough for a
    // second paid step.
    Frames(2000);
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{15016});
    // Success: the picture for 1800 ms, and the bracelet again.
    Reply(15017, Ints({0, 0}));
    EXPECT_TRUE(Shows("Smithingresult", "BangleSystem\\SmithingOK.an"));
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{15016, 15008}));
    // After 1700 ms the picture still stands; 200 more make 1900, past its 1800.
    Frames(1700);
    EXPECT_TRUE(Shows("Smithingresult", "BangleSystem\\SmithingOK.an"));
    Frames(200);
    EXPECT_TRUE(Shows("Smithingresult", "BangleSystem\\empty.an"));
    // A refusal shows its text and still asks for the bracelet.
    Reply(15017, Ints({5}));
    EXPECT_EQ(Notice(), "需要刻字以后才可以打造");
    EXPECT_EQ(SentIds().back(), 15008);
    Answer(1);
    // A progress outside the stages keeps the prices and shows no new picture.
    Reply(15009, BangleInfo(102005, "天生一对", 50, 0, 0, 0));
    // The stages are matched exactly and not as ranges: 50 lies between the known 40 and 60 and
    // takes neither one's prices. The 3000 is left over from progress 40.
    EXPECT_EQ(dlg->GetPriceM(), 3000);
    EXPECT_TRUE(Shows("SmithingType0", "BangleSystem\\empty.an"));
}

TEST_F(BangleDlg, AFinishedBraceletHasRewardsInsteadOfSteps)
{
    Counts(0, 0, 0, 1);
    Press("commonforging");
    Reply(15009, BangleInfo(102027, "天生一对", 100, 0, 0, 0));
    EXPECT_TRUE(dlg->IsFinished());
    EXPECT_TRUE(Enabled("SmithingTypeEnc"));
    EXPECT_EQ(Place("SmithingType0"), (std::pair<int, int>{251, 126}));
    for (const char* button : {"GBtnSmithing", "MBtnSmithing", "WBtnSmithing"}) {
        ClearSent();
        Press(button);
        EXPECT_EQ(Notice(), "该手镯已经打造完成") << button;
        // Kind 1 is a plain message, while the questions come as kind 3. Its answer 1 would
        // confirm a question, so the checks after it make sure that closing the message starts no
        // step.
        EXPECT_EQ(NoticeKind(), 1);
        Answer(1);
        EXPECT_FALSE(dlg->IsForgeTimerOn());
        EXPECT_EQ(SentIds(), std::vector<uint16_t>{});
    }
    // One reward: only the first draw button.
    Press("SmithingTypeEnc");
    EXPECT_TRUE(Visible("WinEncouragement"));
    EXPECT_TRUE(Visible("EncouragementDraw0"));
    EXPECT_FALSE(Visible("EncouragementDraw1"));
    EXPECT_TRUE(Enabled("EncouragementDraw0"));
    Press("EncouragementDraw0");
    EXPECT_EQ(Values(15024).back(), (std::vector<int32_t>{0, 0}));
    // No new 15009 follows, so the dialog itself marks the reward as drawn and disables the
    // button. The reply does not say which reward was meant; that comes from the button pressed
    // before.
    Reply(15025, Ints({0}));
    EXPECT_EQ(Notice(), "领取成功");
    Answer(1);
    EXPECT_FALSE(Enabled("EncouragementDraw0"));
    EXPECT_EQ(dlg->GetRewardFlag(0), 1);
    Press("EncouragementClose");
    EXPECT_FALSE(Visible("WinEncouragement"));
    // Two rewards, the first drawn.
    Reply(15009, BangleInfo(102027, "", 100, 1, 0, 1));
    // The last argument of 1 brings the second draw button, and the drawn flags 1 and 0 decide
    // which of the two is enabled. The window was closed above and has to be opened again to show
    // them.
    Press("SmithingTypeEnc");
    EXPECT_TRUE(Visible("EncouragementDraw1"));
    EXPECT_FALSE(Enabled("EncouragementDraw0"));
    EXPECT_TRUE(Enabled("EncouragementDraw1"));
    Reply(15025, Ints({2}));
    EXPECT_EQ(Notice(), "该手镯已经领取过了");
    Answer(1);
    // Help opens and closes.
    Press("SmithingHelp");
    EXPECT_TRUE(Visible("WinHelp"));
    Press("HelpClose");
    EXPECT_FALSE(Visible("WinHelp"));
}

TEST_F(BangleDlg, UnknownRepliesAndShortBodiesChangeNothing)
{
    Counts(0, 0, 0, 1);
    ClearSent();
    // 15000 is an id the dialog sends itself, so as a reply it must be ignored like the unknown
    // ones. The loop below uses ids it does handle, with the result -4, for which it has no text.
    for (uint16_t id : {uint16_t(15000), uint16_t(15040), uint16_t(15033)})
        Reply(id, Ints({0, 1, 2}));
    for (uint16_t id : {uint16_t(15011), uint16_t(15021), uint16_t(15025), uint16_t(15015)})
        Reply(id, Ints({-4}));
    EXPECT_EQ(NoticeKind(), -1);
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{});
    // A 15009 before either page was entered is not taken.
    Reply(15009, BangleInfo(102005, "x", 100, 0, 0, 0));
    // Progress 100 would have made the bracelet finished, so false shows the reply was dropped.
    // The engrave and forge pages share 15009, and before one of them is entered nobody is there
    // to take it.
    EXPECT_FALSE(dlg->IsFinished());
}

// 15013 with result 0 and a bracelet.
Bytes ShowInfo(int32_t list, int32_t kind, const std::string& text, const std::string& second)
{
    Bytes b = Ints({0, list, kind});
    // With kind 0 there is no bracelet and the body ends here. A reader that went on to the texts
    // would run past the end.
    if (kind == 0)
        return b;
    // An integer stands between the kind and the texts. No check looks at its value, but without
    // it both texts would be read four bytes too far on.
    Put(b, 77);
    PutText(b, text);
    PutText(b, second);
    return b;
}
// 15005 with its records {giver, receiver, kind}.
struct SGive {
    std::string first, second;
    int32_t kind;
};
// The default of -2 means the true number of records. Other values are written as they are, so a
// test can send a count that does not match the body, such as -1 or 1000.
Bytes GiveList(const std::vector<SGive>& records, int32_t count = -2)
{
    Bytes b = Ints({count == -2 ? int32_t(records.size()) : count});
    for (const SGive& r : records) {
        PutText(b, r.first);
        PutText(b, r.second);
        Put(b, r.kind);
    }
    return b;
}

TEST_F(BangleDlg, ThePresentPageGivesTheShownBraceletToTheNamedPlayer)
{
    Counts(0, 2, 0, 0);
    ClearSent();
    Press("commonpresent");
    EXPECT_EQ(dlg->GetShowMode(), 1);
    EXPECT_EQ(Values(15012).back(), (std::vector<int32_t>{1, 0}));
    Reply(15013, ShowInfo(1, 102027, "天生一对", "x"));
    for (const char* picture : {"PresentType0", "PresentType1"})
        EXPECT_TRUE(Shows(picture, "BangleSystem\\102027_Bangle2.an")) << picture;
    EXPECT_EQ(Text("PresentTypeTex0"), "天生一对");
    EXPECT_EQ(Text("PresentTypeTex1"), "天生一对");
    EXPECT_EQ(TextColour("PresentTypeTex0"), CBangleSystemDlg::kEngraveTextColour);
    // The pairs follow the order of `controls`: the two pictures, then their two texts. The tables
    // below keep the same order, so one index serves both arrays.
    const std::pair<int, int> heart[4] = {{262, 193}, {497, 193}, {294, 323}, {497, 323}};
    const char* controls[4] = {"PresentType0", "PresentType1", "PresentTypeTex0", "PresentTypeTex1"};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(Place(controls[c]), heart[c]) << controls[c];
    EXPECT_TRUE(Enabled("PresentBtnNext"));
    EXPECT_FALSE(Enabled("PresentBtnBack"));
    // Places of the other kinds.
    const struct {
        int32_t kind;
        std::pair<int, int> places[4];
    } kinds[] = {{102005, {{243, 233}, {482, 233}, {293, 239}, {530, 239}}},
                 {102006, {{243, 233}, {482, 233}, {293, 244}, {530, 244}}},
                 {102046, {{243, 233}, {482, 233}, {293, 244}, {530, 244}}}};
    // Every kind sets all four places, so the order of the rows does not matter here. 102006 and
    // 102046 share the picture places of 102005 and differ in the height of the text, 244 against
    // 239.
    for (const auto& k : kinds) {
        Reply(15013, ShowInfo(1, k.kind, "a", ""));
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(Place(controls[c]), k.places[c]) << k.kind << " " << controls[c];
    }
    ClearSent();
    Press("PresentBtnNext");
    EXPECT_EQ(Values(15012), (std::vector<std::vector<int32_t>>{{1, 1}}));
    EXPECT_EQ(dlg->GetPresentIndex(), 1);
    // A refusal empties the page and says so.
    Reply(15013, Ints({1}));
    // 15013 serves two pages and the page decides how a refusal is shown: here with a notice, on
    // the show page only by emptied texts.
    EXPECT_EQ(Notice(), "数据错误");
    EXPECT_EQ(NoticeKind(), 1);
    Answer(1);
    EXPECT_EQ(Text("PresentTypeTex0"), "");
    EXPECT_TRUE(Shows("PresentType0", "BangleSystem\\empty.an"));
    EXPECT_FALSE(Enabled("PresentBtnNext"));
    EXPECT_TRUE(Enabled("PresentBtnBack"));
    // The gift with the edit box empty leaves as it stands: index 1, an empty name.
    ClearSent();
    Press("PresentOK");
    EXPECT_EQ(Notice(), "是否赠送");
    EXPECT_EQ(NoticeKind(), 3);
    Answer(2);
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{});
    Press("PresentOK");
    Answer(1);
    ASSERT_EQ(Sent(15006).size(), 1u);
    // Index 1 takes four bytes, lowest first, and the empty name is a two-byte length of 0. The
    // index is still 1, so the refused 15013 did not move it.
    EXPECT_EQ(Sent(15006)[0], (Bytes{1, 0, 0, 0, 0, 0}));
    fx->SetEditText("PresentEditTex", "阿杰");
    Press("PresentOK");
    Answer(1);
    // "阿杰" in GBK after its length.
    EXPECT_EQ(Sent(15006).back(), (Bytes{1, 0, 0, 0, 4, 0, 0xB0, 0xA2, 0xBD, 0xDC}));
    Reply(15007, Ints({2}));
    EXPECT_EQ(Notice(), "该手环已经赠送过了");
    Answer(1);
    Reply(15007, Ints({0}));
    EXPECT_EQ(Notice(), "赠送成功");
    // Entering the page again starts at the first bracelet.
    Answer(1);
    Press("commonShow");
    Press("commonpresent");
    EXPECT_EQ(dlg->GetPresentIndex(), 0);
    EXPECT_EQ(Values(15012).back(), (std::vector<int32_t>{1, 0}));
}

TEST_F(BangleDlg, TheFriendListOffersTheRecentNamesAndAPickClosesIt)
{
    CRecentNameList names;
    // Nothing hands `names` to the dialog, and its rows are checked right after opening. So the
    // list has to be filled before Open, and the dialog SetUp opened, when there were no names, is
    // dropped first.
    names.m_vNames = {"小美", "阿杰", "Bob"};
    names.m_nCount = 3;
    dialog.reset();
    dlg = Open<CBangleSystemDlg>();
    ASSERT_EQ(Rows("Friend_List"), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(Cell("Friend_List", row, 0), names.m_vNames[row]);
    Counts(0, 1, 0, 0);
    Press("commonpresent");
    EXPECT_FALSE(Visible("WinPresentFriend"));
    Press("PresentBtnFriend");
    EXPECT_TRUE(Visible("WinPresentFriend"));
    Press("PresentBtnFriend");
    EXPECT_FALSE(Visible("WinPresentFriend"));
    Press("PresentBtnFriend");
    // A click on the second row.
    Ctl2D::CCtlBase* list = fx->Ctl("Friend_List");
    ASSERT_NE(list, nullptr);
    // Mouse input is in screen coordinates, so a copy of the control's rectangle is converted and
    // the control itself stays as it is. The point 20 right and 30 down from its corner falls in
    // the second row, and the move comes before the press as with a real mouse.
    Ctl2D::SRectI r = list->m_localRect;
    list->LocalToScreen(&r);
    for (uint32_t type : {uint32_t(INPUT_MOUSE_MOVE), uint32_t(INPUT_LBUTTON_DOWN), uint32_t(INPUT_LBUTTON_UP)})
        fx->ui->OnInput(testctl::Mouse(type, r.left + 20, r.top + 30));
    fx->ui->Update();
    EXPECT_EQ(EditText("PresentEditTex"), "阿杰");
    EXPECT_FALSE(Visible("WinPresentFriend"));
    ClearSent();
    Press("PresentOK");
    Answer(1);
    // The picked name goes out just like a typed one: index 0, length 4, then the GBK bytes.
    EXPECT_EQ(Sent(15006).back(), (Bytes{0, 0, 0, 0, 4, 0, 0xB0, 0xA2, 0xBD, 0xDC}));
}

TEST_F(BangleDlg, TheShowPageBrowsesBothListsWearsAndShowsTheWornBox)
{
    Counts(0, 2, 3, 0);
    ClearSent();
    Press("commonShow");
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{15022, 15030, 15012, 15004}));
    // 15031 has no result in front; its single integer is the kind of the worn box, and 0 shows
    // the empty picture.
    Reply(15031, Ints({102100}));
    EXPECT_TRUE(Shows("ShowBoxType", "BangleSystem\\102100_BoxOpen.an"));
    EXPECT_EQ(Place("ShowBoxType"), (std::pair<int, int>{210, 139}));
    Reply(15013, ShowInfo(0, 102027, "天生一对", "来自小美"));
    EXPECT_TRUE(Shows("ShowBnagleType", "BangleSystem\\102027_Bangle2.an"));
    EXPECT_EQ(Place("ShowBnagleType"), (std::pair<int, int>{265, 170}));
    EXPECT_EQ(Place("ShowTex"), (std::pair<int, int>{303, 286}));
    EXPECT_EQ(Text("ShowTex"), "天生一对");
    EXPECT_TRUE(Visible("ShowTex"));
    EXPECT_EQ(TextColour("ShowTex"), CBangleSystemDlg::kEngraveTextColour);
    // The second text is set and never shown.
    EXPECT_EQ(Text("ShowGiftText"), "来自小美");
    EXPECT_FALSE(Visible("ShowGiftText"));
    // Three received bracelets: next open at index 0, back closed.
    EXPECT_TRUE(Enabled("ShowNEXT"));
    EXPECT_FALSE(Enabled("ShowBACK"));
    // Places of the other kinds (102006 keeps the picture where it was).
    const struct {
        int32_t kind;
        std::pair<int, int> picture, text;
    } kinds[] = {{102005, {253, 224}, {303, 228}}, {102006, {253, 224}, {303, 228}}, {102046, {253, 224}, {303, 286}},
                 {102027, {265, 170}, {303, 286}}, {102006, {265, 170}, {303, 228}}};
    // The order of the rows matters. 102006 sets only the text's place, so its picture stays at
    // (253, 224) after 102005 but at (265, 170) after 102027; that is why it is listed twice.
    for (const auto& k : kinds) {
        Reply(15013, ShowInfo(0, k.kind, "a", ""));
        EXPECT_EQ(Place("ShowBnagleType"), k.picture) << k.kind;
        EXPECT_EQ(Place("ShowTex"), k.text) << k.kind;
    }
    ClearSent();
    Press("ShowNEXT");
    Press("ShowNEXT");
    EXPECT_EQ(Values(15012), (std::vector<std::vector<int32_t>>{{0, 1}, {0, 2}}));
    Reply(15013, ShowInfo(0, 102005, "a", ""));
    // Index 2 + 1 = 3 is no longer below the 3 received bracelets, so next closes.
    EXPECT_FALSE(Enabled("ShowNEXT"));
    EXPECT_TRUE(Enabled("ShowBACK"));
    // The other list's button starts again at index 0; so does this one's.
    ClearSent();
    Press("ShowBtnPresent");
    Press("ShowBACK");
    Press("ShowBtnGift");
    EXPECT_EQ(Values(15012), (std::vector<std::vector<int32_t>>{{1, 0}, {1, -1}, {0, 0}}));
    EXPECT_EQ(dlg->GetShowList(), 0);
    EXPECT_EQ(dlg->GetShowIndex(), 0);
    // A refusal only empties the texts; kind 0 shows the empty picture.
    Reply(15013, Ints({3}));
    EXPECT_EQ(NoticeKind(), -1);
    EXPECT_EQ(Text("ShowTex"), "");
    EXPECT_FALSE(Enabled("ShowNEXT"));
    // The list named in the reply wins over the one last asked for: the request was for list 0,
    // yet the dialog now stands on list 1 and measures next against the 2 given bracelets.
    Reply(15013, ShowInfo(1, 0, "", ""));
    EXPECT_TRUE(Shows("ShowBnagleType", "BangleSystem\\empty.an"));
    EXPECT_EQ(dlg->GetShowList(), 1);
    EXPECT_TRUE(Enabled("ShowNEXT")); // 0 + 1 < 2 given bracelets
    Reply(15031, Ints({0}));
    EXPECT_TRUE(Shows("ShowBoxType", "BangleSystem\\empty.an"));
    // Wearing and taking off the shown bracelet.
    ClearSent();
    Press("commonzBtnBangleU");
    // The values are list, index and direction, 1 to wear and 0 to take off. They come from what
    // the page stands on, so the list taken from the last reply decides which bracelet is meant.
    EXPECT_EQ(Values(15018).back(), (std::vector<int32_t>{1, 0, 1}));
    Reply(15019, Ints({0}));
    EXPECT_EQ(Notice(), "装备成功");
    Answer(1);
    Press("commonzBtnBangleD");
    EXPECT_EQ(Values(15018).back(), (std::vector<int32_t>{1, 0, 0}));
    Reply(15019, Ints({0}));
    EXPECT_EQ(Notice(), "卸载成功");
    Answer(1);
    Reply(15019, Ints({4}));
    EXPECT_EQ(Notice(), "未装备该物品");
    // Leaving and entering the show page keeps list and index.
    Answer(1);
    Press("commonpresent");
    ClearSent();
    Press("commonShow");
    // A page that started afresh would ask for {0, 0}, as it does right after opening; the 1 shows
    // that the list was kept.
    EXPECT_EQ(Values(15012).back(), (std::vector<int32_t>{1, 0}));
}

TEST_F(BangleDlg, TheGiveListShowsFiveRowsOfTheFirstTen)
{
    Counts(0, 1, 1, 0);
    Press("commonShow");
    Reply(15005, GiveList({{"小美", "阿杰", 102005}, {"Ann", "Bob", 102027}, {"Cy", "Di", 102006}}));
    // The row's labels in suffix order 0, 2, 1, 3, 4.
    const char* row0[5] = {"Broadcast00", "Broadcast02", "Broadcast01", "Broadcast03", "Broadcast04"};
    // Suffix 0 is the giver, 2 the receiver and 4 the name that belongs to the kind; 1 and 3 are
    // the words in between. Each text has to line up with the label at the same position in
    // `row0`.
    const char* texts0[5] = {"小美", "阿杰", "赠送", "手镯给", "星耀独角兽"};
    for (int l = 0; l < 5; ++l)
        EXPECT_EQ(Text(row0[l]), texts0[l]) << row0[l];
    EXPECT_EQ(Text("Broadcast14"), "暖暖爱心");
    EXPECT_EQ(Text("Broadcast24"), "美秒音乐");
    for (const char* cleared : {"Broadcast30", "Broadcast31", "Broadcast44"})
        EXPECT_EQ(Text(cleared), "") << cleared;
    // A 102046 record keeps its kind label.
    Reply(15005, GiveList({{"Eve", "Fay", 102046}}));
    EXPECT_EQ(Text("Broadcast00"), "Eve");
    EXPECT_EQ(Text("Broadcast04"), "星耀独角兽");
    EXPECT_EQ(Text("Broadcast10"), "");
    // An empty list clears all five rows.
    Reply(15005, GiveList({}));
    for (int row = 0; row < 5; ++row)
        for (const char* suffix : {"0", "1", "2", "3"})
            EXPECT_EQ(Text(("Broadcast" + std::to_string(row) + suffix).c_str()), "") << row << suffix;
    // Thirty records: the bar runs 0..5, clicks on its lower track page by one.
    std::vector<SGive> thirty;
    for (int i = 0; i < 30; ++i)
        thirty.push_back({"g" + std::to_string(i), "r" + std::to_string(i), 102005});
    Reply(15005, GiveList(thirty));
    EXPECT_EQ(dlg->GetGiveRows().Records().size(), 30u);
    auto* bar = dynamic_cast<Ctl2D::CCtlScrollBar*>(fx->Ctl("ScrollBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetMin(), 0);
    // All thirty records are kept but only the first ten can be reached. Five rows are visible, so
    // the last position is 10 - 5 = 5, and position p shows records p to p + 4.
    EXPECT_EQ(bar->GetMax(), 5);
    EXPECT_EQ(bar->GetPos(), 0);
    Ctl2D::SRectI r = bar->m_localRect;
    bar->LocalToScreen(&r);
    // Seven clicks are two more than the range allows, so the bar must stop at 5. The rows then
    // show g5 to g9 and never g10.
    for (int click = 0; click < 7; ++click) {
        for (uint32_t type : {uint32_t(INPUT_MOUSE_MOVE), uint32_t(INPUT_LBUTTON_DOWN), uint32_t(INPUT_LBUTTON_UP)})
            fx->ui->OnInput(testctl::Mouse(type, (r.left + r.right) / 2, r.bottom - 2));
        fx->ui->Update();
    }
    EXPECT_EQ(bar->GetPos(), 5);
    EXPECT_EQ(Text("Broadcast00"), "g5");
    EXPECT_EQ(Text("Broadcast40"), "g9");
    // A new list starts again at the top.
    Reply(15005, GiveList(thirty));
    fx->ui->Update();
    EXPECT_EQ(bar->GetPos(), 0);
    EXPECT_EQ(Text("Broadcast00"), "g0");
}

TEST_F(BangleDlg, BadGiveListsAreLoggedAndKeepWhatWasReadWhole)
{
    Counts(0, 1, 1, 0);
    Press("commonShow");
    struct SCase {
        const char* what;
        Bytes body;
        size_t kept;
    };
    Bytes cut = GiveList({{"a", "b", 102005}, {"c", "d", 102005}});
    // Two bytes of the last kind are missing. The second record is then incomplete and is dropped
    // as a whole, texts included, while the first stays.
    cut.resize(cut.size() - 2);
    // `kept` counts the records that could be read to their end. A count of -1 reads none although
    // a record follows, a count of 1000 stops after the one that is there, and two bytes are too
    // few for the count itself.
    const SCase cases[] = {
        {"negative count", GiveList({{"a", "b", 102005}}, -1), 0},
        {"count past the body", GiveList({{"a", "b", 102005}}, 1000), 1},
        {"second record cut", cut, 1},
        {"no count", Bytes{1, 2}, 0},
    };
    for (const SCase& c : cases) {
        // Two good rows go in first, so leftovers would be seen: an empty Broadcast10 shows that
        // the bad list cleared the second row and did not merely leave the old one standing.
        Reply(15005, GiveList({{"x", "y", 102005}, {"x", "y", 102005}}));
        Reply(15005, c.body);
        EXPECT_EQ(dlg->GetGiveRows().Records().size(), c.kept) << c.what;
        EXPECT_EQ(Text("Broadcast10"), "") << c.what;
        EXPECT_EQ(Text("Broadcast00"), c.kept ? "a" : "") << c.what;
    }
}

} // namespace banglesystemdlgtest
