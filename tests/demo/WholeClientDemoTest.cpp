// The whole client as a person runs it: the real entry point, the real system root and game
// manager on the starter set, the demo server's own rule file (tools/demo/frontdoor.peer) over
// TLS, and input only as SDL events, the way the window system gives them: the move to a
// control, the press and the release arrive in one frame; text comes through the text-input path;
// keys go down and come up a few frames later. The walk logs in, puts the first avatar
// together, picks a channel other than the first, which leads into the community hall (its
// arrival flight); the dance building opens the hall's lobby view (its reminders closed), where a
// chat line is sent; the lobby view's 娱乐 menu flies to the shop building, whose 进入商城 opens
// the shop; its Escape leads back to the hall; the dance
// building again, the lobby view's 返回 to the hall's overview and its Escape back to the server
// page; the client quits through the window's close and the quit question: Escape keeps the
// client; back at the log-in the same name logs in again (with Enter, and without the new-player
// dialog this time), and the quit question's Enter ends the client. In a room a keyboard player
// sends the emote word from the chat line, and the arrow walks the dancer once the emote is over.
// Nothing is called on the client's objects except to read where it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include <SDL.h>

#include "data/player/FamilyData.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/effects/EftBase.h"
#include "dialog/DlgBase.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "platform/EventPump.h"
#include "platform/Settings.h"
#include "platform/Window.h"
#include "state/StateBase.h"
#include "state/StateMgr.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "state/gameplay/StateGameplay.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobbysel/StateLobbySel.h"
#include "state/myhouse/StateMyHouse.h"
#include "state/room/StateRoom.h"
#include "avatar/RoomAvatar.h"
#include "system/QelGameMgr.h"
#include "system/WindowWnd.h"
#include "support/HangGuard.h"
#include "support/RootTestUi.h"
#include "support/StarterRootTest.h"
#include "support/starter/HallStarter.h"
#include "support/starter/StarterSong.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/ModelNode.h"
#include "system/stage/StageScene.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "ui/QelUIMgr.h"

namespace whole_client_demo_test {

namespace {
// Each step may take this long (ms) in the sanitised build on a loaded machine: a guard against
// a hang, as long as every root test's.
constexpr uint64_t kStepMs = testsupport::kHangGuardMs;

std::vector<std::string> g_boxes;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_boxes.push_back(text);
}

Ctl2D::CCtlBase* Ctl(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? ui->FindRegisteredCtl(name) : nullptr;
}

// Shown, and taking input: every ancestor visible and nothing above it disabled. A control
// made under a layer that is already disabled (a dialog opened while a notice stands) does not
// carry its layer's flag itself, so each ancestor is asked, up to the layer's root.
bool Usable(const char* name) { return testsupport::UiUsable(name); }

// The community hall in its overview, its flight ended and its scene taking clicks.
bool HallOverview();
// The hall's lobby view, its connecting notice gone and its chat line taking input.
bool LobbyView();

int StateId()
{
    CStateMgr* mgr = CStateMgr::Get();
    IState* state = mgr ? mgr->GetCurrentState() : nullptr;
    return state && state->GetPhase() == IState::PHASE_RUNNING ? mgr->GetCurrentStateId() : -1;
}

// The community hall when it is the running state.
CStateCommunityHall* RunningHall()
{
    CStateMgr* mgr = CStateMgr::Get();
    return StateId() == 16 ? dynamic_cast<CStateCommunityHall*>(mgr->GetCurrentState()) : nullptr;
}

bool HallOverview()
{
    CStateCommunityHall* hall = RunningHall();
    CStageScene* scene = hall ? CStateMgr::Get()->GetHallScene() : nullptr;
    // Idle as the hall's own input reads it: no flight and no destination still to reach.
    return hall && hall->hallPlace == -1 && hall->flightState != 1 && CStateCommunityHall::Destination() == 0 && scene &&
           scene->hallPhase == 1;
}

bool LobbyView()
{
    CStateCommunityHall* hall = RunningHall();
    return hall && hall->hallPlace == 4 && hall->flightState != 1;
}

bool AtShopBuilding()
{
    CStateCommunityHall* hall = RunningHall();
    return hall && hall->hallPlace == 3 && hall->flightState != 1 && CStateCommunityHall::Destination() == 0;
}

// The hall at the house building, its flight over and its panel's slide-in done.
bool AtHouseBuilding()
{
    CStateCommunityHall* hall = RunningHall();
    const Ctl2D::CEftBase* in = hall ? CStateCommunityHall::Effect("tranhouse1") : nullptr;
    return hall && hall->hallPlace == 6 && hall->flightState != 1 && CStateCommunityHall::Destination() == 0 &&
           (!in || in->IsFinished()) && Usable("MyHouse");
}

// The own house when it is the running state.
CStateMyHouse* RunningHouse()
{
    CStateMgr* mgr = CStateMgr::Get();
    return StateId() == 15 ? dynamic_cast<CStateMyHouse*>(mgr->GetCurrentState()) : nullptr;
}

std::string NoticeText()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    auto* notice = ui ? dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg()) : nullptr;
    return notice ? notice->GetText() : "";
}

std::string LabelText(const char* name)
{
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(name));
    return label ? label->GetText() : "";
}

bool NoticeOpen()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui && ui->GetNoticeDlg() != nullptr;
}

// The quit question the window's close opens (the state manager keeps it).
bool QuitQuestion()
{
    CStateMgr* mgr = CStateMgr::Get();
    return mgr && mgr->GetDialog(CStateMgr::DLG_QUIT) != nullptr;
}

uint32_t WindowId()
{
    CWindowWnd* wnd = CWindowWnd::Get();
    return wnd && wnd->GetTopWindow() ? wnd->GetTopWindow()->GetId() : 0;
}

// What a person does, as SDL events, each entry in a frame of its own (some frames apart).
class CPerson {
public:
    bool Busy() const { return !m_queue.empty(); }

    // Runs in every frame: pushes the events that are due.
    void Frame()
    {
        if (m_queue.empty())
            return;
        if (m_queue.front().wait > 0) {
            --m_queue.front().wait;
            return;
        }
        if (SDL_GetTicks64() < m_queue.front().until)
            return;
        std::function<void()> run = std::move(m_queue.front().run);
        m_queue.pop_front();
        run();
    }

    void Focus()
    {
        Later(0, [] { WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); });
        Later(10, [] {}); // the window system's activation reaches the input devices
    }
    void CloseWindow() { Later(0, [] { WindowEvent(SDL_WINDOWEVENT_CLOSE); }); }
    // The mouse goes to the middle of the control and the button goes down and up, all between
    // two frames, as a quick click, a tap or a scripted click gives it.
    void Click(const char* name) { Clicks(name, 1); }
    // Two clicks between two frames: a double click.
    void DoubleClick(const std::string& name) { Clicks(name, 2); }
    void Clicks(const std::string& name, int count)
    {
        Later(0, [this, name, count] {
            Ctl2D::CCtlBase* c = Ctl(name.c_str());
            if (!c)
                return;
            Ctl2D::SPointF p{float(c->m_localRect.right - c->m_localRect.left) / 2,
                             float(c->m_localRect.bottom - c->m_localRect.top) / 2};
            c->LocalToScreenPoint(&p);
            MoveTo(int(p.x), int(p.y));
            for (int i = 0; i < count; ++i) {
                Button(SDL_MOUSEBUTTONDOWN);
                Button(SDL_MOUSEBUTTONUP);
            }
        });
        Later(3, [] {});
    }
    // The same at a point of the screen (a building of the hall's scene).
    void ClickAt(int x, int y)
    {
        Later(0, [this, x, y] {
            MoveTo(x, y);
            Button(SDL_MOUSEBUTTONDOWN);
            Button(SDL_MOUSEBUTTONUP);
        });
        Later(3, [] {});
    }
    // Each character as a key going down, its text, and the key coming up.
    void Type(const std::string& text)
    {
        for (char ch : text) {
            const SDL_Keycode key = SDL_Keycode(ch);
            Later(1, [key, ch] {
                Key(SDL_KEYDOWN, key);
                SDL_Event e{};
                e.type = SDL_TEXTINPUT;
                e.text.windowID = WindowId();
                e.text.text[0] = ch;
                SDL_PushEvent(&e);
            });
            Later(1, [key] { Key(SDL_KEYUP, key); });
        }
    }
    // A person looks before acting: nothing happens for this long.
    void Pause(uint64_t ms)
    {
        Later(0, [this, ms] { m_queue.front().until = SDL_GetTicks64() + ms; });
        Later(0, [] {});
    }
    void Press(SDL_Keycode key)
    {
        Later(1, [key] { Key(SDL_KEYDOWN, key); });
        Later(3, [key] { Key(SDL_KEYUP, key); });
        Later(3, [] {});
    }
    // A key held down for `frames` frames.
    void Hold(SDL_Keycode key, int frames)
    {
        Later(1, [key] { Key(SDL_KEYDOWN, key); });
        Later(frames, [key] { Key(SDL_KEYUP, key); });
        Later(3, [] {});
    }

private:
    struct SEntry {
        int wait;
        std::function<void()> run;
        uint64_t until = 0; // and not before this time (ms)
    };
    void Later(int frames, std::function<void()> run) { m_queue.push_back({frames, std::move(run)}); }

    void MoveTo(int x, int y)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = WindowId();
        e.motion.x = x;
        e.motion.y = y;
        e.motion.xrel = x - m_x;
        e.motion.yrel = y - m_y;
        SDL_PushEvent(&e);
        m_x = x;
        m_y = y;
    }
    void Button(uint32_t type)
    {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = WindowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = m_x;
        e.button.y = m_y;
        SDL_PushEvent(&e);
    }
    static void WindowEvent(uint8_t what)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = WindowId();
        e.window.event = what;
        SDL_PushEvent(&e);
    }
public:
    static void Key(uint32_t type, SDL_Keycode key)
    {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = WindowId();
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&e);
    }

private:
    std::deque<SEntry> m_queue;
    int m_x = 0, m_y = 0;
};

// The song state when it is the running state.
CStateGameplay* RunningSong()
{
    CStateMgr* mgr = CStateMgr::Get();
    return StateId() == 10 ? dynamic_cast<CStateGameplay*>(mgr->GetCurrentState()) : nullptr;
}

// A person playing the song with the four-key rooms' keys A, S, W and D (lanes 0 to 3, as the
// options bind them): once a frame, a lane whose first waiting note reaches the judge line
// before the next frame is due (half the last frame's advance ahead) gets its key, which comes
// up in the next frame. Only the notes' places are read of the client.
class CLanePlayer {
public:
    void Frame()
    {
        for (SDL_Keycode key : m_down)
            CPerson::Key(SDL_KEYUP, key);
        m_down.clear();
        CStateGameplay* song = RunningSong();
        CNoteTrack* track = song ? song->GetNoteTrack() : nullptr;
        const CNewNote* note = track ? track->GetNote() : nullptr;
        if (!note)
            return;
        const double position = note->GetPosition();
        const double lead = m_last >= 0 && position > m_last ? std::max(1.0, (position - m_last) / 2) : 1.0;
        m_last = position;
        static const SDL_Keycode kLaneKeys[4] = {SDLK_a, SDLK_s, SDLK_w, SDLK_d};
        for (int lane = 0; lane < 4; ++lane) {
            const auto& queue = note->GetQueue(lane);
            if (queue.empty() || queue.front().Tick() == m_pressed[lane] || queue.front().Tick() - position > lead)
                continue;
            m_pressed[lane] = queue.front().Tick();
            ++presses;
            CPerson::Key(SDL_KEYDOWN, kLaneKeys[lane]);
            m_down.push_back(kLaneKeys[lane]);
        }
    }
    int presses = 0;

private:
    std::vector<SDL_Keycode> m_down;
    int32_t m_pressed[4] = {-1, -1, -1, -1};
    double m_last = -1;
};

// The judged notes of the segment reports (4014: segment, budget, the counts of classes 4, 3,
// 2 and of the misses as u16 each, then the maximum combo as u32), summed over the song; the
// combo is the last report's.
struct SReported {
    int hits = 0, misses = 0;
    uint32_t combo = 0;
};
SReported ReportedJudgements(const std::vector<std::vector<uint8_t>>& reports)
{
    SReported r;
    for (const std::vector<uint8_t>& b : reports) {
        if (b.size() < 20)
            continue;
        auto count = [&b](size_t at) { return int(b[at] | b[at + 1] << 8); };
        r.hits += count(8) + count(10) + count(12);
        r.misses += count(14);
        r.combo = uint32_t(b[16] | b[17] << 8 | b[18] << 16 | uint32_t(b[19]) << 24);
    }
    return r;
}

// One step of the walk: once `ready` holds, `act` gives the person's input.
struct SStep {
    std::string what;
    std::function<bool()> ready;
    std::function<void()> act;
    uint64_t limitMs = kStepMs; // a step that waits out a song waits longer
};

struct SWalk {
    CTestPeer* peer = nullptr;
    std::function<int(uint16_t)> count; // messages of an id the peer has got so far
    std::vector<SStep> steps;
    size_t next = 0;
    uint64_t since = 0;
    std::string failure;
    CPerson person;
    bool ended = false;
};
SWalk* g_walk = nullptr;
const char* const kFrameStep = "CRenderSysD3D::SwapBuffers";
// A public chat line of the hall's lobby view (3011 is the channel lobby's and the room's).
constexpr uint16_t kLobbyLine = 2012;
constexpr const char* kNewMailQuestion = "尊敬的玩家，您的信箱中有新邮件，需要现在查看吗？";

void EndClient()
{
    if (CWindowWnd* wnd = CWindowWnd::Get())
        plat::EventPump::Get().PostMessage(wnd->GetTopWindow(), plat::WM_DESTROY, 0, 0);
}

// The game manager reports each step of its frame: the walk goes on once a frame, at the first
// drawing step, so that input pushed now is read by the next frame's poll as a person's would.
void Drive(CQelGameMgr::EEvent event, const char* name, bool)
{
    if (event != CQelGameMgr::EEvent::Render || std::string(name) != kFrameStep || !g_walk || g_walk->ended)
        return;
    SWalk& w = *g_walk;
    if (w.since == 0)
        w.since = SDL_GetTicks64();
    if (w.person.Busy()) {
        w.person.Frame();
        return;
    }
    // The hall's lobby view asks about unread mail whenever the own items are refreshed while no
    // dialog is open, which may fall before or after a step's click as the frames come: a person
    // answers No and goes on (no step of these walks waits for the question).
    if (NoticeText() == kNewMailQuestion) {
        w.person.Click("Dialog-No");
        return;
    }
    if (w.next >= w.steps.size())
        return; // the last step ends the client itself
    SStep& step = w.steps[w.next];
    if (step.ready()) {
        step.act();
        ++w.next;
        w.since = SDL_GetTicks64();
    } else if (SDL_GetTicks64() - w.since > step.limitMs) {
        w.failure = "not reached in time: " + step.what + " (state " + std::to_string(StateId()) + ", notice \"" +
                    NoticeText() + "\")";
        w.ended = true;
        EndClient();
    }
}

bool Received(uint16_t id)
{
    return g_walk->peer->WaitReceived(id, 0);
}

std::string DemoRules()
{
    std::ifstream file(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The bodies of the messages of one id the peer received, in order.
std::vector<std::vector<uint8_t>> BodiesOf(const CTestPeer& peer, uint16_t id)
{
    std::vector<std::vector<uint8_t>> bodies;
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() == id)
            bodies.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
    return bodies;
}

class WholeClientDemo : public testsupport::CStarterRootTest {
protected:
    WholeClientDemo() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_boxes.clear();
        CStarterRootTest::SetUp();
        std::string error;
        ASSERT_TRUE(LoadPeerScript(DemoRules(), m_peer, error)) << error;
        m_peer.TrustInSettings();
        m_peer.SetLog([this](const std::string& line) {
            std::lock_guard<std::mutex> g(m_peerLogLock);
            m_peerLog += line + "\n";
        });
        m_peer.Start();
        m_walk.peer = &m_peer;
        m_walk.count = [this](uint16_t id) {
            const std::string log = PeerLog(), what = "got message " + std::to_string(id) + " ";
            int n = 0;
            for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1))
                ++n;
            return n;
        };
        g_walk = &m_walk;
        CQelGameMgr::SetObserver(&Drive);
    }
    void TearDown() override
    {
        CQelGameMgr::SetObserver(nullptr);
        g_walk = nullptr;
        m_peer.RequestStop();
        m_peer.WaitDone(5000);
        plat::GetSettings().Erase("net.caFile");
        CStarterRootTest::TearDown();
    }
    void Step(std::string what, std::function<bool()> ready, std::function<void()> act, uint64_t limitMs = kStepMs)
    {
        m_walk.steps.push_back({std::move(what), std::move(ready), std::move(act), limitMs});
    }
    // The first log-in of the run: the window gets the focus, the name and password are typed.
    void StepLogIn(const char* name)
    {
        Step("the log-in screen", [] { return StateId() == 1 && Usable("UserName") && Usable("OK"); },
             [this, name] {
                 CPerson& person = m_walk.person;
                 person.Focus();
                 person.Click("UserName");
                 person.Type(name);
                 person.Click("Password");
                 person.Type("secret");
                 person.Click("OK");
             });
    }
    // The run's first server page shows its help page over everything else: its OK lets the
    // first-login dialogs come.
    void StepServerHelp()
    {
        Step("the server page's help", [] { return Received(2041) && Usable("Pic1") && Usable("ButtonOK"); },
             [this] { m_walk.person.Click("ButtonOK"); });
    }
    // The hall in its overview (after the channel entry's arrival flight or a way back; `atHall`
    // runs then): a click on the dance building opens the lobby view.
    void StepHallToLobbyView(std::function<void()> atHall = {})
    {
        Step("the hall after the channel entry", [] { return HallOverview(); },
             [this, atHall] {
                 if (atHall)
                     atHall();
                 const testsupport::SHallBox dance = testsupport::HallBuildingBox(4);
                 m_walk.person.Pause(300);
                 m_walk.person.ClickAt(dance.x + dance.w / 2, dance.y + dance.h / 2);
             });
        // Each entry of the lobby view opens its reminders (the activity degree dialog): Close.
        Step("the lobby view's reminders", [] { return LobbyView() && !NoticeOpen() && Usable("Close"); },
             [this] { m_walk.person.Click("Close"); });
    }
    // A new player's way to the hall's lobby view: the log-in, the first avatar as offered, the
    // lessons left, the server page's second channel and the hall.
    void StepToLobbyView(const char* name)
    {
        StepToHall(name);
        StepHallToLobbyView();
    }
    // The same way up to the channel entry, which leads into the hall.
    void StepToHall(const char* name)
    {
        StepLogIn(name);
        StepServerHelp();
        Step("the new player's avatar", [] { return Received(2041) && Usable("right0") && Usable("OK"); },
             [this] { m_walk.person.Click("OK"); });
        Step("the lesson offer", [] { return Received(1015) && Usable("Hover0") && Usable("Quit"); },
             [this] { m_walk.person.Click("Quit"); });
        Step("the server page",
             [] { return StateId() == 2 && Received(1015) && Usable("Channel2") && Usable("EnterRoom"); },
             [this] {
                 m_walk.person.Click("Channel2");
                 m_walk.person.Click("EnterRoom");
             });
    }
    // Once `ready` holds the window is closed; in a connected state that asks on the exit
    // screen, whose `ExitGame` ends the client.
    void StepQuitFrom(std::string what, std::function<bool()> ready)
    {
        Step(std::move(what), std::move(ready), [this] {
            m_walk.person.Pause(300);
            m_walk.person.CloseWindow();
        });
        Step("the exit screen", [] { return Usable("ExitGame"); }, [this] { m_walk.person.Click("ExitGame"); });
    }
    // Runs the client through the steps; it ends by itself at the last, and the peer stops.
    void RunWalk()
    {
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(m_walk.failure, "") << "what the server saw:\n" << PeerLog();
        EXPECT_EQ(m_walk.next, m_walk.steps.size());
        EXPECT_TRUE(g_boxes.empty()) << (g_boxes.empty() ? "" : g_boxes.front());
        m_peer.RequestStop();
    }
    int Run()
    {
        const std::string line = "127.0.0.1 " + std::to_string(m_peer.GetPort()) + " 0";
        return QelWinMain(line.c_str(), m_hooks);
    }

    std::string PeerLog()
    {
        std::lock_guard<std::mutex> g(m_peerLogLock);
        return m_peerLog;
    }

    std::mutex m_peerLogLock;
    std::string m_peerLog;
    CTestPeer m_peer;
    SWalk m_walk;
};

} // namespace

TEST_F(WholeClientDemo, LogInToTheHallsLobbyViewChatVisitTheShopAndQuitWithTheKeys)
{
    CPerson& person = m_walk.person;
    StepLogIn("walker");
    StepServerHelp();
    Step("the new player's avatar", [] { return Received(2041) && Usable("right0") && Usable("OK"); },
         [&] { person.Click("right3"); }); // another top
    // As a person does, OK once the dialog shows the new top.
    Step("the new player's other top", [] { return LabelText("Label3") == "赛车装" && Usable("OK"); },
         [&] { person.Click("OK"); });
    // A new player is offered the lessons: 退出 leaves the offer for the server page.
    Step("the lesson offer", [] { return Received(1015) && Usable("Hover0") && Usable("Quit"); },
         [&] { person.Click("Quit"); });
    Step("the server page after the avatar",
         [] {
             auto* sel = CStateMgr::Get() ? dynamic_cast<CStateLobbySel*>(CStateMgr::Get()->GetCurrentState()) : nullptr;
             return StateId() == 2 && Received(1015) && sel && !sel->FirstLogin().GetNewPlayer() && Usable("Channel2") &&
                    Usable("EnterRoom");
         },
         [&] {
             person.Click("Channel2"); // 双倍三线, not the first channel
             person.Click("EnterRoom");
         });
    // The channel clicked is kept in the family data (server, channel, changed); the entry leads
    // into the hall, whose arrival flight ends in its overview; the dance building opens the
    // lobby view.
    std::vector<uint32_t> familyChannel;
    StepHallToLobbyView([&] {
        if (CFamilyData* family = CFamilyData::Get())
            familyChannel = {family->m_lastServerId, family->m_lastChannelId, family->m_channelChanged};
    });
    Step("the chat line", [] { return LobbyView() && !NoticeOpen() && Usable("ChatEdit"); },
         [&] {
             person.Click("ChatEdit");
             person.Type("hello");
             person.Press(SDLK_RETURN);
         });
    // The lobby view's 娱乐 menu: 商城 flies to the shop building, whose 进入商城 opens the shop;
    // its Escape leads back to the hall.
    Step("the lobby view before the shop", [] { return LobbyView() && !NoticeOpen() && Received(kLobbyLine) && Usable("lobbyrank"); },
         [&] {
             person.Click("lobbyrank");
             person.Click("Apply_Pop1");
         });
    // The flight has arrived once the hall stands at the shop building; its buttons then come in.
    Step("the shop building", [] { return AtShopBuilding() && Usable("shop1"); },
         [&] {
             person.Pause(1000);
             person.Click("shop1");
         });
    Step("the shop", [] { return StateId() == 14 && Received(63442); },
         [&] {
             person.Pause(500);
             person.Press(SDLK_ESCAPE);
         });
    StepHallToLobbyView();
    Step("the lobby view after the hall", [] { return LobbyView() && !NoticeOpen() && Usable("returnlubbysel"); },
         [&] { person.Click("returnlubbysel"); });
    // The lobby view's way back leads to the hall's overview; its Escape flies back to the servers.
    Step("the hall from the lobby view", [] { return HallOverview(); },
         [&] {
             person.Pause(500); // as a person looks at the hall before leaving it
             person.Press(SDLK_ESCAPE);
         });
    // Back on the server page the window's close asks whether to quit: Escape keeps the client,
    // Enter ends it.
    Step("the server page again", [] { return StateId() == 2 && Usable("EnterRoom"); }, [&] { person.CloseWindow(); });
    Step("the quit question", [] { return QuitQuestion() && Usable("Dialog-Cancel"); },
         [&] { person.Press(SDLK_ESCAPE); });
    // Back to the log-in: the same name's second log-in of the run has its avatar, so the
    // server page comes without the new-player dialog.
    Step("the quit question answered with Escape", [] { return !QuitQuestion() && StateId() == 2 && Usable("Quit"); },
         [&] { person.Click("Quit"); });
    Step("the log-in screen again", [] { return StateId() == 1 && Usable("UserName") && Usable("OK"); },
         [&] {
             person.Click("UserName");
             person.Type("walker");
             person.Click("Password");
             person.Type("secret");
             person.Press(SDLK_RETURN);
         });
    Step("the server page of the second log-in",
         [] {
             auto* sel = CStateMgr::Get() ? dynamic_cast<CStateLobbySel*>(CStateMgr::Get()->GetCurrentState()) : nullptr;
             return StateId() == 2 && g_walk->count(1000) == 2 && sel && sel->AreChoicesAllowed() &&
                    !sel->FirstLogin().GetNewPlayer() && Usable("EnterRoom");
         },
         [&] { person.CloseWindow(); });
    Step("the quit question again", [] { return QuitQuestion() && Usable("Dialog-OK"); },
         [&] { person.Press(SDLK_RETURN); });

    RunWalk();
    ASSERT_TRUE(m_peer.WaitDone(5000));
    // The channel the player clicked: server 0, channel 2.
    EXPECT_EQ(BodiesOf(m_peer, 1004), (std::vector<std::vector<uint8_t>>{{0, 0, 2, 0}}));
    EXPECT_EQ(familyChannel, (std::vector<uint32_t>{0, 2, 1}));
    // Two log-ins, one avatar: only the first asked for it.
    EXPECT_EQ(BodiesOf(m_peer, 1000).size(), 2u);
    EXPECT_EQ(BodiesOf(m_peer, 1015).size(), 1u);
    // The typed line as the lobby view's public line: its length, then the text.
    EXPECT_EQ(BodiesOf(m_peer, kLobbyLine), (std::vector<std::vector<uint8_t>>{{5, 0, 'h', 'e', 'l', 'l', 'o'}}));
}

// A song from the room: log in, the server page, a channel, the hall and its lobby view; a
// double click on room 1 lets the player in as its host, with 阿杰, who gets ready; `start` sends
// the scroll speed and the start, the answer shows "游戏开始……" and leads to the song, which
// the person plays with the lane keys: the segment reports carry the judged notes and the
// results show them; its results' OK leads back to the room, which is built again with its entry requests; the exit
// screen ends the client.
TEST_F(WholeClientDemo, PlaySongFromTheRoomAndBack)
{
    // The demo's song beside the archives, as the demo's data folder has it.
    ASSERT_TRUE(testsupport::WriteStarterSong(m_cwd.Path()));
    CPerson& person = m_walk.person;
    StepToLobbyView("dancer");
    Step("room 1 in the lobby view's list",
         [] {
             if (!LobbyView() || NoticeOpen())
                 return false;
             for (int n = 0; n < 6; ++n)
                 if (LabelText(("roomname" + std::to_string(n)).c_str()) == "新手乐园" &&
                     Usable(("roomchk" + std::to_string(n)).c_str()))
                     return true;
             return false;
         },
         [&] {
             for (int n = 0; n < 6; ++n)
                 if (LabelText(("roomname" + std::to_string(n)).c_str()) == "新手乐园")
                     person.DoubleClick("roomchk" + std::to_string(n));
         });
    // In the room once its entry is done and 阿杰 is ready.
    Step("the room with its players ready",
         [] {
             const CRoomSession* room = CRoomSession::Get();
             const CPlayerInfo* other = room ? room->seatPlayers[1] : nullptr;
             return StateId() == 6 && Received(56004) && other && other->m_roomReady == 1 && !NoticeOpen() &&
                    Usable("start");
         },
         [&] {
             person.Pause(300);
             person.Click("start");
         });
    std::string startNotice;
    Step("the song's start", [&] {
             if (NoticeText() == "游戏开始……")
                 startNotice = NoticeText();
             return StateId() == 10;
         },
         [] {});
    // The person plays the song with the lane keys; the results show what the client reported.
    CLanePlayer player;
    std::vector<std::string> shown;
    Step("the song's results",
         [&] {
             player.Frame();
             return StateId() == 10 && Received(4016) && Usable("ok") &&
                    (LabelText("nick1") == "新舞者" || LabelText("nick2") == "新舞者");
         },
         [&] {
             const std::string row = LabelText("nick1") == "新舞者" ? "1" : "2";
             for (const char* name : {"perfect", "cool", "bad", "miss", "combo", "score"})
                 shown.push_back(LabelText((name + row).c_str()));
             person.Pause(500);
             person.Click("ok");
         },
         // The whole song is played before its results.
         kStepMs + uint64_t(testsupport::kStarterSongSeconds) * 1000);
    StepQuitFrom("the room after the song",
                 [] { return StateId() == 6 && Received(3013) && g_walk->count(56004) == 2 && Usable("start"); });

    RunWalk();
    ASSERT_TRUE(m_peer.WaitDone(5000));
    EXPECT_EQ(startNotice, "游戏开始……");
    EXPECT_EQ(BodiesOf(m_peer, 4130), (std::vector<std::vector<uint8_t>>{{3}}));
    EXPECT_EQ(BodiesOf(m_peer, 4010), (std::vector<std::vector<uint8_t>>{{0, 0}}));
    // The notes got their keys (a frame that a loaded machine draws late may let a note pass
    // unseen); the keys were judged: the segment reports carry the hits and the combo, and the
    // results show the reported counts (the demo server builds them from the reports: 1000
    // points a class-4 judgement, 500 a class-3 and 100 a class-2 one).
    const std::vector<std::vector<uint8_t>> reports = BodiesOf(m_peer, 4014);
    EXPECT_EQ(reports.size(), testsupport::kStarterSongSegments);
    EXPECT_GE(player.presses, int(testsupport::StarterSongNotes(0)) / 2);
    const SReported reported = ReportedJudgements(reports);
    EXPECT_GE(reported.hits, int(testsupport::StarterSongNotes(0)) / 4);
    EXPECT_EQ(reported.hits + reported.misses, int(testsupport::StarterSongNotes(0)));
    EXPECT_GT(reported.combo, 0u);
    int counts[3] = {};
    int points = 0;
    for (const std::vector<uint8_t>& b : reports)
        for (int k = 0; k < 3 && b.size() >= 16; ++k) {
            counts[k] += b[8 + 2 * k] | b[9 + 2 * k] << 8;
            points += (b[8 + 2 * k] | b[9 + 2 * k] << 8) * (k == 0 ? 1000 : k == 1 ? 500 : 100);
        }
    EXPECT_EQ(shown, (std::vector<std::string>{std::to_string(counts[0]), std::to_string(counts[1]),
                                               std::to_string(counts[2]), std::to_string(reported.misses),
                                               std::to_string(reported.combo), std::to_string(points)}));
    EXPECT_GT(points, 0);
    // The room was built again after the song: its entry requests went out twice (the
    // intimacy list also at the way in).
    for (uint16_t id : {3063, 17012, 4039, 2048, 56004})
        EXPECT_EQ(BodiesOf(m_peer, id).size(), 2u) << id;
    EXPECT_GE(BodiesOf(m_peer, 58003).size(), 2u);
    EXPECT_EQ(PeerLog().find("(no rule)"), std::string::npos) << PeerLog();
}

// The room's own dancer, while the room runs.
CRoomAvatar* OwnRoomDancer()
{
    CStateMgr* mgr = CStateMgr::Get();
    auto* room = StateId() == 6 && mgr ? dynamic_cast<CStateRoom*>(mgr->GetCurrentState()) : nullptr;
    return room ? room->GetLocalActor() : nullptr;
}

// A keyboard player in the room types the emote word "yo" on the chat line and sends it with
// Return: the server grants the emote (3035), the dancer plays it and is free again when its
// clip ends. Return on the empty chat line hands the keys back to the room, and the right arrow
// held for a while then walks the dancer (4033: stand and walk on the press's next frame, stand
// on the release).
TEST_F(WholeClientDemo, EmoteByTheChatWordThenWalkInTheRoom)
{
    CPerson& person = m_walk.person;
    StepToLobbyView("mover");
    Step("the lobby view's chat line", [] { return LobbyView() && !NoticeOpen() && Usable("ChatEdit"); },
         [&] {
             person.Click("ChatEdit");
             person.Type("guest");
             person.Press(SDLK_RETURN);
         });
    Step("the room as a guest",
         [] { return StateId() == 6 && Received(56004) && !NoticeOpen() && Usable("ChatEdit") && OwnRoomDancer(); },
         [&] {
             person.Pause(500);
             person.Click("ChatEdit");
             person.Type("yo");
             person.Press(SDLK_RETURN);
         });
    bool emoted = false;
    Step("the emote granted and over",
         [&] {
             const CRoomAvatar* dancer = OwnRoomDancer();
             if (dancer && dancer->m_bActionRunning)
                 emoted = true;
             return emoted && dancer && !dancer->m_bActionRunning;
         },
         [&] {
             person.Pause(300);
             person.Press(SDLK_RETURN);
             person.Pause(300);
             person.Hold(SDLK_RIGHT, 20);
         });
    StepQuitFrom("the walk", [] { return g_walk->count(4033) >= 3; });

    RunWalk();
    ASSERT_TRUE(m_peer.WaitDone(5000));
    EXPECT_EQ(BodiesOf(m_peer, 3034).size(), 1u);
    const std::vector<std::vector<uint8_t>> walks = BodiesOf(m_peer, 4033);
    ASSERT_GE(walks.size(), 3u);
    // Standing, then walking right, then standing again.
    EXPECT_EQ(walks[0][1], 1);
    EXPECT_EQ(walks[1][0], 3);
    EXPECT_EQ(walks[1][1], 0);
    EXPECT_EQ(walks.back()[1], 1);
}

// The own house (state 15) as a person reaches it: from the hall's overview a click on the house
// building flies there, and its 我的小屋 leads into the house, which stands in scene 50 under its
// camera with the own avatar and the name plate over its head, names the house after the player
// and asks for the player's titles (17008 {name}), the mail headers (6000 {1}), the own record
// (2000), the bag (7017) and the pots (13041 {1}). Escape leads back to the hall, which arrives
// at the house building (code 12) and flies on to its overview; the house building's 我的小屋
// again, and 返回 leads back the same way.
TEST_F(WholeClientDemo, TheHouseBuildingLeadsIntoTheOwnHouseAndBack)
{
    CPerson& person = m_walk.person;
    struct SHouseSeen {
        int previous = -1;
        bool avatar = false, plate = false, camera = false, scene = false;
        std::string plateName, houseName;
        // The peer's message count as 我的小屋 was clicked and as the house was left; the pot
        // queries it had then (the hall asks once as the channel is entered).
        size_t entered = 0, left = 0, pots = 0;
    };
    SHouseSeen seen[2];
    int hallPage[2] = {-1, -1}, hallPrevious[2] = {-1, -1};
    auto enter = [&](SHouseSeen& house) {
        person.Pause(300);
        house.entered = m_peer.ReceivedCount();
        house.pots = m_peer.ReceivedCountOf(CStateMyHouse::kMsgPotStates);
        person.Click("MyHouse");
    };
    // The house once its last entry request has reached the peer and its menu takes clicks.
    auto inHouse = [&](SHouseSeen& house) {
        CStateMyHouse* state = RunningHouse();
        if (!state || m_peer.ReceivedCountOf(CStateMyHouse::kMsgPotStates) <= house.pots || NoticeOpen() || !Usable("houseexit"))
            return false;
        house.previous = CStateMgr::Get()->GetPreviousStateId();
        house.avatar = state->GetOwnAvatar() != nullptr;
        house.plate = state->GetPlate().panel && state->GetPlate().panel->IsVisible();
        house.plateName = state->GetPlate().name ? state->GetPlate().name->GetText() : "";
        house.houseName = LabelText("housename");
        house.camera = CCameraMgr::Get() && state->GetCamera() && CCameraMgr::Get()->GetActiveCamera() == state->GetCamera();
        house.scene = state->GetStage() && state->GetStage()->GetSceneRoot() && state->GetStage()->GetSceneRoot()->GetParent();
        house.left = m_peer.ReceivedCount();
        return true;
    };
    // Back in the hall, which arrives at the house building and flies on to its overview; while
    // the house fades out, the hall's destination it set is noted.
    auto backInHall = [&](int visit) {
        if (CStateMyHouse* house = RunningHouse(); house && house->IsLeaving())
            hallPage[visit] = CStateMgr::Get()->GetHallPage();
        if (!HallOverview())
            return false;
        hallPrevious[visit] = CStateMgr::Get()->GetPreviousStateId();
        return true;
    };
    // A click on the house building of the hall's overview.
    auto toHouseBuilding = [&] {
        const testsupport::SHallBox house = testsupport::HallBuildingBox(6);
        person.Pause(300);
        person.ClickAt(house.x + house.w / 2, house.y + house.h / 2);
    };
    StepToHall("homebody");
    Step("the hall after the channel entry", [] { return HallOverview(); }, toHouseBuilding);
    Step("the house building", [] { return AtHouseBuilding(); }, [&] { enter(seen[0]); });
    Step("the own house", [&] { return inHouse(seen[0]); },
         [&] {
             person.Pause(500);
             person.Press(SDLK_ESCAPE);
         });
    Step("the hall after the house's Escape", [&] { return backInHall(0); }, toHouseBuilding);
    Step("the house building again", [] { return AtHouseBuilding(); }, [&] { enter(seen[1]); });
    Step("the own house again", [&] { return inHouse(seen[1]); },
         [&] {
             person.Pause(500);
             person.Click("houseexit");
         });
    StepQuitFrom("the hall after the house's 返回", [&] { return backInHall(1); });

    RunWalk();
    ASSERT_TRUE(m_peer.WaitDone(5000));
    // The house's entry requests, byte by byte, in their order: the own name (its length, then
    // 新舞者 in GBK), the mail headers' byte, the record and the bag without body, the pots' byte.
    const std::vector<std::pair<uint16_t, std::vector<uint8_t>>> expected = {
        {17008, {0x06, 0x00, 0xD0, 0xC2, 0xCE, 0xE8, 0xD5, 0xDF}}, {6000, {1}}, {2000, {}}, {7017, {}}, {13041, {1}}};
    const std::vector<CMsg>& received = m_peer.GetReceived();
    for (int visit = 0; visit < 2; ++visit) {
        const SHouseSeen& house = seen[visit];
        EXPECT_EQ(house.previous, 16) << visit;
        EXPECT_TRUE(house.avatar) << visit;
        EXPECT_TRUE(house.plate) << visit;
        EXPECT_EQ(house.plateName, "新舞者") << visit;
        EXPECT_EQ(house.houseName, "新舞者的小屋") << visit;
        EXPECT_TRUE(house.camera) << visit;
        EXPECT_TRUE(house.scene) << visit;
        EXPECT_EQ(hallPage[visit], CStateMyHouse::kHallArrivalFromHouse) << visit;
        EXPECT_EQ(hallPrevious[visit], 15) << visit;
        ASSERT_LE(house.entered, house.left);
        ASSERT_LE(house.left, received.size());
        std::vector<std::pair<uint16_t, std::vector<uint8_t>>> asked;
        for (size_t i = house.entered; i < house.left; ++i)
            for (const auto& [id, body] : expected)
                if (received[i].GetID() == id)
                    asked.emplace_back(id, std::vector<uint8_t>(received[i].GetBody(),
                                                                received[i].GetBody() + received[i].GetBodySize()));
        EXPECT_EQ(asked, expected) << visit;
    }
    EXPECT_EQ(PeerLog().find("(no rule)"), std::string::npos) << PeerLog();
}

} // namespace whole_client_demo_test

namespace whole_client_demo_test {

// The own house as the demo walks it: 展开 (OnOpen) unfolds the menu; the left arrow held walks the
// own avatar to the left; 邮件 (mail) opens the mail dialog, which asks for its list (6000 with an
// empty body), and its close button closes it; 衣柜 (yigui) opens the wardrobe, which asks for the
// item list (7000), and 关闭 closes it; 娱乐场所
// (housewedding) and the menu's second item (Apply_Pop1) lead to the hall, which arrives at its
// spot 21 (the shop building).
TEST_F(WholeClientDemo, TheOwnHouseMenuWalksOpensTheMailAndLeavesByThePlaceMenu)
{
    CPerson& person = m_walk.person;
    bool mailSeen = false, wardrobeSeen = false;
    size_t lists = 0;
    int hallPage = -1;
    plat::math::Vector3 before{}, after{};
    size_t pots = 0;
    const char* close = "";
    StepToHall("homebody");
    Step("the hall after the channel entry", [] { return HallOverview(); },
         [&] {
             const testsupport::SHallBox house = testsupport::HallBuildingBox(6);
             person.Pause(300);
             person.ClickAt(house.x + house.w / 2, house.y + house.h / 2);
         });
    Step("the house building", [] { return AtHouseBuilding(); },
         [&] {
             pots = m_peer.ReceivedCountOf(CStateMyHouse::kMsgPotStates);
             person.Pause(300);
             person.Click("MyHouse");
         });
    Step("the own house", [&] {
             return RunningHouse() && m_peer.ReceivedCountOf(CStateMyHouse::kMsgPotStates) > pots && !NoticeOpen() &&
                    Usable("OnOpen");
         },
         [&] {
             person.Pause(500);
             person.Click("OnOpen");
         });
    // The left arrow held: the person's keys have run when the next step looks, so the avatar's
    // place before and after tells the walk.
    Step("the unfolded menu", [] { return Usable("mail") && Usable("OnClose") && !Usable("OnOpen"); },
         [&] {
             if (CStateMyHouse* house = RunningHouse(); house && house->GetOwnAvatar())
                 before = house->GetOwnAvatar()->m_vPos;
             person.Pause(300);
             person.Hold(SDLK_LEFT, 20);
         });
    Step("the walk to the left", [&] {
             CStateMyHouse* house = RunningHouse();
             if (!house || !house->GetOwnAvatar() || house->GetWalkDirection() != -1)
                 return false;
             after = house->GetOwnAvatar()->m_vPos;
             return true;
         },
         [&] {
             person.Pause(300);
             person.Click("mail");
         });
    Step("the mail dialog", [&] {
             CStateMyHouse* house = RunningHouse();
             for (const char* name : {"Close", "Close1", "Close2"})
                 if (Usable(name))
                     close = name;
             mailSeen = PeerLog().find("got message 6000 with body [] (0 bytes)") != std::string::npos;
             return house && house->GetDialog(CStateMyHouse::DLG_MAIL) && mailSeen && *close;
         },
         [&] {
             person.Pause(300);
             person.Click(close);
         });
    Step("the mail dialog closed", [] {
             CStateMyHouse* house = RunningHouse();
             return house && !house->GetDialog(CStateMyHouse::DLG_MAIL) && Usable("yigui");
         },
         [&] {
             lists = m_peer.ReceivedCountOf(7000);
             person.Pause(300);
             person.Click("yigui");
         });
    // 衣柜 (yigui) opens the same wardrobe as the house room, which asks for the item list.
    Step("the wardrobe", [&] {
             CStateMyHouse* house = RunningHouse();
             wardrobeSeen = house && house->GetDialog(CStateMyHouse::DLG_CABINET) && m_peer.ReceivedCountOf(7000) > lists;
             return wardrobeSeen && Usable("close");
         },
         [&] {
             person.Pause(300);
             person.Click("close");
         });
    Step("the wardrobe closed", [] {
             CStateMyHouse* house = RunningHouse();
             return house && !house->GetDialog(CStateMyHouse::DLG_CABINET) && Usable("housewedding");
         },
         [&] { person.Click("housewedding"); });
    Step("the places menu", [] { return Usable("Apply_Pop1"); }, [&] { person.Click("Apply_Pop1"); });
    StepQuitFrom("the hall at its spot 21", [&] {
        if (CStateMyHouse* house = RunningHouse(); house && house->IsLeaving())
            hallPage = CStateMgr::Get()->GetHallPage();
        return AtShopBuilding();
    });

    RunWalk();
    EXPECT_TRUE(mailSeen);
    EXPECT_TRUE(wardrobeSeen);
    EXPECT_LT(after.x, before.x) << "the avatar walked to the left";
    EXPECT_EQ(hallPage, CStateMyHouse::kHallSpot21);
    EXPECT_EQ(PeerLog().find("(no rule)"), std::string::npos) << PeerLog();
}

} // namespace whole_client_demo_test

namespace whole_client_demo_test {

// The shared house as the demo walks it: the house building's 进入同居 (Intohouse) asks to move in
// (13005); the demo server's house (13006) opens the shared house (state 26), which asks for the
// house (13020 through the hall) and its residents (17012) and shows the house's name, its
// district and the chat line; 返回 asks to leave (13022), the server grants it (13023 {0}) and
// the hall comes back at the house building with the house's arrival code.
TEST_F(WholeClientDemo, TheHouseBuildingLeadsIntoTheSharedHouseAndBack)
{
    CPerson& person = m_walk.person;
    std::string houseName;
    bool district = false, chatLine = false;
    int previousAtHall = -1, hallPage = -1;
    size_t residents = 0;
    auto toHouseBuilding = [&] {
        const testsupport::SHallBox house = testsupport::HallBuildingBox(6);
        person.Pause(300);
        person.ClickAt(house.x + house.w / 2, house.y + house.h / 2);
    };
    auto sharedHouse = [] {
        CStateMgr* mgr = CStateMgr::Get();
        return StateId() == 26 ? dynamic_cast<CStateCohabitHouse*>(mgr->GetCurrentState()) : nullptr;
    };
    StepToHall("homebody");
    Step("the hall after the channel entry", [] { return HallOverview(); }, toHouseBuilding);
    Step("the house building", [] { return AtHouseBuilding() && Usable("Intohouse"); },
         [&] {
             residents = m_peer.ReceivedCountOf(CStateCohabitHouse::kMsgHouseResidents);
             person.Pause(300);
             person.Click("Intohouse");
         });
    Step("the shared house",
         [&] {
             CStateCohabitHouse* house = sharedHouse();
             if (!house || m_peer.ReceivedCountOf(CStateCohabitHouse::kMsgHouseResidents) <= residents || NoticeOpen() ||
                 !Usable("houseexit"))
                 return false;
             houseName = LabelText("housename");
             district = testsupport::UiVisible("LabMoonCity");
             chatLine = Usable("ChatEdit");
             return true;
         },
         [&] {
             person.Pause(500);
             person.Click("houseexit");
         });
    StepQuitFrom("the hall after the shared house's 返回", [&] {
        if (CStateCohabitHouse* house = sharedHouse(); house && house->IsLeaving())
            hallPage = CStateMgr::Get()->GetHallPage();
        if (!HallOverview())
            return false;
        previousAtHall = CStateMgr::Get()->GetPreviousStateId();
        return true;
    });

    RunWalk();
    ASSERT_TRUE(m_peer.WaitDone(5000));
    EXPECT_EQ(houseName, "爱的小屋");
    EXPECT_TRUE(district);
    EXPECT_TRUE(chatLine);
    EXPECT_EQ(previousAtHall, 26);
    EXPECT_EQ(hallPage, CStateCohabitHouse::kLeaveHouse);
    EXPECT_GE(m_peer.ReceivedCountOf(13005), 1u);
    EXPECT_GE(m_peer.ReceivedCountOf(13020), 1u);
    EXPECT_EQ(m_peer.ReceivedCountOf(13022), 1u);
}

} // namespace whole_client_demo_test
