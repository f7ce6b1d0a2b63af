#pragma once
// The song selection of a plimo room: the normal dialog over the plimo songs and their
// favourites, with the plimo difficulty buttons, one mode row and only the "all", random and
// search tabs.
#include <cstdint>
#include <vector>

#include "dialog/songsel/MusicSelDlg.h"

class CMusicSelDlg_Pli : public CMusicSelDlg {
public:
    static constexpr const char* kModeFrames = "RoomDlg\\label_pli.an";
    static constexpr const char* kModeText = "Ozmir模式";
    static constexpr int kModeRows = 1;
    // The mode list sinks by this much from where the layout put it.
    static constexpr float kModeListDrop = 41.0f;
    // Session plimo modes below this show their frame.
    static constexpr uint8_t kModeLimit = 5;

    CMusicSelDlg_Pli() = default;
    ~CMusicSelDlg_Pli() override;

    void Create() override;
    void OnPlayMode(int code, Ctl2D::ICtlInput* sender, int value) override;
    void OnPlayModePick(Ctl2D::ICtlInput* sender, int row) override;
    void OnSongRightClick(Ctl2D::ICtlInput* sender, int value) override;
    void OnFavouriteList(CMsg* msg) override;
    void OnSearchEnter(Ctl2D::ICtlInput* sender, int value) override;

    const std::vector<SSongRecord*>* TabList(int32_t tab) const override;
    const std::vector<SSongRecord*>* AllList() const override;

    uint8_t GetPlimoMode() const { return m_plimoMode; }

protected:
    uint8_t PlayStyle() const override { return 2; }
    SSongFolders SongFolders() const override
    {
        return {"plimomusic\\Iconb\\", "plimomusic\\Labels\\", "music\\exper\\plimo\\"};
    }
    const std::vector<SSongRecord*>* RandomBandList(int& level) const override;
    void PlayModeBytes(uint8_t& kind, uint8_t& mode) const override;
    // Key style 6 draws from the plimo songs.
    uint8_t RandomPickKeyStyle() const override { return 6; }

private:
    void ShowMode();

    uint8_t m_plimoMode = 0;
};
