/*
 * Shows a player's call in a pop-up and drives its life from slide to close. OnNetMsg passes both
 * message kinds to OnSuperCall, which reads and checks the fields, stores them, opens the pop-up
 * and starts the timeline where the client state allows. Update then advances the timeline each
 * frame. The pop-up is looked up in the state manager's slot at every step and no pointer to it is
 * kept, so it may vanish at any time.
 */
#include "dialog/notice/SuperCallMgr.h"

#include "dialog/notice/NoticeContext.h"
#include "dialog/notice/NoticeFields.h"
#include "net/Msg.h"
#include "state/StateMgr.h"
#include "system/render/FontMgr.h"
#include "ui/QelUIMgr.h"
#include "ui/UIDialog.h"

namespace {
CSuperCallMgr* g_superCall = nullptr;

constexpr size_t kCallNameField = 20;
constexpr size_t kCallTextField = 260;
constexpr uint8_t kMaxStyle = 2;
// The state manager's slot of the pop-up, which the community hall also empties when it leaves.
constexpr CStateMgr::EDialogSlot kSuperCallSlot = CStateMgr::DLG_THIRD;

bool In(int state, std::initializer_list<int> states)
{
    for (int s : states)
        if (s == state)
            return true;
    return false;
}
} // namespace

CSuperCallMgr::CSuperCallMgr() { g_superCall = this; }

CSuperCallMgr::~CSuperCallMgr()
{
    // Only the current holder empties the slot, so destroying an older instance leaves a newer one
    // reachable.
    if (g_superCall == this)
        g_superCall = nullptr;
}

CSuperCallMgr* CSuperCallMgr::Get() { return g_superCall; }

void CSuperCallMgr::InitFont()
{
    if (CFontMgr* fonts = CFontMgr::Get())
        m_font = fonts->GetFont("SimSun", 0, 14, 700, false);
}

void CSuperCallMgr::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    if (msg->GetID() == kMsgSuperCall)
        OnSuperCall(msg, 0);
    else if (msg->GetID() == kMsgSuperCallEffect)
        OnSuperCall(msg, 1);
}

IStateDialog* CSuperCallMgr::GetDialog()
{
    CStateMgr* states = CStateMgr::Get();
    return states ? states->GetDialog(kSuperCallSlot) : nullptr;
}

ISuperCallSteps* CSuperCallMgr::GetSteps()
{
    // Null for an empty slot and also for a dialog that does not offer the steps, so callers test
    // the result.
    return dynamic_cast<ISuperCallSteps*>(GetDialog());
}

void CSuperCallMgr::OnSuperCall(CMsg* msg, int sourceKind)
{
    static const char* const kFunction = "CSuperCallMgr::OnSuperCall";
    msg->Clear();
    int32_t result = 0;
    MsgReadInt(*msg, result);
    if (result != 0)
        return;
    // The fields must be read in the order they stand in the message. All are read and checked
    // before a member changes, so a refused call leaves the running announcement as it was.
    const std::string first = ReadNoticeField(*msg, kCallNameField, kFunction);
    const std::string second = ReadNoticeField(*msg, kCallNameField, kFunction);
    uint8_t colour = 0, style = 0;
    MsgReadByte(*msg, colour);
    MsgReadByte(*msg, style);
    const std::string text = ReadNoticeField(*msg, kCallTextField, kFunction);
    if (style > kMaxStyle) {
        NoticeLogWarning(kFunction, "super-call style " + std::to_string(style) + " is above 2; ignored");
        return;
    }
    m_colour = colour;
    m_style = style;
    m_heading = first + "对" + second + "说:";
    m_message = text;

    const int state = NoticeCurrentState();
    // The switch mutes the pop-up in states 10 to 12 only; states 17 to 19 open none whatever the
    // switch says.
    const bool muted = !NoticeCallSwitch() && In(state, {10, 11, 12});
    if (!muted && !In(state, {17, 18, 19}))
        OpenDialog(sourceKind);
    // Pop-up and timeline are decided separately: state 10 with the switch off starts the timeline
    // but opens no pop-up.
    if (In(state, {11, 12, 13, 18, 19}))
        return;
    m_timeline = kSliding;
    m_slide = kSlideStart;
    m_alpha = 255;
}

void CSuperCallMgr::OpenDialog(int sourceKind)
{
    CStateMgr* states = CStateMgr::Get();
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!states || !ui)
        return;
    // The open pop-up goes first: its layer is the one the new pop-up loads into.
    states->SetDialog(kSuperCallSlot, nullptr);
    const auto& make = ui->DialogMakers().superCall;
    if (!make)
        return;
    IUIDialog* dialog = make(m_colour, m_style, m_heading.c_str(), m_message.c_str(), m_font, sourceKind);
    states->SetDialog(kSuperCallSlot, dialog);
}

bool CSuperCallMgr::Tick(uint32_t* last, uint32_t now)
{
    // At most one step is granted per call, however long the frame was, because the time restarts
    // from now. The unsigned difference survives a clock wrap.
    if (now - *last < kStepInterval)
        return false;
    *last = now;
    return true;
}

void CSuperCallMgr::Update()
{
    const uint32_t now = NoticeNow();
    switch (m_timeline) {
    case kSliding:
        if (!Tick(&m_slideTick, now))
            break;
        // Step 28 takes the position from 701 to 699, and the tick after it starts the hold.
        if (m_slide <= kSlideEnd) {
            m_timeline = kHolding;
            m_holdStart = now;
        } else {
            m_slide -= 2.0f;
            if (ISuperCallSteps* steps = GetSteps())
                steps->Slide();
        }
        break;
    case kHolding:
        if (now - m_holdStart >= kHoldTime) {
            m_timeline = kFading;
            if (ISuperCallSteps* steps = GetSteps())
                steps->StartFade();
        }
        break;
    case kFading:
        if (!Tick(&m_fadeTick, now))
            break;
        // 255 ticks bring the alpha to 0, about 1.3 seconds at the fastest, and only then is the
        // pop-up closed.
        if (--m_alpha <= 0) {
            m_alpha = 0;
            m_timeline = kDone;
            if (auto* dialog = dynamic_cast<IUIDialog*>(GetDialog()))
                dialog->Close();
        }
        break;
    default:
        break;
    }
}

void CSuperCallMgr::Shutdown() { m_timeline = kIdle; }
