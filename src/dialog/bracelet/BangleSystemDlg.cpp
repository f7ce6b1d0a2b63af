// The bracelet dialog's frame: creation, the page machine, the counts, the buy page and the box
// page.
#include "dialog/bracelet/BangleSystemDlg.h"

#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "dialog/DlgControls.h"
#include "dialog/bracelet/BangleDlgUi.h"
#include "dialog/itembag/ItemDlgUi.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "dialog/popups/PopupSupport.h"
#include "net/Msg.h"
#include "system/effect/EffectInstance.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

using Ctl2D::MakeDelegate;

// Indexed by page. Pages 0 and 1 share the buy window; page 0 is the state without bracelets, in
// which SetTabState disables the tabs.
const char* const CBangleSystemDlg::kPageWindows[kPages] = {"WinBUY",     "WinBUY",     "WinShow", "WinLetter",
                                                            "WinSmithing", "WinPresent", "WimBox"};
// Indexed by tab, where tab t opens page t + 1. Reordering these names means reordering
// kPageWindows and the cases in RequestPageData as well.
const char* const CBangleSystemDlg::kTabNames[kTabs] = {"commondesign", "commonShow",   "commonlettering",
                                                        "commonforging", "commonpresent", "commonBox"};

namespace bangledlg {

Ctl2D::CCtlBase* Ctl(const char* name) { return FindDlgCtl(name); }
// Builds a name from a pattern and looks it up, so "BuyMoney%d" with 2 finds BuyMoney2. The name
// must fit in 47 characters, or snprintf cuts it.
Ctl2D::CCtlBase* Numbered(const char* format, int n)
{
    char name[48];
    std::snprintf(name, sizeof name, format, n);
    return FindDlgCtl(name);
}
void Enable(const char* name, bool on) { EnableCtl(FindDlgCtl(name), on); }
void Show(const char* name, bool on) { ShowCtl(FindDlgCtl(name), on); }
void Tick(const char* name, bool on) { itembag::Tick(FindDlgCtl(name), on); }
// Ignores null, so callers can pass the result of a lookup without testing it.
void Place(Ctl2D::CCtlBase* control, int x, int y)
{
    if (!control)
        return;
    control->m_x = float(x);
    control->m_y = float(y);
}
void SetText(Ctl2D::CCtlBase* control, const std::string& text) { itembag::SetEditQuietly(control, text); }
void SetTextColour(Ctl2D::CCtlBase* control, unsigned colour) { popups::SetTextColour(control, colour); }
void SetShadow(Ctl2D::CCtlBase* control, int mode, unsigned colour) { popups::SetShadow(control, mode, colour); }

} // namespace bangledlg

namespace bangledlg_frame {

// The same values stand in bangledlg_craft for the engrave and forge pages. Change both together.
constexpr int kNoticeOk = 1, kNoticeConfirm = 3, kAnswerOk = 1;

// The place of a buy slot's picture: by bracelet kind, the empty slot's, or the box's.
enum EPlace { kPlaceEmpty, kPlaceBangle, kPlaceBox };
// Indexed by EPlace, then slot, then x and y, so a box in slot 1 goes to 386, 218. The first row
// also serves the heart bracelet, as FillBuySlot shows.
const int kSlotPlaces[3][CBangleSystemDlg::kBuySlots][2] = {
    {{220, 187}, {376, 187}, {530, 187}},
    {{205, 231}, {360, 231}, {513, 231}},
    {{234, 218}, {386, 218}, {541, 218}},
};
// The box page's two places.
const int kBoxPlaces[CBangleSystemDlg::kBoxPlaces][2] = {{201, 144}, {446, 144}};

} // namespace bangledlg_frame


// The effect object is made here and lives as long as the dialog, which is why Update and
// StartForgeEffect use m_effect without a null test.
CBangleSystemDlg::CBangleSystemDlg() : m_effect(std::make_unique<CEffectInstance>())
{
    m_effect->Stop();
}

CBangleSystemDlg::~CBangleSystemDlg()
{
    // An open notice may hold a callback that captured this dialog, so it is closed before the
    // members go away.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseNotice();
    m_effect->Stop();
    // The layer is released if Create had succeeded in making one and the screen has not been
    // replaced in the meantime.
    if (m_bCreated && !IsScreenReplaced())
        ReleaseDialogLayer();
}

void CBangleSystemDlg::Create()
{
    // The package is current just while the layout loads and is reset straight after, so later
    // loads are not looked up in it.
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    // The layout must be loaded before this point, since binding finds the controls by name.
    BindControls();
    FillNameList();
    // Loaded once and kept, because ShowEmpty uses these frames whenever a picture is cleared. It
    // has to come before any call that shows the empty picture.
    m_emptyFrames = PictureFrames(bangle::kPicEmpty);
    // The dialog starts on page 0 with its tabs disabled until the counts are known. The reply to
    // the request below reaches OnCountsAck, which picks the page if m_refresh is set.
    ShowPageWindow(0);
    SetTabState(0);
    bangle::SendEmpty(bangle::kMsgCounts);
}

void CBangleSystemDlg::BindControls()
{
    using D = CBangleSystemDlg;
    bangledlg::Show("WinCommon", true);
    bangledlg::Show("WinBUY", true);
    for (const char* name : {"WinShow", "WinLetter", "WinSmithing", "WinPresent", "WimBox"})
        bangledlg::Show(name, false);
    BindClick("CommonBtnClose", MakeDelegate(this, &D::OnCloseClick));
    // A starting state. Create calls SetTabState(0) afterwards, which disables the tabs and leaves
    // the first one ticked.
    for (int tab = 0; tab < kTabs; ++tab) {
        Ctl2D::CCtlBase* button = BindClick(kTabNames[tab], MakeDelegate(this, &D::OnTabClick));
        itembag::Tick(button, tab == 0);
        EnableCtl(button, tab == 0);
    }
    for (int slot = 0; slot < kBuySlots; ++slot) {
        // The controls are looked up once and kept in the slot, so filling or clearing a slot
        // needs no search by name.
        SBuySlot& s = m_slots[slot];
        s.money = bangledlg::Numbered("BuyMoney%d", slot);
        s.title = bangledlg::Numbered("BuyWinTitle%d", slot);
        s.love = bangledlg::Numbered("BuyStateLove%d", slot);
        s.type = bangledlg::Numbered("BuyWinType%d", slot);
        char name[32];
        std::snprintf(name, sizeof name, "BuyStateOn%d", slot);
        // The slots share one handler, which finds the clicked slot by comparing control pointers.
        s.choose = BindClick(name, MakeDelegate(this, &D::OnBuySlotClick));
        itembag::Tick(s.choose, false);
        EnableCtl(s.choose, true);
    }
    BindClick("BuyBangle", MakeDelegate(this, &D::OnBuyBangleClick));
    BindClick("BuyBox", MakeDelegate(this, &D::OnBuyBoxClick));
    BindClick("BuyBtnOk", MakeDelegate(this, &D::OnBuyOkClick));
    // Both choices are ticked here, but Create goes on to ShowPageWindow(0), which unticks BuyBox.
    bangledlg::Tick("BuyBangle", true);
    bangledlg::Tick("BuyBox", true);
    bangledlg::Enable("BuyBtnOk", true);
    // Paging stays off until OnBoxListAck and OnBoxPageClick set the buttons from the index and
    // the box count.
    for (const char* name : {"BoxBtnNext", "BoxBtnBack"}) {
        BindClick(name, MakeDelegate(this, &D::OnBoxPageClick));
        bangledlg::Enable(name, false);
    }
    for (const char* name : {"BoxBtnBoxU", "BoxBtnBoxD"}) {
        BindClick(name, MakeDelegate(this, &D::OnBoxEquipClick));
        bangledlg::Enable(name, true);
    }
    for (const char* name : {"BoxStateOn0", "BoxStateOn1"}) {
        BindClick(name, MakeDelegate(this, &D::OnBoxChoiceClick));
        bangledlg::Tick(name, false);
    }

    // Engrave page.
    for (const char* name : {"LetterTypeTex0", "LetterTypeTex1"}) {
        Ctl2D::CCtlBase* label = bangledlg::Ctl(name);
        bangledlg::SetTextColour(label, kEngraveTextColour);
        bangledlg::SetShadow(label, kEngraveShadowMode, kEngraveShadowColour);
    }
    for (const char* name : {"LetterBtnText01", "LetterBtnText02", "LetterBtnText03", "LetterBtnText04", "LettersBtnEdit"}) {
        BindClick(name, MakeDelegate(this, &D::OnEngraveTextClick));
        bangledlg::Enable(name, true);
    }
    BindClick("LettersBtnOK", MakeDelegate(this, &D::OnEngraveOkClick));
    bangledlg::Enable("LettersBtnOK", true);
    // These are enabled to begin with. When a bracelet's data arrives, ReadBangleInfo sets them by
    // its position in the list.
    for (const char* name : {"LetterBtnNext", "LettersBtnBack"}) {
        BindClick(name, MakeDelegate(this, &D::OnEngravePageClick));
        bangledlg::Enable(name, true);
    }

    // Forge page.
    bangledlg::Show("Smithingresult", true);
    for (const char* name : {"GBtnSmithing", "MBtnSmithing", "WBtnSmithing"}) {
        BindClick(name, MakeDelegate(this, &D::OnForgeBuyClick));
        bangledlg::Enable(name, true);
    }
    for (const char* name : {"SmithingBtnNext", "SmithingBtnBack"}) {
        BindClick(name, MakeDelegate(this, &D::OnForgePageClick));
        bangledlg::Enable(name, true);
    }
    // SetBar clamps to this same range, so change the two together.
    if (auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(bangledlg::Ctl("experienceSmithing"))) {
        bar->SetRange(0, 100);
        bar->SetPos(0);
    }
    // SetForgeStage later enables or disables this button by whether the bracelet is finished.
    BindClick("SmithingTypeEnc", MakeDelegate(this, &D::OnRewardClick));
    bangledlg::Enable("SmithingTypeEnc", true);
    BindClick("SmithingHelp", MakeDelegate(this, &D::OnHelpClick));
    bangledlg::Enable("SmithingHelp", true);
    bangledlg::Show("WinHelp", false);
    BindClick("HelpClose", MakeDelegate(this, &D::OnHelpCloseClick));
    bangledlg::Enable("HelpClose", true);
    bangledlg::Show("WinEncouragement", false);
    for (const char* name : {"EncouragementDraw0", "EncouragementDraw1"}) {
        BindClick(name, MakeDelegate(this, &D::OnRewardDrawClick));
        bangledlg::Enable(name, true);
    }
    BindClick("EncouragementClose", MakeDelegate(this, &D::OnRewardCloseClick));
    bangledlg::Enable("EncouragementClose", true);
    BindGiveControls();
}

// Uses the frames cached in Create instead of loading the empty picture again at each call.
void CBangleSystemDlg::ShowEmpty(Ctl2D::CCtlBase* picture) { bangledlg::ShowFrames(picture, m_emptyFrames); }

void CBangleSystemDlg::ShowPicture(Ctl2D::CCtlBase* picture, const std::string& name) { bangledlg::ShowNamed(picture, name); }

// ResultText may return null for a result that needs no message, and then no notice opens. The
// wearing flag selects between texts for a reply that serves both putting on and taking off.
void CBangleSystemDlg::ResultNotice(uint16_t replyId, int32_t result, bool wearing)
{
    if (const char* text = bangle::ResultText(replyId, result, wearing))
        itembag::Notice(bangledlg_frame::kNoticeOk, text);
}

void CBangleSystemDlg::OnNetMsg(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    switch (msg->GetID()) {
    case bangle::kMsgBuyBangleAck: OnBuyBangleAck(*msg); break;
    case bangle::kMsgBuyBoxAck: OnBuyBoxAck(*msg); break;
    case bangle::kMsgBangleInfoAck:
        // The engrave and forge pages send the same request and get the same reply. m_engraveMode,
        // set by RequestPageData, tells whose it is: 0 for engrave, 1 for forge.
        if (m_engraveMode == 0)
            OnEngraveBangleAck(*msg);
        else if (m_engraveMode == 1)
            OnForgeBangleAck(*msg);
        break;
    case bangle::kMsgBoxListAck: OnBoxListAck(*msg); break;
    case bangle::kMsgGiftListAck: OnGiftListAck(*msg); break;
    case bangle::kMsgPresentAck: OnPresentAck(*msg); break;
    case bangle::kMsgShowBangleAck:
        // The show and present pages share this reply in the same way. m_showMode is 0 for the
        // show page and 1 for the present page.
        if (m_showMode == 0)
            OnShowBangleAck(*msg);
        else if (m_showMode == 1)
            OnPresentBangleAck(*msg);
        break;
    case bangle::kMsgBangleEquipAck: OnBangleEquipAck(*msg); break;
    case bangle::kMsgShowBoxAck: OnShowBoxAck(*msg); break;
    case bangle::kMsgEngraveAck: OnEngraveAck(*msg); break;
    case bangle::kMsgForgeAck: OnForgeAck(*msg); break;
    case bangle::kMsgBoxEquipAck: OnBoxEquipAck(*msg); break;
    case bangle::kMsgCountsAck: OnCountsAck(*msg); break;
    case bangle::kMsgRewardAck: OnRewardAck(*msg); break;
    // Both price lists go to one handler. The flag decides whether the entries are drawn as
    // bracelets or as boxes.
    case bangle::kMsgBanglePricesAck: OnBuyListAck(*msg, false); break;
    case bangle::kMsgBoxPricesAck: OnBuyListAck(*msg, true); break;
    default: break;
    }
}

// Hides and disables the page windows and the common frame before the base class closes the
// dialog.
void CBangleSystemDlg::Close()
{
    for (const char* name : {"WinBUY", "WinShow", "WinLetter", "WinSmithing", "WinPresent", "WimBox", "WinCommon"}) {
        bangledlg::Show(name, false);
        bangledlg::Enable(name, false);
    }
    CDlgBase::Close();
}

void CBangleSystemDlg::OnCloseClick(int, Ctl2D::ICtlInput*, int) { Close(); }

// Shows one window and hides the rest; page 4 shows WinSmithing. A page out of range changes
// nothing.
void CBangleSystemDlg::ShowPageWindow(int page)
{
    if (page < 0 || page >= kPages)
        return;
    // The names are compared by content through std::string, since equal literals need not share
    // an address.
    for (const char* window : {"WinBUY", "WinShow", "WinLetter", "WinSmithing", "WinPresent", "WimBox"})
        bangledlg::Show(window, std::string(window) == kPageWindows[page]);
    // The buy page opens on bracelets, which agrees with the m_buyKind of 1 that RequestPageData
    // sets for pages 0 and 1.
    if (page <= 1) {
        bangledlg::Tick("BuyBangle", true);
        bangledlg::Tick("BuyBox", false);
    }
}

// Page 0 disables the tabs and ticks the first. Other pages enable them and tick tab page - 1, so
// page 4 ticks commonforging.
void CBangleSystemDlg::SetTabState(int page)
{
    for (int tab = 0; tab < kTabs; ++tab) {
        bangledlg::Enable(kTabNames[tab], page != 0);
        if (page >= 0 && page < kPages)
            bangledlg::Tick(kTabNames[tab], tab == (page == 0 ? 0 : page - 1));
    }
}

void CBangleSystemDlg::OnTabClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    for (int tab = 0; tab < kTabs; ++tab) {
        if (!clicked || bangledlg::Ctl(kTabNames[tab]) != clicked)
            continue;
        // Adding one means a click cannot lead to page 0. The window and tabs change at once,
        // while the page's data follows with the replies.
        m_page = tab + 1;
        ShowPageWindow(m_page);
        SetTabState(m_page);
        RequestPageData(m_page);
        return;
    }
}

// Sets the state a page needs and then sends its requests. The mode fields must be set before
// sending, because OnNetMsg uses them to route the replies.
void CBangleSystemDlg::RequestPageData(int page)
{
    using namespace bangle;
    switch (page) {
    case 0:
    case 1:
        m_buyKind = 1;
        ResetBuyPage();
        SendEmpty(kMsgBanglePrices);
        break;
    case 2:
        m_showMode = 0;
        // Without presented bracelets there is nothing to page through, so both buttons go off.
        if (m_counts.present == 0) {
            bangledlg::Enable("ShowBACK", false);
            bangledlg::Enable("ShowNEXT", false);
        }
        SendEmpty(kMsgCounts);
        SendEmpty(kMsgShowBox);
        // The list and index are not reset here, so the show page returns to the bracelet it had
        // last.
        SendInts(kMsgShowBangle, {m_showList, m_showIndex});
        SendEmpty(kMsgGiftList);
        break;
    case 3:
        m_engraveIndex = 0;
        m_engraveMode = 0;
        SendInts(kMsgBangleInfo, {0});
        break;
    case 4:
        // Both the engrave and the forge page start again at the first bracelet when opened, so
        // the index matches the 0 that is sent.
        m_forgeIndex = 0;
        m_engraveMode = 1;
        SendInts(kMsgBangleInfo, {0});
        break;
    case 5:
        m_showMode = 1;
        m_presentIndex = 0;
        SendEmpty(kMsgCounts);
        SendInts(kMsgShowBangle, {1, 0});
        break;
    case 6:
        m_boxIndex = 0;
        m_chosenPlace = 0;
        SendInts(kMsgBoxList, {0});
        break;
    default: break;
    }
}

void CBangleSystemDlg::OnCountsAck(CMsg& msg)
{
    int32_t result = -1;
    // Read into a copy, so a failed or negative reply leaves m_counts whole.
    bangle::SCounts counts = m_counts;
    if (bangle::ReadCounts(msg, result, counts) && result == 0) {
        const bool valid = counts.box >= 0 && counts.present >= 0 && counts.gift >= 0 && counts.craft >= 0;
        if (valid) {
            m_counts = counts;
            // Any bracelet, whether presented, gifted or in the making, unlocks the tabs through
            // page 1. Boxes do not count: a player with boxes alone gets page 0. The sum is
            // widened to avoid overflow.
            m_page = int64_t(counts.present) + counts.gift + counts.craft > 0 ? 1 : 0;
        } else {
            bangle::Log("CBangleSystemDlg::OnCountsAck", "negative counts are not taken");
        }
    }
    // Counts are also requested while a page is in use. Without this test, such a reply would
    // throw the player back to the buy page.
    if (!m_refresh)
        return;
    ShowPageWindow(m_page);
    SetTabState(m_page);
    RequestPageData(m_page);
    // Cleared so that one refresh leads to one rebuild, and later counts just update the numbers.
    m_refresh = 0;
}

// Buy page.

void CBangleSystemDlg::ResetBuyPage()
{
    // Empties the slots and disables their choose buttons, so nothing can be picked until
    // FillBuySlot puts an entry in.
    for (int slot = 0; slot < kBuySlots; ++slot) {
        SBuySlot& s = m_slots[slot];
        ShowPicture(s.title, bangle::kPicSlotTitle);
        bangledlg::SetText(s.money, bangle::kEmptyPrice);
        itembag::Tick(s.choose, false);
        EnableCtl(s.choose, false);
        ShowEmpty(s.love);
        ShowPicture(s.type, bangle::kPicSlotEmpty);
        bangledlg::Place(s.type, bangledlg_frame::kSlotPlaces[bangledlg_frame::kPlaceEmpty][slot][0], bangledlg_frame::kSlotPlaces[bangledlg_frame::kPlaceEmpty][slot][1]);
    }
}

// Puts one price entry into a slot and enables its choose button. The item and price text are kept
// for the question and the request that follow.
void CBangleSystemDlg::FillBuySlot(int slot, int32_t item, int32_t priceKind, int32_t price, bool box)
{
    if (slot < 0 || slot >= kBuySlots)
        return;
    SBuySlot& s = m_slots[slot];
    // Kept per slot because OnBuyOkClick puts this same text into its question.
    bangle::PriceText(priceKind, price, m_priceTexts[slot]);
    bangledlg::SetText(s.money, m_priceTexts[slot]);
    itembag::Tick(s.choose, false);
    ShowEmpty(s.love);
    s.item = item;
    if (box) {
        ShowPicture(s.type, bangle::PictureName(item, bangle::kSuffixBoxSmall));
        bangledlg::Place(s.type, bangledlg_frame::kSlotPlaces[bangledlg_frame::kPlaceBox][slot][0], bangledlg_frame::kSlotPlaces[bangledlg_frame::kPlaceBox][slot][1]);
    } else {
        ShowPicture(s.type, bangle::PictureName(item, bangle::kSuffixStage0));
        // Heart shares the empty slot's place and the other three kinds use their own row: in slot
        // 1 a heart goes to 376, 187 and a star to 360, 231. An unknown kind stays where it is.
        int place = -1;
        if (item == bangle::kKindHeart)
            place = bangledlg_frame::kPlaceEmpty;
        else if (item == bangle::kKindStar || item == bangle::kKindMusic || item == bangle::kKindPlain)
            place = bangledlg_frame::kPlaceBangle;
        if (place >= 0)
            bangledlg::Place(s.type, bangledlg_frame::kSlotPlaces[place][slot][0], bangledlg_frame::kSlotPlaces[place][slot][1]);
    }
    EnableCtl(s.choose, true);
    ShowPicture(s.title, bangle::PictureName(item, bangle::kSuffixTitle));
}

void CBangleSystemDlg::OnBuyBangleClick(int, Ctl2D::ICtlInput*, int)
{
    // The slots are emptied before the request, so entries of the other sort cannot be chosen
    // while the new list is on its way.
    ResetBuyPage();
    bangledlg::Tick("BuyBangle", true);
    bangledlg::Tick("BuyBox", false);
    m_buyKind = 1;
    bangle::SendEmpty(bangle::kMsgBanglePrices);
}

void CBangleSystemDlg::OnBuyBoxClick(int, Ctl2D::ICtlInput*, int)
{
    ResetBuyPage();
    bangledlg::Tick("BuyBangle", false);
    bangledlg::Tick("BuyBox", true);
    // 0 stands for boxes and 1 for bracelets. The value picks the wording and the callback in
    // OnBuyOkClick.
    m_buyKind = 0;
    bangle::SendEmpty(bangle::kMsgBoxPrices);
}

void CBangleSystemDlg::OnBuyListAck(CMsg& msg, bool boxes)
{
    // The OK button stays off until OnBuySlotClick marks a slot of the new list.
    bangledlg::Enable("BuyBtnOk", false);
    int32_t result = -1;
    std::vector<bangle::SPriceEntry> entries;
    if (!bangle::ReadPriceList(msg, result, entries) || result != 0)
        return;
    if (entries.empty()) {
        ResetBuyPage();
        return;
    }
    // Extra entries are logged and dropped: of five, the first three are shown. With fewer than
    // three, the remaining slots stay empty, since ResetBuyPage ran before the request.
    if (entries.size() > size_t(kBuySlots))
        bangle::Log("CBangleSystemDlg::OnBuyListAck",
                    "a price list of " + std::to_string(entries.size()) + " entries fills the three slots only");
    for (size_t i = 0; i < entries.size() && i < size_t(kBuySlots); ++i)
        FillBuySlot(int(i), entries[i].item, entries[i].priceKind, entries[i].price, boxes);
}

// Makes the slots act as a radio group: the chosen one is ticked and gets its picture, and the
// others are cleared. A sender that matches no slot changes nothing.
void CBangleSystemDlg::OnBuySlotClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    int chosen = -1;
    for (int slot = 0; slot < kBuySlots; ++slot)
        if (clicked && m_slots[slot].choose == clicked)
            chosen = slot;
    if (chosen < 0)
        return;
    bangledlg::Enable("BuyBtnOk", true);
    for (int slot = 0; slot < kBuySlots; ++slot) {
        itembag::Tick(m_slots[slot].choose, slot == chosen);
        if (slot == chosen)
            ShowPicture(m_slots[slot].love, bangle::kPicChosenSlot);
        else
            ShowEmpty(m_slots[slot].love);
    }
    m_chosenSlot = chosen;
}

void CBangleSystemDlg::OnBuyOkClick(int, Ctl2D::ICtlInput*, int)
{
    // Before a slot was chosen there is no price to confirm: nothing happens.
    if (m_chosenSlot < 0 || m_chosenSlot >= kBuySlots)
        return;
    char text[320];
    // The price text was prepared by FillBuySlot, and m_buyKind adds the ending for a bracelet or
    // a box. snprintf cuts a text too long for the buffer.
    std::snprintf(text, sizeof text, "是否花费%s%s", m_priceTexts[m_chosenSlot].c_str(),
                  m_buyKind == 1 ? "币完购买该手镯" : "币完购买该展示盒");
    if (m_buyKind == 1)
        itembag::Notice(bangledlg_frame::kNoticeConfirm, text, [this](int answer) { OnBuyBangleConfirm(answer); });
    else
        itembag::Notice(bangledlg_frame::kNoticeConfirm, text, [this](int answer) { OnBuyBoxConfirm(answer); });
}

void CBangleSystemDlg::OnBuyBangleConfirm(int answer)
{
    // The slot is checked again because the answer comes later than the click. The item is read
    // from the slot at this moment.
    if (answer == bangledlg_frame::kAnswerOk && m_chosenSlot >= 0 && m_chosenSlot < kBuySlots)
        bangle::SendInts(bangle::kMsgBuyBangle, {m_slots[m_chosenSlot].item});
}

void CBangleSystemDlg::OnBuyBoxConfirm(int answer)
{
    if (answer == bangledlg_frame::kAnswerOk && m_chosenSlot >= 0 && m_chosenSlot < kBuySlots)
        bangle::SendInts(bangle::kMsgBuyBox, {m_slots[m_chosenSlot].item});
}

void CBangleSystemDlg::OnBuyBangleAck(CMsg& msg)
{
    int32_t result = -1;
    if (bangle::ReadResult(msg, result, "CBangleSystemDlg::OnBuyBangleAck")) {
        ResultNotice(bangle::kMsgBuyBangleAck, result);
        // A new bracelet can change which page applies, so the next counts reply must rebuild the
        // page. The flag is set before the counts are requested below.
        if (result == 0)
            m_refresh = 1;
    }
    bangle::SendEmpty(bangle::kMsgCounts);
}

void CBangleSystemDlg::OnBuyBoxAck(CMsg& msg)
{
    int32_t result = -1;
    if (bangle::ReadResult(msg, result, "CBangleSystemDlg::OnBuyBoxAck"))
        ResultNotice(bangle::kMsgBuyBoxAck, result);
    // The box count is fetched again, but m_refresh stays as it is, because boxes have no
    // influence on the choice of page.
    bangle::SendEmpty(bangle::kMsgCounts);
}

// Box page.

void CBangleSystemDlg::SetBoxNext() { bangledlg::Enable("BoxBtnNext", int64_t(m_boxIndex) + 2 <= m_counts.box); }

void CBangleSystemDlg::OnBoxListAck(CMsg& msg)
{
    SetBoxNext();
    // A new list starts without a choice, and the two equip buttons stay off until
    // OnBoxChoiceClick sets one.
    bangledlg::Tick("BoxStateOn0", false);
    bangledlg::Tick("BoxStateOn1", false);
    bangledlg::Enable("BoxBtnBoxU", false);
    bangledlg::Enable("BoxBtnBoxD", false);
    Ctl2D::CCtlBase* places[kBoxPlaces] = {bangledlg::Ctl("BoxType0"), bangledlg::Ctl("BoxType1")};
    // Emptied before the reply is read, so a failed reply shows no boxes from the previous page.
    for (Ctl2D::CCtlBase* place : places)
        ShowEmpty(place);
    int32_t result = -1;
    std::vector<int32_t> boxes;
    if (!bangle::ReadBoxList(msg, result, boxes) || result != 0)
        return;
    if (boxes.size() > size_t(kBoxPlaces))
        bangle::Log("CBangleSystemDlg::OnBoxListAck",
                    "a box list of " + std::to_string(boxes.size()) + " entries fills the two places only");
    for (size_t i = 0; i < boxes.size() && i < size_t(kBoxPlaces); ++i) {
        // A 0 marks an empty place and still takes up its position, so a list of 0 and then a box
        // leaves the first place empty and shows the box in the second.
        if (boxes[i] == 0) {
            ShowPicture(places[i], bangle::kPicEmpty);
            continue;
        }
        ShowPicture(places[i], bangle::PictureName(boxes[i], bangle::kSuffixBox));
        bangledlg::Place(places[i], bangledlg_frame::kBoxPlaces[i][0], bangledlg_frame::kBoxPlaces[i][1]);
    }
}

void CBangleSystemDlg::OnBoxPageClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    if (!clicked)
        return;
    if (clicked == bangledlg::Ctl("BoxBtnNext")) {
        // A page holds two boxes, so the index moves by two and stays even.
        m_boxIndex += 2;
        bangledlg::Enable("BoxBtnBack", true);
        SetBoxNext();
    } else if (clicked == bangledlg::Ctl("BoxBtnBack")) {
        bangledlg::Enable("BoxBtnNext", true);
        m_boxIndex -= 2;
        // Going back from 4 gives 2, and back stays enabled. From 2 it gives 0, the first page,
        // and back goes off.
        if (m_boxIndex < 2)
            bangledlg::Enable("BoxBtnBack", false);
    } else {
        return;
    }
    bangle::SendInts(bangle::kMsgBoxList, {m_boxIndex});
}

void CBangleSystemDlg::OnBoxChoiceClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    if (!clicked || (clicked != bangledlg::Ctl("BoxStateOn0") && clicked != bangledlg::Ctl("BoxStateOn1")))
        return;
    // The place within the page, 0 or 1. OnBoxEquipClick adds it to the page's index.
    m_chosenPlace = clicked == bangledlg::Ctl("BoxStateOn0") ? 0 : 1;
    bangledlg::Tick("BoxStateOn0", m_chosenPlace == 0);
    bangledlg::Tick("BoxStateOn1", m_chosenPlace == 1);
    bangledlg::Enable("BoxBtnBoxU", true);
    bangledlg::Enable("BoxBtnBoxD", true);
}

void CBangleSystemDlg::OnBoxEquipClick(int, Ctl2D::ICtlInput* sender, int)
{
    Ctl2D::CCtlBase* clicked = Ctl2D::CtlFromInput(sender);
    if (!clicked || (clicked != bangledlg::Ctl("BoxBtnBoxU") && clicked != bangledlg::Ctl("BoxBtnBoxD")))
        return;
    // 1 for BoxBtnBoxU and 0 for BoxBtnBoxD. It is kept because OnBoxEquipAck needs it to choose
    // the text of the result.
    m_boxAction = clicked == bangledlg::Ctl("BoxBtnBoxU") ? 1 : 0;
    // The request names a box by its position in the whole list: page index 2 with place 1 gives
    // 3.
    bangle::SendInts(bangle::kMsgBoxEquip, {m_boxIndex + m_chosenPlace, m_boxAction});
}

void CBangleSystemDlg::OnBoxEquipAck(CMsg& msg)
{
    int32_t result = -1;
    // The action remembered from the click is passed as the wearing flag, so the notice fits what
    // was asked for.
    if (bangle::ReadResult(msg, result, "CBangleSystemDlg::OnBoxEquipAck"))
        ResultNotice(bangle::kMsgBoxEquipAck, result, m_boxAction == 1);
}
