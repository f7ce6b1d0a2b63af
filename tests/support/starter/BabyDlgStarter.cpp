/*
 * Builds the baby dialog's layout text, the pictures it refers to and the screen points where
 * tests click its controls. Layout() writes the window tree through CBabyLayout and fills two
 * stores on the way: Places() with the controls' boxes and Looks() with the button and tab faces
 * by width. BabyDlgPlace() runs Layout() if no boxes are there yet, and BabyDlgPictures() runs it
 * once while it builds its list, so neither needs the caller to build the layout first.
 */
#include "support/starter/BabyDlgStarter.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <map>

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/SizedLooks.h"

namespace testsupport {

namespace baby_starter {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

constexpr const char* kFolder = "Baby\\";
constexpr const char* kPanel = "bb_panel";
constexpr const char* kSubPanel = "bb_sub";
constexpr const char* kButton = "bb_button";
// The buttons' faces at their widths other than the plain one's 80 (a picture is drawn at its
// own size, so a wider one would stick out past its button), and the ticked tabs' look.
constexpr const char* kButtonStem = "bb_button";
constexpr const char* kTickedStem = "bb_ticked";
constexpr uint32_t kButtonTop = 0xFFF0C0D8u, kButtonBottom = 0xFFD090B0u;
// Shared by Layout(), which asks for faces by width, and BabyDlgPictures(), which lists a picture
// for each. The list is complete only after Layout() has run.
CSizedLooks& Looks()
{
    static CSizedLooks looks;
    return looks;
}
// Width 80 uses the plain picture listed by hand in BabyDlgPictures(). Another width, say 100 for
// `HaveBaby`, goes through Looks(), so that a picture of 100 x 22 gets listed for it.
std::string Face(int w) { return w == 80 ? std::string(kButton) : Looks().Name(kButtonStem, w, 22); }
constexpr const char* kBarFore = "bb_bar";
constexpr const char* kBarBack = "bb_bar_back";
// The item slots' faces, one a slot: clear, the views over them tell the items apart.
constexpr const char* kSlot = "bb_slot%d";
constexpr int kSlots = 8;
constexpr const char* kBubble = "bb_bubble";
constexpr const char* kMark = "bb_mark";
constexpr const char* kEdit = "bb_edit";
constexpr int kBarW = 200, kBarH = 12;
// The tip window of the bars and slots: the match lobby's (Tips\MatchLobbyTip.xml).
constexpr const char* kTip = "MatchLobbyTip.xml";

// Puts n in place of the format's one %d: `item%d` with 3 gives `item3`. Text beyond 31 characters
// would be cut off.
std::string Numbered(const char* format, int n)
{
    char name[32];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// Every control's box inside its parent, kept for the places.
struct SPlaced {
    int x, y, w, h;
    // True for a control inside one of the two pages, whose box counts from the page's corner and
    // not from the dialog's.
    bool onPage;
};
// Keyed by control name, so names must be unique across the dialog: a second control of the same
// name would overwrite the first one's box.
std::map<std::string, SPlaced>& Places()
{
    static std::map<std::string, SPlaced> places;
    return places;
}

// Writes controls in the dialog's common looks and records their boxes. It borrows the writer,
// which must outlive it, and each Open() needs its own Close().
class CBabyLayout {
public:
    explicit CBabyLayout(LayoutWriter& w) : m_w(w) {}
    // Applies to the boxes recorded from now on. A page window is opened before this is switched
    // on, since its own box counts from the dialog's corner.
    void Page(bool on) { m_onPage = on; }
    // Records the box as it builds the attributes. A control written with Box() directly, as
    // `Petname` is, gets no entry, and BabyDlgPlace() does not find it.
    LayoutAttrs At(const std::string& name, int x, int y, int w, int h)
    {
        Places()[name] = {x, y, w, h, m_onPage};
        return Box(name, x, y, w, h);
    }
    void Button(const std::string& name, int x, int y, int w, const std::string& text)
    {
        m_w.Leaf("Button", Btn(Text(At(name, x, y, w, 22), text), Face(w).c_str()));
    }
    // A tab: its face at its width, lighter while it is ticked.
    void Check(const std::string& name, int x, int y, int w, const std::string& text)
    {
        // The ticked face comes from Looks() even at width 80, as only the unticked one has a
        // picture listed by hand.
        m_w.Leaf("CheckBox", With(Btn(Text(At(name, x, y, w, 22), text), Face(w).c_str()), {{"bgpushed", Looks().Name(kTickedStem, w, 22)}}));
    }
    // Slot n: a clear check box with the common tip window.
    void Slot(const std::string& name, int n, int x, int y)
    {
        m_w.Leaf("CheckBox", With(Btn(At(name, x, y, kBabySlotSide, kBabySlotSide), Numbered(kSlot, n).c_str()), {{"tip_xml", kTip}}));
    }
    void Label(const std::string& name, int x, int y, int w, const std::string& text = "")
    {
        m_w.Leaf("Label", With(Text(At(name, x, y, w, 18), text), {{"color", "ffffffff"}}));
    }
    void Bar(const std::string& name, int x, int y)
    {
        LayoutAttrs a = At(name, x, y, kBarW, kBarH);
        a.insert(a.end(), {{"forename", kBarFore}, {"backname", kBarBack}, {"maxrange", "100"}, {"tip_xml", kTip}});
        m_w.Leaf("ProgressBar", a);
    }
    void Show(const std::string& name, int x, int y, int w, int h) { m_w.Leaf("AvtShow", At(name, x, y, w, h)); }
    void Pic(const std::string& name, int x, int y, int w, int h, const char* picture)
    {
        m_w.Leaf("Window", Bg(At(name, x, y, w, h), picture));
    }
    void Open(const std::string& name, int x, int y, int w, int h, const char* picture = nullptr)
    {
        m_w.Open("Window", picture ? Bg(At(name, x, y, w, h), picture) : At(name, x, y, w, h));
    }
    void Close() { m_w.Close(); }
    void Scroll(const std::string& name, int x, int y, int w, int h) { m_w.Leaf("ScrollBarV", At(name, x, y, w, h)); }

private:
    LayoutWriter& m_w;
    bool m_onPage = false;
};

void BreedingPage(CBabyLayout& l)
{
    l.Open("winGetbaby", kBabyPageX, kBabyPageY, 480, 390);
    l.Page(true);
    l.Show("FeedMale", 40, 20, 80, 80);
    l.Show("FeedFemale", 360, 20, 80, 80);
    l.Label("Male", 40, 104, 80, "0");
    l.Label("Female", 360, 104, 80, "0");
    l.Button("UseMale", 40, 130, 80, "喂养");
    l.Button("UseFemale", 360, 130, 80, "喂养");
    l.Bar("breedTotal", 140, 200);
    l.Bar("breedMale", 140, 230);
    l.Bar("breedFemale", 140, 250);
    l.Button("HaveBaby", 190, 300, 100, "生宝宝");
    l.Page(false);
    l.Close();
}

void MyBabyPage(CBabyLayout& l)
{
    l.Open("winBaby", kBabyPageX, kBabyPageY, 480, 390);
    l.Page(true);
    l.Pic("Bubble", 20, 10, 180, 50, kBubble);
    l.Label("labeltext", 30, 26, 160);
    l.Label("BabyName", 20, 64, 200);
    l.Show("babyavt", 20, 84, 200, 220);
    l.Button("Pre", 20, 310, 30, "<");
    l.Button("Next", 190, 310, 30, ">");
    l.Pic("iftake", 80, 310, 60, 20, kMark);
    l.Button("take", 20, 350, 80, "携带");
    l.Button("untake", 120, 350, 80, "留在家");
    l.Bar("exper", 250, 40);
    l.Bar("thew", 250, 70);
    l.Bar("charm", 250, 100);
    l.Check("clothing", 250, 220, 60, "服饰");
    l.Check("Item", 314, 220, 60, "道具");
    l.Check("motion", 378, 220, 60, "动作");
    // Slot 5, for example, is row 1, column 1, and stands at x = 250 + 48 = 298, y = 250 + 48 =
    // 298.
    for (int i = 0; i < kSlots; ++i) {
        const int x = kBabySlotX + (i % 4) * kBabySlotStep, y = kBabySlotY + (i / 4) * kBabySlotStep;
        // The slot's check box lies over its picture and count and takes the clicks; it is clear.
        l.Slot(Numbered("check%d", i), i, x, y);
        // The count starts 26 below the slot's top and is 18 high, so it ends at 44, clear of the
        // next row at 48.
        l.Label(Numbered("itemNum%d", i), x, y + kBabySlotSide - 14, kBabySlotSide);
        l.Show(Numbered("item%d", i), x, y, kBabySlotSide, kBabySlotSide);
    }
    l.Scroll("scroll", kBabySlotX + 4 * kBabySlotStep, kBabySlotY, 14, 2 * kBabySlotStep);
    l.Page(false);
    l.Close();
}

std::string Layout()
{
    // A rerun starts with no boxes, so controls of an earlier run cannot linger.
    Places().clear();
    LayoutWriter w("Screen", {{"name", "BabyInfoDlg"}});
    w.Open("WinMainEffect", Box("WinMainEffect", 0, 0, 800, 600));
    CBabyLayout l(w);
    l.Open("winmain", kBabyDlgX, kBabyDlgY, kBabyDlgW, kBabyDlgH);
    l.Check("GetBaby", 20, 10, 80, "培育");
    l.Check("MyBaby", 110, 10, 80, "我的宝宝");
    l.Button("close", kBabyDlgW - 30, 6, 24, "X");
    l.Button("OKclose", kBabyDlgW - 90, kBabyDlgH - 32, 70, "确定");
    // The naming panel stands over the pages and outside the breeding page, which it disables.
    l.Open("wineditname", 120, 150, 260, 120, kSubPanel);
    // A dark box, so that the player sees where to type the white name.
    w.Leaf("EditBox", With(Bg(Box("Petname", 20, 20, 220, 22), kEdit), {{"limittext", "16"}, {"color", "ffffffff"}}));
    l.Button("Changenameok", 30, 80, 80, "确定");
    l.Button("Changenamecancel", 150, 80, 80, "取消");
    l.Close();
    BreedingPage(l);
    MyBabyPage(l);
    // The background comes last: earlier children are drawn over later ones.
    l.Pic("bb_back", 0, 0, kBabyDlgW, kBabyDlgH, kPanel);
    l.Close();
    w.Close();
    return w.Str();
}

} // namespace baby_starter

std::string BabyInfoDlgLayout() { return baby_starter::Layout(); }

// Turns a recorded box into a centre on the screen by adding the dialog's corner and, for a page
// control, the page's. `UseMale`, 80 x 22 at (40, 130), gives x = 150 + 40 + 40 + 10 = 240 and y =
// 60 + 130 + 11 + 40 = 241. An unknown name gives (-1, -1). The result carries the caller's own
// pointer as its name, so that string must live as long as the result is used.
SBabyDlgPlace BabyDlgPlace(const char* name)
{
    using namespace baby_starter;
    // Run only for the boxes it records; the text is dropped.
    if (Places().empty())
        Layout();
    const auto found = Places().find(name);
    if (found == Places().end())
        return {name, -1, -1};
    const SPlaced& p = found->second;
    int x = kBabyDlgX + p.x + p.w / 2, y = kBabyDlgY + p.y + p.h / 2;
    if (p.onPage) {
        x += kBabyPageX;
        y += kBabyPageY;
    }
    return {name, x, y};
}

const std::vector<SFrontDoorPicture>& BabyDlgPictures()
{
    using namespace baby_starter;
    // Static, because the picture list is given pointers into these strings and stays for the
    // whole run.
    static const std::vector<std::string> slots = [] {
        std::vector<std::string> names;
        for (int i = 0; i < kSlots; ++i)
            names.push_back(Numbered(kSlot, i));
        return names;
    }();
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> list = {
            {kFolder, kPanel, uint32_t(kBabyDlgW), uint32_t(kBabyDlgH), kBabyPanelColour, kBabyPanelColour},
            {kFolder, kSubPanel, 260, 120, 0xFF6A4A80u, 0xFF5A3A70u},
            {kFolder, kButton, 80, 22, kButtonTop, kButtonBottom},
            {kFolder, kBarFore, uint32_t(kBarW), uint32_t(kBarH), 0xFFF08030u, 0xFFF08030u},
            {kFolder, kBarBack, uint32_t(kBarW), uint32_t(kBarH), 0xFF302030u, 0xFF302030u},
            {kFolder, kBubble, 180, 50, 0xFFFFFFF0u, 0xFFF0F0E0u},
            {kFolder, kMark, 60, 20, 0xFF40D080u, 0xFF40D080u},
            {kFolder, kEdit, 220, 22, 0xFF1A1024u, 0xFF2A1A38u},
            {kFolder, "FeedMale.an", 80, 80, kBabyFeedMaleColour, kBabyFeedMaleColour},
            {kFolder, "FeedFemale.an", 80, 80, kBabyFeedFemaleColour, kBabyFeedFemaleColour},
        };
        for (const std::string& slot : slots)
            list.push_back({kFolder, slot.c_str(), uint32_t(kBabySlotSide), uint32_t(kBabySlotSide), 0, 0});
        // The faces at the sizes the layout asks for; the list holds the names' characters.
        Layout();
        // A deque does not move its strings when more are added at the end. In a growing vector
        // they could move, and the pointers taken earlier would dangle.
        static std::deque<std::string> faces;
        for (const auto& [stem, width, height] : Looks().All()) {
            faces.push_back(CSizedLooks::NameOf(stem, width, height));
            // Only the ticked tabs get the lighter gradient; the other faces take the plain
            // button's colours, so buttons look alike at every width.
            const bool ticked = stem == kTickedStem;
            list.push_back({kFolder, faces.back().c_str(), uint32_t(width), uint32_t(height), ticked ? 0xFFFFF0A0u : kButtonTop,
                            ticked ? 0xFFF0D060u : kButtonBottom});
        }
        return list;
    }();
    return pictures;
}

} // namespace testsupport
