// The card's constellation page: the twelve signs' tabs, the stars of the chosen sign (the next
// one to light offered, the lit ones blinking once the sign is full), the star spirits, the
// trial button and the guardian and angel buttons. The buttons act for the own player only; the
// server's answers are in PlayerInfoZodiacAcks.cpp.
#include <cstdio>
#include <tuple>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/effects/EftAlphaBlend.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/playerinfo/PlayerInfoPageUi.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"

namespace {

// The name marks the page's own effects, so that starting and stopping the blink leaves other
// effects on the same background alone.
constexpr const char* kBlinkName = "StarBlink";
// In m_slotBytesA this stands for a sign without a lit star. The same value is sent to the server
// to hide a guardian or angel.
constexpr uint8_t kNoStar = 255;

using pinfo_ui::Numbered;

// Every star of the sign lit.
bool SignFull(const CPlayerInfo& record, int sign)
{
    // The byte holds the index of the last lit star, from 0, so a sign of 5 stars is full at 4.
    // The kNoStar test is needed because 255 + 1 is computed as int and gives 256, which would
    // pass as full.
    const uint8_t last = record.m_slotBytesA[sign];
    return last != kNoStar && last + 1 >= CPlayerInformationDlg::kZodiacStarCounts[sign];
}

} // namespace

void CPlayerInformationDlg::SetUpZodiacPage()
{
    using Ctl2D::MakeDelegate;
    // Controls absent from the layout are passed over, so a dialog without some of these buttons
    // still sets up.
    auto bind = [this](const std::string& name, void (CPlayerInformationDlg::*handler)(int, Ctl2D::ICtlInput*, int)) {
        if (Ctl2D::CCtlBase* control = Ctl(name))
            control->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, handler));
    };
    for (const char* label : {"taskinfo", "taskcurstate", "taskTotalState"})
        pinfo_ui::SetLabel(Ctl(label), "");
    // Both task buttons share one handler, which tells them apart by the sender. The close,
    // guardian and tab buttons work the same way.
    bind("ZoTaskAccept", &CPlayerInformationDlg::OnZodiacTaskButton);
    bind("ZoTaskOK", &CPlayerInformationDlg::OnZodiacTaskButton);
    for (const char* close : {"ZoTaskClose", "ZoZodiacClose"}) {
        ShowCtl(Ctl(close), true);
        EnableCtl(Ctl(close), true);
        bind(close, &CPlayerInformationDlg::OnZodiacClose);
    }
    ShowCtl(Ctl("StarTask"), true);
    bind("StarTask", &CPlayerInformationDlg::OnZodiacTaskRequest);
    bind("ZoWenhao", &CPlayerInformationDlg::OnZodiacHelp);
    for (const char* guardian : {"StarCall", "StarHide", "ZoCallAngelD", "ZoCallAngelX", "ZoHideAngelD", "ZoHideAngelX"})
        bind(guardian, &CPlayerInformationDlg::OnZodiacGuardianButton);
    for (const char* call : {"ZoCallAngelD", "ZoCallAngelX"})
        if (Ctl2D::CCtlBase* button = Ctl(call))
            button->SetTipText("通过6个星座考验,可以召唤星座小天使;通过全部12个星座考验，可以召唤星座大天使！");
    for (const char* count : {"starelfNum", "elfNum"}) {
        pinfo_ui::SetLabel(Ctl(count), "0");
        ShowCtl(Ctl(count), true);
    }
    for (int sign = 0; sign < kZodiacSigns; ++sign) {
        // Each sign has two tabs, one for a passed trial and one grey. Both start hidden, and
        // FillZodiacPage shows the one that fits the record.
        for (const char* format : {"ZoTabCheck%d", "ZoTabGrayCheck%d"}) {
            ShowCtl(Ctl(Numbered(format, sign)), false);
            bind(Numbered(format, sign), &CPlayerInformationDlg::OnZodiacTabClick);
        }
        ShowCtl(Ctl(Numbered("ZoTabWindow%d", sign)), false);
        ShowCtl(Ctl(Numbered("Detail%d", sign)), false);
        char tip[96];
        // The cost depends on the sign alone, so one tip text serves all of its stars.
        std::snprintf(tip, sizeof(tip), "点亮这颗星星需要%d个星座精灵！", StarCost(sign));
        for (int star = 0; star < kZodiacStarCounts[sign]; ++star) {
            ShowCtl(Ctl(Numbered("Stararrow%d%d", sign, star)), false);
            if (Ctl2D::CCtlBase* button = Ctl(Numbered("Star%d%d", sign, star))) {
                // Stars start hidden and disabled; ShowConstellationStars later shows the lit ones
                // and the next one, and enables just the next.
                ShowCtl(button, false);
                EnableCtl(button, false);
                button->SetTipText(tip);
                button->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CPlayerInformationDlg::OnStarClick));
                button->AddHandler(Ctl2D::kOnHover, MakeDelegate(this, &CPlayerInformationDlg::OnStarHover));
            }
            // Two blink effects on each star background there is: 1.0 to 0 in 2 s and 0 to 0.5 in
            // 1 s, each back again, endlessly; made stopped.
            Ctl2D::CCtlBase* background = Ctl(Numbered("StarBG%d%d", sign, star));
            if (!background)
                continue;
            ShowCtl(background, false);
            for (const auto& [from, to, duration] : {std::tuple{1.0f, 0.0f, 2000u}, std::tuple{0.0f, 0.5f, 1000u}}) {
                // A fresh parameter block is filled for each effect. This allocation happens on
                // each run, so setting up the same controls twice would give each background a
                // second pair of blinks.
                Ctl2D::SEftAlphaBlendParam blink;
                blink.target = background;
                blink.startAlpha = from;
                blink.endAlpha = to;
                blink.duration = duration;
                blink.backward = true;
                blink.repeatTimes = -1;
                (new Ctl2D::CEftAlphaBlend(blink))->SetName(kBlinkName); // the element owns it
            }
        }
    }
}

void CPlayerInformationDlg::SetStarBlink(int sign, int star, bool on)
{
    Ctl2D::CCtlBase* background = Ctl(Numbered("StarBG%d%d", sign, star));
    if (!background)
        return;
    // Both blinks of the background are switched together. The cast picks out the alpha fades, and
    // its null result also covers an empty slot.
    for (size_t i = 0; i < background->GetEffectCount(); ++i)
        if (auto* blink = dynamic_cast<Ctl2D::CEftAlphaBlend*>(background->GetEffect(i)); blink && blink->GetName() == kBlinkName) {
            if (on) {
                blink->Play();
            } else {
                // Stopped where it stands, the picture shown whole (the fade's own reset would
                // leave it at the fade's start, transparent for the second blink).
                blink->CEftBase::Reset();
                background->m_alpha = 1.0f;
            }
        }
}

bool CPlayerInformationDlg::IsStarBlinking(int sign, int star) const
{
    Ctl2D::CCtlBase* background = Ctl(Numbered("StarBG%d%d", sign, star));
    if (!background)
        return false;
    // One running blink is enough for true, since SetStarBlink starts and stops the pair as one.
    for (size_t i = 0; i < background->GetEffectCount(); ++i)
        if (Ctl2D::CEftBase* effect = background->GetEffect(i); effect && effect->GetName() == kBlinkName && effect->IsRunning())
            return true;
    return false;
}

void CPlayerInformationDlg::ShowAngelButton(int passed, uint8_t summoned)
{
    // Hiding all four first means that at most one angel button is visible afterwards.
    for (const char* angel : {"ZoCallAngelD", "ZoCallAngelX", "ZoHideAngelD", "ZoHideAngelX"})
        ShowCtl(Ctl(angel), false);
    // Here summoned is 12 for the angel called from 6 passed trials and 13 for the one that needs
    // all 12. So 7 passed with 12 summoned offers ZoHideAngelX, 3 passed with sign 4 summoned
    // offers ZoCallAngelX, and 12 passed with 13 summoned offers ZoHideAngelD.
    const char* shown = nullptr;
    if (passed >= 6 && passed <= 11 && summoned == 12)
        shown = "ZoHideAngelX";
    else if (passed < 12 && summoned != 12)
        shown = "ZoCallAngelX";
    else if (passed == 12)
        shown = summoned == 13 ? "ZoHideAngelD" : "ZoCallAngelD";
    if (shown)
        ShowCtl(Ctl(shown), true);
}

void CPlayerInformationDlg::FillZodiacPage(const CPlayerInfo* record)
{
    // Without a record the page keeps what it showed before.
    if (!record)
        return;
    // This must run before the loop: for another player's record ShowConstellationStars hides the
    // owner's buttons, and showing an angel button afterwards would bring one back.
    ShowAngelButton(PassedTrials(*record), record->m_zodiac);
    for (int sign = 0; sign < kZodiacSigns; ++sign) {
        // A value of 1 in m_slotBytesB means that the sign's trial is passed; other values show
        // the grey tab.
        const bool passed = record->m_slotBytesB[sign] == 1;
        ShowCtl(Ctl(Numbered("ZoTabCheck%d", sign)), passed);
        ShowCtl(Ctl(Numbered("ZoTabGrayCheck%d", sign)), !passed);
        ShowConstellationStars(*record, sign);
    }
    pinfo_ui::SetLabel(Ctl("elfNum"), std::to_string(record->m_zodiacValue));
}

void CPlayerInformationDlg::ShowConstellationStars(const CPlayerInfo& record, int sign)
{
    // The sign indexes the record's bytes and the star counts, so a value out of range is refused
    // before use.
    if (sign < 0 || sign >= kZodiacSigns)
        return;
    pinfo_ui::SetLabel(Ctl("starelfNum"), std::to_string(record.m_zodiacValue));
    ShowCtl(Ctl("StarTask"), true);
    // The angels' values 12 and 13 match no sign, so with an angel summoned StarCall is the button
    // offered.
    const bool summoned = record.m_zodiac == sign;
    ShowCtl(Ctl("StarCall"), !summoned);
    ShowCtl(Ctl("StarHide"), summoned);
    const uint8_t last = record.m_slotBytesA[sign];
    // The next star to light: the first when none is lit.
    const int next = last == kNoStar ? 0 : last + 1;
    int lit = 0;
    // With last = 2 in a sign of 5 stars, next is 3: stars 0 to 2 are shown lit, star 3 is enabled
    // with its arrow, and star 4 is hidden. In a full sign next lies past the end, so no star is
    // offered.
    for (int star = 0; star < kZodiacStarCounts[sign]; ++star) {
        Ctl2D::CCtlBase* button = Ctl(Numbered("Star%d%d", sign, star));
        if (!button)
            continue;
        // An earlier blink is stopped first, which also sets the background's alpha back to 1, so
        // a lit star doesn't stay half faded from a hover or a former fill.
        SetStarBlink(sign, star, false);
        Ctl2D::CCtlBase* arrow = Ctl(Numbered("Stararrow%d%d", sign, star));
        Ctl2D::CCtlBase* background = Ctl(Numbered("StarBG%d%d", sign, star));
        const bool isNext = star == next, isLit = star < next;
        ShowCtl(arrow, isNext);
        ShowCtl(button, isNext || isLit);
        EnableCtl(button, isNext);
        ShowCtl(background, isLit);
        lit += isLit ? 1 : 0;
    }
    // Blinking starts after the loop because it needs the whole count. A star without a button is
    // not counted, so its sign would not blink.
    if (lit == kZodiacStarCounts[sign])
        for (int star = 0; star < kZodiacStarCounts[sign]; ++star)
            SetStarBlink(sign, star, true);
    // This comes last so that it overrides the buttons, arrows and backgrounds shown above when
    // the record belongs to someone else.
    if (!IsOwnName(record.m_name))
        HideConstellationOwnerControls();
}

void CPlayerInformationDlg::HideConstellationOwnerControls()
{
    for (const char* button : {"StarTask", "StarCall", "StarHide", "ZoCallAngelD", "ZoCallAngelX", "ZoHideAngelD", "ZoHideAngelX"})
        ShowCtl(Ctl(button), false);
    // All signs are covered, not just the open one. The star buttons themselves are left alone, so
    // another player's lit stars can still be seen.
    for (int sign = 0; sign < kZodiacSigns; ++sign)
        for (int star = 0; star < kZodiacStarCounts[sign]; ++star) {
            ShowCtl(Ctl(Numbered("Stararrow%d%d", sign, star)), false);
            ShowCtl(Ctl(Numbered("StarBG%d%d", sign, star)), false);
        }
}

int CPlayerInformationDlg::ZodiacTabOf(Ctl2D::ICtlInput* sender) const
{
    const Ctl2D::CCtlBase* control = Ctl2D::CtlFromInput(sender);
    // Testing control in the loop condition matters: a null sender would otherwise equal the null
    // that Ctl gives for an absent tab and be taken for that sign.
    for (int sign = 0; control && sign < kZodiacSigns; ++sign)
        if (Ctl(Numbered("ZoTabCheck%d", sign)) == control || Ctl(Numbered("ZoTabGrayCheck%d", sign)) == control)
            return sign;
    return -1;
}

int CPlayerInformationDlg::StarOf(Ctl2D::ICtlInput* sender) const
{
    const Ctl2D::CCtlBase* control = Ctl2D::CtlFromInput(sender);
    // Only the stars of the open sign are searched, so m_zodiacSign must already name the window
    // the click came from. As in ZodiacTabOf, a null sender gives -1.
    for (int star = 0; control && star < kZodiacStarCounts[m_zodiacSign]; ++star)
        if (Ctl(Numbered("Star%d%d", m_zodiacSign, star)) == control)
            return star;
    return -1;
}

const CPlayerInfo* CPlayerInformationDlg::OwnCheckedRecord() const
{
    const CPlayerInfo* record = CheckedRecord();
    // Null covers both no record ticked and another player's record, so one test in a handler is
    // enough to keep its action to the own player.
    return record && IsOwnName(record->m_name) ? record : nullptr;
}

void CPlayerInformationDlg::OnZodiacTabClick(int, Ctl2D::ICtlInput* sender, int)
{
    const int sign = ZodiacTabOf(sender);
    if (sign < 0)
        return;
    // The chosen sign is kept because the star, guardian and task handlers don't get it from their
    // sender and read it from here.
    m_zodiacSign = uint8_t(sign);
    // One sign's window at a time: the windows lie on one another.
    for (int other = 0; other < kZodiacSigns; ++other)
        if (other != sign) {
            ShowCtl(Ctl(Numbered("ZoTabWindow%d", other)), false);
            ShowCtl(Ctl(Numbered("Detail%d", other)), false);
        }
    // The sign's picture comes from the item pictures of the data package.
    const std::string detail = Numbered("Detail%d", sign);
    {
        // The braces end the package scope as soon as the picture is set, so the calls after them
        // run outside it.
        pinfo_ui::CPackageScope items("Datas.bin");
        SetPic(detail.c_str(), Numbered("Item2D\\Detail%d.an", sign));
    }
    ShowCtl(Ctl(detail), true);
    ShowCtl(Ctl("ZoStar"), true);
    ShowCtl(Ctl(Numbered("ZoTabWindow%d", sign)), true);
    // The player tab and window stay disabled while the constellation view is open; OnZodiacClose
    // enables them again.
    EnableCtl(Ctl("playerTab"), false);
    EnableCtl(Ctl("WinPlayerInfo"), false);
    if (pinfo_ui::IsTicked(Ctl("checkme")))
        ShowConstellationStars(*m_pShown, sign);
}

void CPlayerInformationDlg::OnStarClick(int, Ctl2D::ICtlInput* sender, int)
{
    const int star = StarOf(sender);
    // Stars are lit for the own player only.
    if (star < 0 || !OwnCheckedRecord())
        return;
    m_zodiacStar = uint8_t(star);
    // The pointer is on the star when it is clicked, so the hover's blink may be running; it is
    // stopped before the question opens.
    SetStarBlink(m_zodiacSign, star, false);
    char text[128];
    std::snprintf(text, sizeof(text), "你确定要点亮这颗星星吗？需要消耗%d星座精灵。", StarCost(m_zodiacSign));
    // The lambda gets copies of sign and star, so the request names what the question asked about
    // even if another tab or star is chosen before the answer.
    const uint8_t sign = m_zodiacSign, chosen = m_zodiacStar;
    Ask(3, text, [sign, chosen](int code) {
        if (code != 1)
            return;
        CMsg request(kMsgZodiacStar);
        // The server gets two bytes, the sign and then the star; their order is part of the
        // message.
        request.Write<uint8_t>(sign).Write<uint8_t>(chosen);
        Send(request, 1);
    });
}

void CPlayerInformationDlg::OnStarHover(Ctl2D::ICtlInput* sender, int value)
{
    const int star = StarOf(sender);
    const CPlayerInfo* record = CheckedRecord();
    if (star < 0 || !record)
        return;
    const uint8_t last = record->m_slotBytesA[m_zodiacSign];
    // Hovering affects just the star to be lit next, found by the same rule as in
    // ShowConstellationStars. Lit stars keep their steady or blinking background.
    if (star != (last == kNoStar ? 0 : last + 1))
        return;
    Ctl2D::CCtlBase* background = Ctl(Numbered("StarBG%d%d", m_zodiacSign, star));
    // Value 0 starts the preview and other values end it.
    if (value == 0) {
        ShowCtl(background, true);
        SetStarBlink(m_zodiacSign, star, true);
    } else {
        // The blink is stopped before the background is hidden. That restores its alpha, so it is
        // whole when next shown.
        SetStarBlink(m_zodiacSign, star, false);
        ShowCtl(background, false);
        ShowCtl(Ctl(Numbered("Stararrow%d%d", m_zodiacSign, star)), false);
    }
}

void CPlayerInformationDlg::SendGuardian(bool wide, uint32_t value)
{
    // The angels go as four bytes, a sign's guardian and the hiding as one.
    CMsg request(kMsgZodiacGuardian);
    if (wide)
        request.Write<uint32_t>(value);
    else
        request.Write<uint8_t>(uint8_t(value));
    // The value is cut to one byte in the narrow form, which suits what the callers pass there: a
    // sign from 0 to 11, or 255 for hiding.
    Send(request, 1);
}

void CPlayerInformationDlg::OnZodiacGuardianButton(int, Ctl2D::ICtlInput* sender, int)
{
    const CPlayerInfo* record = OwnCheckedRecord();
    const Ctl2D::CCtlBase* control = Ctl2D::CtlFromInput(sender);
    if (!record || !control)
        return;
    // StarCall and StarHide are picked out first because whatever remains is treated as an angel
    // button below.
    if (control == Ctl("StarCall")) {
        // The trial is checked here, before sending, so a sign not yet passed costs no request and
        // gets an explanation.
        if (record->m_slotBytesB[m_zodiacSign] != 1)
            pinfo_ui::NoticeBox(1, "你还没有通过本星座的考验，无法召唤本星座的守护神！");
        else
            SendGuardian(false, m_zodiacSign);
        return;
    }
    if (control == Ctl("StarHide")) {
        SendGuardian(false, kNoStar);
        return;
    }
    // The four angel buttons.
    if (record->m_zodiac == 12 || record->m_zodiac == 13) {
        SendGuardian(false, kNoStar);
        return;
    }
    // The higher threshold is tested first, since 12 also satisfies the lower one: 12 passed
    // trials ask for 13, 6 to 11 ask for 12, and fewer only bring the notice.
    const int passed = PassedTrials(*record);
    if (passed >= 12)
        SendGuardian(true, 13);
    else if (passed >= 6)
        SendGuardian(true, 12);
    else
        pinfo_ui::NoticeBox(1, "你还没有累计通过6个星座的考验，无法召唤星座小天使！");
}

void CPlayerInformationDlg::OnZodiacTaskRequest(int, Ctl2D::ICtlInput*, int)
{
    const CPlayerInfo* record = OwnCheckedRecord();
    if (!record)
        return;
    // The trial needs a full sign. Otherwise the accept button is shown but disabled and the
    // finish button is hidden, so a state left from another sign can't be clicked.
    if (!SignFull(*record, m_zodiacSign)) {
        pinfo_ui::NoticeBox(1, "本星座的星星没有被全部点亮，无法接受星座考验，请继续收集星座精灵点亮星星！");
        ShowCtl(Ctl("ZoTaskAccept"), true);
        EnableCtl(Ctl("ZoTaskAccept"), false);
        ShowCtl(Ctl("ZoTaskOK"), false);
        EnableCtl(Ctl("ZoTaskOK"), false);
        return;
    }
    CMsg request(kMsgZodiacTask);
    request.Write<uint8_t>(m_zodiacSign);
    Send(request, 1);
}

void CPlayerInformationDlg::OnZodiacTaskButton(int, Ctl2D::ICtlInput* sender, int)
{
    const Ctl2D::CCtlBase* control = Ctl2D::CtlFromInput(sender);
    // The sign is copied for the lambda, so switching tabs while the question is open doesn't
    // change which trial is accepted.
    const uint8_t sign = m_zodiacSign;
    if (control && control == Ctl("ZoTaskAccept")) {
        Ask(3, "你只能同时进行1个星座考验，接受新的考验将会清空当前考验的进度！是否继续？", [sign](int code) {
            if (code != 1)
                return;
            CMsg request(kMsgZodiacAccept);
            request.Write<uint8_t>(sign);
            Send(request, 1);
        });
    } else if (control && control == Ctl("ZoTaskOK")) {
        // Reporting a trial as finished goes out at once, without a question, since it doesn't
        // clear progress as accepting a new one does.
        CMsg request(kMsgZodiacPass);
        request.Write<uint8_t>(sign);
        Send(request, 1);
    }
}

void CPlayerInformationDlg::OnZodiacHelp(int, Ctl2D::ICtlInput*, int)
{
    pinfo_ui::NoticeBox(1, "星座精灵获得方式：在线即可获得、为植物美容及捉虫、完成每日任务、进行多人游戏、种植特殊植物、许愿。");
}

void CPlayerInformationDlg::OnZodiacClose(int, Ctl2D::ICtlInput* sender, int)
{
    const Ctl2D::CCtlBase* control = Ctl2D::CtlFromInput(sender);
    // Closing the task window only returns to the star window, which is enabled again; the chosen
    // sign stays. The code below runs for the other close button and leaves the whole
    // constellation view.
    if (control && control == Ctl("ZoTaskClose")) {
        ShowCtl(Ctl("ZoTask"), false);
        EnableCtl(Ctl("ZoStar"), true);
        return;
    }
    for (int sign = 0; sign < kZodiacSigns; ++sign)
        for (int star = 0; star < kZodiacStarCounts[sign]; ++star) {
            ShowCtl(Ctl(Numbered("Stararrow%d%d", sign, star)), false);
            ShowCtl(Ctl(Numbered("StarBG%d%d", sign, star)), false);
        }
    ShowCtl(Ctl("ZoStar"), false);
    const CPlayerInfo* record = CheckedRecord();
    const bool passed = record && record->m_slotBytesB[m_zodiacSign] == 1;
    // The tab to untick is the one FillZodiacPage showed, passed or grey, so the choice follows
    // the same byte. It must come before m_zodiacSign is reset, or the tab of sign 0 would be
    // unticked instead.
    pinfo_ui::Tick(Ctl(Numbered(passed ? "ZoTabCheck%d" : "ZoTabGrayCheck%d", m_zodiacSign)), false);
    m_zodiacSign = 0;
    // These two undo the disabling done in OnZodiacTabClick; without them the rest of the card
    // would stay locked.
    EnableCtl(Ctl("playerTab"), true);
    EnableCtl(Ctl("WinPlayerInfo"), true);
    for (int star = 0; star < kZodiacStarCounts[0]; ++star)
        SetStarBlink(0, star, false);
}
