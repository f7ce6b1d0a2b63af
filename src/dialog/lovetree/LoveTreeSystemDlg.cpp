// The love tree dialog: the tree page with its slots and icons, lighting and refreshing, the
// help page, the milestone prizes and the exchange page, and the answers.
#include "dialog/lovetree/LoveTreeSystemDlg.h"

#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/BodyReader.h"
#include "data/DataNet.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"
#include "system/effect/EffectInstance.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

using Ctl2D::MakeDelegate;
using namespace coupledlg;

namespace lovetreedlg {

constexpr const char* kSource = ".\\dialog\\lovetree\\LoveTreeSystemDlg";
constexpr int kNoticePlain = 1, kNoticeQuestion = 3, kAnswerOk = 1;
constexpr int kSendFlag = 1;
// OnExchangeNext stops at this count, however many entries the list has.
constexpr int kPages = 2;
constexpr const char* kDatabaseError = "数据库错误";
constexpr const char* kNoTurnsLeft = "当天的次数已用完";
// The smallest encoding of an exchange entry (an empty name).
constexpr size_t kMinEntryBytes = 4 + 4 + 4 + 2 + 4 + 4;

// Where an effect is drawn: its number, its position and one scale used for all three axes.
struct SLightPlace {
    int effect;
    float x, y, z, scale;
};
// One place for each icon button, in button order; x rises from -39 to 50 while the effect and
// scale stay the same.
constexpr SLightPlace kIconLight[CLoveTreeSystemDlg::kIcons] = {
    {687, -39, 1, 0, 2}, {687, -16, 1, 0, 2}, {687, 6, 0, 0, 2}, {687, 26, 0, 0, 2}, {687, 50, 0, 0, 2}};
constexpr SLightPlace kTreeLight = {686, 10, 50, 0, 5};

CMsg Request(uint16_t id) { return CMsg(id); }

// A request whose body is a single int32, such as an icon, prize or exchange index.
CMsg Request(uint16_t id, int32_t value)
{
    CMsg m(id);
    m.Write(value);
    return m;
}

// The format must take exactly one int; text beyond 159 bytes is cut by snprintf.
std::string Format(const char* format, int value)
{
    char text[160];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

Ctl2D::CCtlAvtShow* Show3D(const std::string& name) { return dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl(name.c_str())); }

void Visible(const std::string& name, bool visible) { ShowCtl(Ctl(name.c_str()), visible); }

// Sets only the pushed state of the button and runs no handler; a control of another type is left
// alone.
void Press(Ctl2D::CCtlBase* control, bool pressed)
{
    if (auto* button = dynamic_cast<Ctl2D::CCtlButton*>(control))
        button->m_pushed = pressed ? 1 : 0;
}

// Shows the notice of a refusal; false for a result without text.
void Refusal(const char* const* texts, int count, int32_t result)
{
    // Results count from 1 while the array counts from 0, so result 2 shows texts[1]. A result
    // outside 1 to count, or one with a null text, shows nothing.
    if (result >= 1 && result <= count && texts[result - 1])
        Notice(kNoticePlain, texts[result - 1]);
}

} // namespace lovetreedlg

namespace lt = lovetreedlg;

CLoveTreeSystemDlg::CLoveTreeSystemDlg() : m_effect(std::make_unique<CEffectInstance>()) {}

// The own record is requested again whenever the dialog goes, even if Create never ran; the layer
// is released only if it did.
CLoveTreeSystemDlg::~CLoveTreeSystemDlg()
{
    Send(lt::Request(kMsgOwnRecord), lt::kSendFlag);
    // The questions' callbacks capture this dialog, so an open notice is closed before the object
    // is gone.
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseNotice();
    m_effect->Stop();
    if (IsCreated())
        ReleaseOwnDialogLayer();
}

std::string CLoveTreeSystemDlg::GetIconPicture(int32_t icon) { return "LoveTreeSys\\ICON" + std::to_string(icon) + ".an"; }

// Controls can be found only after the layout is loaded, so set-up and binding come second. The
// tree's real values arrive later, with the answer to the request sent last.
void CLoveTreeSystemDlg::Create()
{
    m_bClosed = 0;
    LoadDialogLayout(kLayout);
    SetUpControls();
    BindControls();
    Send(lt::Request(kMsgTree), lt::kSendFlag);
}

// Puts the dialog into its start state: the tree page alone is visible, the bar is empty and no
// exchange row is pressed.
void CLoveTreeSystemDlg::SetUpControls()
{
    lt::Visible("WinLoveTree", true);
    for (const char* page : {"WinHelp", "WinPrize", "WinDraw", "LoveAn", "LoveAn1"})
        lt::Visible(page, false);
    // The bar is not in points: OnTreeInfo sets it to a third of them.
    SetRange(Ctl("lovexperience"), 0, 99);
    SetBar(Ctl("lovexperience"), 0);
    for (const char* label : {"loveTreeAmount", "loveTreeUpdate", "loveTreeNow", "m_pTreePointAll"}) {
        TextColour(Ctl(label), kLabelColour);
        Shadow(Ctl(label), kLabelShadow, 2);
    }
    SetText(Ctl("m_pTreePointAll"), "16");
    for (int i = 0; i < kPrizes; ++i) {
        TextColour(Ctl("PrizeLabelTex%d", i), kPrizeTextColour);
        Shadow(Ctl("PrizeLabelTex%d", i), kPrizeTextShadow, 2);
    }
    for (int r = 0; r < kExchangeRows; ++r)
        lt::Press(Ctl("DrawOn%d", r), false);
}

// Each button has its own handler except the icons and the exchange rows, which share one per
// group. Those handlers get the index back from the number at the end of the sender's name, so the
// layout's numbering is part of the logic.
void CLoveTreeSystemDlg::BindControls()
{
    using Ctl2D::kOnClick;
    using D = CLoveTreeSystemDlg;
    // OnBtnClose belongs to the base class, so the object is passed as the base to match it.
    Bind(Ctl("TreeBtnClose"), kOnClick, MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    const std::pair<const char*, void (D::*)(int, Ctl2D::ICtlInput*, int)> buttons[] = {
        {"LoveHelp", &D::OnHelp},          {"HelpClose", &D::OnHelpClose},      {"LovePrize", &D::OnPrizePage},
        {"PrizeClose", &D::OnPrizeClose},  {"LoveUpdate", &D::OnRefreshIcons},  {"PrizeExchange", &D::OnExchangePage},
        {"PrizeDraw", &D::OnClaimPrize},   {"DrawX", &D::OnExchangeClose},      {"DrawNext", &D::OnExchangeNext},
        {"DrawBack", &D::OnExchangeBack},  {"DrawDraw", &D::OnExchange},
    };
    for (const auto& [name, handler] : buttons)
        Bind(Ctl(name), kOnClick, MakeDelegate(this, handler));
    for (int i = 0; i < kIcons; ++i)
        Bind(Ctl("IconBtn%d", i), kOnClick, MakeDelegate(this, &D::OnIconClick));
    for (int r = 0; r < kExchangeRows; ++r)
        Bind(Ctl("DrawOn%d", r), kOnClick, MakeDelegate(this, &D::OnExchangeRow));
}

// --- Pages ---

void CLoveTreeSystemDlg::OnHelp(int, Ctl2D::ICtlInput*, int)
{
    lt::Visible("WinHelp", true);
    // Help lies over the tree page, which stays visible but takes no input. OnHelpClose has to
    // enable it again, or the tree would stay dead.
    EnableCtl(Ctl("WinLoveTree"), false);
}

void CLoveTreeSystemDlg::OnHelpClose(int, Ctl2D::ICtlInput*, int)
{
    lt::Visible("WinHelp", false);
    EnableCtl(Ctl("WinLoveTree"), true);
}

// Unlike help, this page replaces the tree page. The prizes are requested on every opening, so the
// rows reflect the state at that time.
void CLoveTreeSystemDlg::OnPrizePage(int, Ctl2D::ICtlInput*, int)
{
    lt::Visible("WinPrize", true);
    lt::Visible("WinLoveTree", false);
    Send(lt::Request(kMsgPrizes), lt::kSendFlag);
}

void CLoveTreeSystemDlg::OnPrizeClose(int, Ctl2D::ICtlInput*, int)
{
    lt::Visible("WinPrize", false);
    lt::Visible("WinLoveTree", true);
}

// Opens over whatever page is shown without hiding it, which is why closing only has to hide this
// one. Rows from an earlier list stay visible until the new list arrives.
void CLoveTreeSystemDlg::OnExchangePage(int, Ctl2D::ICtlInput*, int)
{
    lt::Visible("WinDraw", true);
    Send(lt::Request(kMsgExchangeList), lt::kSendFlag);
}

void CLoveTreeSystemDlg::OnExchangeClose(int, Ctl2D::ICtlInput*, int) { lt::Visible("WinDraw", false); }

// --- The tree ---

void CLoveTreeSystemDlg::OnTreeInfo(CBodyReader& r)
{
    static const char* const kTexts[] = {lt::kDatabaseError, lt::kNoTurnsLeft};
    const int32_t result = r.Get<int32_t>();
    if (result != 0) {
        lt::Refusal(kTexts, 2, result);
        return;
    }
    // Everything is read into locals first, in the order of the body: three numbers, then an icon
    // and a lit flag for each slot, then the icon of each button. Members and controls are touched
    // only after the reader's check, so a short message cannot leave the tree half updated.
    int32_t points = 0, value = 0, refreshes = 0, slots[kTreeSlots][2] = {}, icons[kIcons] = {};
    r >> points >> value >> refreshes;
    for (auto& slot : slots)
        r >> slot[0] >> slot[1];
    for (int32_t& icon : icons)
        r >> icon;
    if (!r.Ok()) {
        Log(lt::kSource, "CLoveTreeSystemDlg::OnTreeInfo", "a tree shorter than its fields changes nothing");
        return;
    }
    m_treePoints = points;
    m_treeValue = value;
    m_refreshes = refreshes;
    // Integer division maps points to the bar's 0 to 99: 150 points give 50, and 297 points fill
    // it.
    SetBar(Ctl("lovexperience"), points / 3);
    SetText(Ctl("loveTreeAmount"), std::to_string(points));
    SetText(Ctl("loveTreeUpdate"), std::to_string(refreshes));
    SetText(Ctl("loveTreeNow"), std::to_string(value));
    // The two conditions are opposites, so exactly one of the two animations is shown.
    lt::Visible("LoveAn", points >= kFullTreePoints);
    lt::Visible("LoveAn1", points < kFullTreePoints);
    // The slots must be set before the buttons, because SetIconButton compares each icon with the
    // slots' icons and lit flags.
    for (int i = 0; i < kTreeSlots; ++i)
        SetTreeSlot(i, slots[i][0], slots[i][1]);
    for (int i = 0; i < kIcons; ++i)
        SetIconButton(i, icons[i]);
}

// Stores the slot's state for SetIconButton and updates its picture and light. Any value of lit
// other than 0 counts as lit.
void CLoveTreeSystemDlg::SetTreeSlot(int slot, int32_t icon, int32_t lit)
{
    m_slotIcon[slot] = icon;
    m_slotLit[slot] = lit;
    lt::Visible(Named("IconTreeEft%d", slot), lit != 0);
    if (auto* picture = dynamic_cast<Ctl2D::CCtlStatic*>(Ctl("IconTree%d", slot)))
        picture->SetFrameList(PictureFrames(GetIconPicture(icon).c_str()));
}

// A button glows when its icon belongs to a slot that is not lit yet. The glow is hidden first, so
// an icon found in no slot stays dark. With icon 4 in a slot whose flag is 0 the button glows;
// with flag 1 it does not. If several slots hold the icon, the last one decides.
void CLoveTreeSystemDlg::SetIconButton(int button, int32_t icon)
{
    m_iconOf[button] = icon;
    const std::string glow = Named("IconEft%d", button);
    lt::Visible(glow, false);
    for (int s = 0; s < kTreeSlots; ++s)
        if (m_slotIcon[s] == icon)
            lt::Visible(glow, m_slotLit[s] == 0);
    if (auto* picture = dynamic_cast<Ctl2D::CCtlStatic*>(Ctl("Icon%d", button)))
        picture->SetFrameList(PictureFrames(GetIconPicture(icon).c_str()));
}

// The glow controls themselves are the record of what can be lit; no separate flag is kept. Hiding
// a glow for another reason would change the question that OnRefreshIcons asks.
bool CLoveTreeSystemDlg::AnyIconGlows() const
{
    for (int i = 0; i < kIcons; ++i)
        if (Ctl2D::CCtlBase* glow = Ctl("IconEft%d", i); glow && glow->IsVisible())
            return true;
    return false;
}

// The sound and the light play at the click, before the server has answered. The tree itself
// changes only when the answer reaches OnTreeInfo.
void CLoveTreeSystemDlg::OnIconClick(int, Ctl2D::ICtlInput* sender, int)
{
    const int index = TrailingNumber(sender);
    if (index < 0 || index >= kIcons)
        return;
    Sound(kSoundLight);
    PlayLightEffect(index);
    Send(lt::Request(kMsgLight, index), lt::kSendFlag);
}

// One effect instance serves the icons and the whole tree, so whatever is running is stopped
// first: a second click cuts the first light short. The place comes from the table entry of the
// clicked button.
void CLoveTreeSystemDlg::PlayLightEffect(int index)
{
    if (index < 0 || index >= kIcons)
        return;
    const lt::SLightPlace& place = lt::kIconLight[index];
    m_effect->Stop();
    m_effect->Play(place.effect, 2, 2);
    m_effect->SetTransform({place.x, place.y, place.z}, {0, 0, 0}, {place.scale, place.scale, place.scale});
}

// Uses the same instance as the icon lights, so it replaces a light that is still playing.
void CLoveTreeSystemDlg::PlayTreeEffect()
{
    const lt::SLightPlace& place = lt::kTreeLight;
    m_effect->Stop();
    m_effect->Play(place.effect, 2, 2);
    m_effect->SetTransform({place.x, place.y, place.z}, {0, 0, 0}, {place.scale, place.scale, place.scale});
}

// Picks one of four questions from two facts: whether a button already glows, which a refresh
// could lose, and whether free refreshes remain. With 2 refreshes and no glow the third text is
// used and names the 2; the cost in M coins is named only when none remain.
void CLoveTreeSystemDlg::OnRefreshIcons(int, Ctl2D::ICtlInput*, int)
{
    const bool glows = AnyIconGlows(), left = m_refreshes > 0;
    std::string text;
    if (glows && left)
        text = lt::Format("当前按钮中已经拥有可点亮按钮,是否继续刷新,当前还拥有%d次刷新", m_refreshes);
    else if (glows)
        text = "当前按钮中已经拥有可点亮按钮,是否继续刷新,继续刷新需要花费500M币刷新";
    else if (left)
        text = lt::Format("当前还拥有%d次刷新,是否刷新", m_refreshes);
    else
        text = "是否花费500M币刷新";
    Notice(lt::kNoticeQuestion, text, [this](int answer) { OnRefreshConfirm(answer); });
}

// Any answer but OK drops the refresh. The new icons come with the server's answer, so nothing
// changes here.
void CLoveTreeSystemDlg::OnRefreshConfirm(int answer)
{
    if (answer == lt::kAnswerOk)
        Send(lt::Request(kMsgRefresh), lt::kSendFlag);
}

void CLoveTreeSystemDlg::OnIconsRefreshed(CBodyReader& r)
{
    // The texts follow the result codes: 1 is a database error, 2 is too few M coins.
    static const char* const kTexts[] = {lt::kDatabaseError, "您的M币不足"};
    const int32_t result = r.Get<int32_t>();
    if (result != 0) {
        lt::Refusal(kTexts, 2, result);
        return;
    }
    // Read into locals for the same reason as the tree: the count and all icons apply together or
    // not at all.
    int32_t refreshes = 0, icons[kIcons] = {};
    r >> refreshes;
    for (int32_t& icon : icons)
        r >> icon;
    if (!r.Ok()) {
        Log(lt::kSource, "CLoveTreeSystemDlg::OnIconsRefreshed", "a refresh shorter than its fields changes nothing");
        return;
    }
    m_refreshes = refreshes;
    SetText(Ctl("loveTreeUpdate"), std::to_string(refreshes));
    // A refresh carries no slots, so the new icons are judged against the slots from the last tree
    // answer.
    for (int i = 0; i < kIcons; ++i)
        SetIconButton(i, icons[i]);
}

// --- Prizes ---

void CLoveTreeSystemDlg::OnPrizeList(CBodyReader& r)
{
    const int32_t result = r.Get<int32_t>();
    if (result != 0) {
        Notice(lt::kNoticePlain, lt::kDatabaseError);
        return;
    }
    // Six fields are read for each prize, but only number (0), claimed flag (1) and item (3) are
    // used. The others still have to be read to reach the next prize.
    int32_t rows[kPrizes][6] = {};
    for (auto& row : rows)
        for (int32_t& field : row)
            r >> field;
    if (!r.Ok()) {
        Log(lt::kSource, "CLoveTreeSystemDlg::OnPrizeList", "a prize list shorter than its ten prizes changes nothing");
        return;
    }
    for (int k = 0; k < kPrizes; ++k) {
        // The flags are kept in the order of the message, and OnClaimPrize sends an index in that
        // order. The row on screen comes from the prize number instead, less 1: number 3 is drawn
        // in row 2.
        m_claimed[k] = rows[k][1];
        const int32_t number = rows[k][0];
        // The number becomes a row index, so one outside the range is logged and not drawn; its
        // claimed flag has been stored all the same.
        if (number < 1 || number > kPrizes) {
            Log(lt::kSource, "CLoveTreeSystemDlg::OnPrizeList", "prize number " + std::to_string(number) + " has no row");
            continue;
        }
        ShowPrize(number - 1, rows[k][3], rows[k][1]);
    }
}

// Draws a prize in one of three states: claimed, with neither label; reached, with PrizeLabel; or
// not reached, with PrizeLabelB. The last two also show the threshold. Reached is judged by
// m_treePoints, so the state is as recent as the last tree answer.
void CLoveTreeSystemDlg::ShowPrize(int row, int32_t item, int32_t claimed)
{
    if (Ctl2D::CCtlAvtShow* show = lt::Show3D(Named("PrizeAvatar%d", row)))
        show->ShowItem(item, 1);
    lt::Visible(Named("PrizeLabel%d", row), false);
    Ctl2D::CCtlBase* text = Ctl("PrizeLabelTex%d", row);
    const std::string threshold = std::to_string(kPrizeThreshold[row]);
    // Tested before the points, since a claimed prize has usually been reached too and would
    // otherwise be shown as open.
    if (claimed != 0) {
        lt::Visible(Named("PrizeLabelB%d", row), false);
        SetText(text, "已领取");
    } else if (m_treePoints >= kPrizeThreshold[row]) {
        lt::Visible(Named("PrizeLabel%d", row), true);
        lt::Visible(Named("PrizeLabelB%d", row), false);
        SetText(text, threshold);
    } else {
        lt::Visible(Named("PrizeLabelB%d", row), true);
        SetText(text, threshold);
    }
}

// The player does not choose a prize: the first unclaimed one is requested, so flags 1, 1, 0 send
// index 2. The points are not checked here; the answer can refuse with its own text. If all are
// claimed, kPrizes is sent, one past the last index.
void CLoveTreeSystemDlg::OnClaimPrize(int, Ctl2D::ICtlInput*, int)
{
    int32_t first = kPrizes;
    for (int k = 0; k < kPrizes; ++k)
        if (m_claimed[k] == 0) {
            first = k;
            break;
        }
    Send(lt::Request(kMsgClaim, first), lt::kSendFlag);
}

void CLoveTreeSystemDlg::OnPrizeClaimed(CBodyReader& r)
{
    static const char* const kTexts[] = {lt::kDatabaseError, "心数不够", lt::kNoTurnsLeft};
    const int32_t result = r.Get<int32_t>();
    if (result != 0) {
        lt::Refusal(kTexts, 3, result);
        return;
    }
    const int32_t kind = r.Get<int32_t>();
    int32_t amount = 0;
    // Only kinds 1 and 2 carry an amount. Reading one for another kind could run past the end of
    // the body and make a good answer fail the check below.
    if (kind == 1 || kind == 2)
        amount = r.Get<int32_t>();
    if (!r.Ok()) {
        Log(lt::kSource, "CLoveTreeSystemDlg::OnPrizeClaimed", "a claim answer shorter than its fields changes nothing");
        return;
    }
    if (kind == 1)
        Notice(lt::kNoticePlain, lt::Format("你已经领取%dG币 ,请到邮箱中查看", amount));
    else if (kind == 2)
        Notice(lt::kNoticePlain, lt::Format("你已经领取%dH币 ,请到邮箱中查看", amount));
    else
        Notice(lt::kNoticePlain, "领取成功,请到邮箱中查看");
    Sound(kSoundClaim);
    // The answer does not say which prize was claimed, so the list is requested again to bring the
    // rows and m_claimed up to date.
    Send(lt::Request(kMsgPrizes), lt::kSendFlag);
}

// --- Exchange ---

void CLoveTreeSystemDlg::OnExchangeList(CBodyReader& r)
{
    static const char* const kFunction = "CLoveTreeSystemDlg::OnExchangeList";
    const int32_t result = r.Get<int32_t>();
    if (result != 0) {
        Notice(lt::kNoticePlain, lt::kDatabaseError);
        return;
    }
    const int32_t owned = r.Get<int32_t>();
    const int32_t count = r.Get<int32_t>();
    if (!r.Ok()) {
        Log(lt::kSource, kFunction, "an exchange list without its count changes nothing");
        return;
    }
    // An entry takes at least 4+4+4+2+4+4 = 22 bytes, so 3 entries need a body of 66 or more. This
    // bounds the loop before it starts. A count of 0 passes and leads to an empty page.
    if (count < 0 || !r.CanHold(count, lt::kMinEntryBytes)) {
        Log(lt::kSource, kFunction, "an exchange list of " + std::to_string(count) + " entries does not fit its body: none are shown");
        return;
    }
    if (count > kMaxExchangeEntries)
        Log(lt::kSource, kFunction, "an exchange list of " + std::to_string(count) + " entries: six are shown");
    // Collected aside and moved into m_entries only after the last entry has been read, so a list
    // that breaks off leaves the old one in use.
    std::vector<CLoveExchangeEntry> entries;
    for (int32_t i = 0; i < count; ++i) {
        CLoveExchangeEntry entry;
        int32_t unused = 0;
        // The fields must be read in this order, the two unused numbers included, because the name
        // between them has no fixed length.
        r >> unused >> entry.fragments >> entry.itemId;
        CopyGbkFieldLogged(entry.name, sizeof entry.name, r.Text(), lt::kSource, kFunction);
        r >> unused >> entry.days;
        if (!r.Ok()) {
            Log(lt::kSource, kFunction, "the exchange list ends inside entry " + std::to_string(i + 1) + ": nothing changes");
            return;
        }
        // Entries past the limit are still read but not kept, so a list that breaks off among them
        // is rejected as a whole.
        if (i < kMaxExchangeEntries)
            entries.push_back(entry);
    }
    m_entries = std::move(entries);
    // The new list may be shorter than the old one, so showing starts again at the first page.
    m_exchangePage = 0;
    SetText(Ctl("DrawNum"), lt::Format("当前碎片数量: %d", owned));
    ShowExchangePage(0);
}

// Rows map to a flat index, page * kExchangeRows + row, the same sum that OnExchange uses. Rows
// past the last entry are cleared, so nothing of the previous page stays behind.
void CLoveTreeSystemDlg::ShowExchangePage(int page)
{
    for (int row = 0; row < kExchangeRows; ++row) {
        const size_t index = size_t(page) * kExchangeRows + size_t(row);
        Ctl2D::CCtlAvtShow* show = lt::Show3D(Named("DrawAvatar%d", row));
        if (index >= m_entries.size()) {
            SetText(Ctl("DrawName%d", row), "");
            SetText(Ctl("DrawTime%d", row), "");
            if (show)
                show->ShowItem(0, 1);
            continue;
        }
        const CLoveExchangeEntry& entry = m_entries[index];
        char name[96];
        // -1 days stands for a permanent item; any other number is printed as days.
        if (entry.days == -1)
            std::snprintf(name, sizeof name, "%s(永久)", entry.name);
        else
            std::snprintf(name, sizeof name, "%s(%d天)", entry.name, entry.days);
        SetText(Ctl("DrawName%d", row), name);
        SetText(Ctl("DrawTime%d", row), lt::Format("需要碎片: %d", entry.fragments));
        if (show)
            show->ShowItem(entry.itemId, 1);
    }
}

// The limit is the fixed number of pages, so the second page opens even when a short list leaves
// it blank.
void CLoveTreeSystemDlg::OnExchangeNext(int, Ctl2D::ICtlInput*, int)
{
    if (m_exchangePage + 1 >= lt::kPages) {
        Notice(lt::kNoticePlain, "已经是最后一页了");
        return;
    }
    ShowExchangePage(++m_exchangePage);
}

void CLoveTreeSystemDlg::OnExchangeBack(int, Ctl2D::ICtlInput*, int)
{
    if (m_exchangePage <= 0) {
        Notice(lt::kNoticePlain, "已经是第一页了");
        return;
    }
    ShowExchangePage(--m_exchangePage);
}

// The rows act as a radio group: every button is set again so that only the clicked one is
// pressed. The selection is a row, not an entry, so after turning the page it points to the entry
// in the same row there.
void CLoveTreeSystemDlg::OnExchangeRow(int, Ctl2D::ICtlInput* sender, int)
{
    const int row = TrailingNumber(sender);
    if (row < 0 || row >= kExchangeRows)
        return;
    m_selectedRow = row;
    for (int r = 0; r < kExchangeRows; ++r)
        lt::Press(Ctl("DrawOn%d", r), r == row);
}

void CLoveTreeSystemDlg::OnExchange(int, Ctl2D::ICtlInput*, int)
{
    const int32_t index = m_exchangePage * kExchangeRows + m_selectedRow;
    // A selected row without an entry asks nothing.
    if (index < 0 || size_t(index) >= m_entries.size())
        return;
    Notice(lt::kNoticeQuestion, std::string("是否兑换") + m_entries[size_t(index)].name,
           [this](int answer) { OnExchangeConfirm(answer); });
}

void CLoveTreeSystemDlg::OnExchangeConfirm(int answer)
{
    // The question is modal: the page and the row are still those it asked about.
    const int32_t index = m_exchangePage * kExchangeRows + m_selectedRow;
    // A new list can still arrive while the question is open, so the index is tested against
    // m_entries again before it is sent.
    if (answer == lt::kAnswerOk && index >= 0 && size_t(index) < m_entries.size())
        Send(lt::Request(kMsgExchange, index), lt::kSendFlag);
}

void CLoveTreeSystemDlg::OnExchanged(CBodyReader& r)
{
    static const char* const kTexts[] = {lt::kDatabaseError, "碎片不够"};
    const int32_t result = r.Get<int32_t>();
    if (result != 0) {
        lt::Refusal(kTexts, 2, result);
        return;
    }
    const int32_t left = r.Get<int32_t>();
    if (!r.Ok()) {
        Log(lt::kSource, "CLoveTreeSystemDlg::OnExchanged", "an exchange answer without the fragments left changes nothing");
        return;
    }
    // The fragments left are taken from the answer and not computed from the entry's price.
    SetText(Ctl("DrawNum"), lt::Format("当前碎片数量: %d", left));
    Sound(kSoundExchange);
    Notice(lt::kNoticePlain, "兑换成功");
}

// --- Answers ---

void CLoveTreeSystemDlg::OnNetMsg(CMsg* msg)
{
    // An answer that arrives after closing is dropped before it can touch the controls.
    if (!msg || IsClosed())
        return;
    msg->Clear();
    // One reader is passed to whichever handler fits, and the handlers that take it read the
    // result code first.
    CBodyReader r(*msg);
    switch (msg->GetID()) {
    // The answer to lighting an icon has the same body as the tree answer, so both redraw the
    // whole tree.
    case kMsgTreeAck:
    case kMsgLightAck: OnTreeInfo(r); break;
    case kMsgRefreshAck: OnIconsRefreshed(r); break;
    case kMsgPrizesAck: OnPrizeList(r); break;
    case kMsgClaimAck: OnPrizeClaimed(r); break;
    case kMsgExchangeListAck: OnExchangeList(r); break;
    case kMsgExchangeAck: OnExchanged(r); break;
    // This message is a bare signal: its body is not read.
    case kMsgTreeEffect: PlayTreeEffect(); break;
    default: break;
    }
}
