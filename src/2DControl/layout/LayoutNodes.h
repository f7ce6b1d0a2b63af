#pragma once
// What a layout node says about the control it makes: one plain record per node kind, filled
// by the node readers (LayoutNodeReaders.h) and handed to the control factory of that kind
// (LayoutFactory.h). An optional field is absent when the node did not give the attribute: the
// control then keeps its own construction value.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "2DControl/batch/2DBatch.h"

namespace Ctl2D {

// x, y, w, h, and the optional name, tip file and background picture.
struct SNodeCommon {
    SRectI rect{0, 0, 0, 0};
    std::optional<std::string> name;
    std::optional<std::string> tipXml;
    std::optional<std::string> background;
};

// WinMainEffect, Window, InterfaceWindow and PopMenu.
struct SStaticNode : SNodeCommon {
    std::optional<bool> needScrollWheel;
};

// Font and text attributes shared by the label-like nodes.
struct STextAttrs {
    std::optional<std::string> labelText;
    std::optional<uint32_t> hAlign; // 0 left, 1 centre, 2 right
    std::optional<uint32_t> vAlign; // 0 top, 4 centre, 8 bottom
    std::optional<uint32_t> colour;
    std::optional<std::string> font;
    std::optional<uint32_t> fontHeight;
    bool bold = false;
    bool italic = false;
    std::optional<std::string> value; // the tag string
};

enum class EButtonNodeKind { kButton, kComboButton, kCheckBox };

// Button, ComboButton and CheckBox.
struct SButtonNode : SNodeCommon, STextAttrs {
    EButtonNodeKind kind = EButtonNodeKind::kButton;
    std::string bgNormal, bgHover, bgPushed, bgGray, bgFocus;
    std::optional<std::string> bgAbnormal; // the blinking look
    int32_t tabId = -1;
    uint32_t comboNum = 0; // ComboButton
    int32_t interval = 0;  // ComboButton
};

// Label and Label2.
struct SLabelNode : SNodeCommon, STextAttrs {
    bool second = false; // Label2
    bool singleLine = true;
    std::optional<uint32_t> aniElapse;
    int32_t aniRepeatTimes = -1; // frame value of the create
    std::optional<uint32_t> shadowMode;
    std::optional<uint32_t> shadowColour;
};

struct SComboBoxNode : SNodeCommon, STextAttrs {
    std::optional<std::string> hoverPic;
    bool hoverLight = true;
    // Entries added after a successful create.
    std::vector<std::string> initialItems;
};

struct SEditNode : SNodeCommon {
    static constexpr uint32_t kPassword = 0x100;
    static constexpr uint32_t kNoImeProcessing = 0x10000000;
    static constexpr uint32_t kAlwaysFocus = 0x1000000;
    static constexpr uint32_t kLowerCase = 0x2000;
    static constexpr uint32_t kUpperCase = 0x1000;
    static constexpr uint32_t kDigitsOnly = 0x4000;

    uint32_t weight = 400;
    uint32_t options = 0;
    int32_t limitText = 0;
    uint32_t textColour = 0xff000000;
    uint32_t backColour = 0xffffffff;
};

struct SReportListNode : SNodeCommon {
    std::optional<std::string> hoverPic;
    uint32_t hAlign = 1;
    uint32_t vAlign = 4;
    bool hoverLight = false;
    uint32_t rowHeight = 20;
    uint32_t scrollWidth = 20;
    SRectI textArea{0, 0, 0, 0}; // (0, 2, W - scrollwidth, H - 2) in the list's coordinates
};

struct STextListNode : SNodeCommon {
    uint32_t lineHeight = 20;
    uint32_t scrollWidth = 20;
    SRectI textArea{0, 0, 0, 0};
    int32_t visibleHeight = 0; // the text area's height
};

struct SScrollBarNode : SNodeCommon {
    bool vertical = true;
    int32_t minRange = 0;
    int32_t maxRange = 0;
    int32_t pageSize = 1; // a page of 0 becomes 1
    bool withButtons = true;
};

struct SSliderNode : SNodeCommon {
    std::optional<int32_t> step; // 0 becomes 1
    std::optional<int32_t> minRange;
    std::optional<int32_t> maxRange; // without it the control keeps its own range
};

struct SProgressBarNode : SNodeCommon {
    std::string foreName;
    std::string backName;
    std::optional<std::string> staticText; // a format without arguments ("%%" for "%")
    int32_t minRange = 0;
    int32_t maxRange = 0;
};

struct SNumLabelNode : SNodeCommon {
    bool hideZero = false;
    uint32_t number = 0;
    int32_t alt = 0;
    int32_t labelNum = 0;
    std::string digitName;
};

struct SMovieNode : SNodeCommon {
    std::string movieName;
};

struct SWebBrowseNode : SNodeCommon {
    std::string url;
};

// Tab and AvtShow take only the common attributes.
using STabNode = SNodeCommon;
using SAvtShowNode = SNodeCommon;

// BeatupWormNoteShow: the settings before the create, then those after it.
struct SBeatupNoteNode : SNodeCommon {
    std::optional<std::string> noteStyle;
    std::optional<std::string> noteStyleRef;
    std::optional<float> offsetL, offsetR, centreLineL, centreLineR;
    std::optional<std::string> notesFile;
    std::optional<float> speed, factor;
    std::optional<uint32_t> columnWidth, columnHeight;
    std::optional<int32_t> texEachAni, texEachAniRef;
    std::optional<uint32_t> aniInterval;
};

} // namespace Ctl2D
