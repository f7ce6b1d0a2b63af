/*
 * Runs the dialog that shows a player's card, with a second record for the partner. The
 * constructor takes the name, makes both records and asks for the background; Create then loads
 * the layout, gathers its controls into a map by name, sets their first states, binds the handlers
 * and asks for more data. Answers come in through OnNetMsg, which picks a handler by message
 * number. The controls live in the UI tree and another dialog's layout may delete them, so Update,
 * OnNetMsg, Close and the show and hide hooks call KeepControlsAlive before they use any.
 */
#include "dialog/playerinfo/PlayerInformationDlg.h"

#include <cstdio>
#include <cstring>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/CtlTab.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/player/AngelBadgeMgr.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/playerinfo/PlayerTextTables.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"
#include "system/StateMgrAccess.h"
#include "system/base/LogMgr.h"
#include "system/base/TextCopy.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace {

#include "dialog/playerinfo/PlayerInfoDlgNames.inc"

constexpr const char* kSource = ".\\dialog\\PlayerInformationDlg";
constexpr int kHallState = 16, kRoomState = 6;

void LogWarning(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kSource, 0, function, text.c_str());
}

// An empty entry of another page is named once per process.
void LogEmptyPartOnce(const char* entry)
{
    static std::vector<std::string> logged;
    for (const std::string& name : logged)
        if (name == entry)
            return;
    logged.emplace_back(entry);
    LogWarning("CPlayerInformationDlg", std::string("page entry not built yet, skipped: ") + entry);
}

// Gives 0 when there is no instance manager or clock. The 32-bit count can wrap, so times have to
// be compared by difference, as Update does.
uint32_t NowMs()
{
    CInstanceMgr* inst = CInstanceMgr::Get();
    ILocalTime* clock = inst ? inst->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

std::vector<STexRect> Frames(const char* name) { return PictureFrames(name); }

void Visible(Ctl2D::CCtlBase* c, bool on) { ShowCtl(c, on); }
void Enabled(Ctl2D::CCtlBase* c, bool on) { EnableCtl(c, on); }
// The cast gives null for a missing control as well as for one of another kind, so this helper and
// the three that follow do nothing in both cases and can take the result of Ctl directly.
void Empty(Ctl2D::CCtlBase* c)
{
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(c))
        label->SetText("");
}
void SetRange100(Ctl2D::CCtlBase* c)
{
    if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(c)) {
        bar->SetRange(0, 100);
        bar->SetPos(0);
    }
}
void Check(Ctl2D::CCtlBase* c, bool on)
{
    if (auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(c))
        box->SetCheck(on);
}
void FrameView(Ctl2D::CCtlBase* c, float x, float y, float z, float scale)
{
    if (auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(c)) {
        show->m_vFramePos[0] = x;
        show->m_vFramePos[1] = y;
        show->m_vFramePos[2] = z;
        show->m_fFrameScale = scale;
    }
}

} // namespace

// Lets a panel bring its owner's views back, which may also make the card ask for its record
// again. The card's constructor sets itself as owner; without an owner nothing happens.
void CPanelBase::NotifyOwnerShow()
{
    if (m_pOwner)
        m_pOwner->ShowContents();
}

void CPanelBase::NotifyOwnerHide()
{
    if (m_pOwner)
        m_pOwner->HideContents();
}

// The second look-up runs only if the first left the list empty. A name found in neither place, or
// a missing picture manager, gives an empty list rather than an error, so callers have to check
// the size before taking a frame.
std::vector<STexRect> PictureFrames(const char* name)
{
    // A picture of the folders' tables, else a frame-list file of the package.
    std::vector<STexRect> frames;
    if (CUIPicMgr* pics = CUIPicMgr::Get()) {
        pics->GetPic(name, &frames);
        if (frames.empty())
            pics->GetAnimPic(name, &frames);
    }
    return frames;
}

// The static sits inside the function, so it is built on the first call and start-up code in other
// files can use it whatever the order of initialisation. All callers share the one object;
// makePanel and pageMessage may be empty and are tested before they are called.
SPlayerInfoDlgParts& PlayerInfoDlgParts()
{
    static SPlayerInfoDlgParts parts;
    return parts;
}

// Drops the message without notice when the instance manager or net handler is missing; the caller
// is not told.
void CPlayerInformationDlg::Send(const CMsg& msg, int flag)
{
    if (CInstanceMgr* inst = CInstanceMgr::Get())
        if (INetHandler* net = inst->GetNetHandler())
            net->Send(msg, flag, 0);
}

// Touches none of the card's controls, as they come with Create. Two forms of the name are kept:
// m_shownName in full, and the cut copy in m_pShown, which is the one compared with other records.
// The records must be made before that copy.
CPlayerInformationDlg::CPlayerInformationDlg(const std::string& name, int32_t sexByte)
    : m_shownName(name), m_sexByte(sexByte)
{
    SetEffects(1, 1, 1);
    // 2. The background picture of the card.
    CMsg background(kMsgBackground);
    background << m_shownName;
    Send(background, 0);
    // 3. The viewed player, for every screen that asks.
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get()) {
        players->SetViewedPlayerName(m_shownName);
        players->m_viewedSex = sexByte;
    }
    // 4. The two records (each owns its sixteen pet places).
    m_pShown = std::make_unique<CPlayerInfo>();
    m_pPartner = std::make_unique<CPlayerInfo>();
    // 5. The capture panel, when its work is in the client.
    if (PlayerInfoDlgParts().makePanel)
        m_pPanel.reset(PlayerInfoDlgParts().makePanel());
    if (m_pPanel)
        m_pPanel->SetOwner(this);
    // 6. The record keeps at most 16 bytes of the name, cut on a character boundary.
    CopyTextCut(m_pShown->m_name, sizeof(m_pShown->m_name), m_shownName.c_str());
}

namespace {
// Walks node, its later siblings and everything below them, so callers pass a first child to stay
// inside one parent. wanted is compared as an address and never read, so it may point to a control
// that is already deleted.
bool InSubtree(const Ctl2D::CCtlBase* node, const Ctl2D::CCtlBase* wanted)
{
    for (; node; node = node->m_nextSibling)
        if (node == wanted || InSubtree(node->m_firstChild, wanted))
            return true;
    return false;
}

// The root of a layer is compared on its own and the walk begins at its first child; starting at
// the root would take in the root's siblings too.
bool InUiTree(const CQelUIMgr& ui, const Ctl2D::CCtlBase* control)
{
    for (int layer = 0; layer < CQelUIMgr::kLayerCount; ++layer)
        if (const Ctl2D::CCtlBase* root = ui.GetLayer(layer); root && (root == control || InSubtree(root->m_firstChild, control)))
            return true;
    return false;
}
} // namespace

// The order matters. The card's names are taken out first, and only where they still lead to the
// card's control; then the screen's controls get theirs back. KeepControlsAlive comes after both
// loops, because it empties the two maps they walk when the layout was replaced.
CPlayerInformationDlg::~CPlayerInformationDlg()
{
    // A question still on screen finds the card gone.
    m_alive.reset();
    m_pPanel.reset();
    // The names go with the controls: a later look-up finds nothing rather than a deleted control.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        for (const auto& [name, control] : m_controls)
            if (ui->FindRegisteredCtl(name.c_str()) == control)
                ui->UnregisterCtl(name.c_str());
    // A screen's control gets its name back only while it is still there: the screen under the
    // card may have been replaced (and its controls deleted) while the card was open.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        for (const auto& [name, control] : m_shadowed)
            if (InUiTree(*ui, control))
                ui->RegisterCtl(name.c_str(), control);
    // The dialog layer is released only while it still holds this card (not another dialog's).
    const bool ownLayer = KeepControlsAlive() && m_pCardWindow;
    // The map is emptied before the layer is released, so Ctl cannot hand out a control that goes
    // with it.
    m_controls.clear();
    if (ownLayer)
        ReleaseDialogLayer();
}

// Tells whether the card's controls can still be used, by looking for the card window's address
// under layer 6 without reading the window itself. It also returns true while no window is
// recorded, before Create or after a drop, which is why the destructor tests m_pCardWindow as
// well.
bool CPlayerInformationDlg::KeepControlsAlive()
{
    if (!m_pCardWindow)
        return true;
    CQelUIMgr* ui = CQelUIMgr::Get();
    const Ctl2D::CCtlBase* layer = ui ? ui->GetLayer(6) : nullptr;
    if (layer && InSubtree(layer->m_firstChild, m_pCardWindow))
        return true;
    // Another dialog's layout replaced the dialog layer and deleted the card's controls: the
    // card goes on without them rather than use deleted controls.
    LogWarning("CPlayerInformationDlg", "the card's layout was replaced by another dialog; its controls are dropped");
    // Maps and window pointers go together: from here Ctl gives null for all names, and the
    // destructor finds no names to take out or give back.
    m_controls.clear();
    m_shadowed.clear();
    m_pCardWindow = nullptr;
    m_pMainWnd = nullptr;
    return false;
}

// Checking first means m_pMainWnd is already null when the base class closes a card whose layout
// was replaced.
void CPlayerInformationDlg::Close()
{
    KeepControlsAlive();
    CDlgBase::Close();
}

// Looks in the card's own map, not in the UI manager, so a control of the screen beneath is not
// found through a shared name. Null means that the layout lacks the control or that the controls
// were dropped.
Ctl2D::CCtlBase* CPlayerInformationDlg::Ctl(const std::string& name) const
{
    auto it = m_controls.find(name);
    return it == m_controls.end() ? nullptr : it->second;
}

// Relies on Create having set the package. The level files are numbered from 191, so
// m_levelPics[0] holds level_pic191.an and m_levelPics[1] level_pic192.an.
void CPlayerInformationDlg::LoadPictures()
{
    char name[96];
    for (int i = 0; i < kLevelPics; ++i) {
        std::snprintf(name, sizeof(name), "PlayerInformationDlg\\level_pic%d.an", 191 + i);
        m_levelPics[i] = Frames(name);
    }
    m_angelNames[0] = Frames("PlayerInformationDlg\\AngelName.an");
    m_angelNames[1] = Frames("PlayerInformationDlg\\AngelName_man.an");
}

// The order is binding: names already in use are noted before the layout loads, controls are
// looked up after it, and the states, handlers and pages need the finished map. The pictures must
// be there before ShowAngelPictures takes one.
void CPlayerInformationDlg::Create()
{
    // 1.
    SetCurrentPackage("Datas\\UI.bin");
    LoadPictures();
    // 2.
    KeepShadowedNames();
    LoadDialogLayout(kLayout);
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CreatePopMenu(kPopMenu);
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    LookUpControls();
    // KeepControlsAlive searches for this window, so it is recorded as soon as the map is filled.
    // If the layout lacks it, the pointer stays null and that check goes on returning true.
    m_pCardWindow = Ctl("WinPlayerInfo");
    SetFirstStates();
    BindEvents();
    // 4. The bag and its terms.
    SetUpBag();
    Send(CMsg(kMsgBagTerms), 1);
    // 5. Promoter buttons (on one's own card in the hall and rooms), windows and exchange.
    SetUpPromoterPage();
    // 7. The achievement page: its table, then the shown player's list.
    SetUpEffortPage();
    SetUpCollections();
    // 8. Angel card and pictures, then the angel values (an empty name asks for one's own).
    SetUpAngelCard();
    ShowAngelPictures(m_pShown->m_angelLevel);
    CMsg angel(kMsgAngel);
    angel << (IsOwnCard() ? "" : m_pShown->m_name);
    Send(angel, 0);
    // 9.
    SetCurrentPackage("Datas\\UI.bin");
    char name[64];
    // Files count from 1 and the array from 0: angel_eft1.an goes to slot 0. The slot after the
    // last effect holds the empty one, so the array needs kAngelEffects + 1 places.
    for (int i = 1; i <= kAngelEffects; ++i) {
        std::snprintf(name, sizeof(name), "AngelBadge\\angel_eft%d.an", i);
        m_angelEffects[i - 1] = Frames(name);
    }
    m_angelEffects[kAngelEffects] = Frames("AngelBadge\\empty_eft.an");
    if (m_pPanel)
        m_pPanel->Create();
    else
        Visible(FindDlgCtl("win_ec"), false); // the capture panel's window must not cover the card without it
    // 10. The zodiac and servant game pages.
    SetUpZodiacPage();
    SetUpRightsPage();
    // 11. The honour page, and the other pages' steps.
    CreateHonourPage();
    ResetCurrentPackage();
}

// KeepShadowedNames and LookUpControls both walk this list, so a name added here is covered before
// and after the layout loads. The flag decides whether LookUpControls warns about a missing
// control.
std::vector<std::pair<std::string, bool>> CPlayerInformationDlg::ControlNames()
{
    // Every control of the card's layout, with whether the layout may leave it out.
    std::vector<std::pair<std::string, bool>> names;
    auto table = [&names](const auto& list, bool optional) {
        for (const char* name : list)
            names.emplace_back(name, optional);
    };
    table(kHeaderControls, false);
    table(kBagControls, false);
    table(kPromoterControls, false);
    table(kPageControls, false);
    table(kAngelControls, false);
    table(kZodiacRightsControls, false);
    table(kHonourControls, false);
    table(kOptionalControls, true);
    char name[48];
    // Both ends are included: first 1 and last 3 give three names. The finished name must fit 48
    // bytes with its closing null, or snprintf cuts it and the look-up misses.
    for (const SNumberedControls& numbered : kNumberedControls)
        for (int n = numbered.first; n <= numbered.last; ++n) {
            std::snprintf(name, sizeof(name), numbered.format, n);
            names.emplace_back(name, false);
        }
    for (int puzzle = 0; puzzle < 8; ++puzzle)
        for (int piece = 0; piece < kPuzzlePieces[puzzle]; ++piece) {
            std::snprintf(name, sizeof(name), "PinTu%d_%d", puzzle, piece);
            names.emplace_back(name, false);
        }
    // The star backgrounds are optional: their blink effects are made only where they exist.
    for (int sign = 0; sign < 12; ++sign)
        for (int star = 0; star < kZodiacStarCounts[sign]; ++star)
            for (const char* format : {"Star%d%d", "Stararrow%d%d", "StarBG%d%d"}) {
                std::snprintf(name, sizeof(name), format, sign, star);
                // The fifth character tells the formats apart: '%' in Star%d%d, 'a' in
                // Stararrow%d%d and 'B' in StarBG%d%d, so just the backgrounds are marked
                // optional. A new format with a B in that place would become optional too.
                names.emplace_back(name, format[4] == 'B');
            }
    for (int i = 0; i < 5; ++i) {
        std::snprintf(name, sizeof(name), "playerTabCheck%d", i);
        names.emplace_back(name, false);
    }
    for (int row = 0; row < kHonourRows; ++row)
        for (int column = 0; column < kHonourColumns; ++column)
            for (const char* format : {"Btn_HonourItem_%d_%d", "Avt_HonourItem_%d_%d"}) {
                std::snprintf(name, sizeof(name), format, row, column);
                names.emplace_back(name, false);
            }
    return names;
}

// Has to run before LoadDialogLayout, while a name still leads to the control of the screen
// underneath. LookUpControls uses the list to turn those controls away, and the destructor to give
// the names back.
void CPlayerInformationDlg::KeepShadowedNames()
{
    // The card's names may be those of the screen under it (the lobby's AllUserList): the
    // screen's controls get their names back when the card goes.
    for (const auto& [name, optional] : ControlNames())
        if (Ctl2D::CCtlBase* control = FindDlgCtl(name.c_str()))
            m_shadowed.emplace_back(name, control);
}

void CPlayerInformationDlg::LookUpControls()
{
    for (const auto& [name, optional] : ControlNames()) {
        Ctl2D::CCtlBase* control = FindDlgCtl(name.c_str());
        // A name the card's layout does not have still finds the screen's control under the
        // card (the lobby's "AllUserList"): that one is not the card's to fill.
        for (const auto& [shadowedName, shadowed] : m_shadowed)
            if (control && shadowed == control && shadowedName == name)
                control = nullptr;
        if (!control) {
            // A layout without the control loses that control only.
            if (!optional)
                LogWarning("CPlayerInformationDlg::Create", "Can't find control: Name=" + name);
            continue;
        }
        // Plain pointers that the card does not own: when the layout is replaced they must leave
        // this map, which KeepControlsAlive sees to.
        m_controls[name] = control;
    }
}

void CPlayerInformationDlg::SetFirstStates()
{
    // A: header.
    if (auto* close = dynamic_cast<Ctl2D::CCtlButton*>(Ctl("close")))
        close->m_clickSoundOn = 0;
    Enabled(Ctl("Radar"), false);
    Visible(Ctl("Radar"), false);
    Visible(Ctl("tequan"), false);
    for (const char* label : {"name", "level", "couplename", "couplelevel", "chenghao", "couplechenghao"})
        Empty(Ctl(label));
    Visible(Ctl("jiehundata"), false);
    Visible(Ctl("SendNum"), true);
    Empty(Ctl("SendNum"));
    Visible(Ctl("couplePicSendNum"), false);
    Visible(Ctl("coupleSendNum"), false);
    Empty(Ctl("coupleSendNum"));
    Visible(Ctl("playerxunzhang"), false);
    if (auto* family = dynamic_cast<Ctl2D::CCtlStatic*>(Ctl("playerfamilly"))) {
        family->SetNeedScrollWheel(1);
        family->EnableScrollWheel(true);
    }
    // B: profile choice and views.
    Check(Ctl("checkme"), true);
    // Handlers read these two boxes to choose whose data is drawn. With checkme ticked, the shown
    // player's zodiac answer fills the page, while the partner's is just stored in its record.
    Check(Ctl("checkcouple"), false);
    Enabled(Ctl("checkcouple"), false);
    FrameView(Ctl("AvatarShow"), 0.0f, -4.0f, 50.0f, 2.7f);
    FrameView(Ctl("PetShow"), 0.0f, -4.0f, 50.0f, 2.7f);
    Enabled(Ctl("PetTipShow"), false);
    Enabled(Ctl("CouplePetTipShow"), false);
    Visible(Ctl("CouplePetShow"), false);
    FrameView(Ctl("CouplePetShow"), 0.0f, -50.0f, -50.0f, 2.7f);
    Visible(Ctl("PlayerTWT"), false);
    Visible(Ctl("CoupleTWT"), false);
    if (Ctl2D::CCtlBase* show = Ctl("Showpet"))
        show->SetTipText("显示伙伴");
    if (Ctl2D::CCtlBase* hide = Ctl("NoShowpet"))
        hide->SetTipText("隐藏伙伴");
    // C: every action stays off until the card arrives.
    for (const char* button : {"OpenBill", "OpenInvite", "OpenInfo"})
        Enabled(Ctl(button), false);
    for (const char* button : {"Dialog", "AddFriend", "DelFriend", "SendMail", "AddEnemy", "DelEnemy",
                               "BuyOtherEquipedButton"}) {
        // Enabled and visible are separate states and both are cleared, so code that brings a
        // button back has to set the two of them.
        Enabled(Ctl(button), false);
        Visible(Ctl(button), false);
    }
    Check(Ctl("Dialog"), false);
    Enabled(Ctl("Confirm"), false);
    if (auto* confirm = dynamic_cast<Ctl2D::CCtlButton*>(Ctl("Confirm")))
        confirm->m_clickSoundOn = 0;
    Visible(Ctl("WinPlayerInfo"), true);
    Enabled(Ctl("WinPlayerInfo"), true);
    // D.
    Visible(Ctl("PlayerShoppingBag"), false);
    Enabled(Ctl("PlayerShoppingBag"), false);
    // F: profile page.
    Visible(Ctl("exp"), false);
    SetRange100(Ctl("pro_exp"));
    SetRange100(Ctl("pro_weight"));
    Visible(Ctl("pro_weight"), false);
    if (auto* weight = dynamic_cast<Ctl2D::CCtlProgressBar*>(Ctl("pro_weight")))
        weight->SetText(" ");
    for (const char* hidden : {"costenergy_key", "costenergy_twt", "nextawardtime", "onlinetime", "minidancertime",
                               "address", "zaixiantime", "luckvalue", "CharBack", "CoupleBack", "CoupleBack1",
                               "CoupleBack2", "CoupleBack3", "CoupleFore", "CoupleBackBF1", "CoupleBackBF2",
                               "CoupleBackBF3", "CoupleBackBF4", "CoupleBackBFStar1", "CoupleBackBFStar2",
                               "CoupleBackBFStar3", "CoupleBackBFStar4", "CoupleBackBFStar5", "CoupleBackBFStar6",
                               "CoupleForeBF"})
        Visible(Ctl(hidden), false);
    char name[48];
    for (int i = 1; i <= 24; ++i) {
        std::snprintf(name, sizeof(name), "lucky%d", i);
        Visible(Ctl(name), false);
        std::snprintf(name, sizeof(name), "duanwei%d", i);
        Visible(Ctl(name), false);
    }
    for (int i = 1; i <= 96; ++i) {
        std::snprintf(name, sizeof(name), "Charm%d", i);
        Visible(Ctl(name), false);
    }
    for (int i = 1; i <= 10; ++i) {
        std::snprintf(name, sizeof(name), "zhimingdu%d", i);
        Visible(Ctl(name), true);
    }
    Visible(Ctl("zhimingdulabel"), true);
    for (const char* edit : {"age_edit", "city_edit", "IM_edit", "constellation_edit"})
        Enabled(Ctl(edit), false);
    // G: statistics page.
    for (const char* rate : {"winrate", "hitrate", "perfectrate", "goodrate", "badrate", "missrate"}) {
        if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(rate)))
            label->SetTextColor(0xFF99042Bu);
        Visible(Ctl(rate), false);
    }
    for (const char* hidden : {"familyoffer", "privity", "duanweidian", "duanwei", "bestscore", "weeklyscore", "weeklywin"})
        Visible(Ctl(hidden), false);
    for (const char* bar : {"pro_winrate", "pro_hitrate", "pro_perfectrate", "pro_goodrate", "pro_badrate",
                            "pro_missrate", "pro_duanwei"})
        SetRange100(Ctl(bar));
    // The first page is the profile (the tab binds its buttons and pages on its first step).
    if (auto* tab = dynamic_cast<Ctl2D::CCtlTab*>(Ctl("playerTab"))) {
        tab->UpdateInput();
        tab->SelectTab(0);
    }
    // I: medal page.
    for (int i = 1; i <= 16; ++i) {
        // Controls count from 1 and the tips from 0: BtnXunzhang1 takes kMedalNames[0] and
        // BtnXunzhang16 takes kMedalNames[15], so the table needs at least sixteen entries.
        std::snprintf(name, sizeof(name), "BtnXunzhang%d", i);
        if (Ctl2D::CCtlBase* button = Ctl(name)) {
            button->SetTipText(kMedalNames[i - 1]);
            Enabled(button, false);
        }
    }
    Check(Ctl("familly"), true);
    Check(Ctl("xunzhang0"), false);
    Check(Ctl("xunzhang1"), false);
    // K: angel card, house, panel and compose book.
    SetRange100(Ctl("pro_angel"));
    Visible(Ctl("PlayerAngelWin"), false);
    Visible(Ctl("PlayerAngelInfo"), false);
    Enabled(Ctl("CohabitInfo"), false);
    Enabled(Ctl("btn_ec"), false);
    Enabled(Ctl("hechengshu"), IsOwnCard());
    if (Ctl2D::CCtlBase* angelName = Ctl("LBAngelName"))
        angelName->SetTipText("    完成天使认证后获得至高无上的天使称号，每完成一级天使认证后还将获得精美天使礼包 ");
    if (Ctl2D::CCtlBase* angelBar = Ctl("pro_angel"))
        angelBar->SetTipText("    即天使点数，在天舞模式中获胜将获得TP值，失败将减少TP值。累计TP值可获得天使认证的资格 ");
    // L and M: the zodiac and rights-game windows start hidden.
    for (const char* hidden : {"ZoTask", "ZoStar", "StarCall", "StarHide", "ZoCallAngelD", "ZoCallAngelX",
                               "ZoHideAngelD", "ZoHideAngelX", "winRightGames", "WinXinzi", "WinRescue", "WinHelp",
                               "JGZleft"})
        Visible(Ctl(hidden), false);
    for (const char* disabled : {"ZoTaskAccept", "ZoTaskOK", "CaptureBT", "Attendantadd", "Curse"})
        Enabled(Ctl(disabled), false);
}

// The delegates are made before their controls are looked up, so the two lambdas settle who owns
// them: a control that exists receives the delegate, and otherwise the lambda deletes it. Without
// that delete, a layout lacking a control would leak it.
void CPlayerInformationDlg::BindEvents()
{
    using Ctl2D::MakeDelegate;
    auto bind = [this](const char* name, Ctl2D::CDelegate* handler) {
        if (Ctl2D::CCtlBase* control = Ctl(name))
            control->AddHandler(Ctl2D::kOnClick, handler);
        else
            delete handler;
    };
    // The close handler belongs to the base class, so the object is passed as a CDlgBase to match
    // the method's class.
    bind("close", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    bind("checkme", MakeDelegate(this, &CPlayerInformationDlg::OnCheckMe));
    bind("checkcouple", MakeDelegate(this, &CPlayerInformationDlg::OnCheckCouple));
    bind("Showpet", MakeDelegate(this, &CPlayerInformationDlg::OnShowPet));
    bind("NoShowpet", MakeDelegate(this, &CPlayerInformationDlg::OnHidePet));
    bind("OpenBill", MakeDelegate(this, &CPlayerInformationDlg::OnOpenBillClick));
    bind("OpenInvite", MakeDelegate(this, &CPlayerInformationDlg::OnOpenInviteClick));
    bind("OpenInfo", MakeDelegate(this, &CPlayerInformationDlg::OnOpenInfoClick));
    bind("Dialog", MakeDelegate(this, &CPlayerInformationDlg::OnDialogClick));
    bind("SendMail", MakeDelegate(this, &CPlayerInformationDlg::OnSendMailClick));
    bind("Confirm", MakeDelegate(this, &CPlayerInformationDlg::OnConfirmClick));
    bind("CohabitInfo", MakeDelegate(this, &CPlayerInformationDlg::OnCohabitInfoClick));
    bind("hechengshu", MakeDelegate(this, &CPlayerInformationDlg::OnComposeBookClick));
    bind("btn_ec", MakeDelegate(this, &CPlayerInformationDlg::OnMonsterPanelClick));
    bind("AddFriend", MakeDelegate(this, &CPlayerInformationDlg::OnAddFriendClick));
    bind("DelFriend", MakeDelegate(this, &CPlayerInformationDlg::OnDelFriendClick));
    bind("AddEnemy", MakeDelegate(this, &CPlayerInformationDlg::OnAddEnemyClick));
    bind("DelEnemy", MakeDelegate(this, &CPlayerInformationDlg::OnDelEnemyClick));
    bind("Radar", MakeDelegate(this, &CPlayerInformationDlg::OnRadarClick));
    // The five tab buttons share one handler. The temporary string lives until the bind call
    // returns, so its c_str stays valid throughout the call.
    for (int i = 0; i < 5; ++i)
        bind(("playerTabCheck" + std::to_string(i)).c_str(), MakeDelegate(this, &CPlayerInformationDlg::OnPlayerTabClick));
    // Works as bind does, but for text changes: the handler joins the edit's own change list, and
    // it is deleted when the control is missing or is not an edit.
    auto onChange = [this](const char* name, Ctl2D::CDelegate* handler) {
        if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(Ctl(name)))
            edit->ChangeHandlers().Add(handler);
        else
            delete handler;
    };
    onChange("age_edit", MakeDelegate(this, &CPlayerInformationDlg::OnAgeEdit));
    onChange("city_edit", MakeDelegate(this, &CPlayerInformationDlg::OnCityEdit));
    onChange("IM_edit", MakeDelegate(this, &CPlayerInformationDlg::OnIMEdit));
    onChange("constellation_edit", MakeDelegate(this, &CPlayerInformationDlg::OnConstellationEdit));
}

// Sets three things from the level: the name picture, whether certification can be clicked, and
// the badge. Create calls it with the level of the fresh record, before the angel values are asked
// for.
void CPlayerInformationDlg::ShowAngelPictures(uint8_t level)
{
    // The sex byte 1 takes the second set of angel names; level 0 shows the list's first picture.
    const std::vector<STexRect>& names = m_angelNames[m_sexByte == 1 ? 1 : 0];
    if (auto* picture = dynamic_cast<Ctl2D::CCtlStatic*>(Ctl("LBAngelName"))) {
        // A level past the list, or an empty list because the file was not found, keeps the
        // picture that is there.
        if (level < names.size())
            picture->SetPicture(names[level]);
    }
    // Certification opens when the badge manager allows it, and then only in the hall, on one's
    // own card and below level 10.
    CAngelBadgeMgr* badges = CAngelBadgeMgr::Get();
    // The button first follows the badge manager; the test after it can take that permission away
    // but cannot grant it.
    Enabled(Ctl("Angel"), badges && badges->CanRankUp());
    if (GetCurrentStateNumber() != kHallState || !IsOwnCard() || level == 10)
        Enabled(Ctl("Angel"), false);
    // The badge of levels 1 to 10, from the manager's small badges.
    auto* badge = dynamic_cast<Ctl2D::CCtlStatic*>(Ctl("LBAngelBadge"));
    // The tests run from left to right, so LoadBadges is called just for levels 1 to 10 with both
    // objects present, and a failed load hides the badge. Level 3 takes entry 2 of the small
    // badges; level 0 shows none.
    const bool shown = badge && badges && level >= 1 && level <= 10 && badges->LoadBadges();
    if (shown)
        badge->SetPicture(badges->GetSmallBadges()[level - 1]);
    Visible(badge, shown);
}

// Compares byte for byte, so case counts. Without a player manager, an own record or a name the
// answer is false, and the card is treated as another player's.
bool CPlayerInformationDlg::IsOwnName(const char* name) const
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    return own && name && std::strcmp(own->m_name, name) == 0;
}

// Uses the cut name in the record, not m_shownName: the own record keeps its name in a field of
// the same size, so a longer name in full would not match it.
bool CPlayerInformationDlg::IsOwnCard() const
{
    return IsOwnName(m_pShown->m_name);
}

// Brings back the two views that HideContents hides. The record request depends on Showpet being
// visible, while m_partnerPending is cleared either way.
void CPlayerInformationDlg::ShowContents()
{
    KeepControlsAlive();
    // The show hook asks again for the card while the pet button is up.
    if (Ctl2D::CCtlBase* showPet = Ctl("Showpet"); showPet && showPet->IsVisible()) {
        CMsg request(kMsgRecord);
        request << m_shownName;
        Send(request, 0);
    }
    m_partnerPending = 0;
    Visible(Ctl("AvatarShow"), true);
    Visible(Ctl("PetShow"), true);
}

void CPlayerInformationDlg::HideContents()
{
    KeepControlsAlive();
    Visible(Ctl("AvatarShow"), false);
    Visible(Ctl("PetShow"), false);
}

void CPlayerInformationDlg::SetInfoWindowVisible(bool visible)
{
    Visible(Ctl("WinPlayerInfo"), visible);
}

void CPlayerInformationDlg::SetInfoWindowEnabled(bool enabled)
{
    Enabled(Ctl("WinPlayerInfo"), enabled);
}

void CPlayerInformationDlg::Update()
{
    KeepControlsAlive();
    // 1. The pet poll the screens share: every 300000 ms while the own record has a pet out.
    if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get()) {
        const CPlayerInfo* own = players->GetOwnInfo();
        const uint32_t now = NowMs();
        // Unsigned subtraction keeps the wait right when the clock wraps: now 100 and last
        // 4294967200 give 196. A stamp slightly ahead of now turns negative as a signed number and
        // does not fire.
        if (own && own->m_pCurrentPet && int32_t(now - players->m_createTime) > int32_t(kPetPollMs)) {
            Send(CMsg(kMsgPetPoll), 1);
            // The stamp lives in the player manager and outlasts this card, so opening another
            // card does not start the wait afresh.
            players->m_createTime = now;
        }
    }
    // 2. The promoter buttons follow the own record on one's own card in the hall and rooms.
    const int state = GetCurrentStateNumber();
    // Hiding comes before showing, so a button that the own record no longer calls for does not
    // stay on from an earlier pass.
    if (!IsClosed() && (state == kHallState || state == kRoomState) && IsOwnCard()) {
        HidePromoterButtons();
        ShowPromoterButtons();
    }
    // 3.
    if (m_pPanel)
        m_pPanel->Update();
    WatchHeldPurchase();
}

// Hands an answer to the handler for its number, which reads the body itself. A number that is not
// listed reaches no handler here but still goes to the panel.
void CPlayerInformationDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    // Must come before the dispatch: handlers fetch controls through Ctl, which after a replaced
    // layout then gives null instead of a deleted control.
    KeepControlsAlive();
    switch (msg->GetID()) {
    case kMsgRecordAck: OnPlayerInfoAck(msg); break;
    case kMsgBackgroundAck: OnDialogSkinAck(msg); break;
    case kMsgBagTermsAck: OnBagDiscountInfoAck(msg); break;
    case 2034: OnAddFriendAck(msg); break;
    case 2036: OnDelFriendAck(msg); break;
    case 2051: OnRadarAck(msg); break;
    case 2062: OnAddEnemyAck(msg); break;
    case 2064: OnDelEnemyAck(msg); break;
    case 4501: OnPromoterApplyAck(msg); break;
    case 4503: OnEnlistRequestAck(msg); break;
    case 4509: OnFireTraineeAck(msg); break;
    case 4511: OnPromoterQuitAck(msg); break;
    case 4513: OnTraineeApplyAck(msg); break;
    case 4519: OnTraineeQuitAck(msg); break;
    case 4521: FillTraineeList(msg); break;
    case 4523: OnPromoterInfoAck(msg); break;
    case 4525: OnPointExchangeAck(msg); break;
    case 4527: OnPointQueryAck(msg); break;
    case kMsgBagBuyAck: OnBagPurchaseAck(msg); break;
    case kMsgAngelCertifyAck: OnAngelVerifyAck(msg); break;
    case kMsgAngelAck: OnAngelInfoAck(msg); break;
    case kMsgEffortListAck: OnEffortListAck(msg); break;
    case kMsgEffortEquipAck: OnEffortEquipAck(msg); break;
    case kMsgEffortUnequipAck: OnEffortUnequipAck(msg); break;
    case kMsgFamilyEmblemsAck: OnFamilyEmblemListAck(msg); break;
    case kMsgPuzzleMergeAck: OnPuzzleMergeAck(msg); break;
    case kMsgBadgeEquipAck: OnBadgeEquipAck(msg); break;
    case kMsgVipStateAck: OnVipStateAck(msg); break;
    case kMsgZodiacAck: OnZodiacInfoAck(msg); break;
    case kMsgZodiacTaskAck: OnZodiacTaskAck(msg); break;
    case kMsgZodiacAcceptAck: OnZodiacTaskAcceptAck(msg); break;
    case kMsgZodiacPassAck: OnZodiacTaskPassAck(msg); break;
    case kMsgZodiacStarAck: OnZodiacStarLightAck(msg); break;
    case kMsgZodiacGuardianAck: OnZodiacGuardianAck(msg); break;
    case 5003: OnBuyItemAck(msg); break;
    case kMsgRightsState: OnRightsPageInfoAck(msg); break;
    case kMsgRightsDataAck: OnRightsAttendantListAck(msg); break;
    case 63412: OnRightsAddConfuseAck(msg); break;
    case 63414: OnRightsAddRescueAck(msg); break;
    case 63416: OnRightsAddSlotAck(msg); break;
    case 63418: OnRightsTormentAck(msg); break;
    case 63420: OnReleaseAttendantAck(msg); break;
    case 63422: OnRightsCurseAck(msg); break;
    case 63424: OnRightsFriendEventsAck(msg); break;
    case 63426: OnRescueFriendAck(msg); break;
    case 63431: OnRightsEventAck(msg); break;
    case 63432: OnRightsFriendEventAck(msg); break;
    case 63434: OnEscapeNobleAck(msg); break;
    case 63436: OnAttendantEscapedAck(msg); break;
    case 63438: OnRightsNobleInfoAck(msg); break;
    case 63439: OnRightsScoreAck(msg); break;
    case 63441: OnVoucherExchangeAck(msg); break;
    // This message is passed on through an entry of PlayerInfoDlgParts, which gets the card and
    // the message. While the entry is empty a warning is logged once, and the message still goes
    // on to the panel.
    case 11019:
        if (PlayerInfoDlgParts().pageMessage)
            PlayerInfoDlgParts().pageMessage(*this, msg);
        else
            LogEmptyPartOnce("pageMessage");
        break;
    default: break;
    }
    // Every message also reaches the panel, which reads from the start of the body.
    if (m_pPanel) {
        // The handler above may have moved the read position; without this step the panel would
        // begin where that handler stopped.
        msg->Clear();
        m_pPanel->OnNetMsg(msg);
    }
}

// The stored bulletin is wiped before reading, so a short answer leaves it empty while the
// percentage, the threshold and the label keep their earlier values.
void CPlayerInformationDlg::OnBagDiscountInfoAck(CMsg* msg)
{
    std::memset(m_bulletin, 0, sizeof(m_bulletin));
    uint8_t percent = 0;
    int32_t threshold = 0;
    std::string bulletin;
    msg->Read(percent).Read(threshold);
    msg->ReadString(bulletin);
    if (msg->HasError()) {
        LogWarning("CPlayerInformationDlg::OnBagDiscountInfoAck", "bag terms answer ends early; dropped");
        return;
    }
    m_discountPercent = percent;
    m_discountThreshold = threshold;
    // The label below is set from this cut copy, not from the full string, so the text shown
    // equals the text stored.
    CopyTextCut(m_bulletin, sizeof(m_bulletin), bulletin.c_str());
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl("bulletin")))
        label->SetText(m_bulletin);
}
