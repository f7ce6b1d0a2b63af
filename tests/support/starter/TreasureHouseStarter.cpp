/*
 * Writes the treasure house dialog as a layout and makes pictures to go with it, in colours a test
 * can compute again. TreasureHouseLayout runs Windows, ExchangeWindow and Board over one
 * LayoutWriter, through the helper CWriter. Each panel or button asks Look for a picture name at
 * its own size, which records that size in the shared Looks registry. TreasureHousePictures
 * therefore runs the layout first and then makes one picture per recorded size, beside the fixed
 * ones, the jars, the contents and the badges. The jar and content functions give tests the
 * positions and colours that the layout and pictures were built from.
 */
#include "support/starter/TreasureHouseStarter.h"

#include <deque>
#include <iterator>

#include "support/files/ArchiveWriter.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LooseUIFiles.h"
#include "support/starter/OnePlace.h"
#include "support/starter/SizedLooks.h"

namespace testsupport {

namespace treasure_starter {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

constexpr const char* kThFolder = "TreasureHouse\\";
constexpr const char* kThPanel = "th_panel";
constexpr const char* kThWindow = "th_window";
constexpr const char* kThButton = "th_button";
constexpr const char* kThRow = "th_row";
constexpr const char* kThMark = "th_mark";
constexpr const char* kThLantern = "th_lantern";
constexpr const char* kThDevil = "th_devil";
constexpr const char* kThBadgeEmpty = "th_badge_empty";
constexpr const char* kThDigits = "th_digits";
// Ten cells at a step of 52 end at 20 + 9 * 52 + 44 = 532, and the row ends at 474 + 44 = 518, so
// all lie on the RewardBG strip (10 to 550 across, 440 to 540 down).
constexpr int kThObtainedX = 20, kThObtainedY = 474, kThObtainedStep = 52, kThObtainedSide = 44;
constexpr int kThBadgeSide = 48;
// These ids become part of TreasureKnownContents, so an id added here gets its pictures without
// further work.
constexpr int32_t kThPrizeItems[] = {100082, 100140, 100717, 100807, 100876, 101242,
                                   101243, 101244, 101252, 101253, 101254};

// Callers pass the number as it should read: jar k, counted from 0, is asked for as k + 1 and
// becomes "jar1" to "jar9".
std::string ThName(const char* stem, int i) { return stem + std::to_string(i); }

// The panels' and buttons' looks at each size the layout shows them (TreasureHousePictures makes
// them).
CSizedLooks& Looks()
{
    // One registry for the whole process: the layout code fills it and TreasureHousePictures reads
    // it, so both must go through this function.
    static CSizedLooks looks;
    return looks;
}

// Not a plain lookup: asking for a name also records the size, and that record is what later gets
// the picture made.
std::string Look(const char* stem, int w, int h) { return Looks().Name(stem, w, h); }

// Turns the dialog's usual pieces into layout elements with fixed heights and colours. It keeps
// just a reference to the LayoutWriter, which has to outlive it, so a short-lived CWriter over the
// same writer, as in RightColumn, works equally well.
class CWriter {
public:
    explicit CWriter(LayoutWriter& w) : m_w(w) {}
    void Button(const std::string& name, int x, int y, int width, const std::string& text)
    {
        m_w.Leaf("Button", Btn(With(Text(Box(name, x, y, width, 24), text), {{"color", "ff000000"}}), Look(kThButton, width, 24).c_str()));
    }
    void Label(const std::string& name, int x, int y, int width, const std::string& text = "",
               const char* colour = "ffffffff")
    {
        m_w.Leaf("Label", With(Text(Box(name, x, y, width, 20), text), {{"color", colour}}));
    }
    // Takes the picture name as it stands and records no size, so the picture has to be listed by
    // hand in TreasureHousePictures. With a null picture the window is a bare box, as for
    // winForscrollInActRule.
    void Picture(const std::string& name, int x, int y, int w, int h, const char* picture = nullptr)
    {
        m_w.Leaf("Window", picture ? Bg(Box(name, x, y, w, h), picture) : Box(name, x, y, w, h));
    }
    // A panel in the look `stem` at the window's size.
    void Panel(const std::string& name, int x, int y, int w, int h, const char* stem)
    {
        m_w.Leaf("Window", Bg(Box(name, x, y, w, h), Look(stem, w, h).c_str()));
    }
    // Everything written until the matching Close becomes a child, placed relative to this window.
    // Without a stem the window has no background and serves as a container.
    void Open(const std::string& name, int x, int y, int w, int h, const char* stem = nullptr)
    {
        m_w.Open("Window", stem ? Bg(Box(name, x, y, w, h), Look(stem, w, h).c_str()) : Box(name, x, y, w, h));
    }
    void Close() { m_w.Close(); }
    void List(const std::string& name, int x, int y, int w, int h, int rowHeight, const std::vector<int>& columns)
    {
        // The scroll bar is opened and closed at once, as it has no children. The two closes at
        // the end belong to Columns and to the ReportList; count comes from the vector, so it
        // agrees with the Column elements written.
        m_w.Open("ReportList", With(Box(name, x, y, w, h), {{"height", std::to_string(rowHeight)}}));
        m_w.Open("ScrollBar", {{"need2bt", "false"}}).Close();
        m_w.Open("Columns", {{"count", std::to_string(columns.size())}});
        for (int width : columns)
            m_w.Leaf("Column", {{"width", std::to_string(width)}, {"color", "ffffffff"}});
        m_w.Close();
        m_w.Close();
    }
    LayoutWriter& W() { return m_w; }

private:
    LayoutWriter& m_w;
};

// The notices, the devil, the confirmations and the exchange open while the board is disabled
// under them: each takes the board's box, its panel in the middle.
constexpr int kThNoticeX = 240, kThNoticeY = 190, kThExchangeX = 140, kThExchangeY = 90;

// A small window over the board: two text lines, its buttons, its picture under them.
void TwoLineWindow(CWriter& c, const std::string& window, const std::string& tip1, const std::string& tip2,
                   const std::vector<std::pair<std::string, std::string>>& buttons, const std::string& picture,
                   const std::string& first = "", const std::string& second = "")
{
    const int x = kThNoticeX, y = kThNoticeY;
    c.Open(window, 0, 0, kTreasureW, kTreasureH);
    c.Label(tip1, x + 10, y + 24, 220, first);
    c.Label(tip2, x + 10, y + 48, 220, second);
    // The 240 wide panel is split evenly and each 80 wide button is centred on a split, hence the
    // 40 taken off. One button gets step 120 and starts at 80; two get step 80 and start at 40 and
    // 120, just touching. A third would make the step 60 and the buttons would overlap.
    const int step = 240 / int(buttons.size() + 1);
    for (size_t i = 0; i < buttons.size(); ++i)
        c.Button(buttons[i].first, x + step * int(i + 1) - 40, y + 92, 80, buttons[i].second);
    // The panel comes last so that it lies under the texts and buttons. rfind with position 0
    // tests for a prefix, so WinMainDevil1 and WinMainDevil2 get the devil look and other names
    // the plain one.
    c.Panel(picture, x, y, 240, 130, window.rfind("WinMainDevil", 0) == 0 ? kThDevil : kThWindow);
    c.Close();
}

void Windows(CWriter& c)
{
    TwoLineWindow(c, "WinMainNotice1", "NoticeTip11", "NoticeTip12", {{"Noticeclose1", "确定"}}, "Notice1");
    TwoLineWindow(c, "WinMainNotice2", "NoticeTip21", "NoticeTip22", {{"Noticeclose2", "确定"}}, "Notice2");
    TwoLineWindow(c, "WinMainDevil1", "DevilTip11", "DevilTip12", {{"Devilok1", "赶走恶魔"}, {"Devilclose1", "关闭"}}, "Devil1",
                  "罐子里跳出了恶魔！", "花费M币可以赶走它");
    TwoLineWindow(c, "WinMainDevil2", "DevilTip21", "DevilTip22", {{"Devilok2", "确定"}}, "Devil2", "恶魔还在，",
                  "赶走它才能继续砸罐子");
    // The tip names carry two digits, window then line: window 3 has NoticeokTip31 and
    // NoticeokTip32.
    for (int n = 1; n <= 3; ++n)
        TwoLineWindow(c, ThName("WinMainNoticeOK", n), "NoticeokTip" + std::to_string(n) + "1",
                      "NoticeokTip" + std::to_string(n) + "2", {{ThName("Noticeokok", n), "确定"}, {ThName("Noticeokclose", n), "取消"}},
                      ThName("NoticeOKBack", n));
}

void ExchangeWindow(CWriter& c)
{
    const int x = kThExchangeX, y = kThExchangeY;
    c.Open("WinMainChange", 0, 0, kTreasureW, kTreasureH);
    c.Button("closeMoShi", x + 406, y + 6, 28, "X");
    c.Label("ChangeTitle", x + 10, y + 10, 200, "兑换卷兑换奖品");
    // The list sits at 0, 0 of this container, whose box gives it its place; the column widths 70
    // + 110 + 70 fill the 250 exactly.
    c.Open("winForscrollInAct", x + 10, y + 40, 250, 150);
    c.List("PrizeList", 0, 0, 250, 150, 24, {70, 110, 70});
    c.Close();
    c.W().Leaf("AvtShow", Box("AvtShowForPrize", x + 270, y + 40, 160, 200));
    c.Label("Labelidx", x + 270, y + 246, 160);
    c.Label("VolumesCaption", x + 10, y + 202, 70, "兑换卷:");
    c.W().Leaf("NumLabel",
               With(Box("volumesNum", x + 80, y + 200, 60, 22), {{"number", "0"}, {"labelnum", "3"}, {"diginame", kThDigits}}));
    c.Button("prev", x + 270, y + 280, 70, "上一个");
    c.Button("next", x + 360, y + 280, 70, "下一个");
    c.Button("confirmChange", x + 40, y + 310, 100, "确定兑换");
    c.Button("cancelChange", x + 160, y + 310, 80, "取消");
    // Written after the controls for the same reason as in TwoLineWindow: put first, it would
    // cover them.
    c.Panel("ChangeBack", x, y, 440, 360, kThWindow);
    c.Close();
}

void RightColumn(CWriter& c)
{
    // The badges and the rules take turns, each button and title in a place of its own.
    for (const auto& turn : {std::pair{"game_rule", "规则"}, std::pair{"game_badges", "徽章"}})
        InOwnPlace(c.W(), turn.first, 580, 60, 60, 24, [&turn](LayoutWriter& in) { CWriter(in).Button(turn.first, 0, 0, 60, turn.second); });
    for (const auto& turn : {std::pair{"Getbadges", "连续上线奖励"}, std::pair{"rules", "游戏规则"}})
        InOwnPlace(c.W(), turn.first, 580, 92, 130, 20, [&turn](LayoutWriter& in) { CWriter(in).Label(turn.first, 0, 0, 130, turn.second); });
    // Two columns with 60 between starts: k = 0 stands at 585, 124, k = 1 at 645, 124 and k = 2 at
    // 585, 184. The 48 wide badges leave gaps of 12.
    for (int k = 0; k < kTreasureBadges; ++k)
        c.Picture(ThName("badgeempty", k + 1), 585 + (k % 2) * 60, 124 + (k / 2) * 60, kThBadgeSide, kThBadgeSide, kThBadgeEmpty);
    // The rules stand where the dialog clips them (617, 214 .. 742, 421 on the screen).
    c.Open("rulelist", 617 - kTreasureX, 214 - kTreasureY, 125, 207);
    c.List("PrizeListRule", 0, 0, 125, 207, 20, {125});
    c.Close();
    c.Picture("winForscrollInActRule", 617 - kTreasureX, 214 - kTreasureY, 125, 207);
    // The backing is larger than the rules area and follows it, so that the text stays visible on
    // top.
    c.Panel("rulelistback", 572, 188, 136, 230, kThWindow);
}

void Board(CWriter& c)
{
    c.Open("WinMainTH", 0, 0, kTreasureW, kTreasureH);
    // The chances on sale, under 购买机会 and clear of the buttons under them; the dialog writes
    // the same captions.
    static const char* const kOffers[] = {"1次50MB", "2次75MB", "3次100MB", "4次125MB", "5次150MB"};
    // Has to precede the rest of the board: its box (400 to 570 across, 240 to 390 down) covers
    // the Lantern's place, and a window written later would be drawn under it.
    c.Open("WinMainBuyHammer", 400, 240, 170, 150, kThWindow);
    for (int n = 1; n <= 5; ++n)
        c.Button(ThName("BuyHammer", n), 10, 6 + (n - 1) * 28, 150, kOffers[n - 1]);
    c.Close();
    c.Button("close", kTreasureW - 34, 6, 28, "X");
    c.Label("TitleTH", 20, 14, 200, "藏宝屋 砸罐子");
    // k % 3 is the column and k / 3 the row, so k = 5 is the last jar of the middle row and is
    // named jar6. TreasureJarCentre repeats this arithmetic and has to change with it.
    for (int k = 0; k < 9; ++k) {
        const std::string picture = ThName("jar", k + 1) + ".an";
        LayoutAttrs a = Box(ThName("jar", k + 1), kTreasureJarX + (k % 3) * kTreasureJarStep, kTreasureJarY + (k / 3) * kTreasureJarStep,
                            kTreasureJarSide, kTreasureJarSide);
        // The same picture serves all five button states, so a jar keeps its colour under the
        // mouse, when pushed and when disabled.
        a = With(a, {{"bgnormal", picture}, {"bghover", picture}, {"bgpushed", picture}, {"bggray", picture}, {"bgfocus", picture}});
        c.W().Leaf("Button", a);
    }
    c.Button("Play", 60, 400, 90, "拿起锤子");
    c.Button("Remake", 170, 400, 90, "翻牌");
    c.Button("Refresh", 280, 400, 90, "刷新");
    c.Button("change", 400, 400, 100, "兑换奖品");
    c.Label("UseCaption", 400, 60, 150, "已砸/可砸次数:");
    c.Label("numuse", 400, 84, 40);
    // numcanuse and numcanusered share one place and differ in colour only, white and red.
    c.Label("numcanuse", 440, 84, 40);
    c.Label("numcanusered", 440, 84, 40, "", "ffff3030");
    c.Picture("usenum", 530, 84, 20, 20, kThMark);
    c.Label("HammerCaption", 400, 124, 60, "锤子:");
    c.Label("numhammer", 460, 124, 40);
    c.Picture("HammerNum", 530, 124, 20, 20, kThMark);
    c.Label("DayCaption", 400, 164, 110, "连续上线天数:");
    c.Label("numday", 510, 164, 40);
    c.Button("AddHammer", 400, 210, 110, "购买机会");
    c.Picture("Lantern", 420, 300, 60, 60, kThLantern);
    RightColumn(c);
    c.Label("ObtainedCaption", 20, 448, 200, "今日砸到:");
    for (int i = 0; i < 10; ++i)
        c.Picture(ThName("obtain", i + 1), kThObtainedX + i * kThObtainedStep, kThObtainedY, kThObtainedSide, kThObtainedSide);
    // The strip and then the board's own background end the list, which puts them beneath
    // everything written before.
    c.Picture("RewardBG", 10, 440, 540, 100, kThRow);
    c.Picture("TreasureHouseBack", 0, 0, kTreasureW, kTreasureH, kThPanel);
    c.Close();
}

} // namespace treasure_starter

// Takes the jar counted from 0 and gives screen coordinates, since the dialog's origin is added to
// the jar's place in the board. Jar 4 is column 1, row 1.
STreasurePoint TreasureJarCentre(int jar)
{
    return {kTreasureX + kTreasureJarX + (jar % 3) * kTreasureJarStep + kTreasureJarSide / 2,
            kTreasureY + kTreasureJarY + (jar / 3) * kTreasureJarStep + kTreasureJarSide / 2};
}

// Red and green grow with the number, from 0xFF783C20 for jar 0 to 0xFFB86C20 for jar 8, so the
// nine differ and no channel overflows into the next.
uint32_t TreasureJarColour(int jar) { return 0xFF000000u | uint32_t(120 + jar * 8) << 16 | uint32_t(60 + jar * 6) << 8 | 0x20u; }

uint32_t TreasureContentColour(int32_t content)
{
    // Negative contents -1 to -6 give k from 1 to 6, while items give 7 to 103, so the two kinds
    // cannot meet. The listed items all get different k, and as 29 and 200 share no factor, red
    // alone tells the known contents apart. A new item whose remainder by 97 matches another's
    // would get the same colour.
    const uint32_t k = uint32_t(content < 0 ? -content : content % 97 + 7);
    // The remainders keep red within 40 to 239, green within 51 to 200 and blue within 90 to 249.
    // Content -1 gives 69, 187 and 131, which is 0xFF45BB83.
    return 0xFF000000u | (40 + k * 29 % 200) << 16 | (200 - k * 13 % 150) << 8 | (90 + k * 41 % 160);
}

// Flips two bits in each colour channel and leaves alpha alone, so the small picture never has the
// colour of the large one: -1 turns from 0xFF45BB83 into 0xFF758BB3.
uint32_t TreasureObtainedColour(int32_t content) { return TreasureContentColour(content) ^ 0x00303030u; }

const std::vector<int32_t>& TreasureKnownContents()
{
    static const std::vector<int32_t> contents = [] {
        std::vector<int32_t> out = {-1, -2, -3, -4, -5, -6};
        out.insert(out.end(), std::begin(treasure_starter::kThPrizeItems), std::end(treasure_starter::kThPrizeItems));
        return out;
    }();
    return contents;
}

std::string TreasureHouseLayout()
{
    using namespace treasure_starter;
    LayoutWriter w("Screen", {{"name", "TreasureHouse"}});
    CWriter c(w);
    w.Open("WinMainEffect", Box("WinMainEffect", 0, 0, 800, 600));
    c.Open("TreasureHouseMain", kTreasureX, kTreasureY, kTreasureW, kTreasureH);
    // The windows over the board stand first: earlier children are drawn over later ones.
    Windows(c);
    ExchangeWindow(c);
    Board(c);
    c.Close();
    w.Close();
    return w.Str();
}

const std::vector<SFrontDoorPicture>& TreasureHousePictures()
{
    using namespace treasure_starter;
    // Built on the first call and kept, so sizes that reach Looks after that get no picture.
    static const std::vector<SFrontDoorPicture> pictures = [] {
        const uint32_t side = uint32_t(kTreasureJarSide);
        std::vector<SFrontDoorPicture> out = {
            {kThFolder, kThPanel, uint32_t(kTreasureW), uint32_t(kTreasureH), kTreasurePanelColour, 0xFF20140Au},
            {kThFolder, kThRow, 540, 100, 0xFF503418u, 0xFF503418u},
            {kThFolder, kThMark, 20, 20, 0xFFC0C0C0u, 0xFFC0C0C0u},
            {kThFolder, kThLantern, 60, 60, 0xFFFF6020u, 0xFFFFA040u},
            {kThFolder, kThBadgeEmpty, uint32_t(kThBadgeSide), uint32_t(kThBadgeSide), 0xFF604830u, 0xFF604830u},
            {kThFolder, kThDigits, 12, 20, 0xFFFFFFFFu, 0xFFD0D0D0u},
            {kThFolder, "gold.an", side, side, kTreasureGoldColour, kTreasureGoldColour},
            {kThFolder, "price.an", side, side, kTreasureBrokenColour, kTreasureBrokenColour},
            {kThFolder, "tip.an", 12, 12, 0xFFFFE040u, 0xFFFFE040u},
        };
        // The pictures keep bare pointers to these names. A deque does not move its elements when
        // it grows at the end, as a vector would, and being static it lives as long as the list.
        static std::deque<std::string> names;
        auto add = [&](const std::string& name, uint32_t w, uint32_t h, uint32_t colour) {
            names.push_back(name);
            out.push_back({kThFolder, names.back().c_str(), w, h, colour, colour});
        };
        for (int k = 0; k < 9; ++k)
            add(ThName("jar", k + 1) + ".an", side, side, TreasureJarColour(k));
        for (int32_t content : TreasureKnownContents()) {
            add("price_" + std::to_string(content) + ".an", side, side, TreasureContentColour(content));
            // Content -5 gets a price_ picture but no pt_ one, so the 17 known contents give 16
            // small pictures.
            if (content != -5)
                add("pt_" + std::to_string(content) + ".an", uint32_t(kThObtainedSide), uint32_t(kThObtainedSide),
                    TreasureObtainedColour(content));
        }
        // The looks at every size the layout shows them.
        TreasureHouseLayout();
        for (const auto& [stem, w, h] : Looks().All()) {
            const uint32_t top = stem == kThButton ? 0xFFF0D890u : stem == kThDevil ? 0xFF501020u : 0xFF6A4A2Au;
            const uint32_t bottom = stem == kThButton ? 0xFFC8A050u : stem == kThDevil ? 0xFF300818u : 0xFF4A3018u;
            add(CSizedLooks::NameOf(stem, w, h), uint32_t(w), uint32_t(h), top);
            // add paints one flat colour, so the look's darker lower colour is set afterwards on
            // the entry just appended.
            out.back().bottom = bottom;
        }
        // The badge number sets the green channel: 85 for badge 1, then 25 more for each. Number 7
        // gives 235 and is the last that fits the channel.
        for (int v = 1; v <= kTreasureBadges; ++v)
            add(std::to_string(v) + ".an", uint32_t(kThBadgeSide), uint32_t(kThBadgeSide), 0xFF000000u | uint32_t(60 + v * 25) << 8 | 0xC0u);
        return out;
    }();
    return pictures;
}

// Adds the layout alone; the pictures have to reach the package through TreasureHousePictures.
void AddTreasureHouseData(ArchiveWriter& archive)
{
    archive.Add(std::string("UI\\") + kTreasureHouseLayoutMember, TreasureHouseLayout());
}

void WriteTreasureHouseFiles(const std::string& folder)
{
    // The text is kept in a variable because the writer is given a pointer and a length into it.
    const std::string layout = TreasureHouseLayout();
    WriteLooseUIMember(folder, kTreasureHouseLayoutMember, layout.data(), layout.size());
    WriteLoosePictureFolders(folder, TreasureHousePictures());
}

} // namespace testsupport
