// The profile, statistics and medal pages of the card, drawn from one record (the shown
// player's or the partner's), and the small control helpers the card's fills share.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/edit/EditText.h"
#include "2DControl/CtlEdit.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/PicFolder.h"

namespace {

// Indexed by angel level, each entry being the value at which that level begins. The next entry is
// the level's end, and the last one serves as both for level 10.
constexpr int32_t kAngelThresholds[11] = {0, 20, 80, 320, 960, 4800, 7680, 11520, 15360, 20160, 28800};
constexpr uint32_t kBarColour = 0xff990497u, kOtherBarColour = 0xffb65100u, kRateColour = 0xff99042bu;

// Works in 64 bits so that part * 100 does not overflow, cuts fractions (1 of 3 gives 33) and
// clamps to 0 to 100. An empty or negative whole gives 0 instead of a division by zero.
int32_t Percent(int64_t part, int64_t whole)
{
    if (whole <= 0)
        return 0;
    return int32_t(std::clamp<int64_t>(part * 100 / whole, 0, 100));
}

// Grade 2 begins at 300, grade 3 at 700 and grade 100 at 990100.
int32_t GradeThreshold(int grade)
{
    // Grade 1 from 0; grade g from 100 * ((g-1)^2 + (g-1) + 1).
    if (grade <= 1)
        return 0;
    const int64_t g = grade - 1;
    return int32_t(100 * (g * g + g + 1));
}

std::string Number(int64_t value) { return std::to_string(value); }

std::string Format(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

} // namespace

// A control that is absent or not a label is skipped, so the fills need no checks of their own.
void CPlayerInformationDlg::SetText(const char* control, const std::string& text)
{
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(control)))
        label->SetText(text);
}

void CPlayerInformationDlg::SetTip(const char* control, const std::string& text)
{
    if (Ctl2D::CCtlBase* c = Ctl(control))
        c->SetTipText(text.c_str());
}

void CPlayerInformationDlg::SetPic(const char* control, const std::string& picture)
{
    // Pictures are named with their folder; a picture that is not there leaves the control as it is.
    SetPicFrames(control, PictureFrames(picture.c_str()));
}

// An empty frame list keeps the present picture, which lets callers set a fallback picture first
// and the wanted one after it.
void CPlayerInformationDlg::SetPicFrames(const char* control, const std::vector<STexRect>& frames)
{
    if (auto* pic = dynamic_cast<Ctl2D::CCtlStatic*>(Ctl(control)); pic && !frames.empty())
        pic->SetFrameList(frames);
}

// The colour and weight go to the text label on the bar, not to the bar itself.
void CPlayerInformationDlg::SetBar(const char* control, int32_t position, uint32_t colour)
{
    if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl(control))) {
        bar->SetPos(position);
        if (Ctl2D::CCtlLabel* label = bar->GetTextLabel()) {
            label->SetTextColor(colour);
            label->m_weight = 700;
        }
    }
}

// Picks the card data by the record's address, not by its name, so callers must pass the held
// partner record itself; a copy of it would get the shown player's data.
const SPlayerCard& CPlayerInformationDlg::CardOf(const CPlayerInfo* record) const
{
    return record == m_pPartner.get() ? m_partnerCard : m_shownCard;
}

// Draws all pages from one record and the card data that belongs to it. A null record leaves
// everything as it was, and no request is sent.
void CPlayerInformationDlg::FillProfilePage(const CPlayerInfo* record)
{
    // 1.
    if (!record)
        return;
    const SPlayerCard& card = CardOf(record);
    FillZodiacPage(record);
    EnableCtl(Ctl("Confirm"), true);
    // 2.
    FillPrivacy(*record, card, IsOwnName(record->m_name), record == m_pPartner.get());
    // 3. to 9.
    FillBars(*record, card);
    FillPictures(*record, card);
    // 10. to 14.
    FillTexts(*record, card);
    // 15. and 16.
    FillBackgrounds(*record, card);
    // 17.
    FillMedals(card);
    // 18.
    FillPuzzlePage(record);
    // Asks with the shown player's name even when the partner's record was drawn.
    CMsg emblems(kMsgFamilyEmblems);
    emblems << m_pShown->m_name;
    Send(emblems, 0);
}

// Handles three cases. One's own shown record is editable and takes its values from the dialog's
// members. One's own record as somebody's partner is read-only and comes from the record. Another
// player's record is read-only too, with the buttons that address that player switched on.
void CPlayerInformationDlg::FillPrivacy(const CPlayerInfo& record, const SPlayerCard& card, bool own, bool partner)
{
    const char* const boxes[] = {"OpenBill", "OpenInvite", "OpenInfo"};
    const char* const edits[] = {"age_edit", "city_edit", "IM_edit", "constellation_edit"};
    auto tick = [this](const char* name, bool on) {
        if (auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(Ctl(name)))
            box->SetCheck(on);
    };
    // A switch byte above 1 matches none of these tests and leaves its box as it was.
    auto ruleR = [&] {
        // A switch's byte 0 ticks the bill and invite boxes (they read "hidden"), 1 the info box.
        if (record.m_openBill <= 1)
            tick("OpenBill", record.m_openBill == 0);
        if (record.m_openInvite <= 1)
            tick("OpenInvite", record.m_openInvite == 0);
        if (record.m_openInfo <= 1)
            tick("OpenInfo", record.m_openInfo == 1);
    };
    // The texts must come in the order of these names: age, city, IM, constellation.
    // m_profileTexts is passed in as well and has to keep the same order.
    auto fillEdits = [this](const std::string (&texts)[4]) {
        const char* const names[] = {"age_edit", "city_edit", "IM_edit", "constellation_edit"};
        for (int i = 0; i < 4; ++i)
            if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(Ctl(names[i])))
                if (Ctl2D::CEditText* engine = edit->GetEngine())
                    engine->SetTextNoNotify(texts[i].c_str());
    };
    // An age of 0 becomes an empty field, not "0".
    const std::string recordTexts[4] = {record.m_age ? std::to_string(record.m_age) : std::string(), record.m_city,
                                        record.m_imNumber, record.m_constellation};
    if (own) {
        for (const char* name : boxes)
            EnableCtl(Ctl(name), true);
        for (const char* name : edits)
            EnableCtl(Ctl(name), true);
        for (const char* name : {"Radar", "SendMail"}) {
            ShowCtl(Ctl(name), false);
            EnableCtl(Ctl(name), false);
        }
        // Boxes and edits were enabled just above for one's own name and are disabled again here,
        // since this view only displays the record.
        if (partner) {
            ruleR();
            fillEdits(recordTexts);
            for (const char* name : boxes)
                EnableCtl(Ctl(name), false);
            for (const char* name : edits)
                EnableCtl(Ctl(name), false);
            return;
        }
        // The dialog's members follow the same sense as the record's bytes: bill and invite are
        // ticked when the switch is off, info when it is on.
        tick("OpenBill", !m_openBill);
        tick("OpenInvite", !m_openInvite);
        tick("OpenInfo", m_openInfo != 0);
        fillEdits(m_profileTexts);
        CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
        // Whole hours only: 150 minutes show as 2. The hidden flag gives N/A even to the owner.
        if (const CPlayerInfo* mine = players ? players->GetOwnInfo() : nullptr)
            SetText("zaixiantime", mine->m_onlineTimeHidden ? std::string("N/A") : Number(mine->m_onlineMinutes / 60) + "小时");
        SetText("SendNum", Number(m_shownCard.sendCount));
        // The capture panel opens only from one's own card, and only when it is in the client.
        EnableCtl(Ctl("btn_ec"), m_pPanel != nullptr);
        return;
    }
    for (const char* name : boxes)
        EnableCtl(Ctl(name), false);
    for (const char* name : edits)
        EnableCtl(Ctl(name), false);
    // Whisper, mail and radar address another player.
    for (const char* name : {"Radar", "SendMail", "BuyOtherEquipedButton", "Dialog"}) {
        ShowCtl(Ctl(name), true);
        EnableCtl(Ctl(name), true);
    }
    // Must follow the loop above, which has just shown the buy button; the partner's view takes it
    // away again.
    if (partner) {
        SetText("SendNum", Number(card.sendCount));
        ShowCtl(Ctl("BuyOtherEquipedButton"), false);
        EnableCtl(Ctl("BuyOtherEquipedButton"), false);
    }
    ruleR();
    fillEdits(recordTexts);
    EnableCtl(Ctl("btn_ec"), false);
}

// Every ratio here has a fallback for a zero or missing range, so a new player's card and the top
// levels still give a bar position without dividing by zero.
void CPlayerInformationDlg::FillBars(const CPlayerInfo& record, const SPlayerCard& card)
{
    char text[96];
    // 3.
    std::snprintf(text, sizeof(text), "%d胜%d负", card.pairWins, card.pairLosses);
    SetText("emblem", text);
    SetText("exp", Number(card.experience));
    SetTip("explabel", "经验值:" + Number(card.experience));
    const uint32_t expColour = m_sexByte != 0 ? kBarColour : kOtherBarColour;
    // Level 0xFFFF has no thresholds to look up: the bar gets question marks and its position is
    // not changed.
    if (record.m_level == 0xFFFF) {
        if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl("pro_exp")))
            bar->SetText("???");
    } else {
        const int level = record.m_level;
        // The bar shows progress within the level, from the previous level's threshold to this
        // one's. If those were 1000 and 1500, 1200 points would give 200 * 100 / 500 = 40. Level 1
        // starts from 0.
        const int64_t lower = level <= 1 ? 0 : LevelThreshold(level - 1);
        const int64_t upper = LevelThreshold(level);
        // The last level has no next threshold: its bar is full.
        SetBar("pro_exp", upper > lower ? Percent(int64_t(card.experience) - lower, upper - lower) : 100, expColour);
    }
    // 4. Angel: the last level's bar is full from 28800 on; below it, and past the table, 0.
    const uint8_t a = card.angelLevel;
    const uint32_t v = uint32_t(card.angelValue);
    int32_t angel = 0;
    uint32_t upper = 0;
    // Level 2 with a value of 200 lies between 80 and 320, so the bar stands at 120 * 100 / 240 =
    // 50. At level 10 both ends are 28800, which leaves only 0 or 100. Above level 10 the upper
    // end stays 0 and the bar is empty.
    if (a <= 10) {
        const uint32_t lower = uint32_t(kAngelThresholds[a]);
        upper = uint32_t(kAngelThresholds[a < 10 ? a + 1 : 10]);
        if (v >= upper)
            angel = 100;
        else if (upper > lower)
            angel = Percent(int64_t(v) - lower, int64_t(upper) - lower);
    }
    SetBar("pro_angel", angel, kBarColour);
    if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl("pro_angel"))) {
        std::snprintf(text, sizeof(text), " %u/%u", v, upper);
        bar->SetText(text);
    }
    // 5.
    if (auto* key = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl("costenergy_key")))
        key->SetTextInt(record.m_energyKeys);
    if (auto* twt = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl("costenergy_twt")))
        twt->SetTextInt(record.m_energyMat);
    // 6.
    static const char* const kWeights[] = {"特瘦", "瘦", "标准", "胖", "特胖"};
    const uint8_t kind = card.weightKind;
    // Kinds above 4 share the last tip, but the bar below is moved only for 0 to 4.
    SetTip("pro_weight", kWeights[kind < 4 ? kind : 4]);
    if (kind <= 4) {
        const bool male = card.sex != 0;
        const int base = male ? 95 : 75, top = male ? 145 : 125;
        // The sexes use different numbers but reach the same positions: kind 2 gives 110 in 95 to
        // 145, or 90 in 75 to 125, both 30 percent. Kind 0 falls 5 below the base and is clamped
        // to 0.
        const int value = (male ? 90 : 70) + 10 * kind;
        if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl("pro_weight")))
            bar->SetPos(int32_t(std::clamp((value - base) * 100 / (top - base), 0, 100)));
    }
    // 13. Rates.
    const int64_t games = int64_t(card.normalWins) + card.normalLosses + card.vzWins + card.vzLosses + record.m_draws;
    // Draws count as games but not as wins: 6 wins, 3 losses and 1 draw make 60 percent. A total
    // of 0 gives 0 even if the separate counts do not.
    const double win = card.totalGames != 0 && games > 0 ? double(int64_t(card.normalWins) + card.vzWins) * 100.0 / double(games) : 0.0;
    SetText("winrate", Format("%.2f%%", win));
    SetBar("pro_winrate", int32_t(std::clamp(win, 0.0, 100.0)), kRateColour);
    // All five rates share this sum as their divisor, and the hit rate adds perfect and good. With
    // 60 perfect, 20 good, 15 bad and 5 miss, the hit rate is 80 percent. The first count is
    // widened so that the sum is made in 64 bits.
    const int64_t judged = int64_t(card.perfect) + card.good + card.bad + card.miss;
    auto rate = [judged](int64_t part) { return judged > 0 ? double(part) * 100.0 / double(judged) : 0.0; };
    const struct {
        const char* label;
        const char* bar;
        double value;
    } rates[] = {
        {"hitrate", "pro_hitrate", rate(int64_t(card.perfect) + card.good)},
        {"perfectrate", "pro_perfectrate", rate(card.perfect)},
        {"goodrate", "pro_goodrate", rate(card.good)},
        {"badrate", "pro_badrate", rate(card.bad)},
        {"missrate", "pro_missrate", rate(card.miss)},
    };
    for (const auto& r : rates) {
        SetText(r.label, Format("%.2f%%", r.value));
        // The label keeps two decimals while the bar drops them, so 99.99 stands at 99.
        SetBar(r.bar, int32_t(std::clamp(r.value, 0.0, 100.0)), kRateColour);
    }
    // 14. Grade: the last grade has no next threshold; its bar is full.
    const int grade = record.m_thirdLevel;
    SetText("duanweidian", Number(card.gradePoints));
    SetText("duanwei", Number(grade));
    // Grade 2 runs from 300 to 700, so 500 points stand at 50. From grade 100 on both ends are
    // equal, which selects the full bar below.
    const int64_t gradeLower = GradeThreshold(grade), gradeUpper = grade >= 100 ? gradeLower : GradeThreshold(grade + 1);
    SetBar("pro_duanwei", gradeUpper > gradeLower ? Percent(int64_t(card.gradePoints) - gradeLower, gradeUpper - gradeLower) : 100,
           kBarColour);
    SetText("weeklyscore", Number(card.weeklyScore));
    char name[32];
    // Scales grades 0 to 99 onto 24 marks and cuts the fraction: grade 4 gives none, grade 5 one
    // and grade 50 twelve. The limit keeps higher grades at 24.
    const int shownGrades = std::min(int(float(grade) * 0.0101010101f * 24.0f), 24);
    for (int i = 1; i <= 24; ++i) {
        std::snprintf(name, sizeof(name), "duanwei%d", i);
        ShowCtl(Ctl(name), i <= shownGrades);
    }
    SetText("duanweitip", "LV: " + Number(grade));
}

void CPlayerInformationDlg::FillPictures(const CPlayerInfo& record, const SPlayerCard& card)
{
    char name[64];
    // The pictures of this page are looked up in UI.bin, so it stays current until the reset at
    // the end; an early return added between the two would leave it selected.
    SetCurrentPackage("Datas\\UI.bin");
    // 7. MVP.
    SetPic("mvp", "PlayerInformationDlg\\empty.an");
    // Levels above 40 share picture 40. If the picture is not found, the empty one set just before
    // remains, not the medal of the record drawn earlier.
    std::snprintf(name, sizeof(name), "PlayerInformationDlg\\PlayerMvp%d.an", std::min<int>(card.mvpLevel, 40));
    SetPic("mvp", name);
    std::snprintf(name, sizeof(name), "MVP LV : %d (%d)", card.mvpLevel, card.mvpPoints);
    SetTip("mvp", name);
    // 8. Charm: two levels make one star above 24 (the even position the half, the odd the full).
    const int c = card.charmLevel;
    // Position i stands for control Charm(i + 1), so an even index is an odd-numbered control.
    bool shown[96] = {};
    // Up to level 24 every position reached is shown, without pairing.
    if (c >= 1 && c <= 24) {
        for (int i = 0; i < c; ++i)
            shown[i] = true;
    } else if (c >= 25 && c <= 96) {
        // Only the current block of 24 is drawn. Level 27 starts at 24: position 25 hides 24, and
        // 26 stays as a half, so Charm26 and Charm27 are visible. Subtracting 1 first keeps level
        // 48 in the second block, with 49 opening the third.
        const int start = (c - 1) / 24 * 24;
        for (int i = start; i < c; ++i) {
            shown[i] = true;
            if (i % 2 == 1)
                shown[i - 1] = false;
        }
    }
    // All 96 are set each time, so stars left from another record disappear.
    for (int i = 0; i < 96; ++i) {
        std::snprintf(name, sizeof(name), "Charm%d", i + 1);
        ShowCtl(Ctl(name), shown[i]);
    }
    SetPic("charmlabel", c <= 48 ? "PlayerInformationDlg\\PlayerInformationDlg42.an" : "PlayerInformationDlg\\CharmLevel3_4BK.an");
    std::snprintf(name, sizeof(name), "魅力值 LV：%d(%d)", c, card.charmValue);
    SetTip("charmlabel", name);
    // 9. Luck.
    const int luck = record.m_luck;
    // In single precision, as the factors are given: 998 then fills all 24.
    const int stars = luck < 1 ? 0 : std::min(int(float(luck) * 0.001002004f * 24.0f), 24);
    // Luck 41 lights no star, 42 the first and 500 twelve; later positions are hidden, not left
    // over.
    for (int i = 1; i <= 24; ++i) {
        std::snprintf(name, sizeof(name), "lucky%d", i);
        ShowCtl(Ctl(name), i <= stars);
    }
    SetTip("luckylabel", "幸运值: " + Number(luck));
    // 10. Fame: suns of 16 levels, moons of 4, stars of 1.
    const_cast<CPlayerInfo&>(record).UpdateFameLevel();
    const int fame = record.m_fameLevel;
    // Splits the level like digits. Level 27 is 1 sun, 2 moons and 3 stars, filling positions 1, 2
    // to 3 and 4 to 6; the other positions get the empty picture. Level 79 needs 4 + 3 + 3,
    // exactly the ten positions there are.
    const int suns = fame / 16, moons = fame % 16 / 4, fameStars = fame % 4;
    for (int i = 1; i <= 10; ++i) {
        std::snprintf(name, sizeof(name), "zhimingdu%d", i);
        const int k = i - 1;
        const char* picture = k < suns ? "PlayerInformationDlg\\Playersun.an"
                              : k < suns + moons ? "PlayerInformationDlg\\Playermoon.an"
                              : k < suns + moons + fameStars ? "PlayerInformationDlg\\Playerstar.an"
                                                             : "PlayerInformationDlg\\empty.an";
        SetPic(name, picture);
    }
    std::string tip = "等级:" + Number(fame) + "(" + Number(record.m_famePoints) + ")";
    // The points still needed are added only below level 81; from there on the tip ends with the
    // current points.
    if (fame < 81)
        tip += "，升级需:" + Number(int64_t(FameThreshold(fame)) - record.m_famePoints);
    SetTip("zhimingdulabel", tip);
    SetTip("zmdlabel", " Quorin世界身份的象征，通过刷喇叭、花费M币、在线时间累积，高知名度能开启各种特色功能，使你成为知名人士");
    ResetCurrentPackage();
}

void CPlayerInformationDlg::FillTexts(const CPlayerInfo& record, const SPlayerCard& card)
{
    // 11.
    SetText("minidancertime", Number(card.miniDancerMinutes / 60) + " 小时");
    // Outside a family the name label is not written and keeps the text it has.
    if (card.inFamily)
        SetText("familyname", record.m_familyName);
    SetText("offer", Number(card.familyContribution));
    SetText("familyoffer", Number(card.familyContribution));
    SetText("intimate", Number(card.intimacy));
    SetText("luckvalue", Number(record.m_luck));
    SetText("privity", Number(record.m_counters[0]));
    // 12.
    char text[64];
    // A hidden record shows to everyone but its owner.
    if (card.performanceHidden != 0 && !IsOwnCard()) {
        // Reached when the hidden byte is set and the card is not one's own. The test asks about
        // the card, not the record, so on one's own card a partner's hidden results are shown as
        // well.
        SetText("performance", "???");
        SetText("performancevz", "???");
    } else {
        std::snprintf(text, sizeof(text), "%d胜%d负", card.normalWins, card.normalLosses);
        SetText("performance", text);
        std::snprintf(text, sizeof(text), "%d胜%d负", card.vzWins, card.vzLosses);
        SetText("performancevz", text);
    }
    SetText("rank", "");
}

// Decides the couple background first and the character background second. The order matters
// because couple kinds 8 and 9 draw into CharBack, which the second part also controls. The two
// flags record which kind of background is up.
void CPlayerInformationDlg::FillBackgrounds(const CPlayerInfo& record, const SPlayerCard& card)
{
    const char* const coupleLayers[] = {"CoupleBack", "CoupleBack1", "CoupleBack2", "CoupleBack3", "CoupleFore"};
    // 15.
    if (!m_coupleBackShown) {
        const uint8_t kind = card.coupleBackKind;
        // Without a lover's name the kind is ignored and the layers are hidden. No flag is set, so
        // a later fill with a name can still draw them.
        if (!record.m_loverName[0]) {
            for (const char* layer : coupleLayers)
                ShowCtl(Ctl(layer), false);
        } else if (kind >= 1 && kind <= 10) {
            SetCurrentPackage("Datas.bin");
            char prefix[48];
            // The kind appears twice, first padded to two digits: kind 7 gives
            // "Item2D\202007_CoupleBack7_" and kind 10 "Item2D\202010_CoupleBack10_". The layer's
            // suffix is added afterwards.
            std::snprintf(prefix, sizeof(prefix), "Item2D\\2020%02d_CoupleBack%d_", int(kind), int(kind));
            const std::string p = prefix;
            // Kinds 1 to 7 have one back and one fore picture. Only kind 7 fills the three extra
            // layers; for the others these are hidden.
            if (kind <= 7) {
                SetPic("CoupleBack", p + "B.an");
                SetPic("CoupleFore", p + "F.an");
                for (int i = 1; i <= 3; ++i) {
                    const std::string layer = "CoupleBack" + std::to_string(i);
                    if (kind == 7)
                        SetPic(layer.c_str(), p + "B" + std::to_string(i) + ".an");
                    ShowCtl(Ctl(layer), kind == 7);
                }
                ShowCtl(Ctl("CoupleBack"), true);
                ShowCtl(Ctl("CoupleFore"), true);
                // While this is set the whole couple part is skipped, so a repeated fill does not
                // load the pictures again.
                m_coupleBackShown = 1;
            } else if (kind <= 9) {
                SetPic("CharBack", p + "B.an");
                SetPic("CoupleFore", p + "F.an");
                ShowCtl(Ctl("CharBack"), true);
                for (const char* layer : coupleLayers)
                    ShowCtl(Ctl(layer), false);
                // Marks the character background instead of the couple one, so the couple part
                // runs again on the next fill.
                m_charBackShown = 1;
            } else {
                const char* const back[] = {"B.an", "B1.an", "B2.an", "B3.an"};
                // Kind 10 has its own set of controls, and its pictures B, B1, B2 and B3 go to
                // layers 1 to 4.
                for (int i = 0; i < 4; ++i) {
                    const std::string layer = "CoupleBackBF" + std::to_string(i + 1);
                    SetPic(layer.c_str(), p + back[i]);
                    ShowCtl(Ctl(layer), true);
                }
                SetPic("CoupleForeBF", p + "F.an");
                ShowCtl(Ctl("CoupleForeBF"), true);
                for (int i = 1; i <= 6; ++i) {
                    const std::string layer = "CoupleBackBFStar" + std::to_string(i);
                    // Six stars share three pictures, two in a row each: stars 1 and 2 use Star1,
                    // 3 and 4 use Star2, 5 and 6 use Star3.
                    SetPic(layer.c_str(), p + "Star" + std::to_string((i + 1) / 2) + ".an");
                    ShowCtl(Ctl(layer), true);
                }
                m_coupleBackShown = 1;
            }
            ResetCurrentPackage();
        }
    }
    // 16. The character background of a background item.
    auto showItemBack = [this](int32_t item) {
        // The item's file name is relative to Item2D in Datas.bin, so the package is current just
        // for this lookup.
        SetCurrentPackage("Datas.bin");
        if (const CDressEntry* entry = GetDressTable().Find(item))
            SetPic("CharBack", "Item2D\\" + entry->m_strShowFile);
        ResetCurrentPackage();
        ShowCtl(Ctl("CharBack"), true);
        m_charBackShown = 1;
    };
    const uint8_t kind = card.coupleBackKind;
    // Applies only to the shown player's record, so drawing the partner does not hide the
    // background here. Kinds 8 and 9 are left out because their picture already occupies CharBack,
    // and kind 10 is left alone too.
    if (&record == m_pShown.get() && kind != 8 && kind != 9 && kind != 10) {
        const int32_t item = card.backgroundItem;
        // The ranges include their ends: 101269 is a background here, while 101270 hides the
        // control.
        if ((item >= 200000 && item <= 200999) || (item >= 101262 && item <= 101269) || item == 101290) {
            showItemBack(item);
        } else {
            ShowCtl(Ctl("CharBack"), false);
            m_charBackShown = 0;
        }
    }
    // This second group of items does not depend on the couple kind, so it also covers kinds 8 to
    // 10. It has to come after the block above, which hides CharBack for these very items.
    const int32_t item = card.backgroundItem;
    if ((item >= 101283 && item <= 101287) || (item >= 101308 && item <= 101310))
        showItemBack(m_shownCard.backgroundItem);
}

// Works in two passes: the first gives each owned medal its picture and enables its button, the
// second limits what is visible to the ticked tab. Medals whose bit is clear are passed over in
// the first pass and keep their state.
void CPlayerInformationDlg::FillMedals(const SPlayerCard& card)
{
    m_medalBits = card.medalBits;
    SetCurrentPackage("Datas.bin");
    // The picture folder is shared state, so it is saved here and put back once the medals are
    // loaded. The names given to SetPicture carry no folder of their own.
    const std::string folder = Ctl2D::GetCurPicFolder();
    Ctl2D::SetCurPicFolder("MatchItems\\");
    char name[32];
    for (int k = 0; k < 16; ++k) {
        // Bit k belongs to medal k + 1 and to item 1000001 + k: bit 4 means AvtXunzhang5,
        // BtnXunzhang5 and item 1000005.
        if (!(m_medalBits & (1u << k)))
            continue;
        std::snprintf(name, sizeof(name), "AvtXunzhang%d", k + 1);
        if (auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl(name))) {
            if (const CDressEntry* entry = GetDressTable().Find(1000001 + k))
                show->SetPicture(entry->m_strShowFile.c_str());
        }
        std::snprintf(name, sizeof(name), "BtnXunzhang%d", k + 1);
        EnableCtl(Ctl(name), true);
    }
    Ctl2D::SetCurPicFolder(folder);
    ResetCurrentPackage();
    auto ticked = [this](const char* tab) {
        auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(Ctl(tab));
        return box && box->GetCheck();
    };
    // With neither tab ticked, visibility is left alone. If both are ticked, the second wins.
    if (ticked("xunzhang0") || ticked("xunzhang1")) {
        const bool late = ticked("xunzhang1");
        for (int i = 1; i <= 16; ++i) {
            // The first tab holds medals 1 to 12, the second 13 to 16.
            const bool show = late ? i >= 13 : i <= 12;
            std::snprintf(name, sizeof(name), "AvtXunzhang%d", i);
            ShowCtl(Ctl(name), show);
            // Buttons on the other tab are switched off even for owned medals, which is why this
            // follows the pass that enables them. On the visible tab the buttons are not touched.
            if (!show) {
                std::snprintf(name, sizeof(name), "BtnXunzhang%d", i);
                EnableCtl(Ctl(name), false);
            }
        }
    }
}
