#pragma once
// Developer state 31, the chart test: a load button and a play button over one note track, to
// try a chart without a room or a server. Load asks the chart chooser for a "*.gn" file under
// music/ and hands the chosen chart to the note engine; Play starts it. Keys are judged as in a
// room; the track draws the panel.
#include <functional>
#include <memory>
#include <string>

#include "state/StateBase.h"

class CNoteTrack;

class CStateNote : public IState {
public:
    static constexpr const char* kScreen = "QelGamePlay.xml";
    static constexpr const char* kLoadButton = "LoadButton";
    static constexpr const char* kPlayButton = "PlayButton";
    static constexpr const char* kChooserTitle = "Open Sound File";
    static constexpr size_t kMaxFolder = 259;
    static constexpr size_t kKeyBlockFileSize = 84;

    // Asks for a chart: the title, the folder it starts in and the pattern; returns the chosen
    // file's path, or an empty text when nothing was chosen.
    using Chooser = std::function<std::string(const char* title, const std::string& folder, const char* pattern)>;
    // The chooser of every chart test state (tests replace it; empty: the built-in chooser).
    static void SetChooser(Chooser chooser);
    // The built-in chooser: the "*.gn" files of the folder in name order, the next one each time.
    static std::string ChooseNextChart(const char* title, const std::string& folder, const char* pattern);

    CStateNote();
    ~CStateNote() override;

    void Initialize() override;
    void UnloadPicFolders() override {}
    void MainStep() override;
    void OnNetMsg(CMsg*) override {}
    void Render() override;
    void RenderOverlay() override {}

    // Click handlers of the two buttons.
    void OnLoad(int32_t, uintptr_t, uintptr_t);
    void OnPlay(int32_t, uintptr_t, uintptr_t);
    // Hands a chart file to the engine: a chart with its key block in front, or one with the
    // key block beside it in "<chart>.key". False (with a log entry) when neither loads.
    bool LoadChart(const std::string& path);

    CNoteTrack* GetTrack() const { return m_track.get(); }
    const std::string& GetFolder() const { return m_folder; }
    bool IsChartLoaded() const { return m_chartLoaded; }

private:
    std::unique_ptr<CNoteTrack> m_track;
    std::string m_folder; // the chosen chart's folder, kept (never made the current folder)
    bool m_chartLoaded = false;
};
