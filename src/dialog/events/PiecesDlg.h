#pragma once
// The jigsaw event's window. The player earns fragments by doing the day's small tasks, sees the
// fragments owned drawn over each greyed jigsaw picture, trades a finished jigsaw for a mailed
// prize plus one point (points open titles), and melts five copies of one fragment into an element
// or a new fragment. Nothing is kept here: the server holds it all, so each opening asks again.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

#include "dialog/NetDlgBase.h"
#include "dialog/events/PiecesData.h"

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CPiecesDlg : public CNetDlgBase {
public:
    static constexpr const char* kLayout = "PiecesDlg\\PiecesDlg.xml";
    static constexpr const char* kFolder = "PiecesDlg\\";
    static constexpr uint16_t kMsgPieces = 62001, kMsgPiecesAck = 62002, kMsgTask = 62003, kMsgTaskAck = 62004;
    static constexpr uint16_t kMsgAccept = 62005, kMsgAcceptAck = 62006, kMsgSubmit = 62007, kMsgSubmitAck = 62008;
    static constexpr uint16_t kMsgAbandon = 62009, kMsgAbandonAck = 62010, kMsgChange = 62011, kMsgChangeAck = 62012;
    static constexpr uint16_t kMsgMaterial = 62015, kMsgMaterialAck = 62016, kMsgCosts = 62017, kMsgCostsAck = 62018;
    static constexpr uint16_t kMsgTransform = 62019, kMsgTransformAck = 62020, kMsgExchange = 62021,
                              kMsgExchangeAck = 62022;
    static constexpr uint16_t kMsgTitle = 4092, kMsgTitleAck = 4093, kMsgOwnRecord = 2000, kMsgOwnRecordAck = 2001;
    static constexpr int32_t kTitleTable = 100054;
    static constexpr uint32_t kRandomTarget = 255;
    static constexpr uint32_t kPurple = 0xFF9227FFu, kCurrentGold = 0xFFFFC600u, kAboveFreeColour = 0xFFFFCD06u;
    static constexpr int kFreeTasks = 5, kDayTasks = 10, kPrices = 6;
    static constexpr const char* kNoMoney = "余额不足！";

    CPiecesDlg();
    ~CPiecesDlg() override;

    void InitNet() override { RegisterHandlers(); }
    void CreateControls() override;

    uint32_t GetSelectedKey() const { return m_selectedKey; }
    uint32_t GetCurrentPuzzle() const { return m_currentPuzzle; }
    uint32_t GetTransformTarget() const { return m_transformTarget; }
    const std::vector<pieces::PuzzleInfo>& GetPuzzles() const { return m_puzzles; }
    const std::vector<int32_t>& GetPrices() const { return m_prices; }
    const pieces::TaskMap& GetTasks() const { return m_tasks; }
    const std::map<uint32_t, int32_t>& GetCounts() const { return m_counts; }
    const std::map<uint32_t, uint32_t>& GetPieceIds() const { return m_pieceIds; }
    // The archive look-up of BuildPuzzles (CArcFile::FindEntry unless a test sets another).
    void SetEntryFinder(pieces::EntryFinder find) { m_find = std::move(find); }

private:
    void RegisterHandlers();
    void Send(uint16_t id, std::initializer_list<uint32_t> fields = {});

    void OnPieceCountsAck(CMsg* msg);
    void OnTaskInfoAck(CMsg* msg);
    void OnAcceptTaskAck(CMsg* msg);
    void OnSubmitTaskAck(CMsg* msg);
    void OnAbandonTaskAck(CMsg* msg);
    void OnChangeTaskAck(CMsg* msg);
    void OnTransformMaterialAck(CMsg* msg);
    void OnTransformCostsAck(CMsg* msg);
    void OnTransformPieceAck(CMsg* msg);
    void OnExchangePuzzleAck(CMsg* msg);
    void OnUserInfo(CMsg* msg);

    void FillTaskList(CMsg* msg, bool withCount);
    void ReadPieceCounts(CMsg* msg);
    void ShowPuzzle();
    void ShowPuzzleStrip(uint32_t start);
    void ShowTransformTarget();
    void ShowCount(int32_t count);
    void ShowAwardBox(uint32_t puzzle, uint32_t piece);
    const pieces::PuzzleInfo* Current() const;
    int32_t AcceptedToday() const;
    uint32_t SelectedServerId() const;

    void HideRankList(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAcceptClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnAbandonClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnChangeClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnSubmitClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPuzzleClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPieceClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTitleClick(Ctl2D::ICtlInput* sender, int index);
    void OnRankButtonClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPuzzleFirstClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPuzzleLastClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTransformMaterialClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTransformPieceClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnExchangeClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTransformPreClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTransformNextClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTransformClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTransformCancelClick(int code, Ctl2D::ICtlInput* sender, int value);

    uint32_t m_selectedKey = 1;
    uint32_t m_currentPuzzle = 1;
    uint32_t m_transformTarget = 0;
    std::vector<pieces::PuzzleInfo> m_puzzles;
    std::vector<int32_t> m_prices;
    pieces::TaskMap m_tasks;
    std::map<uint32_t, int32_t> m_counts;
    std::map<uint32_t, uint32_t> m_pieceIds;
    // The pieces of the last task shown (NumObtain).
    int32_t m_award = 0;
    pieces::EntryFinder m_find;
    // Cleared by the destructor: question answers that come after the dialog has gone do nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
