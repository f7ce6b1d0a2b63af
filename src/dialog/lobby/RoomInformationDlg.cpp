/*
 * Shows one room's details and player list, and lets the user enter the room or act on a listed
 * player. Create asks the server once; the answer is kept in a record, and the screen is always
 * filled from that record. Opening the player card makes this dialog give up its control pointers,
 * and Update builds the screen again once the card, and a house dialog that may follow it, have
 * closed. Code that touches controls therefore has to respect m_controlsLost. Wishes to enter,
 * chat or mail are only marked here, for the owner of the dialog to act on.
 */
#include "dialog/lobby/RoomInformationDlg.h"

#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/lists/CtlReportList.h"
#include "dialog/DlgControls.h"
#include "dialog/LevelEmblemCell.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

// The position is the button number that OnPopMenuClick switches on, so texts and cases have to
// stay in the same order.
const char* const CRoomInformationDlg::kPopTexts[kPopButtons] = {"添加好友", "玩家信息", "玩家私聊", "发送短信", "设置阻止"};

// One shared object, made on the first call and returned by reference so that makers can be put
// into it. Update looks up houseInfo there and logs a warning when it is not set.
SRoomInfoDlgLinks& RoomInfoDlgLinks()
{
    static SRoomInfoDlgLinks links;
    return links;
}

namespace {

STexRect FirstFrame(const char* name)
{
    CUIPicMgr* pics = CUIPicMgr::Get();
    return pics ? pics->GetPic(name) : STexRect{};
}

} // namespace

CRoomInformationDlg::CRoomInformationDlg(uint8_t room) : m_room(room)
{
}

CRoomInformationDlg::~CRoomInformationDlg()
{
    // The sub-dialogs go first: the card gives the dialog layer back before this dialog drops it.
    m_houseDlg.reset();
    m_playerDlg.reset();
    // The layer is released only while this dialog still holds it: not if Create never ran, nor
    // after ForgetControls gave the controls up.
    if (m_bCreated && !m_controlsLost)
        ReleaseDialogLayer();
}

void CRoomInformationDlg::Create()
{
    // 4. The sex pictures.
    SetCurrentPackage("Datas\\UI.bin");
    // The pictures are fetched and the question is sent here, outside BuildScreen, because that
    // runs again after each player card while these are needed once.
    m_femalePic = FirstFrame("StateCommunityHall\\RoomInfoFemale.an");
    m_malePic = FirstFrame("StateCommunityHall\\RoomInfoMale.an");
    ResetCurrentPackage();
    BuildScreen();
    // 6.
    CMsg ask(kMsgAsk);
    ask.Write(m_room);
    lobbydlg::Send(ask);
}

void CRoomInformationDlg::BuildScreen()
{
    // 1.
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    // The pop menu has to exist before Pop_Menu and its buttons are looked up further down.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CreatePopMenu(kPopMenu);
    ResetCurrentPackage();
    m_controlsLost = false;
    // 2.
    m_roomName = FindDlgCtl("roomname");
    m_gameMode = FindDlgCtl("gamemode");
    m_gameState = FindDlgCtl("gamestate");
    m_playersNum = FindDlgCtl("playersnum");
    m_audienceNum = FindDlgCtl("audinum");
    m_musicName = FindDlgCtl("musicname");
    m_list = dynamic_cast<CCtlReportList*>(FindDlgCtl("RoomPlayerList"));
    // The handler is added on every build, since the list found now is a new control and not the
    // one bound before.
    if (m_list)
        m_list->m_clickHandlers.Add(MakeDelegate(this, &CRoomInformationDlg::OnPlayerRowMenu));
    else
        lobbydlg::LogWarning("CRoomInformationDlg::Create", "the layout has no player list \"RoomPlayerList\"");
    // 3.
    m_enter = BindClick("enter", MakeDelegate(this, &CRoomInformationDlg::OnButton));
    // These two are not remembered: OnButton only has to tell the enter button from the rest.
    BindClick("close", MakeDelegate(this, &CRoomInformationDlg::OnButton));
    BindClick("cancel", MakeDelegate(this, &CRoomInformationDlg::OnButton));
    // 5. The pop menu waits for a row.
    m_popMenu = FindDlgCtl("Pop_Menu");
    ShowCtl(m_popMenu, false);
    EnableCtl(m_popMenu, false);
    for (int i = 0; i < kPopButtons; ++i) {
        char name[16];
        // Gives Pop_Button0 to Pop_Button4; with the end mark that is 12 of the 16 bytes.
        std::snprintf(name, sizeof name, "Pop_Button%d", i);
        m_popButtons[i] = BindClick(name, MakeDelegate(this, &CRoomInformationDlg::OnPopMenuClick));
        popups::SetText(m_popButtons[i], kPopTexts[i]);
    }
    // False on the first build, as no answer has come yet. On a later build the kept record fills
    // the new controls without another request.
    if (m_filled)
        FillPlayerList();
}

// Drops the pointers without deleting anything, because the controls go with the layer. A pointer
// kept here would later be used after its control is gone, so a new control member needs a line
// here too.
void CRoomInformationDlg::ForgetControls()
{
    m_controlsLost = true;
    m_roomName = m_gameMode = m_gameState = m_playersNum = m_audienceNum = m_musicName = nullptr;
    m_list = nullptr;
    m_enter = m_popMenu = nullptr;
    // The loop variable is a reference to the pointer; a plain copy would leave the array
    // unchanged.
    for (CCtlBase*& button : m_popButtons)
        button = nullptr;
    // The window and its effects go with the layer: this dialog closes at once from now on.
    m_pMainWnd = nullptr;
    m_pOpenFade = m_pCloseFade = nullptr;
    m_pOpenRotate = m_pCloseRotate = nullptr;
    m_pOpenScale = m_pCloseScale = nullptr;
    m_pOpenMove = m_pCloseMove = nullptr;
}

void CRoomInformationDlg::Update()
{
    if (m_houseDlg) {
        m_houseDlg->Run();
        // The pointer is tested again because Run may have led to the dialog being dropped.
        if (m_houseDlg && m_houseDlg->IsClosed())
            m_houseDlg.reset();
    }
    if (m_playerDlg) {
        m_playerDlg->Run();
        if (m_playerDlg && m_playerDlg->IsClosed()) {
            std::string visit;
            // The name is taken out before the card is destroyed, since it is held there.
            if (m_playerDlg->TakeHouseVisitRequest())
                m_playerDlg->GetVisitName(visit);
            m_playerDlg.reset();
            // The house dialog opens in the same pass that drops the card. The test at the end
            // then finds it, and the room screen is not rebuilt between the two.
            if (!visit.empty()) {
                if (RoomInfoDlgLinks().houseInfo)
                    m_houseDlg.reset(RoomInfoDlgLinks().houseInfo(visit.c_str()));
                else
                    lobbydlg::LogWarning("CRoomInformationDlg::Update", "no maker for CMyCohabitHouseInfoDlg");
            }
        }
    }
    // Once the card and the house are gone the room shows again as it was.
    if (m_controlsLost && !m_playerDlg && !m_houseDlg && !IsClosed())
        BuildScreen();
}

void CRoomInformationDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    if (msg->GetID() == kMsgAnswer) {
        // The answer is read from a copy, so the caller's message keeps its own reading position.
        // Clear comes before each reader so that each starts at the beginning of the body.
        CMsg copy = *msg;
        copy.Clear();
        OnRoomInfo(&copy);
    }
    // The sub-dialogs get every message, the room answer included, the card before the house.
    for (IUIDialog* sub : {static_cast<IUIDialog*>(m_playerDlg.get()), m_houseDlg.get()})
        if (sub) {
            msg->Clear();
            sub->OnNetMsg(msg);
        }
}

void CRoomInformationDlg::OnRoomInfo(CMsg* msg)
{
    // A refused answer leaves the record, and with it the room on screen, as it was. While the
    // controls are given up only the record is renewed; BuildScreen shows it later.
    if (!ReadRoomInfo(*msg, m_record))
        return;
    m_filled = true;
    if (!m_controlsLost)
        FillPlayerList();
}

void CRoomInformationDlg::SetLabel(CCtlBase* label, const std::string& text)
{
    popups::SetText(label, text);
}

void CRoomInformationDlg::FillPlayerList()
{
    const SRoomInfoRecord& r = m_record;
    // 1.
    SetLabel(m_roomName, r.secondNameFlag != 0 ? r.secondName : r.name);
    // 2.
    if (const char* state = RoomInfoStateText(r))
        SetLabel(m_gameState, state);
    // 3.
    char count[32];
    // The label shows the announced number, the list only the records kept: with 8 announced the
    // label counts 8 over at most six rows.
    std::snprintf(count, sizeof count, "%d/%d", r.players, r.playerLimit);
    SetLabel(m_playersNum, count);
    std::snprintf(count, sizeof count, "%d/%d", r.audience, r.audienceLimit);
    SetLabel(m_audienceNum, count);
    // 4.
    if (m_list) {
        // Emptied first, since this function runs for every answer and rebuild and would otherwise
        // repeat the players.
        m_list->DeleteAllItems();
        for (int i = 0; i < r.playerCount; ++i) {
            const SRoomInfoPlayer& p = r.playerRecords[i];
            // The name goes in twice: column 0 is the one OnPlayerRowMenu reads back, column 4
            // carries the colour.
            const int row = m_list->InsertItem(p.name, 0);
            if (row < 0)
                continue;
            if (p.sex == 1)
                SetCellPicture(m_list, row, 1, m_malePic);
            else if (p.sex == 0)
                SetCellPicture(m_list, row, 1, m_femalePic);
            // The mark for no level is 65535 and would pass as a high level without the second
            // test: 195 is plain, 196 is high, 65535 is plain.
            const bool high = p.level >= 196 && p.level != SRoomInfoRecord::kNoLevel;
            const auto& columns = m_list->GetColumns();
            // Column 4 exists only with at least five columns; a layout with fewer gets the fixed
            // colour instead of a read past the end.
            const uint32_t colour = high ? kHighLevelColour : columns.size() > 4 ? columns[4].colour : 0xff000000;
            m_list->SetItemText(row, 4, p.name, nullptr, colour);
            SetPlayerLevelIcon(p.level, row, 3, m_list);
        }
    }
    // 5.
    if (const char* mode = RoomInfoModeText(r))
        SetLabel(m_gameMode, mode);
    // 6.
    SetLabel(m_musicName, RoomInfoSongText(r));
}

void CRoomInformationDlg::SetPlayerLevelIcon(uint16_t level, int row, int column, CCtlReportList* list)
{
    ShowLevelEmblem(level, row, column, list);
}

void CRoomInformationDlg::OnPlayerRowMenu(ICtlInput*, int row)
{
    if (!m_list)
        return;
    std::string name;
    if (!m_list->GetItemText(row, 0, name))
        return;
    // The name is kept rather than the row, because a new answer can refill the list while the
    // menu is open.
    m_selectedName = name;
    if (m_popMenu) {
        m_popMenu->MoveToCursor();
        m_popMenu->SetVisible(true);
        m_popMenu->SetEnable(true);
    }
}

void CRoomInformationDlg::OnButton(int, ICtlInput* sender, int)
{
    // The null test matters when the layout has no enter button: a sender without a control would
    // otherwise equal the null pointer and count as enter.
    if (m_enter && CtlFromInput(sender) == m_enter)
        m_enterRequest = 1;
    Close();
}

void CRoomInformationDlg::OnPopMenuClick(int, ICtlInput* sender, int)
{
    CCtlBase* clicked = CtlFromInput(sender);
    int button = -1;
    for (int i = 0; i < kPopButtons; ++i)
        if (clicked && clicked == m_popButtons[i])
            button = i;
    switch (button) {
    case 0:
        if (m_selectedName.empty()) {
            lobbydlg::Notice(1, "请选择邀请对象");
        } else {
            CMsg msg(kMsgAddFriend);
            msg << m_selectedName;
            lobbydlg::Send(msg);
        }
        break;
    case 1:
        if (!m_selectedName.empty() && !m_playerDlg) {
            // ForgetControls follows at once because the card takes over the dialog layer. The
            // test above keeps a second card from replacing an open one.
            m_playerDlg = std::make_unique<CPlayerInformationDlg>(m_selectedName, 1);
            ForgetControls();
        }
        break;
    // The chat wish leaves the dialog open, while the mail wish closes it.
    case 2: m_chatRequest = 1; break;
    case 3:
        m_mailRequest = 1;
        Close();
        break;
    case 4:
        // The callback holds a plain pointer to this dialog, which may close before the question
        // is answered; m_alive goes along with it for that reason.
        lobbydlg::Notice(3, "确定要将该玩家加入黑名单吗？", m_alive, [this](int answer) { OnBlockAnswer(answer); });
        break;
    default: break;
    }
}

void CRoomInformationDlg::OnBlockAnswer(int answer)
{
    // Only answer 1 sends the request; any other leaves the player unblocked.
    if (answer != 1)
        return;
    CMsg msg(kMsgBlacklist);
    msg << m_selectedName;
    lobbydlg::Send(msg);
}

bool CRoomInformationDlg::GetChatRequest(std::string& text)
{
    if (!m_chatRequest)
        return false;
    text = "[" + m_selectedName + "] ";
    // The wish is handed out once: the next call returns false until the menu is used again. The
    // mail wish below is not cleared by reading and can be asked for repeatedly.
    m_chatRequest = 0;
    return true;
}

bool CRoomInformationDlg::GetMailRequest(std::string& name) const
{
    if (!m_mailRequest) {
        name.clear();
        return false;
    }
    name = m_selectedName;
    return true;
}
