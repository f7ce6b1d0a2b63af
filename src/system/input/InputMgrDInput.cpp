#include "system/input/InputMgrDInput.h"

#include <algorithm>
#include <mutex>
#include <system_error>

#include "platform/EventGroup.h"
#include "platform/EventPump.h"
#include "platform/clock/LocalTime.h"
#include "platform/input/Input.h"
#include "system/InstanceMgr.h"
#include "system/input/KeyMap.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"

namespace {

// Guards the raw queue between the input thread and the main thread's drain.
std::mutex g_queueLock;

constexpr const char* kSource = "system\\InputMgrDInput";
constexpr int kQuit = 0, kKeyboard = 1, kDanceRug = 2;
constexpr uint32_t kItems = 32;

void LogError(int line, const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_ERROR, kSource, line, function, text);
}

bool Acquired(plat::input::Result r) { return r == plat::input::Result::Ok; }

} // namespace

CInputMgrDInput::CInputMgrDInput()
{
    m_vRawQueue.reserve(kItems);
    m_vDrain.reserve(kItems);
}

CInputMgrDInput::~CInputMgrDInput() { Shutdown(); }

uint32_t CInputMgrDInput::LocalTime() const
{
    CInstanceMgr* inst = CInstanceMgr::Get();
    if (inst && inst->GetLocalTime())
        return inst->GetLocalTime()->GetTime();
    return plat::input::NowMs();
}

void CInputMgrDInput::SetScreenSize(int width, int height)
{
    m_nScreenWidth = std::max(0, width);
    m_nScreenHeight = std::max(0, height);
}

uint32_t CInputMgrDInput::DanceRugCode(uint8_t keyStyle, uint32_t buttonIndex)
{
    static const uint16_t kNormal[10] = {0x8002, 0x8005, 0x8008, 0x800A, 0x8000, 0x8000, 0x8000, 0x8000, 0x8001, 0x801C};
    static const uint16_t kSixKey[10] = {0x8005, 0x8000, 0x8000, 0x8007, 0x8002, 0x8004, 0x8008, 0x800A, 0x8001, 0x801C};
    if (buttonIndex >= 10)
        return 0x8000;
    if (keyStyle == 0 || keyStyle == 2)
        return kNormal[buttonIndex];
    if (keyStyle == 5 || keyStyle == 6)
        return kSixKey[buttonIndex];
    return 0x8000;
}

void CInputMgrDInput::Initialize()
{
    m_pEvents = std::make_unique<plat::EventGroup>(std::vector<bool>{true, false, false});
    m_pKeyMap = std::make_unique<CKeyMap>();
    m_pKeyMap->ResetBindings();
    m_pKeyMap->SetInGameSource([this] {
        const IRoomInputState* room = m_pRoom.load();
        return room && room->IsInGame();
    });
    m_pInput = std::make_unique<plat::input::Manager>();
    // A key time the X server's clock cannot explain goes to the run-time log, once.
    m_pInput->ServerTimes().SetReport([](const char* text) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kSource, __LINE__, "plat::input::Manager::Feed", text);
    });
    // SDL's events arrive on the main thread through the pump: the devices take theirs there.
    plat::input::Manager* devices = m_pInput.get();
    m_nPumpListener = plat::EventPump::Get().AddRawListener([devices](const SDL_Event& e) { devices->Feed(e); });
    InitKeyboard();
    InitMouse();
    InitDanceRug();
    StartInputThread();
}

void CInputMgrDInput::InitKeyboard()
{
    m_pKeyboard = m_pInput->CreateDevice(plat::input::DeviceKind::Keyboard);
    if (!m_pKeyboard)
        ThrowQelException(kSource, __LINE__, "CInputMgrDInput::InitKeyboard", "Error Create Keyboard device");
    if (!m_pKeyboard->SetBufferSize(kItems))
        ThrowQelException(kSource, __LINE__, "CInputMgrDInput::InitKeyboard", "Error Set Keyboard Buffer Size");
}

void CInputMgrDInput::InitMouse()
{
    m_pMouse = m_pInput->CreateDevice(plat::input::DeviceKind::Mouse);
    if (!m_pMouse)
        LogError(__LINE__, "CInputMgrDInput::InitMouse", "无法创建鼠标设备");
}

void CInputMgrDInput::InitDanceRug()
{
    if (!m_pInput)
        return;
    int index = m_pInput->FirstGameController();
    if (index < 0)
        return;
    if (m_pDanceRug && Acquired(m_pDanceRug->Acquire()))
        return;
    if (m_pDanceRug)
        m_pDanceRug->SetNotify(nullptr, -1);
    m_pDanceRug = m_pInput->CreateDevice(plat::input::DeviceKind::Joystick, index);
    if (!m_pDanceRug) {
        LogError(__LINE__, "CInputMgrDInput::InitDanceRug", "不能创建跳舞毯设备");
        return;
    }
    m_pDanceRug->SetNotify(m_pEvents.get(), kDanceRug);
    m_pDanceRug->SetBufferSize(kItems);
}

void CInputMgrDInput::StartInputThread()
{
    m_pKeyboard->SetNotify(m_pEvents.get(), kKeyboard);
    if (m_pDanceRug)
        m_pDanceRug->SetNotify(m_pEvents.get(), kDanceRug);
    try {
        m_thread = std::thread(&CInputMgrDInput::InputThreadProc, this);
    } catch (const std::system_error&) {
        ThrowQelException(kSource, __LINE__, "CInputMgrDInput::StartInputThread", "不能创建输入监视线程");
    }
}

void CInputMgrDInput::StopInputThread()
{
    if (m_thread.joinable()) {
        m_pEvents->Signal(kQuit);
        m_thread.join();
    }
    if (m_pKeyboard)
        m_pKeyboard->SetNotify(nullptr, -1);
    if (m_pDanceRug)
        m_pDanceRug->SetNotify(nullptr, -1);
}

void CInputMgrDInput::Shutdown()
{
    if (m_nPumpListener >= 0)
        plat::EventPump::Get().RemoveRawListener(m_nPumpListener);
    m_nPumpListener = -1;
    StopInputThread();
    m_pDanceRug.reset();
    m_pMouse.reset();
    m_pKeyboard.reset();
    m_pInput.reset();
    m_pKeyMap.reset();
    m_pEvents.reset();
}

void CInputMgrDInput::InputThreadProc()
{
    for (;;) {
        int which = m_pEvents->WaitAny();
        if (which == kQuit)
            return;
        ReadDevice(which);
    }
}

void CInputMgrDInput::ReadDevice(int which)
{
    plat::input::Device* dev = which == kKeyboard ? m_pKeyboard.get() : m_pDanceRug.get();
    if (!dev)
        return;
    // The stamp is the moment the event happened (the device's own time), on the same
    // millisecond clock as the read time would be, without the thread's wake-up delay. The read
    // and the append are one step under the lock, so the main thread's read in DrainKeyQueue
    // cannot put newer entries before older ones.
    plat::input::DeviceData items[kItems];
    std::lock_guard<std::mutex> g(g_queueLock);
    uint32_t count = kItems;
    plat::input::Result r = dev->GetDeviceData(items, count);
    if (r != plat::input::Result::Ok && r != plat::input::Result::BufferOverflow)
        return;
    uint8_t style = 0;
    if (which == kDanceRug) {
        const IRoomInputState* room = m_pRoom.load();
        style = room ? room->GetKeyStyle() : 0;
    }
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t code = items[i].ofs;
        if (which == kDanceRug)
            code = DanceRugCode(style, items[i].ofs - plat::input::kJoystickButtonOffset);
        m_vRawQueue.push_back(SRawEntry{code | items[i].data << 16, items[i].timeStamp});
    }
}

bool CInputMgrDInput::Reacquire()
{
    bool ok = m_pKeyboard && Acquired(m_pKeyboard->Acquire());
    if (m_pMouse)
        ok = Acquired(m_pMouse->Acquire()) && ok;
    if (m_pDanceRug)
        ok = Acquired(m_pDanceRug->Acquire()) && ok;
    return ok;
}

void CInputMgrDInput::Poll()
{
    if (m_bReacquire && Reacquire())
        m_bReacquire = 0;
    ClearFrameEvents();
    DrainKeyQueue();
    PollMouse();
    DispatchEvents();
}

void CInputMgrDInput::DrainKeyQueue()
{
    // Data the devices hold that the thread has not taken yet (it was pumped a moment ago, the
    // thread has not run) belongs to this frame too: left to the thread, a key would reach the
    // game a frame late and be judged at that frame's start instead of its own stamp.
    ReadDevice(kKeyboard);
    ReadDevice(kDanceRug);
    {
        std::lock_guard<std::mutex> g(g_queueLock);
        m_vDrain.assign(m_vRawQueue.begin(), m_vRawQueue.end());
        m_vRawQueue.clear();
    }
    std::fill(std::begin(m_aPressed), std::end(m_aPressed), 0);
    for (const SRawEntry& e : m_vDrain) {
        bool down = (e.nValue & 0x800000) != 0;
        uint32_t code = e.nValue & 0xFFFF;
        m_aPressed[code & 0xFF] = down ? 1 : 0;
        m_aHeld[code & 0xFF] = down ? 1 : 0;
        PostEvent(SInputEvent{down ? uint32_t(INPUT_KEY_DOWN) : uint32_t(INPUT_KEY_UP), code, m_nModifiers, e.nTime});
    }
    m_nModifiers = 0;
    if (m_aHeld[29] || m_aHeld[157])
        m_nModifiers |= INPUT_MOD_CTRL;
    if (m_aHeld[56] || m_aHeld[184])
        m_nModifiers |= INPUT_MOD_ALT;
    if (m_aHeld[42] || m_aHeld[54])
        m_nModifiers |= INPUT_MOD_SHIFT;
}

void CInputMgrDInput::PollMouse()
{
    if (!m_pMouse)
        return;
    plat::input::MouseState state;
    plat::input::Result r = m_pMouse->GetMouseState(state);
    if (r == plat::input::Result::InputLost || r == plat::input::Result::NotAcquired) {
        m_pMouse->Acquire();
        return;
    }
    if (r != plat::input::Result::Ok)
        return;
    int x = 0, y = 0;
    m_pInput->GetCursorPos(x, y);
    bool moved = x != m_nRawX || y != m_nRawY;
    m_nRawX = x;
    m_nRawY = y;
    m_nMouseX = std::clamp(x, 0, m_nScreenWidth);
    m_nMouseY = std::clamp(y, 0, m_nScreenHeight);
    // The frame's move goes out before its button events: a person moves onto a control and
    // then presses it. When the window system hands over the move and a quick click in one
    // frame (a tap, a scripted click), the press must not reach the controls first: a check box
    // that was just shown takes its first event only to bring its flags up to date, and would
    // swallow the press itself.
    if (moved)
        PostEvent(SInputEvent{INPUT_MOUSE_MOVE, m_nModifiers | HeldButtonFlag(),
                              SInputEvent::PackPos(uint32_t(m_nMouseX), uint32_t(m_nMouseY)), 0});
    const uint8_t buttons[3] = {state.buttons[0], state.buttons[1], state.buttons[2]};
    const uint8_t changes[3] = {state.changes[0], state.changes[1], state.changes[2]};
    UpdateMouseButtons(buttons, changes, state.x, state.y);
    m_nModifiers |= HeldButtonFlag();
    if (state.z != 0)
        PostEvent(SInputEvent{INPUT_WHEEL, m_nModifiers, uint32_t(state.z), 0});
}

void CInputMgrDInput::PressMouseButton(uint32_t i, uint32_t now, uint32_t pos)
{
    m_aButtonDown[i] = 1;
    PostEvent(SInputEvent{INPUT_LBUTTON_DOWN + i, m_nModifiers, pos, 0});
    if (m_aArmed[i] && now - m_aLastPress[i] < m_nDoubleClick) {
        PostEvent(SInputEvent{INPUT_LBUTTON_DBLCLK + i, m_nModifiers, pos, 0});
        m_aArmed[i] = 0;
    } else {
        m_aArmed[i] = 1;
    }
    m_aLastPress[i] = now;
}

void CInputMgrDInput::ReleaseMouseButton(uint32_t i, uint32_t pos)
{
    m_aButtonDown[i] = 0;
    PostEvent(SInputEvent{INPUT_LBUTTON_UP + i, m_nModifiers, pos, 0});
    if (i == 0)
        PostEvent(SInputEvent{INPUT_MOUSE_MOVE, m_nModifiers, pos, 0});
}

void CInputMgrDInput::UpdateMouseButtons(const uint8_t buttons[3], const uint8_t changes[3], int dx, int dy)
{
    uint32_t now = LocalTime();
    if (dx != 0 || dy != 0)
        std::fill(std::begin(m_aArmed), std::end(m_aArmed), 0);
    uint32_t pos = SInputEvent::PackPos(uint32_t(m_nMouseX), uint32_t(m_nMouseY));
    for (uint32_t i = 0; i < 3; ++i) {
        const bool pressed = (buttons[i] & 0x80) != 0;
        // Every change since the last poll goes out in its order, also those the state alone does
        // not show: a press and its release within the frame (a tap, a scripted click) reach the
        // controls as a press before a release, as they would over two frames, and two clicks
        // in one frame are still a double click.
        uint32_t steps = changes[i];
        if ((steps % 2u == 1u) != (pressed != (m_aButtonDown[i] != 0)))
            ++steps; // a count that does not match the state (it stops at 255): the state wins
        for (uint32_t step = 0; step < steps; ++step) {
            if (m_aButtonDown[i])
                ReleaseMouseButton(i, pos);
            else
                PressMouseButton(i, now, pos);
        }
    }
}

uint32_t CInputMgrDInput::HeldButtonFlag() const
{
    if (m_aButtonDown[0])
        return INPUT_MOD_LBUTTON;
    if (m_aButtonDown[1])
        return INPUT_MOD_RBUTTON;
    return 0;
}

void CInputMgrDInput::DispatchEvents()
{
    if (m_pKeyMap)
        m_pKeyMap->ClearEvents();
    for (SInputEvent& e : m_vFrameEvents) {
        if (m_pKeyMap)
            m_pKeyMap->OnInputEvent(e);
        e.nParam &= 0xFF;
        if (!m_pSink)
            continue;
        if (e.nType == INPUT_LBUTTON_UP)
            m_pSink->SetPressFlag(0);
        m_pSink->OnInput(&e);
    }
}

size_t CInputMgrDInput::GetQueuedCount() const
{
    std::lock_guard<std::mutex> g(g_queueLock);
    return m_vRawQueue.size();
}

void CInputMgrDInput::GetMousePos(int& x, int& y) const
{
    x = m_nMouseX;
    y = m_nMouseY;
}
