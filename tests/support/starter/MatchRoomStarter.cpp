#include "support/starter/MatchRoomStarter.h"

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LoginLayouts.h"
#include "support/starter/RoomLayout.h"
#include "support/starter/ScreenEffects.h"

namespace testsupport {

namespace {
using layout::Box;

constexpr const char* kButtonPicture = "room_button";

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
} // namespace

const std::vector<std::string>& MatchRoomControlNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const SNamed& c : Controls())
            out.push_back(c.name);
        return out;
    }();
    return names;
}

std::string MatchRoomLayout()
{
    LayoutWriter w("Screen", {{"name", "QelMatchRoom"}});
    // A grid of cells of 80 x 12, every control its own, as the normal room's screen.
    int i = 0;
    for (const SNamed& c : Controls()) {
        const int x = 2 + (i % 10) * 80, y = 2 + (i / 10) * 12;
        const std::string kind = c.kind;
        if (kind == "Label")
            w.Leaf("Label", layout::With(Box(c.name, x, y, 78, 11), {{"color", "ffffffff"}}));
        else if (kind == "ComboButton")
            w.Leaf(c.kind, layout::Btn(layout::With(Box(c.name, x, y, 78, 11), {{"combonum", "3"}}), kButtonPicture));
        else if (c.name == "ChatSendButton")
            // The loudspeaker tip in the match lobby's tip window.
            w.Leaf(c.kind, layout::With(layout::Btn(Box(c.name, x, y, 78, 11), kButtonPicture), {{"tip_xml", "MatchLobbyTip.xml"}}));
        else
            w.Leaf(c.kind, layout::Btn(Box(c.name, x, y, 78, 11), kButtonPicture));
        ++i;
    }
    w.Leaf("EditBox", layout::With(Box("ChatEdit", 2, 540, 400, 20), {{"limittext", "60"}}));
    // The pet action menu's two rows (the pop menu `Room\motionpop.xml` holds its buttons).
    w.Open("TextList", Box("dongzuobody", 600, 300, 100, 40))
        .Leaf("ScrollBar", {{"need2bt", "false"}})
        .Open("Columns", {{"count", "1"}})
        .Leaf("Column", {{"width", "100"}})
        .Close()
        .Close();
    for (const char* list : {"ChatList", "FriendChatList", "FamilyChatList"}) {
        w.Open("TextList", Box(list, 2, 460, 700, 78))
            .Leaf("ScrollBar", {{"need2bt", "false"}})
            .Open("Columns", {{"count", "1"}})
            .Leaf("Column", {{"width", "700"}})
            .Close()
            .Close();
    }
    // The screen's transitions: the end of `tranwin12` lets the room go.
    WriteScreenEffects(w, Box("win4", 400, 300, 400, 300),
                       {"tranwin11", "tranwin12", "tranwin21", "tranwin22", "tranwin31", "tranwin32", "AlphaTran", "tranwin52"});
    // The background is the band under the stage, as in the normal room: the stage above it stays
    // open, so that the dancers and the labels over their heads show.
    w.Leaf("Window", layout::Bg(Box("MatchRoomBack", 0, kRoomStageBottom, 800, 600 - kRoomStageBottom), "room_bg"));
    return w.Str();
}

const std::vector<SFrontDoorPicture>& MatchRoomPictures()
{
    static const std::vector<SFrontDoorPicture> pictures = {
        {"room\\", "Room66.an", 16, 16, 0xFF40E040u, 0xFF20A020u},
        {"room\\", "master.an", 16, 16, 0xFFE0C040u, 0xFFA08020u},
        {"room\\", "Difficult.an", 16, 16, 0xFFE04040u, 0xFFA02020u},
        {"room\\", "Team.an", 16, 16, 0xFF53C8FFu, 0xFF2080C0u},
    };
    return pictures;
}

} // namespace testsupport
