/*
 * Builds the match lobby's layouts as XML text and lists the pictures they name. Each layout
 * function fills a LayoutWriter, where Open starts a parent, Leaf adds a child and Close ends the
 * parent, so the order of calls is the nesting. A child's box counts from its parent's corner. The
 * three box functions give screen positions, which the layout turns back into offsets, so a test
 * that reads them follows a moved panel. Picture names used in the layouts have their entries in
 * MatchLobbyPictures, with sizes written out separately there.
 */
#include "support/starter/MatchLobbyStarter.h"

#include "support/files/LayoutAttrs.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/ChatPopMenu.h"
#include "support/starter/LobbyLayout.h"
#include "support/starter/OnePlace.h"

namespace testsupport {

namespace matchlobbystarter {
using layout::Bg;
using layout::Box;
using layout::Text;
using layout::With;

// Gives buttons and check boxes alike the one picture mlobby_button, whatever the size of their
// box; renaming that picture means changing this line and its entry in MatchLobbyPictures.
LayoutAttrs MatchBtn(const LayoutAttrs& attrs)
{
    return layout::Btn(attrs, "mlobby_button");
}

// Appends the plain decimal number without padding, so "gamemode" and 3 give gamemode3. The
// numbers start at 0 here.
std::string MatchName(const char* stem, int n)
{
    return stem + std::to_string(n);
}

// The five room panels the state requires and keeps hidden: one small hidden window each.
void RoomPanel(LayoutWriter& w, int n)
{
    // The number stands at the end of most names but in the middle of some: panel 2 has roomname2,
    // yet room_chk2_l, roomstate2_playing and roomplayer2_5.
    const std::string s = std::to_string(n);
    // The panels are 4 x 4 and 8 apart along the bottom edge: n = 4 gives x = 36, and y = 596 ends
    // exactly at 600. They so take almost no room on the screen.
    w.Open("Window", Box("roompanel" + s, 4 + n * 8, 596, 4, 4));
    for (const char* stem : {"room_chk", "notemptywin", "roomname", "roommusic", "roommusiclevel", "roomnum", "roomuser",
                             "roommaxuser", "password", "room"})
        w.Leaf("Label", Box(stem + s, 0, 0, 1, 1));
    w.Leaf("Label", Box("room_chk" + s + "_l", 0, 0, 1, 1));
    w.Leaf("Label", Box("roomstate" + s + "_waitting", 0, 0, 1, 1));
    w.Leaf("Label", Box("roomstate" + s + "_playing", 0, 0, 1, 1));
    for (int seat = 0; seat < 6; ++seat)
        w.Leaf("Label", Box("roomplayer" + s + "_" + std::to_string(seat), 0, 0, 1, 1));
    w.Close();
    // Added after the Close, so the stage mark is a sibling of the panel, not its child, and its
    // box counts from the screen: 6 above the panel, at the same x.
    w.Leaf("Label", Box(MatchName("Stage", n), 4 + n * 8, 590, 4, 4));
}
} // namespace matchlobbystarter

// This is the whole box of win3, and the picture mlobby_profile has the same 250 x 230.
SMatchLobbyBox MatchLobbyProfileBox()
{
    return {540, 360, 250, 230};
}

// The box of the list itself, not of the panel around it. ListPanel starts at 540, 48 and the list
// stands at 10, 48 inside it, which gives 550, 96 on the screen.
SMatchLobbyBox MatchLobbyUserListBox()
{
    return {550, 96, 230, 250};
}

// Encloses both time labels. TimePanel starts 10 further left and up, at 10, 50, so the minutes
// begin at 20, 60 and the seconds end at x = 170, inside the box's right edge at 180.
SMatchLobbyBox MatchLobbyCountdownBox()
{
    return {20, 60, 160, 40};
}

std::string MatchLobbyLayout()
{
    using namespace matchlobbystarter;
    using layout::Bg;
    using layout::Box;
    using layout::Text;
    using layout::With;
    LayoutWriter w("Screen", {{"name", "QelMatchLobby"}});
    // Top bar: the mode marks, the tools and the way back.
    w.Open("Window", Bg(Box("TopBar", 0, 0, 800, 40), "mlobby_bar"));
    // Both marks of one number share a box, so they cover each other if shown together. The last
    // pair starts at 70 and ends at 86, clear of the partnermode label at 100.
    for (int m = 0; m < 4; ++m) {
        w.Leaf("Label", Bg(Box(MatchName("gamemode", m), 10 + m * 20, 12, 16, 16), "mlobby_mark"));
        w.Leaf("Label", Bg(Box(MatchName("matchgamemode", m), 10 + m * 20, 12, 16, 16), "mlobby_mark"));
    }
    w.Leaf("Label", Text(Box("partnermode", 100, 10, 80, 20), "搭档赛"));
    // Running left edge of the six buttons: 90 wide with a gap of 8, the last starts at 190 + 5 *
    // 98 = 680 and ends at 770. A seventh would start at 778 and leave the 800 wide bar.
    int x = 190;
    const std::pair<const char*, const char*> top[] = {{"SignUp", "赛事查询"}, {"PartnerButton", "搭档"}, {"help", "帮助"},
                                                       {"web1", "公告"},       {"setting", "选项"},     {"returnlubbysel", "返回"}};
    for (const auto& [name, text] : top) {
        w.Leaf("Button", MatchBtn(Text(Box(name, x, 6, 90, 28), text)));
        x += 98;
    }
    w.Close();
    // The countdown to the next match and the bonus.
    const SMatchLobbyBox time = MatchLobbyCountdownBox();
    w.Open("Window", Bg(Box("TimePanel", time.x - 10, time.y - 10, 380, 60), "mlobby_time"));
    w.Leaf("Label", With(Box("time_minute", 10, 10, 70, 40), {{"color", "ffffffff"}}));
    w.Leaf("Label", With(Box("time_second", 90, 10, 70, 40), {{"color", "ffffffff"}}));
    w.Leaf("Label", Text(Box("bonustext", 190, 10, 60, 20), "奖金"));
    w.Leaf("Label", With(Box("bonus", 260, 10, 100, 20), {{"color", "ffffffff"}}));
    w.Close();
    w.Leaf("Label", Box("MusicName", 20, 126, 360, 18));
    // Player lists.
    const SMatchLobbyBox list = MatchLobbyUserListBox();
    w.Open("Window", Bg(Box("ListPanel", list.x - 10, 48, 250, 306), "mlobby_side"));
    const char* tabs[] = {"AllUserButton", "FriendButton", "FamilyButton", "BlacklistButton"};
    const char* tabTexts[] = {"全部", "好友", "家族", "黑名单"};
    // Four tabs of 54 with a gap of 4: the last starts at 184 and ends at 238, inside the panel's
    // 250.
    for (int i = 0; i < 4; ++i)
        w.Leaf("CheckBox", MatchBtn(Text(Box(tabs[i], 10 + i * 58, 20, 54, 26), tabTexts[i])));
    w.Leaf("Label", Bg(Box("FriendNotice", 120, 4, 12, 12), "mlobby_mark"));
    w.Leaf("Button", MatchBtn(Text(Box("AddFriend", 10, 0, 80, 18), "加好友")));
    // The four lists lie on the same spot, one for each tab above.
    for (const char* name : {"AllUserList", "FriendList", "FamilyList", "BlackList"}) {
        w.Open("ReportList", With(Bg(Box(name, 10, list.y - 48, list.w, list.h), "mlobby_list"), {{"height", "20"}}));
        // The count has to agree with the number of Column entries below. Their widths add up to
        // the list's own: 0 + 20 + 34 + 40 + 136 = 230.
        w.Open("Columns", {{"count", "5"}});
        // Column 0 keeps the name for the list (no width); then sex, level, place and name.
        for (const char* width : {"0", "20", "34", "40", "136"})
            w.Leaf("Column", {{"width", width}, {"color", "ffffffff"}});
        w.Close();
        w.Close();
    }
    w.Close();
    // Own profile.
    const SMatchLobbyBox profile = MatchLobbyProfileBox();
    w.Open("Window", Bg(Box("win3", profile.x, profile.y, profile.w, profile.h), "mlobby_profile"));
    // Thirteen labels, 15 apart, run from y = 4 to 199. The progress bar takes its place from the
    // y left over, 201 to 209, so another label pushes it down; the panel ends at 230.
    int y = 4;
    for (const char* name : {"charname", "charlevel", "charscore", "charM", "charG", "charP", "charY", "charrank", "charwinrate",
                             "charduanwei", "charexprate", "charperformance", "VZcharperformance"}) {
        w.Leaf("Label", Box(name, 8, y, 150, 15));
        y += 15;
    }
    w.Leaf("ProgressBar", With(Box("exp_progress", 8, y + 2, 180, 8),
                               {{"forename", "mlobby_exp"}, {"backname", "mlobby_exp_back"}, {"maxrange", "100"}}));
    w.Leaf("Button", MatchBtn(Text(Box("DetailButton", 170, 4, 70, 22), "详细")));
    // Both mail buttons take the same spot, each in a place of its own, so inside it the button
    // stands at 0, 0. The lambda copies name and caption by init capture, because C++17 does not
    // let it capture structured bindings directly.
    for (const auto& [name, caption] : {std::pair{"NotesButton", "邮件"}, {"NotesButtonFlash", "新邮件"}})
        InOwnPlace(w, name, 170, 30, 70, 22, [&, name = name, caption = caption](LayoutWriter& in) { in.Leaf("Button", MatchBtn(Text(Box(name, 0, 0, 70, 22), caption))); });
    w.Leaf("Button", MatchBtn(Text(Box("ItemsButton", 170, 56, 70, 22), "物品")));
    w.Close();
    // Chat.
    w.Open("Window", Bg(Box("win1", 10, 360, 520, 230), "mlobby_chat"));
    // The three chat lists share one box, like the player lists. They end at y = 184, just above
    // the check boxes at 186.
    for (const char* name : {"AllChatList", "FriendChatList", "FamilyChatList"}) {
        w.Open("TextList", Box(name, 6, 4, 508, 180));
        w.Open("ScrollBar", {{"need2bt", "false"}}).Close();
        w.Open("Columns", {{"count", "1"}}).Leaf("Column", {{"width", "490"}}).Close();
        w.Close();
    }
    w.Leaf("EditBox", With(Bg(Box("ChatEdit", 6, 204, 360, 22), "mlobby_edit"), {{"limittext", "60"}, {"color", "ff202020"}}));
    w.Leaf("CheckBox", MatchBtn(Text(Box("chatmode", 6, 186, 50, 16), "大厅")));
    w.Leaf("CheckBox", MatchBtn(Text(Box("friendchatmode", 60, 186, 50, 16), "好友")));
    w.Leaf("CheckBox", MatchBtn(Text(Box("Familychatmode", 114, 186, 50, 16), "家族")));
    w.Leaf("Button", MatchBtn(Text(Box("expression", 370, 204, 40, 22), "表情")));
    // The tip is named by its bare file name, which has to stay the last part of
    // kMatchLobbyTipMember.
    w.Leaf("Button", With(MatchBtn(Text(Box("ChatSendButton", 414, 204, 100, 22), "发送")), {{"tip_xml", "MatchLobbyTip.xml"}}));
    w.Close();
    for (int n = 0; n < 5; ++n)
        RoomPanel(w, n);
    // Drawn under the screen: the first child is drawn last.
    w.Leaf("Window", Bg(Box("MatchLobbyBack", 0, 0, 800, 600), "mlobby_bg"));
    w.Close();
    return w.Str();
}

// Takes only the text out of the lobby's pair; this screen stores it under
// kMatchLobbyPopMenuMember.
std::string MatchLobbyPopMenuLayout()
{
    return ChatPopMenuLayout().second;
}

std::string MatchLobbySpreadMenuLayout()
{
    using namespace matchlobbystarter;
    LayoutWriter w("Screen", {{"name", "SpreadPopMenu"}});
    w.Open("PopMenu", Bg(Box("Pop_SPMenu", 300, 300, 100, 166), "mlobby_menu"));
    const std::pair<const char*, const char*> entries[] = {
        {"PopBtn_Info", "查看信息"},       {"PopBtn_PrivateChat", "悄悄话"}, {"PopBtn_AddFriend", "加为好友"},
        {"PopBtn_DelFriend", "删除好友"},  {"PopBtn_SendMail", "发送邮件"},  {"PopBtn_AddBlacklist", "加入黑名单"},
        {"PopBtn_DelBlacklist", "移出黑名单"}};
    // Seven entries, 23 apart: the last starts at 2 + 6 * 23 = 140 and ends at 162, inside the
    // menu's 166. One more needs a taller menu and a taller mlobby_menu picture.
    int y = 2;
    for (const auto& [name, text] : entries) {
        w.Leaf("Button", MatchBtn(Text(Box(name, 2, y, 96, 22), text)));
        y += 23;
    }
    w.Close();
    return w.Str();
}

std::string MatchLobbyTipLayout()
{
    using namespace matchlobbystarter;
    // The tip is the root element itself, without children. The text area leaves 4 on each side: 4
    // + 152 + 4 = 160 and 4 + 16 + 4 = 24.
    LayoutWriter tip("Tip", With(Box("MatchLobbyTip", 0, 0, 160, 24),
                                 {{"label_x", "4"}, {"label_y", "4"}, {"label_w", "152"}, {"label_h", "16"}}));
    return tip.Str();
}

const std::vector<SFrontDoorPicture>& MatchLobbyPictures()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<SFrontDoorPicture> pictures = [] {
        std::vector<SFrontDoorPicture> out = {
        {"MatchLobby\\", "mlobby_bg", 800, 600, 0xFF201828u, 0xFF403050u},
        {"MatchLobby\\", "mlobby_bar", 800, 40, 0xFF181020u, 0xFF181020u},
        {"MatchLobby\\", "mlobby_side", 250, 306, 0xFF181020u, 0xFF181020u},
        {"MatchLobby\\", "mlobby_chat", 520, 230, 0xFF181020u, 0xFF181020u},
        {"MatchLobby\\", "mlobby_exp_back", 180, 8, 0xFF303030u, 0xFF303030u},
        {"MatchLobby\\", "mlobby_button", 60, 24, 0xFFE08040u, 0xFFB05020u},
        {"MatchLobby\\", "mlobby_edit", 300, 22, 0xFFF4F6FAu, 0xFFDCE2ECu},
        {"MatchLobby\\", "mlobby_time", 380, 60, kMatchLobbyTimeColour, kMatchLobbyTimeColour},
        {"MatchLobby\\", "mlobby_list", 230, 250, kMatchLobbyListColour, kMatchLobbyListColour},
        {"MatchLobby\\", "mlobby_profile", 250, 230, kMatchLobbyProfileColour, kMatchLobbyProfileColour},
        {"MatchLobby\\", "mlobby_mark", 16, 16, 0xFF40E0F0u, 0xFF2090C0u},
        {"MatchLobby\\", "mlobby_exp", 180, 8, 0xFF40F080u, 0xFF40F080u},
        {"MatchLobby\\", "male.an", 12, 12, 0xFF3070F0u, 0xFF3070F0u},
        {"MatchLobby\\", "female.an", 12, 12, 0xFFF04080u, 0xFFF04080u},
        {"MatchLobby\\", "player_male.an", 14, 14, 0xFF3070F0u, 0xFF3070F0u},
        {"MatchLobby\\", "player_female.an", 14, 14, 0xFFF04080u, 0xFFF04080u},
        {"MatchLobby\\", "twt.an", 12, 12, 0xFFF0C020u, 0xFFF0C020u},
        {"MatchLobby\\", "empty.an", 14, 14, 0xFF404040u, 0xFF404040u},
        {"MatchLobby\\", "mlobby_menu", 100, 166, 0xFF283848u, 0xFF283848u},
        {"Item2D_PackUse\\", kMatchLobbyPlateFile, 30, 12, 0xFFE0A020u, 0xFFE0A020u},
        };
        // The chat's pop menu looks its pictures up in this screen's folder.
        for (SFrontDoorPicture picture : ChatPopMenuPictures()) {
            // The loop variable is a copy, so the change of folder leaves the chat menu's own list
            // as it was.
            picture.folder = "MatchLobby\\";
            out.push_back(picture);
        }
        return out;
    }();
    return pictures;
}

const std::vector<std::string>& MatchLobbyFolders()
{
    static const std::vector<std::string> folders = {"MatchLobby\\"};
    return folders;
}

bool WriteMatchLobbyPictures(const std::string& root)
{
    return WritePictureList(root, MatchLobbyPictures());
}

} // namespace testsupport
