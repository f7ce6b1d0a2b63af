/*
 * Builds the layouts, picture list and privilege text of two starter windows, then adds the texts
 * to an archive or writes everything as loose files. CWriter turns short calls into elements of a
 * shared LayoutWriter. Each page function opens a window, fills it and closes it again, so the two
 * layout functions settle the nesting by the order of their calls. Order also counts where boxes
 * overlap, since a later element shows over an earlier one. Background and face names used in the
 * layouts reappear in the picture list, so both change together. Texts are built anew on each
 * call, the picture list once.
 */
#include "support/starter/PlutocratStarter.h"

#include <cstdio>
#include <deque>
#include <string>
#include <filesystem>
#include <fstream>

#include "support/files/ArchiveWriter.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LooseUIFiles.h"

namespace testsupport {

namespace {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

// Goes into `tip_xml` of the pictures that ask for a tip.
constexpr const char* kTip = "MatchLobbyTip.xml";
// Both lists write this many rows and the picture list makes one row face for each. The scroll
// bars' heights carry a 7 of their own, which has to follow a change here.
constexpr int kListRows = 7;

// Fills one number into a control or picture name: "No%d" with 2 gives "No2". The format must take
// exactly one int. Where a caller passes the result on as `c_str()`, the string lives until the
// end of that whole statement, so the element has to be written in the same statement.
std::string Name(const char* format, int n)
{
    // Room for 63 characters and the terminator; snprintf cuts a longer name short instead of
    // running over.
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// Writes controls with the shared look: white captions, fixed heights of 24 for buttons and check
// boxes and 20 for labels, one face for both. It holds only a reference and a pointer, so the
// LayoutWriter and the face name must outlive it. Since it keeps no nesting of its own, calls
// through it and direct calls on the LayoutWriter may be mixed freely.
class CWriter {
public:
    explicit CWriter(LayoutWriter& w, const char* button) : m_w(w), m_button(button) {}
    void Button(const std::string& name, int x, int y, int width, const std::string& text)
    {
        m_w.Leaf("Button", Btn(With(Text(Box(name, x, y, width, 24), text), {{"color", "ffffffff"}}), m_button));
    }
    void Check(const std::string& name, int x, int y, int width, const std::string& text)
    {
        m_w.Leaf("CheckBox", Btn(With(Text(Box(name, x, y, width, 24), text), {{"color", "ffffffff"}}), m_button));
    }
    void Label(const std::string& name, int x, int y, int width, const std::string& text = "")
    {
        m_w.Leaf("Label", With(Text(Box(name, x, y, width, 20), text), {{"color", "ffffffff"}}));
    }
    void Picture(const std::string& name, int x, int y, int w, int h, bool tip = false)
    {
        LayoutAttrs a = Box(name, x, y, w, h);
        // With `tip` the window also names the tip layout; without it the attribute is absent
        // rather than empty.
        if (tip)
            a.push_back({"tip_xml", kTip});
        m_w.Leaf("Window", a);
    }
    // The bar is 12 high, like the `pl_barfore` and `pl_barback` pictures, and the callers keep to
    // their width of 200 as well. Its full range is 100.
    void Bar(const std::string& name, int x, int y, int width)
    {
        LayoutAttrs a = Box(name, x, y, width, 12);
        a.insert(a.end(), {{"forename", "pl_barfore"}, {"backname", "pl_barback"}, {"maxrange", "100"}});
        m_w.Leaf("ProgressBar", a);
    }
    void Scroll(const std::string& name, int x, int y, int h) { m_w.Leaf("ScrollBarV", Box(name, x, y, 14, h)); }
    void Avatar(const std::string& name, int x, int y, int w, int h) { m_w.Leaf("AvtShow", Box(name, x, y, w, h)); }
    // Whatever is written until the matching Close becomes a child, placed from this window's
    // corner. Without `back` the window gets no background attribute and only groups its children.
    void Open(const std::string& name, int x, int y, int w, int h, const char* back = nullptr)
    {
        m_w.Open("Window", back ? Bg(Box(name, x, y, w, h), back) : Box(name, x, y, w, h));
    }
    void Close() { m_w.Close(); }
    // For elements that need a face or attributes the helpers don't offer, such as the row buttons
    // and the edit box.
    LayoutWriter& W() { return m_w; }

private:
    LayoutWriter& m_w;
    const char* m_button;
};

// The first of the three pages that fill the main window. Rows start at y 120 and step by 30, so
// row 6 stands at 300 and ends before the player's own rank line at 350.
void CurrentList(CWriter& c)
{
    c.Open("Plutocrat", 0, 0, kPlutocratW, kPlutocratH);
    c.Label("PlutocratTitle", 20, 12, 200, "富豪榜");
    c.Picture("Plutocrat2DEFT", 20, 40, 200, 60);
    c.Avatar("PrizeAvatar", 400, 60, 180, 240);
    c.Label("PlutocratShowName", 400, 310, 180);
    c.Button("PlutocratAddFriends", 430, 340, 120, "加为好友");
    for (int row = 0; row < kListRows; ++row) {
        const int y = kPlutocratRowY + row * kPlutocratRowH;
        // Only rows 0 to 2 have this picture; later rows have no such window at all.
        if (row < 3)
            c.Picture(Name("No%d", row), 10, y, 24, 24);
        // The name's button under its label, so that the name shows over it; each row has a
        // face of its own.
        c.W().Leaf("Button", Btn(Box(Name("PlutocratBtnName%d", row), 88, y, 154, 24), Name("pl_row%d", row).c_str()));
        // The labels sit 2 lower than the row's button. The name label, x 90 to 240, stays inside
        // the button, x 88 to 242, so the button takes in the whole name.
        c.Label(Name("PlutocratNum%d", row), 40, y + 2, 40);
        c.Label(Name("PlutocratName%d", row), 90, y + 2, 150);
        c.Label(Name("PlutocratMPoint%d", row), 250, y + 2, 90);
    }
    // As tall as the seven rows together: 210, from y 120 to 330.
    c.Scroll("PlutocratScrollBar", 350, kPlutocratRowY, 7 * kPlutocratRowH);
    c.Label("PlutocratNowNumTitle", 20, 350, 80, "我的排名");
    c.Label("PlutocratNowNum", 100, 350, 80);
    c.Label("PlutocratNowMPoint", 200, 350, 100);
    c.Button("PlutocratOld", 20, 420, 100, "上期排行");
    c.Button("PlutocratBtnRank", 140, 420, 100, "排行榜");
    c.Button("PlutocratBtnClose", kPlutocratW - 34, 10, 24, "X");
    c.Close();
}

// Same place and row grid as the current list, but with names of its own and without row buttons,
// medals or dancer.
void OldList(CWriter& c)
{
    c.Open("OldPlutocrat", 0, 0, kPlutocratW, kPlutocratH);
    c.Label("OldPlutocratTitle", 20, 12, 200, "上期富豪榜");
    for (int row = 0; row < kListRows; ++row) {
        const int y = kPlutocratRowY + row * kPlutocratRowH;
        c.Label(Name("OldPlutocratNum%d", row), 40, y + 2, 40);
        c.Label(Name("OldPlutocratName%d", row), 90, y + 2, 150);
        c.Label(Name("OldPlutocratMPoint%d", row), 250, y + 2, 90);
    }
    c.Scroll("OldPlutocratScrollBar", 350, kPlutocratRowY, 7 * kPlutocratRowH);
    c.Button("OLDPlutocratBtnClose", kPlutocratW - 34, 10, 24, "X");
    c.Close();
}

// The first tab of the player page. Its three check boxes stand in a strip 24 high, and below it
// three windows share one place at y 30, so just one of them can sensibly be shown at a time. Each
// inner Open has its Close before the next begins; a lost Close would nest the next window in the
// one before.
void RecordWindows(CWriter& c)
{
    c.Open("PlayPlutocratWinInit", 0, 60, kPlutocratW, 400);
    c.Check("PlayPlutocratCheckAngle", 20, 0, 80, "天使");
    c.Check("PlayPlutocratCheckPlayer", 110, 0, 80, "战绩");
    c.Check("PlayPlutocratCheckLabel", 200, 0, 80, "标签");
    c.Open("PlayPlutocratAngle", 0, 30, 380, 360);
    c.Picture("PlayAnglerTexture", 20, 10, 48, 48);
    c.Picture("PlayAngleName", 80, 20, 100, 24);
    c.Bar("ExpPlayAngleTP", 20, 70, 200);
    c.Bar("ExpPlayAngleExp", 20, 100, 200);
    c.Picture("PlayChram", 20, 130, 40, 20, true);
    c.Picture("PlayLuck", 20, 160, 40, 20, true);
    c.Picture("PlayPop", 20, 190, 40, 20, true);
    // Twelve small pictures for each of the three lines, 20 apart and 18 wide. The last starts at
    // x 284 and ends at 302, inside the 380 of the window. The third line's pictures are named
    // after the window itself, without the "Num" of the other two.
    for (int i = 0; i < 12; ++i) {
        c.Picture(Name("PlayChramNum%d", i), 64 + i * 20, 130, 18, 18);
        c.Picture(Name("PlayLuckNum%d", i), 64 + i * 20, 160, 18, 18);
        c.Picture(Name("PlayPop%d", i), 64 + i * 20, 190, 18, 18);
    }
    c.Close();
    c.Open("PlayPlutocratPlayer", 0, 30, 380, 360);
    c.Label("PlayPlutocratPlayerRecord", 20, 10, 200);
    c.Label("PlayPlutocratPlayerVZRecord", 20, 34, 200);
    // These names follow no number pattern, so they are listed; their order is the order of the
    // bars from the top, y 64 to 184 in steps of 24.
    const char* bars[6] = {"ExpPlayAngleWin", "ExpPlayAngleHit", "ExpPlayAnglePerfact", "ExpPlayAngleCool", "ExpPlayAnglgBad",
                           "ExpPlayAngleMiss"};
    for (int i = 0; i < 6; ++i)
        c.Bar(bars[i], 20, 64 + i * 24, 200);
    c.Close();
    c.Open("PlayPlutocratLabel", 0, 30, 380, 360);
    // Two columns and three rows, filled row by row: number 5 falls in column 1, row 2, with its
    // picture at 190, 110 and its label 10 further in both ways.
    for (int i = 0; i < 6; ++i) {
        c.Picture(Name("LabelTexBG%d", i), 20 + (i % 2) * 170, 10 + (i / 2) * 50, 160, 40);
        c.Label(Name("LabelTex%d", i), 30 + (i % 2) * 170, 20 + (i / 2) * 50, 140);
    }
    c.Button("PlutocratBtnLabel", 20, 170, 100, "贴标签");
    c.Close();
    c.Close();
}

// The other three tabs, each a window in the same place as the first tab's.
void OtherTabs(CWriter& c)
{
    c.Open("PlayPlutocratWinNow", 0, 60, kPlutocratW, 400);
    // A grid of three by three with steps of 120: number 5 is column 2, row 1, at 260, 130. The
    // tip picture covers exactly the dancer's box and is written after it, so it lies on top and
    // the pointer meets it first.
    for (int i = 0; i < 9; ++i) {
        c.Avatar(Name("PlayPlutocratAvtNow%d", i), 20 + (i % 3) * 120, 10 + (i / 3) * 120, 100, 100);
        c.Picture(Name("PlayPlutocratPlayerNowTip%d", i), 20 + (i % 3) * 120, 10 + (i / 3) * 120, 100, 100, true);
    }
    c.Close();
    c.Open("PlayPlutocratWinBangle", 0, 60, kPlutocratW, 400);
    c.Button("BanglePlutocratBtnGift", 20, 0, 80, "收到的");
    c.Button("BanglePlutocratBtnPresent", 110, 0, 80, "送出的");
    c.Picture("PlayPlutocratBangleBOX", 20, 40, 160, 160);
    // Centred in the box picture: both have their middle at 100, 120.
    c.Picture("PlayPlutocratBangle", 60, 80, 80, 80);
    c.Label("PlayPlutocratBangleTex", 20, 210, 200);
    c.Picture("PlayPlutocratBangleName", 20, 240, 120, 30);
    c.Button("BanglePlutocratBtnBack", 20, 290, 60, "<");
    c.Button("BanglePlutocratBtnNext", 140, 290, 60, ">");
    c.Close();
    c.Open("PlayPlutocratWinVip", 0, 60, kPlutocratW, 400);
    c.Label("VipPlutocraLevel", 20, 0, 100);
    for (int i = 0; i < 10; ++i)
        c.Label(Name("VipPlutocraTex%d", i), 20, 26 + i * 24, 300);
    c.Scroll("VipPlutocratScrollBar", 330, 26, 240);
    c.Close();
}

// The tag window, whose 300 x 320 is the size of its `pl_sub` background. Six tags stand in two
// columns of 140 and three rows of 60, so tag 5 is at 150, 130. The scroll bar's 180 spans the
// three rows.
void TagCatalogue(CWriter& c)
{
    c.Open("PlayPlutocratWinLabel", 150, 80, 300, 320, "pl_sub");
    for (int j = 0; j < 6; ++j) {
        const int x = 10 + (j % 2) * 140, y = 10 + (j / 2) * 60;
        c.Picture(Name("Label%d", j), x, y, 120, 30);
        c.Label(Name("PlayLabelPointText%d", j), x, y + 32, 60);
        c.Check(Name("PlayLabelCheck%d", j), x + 70, y + 30, 50, "选");
    }
    c.Scroll("LabelScrollBar", 282, 10, 180);
    c.W().Leaf("EditBox", With(Box("PlayLabelSetText", 10, 200, 200, 22), {{"limittext", "16"}, {"color", "ffffffff"}}));
    c.Button("PlayLableBtnOK", 40, 260, 80, "确定");
    c.Button("PlayLableBtnNol", 160, 260, 80, "取消");
    c.Close();
}

// Holds the tab strip and the tab windows. RecordWindows and OtherTabs must run between this Open
// and its Close, because their coordinates count from this page's corner. The dancer and the
// buttons come after them: the tab windows span the full width, and what is written later shows on
// top.
void PlayerPage(CWriter& c)
{
    c.Open("PlayPlutocrat", 0, 0, kPlutocratW, kPlutocratH);
    const char* tabs[4] = {"资料", "展示", "手镯", "VIP"};
    for (int t = 0; t < 4; ++t) {
        // The chosen tab's mark: a strip under its button, one picture per tab.
        c.W().Leaf("CheckBox", Btn(Box(Name("PlayPlutocrat%d", t), 20 + t * 90, 46, 84, 6), Name("pl_tab%d", t).c_str()));
        c.Button(Name("PlayPlutocratBtnName%d", t), 20 + t * 90, 20, 84, tabs[t]);
    }
    RecordWindows(c);
    OtherTabs(c);
    c.Avatar("PlayPrizeAvatar", 400, 60, 180, 240);
    c.Button("PlayPlutocratAddFriends", 430, 340, 120, "加为好友");
    c.Button("PlayPlutocratBtnClose", kPlutocratW - 34, 10, 24, "X");
    c.Close();
}

} // namespace

// The three pages all go into the one main window at 0, 0, and each page function leaves the
// nesting as it found it. `w` and `c` feed the same text, so the Close calls count for both. The
// text is taken after the last window is closed.
std::string PlutocratSystemLayout()
{
    LayoutWriter w("Screen", {{"name", "PlutocratSystem"}});
    CWriter c(w, "pl_button");
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    c.Open("PlutocratMain", kPlutocratX, kPlutocratY, kPlutocratW, kPlutocratH, "pl_panel");
    CurrentList(c);
    OldList(c);
    PlayerPage(c);
    c.Close();
    // The tag window stands over the page, which it disables while it is open.
    c.Open("PlutocratTagLayer", kPlutocratX, kPlutocratY, kPlutocratW, kPlutocratH);
    TagCatalogue(c);
    c.Close();
    w.Close();
    return w.Str();
}

// Ten privilege labels step by 26 from y 100, and the scroll bar's 260 covers them all. The button
// face differs from the rich list's, as each folder has its own.
std::string VipSystemLayout()
{
    LayoutWriter w("Screen", {{"name", "VipSystem"}});
    CWriter c(w, "vip_button");
    w.Open("Window", Box("WinMainEffect", 0, 0, 800, 600));
    c.Open("VipMain", kVipX, kVipY, kVipW, kVipH, "vip_panel");
    c.Picture("VipLevelNow", 20, 20, 64, 64);
    c.Label("VipLevelNB", 100, 40, 200);
    for (int i = 0; i < 10; ++i)
        c.Label(Name("VipFranchise%d", i), 40, 100 + i * 26, 380);
    c.Scroll("ScrollBar", 440, 100, 260);
    c.Button("VipButtonBack", 40, 380, 60, "<");
    c.Button("VipButtonNext", 120, 380, 60, ">");
    c.Button("VipButtonLevelUp", 200, 380, 80, "升级");
    c.Button("VipAbate", 290, 380, 80, "特惠");
    c.Button("VipButtonDraw", 380, 380, 80, "领取");
    c.Button("VipButtonShop", 380, 340, 80, "商城");
    c.Button("VipButtonClose", kVipW - 34, 10, 24, "X");
    c.Close();
    w.Close();
    return w.Str();
}

// Each line is level, line number and caption, both numbers counted from 0; the first is "0 0
// VIP0特权0". That makes 38 lines in all. Level 5 has 11, one more than the ten labels of the
// windows, so its list does not fit without scrolling.
std::string StarterVipTexText()
{
    const int lines[6] = {2, 4, 6, 7, 8, 11};
    std::string text;
    for (int level = 0; level < 6; ++level)
        for (int line = 0; line < lines[level]; ++line)
            text += std::to_string(level) + " " + std::to_string(line) + " VIP" + std::to_string(level) + "特权" +
                    std::to_string(line) + "\r\n";
    return text;
}

// Built on the first call and then shared. Entries hold bare pointers to their names, so each
// made-up name is kept in static storage for as long as the list.
const std::vector<SFrontDoorPicture>& PlutocratPictures()
{
    static const std::vector<SFrontDoorPicture> pictures = [] {
        const char* p = "PlutocratSystem\\";
        const char* v = "VipSystem\\";
        std::vector<SFrontDoorPicture> list = {
            {p, "pl_panel", uint32_t(kPlutocratW), uint32_t(kPlutocratH), kPlutocratPanelColour, kPlutocratPanelColour},
            {p, "pl_sub", 300, 320, 0xFF302040u, 0xFF302040u},
            {p, "pl_button", 80, 24, 0xFFC080E0u, 0xFF8040A0u},
            {p, "pl_barfore", 200, 12, 0xFFF0C040u, 0xFFF0C040u},
            {p, "pl_barback", 200, 12, 0xFF202020u, 0xFF202020u},
            {p, "empty.an", 4, 4, 0, 0},
            {p, "empty3.an", 3, 3, 0, 0},
            {p, "no0.an", 24, 24, 0xFFFFD700u, 0xFFFFD700u},
            {p, "no1.an", 23, 23, 0xFFC0C0C0u, 0xFFC0C0C0u},
            {p, "no2.an", 22, 22, 0xFFCD7F32u, 0xFFCD7F32u},
            {p, "playersun.an", 11, 18, 0xFFFF8000u, 0xFFFF8000u},
            {p, "playermoon.an", 12, 18, 0xFFE0E0A0u, 0xFFE0E0A0u},
            {p, "playerstar.an", 13, 18, 0xFFFFFF40u, 0xFFFFFF40u},
            {p, "luckall.an", 14, 18, 0xFF40E040u, 0xFF40E040u},
            {p, "luckhalf.an", 15, 18, 0xFF208020u, 0xFF208020u},
            {p, "charmlevel2_4bk.an", 40, 20, 0xFFE040A0u, 0xFFE040A0u},
            {p, "charmlevel3_4bk.an", 40, 20, 0xFFA040E0u, 0xFFA040E0u},
            {p, "charmsecond0.an", 16, 18, 0xFFF06080u, 0xFFF06080u},
            {p, "charmsecond1.an", 17, 18, 0xFFA04050u, 0xFFA04050u},
            {p, "charmsecond2.an", 18, 18, 0xFFF080C0u, 0xFFF080C0u},
            {p, "charmsecond3.an", 19, 18, 0xFFA05080u, 0xFFA05080u},
            {p, "charmfeng0.an", 20, 18, 0xFF8060F0u, 0xFF8060F0u},
            {p, "charmfeng1.an", 21, 18, 0xFF5040A0u, 0xFF5040A0u},
            {p, "charmfeng2.an", 22, 18, 0xFF60A0F0u, 0xFF60A0F0u},
            {p, "charmfeng4.an", 23, 18, 0xFF4060A0u, 0xFF4060A0u},
            {v, "vip_panel", uint32_t(kVipW), uint32_t(kVipH), kVipPanelColour, kVipPanelColour},
            {v, "vip_button", 80, 24, 0xFFE0C060u, 0xFFA08030u},
        };
        // A deque leaves its elements where they are when it grows at the end. A vector would move
        // the strings, and pointers already in the list would dangle.
        static std::deque<std::string> faces; // the list points at them
        for (int row = 0; row < kListRows; ++row) {
            faces.push_back(Name("pl_row%d", row));
            // The size is that of the row button in CurrentList, as the tab strip's 84 x 6 below
            // is that of PlayerPage.
            list.push_back({p, faces.back().c_str(), 154, 24, 0xFF6A4A8Au, 0xFF4A2A6Au});
        }
        for (int t = 0; t < 4; ++t) {
            faces.push_back(Name("pl_tab%d", t));
            list.push_back({p, faces.back().c_str(), 84, 6, 0xFFF0C040u, 0xFFF0C040u});
        }
        // A vector will do here, because all the names are in place before the first pointer is
        // taken.
        static std::vector<std::string> names;
        if (names.empty()) {
            for (int tag = 1; tag <= 6; ++tag)
                names.push_back("label" + std::to_string(tag) + ".an");
            for (int level = 0; level <= 5; ++level)
                names.push_back("vip" + std::to_string(level) + ".an");
        }
        for (size_t i = 0; i < names.size(); ++i) {
            // Names 0 to 5 are the tags and 6 to 11 the VIP levels; the split chooses both folder
            // and size and moves if the number of tags changes.
            const bool vip = i >= 6;
            // Multiples of one step give each picture its own colour: index 0 gives 0xFF203040.
            // From index 7 the product passes 24 bits (0x01018200), but the carry falls into the
            // top byte, which the OR fills anyway, leaving 0xFF018200.
            const uint32_t colour = 0xFF000000u | uint32_t(0x203040u * (i + 1));
            list.push_back({vip ? v : p, names[i].c_str(), vip ? 64u : 120u, vip ? 64u : 30u, colour, colour});
        }
        return list;
    }();
    return pictures;
}

const std::vector<std::string>& PlutocratFolders()
{
    static const std::vector<std::string> folders = {"PlutocratSystem\\", "VipSystem\\"};
    return folders;
}

// The layouts go below `UI\`, the privilege text at the archive's root.
void AddPlutocratData(ArchiveWriter& archive)
{
    archive.Add(std::string("UI\\") + kPlutocratLayoutMember, PlutocratSystemLayout());
    archive.Add(std::string("UI\\") + kVipLayoutMember, VipSystemLayout());
    archive.Add("VipTex.txt", StarterVipTexText());
}

void WritePlutocratFiles(const std::string& folder)
{
    // The first entry spells out its pair type because the braced second one gives the loop
    // nothing to deduce it from.
    for (const auto& [member, text] : {std::pair<std::string, std::string>{kPlutocratLayoutMember, PlutocratSystemLayout()},
                                       {kVipLayoutMember, VipSystemLayout()}})
        WriteLooseUIMember(folder, member, text.data(), text.size());
    WriteLoosePictureFolders(folder, PlutocratPictures());
    // An ofstream creates no folders, so `Datas` has to exist first; create_directories accepts
    // one that is already there.
    std::filesystem::create_directories(folder + "/Datas");
    // Binary mode keeps the "\r\n" as built; text mode on Windows would turn it into "\r\r\n". The
    // stream is a temporary, so the file is closed at the end of the statement.
    std::ofstream(folder + "/Datas/VipTex.txt", std::ios::binary) << StarterVipTexText();
}

} // namespace testsupport
