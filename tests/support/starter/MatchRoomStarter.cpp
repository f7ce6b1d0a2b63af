#include "support/starter/MatchRoomStarter.h"

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/OnePlace.h"
#include "support/starter/RoomLayout.h"
#include "support/starter/ScreenEffects.h"

namespace testsupport {

// File-local names in a namespace of their own: the starter files compile together.
namespace matchroom_starter {
using layout::Bg;
using layout::Box;
using layout::Text;

struct SNamed {
    std::string name;
    const char* kind;
};

std::vector<SNamed> MakeControls()
{
    std::vector<SNamed> out;
    auto many = [&out](const char* stem, int first, int last, const char* kind) {
        for (int i = first; i <= last; ++i)
            out.push_back({stem + std::to_string(i), kind});
    };
    many("AvatarView", 1, 6, "Label");
    many("AvatarName", 0, 5, "Label");
    many("AvatarDatoutie", 1, 6, "Label");
    many("AvatarCtl", 1, 6, "Label");
    for (const char* n : {"teamA", "teamB", "teamC", "teamFreedom"})
        out.push_back({n, "CheckBox"});
    for (const char* n : {"leaveroom", "ready", "start", "look", "play", "songselect", "songpre", "songnext", "eftpre",
                          "eftnext", "changeroomname", "setting", "tools", "RoomPet", "roomangel", "invite", "chose",
                          "expression1", "ChatSendButton", "Lean", "Normal"})
        out.push_back({n, n == std::string("start") ? "CheckBox" : "Button"});
    for (const char* n : {"songid", "songname", "songspeed", "dancemode1", "hiteftname", "songlevel", "servername",
                          "channelnum", "roomid", "roomname", "MusicName", "CurChose", "chatmode", "friendchatmode",
                          "Familychatmode", "disabble", "revdis", "chatscroll", "CheerbandAmount", "time_minute",
                          "time_second", "randomscene", "shortcut", "dongzuoxuanze", "combo", "Cairen"})
        out.push_back({n, "Label"});
    many("matchmode", 0, 3, "Label");
    many("hiteft", 1, 12, "Label");
    many("scene", 0, 36, "Label");
    many("close", 0, 5, "Label");
    many("havepet", 0, 5, "Label");
    many("master", 0, 5, "Label");
    many("charready", 0, 5, "Label");
    many("Cheerband", 0, 5, "Label");
    // The note views' drop-down: three entries.
    out.push_back({"chose_list", "ComboButton"});
    return out;
}

const std::vector<SNamed>& Controls()
{
    static const std::vector<SNamed> controls = MakeControls();
    return controls;
}

// The room's screen. The dancers stand in the stage's middle with their names over their heads,
// up to its top: the seats' cards stand in two columns along the stage's left and right edges
// (seats 1 to 3 and 4 to 6), the buttons the room shows now and then under them (teams,
// onlookers, the notes' direction and the scene on the left; speed, hit effect and note view on
// the right). The song and the music name over the chat, the chat, the buttons a player uses all
// the time, the room's strip, the countdown and the match's mode fill the band under the stage,
// where the normal room has its chat and buttons.
constexpr int kPortraitW = 99, kPortraitH = 80, kPlateH = 16, kCardH = kPortraitH + kPlateH + 2, kCardPitch = 100;
constexpr int kCardX[2] = {2, 800 - 2 - kPortraitW};
constexpr int kSmallW = 60, kSmallH = 20, kColumnY = 3 * kCardPitch + 4, kRowPitch = 24;
constexpr int kLeftColumn[2] = {4, 66}, kRightColumn[2] = {674, 736};
constexpr int kColumnW = kRightColumn[1] + kSmallW - kRightColumn[0]; // a value across a column
// The song's strip over the chat (its number and name, then the music name's banner), the chat
// list under it and the chat modes' names under the list.
constexpr int kSongX = kRoomChatX, kSongY = kRoomStageBottom + 6, kSongH = 18, kSongNameW = 120;
constexpr int kBannerX = kSongX + 40 + kSongNameW + 4, kBannerW = kRoomChatX + kRoomChatW - kBannerX;
constexpr int kChatListY = kSongY + kSongH + 2, kChatListH = 58, kChatModeY = kChatListY + kChatListH + 2;
constexpr int kSendW = kRoomChatW - kRoomChatLineW - 4;

struct SBox {
    int x, y, w, h;
};
constexpr SBox Left(int column, int row) { return {kLeftColumn[column], kColumnY + row * kRowPitch, kSmallW, kSmallH}; }
constexpr SBox Right(int column, int row) { return {kRightColumn[column], kColumnY + row * kRowPitch, kSmallW, kSmallH}; }
constexpr SBox Big(int column, int row)
{
    return {kRoomButtonsX + column * kRoomButtonPitchX, kRoomButtonsY + row * kRoomButtonPitchY, kRoomButtonW, kRoomButtonH};
}
// The room's strip along the band's last row, under the buttons, and the countdown's and the
// mode's places among the buttons.
constexpr SBox kRoomStrip{kRoomButtonsX, kRoomButtonsY + 3 * kRoomButtonPitchY, 3 * kRoomButtonPitchX - 6, kRoomButtonH};
constexpr SBox kTimePlace = Big(2, 0), kModePlace = Big(3, 2);

// A caption and the place of a button (the small ones over the stage, the big ones in the band).
struct SButton {
    const char* name;
    const char* caption;
    SBox box;
};
const SButton kButtons[] = {
    {"teamA", "A队", Left(0, 0)},          {"teamB", "B队", Left(1, 0)},
    {"teamC", "C队", Left(0, 1)},          {"teamFreedom", "自由", Left(1, 1)},
    {"look", "观战", Left(0, 2)},          {"play", "参战", Left(1, 2)},
    {"Lean", "斜向", Left(0, 3)},          {"Normal", "正常", Left(1, 3)},
    {"songpre", "减速", Right(0, 0)},      {"songnext", "加速", Right(1, 0)},
    {"eftpre", "上个效果", Right(0, 2)},   {"eftnext", "下个效果", Right(1, 2)},
    // The note views' drop-down opens below its place beside 音符, down to the stage's edge.
    {"chose", "音符", Right(0, 4)},        {"chose_list", "音符样式", Right(1, 4)},
    {"start", "开始", Big(0, 0)},          {"ready", "准备", Big(1, 0)},
    {"songselect", "选歌", Big(3, 0)},     {"changeroomname", "改名", Big(0, 1)},
    {"invite", "邀请", Big(1, 1)},         {"tools", "道具", Big(2, 1)},
    {"leaveroom", "离开", Big(3, 1)},      {"setting", "设置", Big(0, 2)},
    {"RoomPet", "宠物", Big(1, 2)},        {"roomangel", "游乐场", Big(2, 2)},
    {"expression1", "表情", Big(3, 3)},
    {"ChatSendButton", "发送", {kRoomChatX + kRoomChatLineW + 4, kRoomChatLineY, kSendW, kRoomChatLineH}},
};

const SButton* FindButton(const std::string& name)
{
    for (const SButton& b : kButtons)
        if (name == b.name)
            return &b;
    return nullptr;
}

// The picture of a button's size: the normal room's big and small faces, the send button's own.
const char* ButtonFace(const SBox& b)
{
    if (b.w == kRoomButtonW && b.h == kRoomButtonH)
        return "room_big";
    if (b.w == kSmallW && b.h == kSmallH)
        return "room_small";
    return "mroom_send";
}

// Labels the room only looks up, or hides and never shows: a pixel each in the corner.
bool Unshown(const std::string& name)
{
    for (const char* n : {"chatscroll", "CheerbandAmount", "dancemode1", "hiteftname", "songlevel", "disabble", "revdis",
                          "dongzuoxuanze", "combo", "shortcut"})
        if (name == n)
            return true;
    return false;
}

bool Numbered(const std::string& name, const char* stem)
{
    const size_t n = std::string(stem).size();
    return name.size() > n && name.compare(0, n, stem) == 0 && name.find_first_not_of("0123456789", n) == std::string::npos;
}

LayoutAttrs White(const LayoutAttrs& attrs)
{
    return layout::With(attrs, {{"color", "ffffffff"}});
}

// A seat's card: the portrait (or the closed seat's picture in its place) with the host, ready,
// pet and cheering marks and the badge along its top, the name plate under it, and the seat's
// area over the whole card for its double click and right press.
void SeatCard(LayoutWriter& w, int seat)
{
    const std::string n = std::to_string(seat), m = std::to_string(seat + 1);
    w.Open("Window", Box("SeatCard" + n, kCardX[seat / 3], 2 + (seat % 3) * kCardPitch, kPortraitW, kCardH));
    int mark = 2;
    for (const std::string& name : {"master" + n, "charready" + n, "havepet" + n, "Cheerband" + n}) {
        w.Leaf("Label", Box(name, mark, 2, 16, 16));
        mark += 18;
    }
    w.Leaf("Label", Box("AvatarDatoutie" + m, kPortraitW - 18, 2, 16, 16));
    w.Leaf("Label", Box("AvatarCtl" + m, 0, 0, kPortraitW, kCardH));
    w.Leaf("Label", White(Box("AvatarName" + n, 0, kPortraitH + 2, kPortraitW, kPlateH)));
    w.Leaf("Label", Box("close" + n, 0, 0, kPortraitW, kPortraitH));
    w.Leaf("Label", Box("AvatarView" + m, 0, 0, kPortraitW, kPortraitH));
    w.Close();
}

// The room's strip (number and name, server and channel, which the room writes in its blue) on
// a light panel; the countdown; the match's mode (one of four, each in a window of its place).
void RoomInfo(LayoutWriter& w)
{
    const SBox r = kRoomStrip;
    w.Open("Window", Bg(Box("RoomStrip", r.x, r.y, r.w, r.h), "mroom_info"));
    const LayoutAttrs dark = {{"color", "ff202020"}, {"align", "left"}};
    w.Leaf("Label", layout::With(Box("roomid", 6, 6, 34, 18), dark));
    w.Leaf("Label", layout::With(Box("roomname", 42, 6, 104, 18), dark));
    w.Leaf("Label", layout::With(Box("servername", 150, 6, 66, 18), dark));
    w.Leaf("Label", layout::With(Box("channelnum", 218, 6, r.w - 240, 18), dark));
    w.Leaf("Label", Box("Cairen", r.w - 20, 7, 16, 16));
    w.Close();
    const SBox t = kTimePlace;
    w.Open("Window", Box("TimePlace", t.x, t.y, t.w, t.h));
    w.Leaf("Label", White(Box("time_minute", 8, 4, 34, 22)));
    w.Leaf("Label", White(Text(Box("TimeColon", 42, 4, 8, 22), ":")));
    w.Leaf("Label", White(Box("time_second", 50, 4, 34, 22)));
    w.Close();
    const SBox m = kModePlace;
    for (int mode = 0; mode < 4; ++mode) {
        const std::string name = "matchmode" + std::to_string(mode);
        InOwnPlace(w, name, m.x, m.y, m.w, m.h, [&name, &m](LayoutWriter& in) { in.Leaf("Label", Box(name, 0, 0, m.w, m.h)); });
    }
}

// The scene's caption: the scene the room plays (its number from one), or the random one. The hit
// effects' captions carry their numbers (hiteft1 .. hiteft12).
std::string SceneCaption(const std::string& name)
{
    return name == "randomscene" ? "随机场景" : "场景" + std::to_string(std::stoi(name.substr(5)) + 1);
}

// The values beside the buttons: the speed under its buttons, the hit effect's picture under
// its buttons and the scene under the onlookers' buttons (one of each at a time, each in a window
// of its place), the current note view under its button; the song's number and name and the
// music name in the strip over the chat.
void Values(LayoutWriter& w, const std::vector<std::string>& hitEffects, const std::vector<std::string>& scenes)
{
    const SBox speed = Right(0, 1), effect = Right(0, 3), view = Right(0, 5), scene = Left(0, 4);
    w.Leaf("Label", White(Box("songspeed", speed.x, speed.y, kColumnW, speed.h)));
    w.Leaf("Label", White(Box("CurChose", view.x, view.y, view.w, view.h)));
    for (const std::string& name : hitEffects)
        InOwnPlace(w, name, effect.x, effect.y, kColumnW, effect.h,
                   [&name](LayoutWriter& in) { in.Leaf("Label", White(Text(Box(name, 0, 0, kColumnW, kSmallH), "效果" + name.substr(6)))); });
    for (const std::string& name : scenes)
        InOwnPlace(w, name, scene.x, scene.y, kColumnW, scene.h, [&name](LayoutWriter& in) {
            in.Leaf("Label", White(Text(Box(name, 0, 0, kColumnW, kSmallH), SceneCaption(name))));
        });
    w.Leaf("Label", White(Box("songid", kSongX, kSongY, 36, kSongH)));
    w.Leaf("Label", White(Box("songname", kSongX + 40, kSongY, kSongNameW, kSongH)));
    // The music name's banner: dark words on a light strip.
    w.Leaf("Label", layout::With(Bg(Box("MusicName", kBannerX, kSongY, kBannerW, kSongH), "mroom_banner"), {{"color", "ff335400"}}));
}

std::string Layout()
{
    LayoutWriter w("Screen", {{"name", "QelMatchRoom"}});
    std::vector<std::string> hitEffects, scenes;
    for (const SNamed& c : Controls()) {
        if (Numbered(c.name, "hiteft"))
            hitEffects.push_back(c.name);
        else if (Numbered(c.name, "scene") || c.name == "randomscene")
            scenes.push_back(c.name);
    }
    // Drawn over the rest (the first child is drawn last): the seats' cards.
    for (int seat = 0; seat < 6; ++seat)
        SeatCard(w, seat);
    RoomInfo(w);
    for (const SNamed& c : Controls()) {
        const SButton* b = FindButton(c.name);
        if (!b)
            continue;
        LayoutAttrs attrs = layout::Btn(Text(Box(c.name, b->box.x, b->box.y, b->box.w, b->box.h), b->caption), ButtonFace(b->box));
        if (c.name == "chose_list")
            attrs = layout::With(attrs, {{"combonum", "3"}}); // the note views' drop-down: three entries
        if (c.name == "ChatSendButton")
            attrs = layout::With(attrs, {{"tip_xml", "MatchLobbyTip.xml"}}); // the loudspeaker tip
        w.Leaf(c.kind, attrs);
    }
    Values(w, hitEffects, scenes);
    for (const SNamed& c : Controls())
        if (Unshown(c.name))
            w.Leaf(c.kind, Box(c.name, 0, 0, 1, 1));
    // The chat: its lists (one shows, by the chat's mode), the modes' names under them, the line.
    for (const char* list : {"ChatList", "FriendChatList", "FamilyChatList"}) {
        w.Open("TextList", Bg(Box(list, kRoomChatX, kChatListY, kRoomChatW, kChatListH), "mroom_chat_list"))
            .Leaf("ScrollBar", {{"need2bt", "false"}})
            .Open("Columns", {{"count", "1"}})
            .Leaf("Column", {{"width", std::to_string(kRoomChatW)}})
            .Close()
            .Close();
    }
    int x = kRoomChatX;
    for (const char* mode : {"chatmode", "friendchatmode", "Familychatmode"}) {
        w.Leaf("Label", White(Box(mode, x, kChatModeY, 60, 16)));
        x += 64;
    }
    w.Leaf("EditBox", layout::With(Bg(Box("ChatEdit", kRoomChatX, kRoomChatLineY, kRoomChatLineW, kRoomChatLineH), "room_chat_edit"),
                                   {{"limittext", "60"}, {"color", "ffffffff"}}));
    // The pet action menu's two rows (the pop menu `Room\motionpop.xml` holds its buttons).
    w.Open("TextList", Box("dongzuobody", 0, 0, 1, 1))
        .Leaf("ScrollBar", {{"need2bt", "false"}})
        .Open("Columns", {{"count", "1"}})
        .Leaf("Column", {{"width", "100"}})
        .Close()
        .Close();
    // The screen's transitions: the end of `tranwin12` lets the room go.
    WriteScreenEffects(w, Box("win4", 400, 300, 400, 300),
                       {"tranwin11", "tranwin12", "tranwin21", "tranwin22", "tranwin31", "tranwin32", "AlphaTran", "tranwin52"});
    // The background is the band under the stage, as in the normal room: the stage above it stays
    // open, so that the dancers and the labels over their heads show.
    w.Leaf("Window", Bg(Box("MatchRoomBack", 0, kRoomStageBottom, 800, 600 - kRoomStageBottom), "room_bg"));
    return w.Str();
}

std::vector<SFrontDoorPicture> Pictures()
{
    return {
        // The marks by team (Room66.an, master.an, Team.an) and Difficult.an are the room's, whose
        // folder this is (RoomFramePictureList).
        // The match room's own panels, each of its control's size.
        {"room\\", "mroom_info", uint32_t(kRoomStrip.w), uint32_t(kRoomStrip.h), 0xFFE8F0F8u, 0xFFC8D8E8u},
        {"room\\", "mroom_banner", uint32_t(kBannerW), uint32_t(kSongH), 0xFFF0F4E0u, 0xFFD8E0C0u},
        {"room\\", "mroom_chat_list", uint32_t(kRoomChatW), uint32_t(kChatListH), 0xFF142034u, 0xFF142034u},
        {"room\\", "mroom_send", uint32_t(kSendW), uint32_t(kRoomChatLineH), 0xFFF8E0A0u, 0xFFD8A848u},
    };
}
} // namespace matchroom_starter

const std::vector<std::string>& MatchRoomControlNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const matchroom_starter::SNamed& c : matchroom_starter::Controls())
            out.push_back(c.name);
        return out;
    }();
    return names;
}

std::string MatchRoomLayout()
{
    return matchroom_starter::Layout();
}

const std::vector<SFrontDoorPicture>& MatchRoomPictures()
{
    static const std::vector<SFrontDoorPicture> pictures = matchroom_starter::Pictures();
    return pictures;
}

} // namespace testsupport
