#pragma once
// The television of the player's 3D house: the saved replays and the screenshots in two tabs,
// ten rows a page. A replay is played (or recorded to video) by its owner: the dialog writes
// the chosen name into the options, raises its replay-chosen flag and closes. Screenshots are
// shown in the dialog; files of both tabs are deleted without a question. Local files only:
// the dialog sends nothing and takes no server message.
#include <cstdint>
#include <string>
#include <vector>

#include "dialog/DlgBase.h"
#include "dialog/house/HouseFiles.h"
#include "state/myhouse/MyHouseLinks.h"
#include "system/render/TextureMgr.h"

namespace Ctl2D {
class CCtlBase;
class CCtlLabel;
class CCtlReportList;
class ICtlInput;
} // namespace Ctl2D

using housefiles::TvFileEntry;

class CHouseTvDlg : public CDlgBase, public IHouseDialogRequests {
public:
    static constexpr const char* kLayout = "MyHouseDlg\\HouseTvDlg.xml";
    static constexpr int kPageRows = 10;
    static constexpr uint32_t kDateColour = 0xff7b0b42;
    static constexpr uint32_t kPageShadowColour = 0xfffff3f3;
    static constexpr int kCodeReplayPage = 10, kCodePhotoPage = 20;
    static constexpr const char* kModeRefused = "该模式不支持录像播放";
    static constexpr const char* kSongWithdrawn = "对不起，这首歌曲已经下架";

    CHouseTvDlg();
    ~CHouseTvDlg() override;

    void Create() override;
    void OnEscape() override { Close(); }

    void LoadReplayList();
    void LoadPhotoList();
    void FillRecordList(int code, Ctl2D::ICtlInput* sender, int value);
    void OnListSelect(Ctl2D::ICtlInput* sender, int value);
    void OnPlay(int code, Ctl2D::ICtlInput* sender, int value);
    void OnRecordVideo(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDelete(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPage(int code, Ctl2D::ICtlInput* sender, int value);

    // IHouseDialogRequests: the chosen replay's name once the dialog has closed with the flag.
    bool TakeReplayName(std::string* fileName) override;

    bool IsReplayChosen() const { return m_replayChosen != 0; }
    int32_t GetReplaySelection() const { return m_replaySel; }
    int32_t GetPhotoSelection() const { return m_photoSel; }
    int32_t GetCurrentPage() const { return m_curPage; }
    int32_t GetPageCount() const { return m_pageCount; }
    const std::vector<TvFileEntry>& GetReplays() const { return m_replays; }
    const std::vector<TvFileEntry>& GetPhotos() const { return m_photos; }
    uint32_t GetPhotoTexture() const { return m_photoPic.handle; }

    // The row texts of the two tabs.
    static std::string ReplayDateText(const TvFileEntry& entry);
    static std::string PhotoDateText(const TvFileEntry& entry);

private:
    bool ReplayTab() const;
    bool PhotoTab() const;
    void WritePageCounter();
    void InsertRow(const std::string& text);
    void ShowPage(const std::vector<TvFileEntry>& list, bool replays);
    void ShowPhoto(const TvFileEntry& entry);
    void ReleasePhoto();
    // The song of a replay among the songs offered now, by its play style.
    static bool SongOffered(uint32_t songId, uint8_t playStyle);
    static void Notice(const char* text);

    Ctl2D::CCtlBase* m_close = nullptr;
    Ctl2D::CCtlReportList* m_list = nullptr;
    Ctl2D::CCtlBase* m_delete = nullptr;
    Ctl2D::CCtlBase* m_movie = nullptr;
    Ctl2D::CCtlBase* m_play = nullptr;
    Ctl2D::CCtlBase* m_avi = nullptr;
    Ctl2D::CCtlBase* m_winPhoto = nullptr;
    Ctl2D::CCtlBase* m_photo = nullptr;
    Ctl2D::CCtlBase* m_labelPhoto = nullptr;
    Ctl2D::CCtlBase* m_pageLeft = nullptr;
    Ctl2D::CCtlBase* m_pageRight = nullptr;
    Ctl2D::CCtlLabel* m_lblPage = nullptr;

    std::vector<TvFileEntry> m_replays;
    uint8_t m_replayChosen = 0;
    int32_t m_replaySel = -1;
    int32_t m_curPage = 1;
    int32_t m_pageCount = 1;
    std::vector<TvFileEntry> m_photos;
    int32_t m_photoSel = -1;
    STexRect m_photoPic{};
    std::string m_chosenName;
};
