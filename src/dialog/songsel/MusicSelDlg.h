#pragma once
// The song selection dialog of a room's host: the song (from the lists of the key style by
// tab, from a keyword search, or as a random level band), its difficulty, the play mode, the
// dancers' formation, the open onlooker seats and the scene; OK sends them all at once. The
// dialog reads the room's settings from the room session when it is made and writes them back
// on confirmation. The variants of the other play styles derive from it and replace single
// operations: every control handler calls a virtual member.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialog/DlgBase.h"
#include "system/render/TextureMgr.h"

class CMusicHandle;
struct SSongRecord;

namespace Ctl2D {
class CCtlBase;
class CEftCircumgyrate;
class ICtlInput;
} // namespace Ctl2D

class CMusicSelDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "RoomDlg\\MusicSelDlg.xml";
    static constexpr const char* kPopLayout = "RoomDlg\\MusicPop.xml";
    static constexpr int kRows = 12;
    static constexpr int kTabs = 7;
    static constexpr int kSearchTab = 8;
    static constexpr int kRandomTab = 1;
    static constexpr int kFavouritesTab = 2;
    // The play-mode list rises by this much per row beyond its first.
    static constexpr float kListRowStep = 21.3f;
    // Song ids travel with this added.
    static constexpr int32_t kSongOffset = 0xFFFFFF;
    // The preview starts once the shown song has stayed this long.
    static constexpr uint32_t kPreviewDelayMs = 1000;
    static constexpr uint32_t kDiskTurnMs = 5000;
    // The preview path's buffer in wide characters (its terminator included).
    static constexpr size_t kPreviewChars = 60;
    // Longest keyword and title the search compares, in bytes.
    static constexpr size_t kKeywordLimit = 47;
    static constexpr size_t kTitleLimit = 99;
    // The record's title field.
    static constexpr size_t kTitleOffset = 564, kTitleBytes = 64;
    static constexpr uint32_t kRowColour = 0xFFC94BB3u;
    static constexpr uint32_t kHintColour = 0xFF800080u;
    static constexpr const char* kSearchHint = "输入关键字并回车";

    enum EFavourites { FAV_NORMAL, FAV_MOVEUP, FAV_DRUM, FAV_SIXKEY, FAV_PLIMO, FAV_NEWLEAN, FAV_COUNT };

    static constexpr uint16_t kMsgFavouriteAdd = 3015, kMsgFavouriteAddAck = 3016;
    static constexpr uint16_t kMsgFavouriteDel = 3017, kMsgFavouriteDelAck = 3018;
    static constexpr uint16_t kMsgFavouritesAsk = 3019, kMsgFavourites = 3020;
    static constexpr uint16_t kMsgFormation = 3025, kMsgLookers = 3027;
    static constexpr uint16_t kMsgSongPick = 4000, kMsgScene = 4002, kMsgMode = 4006;

    CMusicSelDlg();
    ~CMusicSelDlg() override;

    // ---- the dialog base's operations ----
    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;
    // Escape in the room: as the close button.
    void OnEscape() override { Cancel(); }

    // ---- the dialog's own operations, in their table's order ----
    virtual void Cancel();
    virtual void FillPage(uint8_t difficulty, int32_t pageStart);
    virtual void ShowSong(int32_t position);
    virtual void Release();
    virtual void OnDiskClick(int code, Ctl2D::ICtlInput* sender, int value);
    virtual void OnOk(int code, Ctl2D::ICtlInput* sender, int value);
    virtual void OnClose(int code, Ctl2D::ICtlInput* sender, int value);
    virtual void OnPrevPage(int code, Ctl2D::ICtlInput* sender, int value);
    virtual void OnNextPage(int code, Ctl2D::ICtlInput* sender, int value);
    virtual void OnTab(int code, Ctl2D::ICtlInput* sender, int value);
    virtual void OnSongClick(int code, Ctl2D::ICtlInput* sender, int value);
    virtual void OnWheel(Ctl2D::ICtlInput* sender, int steps);
    virtual void OnDifficulty(int code, Ctl2D::ICtlInput* sender, int value);
    virtual void OnFormation(int code, Ctl2D::ICtlInput* sender, int value);
    virtual void OnPlayMode(int code, Ctl2D::ICtlInput* sender, int value);
    virtual void OnScene(int code, Ctl2D::ICtlInput* sender, int value);
    virtual void OnLookers(int code, Ctl2D::ICtlInput* sender, int value);
    virtual void OnSongRightClick(Ctl2D::ICtlInput* sender, int value);
    virtual void OnAddFavourite(int code, Ctl2D::ICtlInput* sender, int value);
    virtual void OnDeleteFavourite(int code, Ctl2D::ICtlInput* sender, int value);
    virtual void OnAddFavouriteAck(CMsg* msg);
    virtual void OnDeleteFavouriteAck(CMsg* msg);
    virtual void OnFavouriteList(CMsg* msg);
    virtual void UpdatePageText();
    virtual std::vector<STexRect> GetPlayModeFrame();
    virtual void OnPlayModePick(Ctl2D::ICtlInput* sender, int row);
    virtual void OnFormationPick(Ctl2D::ICtlInput* sender, int row);
    virtual void OnLookerPick(Ctl2D::ICtlInput* sender, int row);
    virtual void DisableRows();
    virtual void EnableRows();
    // Search box: Enter and click.
    virtual void OnSearchEnter(Ctl2D::ICtlInput* sender, int value);
    // The search box's keyword over the whole list, shown on the search tab from its first row.
    void RunSearch();
    virtual void OnSearchBoxClick(int code, Ctl2D::ICtlInput* sender, int value);

    // The records of `list` whose title holds the keyword (ASCII letters in either case; a
    // match starts on a character), in list order.
    static std::vector<SSongRecord*> SearchSongs(const std::string& keyword, const std::vector<SSongRecord*>& list);
    // The keyword as the search compares it: cut at kKeywordLimit bytes on a character
    // boundary, ASCII letters upper-cased.
    static std::string FoldKeyword(const std::string& keyword);
    // Whether a title field (`bytes` long, ended by a zero byte or by its end; compared up to
    // `titleLimit` bytes cut on a character boundary) holds the folded keyword.
    static bool TitleHolds(const char* title, size_t bytes, size_t titleLimit, const std::string& foldedKey);

    // Inspection (tests and tools).
    int32_t GetCurrentSong() const { return m_currentSong; }
    uint8_t GetDifficulty() const { return m_difficulty; }
    int32_t GetTab() const { return m_tab; }
    int32_t GetRow() const { return m_row; }
    int32_t GetPageStart() const { return m_pageStart; }
    uint8_t GetRandomBand() const { return m_randomBand; }
    uint8_t GetPlayModeIndex() const { return m_playModeIndex; }
    uint8_t GetGameMode() const { return m_gameMode; }
    uint8_t GetKeyStyle() const { return m_keyStyle; }
    uint8_t GetShowTime() const { return m_showTime; }
    int32_t GetLookers() const { return m_lookers; }
    int32_t GetFormation() const { return m_formation; }
    uint8_t GetRandomFormation() const { return m_randomFormation; }
    int32_t GetSceneId() const { return m_sceneId; }
    int32_t GetScenePosition() const { return m_scenePosition; }
    uint8_t GetRandomScene() const { return m_randomScene; }
    int32_t GetItemScenes() const { return m_itemScenes; }
    bool IsNoSong() const { return m_noSong != 0; }
    const std::vector<SSongRecord*>& GetFavourites(int list) const { return m_favourites[list]; }
    const std::vector<SSongRecord*>& GetResults() const { return m_results; }
    const std::string& GetPreviewPath() const { return m_previewPath; }
    int32_t GetSelectionTime() const { return m_selectionTime; }
    CMusicHandle* GetPreview() const { return m_preview.get(); }
    // The list a tab shows (null on the random tab). The plimo variant shows its own lists.
    virtual const std::vector<SSongRecord*>* TabList(int32_t tab) const;
    // The key style's list of every song (the "all" list).
    virtual const std::vector<SSongRecord*>* AllList() const;
    // Whether the room kind allows a difficulty 0..2.
    bool IsDifficultyAllowed(int difficulty) const;

protected:
    // The play style this dialog serves (0 the normal style; the variants their own).
    virtual uint8_t PlayStyle() const { return 0; }
    // Where the detail area's pictures and the preview come from.
    struct SSongFolders {
        const char* icons;   // the icon pictures' folder
        const char* labels;  // the label pictures' folder
        const char* preview; // the previews' folder
    };
    virtual SSongFolders SongFolders() const { return {"Music\\Icons\\", "Music\\Labels\\", "music\\exper\\"}; }
    // The list the random bands are offered from, and the difficulty its levels are read at.
    virtual const std::vector<SSongRecord*>* RandomBandList(int& level) const;
    // The first two bytes of the play-mode message 4006: the mode kind and the mode.
    virtual void PlayModeBytes(uint8_t& kind, uint8_t& mode) const;
    // The key style the random pick draws for (the plimo dialog draws plimo songs).
    virtual uint8_t RandomPickKeyStyle() const { return m_keyStyle; }

    // Rows and pages (MusicSelPages.cpp).
    void FillRows(const std::vector<SSongRecord*>& list, int32_t pageStart, int column);
    void FillRandomRows(uint8_t difficulty);
    void ClearRows();
    void CheckRow(int row);
    void CheckTab(int tab);
    void DifficultyFromButtons();
    int RowOf(Ctl2D::ICtlInput* sender) const;
    void SelectRow(int row, bool setBand);
    int32_t ListSize(int32_t tab) const;
    void StopPreview();
    void ResetDisk();
    void StartPreview();
    void ShowPictures(const char* icon, const char* label);
    void ToggleDropList(Ctl2D::CCtlBase* list);
    void AfterDropListHidden();

    // Settings (MusicSelSettings.cpp).
    void ApplyPlayMode();
    void ApplyFormationChoice();
    void ShowLookers();
    void ShowScene();
    void ShowSceneFromSession();
    void DrawRandomScene();
    void ApplyDifficultyRules();
    void SetUpSettingControls();
    void FillDropLists();
    void CountItemScenes();

    // Controls.
    Ctl2D::CCtlBase* m_ok = nullptr;
    Ctl2D::CCtlBase* m_easy = nullptr;
    Ctl2D::CCtlBase* m_normal = nullptr;
    Ctl2D::CCtlBase* m_hard = nullptr;
    Ctl2D::CCtlBase* m_moveUpEasy = nullptr;
    Ctl2D::CCtlBase* m_moveUpNormal = nullptr;
    Ctl2D::CCtlBase* m_pliButtons[3] = {};
    Ctl2D::CCtlBase* m_winNormal = nullptr;
    Ctl2D::CCtlBase* m_winMoveUp = nullptr;
    Ctl2D::CCtlBase* m_producer = nullptr;
    Ctl2D::CCtlBase* m_notes = nullptr;
    Ctl2D::CCtlBase* m_tempo = nullptr;
    Ctl2D::CCtlBase* m_totalPage = nullptr;
    Ctl2D::CCtlBase* m_currentPage = nullptr;
    Ctl2D::CCtlBase* m_pageText = nullptr;
    Ctl2D::CCtlBase* m_playModeLabel = nullptr;
    Ctl2D::CCtlBase* m_formationLabel = nullptr;
    Ctl2D::CCtlBase* m_playModeButton = nullptr;
    Ctl2D::CCtlBase* m_formationButton = nullptr;
    Ctl2D::CCtlBase* m_lookerButton = nullptr;
    Ctl2D::CCtlBase* m_playModeList = nullptr;
    Ctl2D::CCtlBase* m_formationList = nullptr;
    Ctl2D::CCtlBase* m_lookerList = nullptr;
    Ctl2D::CCtlBase* m_disk = nullptr;
    Ctl2D::CCtlBase* m_musicName = nullptr;
    Ctl2D::CCtlBase* m_tabs[kTabs] = {};
    Ctl2D::CCtlBase* m_rowCells[kRows] = {};
    Ctl2D::CCtlBase* m_rowLevels[kRows] = {};
    Ctl2D::CCtlBase* m_rowTimes[kRows] = {};
    Ctl2D::CCtlBase* m_rowMarks[kRows][4] = {};
    Ctl2D::CCtlBase* m_playModePrev = nullptr;
    Ctl2D::CCtlBase* m_formationPrev = nullptr;
    Ctl2D::CCtlBase* m_scenePicture = nullptr;
    Ctl2D::CCtlBase* m_sceneName = nullptr;
    Ctl2D::CCtlBase* m_scenePrev = nullptr;
    Ctl2D::CCtlBase* m_sceneNext = nullptr;
    Ctl2D::CCtlBase* m_lookerNumber = nullptr;
    Ctl2D::CCtlBase* m_lookerPrev = nullptr;
    Ctl2D::CCtlBase* m_lookerNext = nullptr;
    Ctl2D::CCtlBase* m_searchBox = nullptr;
    Ctl2D::CEftCircumgyrate* m_cirwin = nullptr;

    // The dialog's data.
    std::string m_previewPath;
    int32_t m_selectionTime = -1;
    std::unique_ptr<CMusicHandle> m_preview;
    int32_t m_currentSong = 0;
    uint8_t m_difficulty = 0;
    int32_t m_tab = 0;
    int32_t m_row = 0;
    uint8_t m_randomBand = 0;
    uint8_t m_noSong = 0;
    int32_t m_pageStart = 0;
    uint16_t m_roomKind = 0;
    int32_t m_sceneId = 0;
    uint8_t m_randomScene = 0;
    int32_t m_scenePosition = 0;
    int32_t m_lookers = 10;
    int32_t m_formation = 0;
    uint8_t m_randomFormation = 0;
    int32_t m_formationChoice = 0;
    uint8_t m_playModeIndex = 0;
    uint8_t m_gameMode = 0;
    uint8_t m_keyStyle = 0;
    uint8_t m_showTime = 0;
    uint8_t m_specialMode = 0;
    int32_t m_itemScenes = 0;
    STexRect m_iconFrame{};
    STexRect m_labelFrame{};
    std::vector<SSongRecord*> m_favourites[FAV_COUNT];
    std::vector<STexRect> m_playModeFrames;
    std::string m_keyword;
    std::vector<SSongRecord*> m_results;
    int32_t m_disabledRows = 0;
    // Which rows of the random tab hold a band (the per-frame rule enables only those).
    bool m_bandRowFilled[kRows] = {};
};
