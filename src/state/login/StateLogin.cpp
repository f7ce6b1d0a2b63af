/*
 * Carries a log-in attempt from the account boxes to server selection, advanced frame by frame
 * from MainStep. The button or Enter reaches DoLogin, which keeps the password in m_secret and
 * starts connecting; StepConnection sends the request once the connection is ready, then times the
 * answer. OnNetMsg lets an answer through only in the phase that expects it, told by m_requestSent
 * and m_accepted. An accepted log-in starts the fade-out and asks for the scene; that answer sets
 * m_changeRequested, and MainStep changes the state when the fade is done.
 */
#include "state/login/StateLogin.h"

#include <cstring>
#include <new>

#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/edit/EditText.h"
#include "data/catalog/ItemCatalog.h"
#include "data/player/FriendNoticeQueue.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "data/room/RoommatePostList.h"
#include "dialog/DlgControls.h"
#include "dialog/chat/ChatSysMgr.h"
#include "dialog/events/VirusDlg.h"
#include "dialog/login/QuitDlg.h"
#include "dialog/login/SecurityCardDlg.h"
#include "dialog/password/SecurityPassword.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "note/chart/SongListMgr.h"
#include "platform/clock/LocalTime.h"
#include "sound/SoundMgr.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/login/LoginFile.h"
#include "state/login/LoginTexts.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/base/TextCopy.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/SceneMgr.h"
#include "ui/BgSceneMgr.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {
constexpr const char* kSource = ".\\state\\StateLogin";
constexpr uint32_t kEditColour = 0xFF800080;
constexpr int kStateWeb = 17;
constexpr int kWebPageRegister = 0;
constexpr int kEffectAlwaysPlays = 2;

CQelUIMgr* Ui()
{
    return CQelUIMgr::Get();
}

// Kind 0 is used for the waiting notice, kind 1 for the messages that tell the player an attempt
// has failed.
void Notice(int kind, const char* text)
{
    if (CQelUIMgr* ui = Ui()) {
        ui->ShowNotice(kind, 1, 0, 0);
        ui->SetNoticeText(text);
    }
}

void EnableScreen(bool on)
{
    if (CQelUIMgr* ui = Ui())
        ui->EnableScreen(on);
}

// The caller passes its own __LINE__, so the log points at the case that dropped the message and
// not at this helper.
void LogDropped(int line, const char* what)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, line, "CStateLogin::OnNetMsg", what);
}
} // namespace

CStateLogin::CStateLogin()
{
    if (CStateMgr* mgr = CStateMgr::Get())
        mgr->SetPartnerChallenge(false);
    // Stays 0 until OnLoginAck accepts a log-in and stores a non-zero time.
    CStateMgr::KeepAliveTime() = 0;
}

CStateLogin::~CStateLogin()
{
    WipeSecret(m_secret);
    // The next server list asks the security password's question of this log-in.
    CSecurityPassword::Instance()->m_askOnLogin = 1;
    m_quitDlg.reset();
    m_tokenDlg.reset();
    m_matrixDlg.reset();
    m_virusDlg.reset();
    if (CQelUIMgr* ui = Ui())
        ui->CloseDialogScreen();
}

// Gives 0 when there is no clock. The wait timers use 0 for "not started", so code that stores
// this value as a start time replaces 0 with 1.
uint32_t CStateLogin::Now() const
{
    CInstanceMgr* inst = CInstanceMgr::Get();
    ILocalTime* clock = inst ? inst->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

void CStateLogin::LoadPicFolders()
{
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->LoadPics(kPicFolder, 0);
}

void CStateLogin::UnloadPicFolders()
{
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->UnloadPics(kPicFolder);
    m_decoration.Stop();
}

void CStateLogin::Load2DInterface()
{
    CQelUIMgr* ui = Ui();
    if (!ui)
        return;
    // The shop skeletons every avatar show shares; a missing one ends the start.
    Ctl2D::CCtlAvtShow::CreateHierarchy();
    ui->CloseNotice();
    SetCurrentPackage("Datas\\UI.bin");
    ui->LoadScreen(kLayout);
}

void CStateLogin::Initialize()
{
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get()) {
        players->m_dailyTasksChanged = 1;
        players->m_houseTasksPending = 1;
    }
    // So do the roommate posts listed for it.
    if (CRoommatePostList* posts = CRoommatePostList::Get())
        posts->Clear();
    // The chat lines kept since the last login go with it.
    if (CChatSysMgr* chat = CChatSysMgr::Get())
        chat->ClearLists();
    // Every log-in starts with an empty item catalogue, loaded again at the first lobby entry.
    if (CItemCatalog* catalog = CItemCatalog::Get()) {
        // The new object is not kept here: the code relies on the constructor to make it the one
        // that Get() returns. The old catalogue has to be gone first.
        delete catalog;
        new (std::nothrow) CItemCatalog();
    }
    if (CSceneMgr* scene = CSceneMgr::Get())
        scene->ClearScene();
    CQelUIMgr* ui = Ui();
    if (ui) {
        ui->CloseDialogScreen();
        ui->CloseNotice();
        ui->CloseNotice();
    }
    // A connection left from the state before would otherwise be taken by StepConnection for one
    // of this log-in's.
    if (INetHandler* net = StateNetHandler())
        net->Close();
    m_changeRequested = false;
    m_decoration.Play(kDecorationEffect, kEffectAlwaysPlays, 0);

    BindControls();

    CStateMgr* mgr = CStateMgr::Get();
    // Coming back from server selection leaves the music as it is; any other way in, or a missing
    // state manager, asks for a restart.
    if (!mgr || mgr->GetPreviousStateId() != CStateMgr::kStateLobbySel) {
        if (CSoundMgr* sound = CSoundMgr::Get()) {
            sound->SetRestartFlag(true);
            sound->SetMusicOff(false);
        }
    }
    if (ui && ui->IsFading())
        ui->StartFadeIn(kFadeMs);

    // The box is ticked along with the name, because SaveUserName deletes the file after an
    // accepted log-in when the box is clear.
    std::string saved;
    if (loginfile::Load(saved)) {
        if (m_userName)
            m_userName->SetText(saved.c_str());
        if (m_saveId)
            m_saveId->SetCheck(true);
    }
    // Input stays off during the fade-in; MainStep turns it on again in the first frame that is
    // not fading.
    EnableScreen(false);
    m_reEnableInput = true;
    // Names of players who added the last account as a friend are not this log-in's.
    if (CFriendNoticeQueue* friends = CFriendNoticeQueue::Get())
        friends->Clear();
    if (m_userName)
        m_userName->TakeFocus();
    if (CSongListMgr* songs = CSongListMgr::Get())
        songs->LoadServerConfig();
}

void CStateLogin::BindControls()
{
    m_userName = dynamic_cast<CCtlEdit*>(FindDlgCtl("UserName"));
    m_password = dynamic_cast<CCtlEdit*>(FindDlgCtl("Password"));
    m_saveId = dynamic_cast<CCtl3StateButton*>(FindDlgCtl("SaveID"));
    // A control missing from the layout casts to null and is skipped, so the binding needs no
    // check of its own.
    auto clickSound = [](CCtlBase* c) {
        if (auto* b = dynamic_cast<CCtlButton*>(c))
            b->m_clickSoundOn = 1;
    };
    clickSound(BindClick("OK", MakeDelegate(this, &CStateLogin::OnLoginButton)));
    clickSound(BindClick("Quit", MakeDelegate(this, &CStateLogin::OnQuitButton)));
    clickSound(BindClick("register", MakeDelegate(this, &CStateLogin::OnRegisterButton)));
    // The trojan scan; without the scanner library its dialog says that no scan can run.
    clickSound(BindClick("virus", MakeDelegate(this, &CStateLogin::OnVirusButton)));
    // Enter in either box starts an attempt, not just in the password box. The loop needs the
    // pointers looked up above.
    for (CCtlEdit* edit : {m_userName, m_password}) {
        if (!edit)
            continue;
        edit->SetTextColor(kEditColour);
        edit->EnterHandlers().Add(MakeDelegate(this, &CStateLogin::OnPasswordEnter));
    }
    if (auto* ver = dynamic_cast<CCtlLabel*>(FindDlgCtl("ver")))
        ver->SetText("SUPER");
}

void CStateLogin::OnLoginButton(int, ICtlInput*, int)
{
    StartAttempt();
}

void CStateLogin::OnPasswordEnter(ICtlInput*, int)
{
    StartAttempt();
}

// Starts over from any phase, so pressing the button again while connecting abandons the earlier
// attempt. m_requestSent has to be cleared before the old connection is closed for good, or
// StepConnection would report that close as a lost connection.
void CStateLogin::StartAttempt()
{
    m_waitStart = 0;
    m_answerWaitStart = 0;
    m_requestSent = false;
    m_accepted = false;
    if (INetHandler* net = StateNetHandler()) {
        net->Close();
        net->SetLoginPending(0);
    }
    DoLogin();
}

void CStateLogin::DoLogin()
{
    m_account = m_userName ? m_userName->GetText() : "";
    WipeSecret(m_secret);
    m_secret = m_password ? m_password->GetText() : "";
    if (m_account.empty() || m_secret.empty()) {
        WipeSecret(m_secret);
        Notice(1, logintext::kEmpty);
        return;
    }
    CGameOption* options = CGameOption::Get();
    if (options)
        options->SetAccount(m_account.c_str());
    INetHandler* net = StateNetHandler();
    // Stays false without a net handler or options, so that case ends in the same notice as a
    // connect that fails at once.
    bool connecting = false;
    if (net && options) {
        net->SetLoginPending(1);
        connecting = net->Connect(options->GetServerAddress(), options->GetServerPort());
    }
    if (connecting) {
        Notice(0, logintext::kWaiting);
    } else {
        WipeSecret(m_secret);
        Notice(1, logintext::kConnectFailed);
    }
    EnableScreen(false);
}

// The fields go out in the order account, password, major, minor and a zero byte. Both copies of
// the password are wiped afterwards, and the emptied m_secret also tells StepConnection that no
// attempt is waiting for a connection.
void CStateLogin::SendLoginRequest()
{
    CMsg msg(kMsgLogin);
    msg << m_account << m_secret;
    msg.Write(kVersionMajor).Write(kVersionMinor).Write(uint8_t(0));
    StateNetSend(msg, 1);
    msg.Wipe();
    WipeSecret(m_secret);
}

// At most one branch runs a frame. A filled m_secret with no request sent means an attempt is
// still connecting; a sent request means an answer is awaited. The lost connection is tested
// first, so that a dead connection is not timed as a slow answer.
void CStateLogin::StepConnection()
{
    INetHandler* net = StateNetHandler();
    if (!net)
        return;
    if (!net->IsConnected() && m_requestSent) {
        Notice(1, logintext::kConnectionLost);
        net->SetLoginPending(0);
        net->Close();
        m_requestSent = false;
        m_accepted = false;
        m_answerWaitStart = 0;
    } else if (net->IsConnected() && net->IsReady() && !m_requestSent) {
        if (m_secret.empty()) // no attempt of ours is waiting for this connection
            return;
        SendLoginRequest();
        m_requestSent = true;
        // Ends the connect timing for this attempt, so later frames get past the connecting branch
        // to the answer's wait.
        m_waitStart = kNotTimed;
        net->SetLoginPending(0);
    } else if (m_waitStart != kNotTimed && net->IsConnecting()) {
        // Timed from the first frame the client reports connecting, not from the button.
        if (m_waitStart == 0) {
            // With a start of 5000, the frame at 35000 still waits and the one at 35001 gives up.
            // The unsigned difference stays right when the clock wraps past zero.
            m_waitStart = Now();
            if (m_waitStart == 0)
                m_waitStart = 1;
        } else if (Now() - m_waitStart > kConnectTimeoutMs) {
            Notice(1, logintext::kTimeout);
            m_waitStart = 0;
            // Without the wipe the last branch would run in a later frame and replace the timeout
            // notice with the connect failure.
            WipeSecret(m_secret);
            net->SetLoginPending(0);
            net->Close();
        }
    } else if (m_requestSent) {
        StepAnswerWait();
    } else if (!m_requestSent && !m_secret.empty() && !net->IsConnecting() && !net->IsConnected()) {
        // Our attempt ended without a connection (the server refused it, or the host cannot be
        // reached): the same answer as a connect that fails at once, not a wait for the timeout.
        Notice(1, logintext::kConnectFailed);
        m_waitStart = 0;
        WipeSecret(m_secret);
        net->SetLoginPending(0);
        net->Close();
    }
}

void CStateLogin::StepAnswerWait()
{
    // A card question waits for the player, not for the server; the scene answer's wait runs
    // once the accepted answer has come, and ends with the state change it brings.
    if (m_tokenDlg || m_matrixDlg || m_changeRequested) {
        // Clearing the start gives the server the full time again once the card dialog has closed,
        // however long the player took.
        m_answerWaitStart = 0;
        return;
    }
    const uint32_t now = Now();
    if (m_answerWaitStart == 0) {
        m_answerWaitStart = now ? now : 1;
        return;
    }
    if (now - m_answerWaitStart <= kConnectTimeoutMs)
        return;
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_ERROR, kSource, __LINE__, "CStateLogin::StepAnswerWait",
                   m_accepted ? "the server did not answer the scene request; the log-in is given up"
                              : "the server did not answer the log-in request; the log-in is given up");
    // Read before Refuse, which clears m_accepted.
    const bool faded = m_accepted;
    Refuse(logintext::kTimeout);
    // The accepted answer began the fade-out: the screen comes back for the next attempt.
    if (faded) {
        if (CQelUIMgr* ui = Ui())
            ui->StartFadeIn(kFadeMs);
        // MainStep gives the input back once this fade-in has ended.
        m_reEnableInput = true;
    }
}

// Only the first open dialog in slot order runs in a frame, so an open quit dialog holds up the
// card dialogs and the scan behind it. A closed one is released in the same frame, and the next
// gets its turn in the following frame.
void CStateLogin::RunDialogs()
{
    std::unique_ptr<CDlgBase>* slots[] = {&m_quitDlg, &m_tokenDlg, &m_matrixDlg, &m_virusDlg};
    for (std::unique_ptr<CDlgBase>* slot : slots) {
        if (!*slot)
            continue;
        (*slot)->Run();
        if ((*slot)->IsClosed())
            slot->reset();
        return;
    }
}

void CStateLogin::MainStep()
{
    m_decoration.SetTransform({-52, 65, 0}, {-74, 7, 0}, {0.5f, 0.5f, 0.5f});
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayMusicIfIdle(0);
    // Dialogs run before the connection step, so a card dialog closed in this frame no longer
    // holds back the answer's timer in the same frame.
    RunDialogs();
    StepConnection();
    CQelUIMgr* ui = Ui();
    if (m_changeRequested && ui && ui->IsFadeDone()) {
        // Cleared before the change, so that the change is asked for once.
        m_changeRequested = false;
        if (CStateMgr* mgr = CStateMgr::Get())
            mgr->ChangeSceneAndState(m_nextState);
        ui->EnableScreen(false);
    }
    if (m_reEnableInput && ui && !ui->IsFading()) {
        ui->EnableScreen(true);
        m_reEnableInput = false;
    }
}

void CStateLogin::OnVirusButton(int, ICtlInput*, int)
{
    // A dialog that is already open is kept, so a second press does not start it afresh.
    if (!m_virusDlg)
        m_virusDlg = std::make_unique<CVirusDlg>();
}

void CStateLogin::OnQuitButton(int, ICtlInput*, int)
{
    m_quitDlg = std::make_unique<CQuitDlg>();
}

void CStateLogin::OnRegisterButton(int, ICtlInput*, int)
{
    // Only records the target and the page; MainStep makes the change after the fade-out.
    m_nextState = kStateWeb;
    if (CGameOption* options = CGameOption::Get())
        options->SetWebPage(kWebPageRegister);
    m_changeRequested = true;
    if (CQelUIMgr* ui = Ui()) {
        ui->StartFadeOut(kFadeMs);
        ui->EnableScreen(false);
    }
    m_reEnableInput = true;
}

void CStateLogin::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    // A challenge or the scene answer belongs to a log-in in progress; others are stray.
    const bool waiting = m_requestSent && !m_accepted;
    switch (msg->GetID()) {
    case kMsgLoginAck:
        if (waiting)
            OnLoginAck(msg);
        else
            LogDropped(__LINE__, "a log-in answer without a request is dropped");
        break;
    case kMsgTokenAsk:
        if (!waiting) {
            LogDropped(__LINE__, "a token card question without a request is dropped");
            break;
        }
        m_tokenDlg = std::make_unique<CLingPaiDlg>();
        break;
    case kMsgMatrixAsk: {
        if (!waiting) {
            LogDropped(__LINE__, "a matrix card question without a request is dropped");
            break;
        }
        // Filled with zeros first, so whatever the read does not write is still a terminator.
        char cells[CJuZhenKaDlg::kCoordinateSize] = {};
        msg->ReadString(cells, sizeof(cells));
        m_matrixDlg = std::make_unique<CJuZhenKaDlg>(cells);
        break;
    }
    case kMsgSceneVariant:
        // Letting this through earlier would lead to server selection without an accepted log-in,
        // since OnSceneVariant does not check for one.
        if (m_accepted)
            OnSceneVariant(msg);
        else
            LogDropped(__LINE__, "a scene answer before an accepted log-in is dropped");
        break;
    default:
        break;
    }
}

// Puts every phase flag back, so the next attempt starts clean. If m_requestSent stayed set,
// StepConnection would find the closed connection in a later frame and show the lost-connection
// text over this one.
void CStateLogin::Refuse(const char* text)
{
    m_waitStart = 0;
    m_answerWaitStart = 0;
    m_requestSent = false;
    m_accepted = false;
    if (INetHandler* net = StateNetHandler()) {
        net->Close();
        net->SetLoginPending(0);
    }
    Notice(1, text);
}

void CStateLogin::OnLoginAck(CMsg* msg)
{
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get()) {
        players->m_greetingTime = 0;
        players->m_greetingAllowed = 1;
    }
    int32_t result = 0;
    msg->Read(result);
    // Checked before the result is used: it starts at 0, which means accepted, so an answer too
    // short to hold it must not get that far.
    if (msg->HasError()) {
        Refuse(logintext::kRefused);
        return;
    }
    if (result != 0) {
        Refuse(logintext::RefusalText(result));
        return;
    }
    uint16_t major = 0, minor = 0;
    CGameOption::SLoginAnswer answer;
    // The reads follow the order of the fields in the message: versions, two flags, name, gender,
    // security password. A new field has to be read at its own place, or those after it shift.
    msg->Read(major).Read(minor).Read(answer.openOptions).Read(answer.hasAvatar);
    std::string nickname;
    msg->ReadString(nickname);
    msg->Read(answer.gender).Read(answer.securityPassword);
    // An accepted answer too short for its fields, or one without a name to play under, is no
    // log-in.
    if (msg->HasError() || nickname.empty()) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_ERROR, kSource, __LINE__, "CStateLogin::OnLoginAck",
                       msg->HasError() ? "an accepted log-in answer is too short for its fields; refused"
                                       : "an accepted log-in answer carries no name; refused");
        Refuse(logintext::kRefused);
        return;
    }
    // The name comes at any length and the answer's field is a fixed array, so it is cut to fit.
    CopyTextCut(answer.nickname, sizeof(answer.nickname), nickname.c_str());
    if (CGameOption* options = CGameOption::Get())
        options->LoginAnswer() = answer;
    CSecurityPassword::Instance()->m_hasPassword = answer.securityPassword;
    // The major version must match exactly, while the server's minor may be one ahead: with 10 and
    // 215 here, 10.215 and 10.216 pass, 10.214 and 10.217 do not.
    if (major != kVersionMajor || (minor != kVersionMinor && minor != kVersionMinor + 1)) {
        // The connection stays open; the next attempt closes it.
        Notice(1, logintext::kVersionMismatch);
        return;
    }
    // From here OnNetMsg takes the scene answer and drops further log-in answers and card
    // questions.
    m_accepted = true;
    m_answerWaitStart = 0; // the scene answer's wait starts now
    if (CQelUIMgr* ui = Ui())
        ui->StartFadeOut(kFadeMs);
    // The fade-out runs while this request is under way. If no answer comes, StepAnswerWait fades
    // the screen back in.
    StateNetSend(CMsg(kMsgSceneAsk), 0);
    SaveUserName();
    const uint32_t now = Now();
    if (CStateMgr* mgr = CStateMgr::Get())
        mgr->SetLoginTime(now);
    CStateMgr::LastReminderStep() = 0;
    // A clock reading of 0 is stored as 1, to differ from the 0 the constructor sets.
    CStateMgr::KeepAliveTime() = now ? now : 1;
}

// Does not change the state itself: the fade-out may still be running, and MainStep waits for its
// end. An answer without its byte still leads on, as variant starts at 0.
void CStateLogin::OnSceneVariant(CMsg* msg)
{
    uint8_t variant = 0;
    msg->Read(variant);
    if (CRoomSession* room = CRoomSession::Get())
        room->sceneByte = variant;
    m_nextState = CStateMgr::kStateLobbySel;
    m_changeRequested = true;
}

// Reached only after an accepted log-in, so a refused name does not replace the saved one.
// m_account is the name that was sent, whatever the box holds by now. A missing check box counts
// as clear.
void CStateLogin::SaveUserName()
{
    if (m_saveId && m_saveId->GetCheck())
        loginfile::Save(m_account);
    else
        loginfile::Remove();
}
