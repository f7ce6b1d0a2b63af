#pragma once
// Game state 18: a saved replay of the normal play style (or of the plimo style) played again
// from the house TV. This part reads the file (StateReplayFile.cpp) and builds what playback
// needs from it (StateReplayScene.cpp): chart header, dance sequences, hand-trail textures, the
// stage, the recorder filled with the file's events, and the cameras.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "note/chart/SongRecord.h"
#include "state/StateBase.h"
#include "state/replay/ReplayFileReader.h"

class CCamera;
class CDanceSeq;
class CReplayRecorder;
class CStageScene;

class CStateReplay : public IState {
public:
    static constexpr int kSeats = 6;
    static constexpr int kRounds = 5;
    static constexpr int kFixedCameras = 6;
    static constexpr int kTrailTextures = 7;
    static constexpr uint16_t kMsgPlimoCharts = 2069;

    CStateReplay();
    ~CStateReplay() override;

    void Initialize() override;
    void UnloadPicFolders() override;
    void MainStep() override {}
    void Render() override {}
    void RenderOverlay() override {}

    // Reads "record\" + the file name into the replay data: 0 read, 1 the file cannot be opened
    // (or the name is not a bare file name), 3 a tag outside the thirteen versions.
    int ReadReplayFile(const char* fileName);
    // Builds everything playback needs from the data read; the loading stage becomes 1.
    void LoadReplayScene();
    // Folder in front of "record\" (the working folder; tests choose their own).
    void SetBaseFolder(const std::string& folder) { m_baseFolder = folder; }

    // ---- what was read and built (tests and the playback steps read them) --------------------
    const SReplayFileData& GetData() const { return m_data; }
    CReplayRecorder* GetRecorder() const { return m_pRecorder.get(); }
    bool HasChartHeader() const { return m_bChartHeader; }
    const SSongRecord& GetChartHeader() const { return m_chartHeader; }
    int GetRoundPairs() const { return m_nRoundPairs; }
    CDanceSeq* GetDanceSeq() const { return m_pDanceSeq.get(); }
    CDanceSeq* GetRoundSeq(int round) const;
    CDanceSeq* GetMonsterSeq() const { return m_pMonsterSeq.get(); }
    CDanceSeq* GetPetSeq(int seat) const;
    CStageScene* GetStageScene() const { return m_pStageScene.get(); }
    CCamera* GetFixedCamera(int index) const;
    bool IsCostumeReplay() const { return m_bCostumeReplay; }
    const std::string& GetCostumeName() const { return m_costumeName; }
    uint32_t GetStepUnitMs() const { return m_nStepUnitMs; }
    uint32_t GetFirstStepDelayMs() const { return m_nFirstStepDelayMs; }
    int GetPkSeat(int side) const { return side == 0 || side == 1 ? m_nPkSeat[side] : -1; }
    bool TrailsEnabled() const { return m_bTrailsEnabled; }
    int GetLoadingStage() const { return m_nLoadingStage; }
    int GetDancePhase() const { return m_nDancePhase; }

private:
    // LoadReplayScene's steps (StateReplayScene.cpp).
    const SSongRecord* FindSongRecord(int32_t songId) const;
    void CopyChartHeader();
    void LoadDanceSequences();
    void LoadRoundSequences();
    void LoadPetSequences();
    void LoadSongSequence();
    void LoadTrailTextures();
    void FillRecorder();
    void TakeStepTiming();
    void LoadCameras();
    void CreateFixedCameras();
    void SendPlimoChartRequest(const SReplayFileData& data) const;
    void ReleaseScene();

    std::string m_baseFolder;
    SReplayFileData m_data;
    std::unique_ptr<CReplayRecorder> m_pRecorder;

    SSongRecord m_chartHeader;
    bool m_bChartHeader = false;
    int m_nRoundPairs = 1;
    std::unique_ptr<CDanceSeq> m_pDanceSeq;
    std::unique_ptr<CDanceSeq> m_pRoundSeq[kRounds];
    std::unique_ptr<CDanceSeq> m_pMonsterSeq;
    std::unique_ptr<CDanceSeq> m_pPetSeq[kSeats];
    CDanceSeq* m_pFirstPetSeq = nullptr;
    uint32_t m_texLocus[kTrailTextures] = {};
    std::unique_ptr<CStageScene> m_pStageScene;
    std::unique_ptr<CCamera> m_pFixedCamera[kFixedCameras];
    bool m_bCostumeReplay = false;
    std::string m_costumeName;
    uint32_t m_nStepUnitMs = 0;
    uint32_t m_nFirstStepDelayMs = 0;
    int m_nPkSeat[2] = {-1, -1};
    bool m_bTrailsEnabled = false;
    int m_nLoadingStage = 0; // 0 nothing built, 1 built and waiting to start, 4 started
    int m_nDancePhase = 0;
};
