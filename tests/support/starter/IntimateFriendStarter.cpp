/*
 * Builds the layout of a dialog with eight overlapping pages, the pictures it uses and a small
 * skeleton and mesh for its figure. Screen writes the whole tree, and each button size it uses
 * passes through Sized, which notes the size in a shared set and returns the matching picture
 * name. IntimateFriendPictures runs the layout once for that effect, then adds a picture for each
 * noted size to its fixed ones. AddIntimateFriendFox stands apart and only adds two members to an
 * archive.
 */
#include "support/starter/IntimateFriendStarter.h"

#include <cstdio>
#include <deque>
#include <set>

#include "support/files/ArchiveWriter.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/files/SceneFiles.h"

namespace testsupport {

namespace intimatestarter {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

// Screen position of the dialog. With its 600 x 520 size it ends at (700, 560), inside the 800 x
// 600 root. Direct children of the root add these offsets themselves; children of the dialog
// window do not.
constexpr int kX = 100, kY = 40;

// Formats one number into a name or caption; text beyond 31 bytes is cut. The Chinese captions
// count in bytes here, not in characters.
std::string N(const char* format, int n)
{
    char text[32];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// The sizes seen so far. The friend, Ring1 and Ring2 buttons are all 60 x 22 and share one entry,
// hence one picture.
std::set<std::pair<int, int>>& ButtonSizes()
{
    static std::set<std::pair<int, int>> sizes;
    return sizes;
}
// Naming a size also registers it: 160 by 40 gives "if_b160x40". Use it for each background of
// this family, since a name written out by hand would have no picture made for it.
std::string Sized(int w, int h)
{
    ButtonSizes().insert({w, h});
    return "if_b" + std::to_string(w) + "x" + std::to_string(h);
}

void Button(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, const std::string& text)
{
    w.Leaf("Button", Btn(With(Text(Box(name, x, y, width, height), text), {{"color", "ff202020"}}), Sized(width, height).c_str()));
}
void Label(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, const std::string& text = "")
{
    w.Leaf("Label", With(Text(Box(name, x, y, width, height), text), {{"color", "ffffffff"}}));
}
void Edit(LayoutWriter& w, const std::string& name, int x, int y, int width, int height, int limit)
{
    w.Leaf("EditBox", With(Bg(Box(name, x, y, width, height), "if_edit"), {{"limittext", std::to_string(limit)}, {"color", "ff202020"}}));
}
void Effect(LayoutWriter& w, const std::string& name)
{
    w.Leaf("AlphaBlend", {{"name", name}, {"start_alpha_rate", "1"}, {"end_alpha_rate", "1"}, {"elapse", "50"}, {"period", "300"},
                          {"repeat_times", "1"}});
}

std::string Screen()
{
    LayoutWriter w("Screen", {{"name", "IntimateFriend"}});
    w.Open("Window", Box("IntimateRoot", 0, 0, 800, 600));
    // The chooser, the lists and the badge panel lie over the dialog (earlier children are
    // drawn later).
    w.Open("Window", Bg(Box("WinFriend", kX + 320, kY + 250, 160, 150), "if_list"));
    // The list sits 4 pixels inside the chooser window, whose background stays visible around it.
    w.Open("ReportList", With(Box("Friend_List", 4, 4, 152, 140), {{"height", "20"}}));
    // The chain opens the columns, adds one and closes them again; the two Close calls below end
    // the list and the chooser window.
    w.Open("Columns", {{"count", "1"}}).Leaf("Column", {{"width", "150"}, {"color", "ff7b0b42"}}).Close();
    w.Close();
    w.Close();
    // The badge panel covers the dialog while it is open (the page under it is disabled): its
    // window takes the dialog's box, its panel sits over the page's middle.
    w.Open("Window", Box("merryHonour", kX, kY, 600, 520));
    Label(w, "LB_Honour", 160, 106, 200, 22, "密友徽章");
    // Names count from 0 and captions from 1. The fifth button spans 384 to 434, within the panel
    // that ends at 450. The picture name is given directly, so these buttons do not pass through
    // Sized.
    for (int i = 0; i < 5; ++i)
        w.Leaf("Button", Btn(With(Text(Box(N("buttonHonour%d", i), 160 + i * 56, 140, 50, 50), N("徽章%d", i + 1)), {{"color", "ff202020"}}),
                             "buttonHonour1.an"));
    Button(w, "buttonHonourequip", 170, 250, 80, 28, "装备");
    Button(w, "buttonHonourUnload", 260, 250, 80, 28, "卸下");
    Button(w, "buttonHonourcancle", 350, 250, 80, 28, "取消");
    // The panel under them (the last child is drawn first).
    w.Leaf("Label", Bg(Box("HonourPanel", 150, 100, 300, 200), "if_list"));
    w.Close();
    w.Open("Window", Bg(Box("IntimateMain", kX, kY, 600, 520), "if_panel"));
    Label(w, "LB_Intimate", 20, 10, 200, 24, "密友殿堂");
    Button(w, "close", 560, 8, 30, 24, "X");
    // The position in this array is the page number used in the window name, the title name and
    // the branches below. Inserting a caption in the middle would shift each later page onto the
    // wrong controls.
    const char* screens[] = {"主页", "密友说明", "戒指说明", "徽章说明", "申请密友", "解除密友", "密友信息", "更换戒指"};
    for (int i = 0; i < 8; ++i) {
        // All pages take the same box and so lie on top of one another. It ends at y 370, 10
        // pixels above the navigation buttons.
        w.Open("Window", Box(N("merry%d", i), 20, 40, 560, 330));
        Label(w, N("merrytitle%d", i), 10, 4, 300, 22, screens[i]);
        if (i == 0) {
            // The same captions as pages 1 to 7 in the same order, so button0 carries the caption
            // of page 1. Keep both arrays in step.
            const char* buttons[] = {"密友说明", "戒指说明", "徽章说明", "申请密友", "解除密友", "密友信息", "更换戒指"};
            // Three buttons to a row: number 4 falls in column 1 of row 1, at (200, 120), and
            // number 6 stands alone in the third row at (20, 180).
            for (int b = 0; b < 7; ++b)
                Button(w, N("button%d", b), 20 + (b % 3) * 180, 60 + (b / 3) * 60, 160, 40, buttons[b]);
        } else if (i == 4) {
            Label(w, "LB_Partner", 10, 40, 80, 22, "对方昵称");
            Label(w, "LB_Letter", 10, 80, 80, 22, "信件内容");
            Button(w, "friend", 310, 40, 60, 22, "好友");
            // Only the application reads the two boxes.
            Edit(w, "EditMailAddress", 100, 40, 200, 22, 16);
            Edit(w, "EditMailText", 100, 80, 420, 100, 100);
        } else if (i == 5) {
            Label(w, "LB_Friend", 10, 40, 80, 22, "我的密友");
            Label(w, "CoupleNick", 100, 40, 200, 22);
        } else if (i == 6) {
            // The badge list drops under 查看 (drawn over the page: first of it).
            w.Leaf("ComboButton", Btn(With(Box("Ring_List1", 180, 312, 120, 18), {{"combonum", "5"}, {"color", "ff202020"}}),
                                      Sized(120, 18).c_str()));
            w.Leaf("AvtShow", Box("GGAvt0", 10, 30, 140, 200));
            w.Leaf("AvtShow", Box("GGAvt1", 400, 30, 140, 200));
            w.Leaf("AvtShow", Box("RingAvt", 230, 30, 90, 90));
            Label(w, "GGName0", 10, 240, 140, 22);
            Label(w, "GGName1", 400, 240, 140, 22);
            Label(w, "LB_Points", 170, 130, 60, 22, "亲密度");
            Label(w, "RingNameNow", 230, 130, 100, 22);
            w.Leaf("Window", Bg(Box("GGPoint", 170, 160, 200, 24), "empty.an"));
            w.Leaf("Label", With(Text(Box("GGContent", 160, 190, 230, 80), ""), {{"color", "ffffffff"}}));
            Label(w, "LB_Badge", 10, 290, 60, 22, "徽章");
            Label(w, "RingNameChange", 70, 290, 100, 22);
            // Its bottom edge is 290 + 22 = 312, exactly where the drop-down list written at the
            // start of this page begins. Move both together.
            Button(w, "Ring1", 180, 290, 60, 22, "查看");
            Label(w, "RingNameChange1", 250, 290, 100, 22);
            Button(w, "Honour", 400, 290, 100, 26, "佩戴徽章");
        } else if (i == 7) {
            // The ring list drops under 选择.
            w.Leaf("ComboButton", Btn(With(Box("Ring_List2", 310, 102, 150, 18), {{"combonum", "11"}, {"color", "ff202020"}}),
                                      Sized(150, 18).c_str()));
            Label(w, "LB_RingNow", 10, 40, 80, 22, "当前戒指");
            Label(w, "RingNameNow2", 100, 40, 200, 22);
            Label(w, "LB_RingNew", 10, 80, 80, 22, "新的戒指");
            Label(w, "FingerRingNameChange", 100, 80, 200, 22);
            // Ends at 80 + 22 = 102, where this page's drop-down list starts, so the two need to
            // move together as well.
            Button(w, "Ring2", 310, 80, 60, 22, "选择");
        } else {
            Label(w, N("merrytext%d", i), 10, 40, 540, 22, "在这里了解密友殿堂的规则。");
        }
        // Closes the page window opened at the top of the loop; each branch must leave its own
        // controls closed.
        w.Close();
    }
    // The main screen shows 离开 (quit1) and 关闭; the others 返回, 发送, 离开 (quit) and 关闭.
    Button(w, "back", 40, 380, 90, 30, "返回");
    Button(w, "send", 150, 380, 90, 30, "发送");
    Button(w, "quit", 260, 380, 90, 30, "离开");
    Button(w, "quit1", 370, 380, 90, 30, "离开");
    Button(w, "closeDlg", 480, 380, 90, 30, "关闭");
    // The fox keeps to the corner the screens leave free.
    w.Leaf("AvtShow", Box("AvatarFox", 460, 240, 120, 130));
    // Pairs of control name and caption; the loop below places them 52 pixels apart, so the 50
    // wide buttons keep a gap of 2 and the last ends at 588.
    const char* bar[][2] = {{"weddingfamily", "消息"}, {"weddinghouse", "娱乐"}, {"weddingrank", "赛事"},
                            {"weddingwedding", "咨询"}, {"weddingexit", "返回"}};
    for (int i = 0; i < 5; ++i)
        Button(w, bar[i][0], 330 + i * 52, 470, 50, 28, bar[i][1]);
    w.Leaf("Label", With(Text(Box("MusicName", 20, 470, 300, 22), ""), {{"color", "ff335400"}}));
    w.Open("Window", Box("IntimateEffects", 0, 518, 2, 2));
    w.Open("Effects");
    for (const char* effect : {"tranweddingwin0", "tranweddingwin1"})
        Effect(w, effect);
    // The four closings end, in this order, the effects, their window, the dialog and the root.
    w.Close();
    w.Close();
    w.Close();
    w.Close();
    return w.Str();
}

} // namespace intimatestarter

// Returns the member path and the text together. Each call writes the layout anew, which only
// repeats sizes already in the set.
std::pair<std::string, std::string> IntimateFriendLayout()
{
    return {"IntimateFriend\\IntimateFriend.xml", intimatestarter::Screen()};
}

const std::vector<SFrontDoorPicture>& IntimateFriendPictures()
{
    static const std::vector<SFrontDoorPicture> pictures = [] {
        // These are listed by hand because collecting button sizes cannot find them: they are
        // named directly in the layout or, like buttonHonour2.an, not named in it.
        std::vector<SFrontDoorPicture> out = {
            {"IntimateFriend\\", "if_panel", 600, 520, kIntimatePanelColour, kIntimatePanelColour},
            {"IntimateFriend\\", "if_list", 300, 200, 0xFFF0E0E8u, 0xFFD8C0D0u},
            {"IntimateFriend\\", "if_edit", 200, 22, 0xFFF4F6FAu, 0xFFDCE2ECu},
            {"IntimateFriend\\", "empty.an", 200, 24, 0, 0},
            {"IntimateFriend\\", "buttonHonour1.an", 50, 50, 0xFFC0A0E0u, 0xFF9070B0u},
            {"IntimateFriend\\", "buttonHonour2.an", 50, 50, 0xFFFFE080u, 0xFFE0B040u},
        };
        // The list keeps pointers into these strings. A deque does not move them as it grows, and
        // being static it outlives the lambda, as the returned list does.
        static std::deque<std::string> names;
        for (int i = 1; i <= 6; ++i) {
            names.push_back("PatchStar" + std::to_string(i) + ".an");
            // The width grows by 30 with each number, so picture 3 is 90 wide and picture 6 is
            // 180, still less than the 200 of empty.an.
            out.push_back({"IntimateFriend\\", names.back().c_str(), uint32_t(30 * i), 24, 0xFFFFD040u, 0xFFE0A020u});
        }
        // Run for its side effect on the size set and therefore before the loop; the returned text
        // is not used.
        IntimateFriendLayout();
        for (const auto& [w, h] : intimatestarter::ButtonSizes()) {
            // Repeats the format of Sized. The two must stay identical, or the layout would ask
            // for names that are not in the list.
            names.push_back("if_b" + std::to_string(w) + "x" + std::to_string(h));
            out.push_back({"IntimateFriend\\", names.back().c_str(), uint32_t(w), uint32_t(h), 0xFFF0A0C0u, 0xFFC07090u});
        }
        return out;
    }();
    return pictures;
}

void AddIntimateFriendFox(ArchiveWriter& archive)
{
    // The skeleton and the mesh go in under one base name and differ only in extension. The mesh
    // is a single box part.
    std::vector<fixture::HrcFrame> frames = fixture::ThreeBoneFrames();
    archive.Add("petavatar\\1000238_feixing_one_1.hrc", fixture::WriteHrc(frames));
    archive.Add("petavatar\\1000238_feixing_one_1.msh", fixture::WriteMsh({fixture::BoxPart({0, 20, 0}, 20, "")}));
}

} // namespace testsupport
