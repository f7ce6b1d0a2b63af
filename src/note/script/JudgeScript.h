#pragma once
// The judge script handle of a note engine or a second-style play mode: loads the server's
// rules script into its own script slot and asks it, by function name, for every judgement.
// A handle that is not loaded answers with the empty result (class 0, false, 0).
#include <cstdint>

class CJudgeScript {
public:
    // Number of 32-bit words of a second-style sequence record, and of its key words.
    static constexpr int kSequenceWords = 91;
    static constexpr int kSequenceKeys = 22;

    CJudgeScript();
    ~CJudgeScript();
    CJudgeScript(const CJudgeScript&) = delete;
    CJudgeScript& operator=(const CJudgeScript&) = delete;

    void Load();
    void Unload();

    bool IsLoaded() const { return m_loaded != 0; }
    int GetSlot() const { return m_slot; }
    bool IsAutoPlay() const { return m_autoPlay != 0; }
    // Whether the loaded script defines this function (false when not loaded).
    bool HasFunction(const char* name) const;

    // Class 0..4; `scriptFlag` is handed in and replaced by the script's new flag.
    int ChoseJudgeResult(double distance, bool& scriptFlag, int lane, bool marked, bool judged, bool showTime, int mode);
    int ChoseDrumJudgeResult(double distance, bool& scriptFlag, bool altDrumBoard);
    // Class 0..5 on lane 6, 0..4 on lanes 0..5.
    int ChoseMoveupJudgeResult(double distance, int lane);

    void UpdatePanjung(float value);
    void InitPanjung();
    int GetCurrPanjung();
    bool IsPerfect();
    bool IsGreat();
    bool IsCool();
    bool IsBad();
    bool IsMiss();
    bool IsNotMiss() { return !IsMiss(); }
    int SetMiss();
    bool IsInvalidIndex(double index);
    // Records of kSequenceWords words: word 0 then the 22 key words.
    bool CompareAll(const int32_t* input, const int32_t* step);
    bool CompareHead(const int32_t* input, const int32_t* step);
    // Called only when the script asked for automatic play; false otherwise.
    bool SetTestMode0(uint32_t value, float a, float b, int32_t value2, const int32_t* step, const int32_t* second);
    void SetTestMode1(float a, float b, float c, uint32_t u1, uint32_t u2, int32_t i1, int32_t i2, int32_t i3);

private:
    bool CallBool(const char* name);

    int m_loaded = 0;
    int m_slot = -1;
    int m_autoPlay = 0;
};
