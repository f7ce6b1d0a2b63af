/*
 * Runs the notice box, one dialog whose look and buttons depend on a kind number. The constructor
 * fixes the kind and runs the dialog base; Create loads the screen, binds the handlers, hides the
 * optional parts and lets ApplyKind show what the kind's table entry asks for. A click, Enter or
 * Escape ends in OnButton, which turns the button's name into a result code, closes the box and
 * tells the listeners. The Show methods only fill labels or move a picture, and the two expand
 * buttons send their own request.
 */
#include "dialog/noticebox/NoticeDlg.h"

#include <cstdio>
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "dialog/DlgControls.h"
#include "dialog/noticebox/NoticeKinds.h"
#include "net/Msg.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {
constexpr int kLastKind = 20;
constexpr int kBadgeKind = 11;
constexpr int kAngelBadgeKind = 14;
constexpr int kUpgradeKind = 15;
constexpr int kRebateKind = 16;
constexpr int kWardrobeKind = 17;
constexpr int kItemBagKind = 18;
} // namespace

void CNoticeDlg::CBase::Setup(bool silent, bool altSound)
{
    // Fade and scale from 0.6 to 1.0 over 140 ms each; no move.
    m_bFade = 1;
    m_bScale = 1;
    m_fadeParam.duration = 140;
    m_scaleParam.duration = 140;
    m_scaleParam.startRatioX = m_scaleParam.startRatioY = 0.6f;
    m_scaleParam.endRatioX = m_scaleParam.endRatioY = 1.0f;
    m_bMute = silent ? 1 : 0;
    m_bAltSound = altSound ? 1 : 0;
}

CNoticeDlg::CNoticeDlg(int kind, bool windowVisible, bool silent, int badgeIndex) : m_base(*this)
{
    // The box is not one of the stacked dialogs: Escape never reaches it through the stack.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->RemoveDialog(&m_base);
    // A kind outside 0 to 20 is treated as kind 0, which is silent and ignores its buttons.
    m_kind = (kind < 0 || kind > kLastKind) ? 0 : kind;
    m_badgeIndex = badgeIndex;
    m_windowVisible = windowVisible ? 1 : 0;
    // Setup has to come before Run, so that the fade, scale and sound settings are in place when
    // the dialog starts.
    m_base.Setup(silent || m_kind == 0, m_kind != kAngelBadgeKind);
    m_base.Run();
}

CNoticeDlg::~CNoticeDlg() = default;

bool CNoticeDlg::IsSilent() const
{
    return m_kind == 0 || m_base.GetSoundId() < 0;
}

// Gives null both for an unknown name and for a control that is not a label, so SetLabel does
// nothing in either case.
CCtlLabel* CNoticeDlg::Label(const char* name) const
{
    return dynamic_cast<CCtlLabel*>(FindDlgCtl(name));
}

void CNoticeDlg::SetLabel(const char* name, const std::string& text)
{
    if (CCtlLabel* label = Label(name))
        label->SetText(text);
}

void CNoticeDlg::Create()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    // The package is chosen before the screen is opened from it.
    SetCurrentPackage("Datas\\UI.bin");
    if (ui)
        ui->OpenNoticeScreen(kLayout, true);
    m_base.MarkOpen();

    // This list ends with a null entry, unlike the button and window lists, which are walked by
    // range.
    for (int i = 0; notice::kClickControls[i]; ++i)
        BindClick(notice::kClickControls[i], MakeDelegate(this, &CNoticeDlg::OnButton));
    for (const char* name : notice::kButtons)
        EnableCtl(FindDlgCtl(name), true);
    for (const char* name : {"Dialog-Open", "Dialog-Create", "Dialog-Close1"})
        ShowCtl(FindDlgCtl(name), false);

    for (const char* name : {"State-Label", "LabelAngel"}) {
        if (CCtlLabel* label = Label(name))
            label->SetFormat(label->m_hFormat, label->m_vFormat, 0);
    }
    if (CCtlLabel* label = Label("AwardText")) {
        label->SetShadowMode(2);
        label->SetShadowColor(0xFFFFFFFF);
    }
    const struct {
        const char* name;
        uint32_t colour;
    } shadows[] = {{"FubiItemName", 0xFF2E1866}, {"FubiAwardText", 0xFF3E074C}, {"ExchangeResult", 0xFF5D1F00}};
    for (const auto& s : shadows) {
        if (CCtlLabel* label = Label(s.name)) {
            label->SetShadowMode(2);
            label->SetShadowColor(s.colour);
        }
    }
    SetLabel("aItemName", "");
    SetLabel("Gaming-ItemName0", "成功获得道具");
    SetLabel("Gaming-ItemName2", "请至短信收件箱查收");

    // All windows and both expand buttons are hidden first, because ApplyKind further down only
    // shows what its kind needs and does not hide the other windows.
    for (const char* name : notice::kWindows)
        ShowCtl(FindDlgCtl(name), false);
    ShowCtl(FindDlgCtl("BtnClothExpend"), false);
    ShowCtl(FindDlgCtl("BtnItemExpend"), false);
    BindClick("BtnClothExpend", MakeDelegate(this, &CNoticeDlg::OnExpandWardrobe));
    BindClick("BtnItemExpend", MakeDelegate(this, &CNoticeDlg::OnExpandItemBag));

    for (const char* name : {"Dialog-Cancel", "Dialog-No", "Dialog-Close"}) {
        // Buttons missing from the screen are skipped. The handler listens to key releases and
        // reacts to Escape alone.
        if (CCtlBase* button = FindDlgCtl(name))
            button->AddHandler(kOnKeyUp, MakeDelegate(this, &CNoticeDlg::OnButtonKey));
    }
    // Must precede ApplyKind, which sets this flag again for kind 0.
    m_inactive = 0;
    ApplyKind();
    // Enter answers with the box's first button (Close, OK, Yes, Open, Create, Accept or No), as
    // a click on it would; Escape stays with the backing-out buttons above.
    const notice::SKindSet* set = notice::GetKindSet(m_kind);
    // Kind 0 gets no Enter key because its buttons are dead; a kind without a frame or a first
    // button has nothing to press.
    if (m_kind != 0 && set && set->frame && set->buttons[0]) {
        const char* name = set->buttons[0];
        m_keys.Bind(FindDlgCtl("NoticeDlg"), [this, name] { PressButton(name); }, nullptr);
    }
}

void CNoticeDlg::PressButton(const char* name)
{
    // Enter is bound to the whole box, so the button's own state is checked here: a hidden or
    // disabled button must not answer.
    CCtlBase* button = FindDlgCtl(name);
    if (button && button->IsVisible() && !button->IsDisabled())
        OnButton(0, button, 0);
}

void CNoticeDlg::ApplyKind()
{
    const notice::SKindSet* set = notice::GetKindSet(m_kind);
    if (!set)
        return; // kind 20 sets up nothing
    for (const char* name : notice::kButtons) {
        // Either button slot may be null, hence the test before each comparison. Buttons outside
        // the two slots are both hidden and disabled.
        bool shown = (set->buttons[0] && std::strcmp(set->buttons[0], name) == 0) ||
                     (set->buttons[1] && std::strcmp(set->buttons[1], name) == 0);
        CCtlBase* button = FindDlgCtl(name);
        ShowCtl(button, shown);
        EnableCtl(button, shown);
    }
    // For kind 0 the constructor's flag decides whether the frame is seen; the table decides for
    // the others.
    ShowCtl(FindDlgCtl("NoticeDlg"), m_kind == 0 ? m_windowVisible != 0 : set->frame);
    if (set->window)
        ShowCtl(FindDlgCtl(set->window), true);
    switch (m_kind) {
    case 0:
        // Kind 0 swaps its button for the alternative one, and the flag makes OnButton return at
        // once.
        ShowCtl(FindDlgCtl("Button"), false);
        ShowCtl(FindDlgCtl("Button_NULL"), true);
        m_inactive = 1;
        break;
    case kBadgeKind: {
        char text[64];
        // The index counts from 0 and the text from 1: index 0 reads "第1种".
        std::snprintf(text, sizeof(text), "成功获得第%d种徽章", m_badgeIndex + 1);
        SetLabel("ExchangeResult", text);
        break;
    }
    case kWardrobeKind:
        ShowCtl(FindDlgCtl("BtnClothExpend"), true);
        SetLabel("ExpendExplain", "衣柜空间不足，是否扩充");
        break;
    case kItemBagKind:
        ShowCtl(FindDlgCtl("BtnItemExpend"), true);
        SetLabel("ExpendExplain", "您的道具栏已满，请扩充");
        break;
    default:
        break;
    }
}

void CNoticeDlg::Update()
{
    // Carries a text from SetNoticeText to its label once. If several were set since the last
    // call, only the latest is shown.
    if (!m_textPending)
        return;
    SetLabel("State-Label", m_text);
    m_textPending = 0;
}

void CNoticeDlg::ShowGamingAvatar(bool show)
{
    ShowCtl(FindDlgCtl("Gaming-ItemAvt"), show);
}

void CNoticeDlg::SetNoticeText(const char* text)
{
    // Touches no control, so a text can be stored before the screen is loaded. Null counts as an
    // empty text.
    m_text = text ? text : "";
    m_textPending = 1;
}

void CNoticeDlg::OnButton(int, ICtlInput* sender, int)
{
    if (m_inactive)
        return;
    CCtlBase* control = sender ? sender->GetCtl() : nullptr;
    const char* name = control ? control->m_name.c_str() : "";
    // Disabling the Yes button keeps Enter from answering a second time, since PressButton skips
    // disabled buttons. A match also means the control is not null, as a missing one gets an empty
    // name.
    if (std::strcmp(name, "Dialog-Yes") == 0)
        control->SetEnable(false);
    // A negative code marks a control that is not an answer; the box then stays open.
    const int code = notice::GetResultCode(name);
    if (code < 0)
        return;
    m_base.Close();
    // A listener may show the next notice, which replaces this one: the UI manager then waits
    // for this handler to return before it deletes the box.
    ++m_inHandler;
    // The loop runs over a copy, so a listener may add or remove listeners while it is being
    // called.
    const std::vector<Listener> listeners = m_resultListeners;
    for (const Listener& listener : listeners) {
        if (listener)
            listener(code);
    }
    --m_inHandler;
    // Comes after the listeners, so for the repair text this command overwrites a pending command
    // that one of them may have set.
    if (m_text == kRepairText)
        CStateMgr::PendingCommand() = kRepairCommand;
}

void CNoticeDlg::OnButtonKey(uint32_t key, uint32_t, ICtlInput* sender)
{
    // Escape answers as the button that received the key, so its result code is that button's own.
    if (key == CQelUIMgr::kKeyEscape)
        OnButton(0, sender, 0);
}

void CNoticeDlg::SendExpand(uint32_t amount)
{
    CMsg msg(kMsgExpandStorage);
    // The amount is all this message carries, and both storages use the same message: 200 for the
    // wardrobe, 400 for the item bag.
    msg.Write(amount);
    StateNetSend(msg, 1);
}

void CNoticeDlg::OnExpandWardrobe(int, ICtlInput*, int)
{
    SendExpand(200);
    // This path does not pass through OnButton, so no result code reaches the listeners.
    m_base.Close();
}

void CNoticeDlg::OnExpandItemBag(int, ICtlInput*, int)
{
    SendExpand(400);
    // Sent after the expand request, asking for the player's own data as well; the wardrobe button
    // does not do this.
    StateNetSend(CMsg(kMsgOwnInfo), 1);
    m_base.Close();
}

// ---- Award fillers. The item pictures of these windows come from the avatar show control;
// the texts are the box's own.

void CNoticeDlg::ShowItemNotice(int32_t, const char* text)
{
    SetLabel("Gaming-ItemName1", text ? text : "");
}

void CNoticeDlg::ShowMailNotice(int32_t, const char* name, int16_t)
{
    SetLabel("FubiItemName", name ? name : "");
    SetLabel("FubiAwardText", "请查看邮件保存");
}

void CNoticeDlg::ShowDressNotice(int32_t, const char* text)
{
    SetLabel("LabelAngel", text ? text : "");
}

void CNoticeDlg::ShowObtainedNotice(int32_t, const char* name, int16_t plainFlag, int16_t count)
{
    const std::string n = name ? name : "";
    SetLabel("ItemName", n);
    // With name X, flag 0 and count 500 the label reads "您已获得X以及G币500".
    SetLabel("AwardText", "您已获得" + n + (plainFlag ? "道具" : "以及") + "G币" + std::to_string(count));
}

void CNoticeDlg::ShowCheckWhereNotice(int32_t itemId)
{
    // Only the listed ids change something. For this one the picture moves 6 left and 3 down with
    // its size kept; the shift is relative, so every call moves it again.
    if (itemId == 100906) {
        if (CCtlBase* show = FindDlgCtl("BaoxiangShow")) {
            SRectI& r = show->m_localRect;
            r = {r.left - 6, r.top + 3, r.right - 6, r.bottom + 3};
        }
    } else if (itemId == 1120001 || itemId == 1120002) {
        SetLabel("title", "请到宝宝页面查看");
    } else if (itemId == 101218 || itemId == 101219) {
        SetLabel("title", "请到道具包查看");
    }
}

void CNoticeDlg::ShowAwardNotice(int32_t, const char* name, uint8_t longFlag, uint8_t category)
{
    // These categories are awarded by the piece, the rest by time: category 46 with flag 1 gives
    // "10个", category 12 with flag 0 gives "7天".
    const bool counted = category == 30 || category == 31 || category == 32 || category == 33 || category == 46;
    const char* term = counted ? (longFlag == 1 ? "10个" : "5个") : (longFlag == 1 ? "30天" : "7天");
    SetLabel("text1", std::string("恭喜您获得") + (name ? name : "") + term + "请到邮箱查收");
}

std::string CNoticeDlg::CouponText(int rateTenths)
{
    char text[400];
    // The rate comes in tenths so that no float is printed: 75 becomes "7.5折". A longer text would
    // be cut to the buffer.
    std::snprintf(text, sizeof(text),
                  "为答谢你的努力，Quorin商城为您提供一次%d.%d折购物优惠。\r\n(≤4折用于非套装、非永久时的M币商品（道具、宠物除外）>4折用于非套装、非永久时效M币商品 )",
                  rateTenths / 10, rateTenths % 10);
    return text;
}

void CNoticeDlg::ShowDiscountCoupon(uint16_t value)
{
    const int rate = notice::CouponRateTenths(value);
    // Rate 0 means there is no coupon to show, and the label keeps its text.
    if (rate == 0)
        return;
    ShowDiscountRate(rate / 10.0f);
}

void CNoticeDlg::ShowDiscountRate(float rate)
{
    // Only the upgrade and rebate kinds have a coupon label; for other kinds the call does
    // nothing.
    const char* name = m_kind == kUpgradeKind ? "LB_Content_Upgrate" : m_kind == kRebateKind ? "LB_Content_Rebate" : nullptr;
    if (!name)
        return;
    CCtlLabel* label = Label(name);
    if (!label)
        return;
    label->SetFormat(label->m_hFormat, label->m_vFormat, 0);
    // Adding 0.5 rounds back to whole tenths. A rate of 8.3 may come out just under 83 after the
    // multiplication, and plain truncation would then show 8.2.
    label->SetText(CouponText(static_cast<int>(rate * 10.0f + 0.5f)));
}

void CNoticeDlg::ShowCouponRules(int32_t value)
{
    // The range is checked before narrowing, because 65546 would otherwise wrap to 10 and pass for
    // another coupon value.
    if (value >= 0 && value <= 0xFFFF)
        ShowDiscountCoupon(static_cast<uint16_t>(value));
}
