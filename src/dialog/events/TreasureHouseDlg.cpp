// The treasure house dialog: the board of nine jars with its counters, the hammer, smashing and
// its animation, flipping, refreshing, buying chances, the devil, the coupon exchange, the rules
// and the day badges, and the server's answers.
#include "dialog/events/TreasureHouseDlg.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "system/effect/EffectInstance.h"
#include "system/files/Package.h"
#include "system/render/Cursor.h"
#include "system/render/UIPicMgr.h"
#include "system/services/TimerTable.h"
#include "ui/PicFolder.h"

using Ctl2D::MakeDelegate;
using coupledlg::Ctl;

namespace treasurehouse {

constexpr const char* kSource = ".\\dialog\\events\\TreasureHouseDlg";
constexpr const char* kNoMoney1 = "对不起，M币不足！";
constexpr const char* kNoMoney2 = "请去充值";
// Items above this id are pets, previewed from the pet package.
constexpr int32_t kLastAvatarItem = 1000000;
// Items that count as known besides the JAR_ codes. ShowContent builds a price_<id>.an name only
// for known content, so a new item needs an entry here before its picture can show.
constexpr int32_t kKnownItems[] = {100082, 100140, 100717, 100807, 100876, 101242,
                                   101243, 101244, 101252, 101253, 101254};
// The state-picture slots that take a jar's look, in the order they are given.
constexpr int kLookSlots[] = {Ctl2D::CCtlButton::kDisabledLook, Ctl2D::CCtlButton::kHoverLook,
                              Ctl2D::CCtlButton::kFocusLook, Ctl2D::CCtlButton::kPushedLook};
// Indexed by the number of refreshes already made: 0, 1 and 2 cost G coins, and OnRefreshAsk goes
// over to kRefreshCostM from the third on.
constexpr const char* kRefreshCost[] = {"刷新需要消耗10000G币", "刷新需要消耗20000G币", "刷新需要消耗40000G币"};
constexpr const char* kRefreshCostM = "刷新需要消耗100M币";
// Label n - 1 belongs to button BuyHammer n. The texts are for show only; the request carries the
// number of chances and no price.
constexpr const char* kBuyLabels[CTreasureHouseDlg::kBuyChoices] = {"1次50MB", "2次75MB", "3次100MB", "4次125MB",
                                                                     "5次150MB"};
// kRuleIconRows points into this table by row, so adding or removing a line shifts the icons
// unless those numbers move with it.
constexpr const char* kRules[CTreasureHouseDlg::kRuleRows] = {
    "  连续上线，会获得更", "  多的砸罐机会，中断", "  则会重新计算哦。",   "  砸罐机会可以进行购",
    "  买，必须0点前使用完", "  ，超过时间则会清空", "  道具的数量是可以累", "  积。",
    "  集齐兑换券可以进行", "  道具兑换。",         "  翻牌之后必须刷新才", "  可以继续进行游戏",
    "  9个罐子中有机率会",  "  出现恶魔，必须花费", "  一定数额的M币赶走", "  才能续游戏哦，否则",
    "  无法继续游戏，剩余", "  次数次日不累加。"};
// The first line of each rule carries the rule icon.
constexpr int kRuleIconRows[] = {0, 3, 6, 8, 10, 12};

// The format must hold exactly one int conversion. A text longer than the buffer is cut to 95
// bytes and still ends properly.
std::string Format(const char* format, int32_t value)
{
    char text[96];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

void Visible(const char* name, bool visible) { ShowCtl(Ctl(name), visible); }
void Enable(const char* name, bool enable) { EnableCtl(Ctl(name), enable); }
void Text(const char* name, const std::string& text) { coupledlg::SetText(Ctl(name), text); }
// WinMainTH is the board under the notices. Handlers disable it when a notice or question opens,
// and the closing handlers enable it again, so a new window needs both halves.
void Board(bool enable) { Enable("WinMainTH", enable); }

// Jars count from 0 in the code and from 1 in the layout: index 0 is control jar1. The result is
// null when the control is missing or not a button.
Ctl2D::CCtlButton* Jar(int index) { return dynamic_cast<Ctl2D::CCtlButton*>(Ctl("jar%d", index + 1)); }

Ctl2D::CCtlReportList* List(const char* name) { return dynamic_cast<Ctl2D::CCtlReportList*>(Ctl(name)); }

void Warn(const char* function, const std::string& text) { coupledlg::Log(kSource, function, text); }

// A jar button's state picture by name from the dialog's folder.
void JarState(int jar, const std::string& picture, int slot)
{
    // The folder scope has to be alive while the picture name is set, as the name is given without
    // a path.
    if (Ctl2D::CCtlButton* button = Jar(jar)) {
        Ctl2D::CPicFolderScope folder(CTreasureHouseDlg::kFolder);
        button->SetStateAniName(picture, slot);
    }
}

void Animation(Ctl2D::CCtlBase* control, const std::string& picture)
{
    if (auto* pic = dynamic_cast<Ctl2D::CCtlStatic*>(control)) {
        Ctl2D::CPicFolderScope folder(CTreasureHouseDlg::kFolder);
        pic->SetAnimationName(picture.c_str());
    }
}

void WheelOver(const char* name, Ctl2D::ICtlInput* source)
{
    // A null source turns the wheel off, as does a source that is a child of the window, because
    // only the window itself compares equal.
    if (auto* window = dynamic_cast<Ctl2D::CCtlStatic*>(Ctl(name)))
        window->EnableScrollWheel(source && Ctl2D::CtlFromInput(source) == window);
}

// The counters come from the server: any value it sends moves by the steps without wrapping.
int32_t Add(int32_t value, int64_t step)
{
    // The sum is made in 64 bits and then clamped: INT32_MAX plus 1 stays INT32_MAX. Zero is no
    // floor, so 0 minus 1 gives -1.
    return int32_t(std::clamp<int64_t>(int64_t(value) + step, INT32_MIN, INT32_MAX));
}

// Reads `count` i32 into `out`; false (nothing kept past the end) when the body ends first.
bool ReadValues(CMsg& msg, int32_t* out, int count)
{
    for (int i = 0; i < count; ++i)
        msg.Read(out[i]);
    // One check after the loop covers all the reads. On false the array may be partly filled, so
    // callers use it only on true.
    return !msg.HasError();
}

} // namespace treasurehouse

namespace th = treasurehouse;

// The exchange request sends the row number and not the item, so the order of the rows is part of
// what is agreed with the server.
const CTreasureHouseDlg::SPrize CTreasureHouseDlg::kMalePrizes[kPrizes] = {
    {15641, "Quorin天使 男翼", 10}, {15645, "Quorin天使 男鞋", 10}, {15644, "Quorin天使 男裤", 15},
    {15642, "Quorin天使 男衣", 20}, {15643, "Quorin天使 男发", 30}};
// The two tables differ in price as well as in items: row 2 costs 15 coupons in the male one and
// 10 here. Price and item must therefore come from the same table, through PrizeFor.
const CTreasureHouseDlg::SPrize CTreasureHouseDlg::kFemalePrizes[kPrizes] = {
    {15636, "Quorin天使 女翼", 10}, {15640, "Quorin天使 女鞋", 10}, {15639, "Quorin天使 女裙", 10},
    {15637, "Quorin天使 女衣", 30}, {15638, "Quorin天使 女发", 30}};
// Places of the smash effect, jar by jar in rows of three: x runs -27, -2, 23 and y drops 61, 38,
// 15. Jar 4, the middle one, is at -2, 38.
const CTreasureHouseDlg::SJarPlace CTreasureHouseDlg::kJarPlaces[kJars] = {
    {-27, 61, 0}, {-2, 61, 0}, {23, 61, 0}, {-27, 38, 0}, {-2, 38, 0}, {23, 38, 0}, {-27, 15, 0}, {-2, 15, 0}, {23, 15, 0}};

CTreasureHouseDlg::CTreasureHouseDlg() : m_effect(std::make_unique<CEffectInstance>()) {}

CTreasureHouseDlg::~CTreasureHouseDlg()
{
    // The group's listener captures `this`, so the group must go before the dialog does. It is
    // removed only if Create made it and the timer table still exists.
    if (m_timerGroup)
        if (CTimerTable* timers = CTimerTable::Get())
            timers->RemoveGroup(kTimerGroup, false);
    m_effect->Stop();
    // The hammer pointer goes with the board.
    if (m_hoverMode != kHoverNormal)
        if (CCursor* cursor = CCursor::Get())
            cursor->SetCursorType(CCursor::SHAPE_ARROW);
    // A replaced screen is left alone here; the layer is released only when this dialog was
    // created and its screen still stands.
    if (m_bCreated && !IsScreenReplaced())
        ReleaseDialogLayer();
}

bool CTreasureHouseDlg::IsKnownContent(int32_t content)
{
    // The JAR_ codes are tested as one unbroken range, so a new code has to lie between these two
    // to be known.
    if (content >= JAR_PLAIN && content <= JAR_NOTHING)
        return true;
    for (int32_t item : th::kKnownItems)
        if (content == item)
            return true;
    return false;
}

int32_t& CTreasureHouseDlg::ObtainedCount()
{
    // One count for all dialogs of this class, outliving each of them. OnOpenAck starts it again
    // from the server's list, OnSmashAck raises it, and OnSmashTimer uses it as the number of the
    // slot to fill.
    static int32_t count = 0;
    return count;
}

const CTreasureHouseDlg::SPrize& CTreasureHouseDlg::PrizeFor(bool male, int row)
{
    // A row outside the table falls back to the first prize, so the lookup can't read past the
    // array.
    const int r = row >= 0 && row < kPrizes ? row : 0;
    return male ? kMalePrizes[r] : kFemalePrizes[r];
}

bool CTreasureHouseDlg::OwnIsMale() const
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    // Without a player manager or own record the answer is false, which leads to the female
    // prizes.
    return own && own->m_gender == 1;
}

// --- Create ---

void CTreasureHouseDlg::Create()
{
    // The package is current only while the layout loads. The picture folder set afterwards is not
    // put back here.
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    Ctl2D::SetCurPicFolder(kFolder);
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    // Without a timer table m_timerGroup keeps its value, and OnSmashAck and the destructor leave
    // the timers alone.
    if (CTimerTable* timers = CTimerTable::Get()) {
        // The group is made before a listener is added to it. OnSmashTimer is what reveals a jar
        // once the smash animation has run.
        timers->CreateGroup(kTimerGroup);
        timers->AddListener(kTimerGroup, [this](CTimerKey*) { OnSmashTimer(); });
        m_timerGroup = 1;
    }
    BindControls();
    SetStartStates();
    // The folder constant is joined directly to the file name, so it must end with its separator.
    // The icon is kept for ShowHelp.
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        m_ruleIcon = pics->GetPic((std::string(kFolder) + "tip.an").c_str());
    // The board is asked for last, when the controls are bound and hold their starting texts;
    // OnOpenAck fills them.
    StateNetSend(CMsg(kMsgOpen), 0);
}

void CTreasureHouseDlg::BindControls()
{
    using Ctl2D::kOnClick;
    using D = CTreasureHouseDlg;
    BindClick("close", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    // The digits at the end of some names matter: OnConfirmClose reads 1, 2 or 3 from the button's
    // name to know which question to hide.
    const std::pair<const char*, void (D::*)(int, Ctl2D::ICtlInput*, int)> buttons[] = {
        {"change", &D::ShowPrizeList},     {"Remake", &D::OnFlipAsk},          {"Refresh", &D::OnRefreshAsk},
        {"Play", &D::OnPlay},              {"game_badges", &D::ShowBadges},    {"game_rule", &D::ShowHelp},
        {"AddHammer", &D::OnAddHammer},    {"prev", &D::OnPrev},               {"next", &D::OnNext},
        {"confirmChange", &D::OnConfirmChange}, {"cancelChange", &D::OnCancelChange}, {"closeMoShi", &D::OnCloseChange},
        {"Noticeclose1", &D::OnNoticeClose1}, {"Noticeclose2", &D::OnNoticeClose2}, {"Devilok1", &D::OnDevilOk},
        {"Devilclose1", &D::OnDevilClose}, {"Devilok2", &D::OnDevilGone},      {"Noticeokok1", &D::OnFlipOk},
        {"Noticeokok2", &D::OnRefreshOk},  {"Noticeokok3", &D::OnBuyOk},       {"Noticeokclose1", &D::OnConfirmClose},
        {"Noticeokclose2", &D::OnConfirmClose}, {"Noticeokclose3", &D::OnConfirmClose},
    };
    for (const auto& [name, handler] : buttons)
        BindClick(name, MakeDelegate(this, handler));
    // All nine jars share one click and one hover handler. OnJarClick finds out which jar it was
    // by comparing the sender.
    for (int k = 0; k < kJars; ++k) {
        Ctl2D::CCtlBase* jar = BindClick(coupledlg::Named("jar%d", k + 1).c_str(), MakeDelegate(this, &D::OnJarClick));
        coupledlg::Bind(jar, Ctl2D::kOnHover, MakeDelegate(this, &D::OnJarHover));
    }
    for (int n = 1; n <= kBuyChoices; ++n)
        BindClick(coupledlg::Named("BuyHammer%d", n).c_str(), MakeDelegate(this, &D::OnBuyAsk));
    if (Ctl2D::CCtlReportList* list = th::List("PrizeList"))
        list->m_clickHandlers.Add(MakeDelegate(this, &D::OnPrizeRow));
    // Both scroll windows report pointer moves, so that the wheel can be switched on and off as
    // the pointer passes over them.
    coupledlg::Bind(Ctl("winForscrollInAct"), Ctl2D::kOnMove, MakeDelegate(this, &D::OnScrollWindowMove));
    coupledlg::Bind(Ctl("winForscrollInActRule"), Ctl2D::kOnMove, MakeDelegate(this, &D::OnRuleWindowMove));
}

void CTreasureHouseDlg::SetStartStates()
{
    // Zeros stand here until the open answer arrives. If that answer is refused or cut short,
    // these texts stay.
    th::Text("numuse", "00/");
    th::Text("numcanuse", "00");
    // numcanuse and numcanusered are two labels for one number, plain and red. ShowAvailable shows
    // one of them and hides the other.
    th::Text("numcanusered", "00");
    th::Visible("numcanusered", false);
    th::Text("numhammer", "00");
    th::Visible("Lantern", false);
    for (int n = 1; n <= kBuyChoices; ++n) {
        coupledlg::TextColour(Ctl("BuyHammer%d", n), kBuyLabelColour);
        th::Text(coupledlg::Named("BuyHammer%d", n).c_str(), th::kBuyLabels[n - 1]);
    }
    coupledlg::Shadow(Ctl("numday"), kDayShadowColour, 2);
    // The day badges show first; the rule view waits behind its button.
    for (const char* hidden : {"WinMainBuyHammer", "game_badges", "rules", "rulelistback", "rulelist", "winForscrollInActRule", "WinMainNotice1",
                               "WinMainNotice2", "WinMainDevil1", "WinMainDevil2", "WinMainNoticeOK1", "WinMainNoticeOK2",
                               "WinMainNoticeOK3"})
        th::Visible(hidden, false);
    th::Visible("winForscrollInAct", true);
    // The exchange window is disabled as well as hidden; ShowPrizeList undoes both and
    // OnCloseChange restores both.
    th::Enable("WinMainChange", false);
    th::Visible("WinMainChange", false);
    if (Ctl2D::CCtlBase* clip = Ctl("rulelist")) {
        // The rule list is clipped to a fixed rectangle. It doesn't follow the layout, so moving
        // the list there means changing these numbers too.
        clip->m_clip = 1;
        clip->m_clipRect = {617, 214, 742, 421};
    }
    for (const char* name : {"PrizeList", "PrizeListRule"})
        if (Ctl2D::CCtlReportList* list = th::List(name)) {
            // One prize is chosen at a time, since the dialog keeps a single m_selectedPrize.
            list->SetMultiSelect(false);
            list->SetHoverSelect(false);
        }
    if (auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl("AvtShowForPrize"))) {
        show->SetEnable(false);
        show->SetViewMode(0);
    }
}

void CTreasureHouseDlg::Update()
{
    // The pointer's shape is set again on each frame from m_hoverMode, so other code's choice
    // lasts at most until the next one. Changing m_hoverMode is the way to change the pointer.
    if (CCursor* cursor = CCursor::Get())
        cursor->SetCursorType(m_hoverMode == kHoverHammer ? CCursor::SHAPE_BITMAP : CCursor::SHAPE_ARROW);
}

void CTreasureHouseDlg::Close()
{
    // The money and own record are asked for once, before the base class closes the dialog;
    // m_refreshAsked keeps a repeated Close from asking again.
    if (!m_bClosed && !m_refreshAsked && !IsScreenReplaced()) {
        m_refreshAsked = 1;
        StateNetSend(CMsg(kMsgMoney), 0);
        StateNetSend(CMsg(kMsgOwnRecord), 0);
    }
    CDlgBase::Close();
}

void CTreasureHouseDlg::OnNetMsg(CMsg* msg)
{
    if (!msg || ScreenGone())
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case kMsgOpenAck: OnOpenAck(*msg); break;
    case kMsgFlipAck: OnFlipAck(*msg); break;
    case kMsgRefreshAck: OnRefreshAck(*msg); break;
    case kMsgExchangeAck: OnExchangeAck(*msg); break;
    case kMsgBuyAck: OnBuyChancesAck(*msg); break;
    case kMsgSmashAck: OnSmashAck(*msg); break;
    case kMsgDriveDevilAck: OnDriveDevilAck(*msg); break;
    case kMsgMoneyAck: OnMoneyAck(*msg); break;
    default: break;
    }
}

// --- Shared pieces ---

void CTreasureHouseDlg::Notice1(const char* first, const char* second)
{
    // Its close button runs OnNoticeClose1, which enables the board again, so callers disable the
    // board around this call. Both lines are written, so an empty second text wipes the one from
    // an earlier notice.
    th::Visible("WinMainNotice1", true);
    th::Text("NoticeTip11", first);
    th::Text("NoticeTip12", second);
}

void CTreasureHouseDlg::Notice2(const char* first, const char* second)
{
    // This notice belongs to the exchange window: OnNoticeClose2 returns to WinMainChange and
    // leaves the board shut.
    th::Visible("WinMainNotice2", true);
    th::Text("NoticeTip21", first);
    th::Text("NoticeTip22", second);
}

// Bought chances among the available ones are shown in red.
void CTreasureHouseDlg::ShowAvailable()
{
    // Only the label about to be shown gets the text; 3 chances read "03". The hidden one may hold
    // an old number, which does no harm as it is rewritten before it shows.
    const std::string text = th::Format("%02d", m_available);
    const bool red = m_bought != 0;
    th::Text(red ? "numcanusered" : "numcanuse", text);
    th::Visible("numcanusered", red);
    th::Visible("numcanuse", !red);
}

void CTreasureHouseDlg::ShowCounters()
{
    // The hammers and the used chances go together because a smash changes both. The slash in
    // numuse leads over to the available count, which ShowAvailable writes.
    th::Text("numhammer", th::Format("%02d", m_hammers));
    th::Text("numuse", th::Format("%02d/", m_used));
}

void CTreasureHouseDlg::SetGoldLook(int jar)
{
    Ctl2D::CCtlButton* button = th::Jar(jar);
    if (!button)
        return;
    // A button has its animation and a picture for each look, so all are set; otherwise the jar
    // would change back to its old picture on hover or press.
    th::Animation(button, "gold.an");
    for (int slot : th::kLookSlots)
        th::JarState(jar, "gold.an", slot);
}

// A smashed or revealed jar: its content's picture when the content is known, and no more clicks.
void CTreasureHouseDlg::ShowContent(int jar, int32_t content)
{
    // The picture goes into the disabled look because the next step disables the jar. Unknown
    // content keeps the picture that is there, but the jar is closed to clicks all the same.
    if (IsKnownContent(content))
        th::JarState(jar, th::Format("price_%d.an", content), Ctl2D::CCtlButton::kDisabledLook);
    EnableCtl(th::Jar(jar), false);
}

// Obtained slot `slot` (1..10) shows the result; the wings leave their slot empty.
void CTreasureHouseDlg::SetObtainedPicture(int slot, int32_t content)
{
    Ctl2D::CCtlBase* control = Ctl("obtain%d", slot);
    // An empty frame list clears the slot, so a picture left from earlier doesn't stand where the
    // wings were won.
    if (content == JAR_WINGS) {
        if (auto* pic = dynamic_cast<Ctl2D::CCtlStatic*>(control))
            pic->SetFrameList({});
        return;
    }
    th::Animation(control, th::Format("pt_%d.an", content));
}

// --- The open answer ---

void CTreasureHouseDlg::OnOpenAck(CMsg& msg)
{
    // Starting from -1 keeps an unread result from passing as success, which is 0.
    int32_t result = -1;
    msg.Read(result);
    if (msg.HasError())
        return;
    // The shared count is cleared even when the server refuses the board, so that results of an
    // earlier dialog don't carry over.
    ObtainedCount() = 0;
    if (result != 0)
        return;
    int32_t badges[kBadges], head[3], jars[kJars], days = 0, obtained[kObtainedSlots], tail[3];
    // The reads follow the order of the message and must not be rearranged. The chain stops at the
    // first group that comes up short.
    bool whole = th::ReadValues(msg, badges, kBadges) && th::ReadValues(msg, head, 3) && th::ReadValues(msg, jars, kJars);
    whole = whole && th::ReadValues(msg, &days, 1) && th::ReadValues(msg, obtained, kObtainedSlots) &&
            th::ReadValues(msg, tail, 3);
    // Everything was read into locals, so a short message leaves the members and the board
    // untouched.
    if (!whole) {
        th::Warn("CTreasureHouseDlg::OnOpenAck", "a board shorter than its fields changes nothing");
        return;
    }
    std::copy(badges, badges + kBadges, m_badges);
    m_hammers = head[0];
    m_used = head[1];
    m_available = head[2];
    for (int k = 0; k < kJars; ++k) {
        m_jars[k] = jars[k];
        // A devil among the jars sets m_devil, and from then on SmashJar answers a jar click with
        // the devil's window instead of a request.
        if (jars[k] == JAR_DEVIL)
            m_devil = 1;
        else if (jars[k] == JAR_GOLD)
            SetGoldLook(k);
    }
    m_days = days;
    std::copy(obtained, obtained + kObtainedSlots, m_obtained);
    // Zero marks an empty entry. The total is the number of the last slot filled, and the next
    // smash goes one further.
    for (int32_t value : m_obtained)
        if (value != 0)
            ++ObtainedCount();
    m_coupons = tail[0];
    m_refreshCount = tail[1];
    m_bought = tail[2];
    // 1.-2.
    th::Visible("HammerNum", false);
    th::Visible("usenum", false);
    th::Text("numday", th::Format("%03d", m_days));
    ShowCounters();
    ShowAvailable();
    // 3.
    int slot = 0;
    // Empty entries are skipped, so the pictures close up: entries 5, 0, 7 fill slots 1 and 2.
    // That agrees with ObtainedCount, which is 2 as well.
    for (int32_t value : m_obtained)
        if (value != 0)
            SetObtainedPicture(++slot, value);
    // 4.
    for (int k = 0; k < kJars; ++k)
        if (m_jars[k] != JAR_INTACT && m_jars[k] != JAR_GOLD)
            ShowContent(k, m_jars[k]);
    // 5.
    for (int k = 0; k < kBadges; ++k)
        if (m_badges[k] != 0)
            th::Animation(Ctl("badgeempty%d", k + 1), th::Format("%d.an", m_badges[k]));
}

// --- Smashing ---

void CTreasureHouseDlg::OnPlay(int, Ctl2D::ICtlInput*, int) { m_armed = 1; }

void CTreasureHouseDlg::OnJarHover(Ctl2D::ICtlInput*, int value)
{
    // A value of 0 brings the hammer only after Play has armed it. Update is called directly so
    // that the pointer changes now and not on the next frame.
    m_hoverMode = value == 0 && m_armed ? kHoverHammer : kHoverNormal;
    Update();
}

void CTreasureHouseDlg::OnJarClick(int, Ctl2D::ICtlInput* sender, int)
{
    // A sender that is no jar leaves -1, which SmashJar logs and drops once its checks for devil
    // and hammer have passed.
    int index = -1;
    for (int k = 0; k < kJars && index < 0; ++k) {
        Ctl2D::CCtlButton* jar = th::Jar(k);
        if (jar && sender == static_cast<Ctl2D::ICtlInput*>(jar))
            index = k;
    }
    SmashJar(index);
}

void CTreasureHouseDlg::SmashJar(int jar)
{
    // The devil comes before the hammer check, so a click on a jar brings his window back even
    // when nothing is armed.
    if (m_devil) {
        m_hoverMode = kHoverNormal;
        th::Visible("WinMainDevil1", true);
        th::Board(false);
        return;
    }
    if (!m_armed)
        return;
    if (jar < 0 || jar >= kJars) {
        th::Warn("CTreasureHouseDlg::SmashJar", "jar " + std::to_string(jar) + " is not on the board");
        return;
    }
    // The answer holds only a result and the content, so the jar is remembered here for OnSmashAck
    // and OnSmashTimer.
    m_smashedJar = jar;
    CMsg msg(kMsgSmash);
    msg.Write<int32_t>(jar);
    StateNetSend(msg, 1);
}

void CTreasureHouseDlg::OnSmashAck(CMsg& msg)
{
    int32_t result = 0, content = 0;
    msg.Read(result);
    // The content is read only on success; asking for it after a refusal would mark a complete
    // answer as cut short.
    if (result == 0)
        msg.Read(content);
    if (msg.HasError()) {
        th::Warn("CTreasureHouseDlg::OnSmashAck", "a smash answer cut short changes nothing");
        return;
    }
    // The remembered jar indexes kJarPlaces below, so an answer that matches no sent smash has to
    // stop here.
    if (result == 0 && (m_smashedJar < 0 || m_smashedJar >= kJars)) {
        th::Warn("CTreasureHouseDlg::OnSmashAck", "a smash answer without a smashed jar changes nothing");
        return;
    }
    // From here a complete answer puts the hammer away and shuts the board. Success arms it again
    // a few lines down; after a refusal the player must press Play again.
    m_hoverMode = kHoverNormal;
    m_armed = 0;
    th::Board(false);
    switch (result) {
    case 0: {
        m_armed = 1;
        // The content is held back until the animation ends. Meanwhile the jar shows the neutral
        // price.an, and OnSmashTimer swaps in the real picture.
        m_smashedContent = content;
        // Raised now, although the slot is filled only when the timer runs; by then the count is
        // that slot's number.
        ObtainedCount() = th::Add(ObtainedCount(), 1);
        Ctl2D::CCtlButton* jar = th::Jar(m_smashedJar);
        EnableCtl(jar, false);
        th::JarState(m_smashedJar, "price.an", Ctl2D::CCtlButton::kDisabledLook);
        th::Visible("Lantern", true);
        // One hammer and one chance are used up. The labels follow later, when OnSmashTimer calls
        // ShowCounters.
        m_hammers = th::Add(m_hammers, -1);
        m_used = th::Add(m_used, 1);
        const SJarPlace& at = kJarPlaces[m_smashedJar];
        m_effect->SetTransform({at.x, at.y, at.z}, {0, 0, 0}, {kSmashScale, kSmashScale, kSmashScale});
        m_effect->Play(kSmashEffect, 2, 2, 0, nullptr, nullptr, 0);
        // The timer is what opens the board again after a successful smash, so the two must stay
        // together.
        if (CTimerTable* timers = CTimerTable::Get(); timers && m_timerGroup)
            timers->SetCountdown(kTimerGroup, kSmashSeconds);
        break;
    }
    case -1:
    case -2: Notice1("你还没有砸罐子的机会", ""); break;
    case -3: Notice1("您今天的砸罐子机会已经使用完，", "要继续请购买。"); break;
    case -4: Notice1("你没有道具锤子", "请去跳几局吧"); break;
    // The server knows of a devil: his window opens over the board, which was shut above.
    case -5: th::Visible("WinMainDevil1", true); break;
    case -6: Notice1("每日0时系统更新，", "请重新登录藏宝屋。"); break;
    default:
        // No window would open and the board would stay shut for good.
        th::Warn("CTreasureHouseDlg::OnSmashAck", "smash result " + std::to_string(result) + " is unknown: the board opens again");
        th::Board(true);
        break;
    }
}

void CTreasureHouseDlg::OnSmashTimer()
{
    // The effect stops first, so that it ends even when the screen has gone and the rest is
    // skipped.
    m_effect->Stop();
    if (ScreenGone())
        return;
    const int jar = m_smashedJar;
    if (jar < 0 || jar >= kJars)
        return;
    if (IsKnownContent(m_smashedContent))
        ShowContent(jar, m_smashedContent);
    // The board opens for ordinary results, and the cases below that bring up a window shut it
    // again. Opening it after the switch would leave it live under a notice.
    th::Board(true);
    th::Visible("Lantern", false);
    ShowCounters();
    // The wings are counted like any result but get no picture, so their slot number is used up
    // and stays blank, as it does when the board is loaded.
    if (m_smashedContent != JAR_WINGS) {
        // Slots run from 1 to kObtainedSlots. A count beyond that has no control to fill, so it is
        // only logged; the result itself still takes effect below.
        if (ObtainedCount() >= 1 && ObtainedCount() <= kObtainedSlots)
            SetObtainedPicture(ObtainedCount(), m_smashedContent);
        else
            th::Warn("CTreasureHouseDlg::OnSmashTimer", "result " + std::to_string(ObtainedCount()) + " has no obtained slot");
    }
    switch (m_smashedContent) {
    case JAR_WINGS:
        th::Board(false);
        Notice1("恭喜您砸到金罐子，获得翅膀", "奖励请到邮箱查收");
        break;
    // Only the number is kept here; volumesNum is written when the exchange window opens.
    case JAR_COUPON: m_coupons = th::Add(m_coupons, 1); break;
    case JAR_CHANCE:
        // A jar can give a further chance. m_bought stays as it is, so the count keeps its colour.
        m_available = th::Add(m_available, 1);
        ShowAvailable();
        break;
    case JAR_DEVIL:
        // With the flag set here, no smash leaves until OnDriveDevilAck reports success and clears
        // it.
        m_devil = 1;
        th::Visible("WinMainDevil1", true);
        th::Board(false);
        break;
    case JAR_NOTHING:
        th::Board(false);
        Notice1("你太不幸啦，没有砸中任何东西。", "");
        break;
    default: break;
    }
}

// --- Flipping and refreshing ---

void CTreasureHouseDlg::OnFlipAsk(int, Ctl2D::ICtlInput*, int)
{
    // The board is shut while the question stands; OnConfirmClose opens it after a no, and
    // OnFlipAck after an answer.
    th::Board(false);
    th::Visible("WinMainNoticeOK1", true);
    th::Text("NoticeokTip11", "翻牌后此轮砸罐子结束，必");
    th::Text("NoticeokTip12", "须刷新后才能继续砸罐子");
}

void CTreasureHouseDlg::OnFlipOk(int, Ctl2D::ICtlInput*, int) { StateNetSend(CMsg(kMsgFlip), 0); }

void CTreasureHouseDlg::OnFlipAck(CMsg& msg)
{
    int32_t result = -1;
    msg.Read(result);
    if (!msg.HasError() && result == 0) {
        th::Visible("WinMainNoticeOK1", false);
        int32_t jars[kJars];
        // The nine jars are read whole before one is shown, so a short message can't turn over
        // half a board.
        if (th::ReadValues(msg, jars, kJars)) {
            for (int k = 0; k < kJars; ++k) {
                m_jars[k] = jars[k];
                // ShowContent also disables the jar, which is how a flip ends the round: the jars
                // take clicks again only after OnRefreshAck enables them.
                ShowContent(k, jars[k]);
            }
        } else {
            th::Warn("CTreasureHouseDlg::OnFlipAck", "a flip shorter than its nine jars shows none");
        }
    }
    th::Board(true);
}

void CTreasureHouseDlg::OnRefreshAsk(int, Ctl2D::ICtlInput*, int)
{
    th::Board(false);
    th::Visible("WinMainNoticeOK2", true);
    // The range test guards the table of three texts. After 1 refresh the text says 20000 G; after
    // 3, or with a negative count from the server, it names the M coin price.
    th::Text("NoticeokTip21", m_refreshCount >= 0 && m_refreshCount <= 2 ? th::kRefreshCost[m_refreshCount] : th::kRefreshCostM);
}

void CTreasureHouseDlg::OnRefreshOk(int, Ctl2D::ICtlInput*, int) { StateNetSend(CMsg(kMsgRefresh), 0); }

void CTreasureHouseDlg::OnRefreshAck(CMsg& msg)
{
    int32_t result = 0;
    msg.Read(result);
    int32_t jars[kJars];
    // The jars are read only when the result is 0, since a refusal is not expected to carry them.
    if (msg.HasError() || (result == 0 && !th::ReadValues(msg, jars, kJars))) {
        th::Warn("CTreasureHouseDlg::OnRefreshAck", "a refresh answer cut short changes nothing");
        return;
    }
    switch (result) {
    case 0:
        th::Board(true);
        th::Visible("WinMainNoticeOK2", false);
        m_refreshCount = th::Add(m_refreshCount, 1);
        // Each jar gets its own closed picture back for the animation and all looks, wiping what
        // the last round left, and takes clicks again.
        for (int k = 0; k < kJars; ++k) {
            const std::string picture = th::Format("jar%d.an", k + 1);
            th::Animation(th::Jar(k), picture);
            for (int slot : th::kLookSlots)
                th::JarState(k, picture, slot);
            EnableCtl(th::Jar(k), true);
        }
        // Gold comes in a second pass because the loop above has just put the plain pictures on
        // all nine jars.
        for (int k = 0; k < kJars; ++k)
            if (jars[k] == JAR_GOLD)
                SetGoldLook(k);
        break;
    case 1:
        th::Board(false);
        th::Visible("WinMainNoticeOK2", false);
        // The currency follows the price shown by OnRefreshAsk: with counts up to 2 G coins were
        // lacking, above that M coins.
        if (m_refreshCount > 2)
            Notice1(th::kNoMoney1, th::kNoMoney2);
        else
            Notice1("所需G币不足", "");
        break;
    // A devil blocks the refresh. The flag is set as after a smash, so jar clicks lead to his
    // window too.
    case -1:
        m_devil = 1;
        th::Visible("WinMainNoticeOK2", false);
        th::Board(false);
        th::Visible("WinMainDevil1", true);
        break;
    default: break;
    }
}

// --- Buying chances ---

void CTreasureHouseDlg::OnAddHammer(int, Ctl2D::ICtlInput*, int)
{
    // The same button opens and closes the panel, with m_buyPanel holding its state.
    m_buyPanel = m_buyPanel ? 0 : 1;
    th::Visible("WinMainBuyHammer", m_buyPanel != 0);
}

void CTreasureHouseDlg::OnBuyAsk(int, Ctl2D::ICtlInput* sender, int)
{
    // The amount is the number at the end of the button's name: BuyHammer3 buys 3. Renaming those
    // controls would change what is bought.
    const int n = TrailingNumber(sender);
    if (n < 1 || n > kBuyChoices)
        return;
    // Kept for OnBuyOk, whose own button doesn't tell the amount.
    m_buyCount = n;
    th::Board(false);
    th::Visible("WinMainNoticeOK3", true);
    th::Text("NoticeokTip31", th::Format("您确定要购买%d次砸罐子机会吗？", n));
}

void CTreasureHouseDlg::OnBuyOk(int, Ctl2D::ICtlInput*, int)
{
    CMsg msg(kMsgBuy);
    msg.Write<int32_t>(m_buyCount);
    StateNetSend(msg, 0);
}

void CTreasureHouseDlg::OnBuyChancesAck(CMsg& msg)
{
    int32_t result = 0, bought = 0;
    msg.Read(result);
    // Only a success carries the number bought, so nothing more is read for the other results.
    if (result == 0)
        msg.Read(bought);
    if (msg.HasError()) {
        th::Warn("CTreasureHouseDlg::OnBuyChancesAck", "a purchase answer cut short changes nothing");
        return;
    }
    th::Visible("WinMainNoticeOK3", false);
    switch (result) {
    case 0:
        // The server's number is added, not m_buyCount, so the display follows what was really
        // granted.
        m_available = th::Add(m_available, bought);
        // Set before ShowAvailable, which reads it to choose the red label.
        m_bought = 1;
        ShowAvailable();
        th::Board(false);
        th::Visible("WinMainNotice1", true);
        th::Text("NoticeTip11", th::Format("您成功购买了%d次使用机会", bought));
        break;
    case 1:
        th::Board(false);
        Notice1(th::kNoMoney1, th::kNoMoney2);
        break;
    case -2:
        th::Board(false);
        Notice1("每天最多购买五次，", "请明天再来");
        break;
    default: break;
    }
}

// --- The devil and the notices ---

void CTreasureHouseDlg::OnDevilOk(int, Ctl2D::ICtlInput*, int) { StateNetSend(CMsg(kMsgDriveDevil), 1); }

void CTreasureHouseDlg::OnDevilClose(int, Ctl2D::ICtlInput*, int)
{
    // Declining doesn't free the board: m_devil stays set, and after this second window the next
    // jar click opens the first one again.
    th::Visible("WinMainDevil2", true);
    th::Visible("WinMainDevil1", false);
}

void CTreasureHouseDlg::OnDevilGone(int, Ctl2D::ICtlInput*, int)
{
    th::Board(true);
    th::Visible("WinMainDevil2", false);
}

void CTreasureHouseDlg::OnDriveDevilAck(CMsg& msg)
{
    // The starting 1 matches neither branch below, and results other than 0 and -1 change nothing.
    int32_t result = 1;
    msg.Read(result);
    if (msg.HasError())
        return;
    if (result == 0) {
        th::Board(false);
        // Disabled as well as hidden, so that it takes no input under the notice. OnNoticeClose1
        // enables it again, ready for the next devil.
        th::Enable("WinMainDevil1", false);
        th::Visible("WinMainDevil1", false);
        Notice1("恭喜您成功赶走了恶魔，", "可以继续游戏了。");
        // This is where the devil's block ends and SmashJar lets smashes through again.
        m_devil = 0;
    } else if (result == -1) {
        th::Board(false);
        // The devil's window stays visible behind the notice but can't be used; closing the notice
        // makes it usable, so the player can try again.
        th::Enable("WinMainDevil1", false);
        Notice1(th::kNoMoney1, th::kNoMoney2);
    }
}

void CTreasureHouseDlg::OnNoticeClose1(int, Ctl2D::ICtlInput*, int)
{
    th::Board(true);
    th::Enable("WinMainDevil1", true);
    th::Visible("WinMainNotice1", false);
}

void CTreasureHouseDlg::OnNoticeClose2(int, Ctl2D::ICtlInput*, int)
{
    // Back to the exchange window, which is still open; the board beneath stays shut until that
    // closes as well.
    th::Enable("WinMainChange", true);
    th::Visible("WinMainNotice2", false);
}

void CTreasureHouseDlg::OnConfirmClose(int, Ctl2D::ICtlInput* sender, int)
{
    // The digit pairs button and window: Noticeokclose2 hides WinMainNoticeOK2. Another ending is
    // ignored and leaves the board as it was.
    const int n = TrailingNumber(sender);
    if (n < 1 || n > 3)
        return;
    th::Visible(coupledlg::Named("WinMainNoticeOK%d", n).c_str(), false);
    th::Board(true);
}

// --- The exchange ---

void CTreasureHouseDlg::ShowPrizeList(int, Ctl2D::ICtlInput*, int)
{
    th::Board(false);
    th::Enable("WinMainChange", true);
    th::Visible("WinMainChange", true);
    // Reset before ShowPrize, which takes the preview and its label from it.
    m_selectedPrize = 0;
    ShowPrize();
    const bool male = OwnIsMale();
    if (Ctl2D::CCtlReportList* list = th::List("PrizeList")) {
        list->DeleteAllItems();
        for (int r = 0; r < m_prizeCount; ++r) {
            const SPrize& prize = PrizeFor(male, r);
            const std::string price = th::Format("%d张兑换卷", prize.price);
            const int row = list->InsertItem(price.c_str(), uintptr_t(r + 1));
            list->SetItemText(row, 2, price.c_str());
            list->SetItemText(row, 1, prize.name);
        }
        // The selection ShowPrize made went with the old rows, so it is made again on the refilled
        // list.
        list->SelectItem(m_selectedPrize);
    }
    if (auto* number = dynamic_cast<Ctl2D::CCtlNumLabel*>(Ctl("volumesNum")))
        number->SetSignedNumber(m_coupons);
}

void CTreasureHouseDlg::ShowPrize()
{
    // Prizes are numbered from 1 for the player and from 0 in the code.
    th::Text("Labelidx", th::Format("奖品%d", m_selectedPrize + 1));
    th::Visible("Labelidx", true);
    const bool male = OwnIsMale();
    const int32_t item = PrizeFor(male, m_selectedPrize).item;
    if (auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl("AvtShowForPrize"))) {
        const bool pet = item > th::kLastAvatarItem;
        // The preview's files come from another package than the dialog's, so it is switched just
        // for this call and put back at once.
        SetCurrentPackage(pet ? "Datas\\PetAvatar.bin" : "Datas\\Avatar.bin");
        // The second argument is 1 for a male player and for all pets, and 0 for a female player's
        // avatar item.
        show->ShowItem(item, pet || male ? 1 : 0);
        ResetCurrentPackage();
    }
    if (Ctl2D::CCtlReportList* list = th::List("PrizeList"))
        list->SelectItem(m_selectedPrize);
}

void CTreasureHouseDlg::OnPrev(int, Ctl2D::ICtlInput*, int)
{
    // Both arrows go round: with five prizes, back from 0 leads to 4, and OnNext leads from 4 to
    // 0.
    m_selectedPrize = m_selectedPrize <= 0 ? m_prizeCount - 1 : m_selectedPrize - 1;
    ShowPrize();
}

void CTreasureHouseDlg::OnNext(int, Ctl2D::ICtlInput*, int)
{
    m_selectedPrize = m_selectedPrize >= m_prizeCount - 1 ? 0 : m_selectedPrize + 1;
    ShowPrize();
}

void CTreasureHouseDlg::OnPrizeRow(Ctl2D::ICtlInput*, int row)
{
    Ctl2D::CCtlReportList* list = th::List("PrizeList");
    const Ctl2D::SListRow* entry = list ? list->GetRow(row) : nullptr;
    // A click that leaves the row unselected is ignored, as is a row past the prizes, so
    // m_selectedPrize stays within the table.
    if (!entry || !entry->selected || row >= m_prizeCount)
        return;
    m_selectedPrize = row;
    ShowPrize();
    th::Visible("AvtShowForPrize", true);
}

void CTreasureHouseDlg::OnConfirmChange(int, Ctl2D::ICtlInput*, int)
{
    CMsg msg(kMsgExchange);
    // Only the row is sent, without item or sex, so its meaning rests on the order of the prize
    // tables.
    msg.Write<int32_t>(m_selectedPrize);
    StateNetSend(msg, 0);
}

void CTreasureHouseDlg::OnExchangeAck(CMsg& msg)
{
    int32_t result = -1;
    msg.Read(result);
    if (msg.HasError())
        return;
    if (result == 0) {
        // The answer brings no new balance, so the price is taken off here: 25 coupons less a
        // price of 20 leave 5. The number on show is written right after.
        m_coupons = th::Add(m_coupons, -PrizeFor(OwnIsMale(), m_selectedPrize).price);
        if (auto* number = dynamic_cast<Ctl2D::CCtlNumLabel*>(Ctl("volumesNum")))
            number->SetSignedNumber(m_coupons);
        th::Board(false);
        Notice2("你成功兑换了道具，", "请去邮件查收");
    } else if (result == 1) {
        th::Board(false);
        Notice2("你还没达到所需的数量，", "请继续收集");
    }
}

void CTreasureHouseDlg::OnCancelChange(int code, Ctl2D::ICtlInput* sender, int value)
{
    // Cancelling closes the window like its close button and also drops the choice.
    OnCloseChange(code, sender, value);
    m_selectedPrize = 0;
}

void CTreasureHouseDlg::OnCloseChange(int, Ctl2D::ICtlInput*, int)
{
    th::Board(true);
    th::Enable("WinMainChange", false);
    th::Visible("WinMainChange", false);
}

// --- Rules and badges ---

void CTreasureHouseDlg::ShowHelp(int, Ctl2D::ICtlInput*, int)
{
    // ShowHelp and ShowBadges mirror each other: what one hides the other shows. A control added
    // to one view must be entered in both.
    for (int k = 1; k <= kBadges; ++k)
        ShowCtl(Ctl("badgeempty%d", k), false);
    for (const char* hidden : {"Getbadges", "game_rule"})
        th::Visible(hidden, false);
    for (const char* shown : {"rules", "game_badges", "rulelistback", "rulelist", "winForscrollInActRule"})
        th::Visible(shown, true);
    Ctl2D::CCtlReportList* list = th::List("PrizeListRule");
    if (!list)
        return;
    // The list is built anew on each visit; without this the rules would be added again below the
    // old ones.
    list->DeleteAllItems();
    for (const char* line : th::kRules)
        list->InsertItem(line, 0);
    // The icons go on after all lines are in, because their rows must exist.
    for (int row : th::kRuleIconRows)
        list->SetItemPics(row, 0, m_ruleIcon.handle, m_ruleIcon.left, m_ruleIcon.top, m_ruleIcon.right, m_ruleIcon.bottom,
                          m_ruleIcon.rectFlag != 0);
}

void CTreasureHouseDlg::ShowBadges(int, Ctl2D::ICtlInput*, int)
{
    // Only visibility changes here, so the badge pictures that OnOpenAck set are still in place.
    for (int k = 1; k <= kBadges; ++k)
        ShowCtl(Ctl("badgeempty%d", k), true);
    for (const char* shown : {"Getbadges", "game_rule"})
        th::Visible(shown, true);
    for (const char* hidden : {"rules", "game_badges", "rulelistback", "rulelist", "winForscrollInActRule"})
        th::Visible(hidden, false);
}

// Wheel scrolling follows the pointer: on over the window itself, off over anything inside it.
void CTreasureHouseDlg::OnScrollWindowMove(Ctl2D::ICtlInput* source, int, int) { th::WheelOver("winForscrollInAct", source); }

void CTreasureHouseDlg::OnRuleWindowMove(Ctl2D::ICtlInput* source, int, int) { th::WheelOver("winForscrollInActRule", source); }

// --- The balances ---

void CTreasureHouseDlg::OnMoneyAck(CMsg& msg)
{
    int32_t values[4];
    // All four are read before one is stored, so a short message can't leave a mix of old and new
    // balances.
    if (!th::ReadValues(msg, values, 4)) {
        th::Warn("CTreasureHouseDlg::OnMoneyAck", "balances shorter than their four values change nothing");
        return;
    }
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (!own)
        return;
    // The values go into the player's shared record and not into the dialog, so they stay after it
    // has closed.
    own->m_itemSlots[5].item = values[0];
    own->m_mCoins = values[1];
    own->m_gCoins = values[2];
    own->m_points2 = values[3];
}
