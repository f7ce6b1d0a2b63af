#pragma once
// The pictures of the second play style's head-up display, all in the package Datas\VZMode.bin:
// one set per file-name pattern, each pattern with up to two decimal numbers (the key digit and
// the animation frame, or a half, a level, a count). The display keeps one texture handle per
// picture, in the order of VZHudImageNames().
#include <cstdint>
#include <string>
#include <vector>

enum EVZHudImageSet {
    VZIMG_JUDGE_BAR,
    VZIMG_JUDGE_LIGHT,
    VZIMG_JUDGE_BALL,
    VZIMG_BOARD_NORMAL, // by half: 0 left, 1 right
    VZIMG_BOARD_COLOR,
    VZIMG_BOARD_LIGHT,
    VZIMG_BOARD11_NORMAL, // the boards of levels 10 and 11
    VZIMG_BOARD11_COLOR,
    VZIMG_BOARD11_LIGHT,
    VZIMG_NORMAL, // arrows by key digit 0..9 and frame 0..7 (files 1..8), looping
    VZIMG_NORMAL_C,
    VZIMG_HIT,
    VZIMG_HIT_8,
    VZIMG_PUSH, // press animations by key digit and frame 0..6 (files 1..7)
    VZIMG_PUSH_8,
    VZIMG_PUSH_C,
    VZIMG_PUSH_C8,
    VZIMG_PET_HARD_PUSH, // companion press animations by digit and frame 0..6 (files 0..6)
    VZIMG_PET_NORMAL_PUSH,
    VZIMG_PET_HARD_HIT, // companion stills by digit
    VZIMG_PET_NORMAL_HIT,
    VZIMG_PET_HARD_NORMAL,
    VZIMG_PET_NORMAL_NORMAL,
    VZIMG_FINISH_MOVE,
    VZIMG_FREE_STYLE,
    VZIMG_LEVEL,
    VZIMG_LEVEL_NUMBER, // index 0..10 holds "Level_1" .. "Level_11"
    VZIMG_PET_ROUND,
    VZIMG_READY,
    VZIMG_START,
    VZIMG_START_NUMBER, // index 0..2 holds "start_1" .. "start_3"
    VZIMG_CRAZY_READY,
    VZIMG_CRAZY_START,
    VZIMG_CRAZY_DANCE_TIME,
    VZIMG_CRAZY_NUMBER, // index 0..2 holds "level10count_font1" .. 3
    VZIMG_4KEY,
    VZIMG_8KEY,
    VZIMG_CHANCE,
    VZIMG_SET_COUNT
};

struct SVZHudImageSet {
    const char* pattern; // each "%d" takes the next number
    int firstCount;      // values of the first number (1 when the pattern has none)
    int firstBase;       // its first value
    int secondCount;     // values of the second number (1 when it has none)
    int secondBase;
};

// The sets, indexed by EVZHudImageSet.
const SVZHudImageSet& VZHudImageSet(int set);
// Every picture's file name, set after set, first number outer, second inner.
const std::vector<std::string>& VZHudImageNames();
// The position in VZHudImageNames() of picture (a, b) of a set, a and b counted from 0; -1 when
// either lies outside the set.
int VZHudImageIndex(int set, int a = 0, int b = 0);
