/*
 * Joins two halves of one dialog: choosing an activity, and exchanging counters for one of its
 * prizes. Both work on the same selection, an activity index and a prize index into the table,
 * which the lookups check before they return an entry. Handlers for controls and messages are
 * public, while the helpers that draw and look up stay private.
 */
#pragma once
// The activities dialog: the events of the activity prize table (ActDlgLinks) with their dates,
// daily hours and level limits, the player's finished-game counters (2091), and the exchange of
// counters for a prize (2094, answered by 2095 and 2123). Messages that reach it before its
// layout exists are kept and replayed one a frame once it is built.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "data/items/BagItem.h"
#include "dialog/lobby/LobbyRoomDlgBase.h"
#include "net/Msg.h"

// Pointers to these are enough here, so the table's header is needed only by the source files.
struct SActivityEntry;
struct SActPrizeEntry;

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CActDlg : public CLobbyRoomDlgBase {
public:
    static constexpr const char* kLayout = "ActDlg\\ActDlg.xml";
    // Sent on creation and again when the player confirms a granted prize.
    static constexpr uint16_t kMsgBagRequest = 7017;
    static constexpr uint16_t kMsgBagList = 7018;
    // Sent on creation and after each exchange answer with a readable result, refused or not.
    static constexpr uint16_t kMsgProgressRequest = 2090;
    static constexpr uint16_t kMsgProgress = 2091;
    static constexpr uint16_t kMsgHuntCount = 2093;
    static constexpr uint16_t kMsgExchange = 2094;
    static constexpr uint16_t kMsgExchangeAnswer = 2095;
    static constexpr uint16_t kMsgPrizeFlags = 2121;
    static constexpr uint16_t kMsgPrizeGranted = 2123;
    static constexpr int kSoundGranted = 256;
    static constexpr int kChoiceButtons = 4;
    // Rows the exchange list shows at most; it is also the length of the caption array, so the two
    // must grow together.
    static constexpr int kPrizeRows = 3;
    // Letter items have consecutive ids, 300000 to 300025 for the 26 letters.
    static constexpr int32_t kFirstLetter = 300000;
    static constexpr int kLetters = 26;
    static constexpr size_t kPrizeNameField = 64;

    CActDlg();

    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;

    // Choosing an activity.
    void OnActSelect(int code, Ctl2D::ICtlInput* sender, int value);
    void SelectPage(int page);
    void OnBtnAct1(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnAct2(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnActOnline(int code, Ctl2D::ICtlInput* sender, int value);
    void OnWheelScroll(Ctl2D::ICtlInput* source, int x, int y);
    void OnActProgress(CMsg* msg);

    // The exchange window.
    void OnRedeem(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPrizeRow(Ctl2D::ICtlInput* sender, int row);
    void OnPrevPrize(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNextPrize(int code, Ctl2D::ICtlInput* sender, int value);
    void OnConfirmExchange(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCancelExchange(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCloseExchange(int code, Ctl2D::ICtlInput* sender, int value);
    void OnExchangeAnswer(CMsg* msg);
    void OnPrizeGranted(CMsg* msg);
    void OnConfirmGranted(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBagList(CMsg* msg);
    void OnCloseDialog(int code, Ctl2D::ICtlInput* sender, int value);

    int GetActivity() const { return m_activity; }
    int GetPrizeIndex() const { return m_prizeIndex; }
    int GetPrizeKind() const { return m_prizeKind; }
    int GetResultCode() const { return m_resultCode; }
    bool IsPrizeGranted() const { return m_prizeGranted != 0; }
    const std::string& GetPrizeName() const { return m_prizeName; }
    int32_t GetPrizeItem() const { return m_prizeItem; }
    // The item the prize view shows last (0 none).
    int32_t GetPreviewItem() const { return m_previewItem; }
    // The raw stored value, still packed in the case of key 0.
    int32_t GetCounter(int key) const;
    size_t GetQueuedCount() const { return m_queue.size(); }
    const std::vector<CBagItem>& GetLetterItems() const { return m_letterItems; }
    // Letters count from 0; an index outside 0 to 25 gives 0 and does not touch the array.
    int32_t GetLetterCount(int letter) const { return letter >= 0 && letter < kLetters ? m_letterCounts[letter] : 0; }

private:
    void Route(CMsg* msg);
    void BindControls();
    void InitialStates();
    void ShowActivity(int activity);
    void ShowActivityInfo(int activity);
    void ShowProgressLabels(int activity);
    void ShowPrize(int index);
    // After paging: the prize's preview, number and row.
    void OnPrizePaged();
    void Preview(Ctl2D::CCtlBase* view, int32_t item);
    void RecomputePrizeKind();
    const SActivityEntry* Activity(int activity) const;
    const SActPrizeEntry* Prize(int activity, int index) const;
    bool IsMale() const;

    // 0 and 1 are the tabs that can exchange, 2 is set by BtnActOnline.
    int32_t m_activity = 0;
    // The activity named in the exchange request, set by ShowActivity together with m_activity.
    int32_t m_requestActivity = 0;
    // Counts from 0 within the activity's prizes; opening or closing the exchange window sets it
    // back to 0, cancelling keeps it.
    int32_t m_prizeIndex = 0;
    int32_t m_prizeKind = 0;
    // The second number of a refused 2123, not its result; a granted prize leaves it unchanged.
    int32_t m_resultCode = 0;
    // Follows the last readable 2123, and confirming the prize does not clear it.
    uint8_t m_prizeGranted = 0;
    std::string m_prizeName;
    // Item of the prize just granted, 0 again once confirmed.
    int32_t m_prizeItem = 0;
    int32_t m_previewItem = 0;
    std::map<int32_t, int32_t> m_counters;
    std::deque<CMsg> m_queue;
    // Copies of the bag's letter records in message order, replaced by each bag list with a
    // readable head.
    std::vector<CBagItem> m_letterItems;
    int32_t m_letterCounts[kLetters] = {};
};
