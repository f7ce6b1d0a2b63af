// The rich list's player page: tabs, the record, items on show, tags on the player and the VIP
// lines. Bracelets and the tag catalogue are in PlutocratPageParts.cpp.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "2DControl/CtlInput.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "avatar/AvatarBuilders.h"
#include "data/player/AngelBadgeMgr.h"
#include "data/player/PlayerInfo.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/events/PlutocratRecordRules.h"
#include "dialog/events/PlutocratSystemDlg.h"
#include "dialog/events/PlutocratUi.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "system/files/Package.h"

using Ctl2D::MakeDelegate;
using coupledlg::Ctl;
using coupledlg::Named;

namespace {

// Indexed by tab number, in step with PlayPlutocratBtnName%d, PlayPlutocrat%d and the switch in
// ChooseTab; reordering one means reordering all.
const char* const kTabWindows[CPlutocratSystemDlg::kTabs] = {"PlayPlutocratWinInit", "PlayPlutocratWinNow",
                                                            "PlayPlutocratWinBangle", "PlayPlutocratWinVip"};
// Runs parallel to kCheckWindows: check i shows window i. Index 2 is the one for which ChooseCheck
// asks the server for tags.
const char* const kChecks[3] = {"PlayPlutocratCheckAngle", "PlayPlutocratCheckPlayer", "PlayPlutocratCheckLabel"};
const char* const kCheckWindows[3] = {"PlayPlutocratAngle", "PlayPlutocratPlayer", "PlayPlutocratLabel"};
// ShowRecord sets these bars by the same literal names, odd spellings included, so a rename has to
// be made in both places.
const char* const kBars[8] = {"ExpPlayAngleWin",  "ExpPlayAngleHit",  "ExpPlayAnglePerfact", "ExpPlayAngleCool",
                              "ExpPlayAnglgBad",  "ExpPlayAngleMiss", "ExpPlayAngleTP",      "ExpPlayAngleExp"};
// Used wherever an icon place has nothing to show.
constexpr const char* kEmpty3 = "PlutocratSystem\\empty3.an";
// The smallest tag entry: id, an empty text, the flag.
constexpr size_t kTagEntryMin = 4 + 2 + 4;
// The smallest entry of the items on show: the item id and the length of an empty text.
constexpr size_t kShowEntryMin = 4 + 2;

// The counts of the record, in the order they are read.
enum ECount { WINS, LOSSES, VZ_WINS, VZ_LOSSES, PERFECT, COOL, BAD, MISS };

// Turns a sender into its number in a numbered row of controls, or -1 when none of them sent the
// event. Controls that the layout lacks are passed over.
int Index(Ctl2D::ICtlInput* sender, const char* format, int count)
{
    for (int i = 0; i < count; ++i)
        if (Ctl2D::CCtlBase* c = Ctl(format, i); c && static_cast<Ctl2D::ICtlInput*>(c) == sender)
            return i;
    return -1;
}

void SetBar(const char* name, int value) { coupledlg::SetBar(Ctl(name), value); }

// The label is styled again with each text; weight 700 is bold and the colour is opaque white. A
// bar without a label still gets its text.
void SetBarText(const char* name, const std::string& text)
{
    auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl(name));
    if (!bar)
        return;
    bar->SetText(text);
    if (Ctl2D::CCtlLabel* label = bar->GetTextLabel()) {
        label->SetFontWeight(700);
        label->SetTextColor(0xFFFFFFFFu);
    }
}

// The values in the row are indexes into the six pictures and are not checked here, so the rule
// that builds a row must stay within 0 to 5.
void ShowIcons(const char* format, const plutocrat::IconRow& row, const char* const pictures[6])
{
    for (int k = 0; k < plutocrat::kIconCount; ++k)
        plutocrat::ShowPicture(Ctl(format, k), pictures[row[size_t(k)]]);
}

} // namespace

void CPlutocratSystemDlg::CreatePage()
{
    // Index 1 is used for gender 1 and index 0 for any other. ShowRecord then picks the frame by
    // angel level.
    m_angelNames[0] = PictureFrames("PlayerInformationDlg\\AngelName.an");
    m_angelNames[1] = PictureFrames("PlayerInformationDlg\\AngelName_man.an");
    for (int tab = 0; tab < kTabs; ++tab)
        BindClick(Named("PlayPlutocratBtnName%d", tab).c_str(), MakeDelegate(this, &CPlutocratSystemDlg::OnTab));
    for (const char* check : kChecks)
        BindClick(check, MakeDelegate(this, &CPlutocratSystemDlg::OnCheck));
    BindClick("PlayPlutocratAddFriends", MakeDelegate(this, &CPlutocratSystemDlg::OnBtnPageAddFriend));
    for (const char* button : {"BanglePlutocratBtnBack", "BanglePlutocratBtnNext", "BanglePlutocratBtnGift",
                               "BanglePlutocratBtnPresent"})
        BindClick(button, MakeDelegate(this, &CPlutocratSystemDlg::OnBangleButton));
    BindClick("PlutocratBtnLabel", MakeDelegate(this, &CPlutocratSystemDlg::OnBtnLabel));
    BindClick("PlayLableBtnOK", MakeDelegate(this, &CPlutocratSystemDlg::OnBtnLabelOk));
    BindClick("PlayLableBtnNol", MakeDelegate(this, &CPlutocratSystemDlg::OnBtnLabelCancel));
    for (int slot = 0; slot < kTags; ++slot)
        BindClick(Named("PlayLabelCheck%d", slot).c_str(), MakeDelegate(this, &CPlutocratSystemDlg::OnLabelCheck));
    // ShowCatalogue and ShowVipLines serve as scroll handlers and are also called directly with a
    // null bar, so neither may rely on its first parameter.
    if (auto* bar = plutocrat::ScrollBar("LabelScrollBar"))
        bar->m_scrollHandlers.Add(MakeDelegate(this, &CPlutocratSystemDlg::ShowCatalogue));
    if (auto* bar = plutocrat::ScrollBar("VipPlutocratScrollBar"))
        bar->m_scrollHandlers.Add(MakeDelegate(this, &CPlutocratSystemDlg::ShowVipLines));
    for (const char* name : kBars) {
        // The eight bars share the range 0 to kBarTop, which is why ShowRecord sets values without
        // touching ranges.
        coupledlg::SetRange(Ctl(name), 0, plutocrat::kBarTop);
        SetBar(name, plutocrat::kBarTop);
    }
    coupledlg::TextColour(Ctl("PlayPlutocratBangleTex"), 0xFFFFE23Du);
    coupledlg::Shadow(Ctl("PlayPlutocratBangleTex"), 0xFF4A2B5Eu, 2);
    for (int i = 0; i < 3; ++i) {
        popups::SetCheck(Ctl(kChecks[i]), i == 0);
        ShowCtl(Ctl(kCheckWindows[i]), i == 0);
    }
    ShowCtl(Ctl("PlayPlutocratWinLabel"), false);
    for (int tab = 0; tab < kTabs; ++tab) {
        popups::SetCheck(Ctl("PlayPlutocrat%d", tab), tab == 0);
        ShowCtl(Ctl(kTabWindows[tab]), tab == 0);
    }
    // The VIP texts are loaded here once; ShowVipLines then looks them up by level and line.
    m_vipTexts.Load();
}

// For requests whose whole body is the viewed player's name. ReadPlayerRecord sets that name, so a
// player record has to be read before these requests make sense.
void CPlutocratSystemDlg::SendName(uint16_t id)
{
    CMsg msg(id);
    msg << m_viewedName;
    StateNetSend(msg, 1);
}

void CPlutocratSystemDlg::OnTab(int, Ctl2D::ICtlInput* sender, int)
{
    const int tab = Index(sender, "PlayPlutocratBtnName%d", kTabs);
    if (tab >= 0)
        ChooseTab(tab);
}

void CPlutocratSystemDlg::ChooseTab(int tab)
{
    // A player without VIP has no privilege page: its tab acts as the first.
    if (tab == 3 && m_notVip != 0)
        tab = 0;
    // The tab number is final from here on, so tick, window and request agree: tab 3 for a player
    // without VIP has already become 0.
    for (int t = 0; t < kTabs; ++t)
        popups::SetCheck(Ctl("PlayPlutocrat%d", t), t == tab);
    for (int t = 0; t < kTabs; ++t)
        ShowCtl(Ctl(kTabWindows[t]), t == tab);
    // The window is already visible when its request goes out, so tabs 1 and 2 show their former
    // content until the answer arrives. Tabs 0 and 3 need no request, as the player record brought
    // their data.
    switch (tab) {
    case 0: ChooseCheck(0); break;
    case 1: SendName(kMsgShowItems); break;
    case 2: SendName(kMsgBangleTab); break;
    case 3: ShowVipLines(nullptr, 0); break;
    default: break;
    }
}

void CPlutocratSystemDlg::OnCheck(int, Ctl2D::ICtlInput* sender, int)
{
    for (int i = 0; i < 3; ++i)
        if (Ctl2D::CCtlBase* c = Ctl(kChecks[i]); c && static_cast<Ctl2D::ICtlInput*>(c) == sender)
            ChooseCheck(i);
}

// The tags are requested anew whenever check 2 is chosen. The other two windows hold what
// ShowRecord put there, so they open without a request.
void CPlutocratSystemDlg::ChooseCheck(int check)
{
    for (int i = 0; i < 3; ++i) {
        popups::SetCheck(Ctl(kChecks[i]), i == check);
        ShowCtl(Ctl(kCheckWindows[i]), i == check);
    }
    if (check == 2)
        SendName(kMsgTags);
}

void CPlutocratSystemDlg::OnBtnPageAddFriend(int, Ctl2D::ICtlInput*, int) { AskAddFriend(m_viewedName); }

// Reads the message body after the result, in wire order, so no read may be moved or dropped.
// False means the message ended early; by then m_viewedName and m_viewedMale may already belong to
// the new player.
bool CPlutocratSystemDlg::ReadPlayerRecord(CMsg& msg, CPlayerInfo& r, uint32_t counts[8], uint32_t& angelExp,
                                           uint8_t& angelLevel)
{
    std::string name;
    msg.ReadString(name);
    m_viewedName = plutocrat::CutName(name, kNameBytes, "CPlutocratSystemDlg::OnPlayerAck");
    // The record's name is a fixed array, so the copy is bounded by its size and always ends with
    // a zero.
    std::snprintf(r.m_name, sizeof r.m_name, "%s", m_viewedName.c_str());
    uint32_t experience = 0, skipped = 0;
    uint8_t charm = 0;
    msg.Read(r.m_gender).Read(r.m_famePoints).Read(r.m_level).Read(experience).Read(r.m_profileValue2).Read(charm);
    // Stored signed, and cast back to unsigned in ShowRecord, so large values survive: 3000000000
    // is kept as -1294967296 and becomes 3000000000 again.
    r.m_experience = int32_t(experience);
    // Kept beyond this record because OnShowItemsAck needs it to draw the items on show.
    m_viewedMale = r.m_gender == 1 ? 1 : 0;
    r.m_charmLevel = charm;
    // The eight counts arrive in the order of ECount, which the named indexes below and in
    // ShowRecord depend on.
    for (int i = 0; i < 8; ++i)
        msg.Read(counts[i]);
    r.m_wins = int32_t(counts[WINS]);
    r.m_losses = int32_t(counts[LOSSES]);
    r.m_pkWins = int32_t(counts[VZ_WINS]);
    r.m_pkLosses = int32_t(counts[VZ_LOSSES]);
    // The value in skipped is not used, but it has to be read for the following fields to line up.
    msg.Read(r.m_statBytes[0]).Read(r.m_statBytes[1]).Read(skipped);
    for (int i = 0; i < 4; ++i)
        msg.Read(r.m_values2[i]);
    // Errors are checked before the item list, so ReadItems does not start on a message that is
    // already broken.
    if (msg.HasError() || !plutocrat::ReadItems(msg, r, "CPlutocratSystemDlg::OnPlayerAck"))
        return false;
    msg.Read(r.m_luck).Read(angelExp).Read(angelLevel);
    r.m_angelPoints = int32_t(angelExp);
    r.m_angelLevel = angelLevel;
    return !msg.HasError();
}

// Fills the page from the player record and then swaps the list for it. The swap happens whatever
// the result, while the first tab is chosen just for a record that was read in full.
void CPlutocratSystemDlg::OnPlayerAck(CMsg& msg)
{
    int32_t result = -1;
    msg.Read(result);
    bool read = !msg.HasError() && result == 0;
    if (read) {
        CPlayerInfo record;
        // Gives the fields that the message does not carry a defined value before reading starts.
        record.Reset();
        uint32_t counts[8] = {};
        uint32_t angelExp = 0;
        uint8_t angelLevel = 0;
        read = ReadPlayerRecord(msg, record, counts, angelExp, angelLevel);
        if (read) {
            // These two steps need the items already read, and must come before ShowAvatar, which
            // draws the record as it stands then.
            record.FillDefaultDress();
            ReplaceSpecialWingItem(record);
            plutocrat::ShowAvatar(Ctl("PlayPrizeAvatar"), record);
            ShowRecord(record, counts, angelExp, angelLevel);
            // The flag is inverted: 0 means the player has VIP, and only then does a level follow
            // in the message.
            int32_t notVip = 1, level = 0;
            msg.Read(notVip);
            if (notVip == 0)
                msg.Read(level);
            if (msg.HasError())
                plutocrat::Log("CPlutocratSystemDlg::OnPlayerAck", "VIP fields cut short: taken as no VIP");
            else
                SetVip(notVip, level);
        } else {
            plutocrat::Log("CPlutocratSystemDlg::OnPlayerAck", "player record cut short");
        }
    }
    ShowCtl(Ctl("PlayPlutocrat"), true);
    ShowCtl(Ctl("Plutocrat"), false);
    // Comes after SetVip and after the page is shown, so the tabs start from the new player's
    // state.
    if (read)
        ChooseTab(0);
}

void CPlutocratSystemDlg::ShowRecord(const CPlayerInfo& record, const uint32_t c[8], uint32_t angelExp, uint8_t angelLevel)
{
    using plutocrat::RatioBar;
    // 1. Ratios of games and notes.
    const uint64_t games = uint64_t(c[WINS]) + c[LOSSES] + c[VZ_WINS] + c[VZ_LOSSES];
    // Both totals are widened to 64 bits before adding, as four 32-bit counts can exceed
    // 4294967295. With 60 perfect, 20 cool, 10 bad and 10 miss, notes is 100 and the hit bar gets
    // 80 of 100.
    const uint64_t notes = uint64_t(c[PERFECT]) + c[COOL] + c[BAD] + c[MISS];
    SetBar("ExpPlayAngleWin", RatioBar(uint64_t(c[WINS]) + c[VZ_WINS], games));
    SetBar("ExpPlayAngleHit", RatioBar(uint64_t(c[PERFECT]) + c[COOL], notes));
    SetBar("ExpPlayAnglePerfact", RatioBar(c[PERFECT], notes));
    SetBar("ExpPlayAngleCool", RatioBar(c[COOL], notes));
    SetBar("ExpPlayAnglgBad", RatioBar(c[BAD], notes));
    SetBar("ExpPlayAngleMiss", RatioBar(c[MISS], notes));
    // 2.
    char text[64];
    std::snprintf(text, sizeof text, "%d 胜 %d 负", int32_t(c[WINS]), int32_t(c[LOSSES]));
    coupledlg::SetText(Ctl("PlayPlutocratPlayerRecord"), text);
    std::snprintf(text, sizeof text, "%d 胜 %d 负", int32_t(c[VZ_WINS]), int32_t(c[VZ_LOSSES]));
    coupledlg::SetText(Ctl("PlayPlutocratPlayerVZRecord"), text);
    // 3. Angel.
    const plutocrat::SBar angel = plutocrat::AngelBar(angelExp, angelLevel);
    // Value and text come from one AngelBar result, so the bar and its label cannot disagree.
    SetBar("ExpPlayAngleTP", angel.value);
    SetBarText("ExpPlayAngleTP", angel.text);
    // Blanked first, because level 0 and levels above kTopAngelLevel set no badge and would
    // otherwise leave the previous player's on show.
    plutocrat::ShowPicture(Ctl("PlayAnglerTexture"), kEmpty3);
    if (angelLevel > plutocrat::kTopAngelLevel)
        plutocrat::Log("CPlutocratSystemDlg::ShowRecord", "angel level " + std::to_string(angelLevel) + " shows no picture");
    CAngelBadgeMgr* badges = CAngelBadgeMgr::Get();
    if (badges && angelLevel >= 1 && angelLevel <= plutocrat::kTopAngelLevel)
        badges->ShowSmallBadge(angelLevel, dynamic_cast<Ctl2D::CCtlStatic*>(Ctl("PlayAnglerTexture")));
    if (auto* name = dynamic_cast<Ctl2D::CCtlStatic*>(Ctl("PlayAngleName"))) {
        const std::vector<STexRect>& frames = m_angelNames[record.m_gender == 1 ? 1 : 0];
        // The level comes from the server, so it is checked against the frames loaded: with 5
        // frames, level 4 shows the last one and level 5 an empty picture.
        name->SetPicture(angelLevel < frames.size() ? frames[angelLevel] : STexRect{});
    }
    // 4. Level.
    if (record.m_level > plutocrat::kTopLevel && record.m_level != plutocrat::kUnknownLevel)
        plutocrat::Log("CPlutocratSystemDlg::ShowRecord", "level " + std::to_string(record.m_level) + " shown as full");
    const plutocrat::SBar level = plutocrat::LevelBar(uint32_t(record.m_experience), record.m_level);
    SetBar("ExpPlayAngleExp", level.value);
    SetBarText("ExpPlayAngleExp", level.text);
    // The const is cast away because UpdateFameLevel changes the record. That is allowed as long
    // as the caller's object is not itself const, as with the local in OnPlayerAck.
    ShowFameLuckCharm(const_cast<CPlayerInfo&>(record));
}

void CPlutocratSystemDlg::ShowFameLuckCharm(CPlayerInfo& record)
{
    // One buffer serves the three tips in turn, so each must be handed to SetTip before the next
    // is formatted.
    char tip[64];
    // 5. Fame.
    record.UpdateFameLevel();
    // For fame, row values 3, 4 and 5 draw sun, moon and star, and 0 to 2 draw nothing.
    const char* const famePictures[6] = {kEmpty3, kEmpty3, kEmpty3, "PlutocratSystem\\Playersun.an",
                                         "PlutocratSystem\\Playermoon.an", "PlutocratSystem\\Playerstar.an"};
    ShowIcons("PlayPop%d", plutocrat::FameIcons(record.m_fameLevel), famePictures);
    std::snprintf(tip, sizeof tip, "当前知名度 : %d", int(record.m_fameLevel));
    coupledlg::SetTip(Ctl("PlayPop"), tip);
    // 6. Luck.
    const char* const luckPictures[6] = {kEmpty3, "PlutocratSystem\\LuckALL.an", "PlutocratSystem\\LuckHalf.an",
                                         kEmpty3, kEmpty3, kEmpty3};
    // The luck value is first turned into halves, then into a row where 1 draws LuckALL.an, 2
    // draws LuckHalf.an and the rest stay blank.
    ShowIcons("PlayLuckNum%d", plutocrat::LuckIcons(plutocrat::LuckHalves(record.m_luck)), luckPictures);
    std::snprintf(tip, sizeof tip, "当前幸运值 : %d", int(record.m_luck));
    coupledlg::SetTip(Ctl("PlayLuck"), tip);
    // 7. Charm.
    struct STier {
        const char *back, *full, *part;
    };
    // Indexed by the result of CharmTier. Tiers 0 and 1 share one background, as do 2 and 3; the
    // icons differ in all four.
    static const STier kTiers[4] = {
        {"PlutocratSystem\\CharmLevel2_4BK.an", "PlutocratSystem\\CharmSecond2.an", "PlutocratSystem\\CharmSecond3.an"},
        {"PlutocratSystem\\CharmLevel2_4BK.an", "PlutocratSystem\\CharmSecond0.an", "PlutocratSystem\\CharmSecond1.an"},
        {"PlutocratSystem\\CharmLevel3_4BK.an", "PlutocratSystem\\Charmfeng0.an", "PlutocratSystem\\Charmfeng1.an"},
        {"PlutocratSystem\\CharmLevel3_4BK.an", "PlutocratSystem\\Charmfeng2.an", "PlutocratSystem\\Charmfeng4.an"},
    };
    const int charm = record.m_charmLevel;
    const int tier = plutocrat::CharmTier(charm);
    // A tier above 3 has no entry, so t is null and all the charm icons turn blank, though the tip
    // below still gives the number.
    const STier* t = tier <= 3 ? &kTiers[tier] : nullptr;
    const char* const charmPictures[6] = {kEmpty3, t ? t->full : kEmpty3, t ? t->part : kEmpty3, kEmpty3, kEmpty3, kEmpty3};
    ShowIcons("PlayChramNum%d", plutocrat::CharmIcons(charm), charmPictures);
    // A charm past the last tier has no pictures: the background stays as it was.
    if (t)
        plutocrat::ShowPicture(Ctl("PlayChram"), t->back);
    std::snprintf(tip, sizeof tip, "当前魅力值 : %d", charm);
    coupledlg::SetTip(Ctl("PlayChram"), tip);
}

// Without VIP, the level and line count of an earlier player stay in the members. They do not
// show, because ChooseTab turns tab 3 into tab 0 while m_notVip is not 0.
void CPlutocratSystemDlg::SetVip(int32_t notVip, int32_t level)
{
    m_notVip = notVip;
    if (notVip != 0) {
        EnableCtl(Ctl("PlayPlutocrat3"), false);
        return;
    }
    EnableCtl(Ctl("PlayPlutocratBtnName3"), true);
    EnableCtl(Ctl("PlayPlutocrat3"), true);
    m_vipLevel = level;
    if (const int32_t lines = VipLineCountOfLevel(level); lines >= 0)
        m_vipLineCount = lines;
    if (level < 0 || level >= CVipTexTable::kLevels)
        plutocrat::Log("CPlutocratSystemDlg::SetVip", "VIP level " + std::to_string(level) + " has no lines");
    coupledlg::SetText(Ctl("VipPlutocraLevel"), std::to_string(level));
    if (auto* bar = plutocrat::ScrollBar("VipPlutocratScrollBar"))
        bar->SetRange(0, m_vipLineCount);
}

void CPlutocratSystemDlg::ShowVipLines(Ctl2D::CCtlScrollBar*, int32_t p)
{
    if (p < 0 || p > 10)
        return;
    for (int i = 0; i < kVipLines; ++i)
        coupledlg::SetText(Ctl("VipPlutocraTex%d", i),
                           p + i < m_vipLineCount ? m_vipTexts.Text(m_vipLevel, p + i) : std::string());
}

void CPlutocratSystemDlg::OnShowItemsAck(CMsg& msg)
{
    int32_t result = -1, count = 0;
    msg.Read(result);
    if (msg.HasError() || result != 0)
        return;
    msg.Read(count);
    // Five entries need at least 30 bytes. Texts may be longer than the minimum, so the loop below
    // still checks for errors after each entry.
    if (msg.HasError() || count < 0 || uint64_t(count) * kShowEntryMin > msg.GetRemaining()) {
        plutocrat::Log("CPlutocratSystemDlg::OnShowItemsAck", "count " + std::to_string(count) + " does not fit the body");
        return;
    }
    // Cleared once the count has passed its check, so a refused message keeps the former list.
    m_showItems.clear();
    for (int32_t i = 0; i < count; ++i) {
        SShowItemEntry entry;
        std::string text;
        msg.Read(entry.item);
        msg.ReadString(text);
        if (msg.HasError()) {
            plutocrat::Log("CPlutocratSystemDlg::OnShowItemsAck", "list ends early");
            // The entries read in full before the break are kept and shown.
            break;
        }
        entry.text = plutocrat::CutName(text, kShowTextBytes, "CPlutocratSystemDlg::OnShowItemsAck");
        m_showItems.push_back(std::move(entry));
    }
    // Runs over the slots rather than the entries: entries past kShowItems are not drawn, and
    // slots without an entry get item 0, an empty tip text and a hidden tip.
    for (int slot = 0; slot < kShowItems; ++slot) {
        const SShowItemEntry* e = size_t(slot) < m_showItems.size() ? &m_showItems[size_t(slot)] : nullptr;
        if (auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl("PlayPlutocratAvtNow%d", slot)))
            show->ShowItem(e ? e->item : 0, m_viewedMale);
        if (Ctl2D::CCtlBase* tip = Ctl("PlayPlutocratPlayerNowTip%d", slot)) {
            tip->SetTipText(e ? e->text.c_str() : "");
            tip->ShowTip(e != nullptr);
        }
    }
}

void CPlutocratSystemDlg::OnTagsAck(CMsg& msg)
{
    int32_t result = -1, count = 0;
    msg.Read(result);
    if (msg.HasError() || result != 0)
        return;
    msg.Read(count);
    // At most kTags tags are read, so a larger count is tested just for that many. Two tags need
    // at least 20 bytes.
    if (msg.HasError() || count < 0 || uint64_t(std::min(count, kTags)) * kTagEntryMin > msg.GetRemaining()) {
        plutocrat::Log("CPlutocratSystemDlg::OnTagsAck", "count " + std::to_string(count) + " does not fit the body");
        return;
    }
    // Declared outside the loop because the clearing loop below starts from it. It counts complete
    // tags: a break leaves out the one that was cut short.
    int shown = 0;
    for (; shown < kTags && shown < count; ++shown) {
        int32_t tag = 0, flag = 0, unused = 0;
        std::string text;
        msg.Read(tag);
        msg.ReadString(text);
        msg.Read(flag);
        // A tag with flag 0 carries one more field. It has to be read even though it is not used,
        // or the next tag would start at the wrong byte.
        if (flag == 0)
            msg.Read(unused);
        if (msg.HasError()) {
            plutocrat::Log("CPlutocratSystemDlg::OnTagsAck", "tags end early");
            break;
        }
        plutocrat::ShowPicture(Ctl("LabelTexBG%d", shown), Named("PlutocratSystem\\Label%d.an", tag));
        coupledlg::SetText(Ctl("LabelTex%d", shown), text);
    }
    // Clears what an earlier player or a longer list left behind. With 2 tags shown, it starts at
    // slot 2; with a count of 0, it empties all the slots.
    for (int slot = shown; slot < kTags; ++slot) {
        if (auto* picture = dynamic_cast<Ctl2D::CCtlStatic*>(Ctl("LabelTexBG%d", slot)))
            picture->SetPicture(STexRect{});
        coupledlg::SetText(Ctl("LabelTex%d", slot), "");
    }
}
