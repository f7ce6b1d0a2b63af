#include "support/starter/LoginLayouts.h"
#include "support/starter/HouseDialogsStarter.h"
#include "support/starter/VZGameplayLayouts.h"

#include <filesystem>
#include <fstream>

#include "support/files/LayoutAttrs.h"
#include "support/starter/GameplayLayouts.h"
#include "support/files/LayoutWriter.h"
#include "support/starter/LobbyLayout.h"
#include "support/starter/NumberedFaces.h"
#include "support/starter/OnePlace.h"
#include "support/starter/RoomLayout.h"
#include "support/starter/DailyTaskStarter.h"
#include "support/starter/WebStarter.h"
#include "support/starter/EventDialogsLayout.h"
#include "support/starter/HelpDialogsLayout.h"
#include "support/starter/TeachingStarter.h"
#include "support/starter/ShopDlgLayouts.h"
#include "support/starter/ShopLayout.h"
#include "support/starter/MatchLobbyStarter.h"
#include "support/starter/MatchRoomStarter.h"
#include "support/starter/FamilyCenterStarter.h"
#include "support/starter/FamilyShopStarter.h"
#include "support/starter/SuperStarAcademyStarter.h"
#include "support/starter/SuperStarReportsStarter.h"
#include "support/starter/SuperStarScoutStarter.h"
#include "support/starter/SuperStarStudioStarter.h"
#include "support/starter/SuperStarStarter.h"
#include "support/starter/FamilyRoomStarter.h"
#include "support/starter/MerryDlgStarter.h"
#include "support/starter/BabyDlgStarter.h"
#include "support/starter/CertificateDlgStarter.h"
#include "support/starter/LoveTreeStarter.h"
#include "support/starter/MiniGameStarter.h"
#include "support/starter/PlantCareStarter.h"
#include "support/starter/PlantDlgStarter.h"
#include "support/starter/HouseCabinetStarter.h"
#include "support/starter/HouseTvStarter.h"
#include "support/starter/PhotoStickerStarter.h"
#include "support/starter/IntimateFriendStarter.h"
#include "support/starter/HallLobbyLayout.h"
#include "support/starter/HallStarter.h"
#include "support/starter/MyHouseStarter.h"
#include "support/starter/CohabitHouseStarter.h"
#include "support/MadeOnce.h"

namespace testsupport {

namespace {
using layout::Bg;
using layout::Box;
using layout::Text;
using layout::With;

LayoutAttrs NoticeBtn(const LayoutAttrs& attrs, const char* picture = "notice_button")
{
    return layout::Btn(attrs, picture);
}

// Text that reads on the dark panels and frames.
LayoutAttrs Light(const LayoutAttrs& attrs)
{
    return With(attrs, {{"color", "fff0ecf8"}});
}

// A check box whose chosen (pushed) look is its own picture.
LayoutAttrs Chosen(const LayoutAttrs& attrs, const char* picture)
{
    return With(attrs, {{"bgpushed", picture}});
}

// What a dialog button says, by the end of its name ("Dialog-OK", "LingPai-Cancel"): the player
// reads a caption, never the control's name.
std::string DialogCaption(const std::string& name)
{
    static const std::pair<const char*, const char*> captions[] = {
        {"-OK", "确定"},     {"-Cancel", "取消"}, {"-Yes", "是"},     {"-No", "否"},       {"-Open", "打开"},
        {"-Create", "创建"}, {"-Close", "关闭"},  {"-Close1", "关闭"}, {"-Accept", "接受"}, {"-Refuse", "拒绝"},
    };
    for (const auto& [end, caption] : captions) {
        const std::string tail(end);
        if (name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0)
            return caption;
    }
    return name;
}
} // namespace

namespace notice_layout {
// The notice box shows one or two of its buttons (a kind's set): the answer that goes on (确定,
// 是, 打开, 创建, 接受) on the left, the one that backs out (取消, 否, 关闭, 拒绝) on the right. The
// buttons of one side never show together, so each stands in a window of its side's place.
constexpr int kNoticeButtonY = 130, kNoticeLeftX = 70, kNoticeRightX = 170;
const char* const kNoticeLeftButtons[] = {"Dialog-OK", "Dialog-Yes", "Dialog-Open", "Dialog-Create", "Dialog-Accept"};
const char* const kNoticeRightButtons[] = {"Dialog-Cancel", "Dialog-No", "Dialog-Close", "Dialog-Close1", "Dialog-Refuse"};

// What the buttons of the special windows say: each closes its window.
std::string NoticeWindowCaption(const std::string& name)
{
    static const std::pair<const char*, const char*> captions[] = {
        {"closegetbaoxiang", "确定"}, {"Bnt_OK_Upgrate", "确定"}, {"Bnt_OK_Rebate", "确定"}, {"bt_lianjin", "确定"},
        {"BtnClothExpend", "扩充"},   {"BtnItemExpend", "扩充"},
    };
    for (const auto& [button, caption] : captions)
        if (name == button)
            return caption;
    return "关闭";
}
} // namespace notice_layout

std::string NoticeDlgLayout()
{
    using namespace notice_layout;
    LayoutWriter w("Screen", {{"name", "NoticeScreen"}});
    w.Open("WinMainEffect", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("NoticeDlg", 250, 200, 300, 180), "notice_frame"));
    w.Leaf("Label", Light(Box("State-Label", 20, 20, 260, 90)));
    w.Leaf("Label", Box("Button", 0, 0, 1, 1));
    w.Leaf("Label", Box("Button_NULL", 0, 0, 1, 1));
    for (const auto& [buttons, x] : {std::pair{&kNoticeLeftButtons, kNoticeLeftX}, {&kNoticeRightButtons, kNoticeRightX}})
        for (const char* b : *buttons)
            InOwnPlace(w, b, x, kNoticeButtonY, 60, 24,
                       [b = b](LayoutWriter& in) { in.Leaf("Button", NoticeBtn(Text(Box(b, 0, 0, 60, 24), DialogCaption(b)))); });
    w.Close();
    // The special windows, each with its texts and pictures (labels) and its buttons; the
    // wardrobe's and the item bag's offer share one window and show one of its two buttons.
    struct SWindow {
        const char* name;
        std::vector<const char*> labels;
        std::vector<const char*> buttons;
        bool buttonsTakeTurns = false;
    };
    const SWindow windows[] = {
        {"GamingNoticeDlg", {"Gaming-ItemName0", "Gaming-ItemName1", "Gaming-ItemName2", "Gaming-ItemAvt"}, {"Gaming-Close"}},
        {"openbaoxiang", {"title", "BaoxiangShow"}, {"closebaoxiang"}},
        {"awardbaoxiang", {"ItemName", "AwardText", "ItemAward", "aItemName"}, {"closegetbaoxiang", "BtnClose"}},
        {"NewYearFubi", {"FubiItemName", "FubiAwardText", "FubiItemAward"}, {"closefubi"}},
        {"windegree", {"LabelAngel", "LBDegreeType", "degreeAvtShow"}, {"closedegree"}},
        {"winUpgrate", {"LB_Content_Upgrate"}, {"Bnt_OK_Upgrate"}},
        {"winRebate", {"LB_Content_Rebate"}, {"Bnt_OK_Rebate"}},
        {"badgeexchange", {"ExchangeResult", "BadgeExchanged"}, {"closebadgeexchange"}},
        {"ClothAndItemExpend", {"ExpendExplain"}, {"BtnClothExpend", "BtnItemExpend"}, true},
        {"winlianjin", {"text1", "lianjinshow"}, {"bt_lianjin"}},
    };
    for (const SWindow& win : windows) {
        w.Open("Window", Bg(Box(win.name, 250, 200, 300, 180), "notice_frame"));
        int y = 10;
        for (const char* label : win.labels) {
            w.Leaf("Label", Box(label, 10, y, 280, 24));
            y += 28;
        }
        // Buttons from the bottom right corner leftwards; buttons that take turns in one place.
        int x = 230;
        for (const char* button : win.buttons) {
            const std::string caption = NoticeWindowCaption(button);
            if (win.buttonsTakeTurns) {
                InOwnPlace(w, button, x, 140, 60, 24, [&](LayoutWriter& in) {
                    in.Leaf("Button", NoticeBtn(Text(Box(button, 0, 0, 60, 24), caption)));
                });
                continue;
            }
            w.Leaf("Button", NoticeBtn(Text(Box(button, x, 140, 60, 24), caption)));
            x -= 64;
        }
        w.Close();
    }
    w.Leaf("Window", Box("connect_time", 0, 0, 1, 1));
    w.Close();
    return w.Str();
}

std::string LoginLayout()
{
    LayoutWriter w("Screen", {{"name", "QelLogin"}});
    w.Open("Window", Bg(Box("LoginWin", 250, 180, 300, 240), "login_panel"));
    w.Leaf("Label", Light(Text(Box("UserNameText", 20, 30, 70, 24), "帐号")));
    // Framed edit boxes of a middle tone: the log-in types in purple and every box draws a white
    // caret, and both read on it.
    w.Leaf("EditBox", With(Bg(Box("UserName", 100, 30, 170, 24), "login_edit"), {{"limittext", "20"}, {"color", "ff202020"}}));
    w.Leaf("Label", Light(Text(Box("PasswordText", 20, 70, 70, 24), "密码")));
    w.Leaf("EditBox", With(Bg(Box("Password", 100, 70, 170, 24), "login_edit"),
                           {{"limittext", "20"}, {"ispassword", "true"}, {"color", "ff202020"}}));
    w.Leaf("CheckBox", Chosen(NoticeBtn(Text(Box("SaveID", 100, 110, 170, 20), "记住帐号"), "login_check"), "login_check_on"));
    w.Leaf("Button", NoticeBtn(Text(Box("OK", 40, 150, 100, 30), "登录"), "login_button"));
    w.Leaf("Button", NoticeBtn(Text(Box("Quit", 160, 150, 100, 30), "退出"), "login_button"));
    w.Leaf("Button", NoticeBtn(Text(Box("register", 40, 195, 100, 24), "注册"), "login_small"));
    w.Leaf("Button", NoticeBtn(Text(Box("virus", 160, 195, 100, 24), "查毒"), "login_small"));
    w.Leaf("Label", Light(Box("ver", 230, 215, 60, 20)));
    w.Leaf("Label", Box("hudief", 0, 0, 1, 1));
    w.Leaf("Label", Box("hudiel", 0, 0, 1, 1));
    w.Close();
    // Drawn under the screen: the first child is drawn last.
    w.Leaf("Window", Bg(Box("LoginBack", 0, 0, 800, 600), "login_bg"));
    return w.Str();
}

namespace lobbysel_layout {
constexpr int kLobbySelServers = 6, kLobbySelChannels = 9;

const std::vector<std::string>& ServerFaces()
{
    return NumberedFaces("lobbysel_server", kLobbySelServers);
}
const std::vector<std::string>& ChannelFaces()
{
    return NumberedFaces("lobbysel_channel", kLobbySelChannels);
}
} // namespace lobbysel_layout

std::string LobbySelLayout()
{
    using namespace lobbysel_layout;
    LayoutWriter w("Screen", {{"name", "QelLobbySel"}});
    w.Open("Window", Bg(Box("win1", 40, 60, 220, 420), "lobbysel_panel"));
    // The servers' and channels' names are the client's (from the server list): each button has
    // a face of its own, under the name it shows.
    for (int i = 0; i < kLobbySelServers; ++i)
        w.Leaf("CheckBox", Chosen(NoticeBtn(Box("Server" + std::to_string(i), 10, 10 + i * 50, 200, 40),
                                            ServerFaces()[size_t(i)].c_str()),
                                  "lobbysel_button_on"));
    // "page / pages": the two numbers are the client's, the stroke between them the layout's.
    w.Leaf("Label", Light(Box("curServerpage", 10, 320, 40, 20)));
    w.Leaf("Label", Light(Text(Box("ServerPageStroke", 45, 320, 10, 20), "/")));
    w.Leaf("Label", Light(Box("maxServerpage", 60, 320, 40, 20)));
    w.Leaf("Button", NoticeBtn(Text(Box("btServerleft", 110, 320, 40, 20), "<"), "lobbysel_page"));
    w.Leaf("Button", NoticeBtn(Text(Box("btServerright", 160, 320, 40, 20), ">"), "lobbysel_page"));
    w.Close();
    w.Open("Window", Box("win2", 280, 60, 480, 420));
    for (int i = 0; i < kLobbySelChannels; ++i) {
        const std::string n = std::to_string(i);
        w.Leaf("CheckBox", Chosen(NoticeBtn(Box("Channel" + n, 10, 10 + i * 40, 250, 34),
                                            ChannelFaces()[size_t(i)].c_str()),
                                  "lobbysel_channel_on"));
        w.Leaf("ProgressBar", With(Box("exp_progress" + n, 270, 18 + i * 40, 120, 16),
                                   {{"forename", "lobbysel_load"}, {"backname", "lobbysel_load_back"}, {"maxrange", "9"}}));
        // The busy and double-experience marks are captions the client only shows or hides.
        w.Leaf("Label", With(Text(Box("ChannelState" + n, 400, 14 + i * 40, 36, 24), "繁忙"), {{"color", "ffff5050"}}));
        w.Leaf("Label", With(Text(Box("ExpDouble" + n, 440, 14 + i * 40, 36, 24), "双倍"), {{"color", "ffffd040"}}));
    }
    w.Leaf("ScrollBarV", Box("ServerScroll", 455, 10, 16, 350));
    w.Close();
    w.Open("Window", Box("win3", 40, 490, 720, 90));
    w.Leaf("Button", NoticeBtn(Text(Box("EnterRoom", 560, 20, 140, 40), "进入"), "lobbysel_big"));
    w.Leaf("Button", NoticeBtn(Text(Box("Quit", 400, 20, 140, 40), "返回"), "lobbysel_big"));
    w.Leaf("Button", NoticeBtn(Text(Box("NewerTeach", 240, 20, 140, 40), "新手教学"), "lobbysel_big"));
    w.Leaf("CheckBox", Chosen(NoticeBtn(Text(Box("keyboardmode", 10, 10, 100, 30), "键盘"), "lobbysel_mode"), "lobbysel_mode_on"));
    w.Leaf("CheckBox", Chosen(NoticeBtn(Text(Box("blanketmode", 120, 10, 100, 30), "跳舞毯"), "lobbysel_mode"), "lobbysel_mode_on"));
    w.Leaf("Label", Box("keyboardselected", 10, 45, 100, 10));
    w.Leaf("Label", Box("blanketselected", 120, 45, 100, 10));
    w.Close();
    for (const char* n : {"xmas", "normal", "new", "ADhuanan_label", "ADhuabei_label", "ADhuadong_label",
                          "ADheilongjiang_label", "WebPos", "MusicName"})
        w.Leaf("Label", Box(n, 600, 10, 180, 20));
    // Drawn under the screen: the first child is drawn last.
    w.Leaf("Window", Bg(Box("LobbyBack", 0, 0, 800, 600), "lobbysel_bg"));
    w.Close();
    return w.Str();
}

std::string NewPlayerLayout()
{
    LayoutWriter w("Screen", {{"name", "NewPlayerDlg"}});
    w.Open("WinMainEffect", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box("NewPlayerWin", 200, 70, 400, 460), "newplayer_panel"));
    w.Leaf("Label", Light(Box("nick", 20, 12, 180, 24)));
    w.Leaf("AvtShow", Box("Avtar", 20, 44, 180, 340));
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i);
        const int y = 52 + i * 50;
        w.Leaf("Button", NoticeBtn(Text(Box("left" + n, 212, y, 24, 24), "<"), "newplayer_arrow"));
        w.Leaf("Label", Light(Box("Label" + n, 242, y, 110, 24)));
        w.Leaf("Button", NoticeBtn(Text(Box("right" + n, 358, y, 24, 24), ">"), "newplayer_arrow"));
    }
    w.Leaf("Button", NoticeBtn(Text(Box("OK", 150, 404, 100, 36), "确定"), "newplayer_button"));
    w.Close();
    w.Close();
    return w.Str();
}

const std::vector<SFrontDoorPicture>& FrontDoorPictures()
{
    static const std::vector<SFrontDoorPicture> pictures = {
        {"logindlg\\", "notice_frame", 300, 180, 0xFF3A2A6Au, 0xFF1A1238u},
        {"logindlg\\", "notice_button", 60, 24, 0xFFE070A0u, 0xFFA03060u},
        {"logindlg\\", "dialog_edit", 130, 24, 0xFF0E0820u, 0xFF1A1232u},
        {"login\\", "login_bg", 800, 600, 0xFF301850u, 0xFF8040A0u},
        {"login\\", "login_panel", 300, 240, 0xFF201040u, 0xFF402070u},
        {"login\\", "login_button", 100, 30, 0xFFF0A0D0u, 0xFFC05090u},
        // Each picture has the size of the controls that show it; a check box's chosen look is
        // a second, lighter picture.
        {"login\\", "login_small", 100, 24, 0xFFF0A0D0u, 0xFFC05090u},
        {"login\\", "login_edit", 170, 24, 0xFFB8A4D4u, 0xFFA890C8u},
        {"login\\", "login_check", 170, 20, 0xFFD8D0E8u, 0xFFC0B4D8u},
        {"login\\", "login_check_on", 170, 20, 0xFFF8E070u, 0xFFE0B030u},
        {"lobbysel\\", "lobbysel_bg", 800, 600, 0xFF103050u, 0xFF2070A0u},
        {"lobbysel\\", "lobbysel_panel", 220, 420, 0xFF0A2038u, 0xFF184060u},
        {"lobbysel\\", "lobbysel_button_on", 200, 40, 0xFFF8E070u, 0xFFE0B030u},
        {"lobbysel\\", "lobbysel_channel_on", 250, 34, 0xFFF8E070u, 0xFFE0B030u},
        {"lobbysel\\", "lobbysel_page", 40, 20, 0xFF60C0F0u, 0xFF2080C0u},
        {"lobbysel\\", "lobbysel_big", 140, 40, 0xFF60C0F0u, 0xFF2080C0u},
        {"lobbysel\\", "lobbysel_mode", 100, 30, 0xFF60C0F0u, 0xFF2080C0u},
        {"lobbysel\\", "lobbysel_mode_on", 100, 30, 0xFFF8E070u, 0xFFE0B030u},
        {"lobbysel\\", "lobbysel_load", 120, 16, 0xFF60F0A0u, 0xFF30C070u},
        // Light, so that the bar's dark percentage reads where the load has not reached.
        {"lobbysel\\", "lobbysel_load_back", 120, 16, 0xFFC8D4E0u, 0xFFB0C0D0u},
        {"NewPlayerDlg\\", "newplayer_panel", 400, 460, 0xFF402060u, 0xFF201030u},
        {"NewPlayerDlg\\", "newplayer_arrow", 24, 24, 0xFFF0D060u, 0xFFC09020u},
        {"NewPlayerDlg\\", "newplayer_button", 100, 36, 0xFFF0A0D0u, 0xFFC05090u},
    };
    // The server and channel buttons' faces, one each.
    static const std::vector<SFrontDoorPicture> all = [] {
        std::vector<SFrontDoorPicture> out = pictures;
        for (const std::string& face : lobbysel_layout::ServerFaces())
            out.push_back({"lobbysel\\", face.c_str(), 200, 40, 0xFF60C0F0u, 0xFF2080C0u});
        for (const std::string& face : lobbysel_layout::ChannelFaces())
            out.push_back({"lobbysel\\", face.c_str(), 250, 34, 0xFF60C0F0u, 0xFF2080C0u});
        return out;
    }();
    return all;
}

std::vector<uint32_t> FrontDoorPixels(const SFrontDoorPicture& p)
{
    if (p.pixels)
        return p.pixels(p);
    std::vector<uint32_t> pixels(size_t(p.width) * p.height);
    if (p.top == 0 && p.bottom == 0)
        return pixels; // an empty picture: clear, without a frame
    if (p.top == 0) {
        for (uint32_t y = 0; y < p.height; ++y)
            for (uint32_t x = 0; x < p.width; ++x)
                if (x < 2 || y < 2 || x + 2 >= p.width || y + 2 >= p.height)
                    pixels[size_t(y) * p.width + x] = p.bottom;
        return pixels;
    }
    for (uint32_t y = 0; y < p.height; ++y) {
        uint32_t colour = 0xFF000000u;
        for (int shift = 0; shift < 24; shift += 8) {
            const uint32_t a = (p.top >> shift) & 0xFF, b = (p.bottom >> shift) & 0xFF;
            colour |= ((a * (p.height - 1 - y) + b * y) / (p.height > 1 ? p.height - 1 : 1)) << shift;
        }
        for (uint32_t x = 0; x < p.width; ++x) {
            const bool edge = x == 0 || y == 0 || x + 1 == p.width || y + 1 == p.height;
            pixels[size_t(y) * p.width + x] = edge ? 0xFFE0E0E0u : colour;
        }
    }
    return pixels;
}

const std::vector<std::string>& FrontDoorFolders()
{
    static const std::vector<std::string> folders = {
        "login\\", "lobbysel\\", "TeachingDlg\\", "NewPlayerDlg\\", "LobbyselHelp\\", "MerryDlg\\",
        "IntimateFriend\\", "CertificateDlg\\", "GamingDlg\\", "ActDlg\\", "ActiveDegree\\", "StateCommunityHall\\",
        "MiniGame\\", "Partner\\", "EventInquires\\", // AngelBadge\ has the room's badge pictures
    };
    return folders;
}

// A small dialog window: a frame, labels and edit boxes as named, and its buttons.
std::string SmallDialog(const std::string& screen, const std::vector<std::string>& labels,
                        const std::vector<std::string>& edits, const std::vector<std::string>& buttons)
{
    LayoutWriter w("Screen", {{"name", screen}});
    w.Open("WinMainEffect", Box("WinMainEffect", 0, 0, 800, 600));
    w.Open("Window", Bg(Box(screen + "Win", 250, 200, 300, 180), "notice_frame"));
    // The questions the player reads; the other labels are filled by their dialogs.
    static const std::pair<const char*, const char*> texts[] = {
        {"QuitText", "确定要退出游戏吗？"},
        {"LingPaiText", "令牌密码"},
    };
    int y = 16;
    for (const std::string& label : labels) {
        LayoutAttrs attrs = Light(Box(label, 16, y, edits.empty() ? 268 : 120, 24));
        for (const auto& [name, text] : texts)
            if (label == name)
                attrs = Text(attrs, text);
        w.Leaf("Label", attrs);
        y += 30;
    }
    y = 16;
    for (const std::string& edit : edits) {
        // Framed and dark, with white typed text and the white caret.
        w.Leaf("EditBox", With(Bg(Box(edit, 150, y, 130, 24), "dialog_edit"), {{"limittext", "16"}, {"color", "ffffffff"}}));
        y += 30;
    }
    int x = 30;
    for (const std::string& button : buttons) {
        w.Leaf("Button", NoticeBtn(Text(Box(button, x, 140, 60, 24), DialogCaption(button))));
        x += 80;
    }
    w.Close();
    w.Close();
    return w.Str();
}

std::string SuperCallLayout()
{
    LayoutWriter w("Screen", {{"name", "SuperCall"}});
    // The frame picture's size: the notice box's.
    w.Open("Window", Bg(Box("SuperCallDlg", 10, 60, 300, 180), "notice_frame"));
    for (const char* stem : {"CallBack", "SuperCallBack"})
        for (int n = 1; n <= 6; ++n)
            w.Leaf("Label", Box(stem + std::to_string(n), 0, 0, 300, 180));
    w.Leaf("Label", Light(Box("MessageTitle", 10, 8, 216, 20)));
    w.Leaf("Label", Light(Box("MessageListRed", 10, 36, 280, 130)));
    w.Leaf("Label", Light(Box("MessageListBlue", 10, 36, 280, 130)));
    // One close button shows, in the caller's team colour: each in a window of the same place.
    for (const char* close : {"CloseRed", "CloseBlue"}) {
        w.Open("Window", Box(std::string(close) + "Place", 234, 6, 60, 24));
        w.Leaf("Button", NoticeBtn(Text(Box(close, 0, 0, 60, 24), "关闭")));
        w.Close();
    }
    w.Close();
    return w.Str();
}

static std::vector<std::pair<std::string, std::string>> MakeLoginScreenLayouts()
{
    std::vector<std::pair<std::string, std::string>> layouts = {
        {"logindlg\\LingPaiDlg.xml", SmallDialog("LingPai", {"LingPaiText"}, {"EditLingPai"}, {"LingPai-OK", "LingPai-Cancel"})},
        {"logindlg\\JuZhenKaDlg.xml", SmallDialog("JuZhenKa", {"LabelJuZhenKa0", "LabelJuZhenKa1", "LabelJuZhenKa2"},
                                                   {"EditJuZhenKa0", "EditJuZhenKa1", "EditJuZhenKa2"},
                                                   {"JuZhenKa-OK", "JuZhenKa-Cancel"})},
        {"SuperCallDlg\\SuperCallDlg.xml", SuperCallLayout()},
        {"logindlg\\QiutDlg.xml", SmallDialog("Quit", {"QuitText"}, {}, {"Dialog-OK", "Dialog-Cancel"})},
        {"logindlg\\FangChenMiDlg.xml", SmallDialog("FangChenMi", {"FangChenMi-Label"}, {}, {"FangChenMi-OK"})},
        {"logindlg\\NoticeDlg.xml", NoticeDlgLayout()},
        {"Login\\QelLogin.xml", LoginLayout()},
        {"LobbySel\\QelLobbySel.xml", LobbySelLayout()},
        {"Lobby\\QelLobby.xml", LobbyLayout()},
        {"NewPlayerDlg\\NewPlayerDlg.xml", NewPlayerLayout()},
    };
    // The song screens follow the front door so that a started client can play.
    for (auto& layout : GameplayScreenLayouts())
        layouts.push_back(std::move(layout));
    for (auto& window : GameplayGiftWindows())
        layouts.push_back(std::move(window));
    layouts.push_back(GameplayChatPopMenu());
    // The second play style's song screens.
    for (auto& layout : VZGameplayLayouts())
        layouts.push_back(std::move(layout));
    for (auto& layout : RoomLayouts())
        layouts.push_back(std::move(layout));
    for (auto& layout : EventDialogLayouts())
        layouts.push_back(std::move(layout));
    for (auto& layout : DailyTaskLayouts())
        layouts.push_back(std::move(layout));
    layouts.emplace_back(kStateWebLayoutMember, StateWebLayout());
    layouts.emplace_back(kStateWebPopMenuMember, StateWebPopMenuLayout());
    for (auto& layout : HelpDialogLayouts())
        layouts.push_back(std::move(layout));
    for (auto& layout : TeachingLayouts())
        layouts.push_back(std::move(layout));
    layouts.emplace_back(kShopLayoutMember, ShopScreenLayout());
    layouts.emplace_back(kShopPopMenuMember, ShopPopMenuLayout());
    for (const auto& layout : ShopDlgLayouts())
        layouts.push_back(layout);
    layouts.emplace_back(kMatchLobbyLayoutMember, MatchLobbyLayout());
    layouts.emplace_back(kMatchLobbyPopMenuMember, MatchLobbyPopMenuLayout());
    layouts.emplace_back(kMatchLobbySpreadMenuMember, MatchLobbySpreadMenuLayout());
    layouts.emplace_back(kMatchLobbyTipMember, MatchLobbyTipLayout());
    // The match room.
    layouts.emplace_back(kMatchRoomLayoutMember, MatchRoomLayout());
    // The family centre.
    layouts.emplace_back(kFamilyCenterLayoutMember, FamilyCenterLayout());
    layouts.emplace_back(kFamilyCenterPopMenuMember, FamilyCenterPopMenuLayout());
    layouts.emplace_back(kFamilyShopLayoutMember, FamilyShopLayout());
    // The star agency.
    layouts.emplace_back(kSuperStarLayoutMember, SuperStarLayout());
    layouts.emplace_back(kSuperStarApproveMember, SuperStarApproveLayout());
    layouts.emplace_back(kSuperStarHelpMember, SuperStarHelpLayout());
    for (auto& layout : AcademyLayouts())
        layouts.push_back(std::move(layout));
    // The research room and the recording studio.
    for (auto& layout : StudioLayouts())
        layouts.push_back(std::move(layout));
    // The talent scout and the star record.
    for (auto& layout : ScoutLayouts())
        layouts.push_back(std::move(layout));
    // The day report, the rankings and the customers.
    for (auto& layout : SuperStarReportLayouts())
        layouts.push_back(std::move(layout));
    layouts.emplace_back(kFamilyNickNameLayoutMember, FamilyNickNameLayout());
    // The family room.
    for (auto& layout : FamilyRoomLayouts())
        layouts.push_back(std::move(layout));
    // The community hall.
    layouts.emplace_back(kHallLayoutMember, HallLayout());
    layouts.emplace_back(kHallSpreadMenuMember, HallSpreadMenuLayout());
    // The own house.
    layouts.emplace_back(kMyHouseLayoutMember, MyHouseLayout());
    layouts.emplace_back(kMyHousePlantMenuMember, MyHousePlantMenuLayout());
    // The shared house; its chat's menu is the same as on the song screen.
    layouts.emplace_back(kCohabitHouseLayoutMember, CohabitHouseLayout());
    layouts.emplace_back(kCohabitHouseChatMenuMember, GameplayChatPopMenu().second);
    layouts.emplace_back(kCohabitHousePlayerMenuMember, RoomPlayerMenuLayout("mh_button"));
    // The hall's lovers dialog and its pop menus.
    for (auto& layout : MerryDlgLayouts())
        layouts.push_back(std::move(layout));
    // The lover registration certificate.
    layouts.push_back(CertificateDlgLayout());
    // The shared house's information and house style dialogs.
    layouts.emplace_back(kHouseInfoLayoutMember, HouseInfoDlgLayout());
    layouts.emplace_back(kCohabitationLayoutMember, CohabitationDlgLayout());
    // The hall's close-friend dialog.
    layouts.push_back(IntimateFriendLayout());
    // The couple's baby dialog and love tree.
    layouts.emplace_back(kBabyDlgLayoutMember, BabyInfoDlgLayout());
    layouts.emplace_back(kLoveTreeLayoutMember, LoveTreeLayout());
    // The garden's plant panel, in the shared house and in the own house.
    layouts.emplace_back(kPlantDlgLayoutMember, PlantDlgLayout(false));
    layouts.emplace_back(kMyHousePlantDlgLayoutMember, PlantDlgLayout(true));
    // Its care panel, care results, harvest and reward draw, in both houses.
    for (auto& layout : PlantCareLayouts())
        layouts.push_back(std::move(layout));
    // The house wardrobe and its slot pop menu.
    layouts.emplace_back(kHouseCabinetLayoutMember, HouseCabinetLayout());
    layouts.emplace_back(kHouseCabinetPopMenuMember, HouseCabinetPopMenuLayout());
    // The garden's plant and worm mini-games.
    for (auto& layout : MiniGameLayouts())
        layouts.push_back(std::move(layout));
    layouts.emplace_back(kAvtDepartLayoutMember, AvtDepartLayout());
    // The house TV and record player.
    layouts.emplace_back(kHouseTvLayoutMember, HouseTvLayout());
    layouts.emplace_back(kHousePlayerLayoutMember, HousePlayerLayout());
    // The shared house's photo-sticker booth.
    layouts.emplace_back(kPhotoStickerLayoutMember, PhotoStickerLayout());
    return layouts;
}

std::vector<std::pair<std::string, std::string>> LoginScreenLayouts()
{
    return MadeOnce<MakeLoginScreenLayouts>();
}

void WriteLoginLayouts(const std::string& folder)
{
    for (const auto& [member, text] : LoginScreenLayouts()) {
        std::string path = folder + "/Datas/UI/" + member;
        for (char& c : path)
            if (c == '\\')
                c = '/';
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
}

} // namespace testsupport
