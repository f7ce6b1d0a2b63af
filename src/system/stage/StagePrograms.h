#pragma once
// The per-frame programs of the stage scenes. Their counters and timers are process-wide, one
// set per program: they keep their values when a scene is deleted and built again (stage 4
// resumes its sea frames). Tests install a fresh set.
#include <cstdint>

class CStageScene;

struct SStageProgramState {
    // A frame list's index with the timer of its step.
    struct Step {
        uint32_t timer = 0;
        uint32_t frame = 0;
    };
    // A texture offset value with its timer.
    struct Scroll {
        uint32_t timer = 0;
        float value = 0.0f;
    };
    // A scroll that pauses at each quarter.
    struct Pulse {
        float value = 1.0f;
        uint8_t holding = 0;
        uint32_t holdStart = 0;
    };

    uint32_t tileFrame = 0;                 // 3
    float seaA = 0, seaB = 0;               // 4
    uint32_t seaFrame = 0;
    uint32_t xmasText = 0, xmasTree = 0;    // 5
    uint32_t ringA = 0, ringB = 0;          // 6
    float houseX[2] = {0.0f, 2168.0f};      // 10
    float ribbon = 0;                       // 11
    uint32_t dideng = 0, jiguang = 0, dengguang = 0, concertTicks = 0;
    float adScroll = 0, adPrevious = 0;     // 12, 13
    uint32_t adTimer = 0, crowd = 0, flash = 0;
    Scroll seabed;                          // 14
    float seabedU = 0;
    uint32_t seaScreen = 0;
    Scroll planes;                          // 15
    uint32_t dianshi = 0;                   // 17
    uint32_t nihong = 0, boatScreen = 0;    // 18
    Step shuimo, water;
    Scroll boat;
    uint32_t pkDeng = 0;                    // 19
    Scroll subway;                          // 20
    uint32_t subwayFrame = 0;
    uint32_t saloonRow = 0;                 // 21
    uint32_t tombToggle = 0;                // 22
    Step ghost, ghost2, lanhuo;
    uint32_t snowBoard = 0;                 // 24
    Step butterflies[4];                    // 25
    Scroll grass;
    Step fire26, lamp26;                    // 26
    Step nestLamps[4];                      // 28
    Scroll nestWater;
    Pulse barPulse;                         // 29
    Step barScreen;
    Step mj[3];                             // 31
    uint8_t mjStarted = 0;
    Scroll zodiac;                          // 32
    Step xmas34;                            // 34
    uint8_t xmas34Started = 0;
    Step xuhuan1, xuhuan2;                  // 37
    float xuhuanU = 0;
    Step fire1, fire2;                      // 38
    Step candy[4];                          // 45
    Step hallSteps[8];                      // 49: light, screen, paideng 1..3, bus1, bus2, car
    uint32_t fireworkTimer = 0, fireworks[3] = {};
    uint32_t flickerTimer = 0, flicker = 0;
    uint32_t computer = 0;                  // 50
    float waveV = 0, waveS = 0;             // 54
    int32_t waveD = 1;
    uint32_t waveTimer = 0;
    uint32_t nightFrames[3] = {};
    Step nightLamp;
    Pulse stagePulse;                       // 256
    Step stageBoards;
    uint8_t stageStarted = 0;
    uint32_t stageFrames[3] = {};
};

// The set the programs use; tests may install their own (null goes back to the built-in one).
SStageProgramState& StageProgramState();
void SetStageProgramState(SStageProgramState* state);

class CStagePrograms {
public:
    static void Run(CStageScene& s);
    static void Hall(CStageScene& s);
};
