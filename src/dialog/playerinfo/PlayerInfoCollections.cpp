// The card's collections: the family emblems of the shown player (7598, ten slots under a
// scroll bar), the medal tabs, and the puzzle pieces of the eight puzzles with their merging
// (3502, 3503).
#include <cstdio>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlScrollBar.h"
#include "2DControl/CtlTab.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "avatar/DressTable.h"
#include "system/files/Package.h"
#include "ui/PicFolder.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/DlgControls.h"
#include "dialog/playerinfo/PlayerInfoPageUi.h"
#include "dialog/playerinfo/PlayerInformationDlg.h"
#include "net/Msg.h"

namespace {

// Like RowName, but for names with up to two numbers: "PinTu%d_%d" with 7 and 11 gives
// "PinTu7_11". Formats with one number ignore `b`. The result is cut to 39 characters.
std::string Named(const char* format, int a, int b = 0)
{
    char name[40];
    std::snprintf(name, sizeof(name), format, a, b);
    return name;
}

// The loops over pieces, the mask bits and the completeness test all take their limit from here,
// so a puzzle with another number of pieces must be entered here and in the item numbering below.
int PiecesOf(int puzzle) { return puzzle == 7 ? 12 : 6; }
// The item of a puzzle's first piece: six items a puzzle from 1000100 (the last puzzle has twelve).
int32_t FirstPieceItem(int puzzle) { return 1000100 + 6 * puzzle; }

} // namespace

// Attaches the handlers of the emblem, medal and puzzle controls. Each puzzle starts cleared, with
// its piece pictures already loaded; FillPuzzlePage later only shows or hides them.
void CPlayerInformationDlg::SetUpCollections()
{
    using Ctl2D::MakeDelegate;
    if (auto* scroll = dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("emblem_scroll"))) {
        scroll->SetPageSize(kEmblemSlots);
        scroll->SetStep(5);
        scroll->m_scrollHandlers.Add(MakeDelegate(this, &CPlayerInformationDlg::OnEmblemScroll));
    }
    const std::pair<const char*, void (CPlayerInformationDlg::*)(int, Ctl2D::ICtlInput*, int)> tabs[] = {
        {"familly", &CPlayerInformationDlg::OnFamilyEmblemTab},
        {"xunzhang0", &CPlayerInformationDlg::OnMedalTab0},
        {"xunzhang1", &CPlayerInformationDlg::OnMedalTab1},
    };
    for (const auto& [name, handler] : tabs)
        if (Ctl2D::CCtlBase* tab = Ctl(name))
            tab->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, handler));
    for (int puzzle = 0; puzzle < kPuzzles; ++puzzle) {
        if (Ctl2D::CCtlBase* merge = Ctl(Named("PinTu%d", puzzle)))
            merge->AddHandler(Ctl2D::kOnClick, MakeDelegate(this, &CPlayerInformationDlg::OnPuzzleComposeClick));
        ClearPuzzle(puzzle);
        ShowPiecePictures(puzzle);
    }
}

// Ticks the named tab, unticks the other two and switches between the emblem and the medal window.
// Both medal tabs open the same window. When CheckedRecord gives null, the medals fall back to the
// shown player's.
void CPlayerInformationDlg::ShowMedalTab(const char* tab)
{
    for (const char* name : {"familly", "xunzhang0", "xunzhang1"})
        pinfo_ui::Tick(Ctl(name), std::string(name) == tab);
    const bool family = std::string(tab) == "familly";
    ShowCtl(Ctl("playerfamilly"), family);
    ShowCtl(Ctl("playerxunzhang"), !family);
    // The medals are drawn from the mask of the record the boxes chose.
    if (!family)
        FillMedals(CardOf(CheckedRecord() ? CheckedRecord() : m_pShown.get()));
}

void CPlayerInformationDlg::OnFamilyEmblemTab(int, Ctl2D::ICtlInput*, int) { ShowMedalTab("familly"); }
void CPlayerInformationDlg::OnMedalTab0(int, Ctl2D::ICtlInput*, int) { ShowMedalTab("xunzhang0"); }
void CPlayerInformationDlg::OnMedalTab1(int, Ctl2D::ICtlInput*, int) { ShowMedalTab("xunzhang1"); }

// Loads a picture for each piece whose control and dress entry both exist and whose entry names a
// file; other pieces keep what they had. Piece 2 of puzzle 1 is item 1000108, and the last puzzle
// runs from 1000142 to 1000153.
void CPlayerInformationDlg::ShowPiecePictures(int puzzle)
{
    // The pieces' pictures are the dress table's, from the match items' folder of the data package.
    pinfo_ui::CPackageScope items("Datas.bin");
    // The picture folder is a global setting, so the caller's folder is kept here and put back
    // after the loop; otherwise later pictures would be looked up under the match items.
    const std::string folder = Ctl2D::GetCurPicFolder();
    Ctl2D::SetCurPicFolder("MatchItems\\");
    for (int piece = 0; piece < PiecesOf(puzzle); ++piece) {
        auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(Ctl(Named("PinTu%d_%d", puzzle, piece)));
        const CDressEntry* entry = GetDressTable().Find(FirstPieceItem(puzzle) + piece);
        if (show && entry && !entry->m_strShowFile.empty())
            show->SetPicture(entry->m_strShowFile.c_str());
    }
    Ctl2D::SetCurPicFolder(folder);
}

// Brings the tab window in line with the ticked tab button. The first ticked one wins, and with
// none ticked the page stays as it is.
void CPlayerInformationDlg::SelectPuzzleTab()
{
    auto* tab = dynamic_cast<Ctl2D::CCtlTab*>(Ctl("PinTuTab"));
    if (!tab)
        return;
    for (int puzzle = 0; puzzle < kPuzzles; ++puzzle)
        if (pinfo_ui::IsTicked(Ctl(Named("PinTuTabCheck%d", puzzle)))) {
            tab->SelectTab(puzzle);
            return;
        }
}

// Replaces the emblem list with the one in the answer and shows it from the top. An answer with an
// error or a result other than 0 leaves the old list in place.
void CPlayerInformationDlg::OnFamilyEmblemListAck(CMsg* msg)
{
    int32_t result = 0;
    uint32_t count = 0;
    msg->Read(result);
    if (msg->HasError() || result != 0)
        return;
    msg->Read(count);
    // An entry is three bytes: a larger count cannot be in the body.
    const uint32_t fits = uint32_t(msg->GetRemaining() / 3);
    if (msg->HasError() || count > fits) {
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnFamilyEmblemListAck",
                             "emblem count " + std::to_string(count) + " larger than the body; " + std::to_string(fits) + " read");
        // Without a readable count the list becomes empty; otherwise as many whole entries are
        // read as fit. A count of 5 with 7 bytes left gives 2 entries.
        count = msg->HasError() ? 0 : fits;
    }
    m_emblems.clear();
    for (uint32_t i = 0; i < count; ++i) {
        SEmblem emblem{};
        msg->Read(emblem.id).Read(emblem.count);
        m_emblems.push_back(emblem);
    }
    pinfo_ui::SetLabel(Ctl("nownum"), std::to_string(m_emblems.size()));
    pinfo_ui::SetLabel(Ctl("allnum"), std::to_string(kEmblemsAll));
    if (auto* scroll = dynamic_cast<Ctl2D::CCtlScrollBar*>(Ctl("emblem_scroll"))) {
        const int n = int(m_emblems.size());
        // 13 emblems give positions 0 to 3, the last showing emblems 3 to 12. Ten or fewer give 0
        // to 0.
        scroll->SetRange(0, n > kEmblemSlots ? n - kEmblemSlots : 0);
        scroll->SetPos(0);
    }
    FillEmblemSlots(0);
}

// Draws the emblems from `first` on. The slots' control names count from 1 while the list counts
// from 0, hence the `slot - 1`. Slots past the end lose both picture and number, so nothing
// remains of a longer list.
void CPlayerInformationDlg::FillEmblemSlots(int first)
{
    for (int slot = 1; slot <= kEmblemSlots; ++slot) {
        const size_t index = size_t(first) + size_t(slot - 1);
        Ctl2D::CCtlBase* picture = Ctl(Named("Avtfamilly%d", slot));
        if (index >= m_emblems.size()) {
            ShowCtl(picture, false);
            pinfo_ui::SetLabel(Ctl(Named("emblemnum%d", slot)), "");
            continue;
        }
        ShowCtl(picture, true);
        SetPic(Named("Avtfamilly%d", slot).c_str(), Named("Emblem\\big%d.an", m_emblems[index].id));
        pinfo_ui::SetLabel(Ctl(Named("emblemnum%d", slot)), Named("X%2d", m_emblems[index].count));
    }
}

void CPlayerInformationDlg::OnEmblemScroll(Ctl2D::CCtlScrollBar*, int position)
{
    // Only a position with ten emblems from it moves the slots.
    if (position < 0 || size_t(position) + kEmblemSlots > m_emblems.size())
        return;
    FillEmblemSlots(position);
}

// Hides the puzzle's pieces, its complete and incomplete marks and its merge button, and sets both
// counters to "0". The loaded pictures are not removed.
void CPlayerInformationDlg::ClearPuzzle(int puzzle)
{
    for (const char* format : {"PinTuComplete%d", "PinTuNotComplete%d", "PinTu%d"})
        ShowCtl(Ctl(Named(format, puzzle)), false);
    pinfo_ui::SetLabel(Ctl(Named("Complete%d", puzzle)), "0");
    pinfo_ui::SetLabel(Ctl(Named("All%d", puzzle)), "0");
    for (int piece = 0; piece < PiecesOf(puzzle); ++piece)
        ShowCtl(Ctl(Named("PinTu%d_%d", puzzle, piece)), false);
}

// Shows the record's pieces puzzle by puzzle. Bit n of a mask stands for piece n: mask 5 in a
// six-piece puzzle shows pieces 0 and 2 and the counters 2 and 6.
void CPlayerInformationDlg::FillPuzzlePage(const CPlayerInfo* record)
{
    if (!record)
        return;
    const SPlayerCard& card = CardOf(record);
    const bool own = IsOwnName(record->m_name);
    for (int puzzle = 0; puzzle < kPuzzles; ++puzzle) {
        const uint16_t mask = uint16_t(card.puzzleMasks[puzzle]);
        // A puzzle without pieces is passed over, so its controls keep the state they had, such as
        // the one ClearPuzzle gave them.
        if (mask == 0)
            continue;
        ShowCtl(Ctl(Named("PinTuTabWindow%d", puzzle)), true);
        int owned = 0;
        for (int piece = 0; piece < PiecesOf(puzzle); ++piece) {
            const bool has = (mask >> piece) & 1;
            owned += has ? 1 : 0;
            ShowCtl(Ctl(Named("PinTu%d_%d", puzzle, piece)), has);
        }
        pinfo_ui::SetLabel(Ctl(Named("Complete%d", puzzle)), std::to_string(owned));
        pinfo_ui::SetLabel(Ctl(Named("All%d", puzzle)), std::to_string(PiecesOf(puzzle)));
        // Complete means all six low bits set (63), or all twelve (4095) for the last puzzle.
        const bool complete = owned == PiecesOf(puzzle);
        ShowCtl(Ctl(Named("PinTuComplete%d", puzzle)), complete);
        ShowCtl(Ctl(Named("PinTuNotComplete%d", puzzle)), !complete);
        if (!complete)
            continue;
        // The merge button appears only on the own card; on another player's card a complete
        // puzzle shows the gray button instead.
        ShowCtl(Ctl(Named("PinTu%d", puzzle)), own);
        ShowCtl(Ctl("BtnDuiHuanGray"), !own);
    }
    SelectPuzzleTab();
}

// Takes the puzzle's number from the end of the clicked control's name, PinTu3 being puzzle 3, and
// asks before merging. The question's callback captures `this`, so the card has to exist when it
// is answered.
void CPlayerInformationDlg::OnPuzzleComposeClick(int, Ctl2D::ICtlInput* sender, int)
{
    const int puzzle = TrailingNumber(sender);
    if (puzzle < 0 || puzzle >= kPuzzles || !IsOwnCard())
        return;
    Ask(3, "确定要合并该碎片吗?", [this, puzzle](int code) {
        if (code != 1)
            return;
        CMsg request(kMsgPuzzleMerge);
        request.Write<uint8_t>(uint8_t(puzzle));
        Send(request, 1);
        // The puzzle is cleared without waiting for the answer, which also hides its merge button
        // against a second click. OnPuzzleMergeAck asks for the own card again, so refused pieces
        // can come back.
        ClearPuzzle(puzzle);
        ShowPiecePictures(puzzle);
        SelectPuzzleTab();
    });
}

void CPlayerInformationDlg::OnPuzzleMergeAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError())
        pinfo_ui::LogWarning("CPlayerInformationDlg::OnPuzzleMergeAck", "answer without its result");
    // An answer without a result is treated as -1 and so ends in the default text.
    switch (msg->HasError() ? -1 : result) {
    case 0: {
        pinfo_ui::NoticeBox(1, "碎片拼合成功,请至短信收件箱查收");
        CMsg mail(6000);
        mail.Write<uint32_t>(0);
        Send(mail, 1);
        break;
    }
    case 1: pinfo_ui::NoticeBox(1, "您的碎片没凑齐"); break;
    case 2: pinfo_ui::NoticeBox(1, "您的道具栏满了，请扩充"); break;
    default: pinfo_ui::NoticeBox(1, "数据库错误"); break;
    }
    // The own card again, with the pieces as they now are.
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    // Sent after each outcome, refusals included, because the puzzle was cleared when the request
    // went out.
    CMsg again(kMsgRecord);
    again << (own ? own->m_name : "");
    Send(again, 1);
}
