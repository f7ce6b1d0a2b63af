// The card's honours: `HonourInfo.txt` written here into the manager by the card's rules, the
// badge answer 14003, the VIP state 17009 and the buttons that hand the screen another dialog.
#include "dialog/playerinfo/PlayerInfoFixture.h"

#include <filesystem>
#include <fstream>

#include "system/services/PendingWindowRequest.h"

namespace player_info_honours_test {
namespace {

std::vector<uint8_t> I32Body(const std::vector<int32_t>& values)
{
    std::vector<uint8_t> body;
    for (int32_t v : values)
        for (int i = 0; i < 4; ++i)
            body.push_back(uint8_t(uint32_t(v) >> (8 * i)));
    return body;
}

class Honours : public PlayerInfoTest::PlayerInfo {
protected:
    void WriteHonours(const std::string& text)
    {
        std::filesystem::create_directories(m_cwd.Path() + "/Datas");
        std::ofstream(m_cwd.Path() + "/Datas/HonourInfo.txt", std::ios::binary) << text;
    }
    std::pair<std::string, std::string> Texts(int32_t id)
    {
        std::string name, description;
        m_players.GetHonourTexts(id, name, description);
        return {name, description};
    }
};

TEST_F(Honours, TheTableKeepsFirstWordsAndDropsTheDescriptionsOfTheFixedRanges)
{
    WriteHonours("100127\t0\t常客  每天都来\n"
                 "100128\t100200\t达人  两个 字\n"
                 "100157\t0\t花匠  种花\n"
                 "100163\t0\t亲密无间  密友\n");
    Open("bob");
    EXPECT_EQ(Texts(100127), (std::pair<std::string, std::string>{"常客", ""}));
    EXPECT_EQ(Texts(100128), (std::pair<std::string, std::string>{"达人", "两个"})); // the first word
    EXPECT_EQ(Texts(100200), (std::pair<std::string, std::string>{"达人", "两个"})); // the linked id
    EXPECT_EQ(Texts(100157).second, "");
    EXPECT_EQ(Texts(100163).second, "密友");
    EXPECT_EQ(m_dlg->GetLinkedHonours(), (std::vector<int32_t>{100200}));
}

TEST_F(Honours, BadgeAnswers)
{
    Open("me");
    struct SCase {
        std::vector<int32_t> body;
        const char* text;
    };
    const SCase cases[] = {
        {{-6, 100165}, "请卸下当前的密友徽章(情有独钟)，再进行替换。"},
        {{-6, 100170}, "error"},
        {{-5}, "栏位已满"},
        {{-4}, "徽章信息错误"},
        {{-3}, "该徽章已卸载"},
        {{-2}, "该徽章已装备"},
        {{-1}, "该徽章未获得"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        Answer(14003, I32Body(c.body));
        EXPECT_EQ(NoticeText(), c.text);
    }
    // Put on: the own extra information is asked for again.
    std::vector<uint8_t> on = I32Body({0, 100128});
    on.push_back(1);
    const size_t before = Sent(14000).size();
    Answer(14003, on);
    ASSERT_EQ(Sent(14000).size(), before + 1);
    EXPECT_EQ(Sent(14000).back(), (std::vector<uint8_t>{2, 0, 'm', 'e'}));
}

TEST_F(Honours, VipStateAsksForTheZodiacPage)
{
    Open("bob");
    ASSERT_EQ(Sent(17008).size(), 1u);
    EXPECT_EQ(Sent(17008)[0], (std::vector<uint8_t>{3, 0, 'b', 'o', 'b'}));
    EXPECT_EQ(FlagOf(17008), 1);
    const size_t zodiac = Sent(56000).size();
    Answer(17009, I32Body({1}));
    EXPECT_FALSE(Enabled("BtnVipSystem"));
    Answer(17009, I32Body({0}));
    EXPECT_TRUE(Enabled("BtnVipSystem"));
    EXPECT_EQ(Sent(56000).size(), zodiac + 2);
    EXPECT_EQ(Sent(56000).back(), (std::vector<uint8_t>{3, 0, 'b', 'o', 'b'}));
}

TEST_F(Honours, DialogButtonsLeaveTheirCodeAndClose)
{
    CPendingWindowRequest pending;
    for (const auto& [button, code] :
         {std::pair<const char*, uint32_t>{"BtnCertificateDlg", 11}, {"BtnBangleDlg", 12}, {"BtnVipSystem", 14}}) {
        SCOPED_TRACE(button);
        pending.m_requestCode = 0;
        m_dlg.reset();
        Open("bob");
        Click(button);
        EXPECT_EQ(pending.m_requestCode, code);
        EXPECT_EQ(m_players.m_viewedName, "bob");
        Frames(500);
        EXPECT_TRUE(m_dlg->IsClosed());
    }
}

} // namespace
} // namespace player_info_honours_test
