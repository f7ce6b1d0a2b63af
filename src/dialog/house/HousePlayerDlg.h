#pragma once
// The record player of the player's 3D house: the game's songs four to a page under five tabs
// (all, new, favourites, hot, recommended); a song plays looped while the house's background
// music pauses, and a stop (or closing the dialog) gives the music back. The favourites come
// from the server (3019 asked, 3020 answered); 2070 opens an enciphered song.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialog/DlgBase.h"
#include "system/render/TextureMgr.h"

class CMsg;
class CMusicHandle;
struct SSongRecord;

namespace Ctl2D {
class CCtlBase;
class CCtlLabel;
class ICtlInput;
} // namespace Ctl2D

class CHousePlayerDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "MyHouseDlg\\HousePlayerDlg.xml";
    static constexpr const char* kIconFolder = "Music\\IconsS\\";
    static constexpr const char* kMusicFolder = "music\\";
    static constexpr uint16_t kMsgAskFavorites = 3019, kMsgFavorites = 3020, kMsgSongKey = 2070;
    static constexpr int32_t kFavoriteOffset = 16777215;
    static constexpr int kRows = 4;
    static constexpr uint32_t kPageShadowColour = 0xfffff3f3;
    // The name buffer: a file name of at most 31 characters once its ending is ".ogg".
    static constexpr size_t kNameBuffer = 32;
    static constexpr size_t kKeyBytes = 8, kHeadBytes = 512;

    enum ETab { TAB_ALL, TAB_RECENT, TAB_FAVORITE, TAB_HOT, TAB_RECOMMEND, TAB_COUNT };

    struct SPageState {
        int32_t count = 0;
        int32_t start = 0;
        int32_t pages = 0;
        int32_t page = 0;
    };

    CHousePlayerDlg();
    ~CHousePlayerDlg() override;

    void Create() override;
    void OnNetMsg(CMsg* msg) override;
    void OnEscape() override { Close(); }

    void OnPageUp(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPageDown(int code, Ctl2D::ICtlInput* sender, int value);
    void OnTab(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPlay(int code, Ctl2D::ICtlInput* sender, int value);
    void OnStop(int code, Ctl2D::ICtlInput* sender, int value);
    void OnFavoritesAck(CMsg* msg);
    void OnSongKeyAck(CMsg* msg);
    void ClearRows();
    void FillPage();

    int GetTab() const { return m_tab; }
    const SPageState& GetPageState(int tab) const { return m_pages[tab]; }
    const std::vector<int32_t>& GetFavoriteIds() const { return m_favorites; }
    bool IsPlaying() const { return m_playing != 0; }
    int32_t GetPlayingIndex() const { return m_playingIndex; }
    int32_t GetSelectedSongId() const { return m_selectedSongId; }
    CMusicHandle* GetMusicHandle() const { return m_music.get(); }
    // The path the last play started ("" when the name did not fit the buffer).
    const std::string& GetPlayedPath() const { return m_playedPath; }

    // The page rules: pages of n items (an empty list has one), rows shown on a page.
    static int32_t PagesOf(int32_t count);
    static int32_t RowsShown(const SPageState& state);

private:
    // The song of the checked tab's entry `index` (null when it has none).
    const SSongRecord* SongAt(int32_t index) const;
    int32_t ListSize(int tab) const;
    void WritePageText();
    // The playable path of the selected song, "" (logged) when there is none or it does not fit.
    std::string SongPath();
    void Row(int row, const SSongRecord& song, int32_t index);

    Ctl2D::CCtlBase* m_close = nullptr;
    Ctl2D::CCtlBase* m_pageUp = nullptr;
    Ctl2D::CCtlBase* m_pageDown = nullptr;
    Ctl2D::CCtlBase* m_currentPage = nullptr;
    Ctl2D::CCtlBase* m_totalPage = nullptr;
    Ctl2D::CCtlBase* m_tabs[TAB_COUNT] = {};
    Ctl2D::CCtlLabel* m_lblPage = nullptr;
    struct SRowCtls {
        Ctl2D::CCtlBase* frame = nullptr;
        Ctl2D::CCtlBase* name = nullptr;
        Ctl2D::CCtlBase* level = nullptr;
        Ctl2D::CCtlBase* artist = nullptr;
        Ctl2D::CCtlBase* maker = nullptr;
        Ctl2D::CCtlBase* notes = nullptr;
        Ctl2D::CCtlBase* speed = nullptr;
        Ctl2D::CCtlBase* picture = nullptr;
        Ctl2D::CCtlBase* play = nullptr;
        Ctl2D::CCtlBase* stop = nullptr;
        Ctl2D::CCtlBase* marks[3] = {}; // new, hot, recommend
    } m_rows[kRows];

    SPageState m_pages[TAB_COUNT];
    int m_tab = TAB_ALL;
    // What the number labels CurrentPage and TotalPage hold.
    int32_t m_shownPage = 1, m_shownTotal = 1;
    std::vector<int32_t> m_favorites;
    char m_name[kNameBuffer] = {};
    uint8_t m_playing = 0;
    int32_t m_playingIndex = -1;
    std::unique_ptr<CMusicHandle> m_music;
    STexRect m_rowPics[kRows] = {};
    int32_t m_selectedSongId = 0;
    std::string m_playedPath;
};
