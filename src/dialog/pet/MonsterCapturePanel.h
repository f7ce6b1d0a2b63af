#pragma once
// The monster capture panel of the player information dialog: the own hunting points against the
// next achievement, and the hunting game's monsters four to a page, each with its model, its
// taming progress as two rows of six lights, its number and a tame button. A monster the player
// owns no pet of is named first; taming one already owned adds carry time. The list, the titles
// and the requests are the monster catalogue's (MonsterCatalogueLinks).
#include <cstdint>
#include <memory>
#include <string>

#include "dialog/playerinfo/PlayerInformationDlg.h"

class CPetInfo;
struct SMonsterEntry;

// The taming lights a monster shows: step = needed / 6, lit = progress / step rounded up, at
// least 1 and at most 6; below 6 needed all six are lit.
int TameLightCount(int32_t progress, int32_t needed);
// How many 11-unit steps the hunting points move left of their layout places: 5 - the number of
// decimal digits of the points (counting at most six).
int HuntPointsShift(int32_t points);

class CMonsterCapturePanel : public CPanelBase {
public:
    static constexpr int kCells = 4, kFrames = 3, kLights = 6;
    static constexpr uint16_t kMsgOwnRecord = 2001, kMsgTameAck = 12308, kMsgListChanged = 12310;
    static constexpr int32_t kRecordTarget = 99999;
    static constexpr const char* kUnknownPicture = "ec_mob_unknown.an";
    static constexpr const char* kPictureFolder = "PlayerInformationDlg\\";

    CMonsterCapturePanel();
    ~CMonsterCapturePanel() override;

    // The panel's slots: Create is Init.
    void Create() override { Init(); }
    void Update() override {}
    void Hook3() override {}
    void OnNetMsg(CMsg* msg) override;
    void Show() override;
    void Hide() override;

    void Init();
    void FillPage(const int& start);
    void ShowHuntPoints(int32_t current, int32_t target);
    void ShowTameLights(int row, uint16_t points, uint16_t needed);
    void ShowMonsterModel(int row, const SMonsterEntry* entry);

    void OnCloseClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPageClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCellClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnNameClick(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTameConfirm(int answer);

    int GetPageStart() const { return m_start; }
    int GetSelectedCell() const { return m_selected; }
    uint8_t GetNewFlag(int cell) const { return cell >= 0 && cell < kCells ? m_newFlags[cell] : 0; }

private:
    void ClearCell(int row);
    void ShowFrame(int row, int frame);
    void SetRowNumber(int row, int32_t number);
    void ShowOwnPoints(int32_t target);

    Ctl2D::CCtlBase* m_window = nullptr;
    Ctl2D::CCtlBase* m_close = nullptr;
    Ctl2D::CCtlBase* m_nextPage = nullptr;
    Ctl2D::CCtlBase* m_prevPage = nullptr;
    Ctl2D::CCtlBase* m_tips = nullptr;
    Ctl2D::CCtlBase* m_current = nullptr;
    Ctl2D::CCtlBase* m_max = nullptr;
    Ctl2D::CCtlBase* m_slash = nullptr;
    Ctl2D::CCtlBase* m_nameWindow = nullptr;
    Ctl2D::CCtlBase* m_nameEdit = nullptr;
    Ctl2D::CCtlBase* m_nameOk = nullptr;
    Ctl2D::CCtlBase* m_nameCancel = nullptr;
    // The layout places of the points' labels, which the points' digits move from.
    float m_currentX = 0, m_slashX = 0, m_maxX = 0;
    Ctl2D::CCtlBase* m_buttons[kCells] = {};
    // The record each cell's model was built from: the model refers to it while shown.
    std::unique_ptr<CPetInfo> m_looks[kCells];
    int m_start = 0;
    int m_selected = 0;
    uint8_t m_newFlags[kCells] = {};
};
