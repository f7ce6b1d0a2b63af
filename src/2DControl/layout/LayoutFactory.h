#pragma once
// One factory per layout node kind: it constructs the kind's control, gives it its full name
// (the record's name already carries the prefix), applies the record and runs the control's
// create under the parent. Null when the create fails; the control is then destroyed.
// Kinds whose own control class does not exist yet make the nearest control that does (a
// static, a label or a scroll bar base) with the node's picture, rectangle and texts; their
// records carry every parsed value for the control that will take them.
namespace pugi {
class xml_node;
}

namespace Ctl2D {

class CCtlBase;
struct SStaticNode;
struct SButtonNode;
struct SLabelNode;
struct SComboBoxNode;
struct SEditNode;
struct SReportListNode;
struct STextListNode;
struct SScrollBarNode;
struct SSliderNode;
struct SProgressBarNode;
struct SNumLabelNode;
struct SMovieNode;
struct SWebBrowseNode;
struct SNodeCommon;
struct SBeatupNoteNode;

CCtlBase* MakeStaticCtl(const SStaticNode& node, CCtlBase* parent);
CCtlBase* MakePopMenuCtl(const SStaticNode& node, CCtlBase* parent);
CCtlBase* MakeButtonCtl(const SButtonNode& node, CCtlBase* parent);
CCtlBase* MakeLabelCtl(const SLabelNode& node, CCtlBase* parent);
// The combo box reads its drop-down list from the node's ListBox child.
CCtlBase* MakeComboBoxCtl(const SComboBoxNode& node, const pugi::xml_node& element, CCtlBase* parent);
CCtlBase* MakeEditCtl(const SEditNode& node, CCtlBase* parent);
// Lists, bars and the slider read their own child elements from the node.
CCtlBase* MakeReportListCtl(const SReportListNode& node, const pugi::xml_node& element, CCtlBase* parent);
CCtlBase* MakeTextListCtl(const STextListNode& node, const pugi::xml_node& element, CCtlBase* parent);
CCtlBase* MakeScrollBarCtl(const SScrollBarNode& node, const pugi::xml_node& element, CCtlBase* parent);
CCtlBase* MakeSliderCtl(const SSliderNode& node, const pugi::xml_node& element, CCtlBase* parent);
CCtlBase* MakeProgressBarCtl(const SProgressBarNode& node, CCtlBase* parent);
CCtlBase* MakeNumLabelCtl(const SNumLabelNode& node, CCtlBase* parent);
CCtlBase* MakeMovieCtl(const SMovieNode& node, CCtlBase* parent);
CCtlBase* MakeWebBrowseCtl(const SWebBrowseNode& node, CCtlBase* parent);
// The tab shows no picture.
CCtlBase* MakeTabCtl(const SNodeCommon& node, CCtlBase* parent);
CCtlBase* MakeAvtShowCtl(const SNodeCommon& node, CCtlBase* parent);
// The note display takes the settings read before its create.
CCtlBase* MakeBeatupNoteCtl(const SBeatupNoteNode& node, CCtlBase* parent);
// The settings of a worm field that the layout reads after the field is made.
void ApplyBeatupNoteSettings(const SBeatupNoteNode& node, CCtlBase* display);

} // namespace Ctl2D
