#pragma once
// The song selection of a room of the second play style: the same layout as the normal dialog,
// but its songs are the second play style's records, listed by tempo band (below 110 BPM,
// 110 to 140, above 140) in place of a difficulty; the random tab offers tempo bands; the mode
// list holds the nine modes of the play style. Favourites do not exist here.
#include <cstdint>
#include <string>
#include <vector>

#include "dialog/songsel/MusicSelDlg.h"

struct SMatchSongRecord;

class CMusicSelDlg_VZ : public CMusicSelDlg {
public:
    static constexpr const char* kModeFrames = "RoomDlg\\label_vz.an";
    static constexpr int kModeRows = 9;
    // The mode list rows: text, mode byte (the picture frame is the row).
    struct SModeRow {
        const char* text;
        uint8_t mode;
    };
    static constexpr SModeRow kModes[kModeRows] = {
        {"普通单人", 0},     {"自由模式", 1},      {"同步模式4K", 2}, {"同步模式8K", 3}, {"Crazy11模式4K", 5},
        {"Crazy11模式8K", 6}, {"伙伴普通", 7}, {"伙伴高级", 8},   {"家族徽章战", 9},
    };
    // The list moves up by this much to hold its nine rows.
    static constexpr float kModeListRise = 158.4f;
    // Random tempo rows: the five tempo lists and "all".
    static constexpr int kRandomRows = 6;
    static constexpr const char* kRandomTexts[kRandomRows] = {"随机BPM<100",     "随机BPM100-120", "随机BPM120-140",
                                                              "随机BPM140-160",  "随机BPM>=160",   "随机BPM全部"};
    // Record fields: artist, title and music file (400-byte texts), length in seconds.
    static constexpr size_t kArtistAt = 8, kTitleAt = 408, kFileAt = 808, kTextBytes = 400, kLengthAt = 1660;

    CMusicSelDlg_VZ();
    ~CMusicSelDlg_VZ() override;

    void Create() override;
    void Update() override;
    void OnNetMsg(CMsg* msg) override;

    void FillPage(uint8_t band, int32_t pageStart) override;
    void ShowSong(int32_t position) override;
    void OnOk(int code, Ctl2D::ICtlInput* sender, int value) override;
    void OnPrevPage(int code, Ctl2D::ICtlInput* sender, int value) override;
    void OnNextPage(int code, Ctl2D::ICtlInput* sender, int value) override;
    void OnTab(int code, Ctl2D::ICtlInput* sender, int value) override;
    void OnSongClick(int code, Ctl2D::ICtlInput* sender, int value) override;
    // The band buttons take the difficulty's place.
    void OnDifficulty(int code, Ctl2D::ICtlInput* sender, int value) override { OnBand(code, sender, value); }
    void OnPlayMode(int code, Ctl2D::ICtlInput* sender, int value) override { OnVZMode(code, sender, value); }
    void OnSongRightClick(Ctl2D::ICtlInput*, int) override {}
    void OnAddFavourite(int, Ctl2D::ICtlInput*, int) override {}
    void OnDeleteFavourite(int, Ctl2D::ICtlInput*, int) override {}
    void OnAddFavouriteAck(CMsg*) override {}
    void OnDeleteFavouriteAck(CMsg*) override {}
    // A favourites list only refills the page.
    void OnFavouriteList(CMsg*) override { Refresh(); }
    void UpdatePageText() override;
    std::vector<STexRect> GetPlayModeFrame() override;
    void OnPlayModePick(Ctl2D::ICtlInput* sender, int row) override { OnVZModePick(sender, row); }
    void OnSearchEnter(Ctl2D::ICtlInput* sender, int value) override;

    void OnBand(int code, Ctl2D::ICtlInput* sender, int value);
    void OnVZMode(int code, Ctl2D::ICtlInput* sender, int value);
    void OnVZModePick(Ctl2D::ICtlInput* sender, int row);
    void Refresh();

    // The records of `list` whose title holds the keyword, compared as the normal search does.
    static std::vector<SMatchSongRecord*> SearchVZ(const std::string& keyword, const std::vector<SMatchSongRecord*>& list);
    // The tempo band of a tempo: 0 below 110 BPM, 1 to 140, 2 above.
    static uint8_t TempoBand(float bpm);
    // The list row of a mode byte (4 counts as 3); -1 for a byte no row holds.
    static int ModeRow(uint8_t mode);

    // Inspection.
    uint8_t GetVZMode() const { return m_vzMode; }
    int32_t GetListSize() const { return m_listSize; }
    const std::vector<SMatchSongRecord*>& GetVZResults() const { return m_vzResults; }
    // The list a tab shows for the current band (null on the random tab).
    const std::vector<SMatchSongRecord*>* VZList(int32_t tab) const;

protected:
    uint8_t PlayStyle() const override { return 1; }

private:
    void FillVZRows(const std::vector<SMatchSongRecord*>& list, int32_t pageStart);
    void FillRandomTempoRows();
    void ShowMode();
    void LeaveSearchTab();

    Ctl2D::CCtlBase* m_bands[3] = {};
    uint8_t m_vzMode = 0;
    int32_t m_listSize = 0;
    std::vector<SMatchSongRecord*> m_vzResults;
    std::string m_vzKeyword;
};
