/*
 * Runs the puzzle dialog: a daily task panel, the puzzles with their pieces, piece transforms and
 * a title list. CreateControls binds the clicks and asks for the task; that answer builds the
 * puzzles and then requests pieces, own record and transform costs. Clicks that change something
 * on the server send a request, and the reply's handler updates the panel. Piece counts sit in
 * m_counts under a key, and m_pieceIds leads from that key back to the server's id. Part of the
 * state lives in control texts, such as the accepted count and the strip's numbers.
 */
#include "dialog/events/PiecesDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/lists/CtlReportList.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/events/PlutocratUi.h"
#include "dialog/itembag/ItemTitleUnlock.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"
#include "system/render/TextureMgr.h"
#include "ui/IconTableLookup.h"
#include "ui/PicFolder.h"

using Ctl2D::MakeDelegate;
using coupledlg::Ctl;

// File-local helpers in a namespace of the file's own: the dialogs of this folder build as one
// batch.
namespace pieces_dlg_ui {

constexpr const char* kSource = ".\\dialog\\events\\PiecesDlg";
constexpr const char* kFont = "宋体";

void Log(const char* function, const std::string& text) { coupledlg::Log(kSource, function, text); }

// The value is passed as a long long, so the format needs exactly one %lld. Text beyond 159 bytes
// is cut, which for Chinese text is reached in far fewer characters.
std::string Format(const char* format, int64_t value)
{
    char text[160];
    std::snprintf(text, sizeof text, format, static_cast<long long>(value));
    return text;
}

// Reads a number back out of a control's text. Several labels double as storage this way
// (NumAccept, NumObtain, Puzzle0 to Puzzle5); a text that does not start with a number gives 0.
int32_t NumberOf(Ctl2D::CCtlBase* control)
{
    return static_cast<int32_t>(std::strtol(coupledlg::GetText(control).c_str(), nullptr, 10));
}

void SetCheck(Ctl2D::CCtlBase* control, bool checked)
{
    if (auto* box = dynamic_cast<Ctl2D::CCtl3StateButton*>(control))
        box->SetCheck(checked);
}

// A picture file of the UI package as one frame (none when it is missing).
std::vector<STexRect> FileFrames(const std::string& path)
{
    CTextureMgr* textures = CTextureMgr::Get();
    if (!textures || path.empty())
        return {};
    // The package is reset before the handle is tested, so the failing path leaves no package
    // selected either.
    SetCurrentPackage("Datas\\UI.bin");
    const STexRect rect = textures->LoadTextureInfo(path.c_str(), 1, false, false);
    ResetCurrentPackage();
    if (!rect.handle) {
        Log("CPiecesDlg::ShowPicture", "no picture " + path);
        return {};
    }
    return {rect};
}

void ShowFile(Ctl2D::CCtlBase* control, const std::string& path)
{
    // A missing file gives an empty list, which is still set, so the previous picture does not
    // stay on under a new selection.
    if (auto* statik = dynamic_cast<Ctl2D::CCtlStatic*>(control))
        statik->SetFrameList(FileFrames(path));
}

void ShowAn(Ctl2D::CCtlBase* control, const std::string& name)
{
    SetCurrentPackage("Datas\\UI.bin");
    plutocrat::ShowPicture(control, std::string(CPiecesDlg::kFolder) + name);
    ResetCurrentPackage();
}

void StyleLabel(Ctl2D::CCtlBase* control, int height, uint32_t colour)
{
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(control)) {
        label->SetFontName(kFont);
        label->SetFontHeight(height);
        label->SetFontWeight(700);
        label->SetTextColor(colour);
    }
}

// A new picture under `parent` at (x, y), its own size, drawn at `scale`.
void AddPicture(Ctl2D::CCtlBase* parent, const std::vector<STexRect>& frames, int x, int y, float scale)
{
    if (!parent || frames.empty())
        return;
    // The frame's right and bottom are turned into a size first: a frame from 10 to 74 placed at x
    // = 5 makes a control from 5 to 69.
    const Ctl2D::SRectI rect{x, y, x + int(frames[0].right - frames[0].left), y + int(frames[0].bottom - frames[0].top)};
    auto* label = new Ctl2D::CCtlLabel;
    // A label whose Create failed is deleted here, since nothing else holds it.
    if (!label->Create(nullptr, &rect, parent, -1)) {
        delete label;
        return;
    }
    label->SetFrameList(frames);
    label->m_scaleX = label->m_scaleY = scale;
}

// The result of an answer that costs M coins: true for success; 1 says the balance is short.
bool PaidResultOk(CMsg* msg)
{
    // Starts at a value that is neither success nor "balance short", so an answer that cannot be
    // read shows no money notice and counts as failed.
    uint32_t result = 2;
    msg->Read(result);
    if (msg->HasError())
        return false;
    if (result == 1)
        coupledlg::Notice(1, CPiecesDlg::kNoMoney);
    return result == 0;
}

// The tasks taken today, gold past the free ones.
void ShowAccepted(int32_t count)
{
    coupledlg::SetText(Ctl("NumAccept"), std::to_string(count));
    coupledlg::TextColour(Ctl("NumAccept"), count > CPiecesDlg::kFreeTasks ? CPiecesDlg::kAboveFreeColour : 0xFFFFFFFFu);
}

const CPlayerInfo* OwnRecord()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

} // namespace pieces_dlg_ui
using namespace pieces_dlg_ui;

// The price list starts with its full length in zeros, so the confirm boxes can index it before
// the task answer has come. The finder is a member, which lets BuildPuzzles work without knowing
// the archive class.
CPiecesDlg::CPiecesDlg() : m_prices(kPrices, 0), m_find([](const char* path) { return CArcFile::FindEntry(path); }) {}

// Callbacks of confirm boxes still open hold a weak pointer to this flag and send nothing once it
// is false or gone.
CPiecesDlg::~CPiecesDlg() { *m_alive = false; }

void CPiecesDlg::RegisterHandlers()
{
    SetHandler(kMsgPiecesAck, &CPiecesDlg::OnPieceCountsAck);
    SetHandler(kMsgTaskAck, &CPiecesDlg::OnTaskInfoAck);
    SetHandler(kMsgAcceptAck, &CPiecesDlg::OnAcceptTaskAck);
    SetHandler(kMsgSubmitAck, &CPiecesDlg::OnSubmitTaskAck);
    SetHandler(kMsgAbandonAck, &CPiecesDlg::OnAbandonTaskAck);
    SetHandler(kMsgChangeAck, &CPiecesDlg::OnChangeTaskAck);
    SetHandler(kMsgMaterialAck, &CPiecesDlg::OnTransformMaterialAck);
    SetHandler(kMsgCostsAck, &CPiecesDlg::OnTransformCostsAck);
    SetHandler(kMsgTransformAck, &CPiecesDlg::OnTransformPieceAck);
    SetHandler(kMsgExchangeAck, &CPiecesDlg::OnExchangePuzzleAck);
    // The worn title's answer only ends the wait.
    SetHandler(kMsgTitleAck, [](CMsg*) {});
    SetHandler(kMsgOwnRecordAck, &CPiecesDlg::OnUserInfo);
    AddLockName("WinPiecesSys");
    AddLockName("WinTransformPiece");
    // Loaded before a task request goes out, because FillTaskList takes the text, target and award
    // from this table by the id in the reply.
    m_tasks = pieces::LoadTaskInfo();
    SetEffects(1, 1, 1);
}

void CPiecesDlg::CreateControls()
{
    LoadDlgXml(kLayout, true);
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    using Click = void (CPiecesDlg::*)(int, Ctl2D::ICtlInput*, int);
    // The starred controls close the title list too.
    auto bind = [this](const char* name, Click handler, bool starred) {
        // A starred control gets two click handlers, its own and HideRankList, so that handlers
        // need not close the title list themselves.
        BindClick(name, MakeDelegate(this, handler));
        if (starred)
            BindClick(name, MakeDelegate(this, &CPiecesDlg::HideRankList));
    };
    BindClick("Close", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    BindClick("Close", MakeDelegate(this, &CPiecesDlg::HideRankList));
    bind("Accept", &CPiecesDlg::OnAcceptClick, true);
    bind("Abandon", &CPiecesDlg::OnAbandonClick, true);
    bind("Change", &CPiecesDlg::OnChangeClick, true);
    bind("Submit", &CPiecesDlg::OnSubmitClick, true);
    for (int i = 0; i < 6; ++i)
        bind(coupledlg::Named("Puzzle%d", i).c_str(), &CPiecesDlg::OnPuzzleClick, true);
    for (int i = 0; i < pieces::kPieceButtons; ++i)
        bind(coupledlg::Named("Piece%d", i).c_str(), &CPiecesDlg::OnPieceClick, true);
    if (Ctl2D::CCtlBase* group = FindDlgCtl("RankListBody"))
        group->AddHandler(Ctl2D::kOnChildClick, MakeDelegate(this, &CPiecesDlg::OnTitleClick));
    // Not starred: HideRankList on the same click would work against the toggle that opens the
    // list.
    bind("RankButton", &CPiecesDlg::OnRankButtonClick, false);
    // First and Pre share a handler, as do Last and Next. Seven puzzles in six places leave just
    // two positions of the strip, 1 to 6 and 2 to 7.
    bind("PuzzleFirst", &CPiecesDlg::OnPuzzleFirstClick, true);
    bind("PuzzlePre", &CPiecesDlg::OnPuzzleFirstClick, true);
    bind("PuzzleLast", &CPiecesDlg::OnPuzzleLastClick, true);
    bind("PuzzleNext", &CPiecesDlg::OnPuzzleLastClick, true);
    bind("TransformMaterial", &CPiecesDlg::OnTransformMaterialClick, true);
    bind("TransformPiece", &CPiecesDlg::OnTransformPieceClick, true);
    bind("Exchange", &CPiecesDlg::OnExchangeClick, true);
    bind("TransformPre", &CPiecesDlg::OnTransformPreClick, false);
    bind("TransformNext", &CPiecesDlg::OnTransformNextClick, false);
    bind("Transform", &CPiecesDlg::OnTransformClick, false);
    bind("TransformCancel", &CPiecesDlg::OnTransformCancelClick, false);

    ShowCtl(Ctl("WinRankList"), false);
    ShowCtl(Ctl("WinTransformPiece"), false);
    // The strip starts at its first position, so the backward buttons are off. WinPiecesSys stays
    // disabled until OnPieceCountsAck has piece counts to show.
    for (const char* name : {"PuzzleFirst", "PuzzlePre", "TransformMaterial", "TransformPiece", "Exchange", "WinPiecesSys"})
        EnableCtl(Ctl(name), false);
    const std::pair<const char*, const char*> tips[] = {
        {"AcceptHideTip", "今日任务已经全部完成，请明日再来！"},
        {"Abandon", "放弃任务，今天完成任务数会累加哦！"},
        {"Change", "困难任务，可以更换！"},
        {"Points", "成功兑换一次拼图，可以获得1个积分哦！"},
        {"TransformMaterialTip", "单一碎片达到5块时可以转化为炼金元素1个"},
        {"TransformPieceTip", "单一碎片达到5块时可以转化为随机碎片或者指定碎片1块"},
        {"ExchangeHideTip", "集齐碎片才可以兑换！"},
    };
    for (const auto& [name, tip] : tips)
        coupledlg::SetTip(Ctl(name), tip);
    // Styling comes before ShowPuzzleStrip: it paints all six labels purple and would wipe out the
    // gold of the current one.
    for (int i = 0; i < 6; ++i)
        StyleLabel(Ctl("Puzzle%d", i), 14, kPurple);
    ShowPuzzleStrip(1);
    // Starts the chain of requests; the others wait for this answer because their replies need the
    // puzzles it builds.
    Send(kMsgTask);
}

// The fields follow the message id as 32-bit values in the order given; without fields the message
// is the bare id.
void CPiecesDlg::Send(uint16_t id, std::initializer_list<uint32_t> fields)
{
    CMsg msg(id);
    for (uint32_t field : fields)
        msg.Write(field);
    SendRequest(&msg, 1, 0);
}

// Null until the task answer has built the puzzles, so callers have to test it.
const pieces::PuzzleInfo* CPiecesDlg::Current() const
{
    return m_currentPuzzle < m_puzzles.size() ? &m_puzzles[m_currentPuzzle] : nullptr;
}

// The NumAccept label is the only place the count is kept, so whatever writes that label also
// changes which tasks cost coins.
int32_t CPiecesDlg::AcceptedToday() const { return NumberOf(Ctl("NumAccept")); }

// Requests carry the server's own id, which cannot be worked out from the key. 0 stands for no
// known piece.
uint32_t CPiecesDlg::SelectedServerId() const
{
    auto it = m_pieceIds.find(m_selectedKey);
    return it == m_pieceIds.end() ? 0 : it->second;
}

// Replies.

void CPiecesDlg::OnTaskInfoAck(CMsg* msg)
{
    if (!ReadResultOk(msg))
        return;
    // The read order is fixed by the message: the task record with its count first, then the
    // prices.
    FillTaskList(msg, true);
    // Read into a list of its own, so that a message cut short leaves the old prices whole.
    std::vector<int32_t> prices(kPrices, 0);
    for (int32_t& price : prices)
        msg->Read(price);
    if (msg->HasError())
        Log("CPiecesDlg::OnTaskInfoAck", "62004 without its six prices: the prices stay");
    else
        m_prices = prices;
    const CPlayerInfo* own = OwnRecord();
    // Without an own record the sex falls back to 0, the female folder. Rebuilding clears the
    // complete flags and transform prices, which the requests below fill in again, so the puzzles
    // must exist before those are sent.
    m_puzzles = pieces::BuildPuzzles(own ? own->m_gender : 0, m_find);
    Send(kMsgPieces);
    Send(kMsgOwnRecord);
    Send(kMsgCosts);
}

void CPiecesDlg::OnPieceCountsAck(CMsg* msg)
{
    if (!ReadResultOk(msg))
        return;
    ReadPieceCounts(msg);
    EnableCtl(Ctl("WinPiecesSys"), true);
}

void CPiecesDlg::ReadPieceCounts(CMsg* msg)
{
    uint32_t n = 0;
    msg->Read(n);
    // A row is three 4-byte fields, 12 bytes. The product is taken in 64 bits: in 32 bits a count
    // of 1431655766 would wrap to 8 and pass. The test stands before the clear, so a bad message
    // keeps the old counts.
    if (msg->HasError() || uint64_t(n) * 12 > msg->GetRemaining()) {
        Log("CPiecesDlg::ReadPieceCounts", "piece count " + std::to_string(n) + " does not fit 62002: the pieces stay");
        return;
    }
    m_counts.clear();
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t id = 0, unused = 0;
        int32_t count = 0;
        msg->Read(id).Read(unused).Read(count);
        // Server id 200013 becomes key 200003: puzzle id 2000, piece 3. The dropped tens digit is
        // why the full id is remembered beside it.
        const uint32_t key = pieces::PieceKeyOf(id);
        m_pieceIds[key] = id;
        m_counts[key] = count;
    }
    for (size_t puzzle = 1; puzzle < m_puzzles.size(); ++puzzle) {
        pieces::PuzzleInfo& p = m_puzzles[puzzle];
        // A puzzle without pictures has no pieces to collect: it is never complete.
        bool complete = p.PieceCount() > 0;
        // Having an entry in m_counts is what matters here, not the number stored in it. The loop
        // ends at the first piece without one.
        for (size_t k = 1; k <= p.PieceCount() && complete; ++k)
            complete = m_counts.count(pieces::PieceKey(p.id, uint32_t(k))) != 0;
        p.complete = complete ? 1 : 0;
    }
    // Must follow the loop above, since ShowPuzzle sets the exchange button from the complete
    // flag.
    ShowPuzzle();
    // The selected piece may be gone from the new counts, for instance after a transform. Its
    // picture and count are then emptied and both transform buttons switched off.
    auto it = m_counts.find(m_selectedKey);
    if (it != m_counts.end()) {
        ShowCount(it->second);
        return;
    }
    Ctl2D::SetCurPicFolder(kFolder);
    ShowAn(Ctl("PieceShow"), "empty.an");
    coupledlg::SetText(Ctl("PieceCount"), "");
    EnableCtl(Ctl("TransformMaterial"), false);
    EnableCtl(Ctl("TransformPiece"), false);
}

void CPiecesDlg::ShowCount(int32_t count)
{
    coupledlg::SetText(Ctl("PieceCount"), std::to_string(count));
    // Both transforms need five of the same piece, so 5 enables them and 4 does not.
    EnableCtl(Ctl("TransformMaterial"), count > 4);
    EnableCtl(Ctl("TransformPiece"), count > 4);
}

void CPiecesDlg::OnAcceptTaskAck(CMsg* msg)
{
    if (!PaidResultOk(msg))
        return;
    // This reply is not read for a count, so the label is raised by one here; later FillTaskList
    // calls without a count build on it.
    ShowAccepted(uint8_t(AcceptedToday() + 1));
    ShowCtl(Ctl("Accept"), false);
    ShowCtl(Ctl("Submit"), true);
    EnableCtl(Ctl("Abandon"), true);
    EnableCtl(Ctl("Change"), false);
}

void CPiecesDlg::OnSubmitTaskAck(CMsg* msg)
{
    if (!ReadResultOk(msg))
        return;
    // NumObtain still shows the finished task's award at this point. FillTaskList below overwrites
    // it with the next task's, so the notice has to come first.
    coupledlg::Notice(1, Format("恭喜您获得%lld块新碎片", NumberOf(Ctl("NumObtain"))));
    ShowCtl(Ctl("Submit"), false);
    ShowCtl(Ctl("Accept"), true);
    FillTaskList(msg, false);
    Send(kMsgPieces);
}

void CPiecesDlg::OnAbandonTaskAck(CMsg* msg)
{
    // These replies bring a task record without the day's count, hence the false; a refused
    // request leaves the panel as it was.
    if (ReadResultOk(msg))
        FillTaskList(msg, false);
}

void CPiecesDlg::OnChangeTaskAck(CMsg* msg)
{
    if (PaidResultOk(msg))
        FillTaskList(msg, false);
}

void CPiecesDlg::OnTransformMaterialAck(CMsg* msg)
{
    if (!ReadResultOk(msg))
        return;
    uint32_t item = 0;
    msg->Read(item);
    // A short message and an unknown item both end in a null name. They are logged and show no
    // notice.
    const char* name = msg->HasError() ? nullptr : pieces::AlchemyElementName(item);
    if (!name) {
        Log("CPiecesDlg::OnTransformMaterialAck", "element " + std::to_string(item) + " is not an alchemy element");
        return;
    }
    coupledlg::Notice(1, std::string("恭喜你获得了") + name + "炼金元素1个");
    Send(kMsgPieces);
}

void CPiecesDlg::OnTransformCostsAck(CMsg* msg)
{
    if (!ReadResultOk(msg))
        return;
    int32_t prices[pieces::kPuzzles] = {};
    for (int32_t& price : prices)
        msg->Read(price);
    // Prices are written straight into the puzzles, so an answer that comes before those are built
    // is dropped.
    if (msg->HasError() || m_puzzles.size() < size_t(pieces::kPuzzles) + 1) {
        Log("CPiecesDlg::OnTransformCostsAck", "62018 cut short or before the puzzles: the prices stay");
        return;
    }
    // The reply starts at puzzle 1: prices[0] goes to slot 1. Slot 0, the random target, keeps its
    // price of 0.
    for (int n = 1; n <= pieces::kPuzzles; ++n)
        m_puzzles[size_t(n)].transformPrice = prices[n - 1];
}

void CPiecesDlg::OnTransformPieceAck(CMsg* msg)
{
    // The transform window closes before the result is looked at, so a refusal also gives the main
    // panel back.
    ShowCtl(Ctl("WinTransformPiece"), false);
    EnableCtl(Ctl("WinPiecesSys"), true);
    if (!PaidResultOk(msg))
        return;
    uint32_t id = 0;
    msg->Read(id);
    if (msg->HasError()) {
        Log("CPiecesDlg::OnTransformPieceAck", "62020 without the new piece");
    } else {
        bool found = false;
        for (size_t n = 1; n < m_puzzles.size() && !found; ++n) {
            // Id 300014 splits into puzzle id 3000 and piece 4, which gives slot 3 and the fourth
            // fragment.
            if (m_puzzles[n].id != id / 100)
                continue;
            found = true;
            ShowAwardBox(uint32_t(n), id % 10);
        }
        if (!found)
            Log("CPiecesDlg::OnTransformPieceAck", "new piece " + std::to_string(id) + " belongs to no puzzle");
    }
    // Sent even if the new piece could not be read or placed: the transform itself succeeded, so
    // the counts shown may be out of date.
    Send(kMsgPieces);
}

// Fills the award box with the fragment, the puzzle's word picture and a text. The puzzle must be
// a valid index, which the caller's loop ensures. A piece number outside the puzzle's pictures,
// such as 0, leaves out only the fragment.
void CPiecesDlg::ShowAwardBox(uint32_t puzzle, uint32_t piece)
{
    UIMgrShowMsg(9, 1, 0, 0);
    const pieces::PuzzleInfo& p = m_puzzles[puzzle];
    if (piece >= 1 && piece <= p.PieceCount())
        AddPicture(FindDlgCtl("ItemAward"), FileFrames(p.show[piece - 1]), 0, 3, 0.64f);
    SetCurrentPackage("Datas\\UI.bin");
    const std::vector<STexRect> word = PictureFrames(Format("PiecesDlg\\Word%lld.an", puzzle).c_str());
    ResetCurrentPackage();
    AddPicture(FindDlgCtl("unnamed3"), word, 113, 32, 1.0f);
    if (Ctl2D::CCtlBase* text = FindDlgCtl("AwardText")) {
        coupledlg::SetText(text, "恭喜你获得了新碎片1块");
        // Top and bottom move by the same 12, so the text rises without changing height.
        text->m_localRect.top -= 12;
        text->m_localRect.bottom -= 12;
    }
}

void CPiecesDlg::OnExchangePuzzleAck(CMsg* msg)
{
    if (!ReadResultOk(msg))
        return;
    coupledlg::Notice(1, "兑换成功，请去邮箱查收");
    // The exchange changes the points as well as the pieces, so both are asked for again.
    Send(kMsgOwnRecord);
    Send(kMsgPieces);
}

// Redraws the title list, points and rank from the own player record, not from the message passed
// in. With no record the points show 0.
void CPiecesDlg::OnUserInfo(CMsg*)
{
    const CPlayerInfo* own = OwnRecord();
    const STitleHolder holder = itembag::TitleHolderOf(own);
    const STitleHolder* player = &holder;
    const int32_t table = kTitleTable;
    const CIconTableLookup lookup(player, table);
    const STitleEntry* rows = lookup.GetRows();
    // Points below 0 count as none: no title.
    const int level = lookup.GetLevel();
    // Row 0 is not offered, so level 3 lists two titles, rows 1 and 2; level 0 or 1 lists none.
    const int listed = std::max(level - 1, 0);
    auto* group = dynamic_cast<Ctl2D::CCtlComboButton*>(Ctl("RankListBody"));
    Ctl2D::CCtlButton* first = group ? group->GetChild(0) : nullptr;
    if (group) {
        for (int i = 0; i < group->GetCount(); ++i) {
            Ctl2D::CCtlButton* button = group->GetChild(i);
            ShowCtl(button, i < listed);
            EnableCtl(button, i < listed);
            if (i >= listed || !rows)
                continue;
            // Button i shows row i + 1, and OnTitleClick adds the same 1 when it sends the choice.
            button->SetText(rows[i + 1].name);
            StyleLabel(button, 13, 0xFFFFFFFFu);
        }
    }
    Ctl2D::CCtlBase* tail = Ctl("RankListTail");
    if (first && tail && tail->m_parent) {
        // Puts the tail right under the last listed button. The button's position is taken to
        // screen coordinates and back into those of the tail's parent, as the two controls need
        // not share one. With three titles and buttons 20 high the tail starts 60 below the first
        // button's top.
        Ctl2D::SRectI button = first->m_localRect;
        first->LocalToScreen(&button);
        Ctl2D::SRectI origin{0, 0, 0, 0};
        tail->m_parent->LocalToScreen(&origin);
        const int w = tail->m_localRect.right - tail->m_localRect.left;
        const int h = tail->m_localRect.bottom - tail->m_localRect.top;
        const int x = button.left - origin.left;
        const int y = button.top - origin.top + listed * (button.bottom - button.top);
        tail->m_localRect = {x, y, x + w, y + h};
    }
    coupledlg::SetText(Ctl("Points"), std::to_string(own ? own->m_puzzlesExchanged : 0));
    const STitleEntry* worn = lookup.GetEntry();
    coupledlg::SetText(Ctl("Rank"), worn ? worn->name : "未装备");
    // rows[level] is the next title to earn, and a threshold of -1 marks the end of the table.
    // With a threshold of 30 and 12 puzzles exchanged the tip says 18 more.
    if (!rows || rows[level].threshold == -1)
        coupledlg::SetTip(Ctl("Rank"), "您已获得所有头衔！");
    else
        coupledlg::SetTip(Ctl("Rank"),
                          Format("再兑换%lld张拼图就能开启新头衔哦！", int64_t(rows[level].threshold) - holder.puzzleCount));
}

// The task panel.

void CPiecesDlg::FillTaskList(CMsg* msg, bool withCount)
{
    // withCount has to match the message: the task answer carries the day's count after the
    // progress, the submit, abandon and change answers do not. Nothing on the panel changes until
    // the whole record has been read.
    int32_t id = 0, state = 0, progress = 0, count = 0;
    msg->Read(id).Read(state).Read(progress);
    if (withCount)
        msg->Read(count);
    if (msg->HasError()) {
        Log("CPiecesDlg::FillTaskList", "task record cut short: the panel stays");
        return;
    }
    if (withCount) {
        ShowAccepted(count);
    } else {
        count = AcceptedToday();
    }
    // Ten tasks a day: a count the server sends past ten is a finished day too.
    const bool dayDone = count >= kDayTasks;
    pieces::PieceTaskInfo task;
    // An unknown id keeps the default task, so the panel shows an empty text with target and award
    // 0, and the buttons still follow the state.
    if (auto it = m_tasks.find(id); it != m_tasks.end())
        task = it->second;
    else
        Log("CPiecesDlg::FillTaskList", "task " + std::to_string(id) + " is not in taskinfo.txt");
    if (auto* list = dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("Content"))) {
        list->Clear();
        for (const std::string& row : pieces::TaskRows(task.text)) {
            const int32_t r = list->InsertItem("", 0);
            if (r >= 0)
                list->SetItemText(r, 0, row.c_str());
        }
    }
    coupledlg::SetText(Ctl("Degree"), std::to_string(progress));
    coupledlg::SetText(Ctl("Total"), Format("/%lld", task.target));
    coupledlg::SetText(Ctl("NumFree"), Format("/%lld", kFreeTasks));
    coupledlg::SetText(Ctl("NumObtain"), std::to_string(task.award));
    m_award = task.award;
    // A finished day shows its tip in the place of the accept button.
    ShowCtl(Ctl("Accept"), state == 0 && !dayDone);
    // State 0 offers Accept and Change, state 1 shows Submit greyed and allows Abandon, state 2
    // enables Submit. A finished day holds back only Accept and Change, so the tenth task can
    // still be submitted or abandoned.
    ShowCtl(Ctl("AcceptHideTip"), dayDone && state == 0);
    ShowCtl(Ctl("Submit"), state != 0);
    EnableCtl(Ctl("Accept"), !dayDone);
    EnableCtl(Ctl("Submit"), state == 2);
    EnableCtl(Ctl("Abandon"), state == 1);
    EnableCtl(Ctl("Change"), state == 0 && !dayDone);
}

// The puzzle and its pieces.

void CPiecesDlg::ShowPuzzle()
{
    // Repaints the piece buttons, the grey picture and the exchange controls for the current
    // puzzle, and does nothing before the puzzles are built.
    const pieces::PuzzleInfo* p = Current();
    if (!p)
        return;
    Ctl2D::CPicFolderScope folder(kFolder);
    for (int k = 1; k <= pieces::kPieceButtons; ++k) {
        auto* button = dynamic_cast<Ctl2D::CCtlButton*>(Ctl("Piece%d", k - 1));
        if (!button)
            continue;
        const uint32_t key = pieces::PieceKey(p->id, uint32_t(k));
        // Pieces the puzzle has no pictures for are kept but shown nowhere.
        if (!m_counts.count(key) || size_t(k) > p->PieceCount()) {
            ShowCtl(button, false);
            continue;
        }
        const size_t i = size_t(k - 1);
        button->SetFrameList(FileFrames(p->unchecked[i]));
        const std::vector<STexRect> checked = FileFrames(p->checked[i]);
        button->SetStateFrames(checked, 0);
        button->SetStateFrames(checked, 1);
        // FileFrames has reset the package by now, so it is selected again for the mask.
        SetCurrentPackage("Datas\\UI.bin");
        button->SetHitMask(p->mask[i].c_str());
        ResetCurrentPackage();
        ShowCtl(button, true);
        // The selection outlives a change of puzzle: coming back to the selected piece's puzzle
        // checks its button again.
        SetCheck(button, key == m_selectedKey);
    }
    ShowFile(Ctl("Puzzle"), p->grey);
    EnableCtl(Ctl("Exchange"), p->complete != 0);
    ShowCtl(Ctl("ExchangeHideTip"), p->complete == 0);
}

void CPiecesDlg::OnPieceClick(int, Ctl2D::ICtlInput* sender, int)
{
    const pieces::PuzzleInfo* p = Current();
    const int i = TrailingNumber(sender);
    if (!p || i < 0 || i >= pieces::kPieceButtons)
        return;
    // The old check is removed only if the selected piece belongs to this puzzle. Key 200003 gives
    // puzzle id 2000 and button Piece2; on another puzzle that button stands for a different
    // piece.
    if (m_selectedKey / 100 == p->id && m_selectedKey % 10 >= 1)
        SetCheck(Ctl("Piece%d", int(m_selectedKey % 10) - 1), false);
    // Set after the old check is cleared, so a second click on the same piece leaves it checked.
    SetCheck(Ctl("Piece%d", i), true);
    m_selectedKey = pieces::PieceKey(p->id, uint32_t(i + 1));
    if (size_t(i) < p->PieceCount())
        ShowFile(Ctl("PieceShow"), p->show[size_t(i)]);
    auto it = m_counts.find(m_selectedKey);
    // A piece without an entry counts as 0, which also switches both transform buttons off.
    ShowCount(it == m_counts.end() ? 0 : it->second);
}

// Numbers the six labels from start and marks the current puzzle. That one may lie outside: with
// start 1 and puzzle 7 current, no label is gold.
void CPiecesDlg::ShowPuzzleStrip(uint32_t start)
{
    for (int i = 0; i < 6; ++i) {
        Ctl2D::CCtlBase* label = Ctl("Puzzle%d", i);
        const bool current = start + uint32_t(i) == m_currentPuzzle;
        coupledlg::SetText(label, std::to_string(start + uint32_t(i)));
        SetCheck(label, current);
        coupledlg::TextColour(label, current ? kCurrentGold : kPurple);
    }
}

void CPiecesDlg::OnPuzzleFirstClick(int, Ctl2D::ICtlInput*, int)
{
    // Only the strip moves; the current puzzle and its pieces stay until a number is clicked.
    ShowPuzzleStrip(1);
    for (const char* name : {"PuzzleFirst", "PuzzlePre"})
        EnableCtl(Ctl(name), false);
    for (const char* name : {"PuzzleLast", "PuzzleNext"})
        EnableCtl(Ctl(name), true);
}

void CPiecesDlg::OnPuzzleLastClick(int, Ctl2D::ICtlInput*, int)
{
    ShowPuzzleStrip(2);
    for (const char* name : {"PuzzleLast", "PuzzleNext"})
        EnableCtl(Ctl(name), false);
    for (const char* name : {"PuzzleFirst", "PuzzlePre"})
        EnableCtl(Ctl(name), true);
}

void CPiecesDlg::OnPuzzleClick(int, Ctl2D::ICtlInput* sender, int)
{
    const int i = TrailingNumber(sender);
    if (i < 0 || i >= 6)
        return;
    // The strip's position is read from its first and last labels. With the strip at 2 to 7 and
    // puzzle 3 current, c - b = 1 names the label to clear; a current puzzle outside the strip has
    // none.
    const int32_t b = NumberOf(Ctl("Puzzle0")), e = NumberOf(Ctl("Puzzle5"));
    const int32_t c = int32_t(m_currentPuzzle);
    Ctl2D::CCtlBase* clicked = Ctl("Puzzle%d", i);
    if (c >= b && c <= e) {
        if (c - b == i) {
            // The check button's own click took its check away: the current puzzle stays checked.
            SetCheck(clicked, true);
            return;
        }
        SetCheck(Ctl("Puzzle%d", c - b), false);
        coupledlg::TextColour(Ctl("Puzzle%d", c - b), kPurple);
    }
    // In the strip 2 to 7 a click on Puzzle4 gives 2 + 4 = 6. The range test covers labels whose
    // text is not a puzzle number.
    const int32_t next = b + i;
    if (next < 1 || next > pieces::kPuzzles) {
        Log("CPiecesDlg::OnPuzzleClick", "the strip shows no puzzle " + std::to_string(next));
        return;
    }
    SetCheck(clicked, true);
    coupledlg::TextColour(clicked, kCurrentGold);
    // Set before ShowPuzzle, which draws whatever puzzle this names.
    m_currentPuzzle = uint32_t(next);
    ShowPuzzle();
}

// Tasks.

void CPiecesDlg::OnAcceptClick(int, Ctl2D::ICtlInput*, int)
{
    // The number of the task about to be taken, one above today's count. Free tasks are requested
    // at once, paid ones after a confirmation.
    const uint8_t m = uint8_t(AcceptedToday() + 1);
    if (m <= kFreeTasks) {
        Send(kMsgAccept);
        return;
    }
    if (m > kDayTasks) {
        Log("CPiecesDlg::OnAcceptClick", "the day's ten tasks are taken");
        return;
    }
    char text[256];
    // Task 6 costs m_prices[0] and task 10 m_prices[4]. The subtraction relies on kFreeTasks being
    // at least 5, or the index would fall below zero.
    std::snprintf(text, sizeof text, "今日免费任务已全部完成，要接受第%d个任务，需要花费%dM币，但获得碎片的机率有所提高，是否接受任务",
                  int(m), int(m_prices[size_t(m - 6)]));
    // The box can be answered after the dialog is gone. The callback therefore tests this flag
    // before it touches this; answer 3 is the one that goes on.
    std::weak_ptr<bool> alive = m_alive;
    coupledlg::Notice(6, text, [this, alive](int answer) {
        if (answer == 3 && !alive.expired() && *alive.lock())
            Send(kMsgAccept);
    });
}

void CPiecesDlg::OnAbandonClick(int, Ctl2D::ICtlInput*, int)
{
    std::weak_ptr<bool> alive = m_alive;
    coupledlg::Notice(6, "确定放弃任务", [this, alive](int answer) {
        if (answer == 3 && !alive.expired() && *alive.lock())
            Send(kMsgAbandon);
    });
}

void CPiecesDlg::OnChangeClick(int, Ctl2D::ICtlInput*, int)
{
    std::weak_ptr<bool> alive = m_alive;
    // Entry 5 follows the five prices of the paid tasks and is the price of a change.
    coupledlg::Notice(6, Format("更换任务花费%lldM币，是否更换", m_prices[5]), [this, alive](int answer) {
        if (answer == 3 && !alive.expired() && *alive.lock())
            Send(kMsgChange);
    });
}

void CPiecesDlg::OnSubmitClick(int, Ctl2D::ICtlInput*, int) { Send(kMsgSubmit); }

// Titles.

void CPiecesDlg::HideRankList(int, Ctl2D::ICtlInput*, int) { ShowCtl(Ctl("WinRankList"), false); }

void CPiecesDlg::OnRankButtonClick(int, Ctl2D::ICtlInput*, int) { ToggleCtl(Ctl("WinRankList")); }

void CPiecesDlg::OnTitleClick(Ctl2D::ICtlInput*, int index)
{
    auto* group = dynamic_cast<Ctl2D::CCtlComboButton*>(Ctl("RankListBody"));
    Ctl2D::CCtlButton* button = group ? group->GetChild(index) : nullptr;
    if (!button)
        return;
    // Sends row index + 1, since the list leaves out row 0. The new rank is shown at once, without
    // waiting for the answer.
    Send(kMsgTitle, {uint32_t(kTitleTable), uint32_t(index + 1)});
    coupledlg::SetText(Ctl("Rank"), button->GetText());
    ShowCtl(Ctl("WinRankList"), false);
}

// Exchanges and transforms.

void CPiecesDlg::OnExchangeClick(int, Ctl2D::ICtlInput*, int)
{
    // Sends the puzzle's id, such as 3000 for puzzle 3, not its number. Completeness is not tested
    // here; ShowPuzzle enables the button by it.
    if (const pieces::PuzzleInfo* p = Current())
        Send(kMsgExchange, {p->id});
}

void CPiecesDlg::OnTransformMaterialClick(int, Ctl2D::ICtlInput*, int)
{
    std::weak_ptr<bool> alive = m_alive;
    coupledlg::Notice(6, "你的碎片已经达到5块，可以转化为炼金元素1个，是否转化", [this, alive](int answer) {
        if (answer != 3 || alive.expired() || !*alive.lock())
            return;
        // The selection is looked up when the box is answered, not when it was opened. Id 0 means
        // no piece, and nothing is sent.
        if (const uint32_t id = SelectedServerId())
            Send(kMsgMaterial, {id});
    });
}

void CPiecesDlg::OnTransformPieceClick(int, Ctl2D::ICtlInput*, int)
{
    // The target is drawn before the window appears, and the main panel stays disabled until the
    // transform is answered or cancelled.
    ShowTransformTarget();
    EnableCtl(Ctl("WinPiecesSys"), false);
    ShowCtl(Ctl("WinTransformPiece"), true);
}

void CPiecesDlg::ShowTransformTarget()
{
    // Holds until the puzzles exist, as the target may be chosen by number before there is
    // anything to show.
    if (m_transformTarget >= m_puzzles.size())
        return;
    Ctl2D::CPicFolderScope folder(kFolder);
    const pieces::PuzzleInfo& p = m_puzzles[m_transformTarget];
    ShowFile(Ctl("PuzzleShow"), p.normal);
    ShowAn(Ctl("Word"), Format("Word%lld.an", m_transformTarget));
    coupledlg::SetText(Ctl("TransformMoney"), std::to_string(p.transformPrice));
}

void CPiecesDlg::OnTransformPreClick(int, Ctl2D::ICtlInput*, int)
{
    // Eight targets in a ring, the random one and puzzles 1 to 7: back from 0 leads to 7, and the
    // next button goes from 7 to 0.
    m_transformTarget = m_transformTarget == 0 ? pieces::kPuzzles : m_transformTarget - 1;
    ShowTransformTarget();
}

void CPiecesDlg::OnTransformNextClick(int, Ctl2D::ICtlInput*, int)
{
    m_transformTarget = m_transformTarget >= uint32_t(pieces::kPuzzles) ? 0 : m_transformTarget + 1;
    ShowTransformTarget();
}

void CPiecesDlg::OnTransformClick(int, Ctl2D::ICtlInput*, int)
{
    // A completed puzzle is refused as a target. Slot 0 is never marked complete, because
    // ReadPieceCounts starts at slot 1, so the random target passes.
    if (m_transformTarget < m_puzzles.size() && m_puzzles[m_transformTarget].complete) {
        coupledlg::Notice(1, "拼图已集齐，请转化为其他碎片吧");
        return;
    }
    const uint32_t id = SelectedServerId();
    if (!id) {
        Log("CPiecesDlg::OnTransformClick", "no piece chosen");
        return;
    }
    // The target goes out as the puzzle's number from 1 to 7, unlike the exchange request, which
    // sends its id. Slot 0 is replaced by kRandomTarget.
    Send(kMsgTransform, {id, m_transformTarget == 0 ? kRandomTarget : m_transformTarget});
}

void CPiecesDlg::OnTransformCancelClick(int, Ctl2D::ICtlInput*, int)
{
    // m_transformTarget is left alone, so the window opens again on the same target.
    ShowCtl(Ctl("WinTransformPiece"), false);
    EnableCtl(Ctl("WinPiecesSys"), true);
}
