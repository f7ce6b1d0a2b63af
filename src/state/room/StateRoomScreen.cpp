// The room screen's controls in the order the screen sets them up: each row's first look,
// texts and colours, and the handlers of this screen. Rows whose handlers belong to features
// not in this client yet (the house scene's clicks, the seat area's hover, motions) set their
// controls only.
#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/effects/EftBase.h"
#include "data/player/AngelBadgeMgr.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "sound/MusicPlayer.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {

using lobbyui::Enable;
using lobbyui::Find;
using lobbyui::Show;

// A control the screen must have: a layout without it gets one log line and the row goes on
// without it (it would otherwise be used through null).
CCtlBase* Need(const char* name)
{
    CCtlBase* c = Find(name);
    if (!c)
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, "CStateRoom::Initialize",
                       ("missing control " + std::string(name)).c_str());
    return c;
}

CCtlBase* NeedF(const char* format, int n)
{
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return Need(name);
}

CCtlBase* FindF(const char* format, int n)
{
    return lobbyui::FindF(format, n);
}

void Shadow(CCtlBase* c, int32_t mode, uint32_t colour)
{
    if (auto* label = dynamic_cast<CCtlLabel*>(c)) {
        label->SetShadowMode(mode);
        label->SetShadowColor(colour);
    }
}

// The button plays its click sound and not its hover sound.
void ClickSound(CCtlBase* c)
{
    if (auto* b = dynamic_cast<CCtlButton*>(c)) {
        b->m_clickSoundOn = 1;
        b->m_hoverSoundOn = 0;
    }
}

void Tip(CCtlBase* c, const char* text)
{
    if (c)
        c->SetTipText(text);
}

void ShowEnable(CCtlBase* c, bool on)
{
    Show(c, on);
    Enable(c, on);
}

void BindClick(CCtlBase* c, CDelegate* d)
{
    if (c)
        c->AddHandler(kOnClick, d);
    else
        delete d;
}

const char* const kVZModes[10] = {"普通单人",   "自由模式",      "同步模式4K", "同步模式8K", "同步4键",
                                  "Crazy11模式4K", "Crazy11模式8K", "伙伴普通",   "伙伴高级",   "家族徽章战"};
const char* const kModes[14] = {"普通模式", "PK模式",   "搭档模式",   "反键模式", "SHOW TIME 模式",
                                "激战模式", "宠舞模式", "星舞模式 (普通)", "激鼓模式", "六键模式",
                                "家族徽章战", "家族徽章战", "宝石对战", "自由模式"};
const char* const kFlowerTips[4] = {
    "关闭：游戏过程中将不会掉落特殊notes。",
    "天使花束：选择后游戏中会掉落天使花束notes，击中后可以在结算时赠送给同局的异性。（赠送成功将扣取费用）。",
    "普通寻宝袋：双击打开有机会得到1把钥匙和1个宝箱",
    "高级寻宝袋：双击打开有机会得到10把钥匙和5个宝箱",
};

} // namespace

void CStateRoom::BindScreen()
{
    CRoomSession* room = CRoomSession::Get();
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const uint8_t special = room ? room->specialMode : 0;
    const bool house = room && room->houseRoom;
    // Rows 1 and 2: the pet motion button, the loud speaker (the chat system drives it).
    Need("Pop_Button");
    if (CCtlBase* speaker = Need("LoudSpeaker"))
        if (special == 3)
            Enable(speaker, false);
    // Row 3: the music title scrolls.
    if (auto* title = dynamic_cast<CCtlLabel*>(Need("MusicName"))) {
        title->SetTextMode(5);
        Shadow(title, 1, 0xff335400u);
    }
    // Row 4: the title shows as the room opens.
    Need("AlphaTran");
    Need("tranwin52");
    if (CSysMusic* music = CSysMusic::Get()) {
        CSysMusic::SBackgroundTrack& track = music->GetBackgroundTrack();
        track.nStartTime = LocalNow();
        track.bStarted = 1;
        track.bAnnounce = 1;
    }
    // Row 5: the seat views and labels; the name labels are the seat name labels too.
    for (int n = 1; n <= 6; ++n)
        NeedF("AvatarView%d", n);
    for (int n = 0; n < kPlayingSeats; ++n) {
        m_seatNameLabels[n] = NeedF("AvatarName%d", n);
        for (const char* f : {"AvatarAngelValue%d", "AvatarAngelXin%d", "AvatarAngel%d", "Friend%d", "FriendValue%d"})
            Show(NeedF(f, n), false);
    }
    m_labelTime = RealNow();
    m_labelPage = 1;
    // Row 6: a special-mode room shows its seat names and angels on the team frames; the marks
    // the last song left on the angel badges are cleared.
    if (special == 3)
        for (int n = 0; n < kPlayingSeats; ++n)
            for (const char* f : {"AvatarName%d", "AvatarAngel%d"})
                if (auto* label = dynamic_cast<CCtlStatic*>(FindF(f, n)))
                    label->SetFrameList(m_teamPics);
    if (CAngelBadgeMgr* badges = CAngelBadgeMgr::Get()) {
        badges->hallReturnMark = 0;
        badges->degreePass = 0;
    }
    // Rows 7 and 8: the interface switch; its display button starts hidden.
    BindClick(Need("uihide"), MakeDelegate(this, &CStateRoom::OnHideUi));
    CCtlBase* display = Need("uidisplay");
    Show(display, false);
    BindClick(display, MakeDelegate(this, &CStateRoom::OnShowUi));
    // Rows 9 and 10: the key window and the mouse areas over the stage.
    if (CCtlBase* shortcut = Need("shortcut")) {
        shortcut->AddHandler(kOnStaticPress, MakeDelegate(this, &CStateRoom::OnHouseSceneClick));
        shortcut->AddHandler(kOnKeyDown, MakeDelegate(this, &CStateRoom::OnRoomKeyDown));
        shortcut->AddHandler(kOnKeyUp, MakeDelegate(this, &CStateRoom::OnRoomKeyUp));
        shortcut->AddHandler(kOnMove, MakeDelegate(this, &CStateRoom::OnSceneMouseMove));
    }
    for (int n = 1; n <= 4; ++n)
        NeedF("win%d", n);
    // Row 11: the note views.
    BindClick(Need("chose"), MakeDelegate(this, &CStateRoom::OnNoteViewButtonClick));
    if (CCtlBase* views = Need("chose_list")) {
        Show(views, false);
        views->AddHandler(kOnChildClick, MakeDelegate(this, &CStateRoom::OnNoteViewSelect));
    }
    Need("CurChose");
    // Row 12: the room labels and the match timer.
    Need("RoomLabel18");
    Need("RoomLabel216");
    Show(Need("wintime"), m_server7 != 0);
    Need("time_minute");
    Need("time_second");
    // Row 13: the item windows.
    Show(Need("winItem"), room && room->gameMode == 5);
    Show(Need("winItemtype"), false);
    // Row 14: the item panel's sales.
    for (const char* n : {"attacktype", "defendtype"})
        Need(n);
    for (const char* n : {"sellattack", "selldefend"})
        BindClick(Need(n), MakeDelegate(this, &CStateRoom::OnItemPanelClick));
    lobbyui::SetText(Need("GB_remain"), "0 G");
    // Rows 15 and 16.
    BindClick(Need("juese"), MakeDelegate(this, &CStateRoom::OnRoleButtonClick));
    BindClick(Need("Itemhide"), MakeDelegate(this, &CStateRoom::OnItemPanelToggle));
    BindClick(Need("Itemshow"), MakeDelegate(this, &CStateRoom::OnItemPanelToggle));
    // Row 17: the auto buttons show the local no-auto flag.
    CCtlBase* automatic = Need("isAuto");
    CCtlBase* manual = Need("notAuto");
    lobbyui::Check(automatic, players && players->m_bAutoItems == 0);
    lobbyui::Check(manual, players && players->m_bAutoItems != 0);
    BindClick(automatic, MakeDelegate(this, &CStateRoom::OnAutoButtonClick));
    BindClick(manual, MakeDelegate(this, &CStateRoom::OnAutoButtonClick));
    // Row 18: the free item panel; price and type labels start empty.
    BindClick(Need("sellfree"), MakeDelegate(this, &CStateRoom::OnItemPanelClick));
    Need("freetype");
    Show(Need("ItemBG"), true);
    Show(Need("ziyouBG"), false);
    for (int n = 0; n < 15; ++n) {
        lobbyui::SetText(NeedF("price%d", n), "");
        CCtlBase* icon = NeedF("type%d", n);
        lobbyui::SetText(icon, "");
        BindClick(icon, MakeDelegate(this, &CStateRoom::OnItemPanelClick));
    }
    // Row 19: the item battle's seat marks.
    for (int n = 0; n < kPlayingSeats; ++n) {
        Show(NeedF("attacker%d", n), false);
        Show(NeedF("defender%d", n), false);
    }
    TakeItemControls();
    m_seatCtls.Take();
    RefreshItemPanel();
    // Row 20: the angel flower panel (optional), not on line kind 8.
    if (CCtlBase* flower = Find("AngleFlowerPanel"))
        Show(flower, !room || room->lineKind != 8);
    // Row 21: the angel flower's information and choices.
    Show(Need("AFinfo"), false);
    for (int n = 0; n < 4; ++n) {
        CCtlBase* pic = NeedF("AFitemPic_%d", n);
        Show(pic, n == 0);
        Tip(pic, kFlowerTips[n]);
    }
    if (CCtlBase* number = Find("AFitemNum")) {
        Show(number, true);
        lobbyui::SetText(number, "1000G");
    }
    for (const char* n : {"AFinfoHide", "AFinfoShow", "AFitemLeft", "AFitemRight", "AFUseLeft", "AFUseRight"})
        Show(Find(n), true);
    BindClick(Find("AFinfoHide"), MakeDelegate(this, &CStateRoom::OnAngelFlowerInfoToggle));
    BindClick(Find("AFinfoShow"), MakeDelegate(this, &CStateRoom::OnAngelFlowerInfoToggle));
    for (const char* n : {"AFitemLeft", "AFitemRight"})
        BindClick(Find(n), MakeDelegate(this, &CStateRoom::OnAngelFlowerKind));
    for (const char* n : {"AFUseLeft", "AFUseRight"})
        BindClick(Find(n), MakeDelegate(this, &CStateRoom::OnAngelFlowerCurrency));
    // Row 22: the choice the session kept, then the angel flower's state from the server.
    RefreshAngelFlower();
    StateNetSend(CMsg(kMsgAngelFlowerState), 1);
    if (room) {
        room->gameplayBytes[0] = 0;
        room->gameplayValues[0] = room->gameplayValues[1] = 0;
    }
    // Row 23: the special-mode timer.
    Show(Need("wintime2"), special == 3);
    Need("time_minute2");
    Need("time_second2");
    // Row 24: the room header.
    if (room) {
        char number[8];
        std::snprintf(number, sizeof number, "%d", int(room->roomNumber));
        const std::pair<const char*, std::string> header[] = {
            {"servername", room->lineName}, {"channelnum", room->channelName}, {"roomid", number}};
        for (const auto& [name, text] : header)
            if (CCtlBase* c = Find(name)) {
                Shadow(c, 2, 0xff1263a1u);
                lobbyui::SetText(c, text);
            }
    }
    // Row 25: the chat's record window.
    for (const char* n : {"chatmode", "friendchatmode", "Familychatmode", "winRecord"})
        Need(n);
    Show(Need("OpenRecord"), true);
    Show(Need("CloseRecord"), false);
    if (CCtlBase* record = Find("RecordChatList")) {
        Show(record, false);
        Shadow(record, 1, 0xff373737u);
    }
    // Row 26: the song panel's labels.
    Need("dancemode1");
    Need("hiteftname");
    for (const char* n : {"songid", "songbpm", "songDifficulty", "song's Bmp", "songname"})
        Shadow(Need(n), 2, 0xffffffffu);
    Need("songspeed");
    // Row 27: the scenes.
    for (int n = 0; n <= 36; ++n)
        NeedF("scene%d", n);
    for (const char* n : {"randomscene", "sc_xingwu", "sc_heibai"})
        Need(n);
    Show(Need("scene_Hunter"), false);
    Show(Need("scene_Space"), false);
    // Row 28: the degree mode window and the angel mode window.
    Need("WinRoomModeDegree");
    if (CCtlBase* degree = Need("LbDegreeMode")) {
        Show(degree, false);
        lobbyui::SetText(degree, "天舞模式");
    }
    Show(Need("NewSign4Degree"), false);
    Show(Need("winAngelDA"), false);
    for (int n = 0; n < 3; ++n)
        Show(NeedF("DAtest%d", n), false);
    for (int n = 0; n < 16; ++n)
        Show(NeedF("DAContent%d", n), false);
    // Row 29: the mode windows and their labels.
    Need("WinRoomModeWyx");
    Need("WinRoomModeVZ");
    Need("WinRoomModePLI");
    auto modeLabel = [](CCtlBase* c, const char* text) {
        Shadow(c, 2, 0xfffffedau);
        lobbyui::SetText(c, text);
    };
    for (int n = 0; n < 10; ++n)
        modeLabel(NeedF("RoomVZMode%d", n), kVZModes[n]);
    modeLabel(Need("RoomPLIMode0"), "Ozmir模式");
    for (int n = 1; n <= 14; ++n) {
        CCtlBase* mode = NeedF("mode%d", n);
        modeLabel(mode, kModes[n - 1]);
        Show(mode, false);
    }
    CCtlBase* hard = Need("mode7_hard");
    modeLabel(hard, "星舞模式（高级）");
    Show(hard, false);
    // Rows 30 and 31: the move-up help.
    Show(Need("ButtonMoveUpHelp"), false);
    Need("tranhelp1");
    Need("tranhelp2");
    // Row 32: the note direction.
    for (const char* n : {"disabble", "Lean", "revdis", "Normal"})
        Show(Need(n), false);
    for (const char* n : {"Lean", "Normal"})
        BindClick(Find(n), MakeDelegate(this, &CStateRoom::OnNoteDirectionClick));
    // Row 33: the hit effects and drum sounds.
    for (int n = 1; n <= 13; ++n)
        Show(NeedF("hiteft%d", n), false);
    for (int n = 0; n <= 24; ++n)
        Show(NeedF("PLIMO_hiteft%d", n), false);
    for (int n = 1; n <= 5; ++n)
        NeedF("drumsound%d", n);
    // Row 34: the team buttons.
    for (const char* n : {"teamA", "teamB", "teamC", "teamFreedom"})
        BindClick(Need(n), MakeDelegate(this, &CStateRoom::OnTeamButton));
    // Row 35: the song's level, speed and effect arrows, the expression button.
    for (const char* n : {"songlevel", "songpre", "songnext", "eftpre", "eftnext", "expression1"})
        Need(n);
    for (const char* n : {"songpre", "songnext"})
        BindClick(Find(n), MakeDelegate(this, &CStateRoom::OnScrollSpeedClick));
    // Row 36: the tool buttons.
    const std::pair<const char*, const char*> tools[] = {
        {"setting", "选项"}, {"RoomPet", "伙伴"}, {"tools", "道具"}, {"invite", "邀请"}};
    for (const auto& [name, tip] : tools) {
        CCtlBase* c = Need(name);
        ClickSound(c);
        Tip(c, tip);
    }
    BindClick(Find("RoomPet"), MakeDelegate(this, &CStateRoom::OpenPetInfoDlg));
    BindClick(Find("tools"), MakeDelegate(this, &CStateRoom::OpenItemDlg));
    CCtlBase* baby = Need("babytest");
    ClickSound(baby);
    ShowEnable(baby, false);
    // Row 37: the room's name. A house room's password is never shown (every room shows its
    // name).
    if (CCtlBase* name = Find("roomname"))
        lobbyui::SetText(name, room ? room->roomName : "");
    // Rows 38 to 40: the closed seats, the click areas and the seat marks.
    for (int n = 0; n < kPlayingSeats; ++n)
        NeedF("close%d", n);
    for (int n = 1; n <= 6; ++n) {
        Find(("AvatarCtl" + std::to_string(n)).c_str());
        Show(FindF("AvatarDatoutie%d", n), false);
    }
    for (int n = 0; n < kPlayingSeats; ++n)
        for (const char* f : {"charready%d", "havepet%d", "master%d", "paduser%d", "lightha%d", "lighthb%d",
                              "lightla%d", "lightlb%d"})
            Show(FindF(f, n), false);
    // Row 41: the chat's first states (the chat system drives them once attached): the input
    // line on, the public list shown, the friends' and the family's lists off.
    Enable(Need("ChatEdit"), true);
    Need("ChatSendButton");
    if (CCtlBase* all = Find("AllChatList")) {
        Show(all, true);
        Shadow(all, 1, 0xff373737u);
    }
    ShowEnable(Find("FriendChatList"), false);
    ShowEnable(Find("FamilyChatList"), false);
    // Row 42: the side buttons.
    for (const char* n : {"WingButton", "BangleButton", "NotesButton", "NotesButtonFlash", "ClosetButton", "help",
                          "roomexchange", "roomangel", "leaveroom", "changeroomname", "CohabitInfos"}) {
        CCtlBase* c = std::string(n) == "NotesButtonFlash" ? Find(n) : Need(n);
        if (std::string(n) != "WingButton" && std::string(n) != "BangleButton" && std::string(n) != "help")
            ClickSound(c);
    }
    Tip(Find("roomexchange"), "奖品兑换");
    Tip(Find("roomangel"), "游乐场");
    Tip(Find("leaveroom"), "返回");
    ShowEnable(Find("NotesButtonFlash"), false);
    ShowEnable(Find("help"), false);
    Show(Find("roomangel"), true);
    CCtlBase* leave = Find("leaveroom");
    m_leaveButton = leave;
    Enable(leave, !m_server7);
    BindClick(leave, MakeDelegate(this, &CStateRoom::LeaveRoom));
    BindClick(Find("ClosetButton"), MakeDelegate(this, &CStateRoom::OpenCabinetDlg));
    Enable(Find("changeroomname"), !room || room->lineKind != 8);
    ShowEnable(Find("CohabitInfos"), house);
    m_furniturePlace = 255;
    // Row 43: the start area.
    Show(Need("cancel_ready"), false);
    for (const char* n : {"cancel_ready", "songselect", "ready", "start"})
        ClickSound(Find(n));
    BindClick(Find("ready"), MakeDelegate(this, &CStateRoom::OnReadyButtonClick));
    BindClick(Find("cancel_ready"), MakeDelegate(this, &CStateRoom::OnReadyButtonClick));
    BindClick(Find("start"), MakeDelegate(this, &CStateRoom::OnStartButtonClick));
    BindRequestControls();
    BindClick(Find("songselect"), MakeDelegate(this, &CStateRoom::OnSongSelectClick));
    BindClick(Find("changeroomname"), MakeDelegate(this, &CStateRoom::OnChangeRoomNameClick));
    BindClick(Find("eftpre"), MakeDelegate(this, &CStateRoom::OnEffectArrowClick));
    BindClick(Find("eftnext"), MakeDelegate(this, &CStateRoom::OnEffectArrowClick));
    // Row 44: an onlooker plays, a playing seat looks.
    const bool playing = room && room->localSeat < kPlayingSeats;
    CCtlBase* look = Need("look");
    CCtlBase* play = Need("play");
    Show(look, playing);
    Show(play, !playing);
    ClickSound(look);
    ClickSound(play);
    // Row 45: the song panel as the room's values stand (song, level picture, mode labels, note
    // view); the team buttons' rule.
    RefreshSongPanel(nullptr);
    ApplyTeamButtonRule();
    // Row 46: the chat window and the transitions; the end of `tranwin12` finishes the leave.
    for (const char* n : {"tranwin11", "tranwin21", "tranwin22", "tranwin31", "tranwin32", "ui_tranwin11",
                          "ui_tranwin12", "ui_tranwin21", "ui_tranwin22", "ui_tranwin31", "ui_tranwin32"})
        Need(n);
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        if (CEftBase* leave = ui->FindEffect("tranwin12"))
            leave->EndList().Add(MakeDelegate(this, &CStateRoom::OnTransitionEnd));
        else
            Need("tranwin12");
    }
    // Rows 47 and 48: the motion choice.
    Show(Need("dongzuoxuanze"), false);
    Show(Need("combo"), false);
    Need("dongzuobody");
    // Row 49: the cheer band, the colour letters and the room badges.
    Need("CheerbandAmount");
    for (int n = 0; n < 12; ++n)
        Show(NeedF("Cheerband%d", n), false);
    Show(Need("colorletter1"), false);
    Show(Need("colorletter2"), false);
    for (const char* n : {"Cairen", "Fmwar", "Friendroom", "LTRoom", "SwMas"})
        Show(Find(n), false);
}

void CStateRoom::OnItemPanelToggle(int, ICtlInput* sender, int)
{
    CCtlBase* hide = Find("Itemhide");
    CCtlBase* show = Find("Itemshow");
    if (hide && sender == static_cast<ICtlInput*>(hide)) {
        Show(Find("winItemtype"), false);
        ShowEnable(hide, false);
        ShowEnable(show, true);
    } else if (show && sender == static_cast<ICtlInput*>(show)) {
        Show(Find("winItemtype"), true);
        ShowEnable(hide, true);
        ShowEnable(show, false);
    }
}

void CStateRoom::OnAngelFlowerInfoToggle(int, ICtlInput* sender, int)
{
    CCtlBase* hide = Find("AFinfoHide");
    const bool hiding = hide && sender == static_cast<ICtlInput*>(hide);
    Show(Find("AFinfo"), !hiding);
    Show(hide, !hiding);
    Show(Find("AFinfoShow"), hiding);
}

void CStateRoom::OnNoticeCloseClick(int, ICtlInput*, int)
{
    Show(Find("NoticeDlg"), false);
}

void CStateRoom::OnSceneMouseMove(ICtlInput*, int x, int y)
{
    // The house scene marks the object under the pointer; the room does not use the result.
    if (!m_stage)
        return;
    int32_t index = -1;
    m_stage->PickMapObject(x, y, &index, true);
}
