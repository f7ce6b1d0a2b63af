#include "support/starter/FamilyCenterStarter.h"

#include <deque>
#include <set>
#include <tuple>
#include <utility>

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/OnePlace.h"
#include "support/starter/ScreenEffects.h"

namespace testsupport {

// File-local names in a namespace of their own: the starter files compile together.
namespace familycenterstarter {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

constexpr const char* kButton = "fc_button";

// Buttons, check boxes and edit boxes show their picture at its own size: each size of them has
// a picture of its own ("fc_b<w>x<h>" orange buttons, "fc_c<w>x<h>" blue check boxes,
// "fc_e<w>x<h>" light edit boxes).
struct SSized {
    char kind; // 'b' button, 'c' check box, 'e' edit box
    int w, h;
    bool operator<(const SSized& o) const { return std::tie(kind, w, h) < std::tie(o.kind, o.w, o.h); }
    std::string Name() const { return std::string("fc_") + kind + std::to_string(w) + "x" + std::to_string(h); }
};
std::set<SSized>& Sizes()
{
    static std::set<SSized> sizes;
    return sizes;
}
std::string SizedPicture(char kind, int w, int h)
{
    const SSized size{kind, w, h};
    Sizes().insert(size);
    return size.Name();
}

// The screen's writer: every control it writes is also named in the list.
struct SWriter {
    LayoutWriter w{"Screen", {{"name", "FamilyCenter"}}};
    std::vector<std::string> names;

    void Button(const std::string& name, int x, int y, int width, int height, const std::string& text = "")
    {
        names.push_back(name);
        w.Leaf("Button", With(Text(Box(name, x, y, width, height), text), {{"bgnormal", SizedPicture('b', width, height)}}));
    }
    void Check(const std::string& name, int x, int y, int width, int height, const std::string& text = "")
    {
        names.push_back(name);
        w.Leaf("CheckBox", With(Text(Box(name, x, y, width, height), text), {{"bgnormal", SizedPicture('c', width, height)}}));
    }
    void Label(const std::string& name, int x, int y, int width, int height, const std::string& text = "")
    {
        names.push_back(name);
        w.Leaf("Label", With(Text(Box(name, x, y, width, height), text), {{"color", "ffffffff"}}));
    }
    void Picture(const std::string& name, int x, int y, int width, int height, const char* picture = nullptr)
    {
        names.push_back(name);
        w.Leaf("Label", picture ? Bg(Box(name, x, y, width, height), picture) : Box(name, x, y, width, height));
    }
    void Edit(const std::string& name, int x, int y, int width, int height, int limit)
    {
        names.push_back(name);
        w.Leaf("EditBox", With(Bg(Box(name, x, y, width, height), SizedPicture('e', width, height).c_str()),
                               {{"limittext", std::to_string(limit)}, {"color", "ff202020"}}));
    }
    void List(const std::string& name, int x, int y, int width, int height, std::initializer_list<const char*> widths)
    {
        names.push_back(name);
        w.Open("ReportList", With(Box(name, x, y, width, height), {{"height", "20"}}));
        w.Open("Columns", {{"count", std::to_string(widths.size())}});
        for (const char* column : widths)
            w.Leaf("Column", {{"width", column}, {"color", "ffffffff"}});
        w.Close();
        w.Close();
    }
    void Open(const std::string& name, int x, int y, int width, int height, const char* picture = nullptr)
    {
        names.push_back(name);
        w.Open("Window", picture ? Bg(Box(name, x, y, width, height), picture) : Box(name, x, y, width, height));
    }
    void Close() { w.Close(); }
};

std::string N(const char* stem, int n)
{
    return stem + std::to_string(n);
}

// Page 0: the founding button and the creation form.
void CreatePage(SWriter& s)
{
    s.Open("Family0", 10, 44, 530, 546);
    s.Button("CreatFamily", 20, 20, 120, 28, "创建家族");
    s.Open("Family0.1", 10, 60, 510, 470);
    s.Label("FormNameText", 10, 10, 80, 20, "家族名称");
    s.Edit("EditFamilyName", 100, 10, 200, 22, 12);
    s.Button("checkname", 310, 10, 90, 22, "检查名称");
    s.Label("FormSloganText", 10, 40, 80, 20, "家族口号");
    s.Edit("EditAffiche", 100, 40, 390, 22, 30);
    s.Label("FormIntroText", 10, 70, 80, 20, "家族简介");
    s.Edit("EditIntro", 100, 70, 390, 60, 150);
    for (int i = 0; i < 10; ++i) {
        const int x = 10 + (i % 5) * 96, y = 150 + (i / 5) * 120;
        s.Picture(N("emblem", i), x, y, 64, 64);
        s.Check(N("emblemcheck", i), x + 20, y + 70, 24, 24, "选");
    }
    s.names.push_back("familycreat_scoll");
    s.w.Leaf("ScrollBarV", Box("familycreat_scoll", 490, 150, 14, 230));
    s.Button("submitcreate", 120, 420, 100, 28, "确定");
    s.Button("cancelcreate", 280, 420, 100, 28, "取消");
    s.Close();
    s.Close();
}

// Page 1: the rankings, the search, the information panel and the membership buttons.
void ListPage(SWriter& s)
{
    s.Open("Family1", 10, 44, 530, 546);
    // The most popular family, its head and its popularity, each after its name.
    s.Label("renqiFamilyText", 10, 8, 60, 20, "人气家族");
    s.Label("renqiFamily", 72, 8, 110, 20);
    s.Label("LeaderText", 190, 8, 36, 20, "族长");
    s.Label("Leader", 228, 8, 110, 20);
    s.Label("highestText", 346, 8, 36, 20, "人气");
    s.Label("highest", 384, 8, 130, 20);
    s.Check("renqi", 10, 34, 80, 24, "人气榜");
    s.Check("rongyu", 96, 34, 80, 24, "荣誉榜");
    s.Edit("SearchFamily", 280, 34, 160, 22, 30); // longer than the search field: the centre cuts
    s.Button("Search", 446, 34, 70, 24, "搜索");
    s.Picture("RankBg1", 10, 64, 510, 176);
    s.Picture("RankBg2", 10, 64, 510, 176);
    s.List("RankList", 10, 64, 510, 176, {"40", "160", "80", "230"});
    s.Button("PageupToHome", 10, 246, 40, 22, "<<");
    s.Button("Pageup", 54, 246, 30, 22, "<");
    for (int i = 0; i < 7; ++i)
        s.Check(N("RankNum", i), 90 + i * 34, 246, 30, 22, std::to_string(i + 1));
    s.Button("Pagedown", 330, 246, 30, 22, ">");
    s.Button("PagedownToEnd", 364, 246, 40, 22, ">>");
    s.Picture("MyFamily", 10, 276, 100, 20);
    s.Picture("JoinFamily", 10, 276, 100, 20);
    s.Picture("CancelJoinFamily", 10, 276, 100, 20);
    // The chosen family's information, each line after its name.
    const char* infoNames[] = {"家族名称", "等级", "族长", "人数", "家族等级", "家族简介", "家族徽章"};
    int y = 300;
    for (int i = 1; i <= 7; ++i) {
        s.Label(N("InfoText", i), 20, y, 70, 24, infoNames[i - 1]);
        if (i == 2 || i == 5 || i == 7)
            s.Picture(N("Info", i), 96, y, 24, 24);
        else
            s.Label(N("Info", i), 96, y, 270, 24);
        y += 28;
    }
    // One of the three shows, by the player's membership, in one place.
    for (const auto& button : {std::pair{"ApplyJoin", "申请加入"}, {"CancelApplyJoin", "取消申请"}, {"seemyfamily", "查看我的家族"}})
        InOwnPlace(s.w, button.first, 380, 300, 120, 28, [&](LayoutWriter&) { s.Button(button.first, 0, 0, 120, 28, button.second); });
    s.Button("EnterFamilyRoom", 380, 340, 120, 28, "进入会所");
    s.Close();
}

// Page 2: the own family's information and its member administration.
void MinePage(SWriter& s)
{
    s.Open("Family2", 10, 44, 530, 546);
    s.Check("familyinfo", 10, 8, 100, 24, "家族信息");
    s.Check("memberadmin", 116, 8, 100, 24, "成员管理");
    s.Button("enterfrommyfamily", 260, 8, 100, 24, "进入会所");
    // The head disbands the family, any other member leaves it: one of the two shows.
    InOwnPlace(s.w, "dibandfamily", 380, 8, 100, 24, [&](LayoutWriter&) { s.Button("dibandfamily", 0, 0, 100, 24, "解散家族"); });
    InOwnPlace(s.w, "exitfamily", 380, 8, 100, 24, [&](LayoutWriter&) { s.Button("exitfamily", 0, 0, 100, 24, "退出家族"); });
    s.Open("Family2.0", 0, 40, 530, 500);
    // The own family's information, each line after its name.
    const char* infoNames[] = {"家族名称", "家族等级", "人数", "荣誉", "排名", "人气", "族长", "家族金库", "等级标志"};
    for (int i = 0; i < 9; ++i) {
        s.Label(N("familyinfoText", i), 20, 10 + i * 26, 70, 24, infoNames[i]);
        if (i == 8)
            s.Picture(N("familyinfo", i), 96, 10 + i * 26, 24, 24);
        else
            s.Label(N("familyinfo", i), 96, 10 + i * 26, 164, 24);
    }
    s.Edit("editfamilyinfo", 270, 10, 250, 120, 150);
    s.Edit("editslogan", 270, 140, 250, 22, 30);
    s.Check("IsOpen", 270, 170, 60, 24, "公开");
    s.Button("SaveInfo", 400, 170, 100, 24, "保存");
    s.Close();
    s.Open("Family2.1", 0, 40, 530, 500);
    s.List("formalmember", 10, 10, 510, 210, {"30", "90", "140", "60", "80", "60"});
    s.Button("memberpageup", 10, 224, 40, 22, "<");
    s.Label("memberlistcur", 60, 224, 30, 22);
    s.Label("memberlisttotal", 100, 224, 30, 22);
    s.Button("memberpagedown", 140, 224, 40, 22, ">");
    s.List("applymember", 10, 256, 510, 200, {"30", "200", "80"});
    s.Button("applypageup", 10, 460, 40, 22, "<");
    s.Label("applylistcur", 60, 460, 30, 22);
    s.Label("applylisttotal", 100, 460, 30, 22);
    s.Button("applypagedown", 140, 460, 40, 22, ">");
    s.Close();
    s.Close();
}

const std::vector<std::string>& EffectNames()
{
    static const std::vector<std::string> names = {"tranwin01", "tranwin02", "tranwin11", "tranwin12", "tranwin21",
                                                   "tranwin22", "tranwin31", "tranwin32", "tranwin41", "tranwin42",
                                                   "AlphaTran", "tranwin52"};
    return names;
}

std::string MakeScreen(std::vector<std::string>* names)
{
    SWriter s;
    s.Open("WinMain", 0, 0, 800, 600);
    for (int tab = 0; tab < 3; ++tab) {
        const char* texts[] = {"创建家族", "家族列表", "我的家族"};
        const SFamilyCenterBox box = FamilyCenterTabBox(tab);
        s.Check(N("Button", tab), box.x, box.y, box.w, box.h, texts[tab]);
    }
    s.Button("familyfamily", 420, 8, 66, 28, "消息");
    s.Button("familyhouse", 490, 8, 66, 28, "娱乐");
    s.Button("familyrank", 560, 8, 66, 28, "赛事");
    s.Button("familywedding", 630, 8, 66, 28, "咨询");
    s.Button("ReturnToHall", 720, 8, 70, 28, "返回");
    const SFamilyCenterBox banner = FamilyCenterBannerBox();
    s.Label("MusicName", banner.x, banner.y, banner.w, banner.h);
    s.Label("ShapeFamilyname", 560, 50, 220, 20);
    s.Label("ShapeFamilyPop", 560, 72, 220, 20);
    s.names.push_back("AvatarShow");
    s.w.Leaf("AvtShow", Box("AvatarShow", 560, 100, 220, 320));
    s.Label("shortcut", 0, 0, 1, 1);
    CreatePage(s);
    ListPage(s);
    MinePage(s);
    // The screen's effects: the end of `tranwin12` finishes the leave, the end of a page's
    // closing effect its change.
    for (const std::string& window : WriteScreenEffects(s.w, Box("EffectWin", 0, 598, 2, 2), EffectNames()))
        s.names.push_back(window);
    // The page backgrounds, drawn under the pages (the first child is drawn last).
    const SFamilyCenterBox list = FamilyCenterListBox();
    s.Picture("bg01", list.x, list.y, list.w, list.h, "fc_bg1");
    s.Picture("bg02", list.x, list.y, list.w, list.h, "fc_bg2");
    s.Close();
    s.w.Leaf("Window", Bg(Box("FamilyCenterBack", 0, 0, 800, 600), "fc_back"));
    if (names)
        *names = s.names;
    return s.w.Str();
}

std::vector<std::string> MakeNames()
{
    std::vector<std::string> names;
    MakeScreen(&names);
    return names;
}

// Picture names outlive the list that points at them.
const char* Keep(const std::string& name)
{
    static std::deque<std::string> kept;
    kept.push_back(name);
    return kept.back().c_str();
}

} // namespace familycenterstarter

SFamilyCenterBox FamilyCenterListBox()
{
    return {10, 44, 530, 546};
}

SFamilyCenterBox FamilyCenterBannerBox()
{
    return {160, 2, 250, 18};
}

SFamilyCenterBox FamilyCenterTabBox(int tab)
{
    return {20 + tab * 96, 20, 90, 22};
}

const std::vector<std::string>& FamilyCenterControls()
{
    static const std::vector<std::string> names = familycenterstarter::MakeNames();
    return names;
}

const std::vector<std::string>& FamilyCenterEffects()
{
    return familycenterstarter::EffectNames();
}

std::string FamilyCenterLayout()
{
    return familycenterstarter::MakeScreen(nullptr);
}

std::string FamilyCenterPopMenuLayout()
{
    using layout::Bg;
    using layout::Box;
    using layout::Btn;
    using layout::Text;
    using familycenterstarter::N;
    LayoutWriter w("Screen", {{"name", "FamilyPopMenu"}});
    // The member and applicant menus, each with the texts its fullest form carries (the head's
    // menu over a manager, a manager's over an applicant); the centre fills the texts the
    // player's duty gives before it shows a menu at its default place, one menu at a time.
    w.Open("PopMenu", Bg(Box("Formal_Pop_Menu", 300, 200, 100, 129), "fc_menu"));
    const char* formal[] = {"玩家信息", "修改头衔", "任命副族长", "罢免管理员", "开除成员"};
    for (int i = 0; i < 5; ++i)
        w.Leaf("Button", Btn(Text(Box(N("Formal_Pop", i), 2, 2 + i * 25, 96, 24), formal[i]), familycenterstarter::kButton));
    w.Close();
    w.Open("PopMenu", Bg(Box("Apply_Pop_Menu", 420, 200, 100, 79), "fc_menu_apply"));
    const char* apply[] = {"玩家信息", "批准加入", "拒绝加入"};
    for (int i = 0; i < 3; ++i)
        w.Leaf("Button", Btn(Text(Box(N("Apply_Pop", i), 2, 2 + i * 25, 96, 24), apply[i]), familycenterstarter::kButton));
    w.Close();
    return w.Str();
}

std::string FamilyNickNameLayout()
{
    using layout::Bg;
    using layout::Box;
    using layout::Btn;
    using layout::Text;
    using layout::With;
    LayoutWriter w("Screen", {{"name", "FamilyNickNameAmend"}});
    w.Open("Window", Bg(Box("WinMain", 250, 220, 300, 140), "nick_panel"));
    w.Leaf("Label", With(Text(Box("NickTitle", 20, 16, 260, 20), "修改头衔"), {{"color", "ffffffff"}}));
    w.Leaf("EditBox", With(Bg(Box("amend", 20, 48, 260, 24), "nick_edit"), {{"limittext", "12"}, {"color", "ff202020"}}));
    w.Leaf("Button", Btn(Text(Box("save", 40, 96, 96, 28), "保存"), "nick_button"));
    w.Leaf("Button", Btn(Text(Box("cancel", 164, 96, 96, 28), "取消"), "nick_button"));
    w.Close();
    return w.Str();
}

const std::vector<std::string>& FamilyCenterFolders()
{
    static const std::vector<std::string> folders = {"FamilyCenter\\", "Level\\", "SuperCallDlg\\", "FamilyNickNameAmend\\"};
    return folders;
}

const std::vector<SFrontDoorPicture>& FamilyCenterPictures()
{
    using familycenterstarter::Keep;
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> out = {
            {"FamilyCenter\\", "fc_back", 800, 600, kFamilyCenterBackColour, kFamilyCenterBackColour},
            {"FamilyCenter\\", "fc_bg1", 530, 546, kFamilyCenterListColour, kFamilyCenterListColour},
            {"FamilyCenter\\", "fc_bg2", 530, 546, kFamilyCenterMineColour, kFamilyCenterMineColour},
            {"FamilyCenter\\", "fc_button", 96, 24, 0xFFE0A040u, 0xFFB07020u},
            {"FamilyCenter\\", "fc_menu", 100, 129, 0xFF202840u, 0xFF101828u},
            {"FamilyCenter\\", "fc_menu_apply", 100, 79, 0xFF202840u, 0xFF101828u},
            {"FamilyCenter\\", "empty.an", 16, 16, 0x00000000u, 0x00000000u},
            {"FamilyNickNameAmend\\", "nick_panel", 300, 140, 0xFF284060u, 0xFF182840u},
            {"FamilyNickNameAmend\\", "nick_edit", 260, 24, 0xFFF4F6FAu, 0xFFDCE2ECu},
            {"FamilyNickNameAmend\\", "nick_button", 96, 28, 0xFFE0A040u, 0xFFB07020u},
        };
        // A picture for each size of button and check box the screen uses.
        familycenterstarter::MakeNames();
        for (const familycenterstarter::SSized& size : familycenterstarter::Sizes())
            out.push_back({"FamilyCenter\\", Keep(size.Name()), uint32_t(size.w), uint32_t(size.h),
                           size.kind == 'c' ? 0xFF60A0E0u : size.kind == 'e' ? 0xFFF4F6FAu : 0xFFE0A040u,
                           size.kind == 'c' ? 0xFF3070B0u : size.kind == 'e' ? 0xFFDCE2ECu : 0xFFB07020u});
        // Sex 0 and 1, the four duties, family levels 0..5 in three kinds of marks.
        for (int sex = 0; sex < 2; ++sex)
            out.push_back({"FamilyCenter\\", Keep("sex" + std::to_string(sex) + ".an"), 14, 14,
                           sex ? 0xFF3070F0u : 0xFFF04080u, sex ? 0xFF3070F0u : 0xFFF04080u});
        for (int duty : {0, 1, 2, 255})
            out.push_back({"FamilyCenter\\", Keep("duty" + std::to_string(duty) + ".an"), 16, 16, 0xFFF0C020u,
                           0xFF40A040u + uint32_t(duty % 4) * 0x100000u});
        for (int level = 0; level <= 5; ++level) {
            const uint32_t shade = 0xFF402060u + uint32_t(level) * 0x001810u;
            out.push_back({"FamilyCenter\\", Keep("check" + std::to_string(level) + ".an"), 16, 16, shade, shade});
            out.push_back({"FamilyCenter\\", Keep("familylevel" + std::to_string(level) + ".an"), 24, 24, shade, shade});
            out.push_back({"Level\\", Keep("levelsmall_" + std::to_string(level) + ".an"), 24, 16, shade, shade});
        }
        return out;
    }();
    return pictures;
}

} // namespace testsupport
