/*
 * Writes the family room screen and its notice dialog as layout text, and lists the controls and
 * pictures that go with them. MakeScreen does the main work: it runs the part builders on one
 * SWriter, which records control names while the plain button sizes gather in a shared set. The
 * control list, the layout and the picture list all come from that function, so they cannot drift
 * apart. The picture list has to run it before reading the sizes. The object table gives layout,
 * pictures and test boxes the same places, and the dialogs of FamilyRoomDialogsStarter are
 * appended to both layouts and pictures.
 */
#include "support/starter/FamilyRoomStarter.h"

#include <deque>
#include <set>
#include <utility>

#include "support/starter/ChatPopMenu.h"
#include "support/starter/FamilyRoomDialogsStarter.h"
#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/OnePlace.h"
#include "support/starter/ScreenEffects.h"

namespace testsupport {

namespace familyroomstarter {

using layout::Bg;
using layout::Box;
using layout::Btn;
using layout::Text;
using layout::With;

// Each object: its variant group's control, variant count and place.
struct SObject {
    // A pattern with one %d, which takes the variant's number, counted from 0.
    const char* control;
    int variants;
    int x, y, w, h;
};
// The index is the object's kind and is relied on elsewhere: 2 is the notice board, 3 the clock.
// The name texts, the goods pictures and the variant colours follow the same order, so moving a
// row means changing them too.
constexpr SObject kObjects[5] = {
    {"BnFamCheckIn%d", 5, 30, 70, 90, 90},  {"BnFamBBS%d", 5, 140, 70, 90, 90}, {"affiche%d", 3, 250, 60, 190, 120},
    {"clockshow%d", 3, 460, 70, 70, 70}, {"BnFamFortune%d", 3, 30, 210, 90, 90},
};

// The pattern must hold exactly one %d; a result longer than 63 characters is cut. The returned
// string is a temporary, so pass it through Keep where a lasting pointer is needed.
std::string F(const char* format, int n)
{
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// Picture names outlive the list that points at them.
const char* Keep(const std::string& name)
{
    // A deque leaves its elements in place when it grows at the end, so pointers given out earlier
    // stay valid. Each call stores a further copy, even of a name already kept.
    static std::deque<std::string> kept;
    kept.push_back(name);
    return kept.back().c_str();
}

// Buttons show their picture at its own size: each size of plain button has one ("fr_b<w>x<h>").
std::set<std::pair<int, int>>& ButtonSizes()
{
    static std::set<std::pair<int, int>> sizes;
    return sizes;
}
// Notes the size so that FamilyRoomPictures can add the picture, and returns its name: 80 by 28
// gives "fr_b80x28".
const char* SizedButton(int w, int h)
{
    ButtonSizes().insert({w, h});
    return Keep("fr_b" + std::to_string(w) + "x" + std::to_string(h));
}

// Besides writing elements, each helper that takes a name records it, in the order of the calls. A
// control written directly to w must be added to names by hand, or FamilyRoomControls will miss
// it.
struct SWriter {
    LayoutWriter w{"Screen", {{"name", "FamilyRoom"}}};
    std::vector<std::string> names;

    void Button(const std::string& name, int x, int y, int width, int height, const std::string& text = "",
                const char* picture = nullptr)
    {
        names.push_back(name);
        // A button with a picture of its own skips SizedButton, so its size is not noted and the
        // picture has to be listed separately.
        w.Leaf("Button", Btn(Text(Box(name, x, y, width, height), text), picture ? picture : SizedButton(width, height)));
    }
    void Check(const std::string& name, int x, int y, int width, int height, const std::string& text = "",
               const char* picture = "fr_check")
    {
        names.push_back(name);
        w.Leaf("CheckBox", Btn(Text(Box(name, x, y, width, height), text), picture));
    }
    void Label(const std::string& name, int x, int y, int width, int height, const std::string& text = "")
    {
        names.push_back(name);
        w.Leaf("Label", With(Text(Box(name, x, y, width, height), text), {{"color", "ffffffff"}}));
    }
    // Without a picture the label is a bare box with no background, as the goods places in the
    // disposal panel need it.
    void Picture(const std::string& name, int x, int y, int width, int height, const char* picture = nullptr)
    {
        names.push_back(name);
        w.Leaf("Label", picture ? Bg(Box(name, x, y, width, height), picture) : Box(name, x, y, width, height));
    }
    void Open(const std::string& name, int x, int y, int width, int height, const char* picture = nullptr)
    {
        names.push_back(name);
        w.Open("Window", picture ? Bg(Box(name, x, y, width, height), picture) : Box(name, x, y, width, height));
    }
    void Close() { w.Close(); }
};

// Writes every variant of every object at the same place, each with a look of its own, so the
// colour on the screen tells which variant is showing.
void Objects(SWriter& s)
{
    for (int kind = 0; kind < 5; ++kind) {
        const SObject& o = kObjects[kind];
        for (int v = 0; v < o.variants; ++v) {
            // Kind and variant make one number: the clock's variant 2 gives fr_variant32. The
            // numbers stay distinct as long as no object has more than ten variants.
            // FamilyRoomPictures builds the same names.
            const char* look = Keep(F("fr_variant%d", kind * 10 + v));
            // The notice board is a window with a coloured head strip and a text line, not a
            // button. Its variant look goes on the strip of 182 by 20, and FamilyRoomNoticeBox
            // repeats the offset of the text line.
            if (kind == 2) {
                s.Open(F(o.control, v), o.x, o.y, o.w, o.h, "fr_notice");
                s.Picture(F("affichehead%d", v), 4, 4, o.w - 8, 20, look);
                s.Label(F("affichedetail%d", v), 4, 30, o.w - 8, 24);
                s.Close();
            } else {
                // The room shows one variant of each object at a time, in the object's place.
                InOwnPlace(s.w, F(o.control, v), o.x, o.y, o.w, o.h,
                           [&](LayoutWriter&) { s.Button(F(o.control, v), 0, 0, o.w, o.h, "", look); });
            }
        }
    }
    // Starts 6 below the notice board, which ends at 60 + 120 = 180.
    s.Button("afficheamend", 250, 186, 90, 24, "修改公告");
    // Each object's name under it (the notice board shows its notice).
    const std::pair<const char*, const char*> names[5] = {
        {"CheckInText", "点将台"}, {"BBSText", "留言板"}, {nullptr, nullptr}, {"ClockText", "挂钟"}, {"FortuneText", "金库"}};
    // The null entry skips the notice board. The others go 2 below their object, so the text for
    // the first one lies at y 70 + 90 + 2 = 162.
    for (int kind = 0; kind < 5; ++kind)
        if (names[kind].first) {
            const SObject& o = kObjects[kind];
            s.Label(names[kind].first, o.x, o.y + o.h + 2, o.w, 18, names[kind].second);
        }
}

// Writes the three switches at the top right and the three panels under them. The panels share the
// box 560, 72, 230, 330, so they are meant to be shown one at a time.
void SidePanels(SWriter& s)
{
    s.Check("RoomDisposal", 560, 44, 72, 24, "布置");
    s.Button("roomlist", 636, 44, 72, 24, "成员");
    s.Button("usershape", 712, 44, 76, 24, "形象");
    s.Open("HouseUserShape", 560, 72, 230, 330, "fr_panel");
    // AvtShow has no helper in SWriter, so its name is recorded by hand; the same goes for the
    // member list and the scroll bar below.
    s.names.push_back("AvatarShow");
    s.w.Leaf("AvtShow", Box("AvatarShow", 0, 0, 230, 220));
    s.Label("HeadName", 10, 224, 210, 20, "我的形象");
    s.Label("ShapeLevel", 10, 248, 100, 20);
    s.Label("ShapeHonor", 120, 248, 100, 20);
    s.Label("ShapeGMoney", 10, 272, 100, 20);
    s.Label("ShapeMMoney", 120, 272, 100, 20);
    s.Close();
    s.Open("HouseListWin", 560, 72, 230, 330, "fr_panel");
    s.names.push_back("memberlist");
    s.w.Open("ReportList", With(Box("memberlist", 0, 0, 230, 200), {{"height", "20"}}));
    s.w.Open("Columns", {{"count", "4"}});
    // The four widths must agree with the count given above; together they take 224 of the list's
    // 230.
    for (const char* width : {"20", "24", "130", "50"})
        s.w.Leaf("Column", {{"width", width}, {"color", "ffffffff"}});
    s.w.Close();
    s.w.Close();
    s.Button("listpageup", 0, 206, 36, 22, "<");
    s.Label("curpage", 44, 206, 20, 22);
    s.Label("slash", 64, 206, 10, 22);
    s.Label("totalpage", 74, 206, 20, 22);
    s.Button("listpagedown", 100, 206, 36, 22, ">");
    s.Button("updatelist", 150, 206, 70, 22, "刷新");
    s.Label("ListFamilyname", 10, 236, 210, 20);
    s.Label("ListFamilyShaikh", 10, 258, 210, 20);
    s.Label("ListFamilyPopulation", 10, 280, 100, 20);
    s.Label("ListFamilyPop", 120, 280, 100, 20);
    s.Close();
    s.Open("DisposalWin", 560, 72, 230, 330, "fr_panel");
    const char* kinds[] = {"点将", "留言", "公告", "时钟", "金库"};
    // The captions follow the order of kObjects, so DisposalType3 stands for the clock. At a step
    // of 45 the last box ends at 182 + 44 = 226, inside the panel's 230.
    for (int k = 0; k < 5; ++k)
        s.Check(F("DisposalType%d", k), 2 + k * 45, 2, 44, 22, kinds[k], "fr_kind");
    // The slots are 62 high at a step of 66, which leaves a gap of 4; the last ends at 32 + 132 +
    // 62 = 226, level with the scroll bar beside them but for 2.
    for (int slot = 0; slot < 3; ++slot) {
        // The goods picture and name over the slot (the first child is drawn last).
        s.Picture(F("item%d", slot), 8, 36 + slot * 66, 54, 54);
        s.Label(F("itemname%d", slot), 68, 52 + slot * 66, 120, 20);
        // Each slot a face of its own: the goods over it tell the slots apart.
        s.Check(F("itemcheck%d", slot), 4, 32 + slot * 66, 190, 62, "", Keep(F("fr_slot%d", slot)));
    }
    s.names.push_back("disposalscroll");
    s.w.Leaf("ScrollBarV", Box("disposalscroll", 206, 32, 14, 196));
    s.Button("SaveDisposal", 20, 290, 80, 26, "保存");
    s.Button("CloseDisposal", 124, 290, 80, 26, "关闭");
    s.Close();
}

void Chat(SWriter& s)
{
    s.Open("win4", 10, 410, 540, 184, "fr_panel");
    // The three lists fill the same box, one for each of the chat mode boxes below.
    for (const char* name : {"AllChatList", "FriendChatList", "FamilyChatList"}) {
        s.names.push_back(name);
        s.w.Open("TextList", Box(name, 6, 4, 528, 120));
        // Closed at once because the scroll bar has no children; left open, it would take in the
        // Columns that follow.
        s.w.Open("ScrollBar", {{"need2bt", "false"}}).Close();
        s.w.Open("Columns", {{"count", "1"}}).Leaf("Column", {{"width", "510"}}).Close();
        s.w.Close();
    }
    s.names.push_back("ChatEdit");
    s.w.Leaf("EditBox", With(Bg(Box("ChatEdit", 6, 156, 400, 22), "fr_edit"), {{"limittext", "60"}, {"color", "ffffffff"}}));
    s.Check("chatmode", 6, 130, 50, 20, "大厅");
    s.Check("friendchatmode", 60, 130, 50, 20, "好友");
    s.Check("Familychatmode", 114, 130, 50, 20, "家族");
    s.Button("expression", 412, 156, 50, 22, "表情");
    s.Button("ChatSendButton", 468, 156, 66, 22, "发送");
    s.Close();
}

// The names are handed to WriteScreenEffects, which writes the effects into the screen.
const std::vector<std::string>& EffectNames()
{
    static const std::vector<std::string> names = {"tranwin01", "tranwin02", "tranwin11", "tranwin12", "tranwin21",
                                                   "tranwin22", "tranwin31", "tranwin32", "tranwin41", "tranwin42"};
    return names;
}

// Returns the screen's text and, unless names is null, also hands out the recorded control names.
// Each run notes the button sizes too, which is all that FamilyRoomPictures wants from it.
std::string MakeScreen(std::vector<std::string>* names)
{
    SWriter s;
    s.Open("WinMain", 0, 0, 800, 600);
    s.Button("FamilyCenter", 10, 8, 80, 28, "家族中心");
    s.Button("MyFamily", 94, 8, 80, 28, "我的家族");
    s.Button("FamilyShop", 178, 8, 80, 28, "家族商店");
    s.Check("BadgeExchange", 262, 8, 80, 28, "徽章兑换");
    s.Button("familyfamily", 420, 8, 66, 28, "消息");
    s.Button("familyhouse", 490, 8, 66, 28, "娱乐");
    s.Button("familyrank", 560, 8, 66, 28, "赛事");
    s.Button("familywedding", 630, 8, 66, 28, "咨询");
    s.Button("ReturnToHall", 720, 8, 70, 28, "返回");
    s.Label("shortcut", 0, 0, 1, 1);
    Objects(s);
    SidePanels(s);
    Chat(s);
    // The effect window takes a 2 by 2 box in the bottom left corner, at y 598 of 600, where it
    // hides nothing. The window names that come back are recorded like those of any other control.
    for (const std::string& window : WriteScreenEffects(s.w, Box("EffectWin", 0, 598, 2, 2), EffectNames()))
        s.names.push_back(window);
    s.Close();
    // Written after WinMain and beside it, so it is drawn first and lies behind the whole room. It
    // goes directly to w and therefore does not appear among the control names.
    s.w.Leaf("Window", Bg(Box("FamilyRoomBack", 0, 0, 800, 600), "fr_back"));
    if (names)
        *names = s.names;
    return s.w.Str();
}

} // namespace familyroomstarter

// Builds the screen once for its names and drops the text; later calls return the same list.
const std::vector<std::string>& FamilyRoomControls()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        familyroomstarter::MakeScreen(&out);
        return out;
    }();
    return names;
}

std::string FamilyRoomLayout()
{
    return familyroomstarter::MakeScreen(nullptr);
}

std::string FamilyRoomPopMenuLayout()
{
    // The chat's menus as in the lobby, with pictures of this folder.
    return ChatPopMenuLayout().second;
}

// Pairs each layout's path with its text. The notice dialog is small enough to be written here,
// while the other dialogs come from a temporary list, which is why their strings can be moved out.
std::vector<std::pair<std::string, std::string>> FamilyRoomLayouts()
{
    using layout::Bg;
    using layout::Box;
    using layout::Btn;
    using layout::Text;
    using layout::With;
    LayoutWriter w("Screen", {{"name", "AfficheAmend"}});
    w.Open("Window", Bg(Box("WinMain", 220, 180, 360, 220), "affiche_panel"));
    w.Leaf("EditBox", With(Bg(Box("amendaffiche", 20, 20, 320, 130), "affiche_edit"), {{"limittext", "100"}, {"color", "ff202020"}}));
    w.Leaf("Button", Btn(Text(Box("save", 60, 170, 100, 28), "保存"), "affiche_button"));
    w.Leaf("Button", Btn(Text(Box("cancel", 200, 170, 100, 28), "取消"), "affiche_button"));
    // Ends the dialog's window; the text is taken from the writer further down, after this.
    w.Close();
    std::vector<std::pair<std::string, std::string>> layouts = {{kFamilyRoomLayoutMember, FamilyRoomLayout()},
                                                                {kFamilyRoomPopMenuMember, FamilyRoomPopMenuLayout()},
                                                                {"AfficheAmend\\AfficheAmend.xml", w.Str()}};
    // The board, check-in and bank dialogs.
    for (auto& layout : FamilyRoomDialogLayouts())
        layouts.push_back(std::move(layout));
    return layouts;
}

// WinMain starts at 0, 0, so the table's place is already the place on the screen: 460, 70, 70,
// 70.
SFamilyRoomBox FamilyRoomClockBox()
{
    const auto& o = familyroomstarter::kObjects[3];
    return {o.x, o.y, o.w, o.h};
}

// Gives the text line inside the board, not the whole board: 250 + 4, 60 + 30, 190 - 8 and 24 make
// 254, 90, 182, 24. The offsets must match the affichedetail label in Objects.
SFamilyRoomBox FamilyRoomNoticeBox()
{
    const auto& o = familyroomstarter::kObjects[2];
    return {o.x + 4, o.y + 30, o.w - 8, 24};
}

// Kind sets red, variant sets green and blue: kind 3, variant 1 gives 160, 105 and 170, or
// 0xFFA069AA. Green fits its byte up to variant 4 (240); a variant 5 would give 285 and spill into
// red.
uint32_t FamilyRoomVariantColour(int kind, int variant)
{
    return 0xFF000000u | (uint32_t(40 + kind * 40) << 16) | (uint32_t(60 + variant * 45) << 8) | uint32_t(200 - variant * 30);
}

const std::vector<std::string>& FamilyRoomFolders()
{
    static const std::vector<std::string> folders = {"FamilyRoom\\", "MessageBoardDlg\\", "CheckInDlg\\",
                                                     "FamilyFortuneDlg\\", "AfficheAmend\\", "BadgeExchange\\"};
    return folders;
}

// Built once on the first call. The dialogs' pictures are copied in at the end from their own
// static list, so a single call yields the pictures of all the layouts.
const std::vector<SFrontDoorPicture>& FamilyRoomPictures()
{
    using familyroomstarter::Keep;
    using familyroomstarter::F;
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> out = {
            {"FamilyRoom\\", "fr_back", 800, 600, kFamilyRoomBackColour, kFamilyRoomBackColour},
            {"FamilyRoom\\", "fr_panel", 230, 330, 0xFF283850u, 0xFF182838u},
            {"FamilyRoom\\", "fr_notice", 190, 120, kFamilyRoomNoticeColour, kFamilyRoomNoticeColour},
            {"FamilyRoom\\", "fr_check", 72, 24, 0xFF60A0E0u, 0xFF3070B0u},
            {"FamilyRoom\\", "fr_kind", 44, 22, 0xFF60A0E0u, 0xFF3070B0u},
            {"FamilyRoom\\", "fr_slot0", 190, 62, 0xFF385878u, 0xFF284868u},
            {"FamilyRoom\\", "fr_slot1", 190, 62, 0xFF385878u, 0xFF284868u},
            {"FamilyRoom\\", "fr_slot2", 190, 62, 0xFF385878u, 0xFF284868u},
            {"FamilyRoom\\", "fr_edit", 400, 22, 0xFF0A1020u, 0xFF162036u},
            {"FamilyRoom\\", "empty.an", 16, 16, 0x00000000u, 0x00000000u},
            {"FamilyRoom\\", "otherfamily.an", 16, 16, 0xFF909090u, 0xFF606060u},
            // The chat's pop menu names these in this folder.
            {"FamilyRoom\\", "popmenu_panel", 80, 104, 0xFF202840u, 0xFF101828u},
            {"FamilyRoom\\", "popmenu_button", 76, 24, 0xFF60A0E0u, 0xFF3070B0u},
            {"FamilyRoom\\", "popmenu_pick", 24, 24, 0xFFF0E080u, 0xFFD0A040u},
            {"AfficheAmend\\", "affiche_panel", 360, 220, 0xFF284060u, 0xFF182840u},
            {"AfficheAmend\\", "affiche_edit", 320, 130, 0xFFF4F6FAu, 0xFFDCE2ECu},
            {"AfficheAmend\\", "affiche_button", 100, 28, 0xFFE0A040u, 0xFFB07020u},
        };
        // A picture for each size of plain button the screen uses.
        familyroomstarter::MakeScreen(nullptr);
        // Relies on the MakeScreen call just above, without which the set could still be empty.
        // The name must be spelled as in SizedButton.
        for (const auto& [w, h] : familyroomstarter::ButtonSizes())
            out.push_back({"FamilyRoom\\", Keep("fr_b" + std::to_string(w) + "x" + std::to_string(h)), uint32_t(w), uint32_t(h),
                           0xFFE0A040u, 0xFFB07020u});
        // Every variant of every object one colour of its own.
        for (int kind = 0; kind < 5; ++kind)
            for (int v = 0; v < familyroomstarter::kObjects[kind].variants; ++v) {
                const auto& o = familyroomstarter::kObjects[kind];
                const uint32_t colour = FamilyRoomVariantColour(kind, v);
                // The notice board's picture covers just its head strip, 182 by 20; for the other
                // kinds it fills the object's box. One colour at top and bottom keeps it flat, so
                // a test can compare any pixel.
                out.push_back({"FamilyRoom\\", Keep(F("fr_variant%d", kind * 10 + v)), uint32_t(kind == 2 ? o.w - 8 : o.w),
                               uint32_t(kind == 2 ? 20 : o.h), colour, colour});
            }
        // The goods pictures of the panel's slots.
        const char* goods[] = {"check%d.an", "message%d.an", "afficheshop%d.an", "clock%d.an", "bank%d.an"};
        // Starts at variant 1, so variant 0 has no goods picture. The colour is that of the same
        // variant in the room, which lets goods and placed object be matched.
        for (int kind = 0; kind < 5; ++kind)
            for (int v = 1; v < familyroomstarter::kObjects[kind].variants; ++v) {
                const uint32_t colour = FamilyRoomVariantColour(kind, v);
                out.push_back({"FamilyRoom\\", Keep(F(goods[kind], v)), 54, 54, colour, colour});
            }
        for (int sex = 0; sex < 2; ++sex)
            out.push_back({"FamilyRoom\\", Keep(F("sex%d.an", sex)), 14, 14, sex ? 0xFF3070F0u : 0xFFF04080u,
                           sex ? 0xFF3070F0u : 0xFFF04080u});
        // The lower colour differs by duty: 0, 1 and 2 add that many steps of 0x100000, and 255 %
        // 4 = 3 adds three, giving 0xFF70A040.
        for (int duty : {0, 1, 2, 255})
            out.push_back({"FamilyRoom\\", Keep(F("duty%d.an", duty)), 16, 16, 0xFFF0C020u, 0xFF40A040u + uint32_t(duty % 4) * 0x100000u});
        // The board, check-in and bank dialogs' pictures in their folders.
        out.insert(out.end(), FamilyRoomDialogPictures().begin(), FamilyRoomDialogPictures().end());
        return out;
    }();
    return pictures;
}

} // namespace testsupport
