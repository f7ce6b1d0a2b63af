// The constellation page's answers: a player's stars, trials and guardian (56001), one sign's
// trial (56007), the trial accepted (56009) and passed (56011), a star lit (56014) and a
// guardian or angel summoned or hidden (56016).
#include <cstdio>
#include <cstring>

#include "2DControl/CtlBase.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/playerinfo/PlayerInfoPageUi.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"
#include "system/base/TextCopy.h"

using pinfo_ui::ReadResult;

namespace {

// Rows are picked by the sign byte of the trial answer. text goes to its label untouched, but
// progress is a printf format: signs 7 and 8 fill it with three ints, the others with one 32-bit
// number, so the conversions in a row must match its sign.
struct SZodiacTrial {
    const char* text;
    const char* progress; // null: done or not done
};
#include "dialog/playerinfo/PlayerInfoZodiacTrials.inc"

// 56001 lists the last lit stars of signs 8 to 11, then 4 to 7, then 0 to 3.
constexpr int kLitOrder[12] = {8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3};

} // namespace

// Adds the flags up instead of counting the non-zero ones, so the sum is a number of signs as long
// as the flags are 0 or 1; a flag of 2 would count twice. OnZodiacGuardianAck compares the sum
// with exactly 12.
int CPlayerInformationDlg::PassedTrials(const CPlayerInfo& record)
{
    int passed = 0;
    for (uint8_t flag : record.m_slotBytesB)
        passed += flag;
    return passed;
}

// Reads the whole body into locals and checks for an error once at the end, so a short answer
// leaves the records as they were. The name then decides which record takes the values.
void CPlayerInformationDlg::OnZodiacInfoAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnZodiacInfoAck") || result != 0)
        return;
    std::string name;
    uint8_t lit[12] = {}, passed[12] = {}, summoned = 0;
    uint32_t spirits = 0;
    msg->ReadString(name);
    for (uint8_t& b : lit)
        msg->Read(b);
    for (uint8_t& b : passed)
        msg->Read(b);
    msg->Read(summoned).Read(spirits);
    if (msg->HasError()) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnZodiacInfoAck", "zodiac answer ends early; dropped");
        return;
    }
    // The records keep at most their name field of the name, cut on a character.
    char cut[sizeof(m_pShown->m_name)];
    CopyTextCut(cut, sizeof(cut), name.c_str());
    // The shown player is tried first and wins if both records bear the same name. The partner's
    // name must not be empty, or an answer with an empty name could match an unfilled partner
    // record.
    CPlayerInfo* record = nullptr;
    if (std::strcmp(cut, m_pShown->m_name) == 0)
        record = m_pShown.get();
    else if (m_pPartner->m_name[0] && std::strcmp(cut, m_pPartner->m_name) == 0)
        record = m_pPartner.get();
    if (!record) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnZodiacInfoAck", "zodiac answer for a player not on the card; dropped");
        return;
    }
    for (int i = 0; i < kZodiacSigns; ++i) {
        // The star bytes are moved to sign order, while the passed flags already come in it: i = 0
        // writes lit[0] to slot 8, i = 4 to slot 4 and i = 8 to slot 0.
        record->m_slotBytesA[kLitOrder[i]] = lit[i];
        record->m_slotBytesB[i] = passed[i];
    }
    record->m_zodiac = summoned;
    record->m_zodiacValue = int32_t(spirits);
    // The record is updated either way, but the page is redrawn only if this player's box is
    // ticked; otherwise the partner's answer would overwrite the page of the player on view.
    const bool partner = record == m_pPartner.get();
    if ((partner && pinfo_ui::IsTicked(Ctl("checkcouple"))) || (!partner && pinfo_ui::IsTicked(Ctl("checkme"))))
        FillZodiacPage(record);
}

void CPlayerInformationDlg::OnZodiacTaskAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnZodiacTaskAck") || result != 0)
        return;
    uint8_t sign = 0, state = 0, p[4] = {};
    int32_t progress = 0;
    msg->Read(sign).Read(state);
    const bool bytes = sign == 7 || sign == 8;
    if (bytes)
        msg->Read(p[0]).Read(p[1]).Read(p[2]).Read(p[3]);
    else
        msg->Read(progress);
    if (msg->HasError()) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnZodiacTaskAck", "trial answer ends early; dropped");
        return;
    }
    // 1. The texts, set as they are (never used as formats); a sign past the table changes none.
    if (sign < kZodiacSigns) {
        const SZodiacTrial& trial = kZodiacTrials[sign];
        pinfo_ui::SetLabel(Ctl("taskinfo"), trial.text);
        // Without a format, states 2 and 3 give the done text and the others the not done text.
        // The bytes go in backwards and p[0] is left out: bytes 9, 5, 3, 2 fill the format with 2,
        // 3, 5.
        char text[256];
        if (!trial.progress)
            std::snprintf(text, sizeof(text), "%s", state == 2 || state == 3 ? "已完成" : "未完成");
        else if (bytes)
            std::snprintf(text, sizeof(text), trial.progress, int(p[3]), int(p[2]), int(p[1]));
        else
            std::snprintf(text, sizeof(text), trial.progress, progress);
        pinfo_ui::SetLabel(Ctl("taskTotalState"), text);
    }
    // 2. The state and the two buttons.
    struct SState {
        const char* text;
        bool acceptShown, acceptEnabled, okShown, okEnabled;
    };
    // Indexed by the state byte. State 1 keeps the accept button in view but greyed, state 2 swaps
    // it for an OK button that can be pressed, and state 3 greys that one.
    static const SState kStates[4] = {
        {"未接受", true, true, false, false},
        {"进行中", true, false, false, false},
        {"已完成", false, false, true, true},
        {"已通过", false, false, true, false},
    };
    if (state < 4) {
        const SState& s = kStates[state];
        pinfo_ui::SetLabel(Ctl("taskcurstate"), s.text);
        ShowCtl(Ctl("ZoTaskAccept"), s.acceptShown);
        EnableCtl(Ctl("ZoTaskAccept"), s.acceptEnabled);
        ShowCtl(Ctl("ZoTaskOK"), s.okShown);
        EnableCtl(Ctl("ZoTaskOK"), s.okEnabled);
    }
    // 3.
    ShowCtl(Ctl("ZoTask"), true);
    EnableCtl(Ctl("ZoStar"), false);
}

// Result 0 means accepted, 2 refused because the sign's stars are not all lit; other codes end
// without a notice. Both leave the accept button greyed, as in row 1 of kStates.
void CPlayerInformationDlg::OnZodiacTaskAcceptAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnZodiacTaskAcceptAck"))
        return;
    if (result != 0 && result != 2)
        return;
    pinfo_ui::NoticeBox(1, result == 0 ? "你接受了考验，赶快去努力完成吧！"
                                       : "本星座的星星没有被全部点亮，无法接受星座考验，请继续收集星座精灵点亮星星！");
    ShowCtl(Ctl("ZoTaskAccept"), true);
    EnableCtl(Ctl("ZoTaskAccept"), false);
    ShowCtl(Ctl("ZoTaskOK"), false);
    EnableCtl(Ctl("ZoTaskOK"), false);
    // After an acceptance the trial is asked for again, so that OnZodiacTaskAck sets the texts and
    // buttons from the server's state. No sign is read from this answer; it comes from
    // m_zodiacSign.
    if (result == 0) {
        CMsg request(kMsgZodiacTask);
        request.Write<uint8_t>(m_zodiacSign);
        Send(request, 1);
    }
}

void CPlayerInformationDlg::OnZodiacTaskPassAck(CMsg* msg)
{
    int32_t result = 0;
    uint8_t passed = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnZodiacTaskPassAck") || result != 0)
        return;
    msg->Read(passed);
    if (msg->HasError()) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnZodiacTaskPassAck", "passed count missing; dropped");
        return;
    }
    // Uses the count in the answer, not PassedTrials: the records still hold the earlier flags and
    // change when the zodiac requests below are answered.
    if (passed == 6 || passed == 12)
        pinfo_ui::NoticeBox(1, "恭喜你通过了本星座的考验！你获得了10个星座精灵，你现在可以召唤本星座的守护神了！"
                               "你累计通过了6个星座考验，可以召唤星座小天使！");
    else
        pinfo_ui::NoticeBox(1, "恭喜你通过了本星座的考验！你获得了10个星座精灵，你现在可以召唤本星座的守护神了！");
    CMsg trial(kMsgZodiacTask);
    trial.Write<uint8_t>(m_zodiacSign);
    Send(trial, 1);
    CMsg shown(kMsgZodiac);
    shown << m_pShown->m_name;
    Send(shown, 1);
    if (m_pPartner->m_name[0]) {
        CMsg partner(kMsgZodiac);
        partner << m_pPartner->m_name;
        Send(partner, 1);
    }
}

void CPlayerInformationDlg::OnZodiacStarLightAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnZodiacStarLightAck"))
        return;
    if (result != 0) {
        pinfo_ui::NoticeBox(1, "对不起，您剩余星座精灵不足以点亮这颗星星！");
        return;
    }
    uint8_t sign = 0, star = 0;
    // The two bytes are read just to notice a short answer. Nothing is drawn from them, so the
    // page is asked for again even when they are missing.
    msg->Read(sign).Read(star);
    if (msg->HasError())
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnZodiacStarLightAck", "lit star without its sign and star");
    // The page again, as the server now has it.
    CMsg request(kMsgZodiac);
    request << m_shownName;
    Send(request, 1);
}

// The value says what is out now: 0 to 11 a sign's guardian, 12 the small angel, 13 the great
// angel, 255 nothing after hiding. The buttons are chosen from it and from the number of trials
// passed.
void CPlayerInformationDlg::OnZodiacGuardianAck(CMsg* msg)
{
    int32_t result = 0;
    if (!ReadResult(msg, result, "CPlayerInformationDlg::OnZodiacGuardianAck"))
        return;
    if (result != 0) {
        pinfo_ui::NoticeBox(1, "你还没有通过本星座的考验，无法召唤本星座的守护神！");
        return;
    }
    uint8_t value = 0;
    msg->Read(value);
    if (msg->HasError()) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnZodiacGuardianAck", "summoned value missing; dropped");
        return;
    }
    for (const char* angel : {"ZoCallAngelD", "ZoCallAngelX", "ZoHideAngelD", "ZoHideAngelX"})
        ShowCtl(Ctl(angel), false);
    const CPlayerInfo* record = CheckedRecord();
    const int passed = record ? PassedTrials(*record) : 0;
    const char* angel = nullptr;
    const char* text = nullptr;
    bool guardianShown = false;
    // Twelve passed signs offer the D button, fewer the X one, and a missing record counts as 0.
    // Value 3 with 7 passed shows ZoCallAngelX and StarHide; 255 with 12 passed shows ZoCallAngelD
    // and StarCall.
    if (value == 255 || value <= 11) {
        angel = passed == 12 ? "ZoCallAngelD" : "ZoCallAngelX";
        guardianShown = value <= 11;
        text = value == 255 ? "隐藏成功！" : "成功召唤星座守护神！你同时只能召唤1个星座守护神或星座天使。";
    } else if (value == 12) {
        angel = "ZoHideAngelX";
        text = "成功召唤星座小天使！你同时只能召唤1个星座守护神或星座天使。";
    } else if (value == 13) {
        angel = "ZoHideAngelD";
        text = "成功召唤星座大天使！你同时只能召唤1个星座守护神或星座天使。";
    } else {
        return;
    }
    ShowCtl(Ctl(angel), true);
    // For 12 and 13 guardianShown stays false, so StarCall comes back: an angel takes the
    // guardian's place, as one of them can be out at a time.
    ShowCtl(Ctl("StarCall"), !guardianShown);
    ShowCtl(Ctl("StarHide"), guardianShown);
    pinfo_ui::NoticeBox(1, text);
}
