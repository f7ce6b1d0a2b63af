#pragma once
// The attribute readers of the layout nodes. Each reads, in the node's own order, the
// attributes that follow the rectangle, the name and the tip file, into the node's record.
// A reader returns false for a structural failure (the node fails without a message) and
// raises CQelException, logged with the creator's name, for a value that does not convert.
#include <cstdint>

#include "2DControl/layout/LayoutNodes.h"

namespace Ctl2D {

class CXmlAttrSet;

// Source file named in the log events of layout errors.
extern const char* const kLayoutSource;

// Readers of one attribute in its form: false when absent; a value that does not convert
// raises "xml error at <name>="<value>"" from `function`.
bool ReadIntAttr(const CXmlAttrSet& attrs, const char* function, const char* name, int32_t* out);
bool ReadUnsignedAttr(const CXmlAttrSet& attrs, const char* function, const char* name, uint32_t* out);
bool ReadFloatAttr(const CXmlAttrSet& attrs, const char* function, const char* name, float* out);
bool ReadBoolAttr(const CXmlAttrSet& attrs, const char* function, const char* name, bool* out);

// x and y are required; w and h default to 0 (the control then takes its picture's size).
bool ReadNodeRect(const CXmlAttrSet& attrs, SRectI* rect);

// `background` (a picture name), when the node reads one.
void ReadBackground(const CXmlAttrSet& attrs, SNodeCommon* node);

bool ReadStaticNode(const CXmlAttrSet& attrs, SStaticNode* node);
bool ReadButtonNode(const CXmlAttrSet& attrs, SButtonNode* node);
bool ReadLabelNode(const CXmlAttrSet& attrs, SLabelNode* node);
bool ReadComboBoxNode(const CXmlAttrSet& attrs, SComboBoxNode* node);
bool ReadEditNode(const CXmlAttrSet& attrs, SEditNode* node);
bool ReadReportListNode(const CXmlAttrSet& attrs, SReportListNode* node);
bool ReadTextListNode(const CXmlAttrSet& attrs, STextListNode* node);
bool ReadScrollBarNode(const CXmlAttrSet& attrs, SScrollBarNode* node);
bool ReadSliderNode(const CXmlAttrSet& attrs, SSliderNode* node);
bool ReadProgressBarNode(const CXmlAttrSet& attrs, SProgressBarNode* node);
bool ReadNumLabelNode(const CXmlAttrSet& attrs, SNumLabelNode* node);
bool ReadMovieNode(const CXmlAttrSet& attrs, SMovieNode* node);
bool ReadWebBrowseNode(const CXmlAttrSet& attrs, SWebBrowseNode* node);
// The settings applied before and after the display's create.
bool ReadBeatupNoteBefore(const CXmlAttrSet& attrs, SBeatupNoteNode* node);
bool ReadBeatupNoteAfter(const CXmlAttrSet& attrs, SBeatupNoteNode* node);

} // namespace Ctl2D
