// The control creators: common steps, the node's own attributes, the factory of its kind.
#include "2DControl/layout/XMLInterfacePharse.h"

#include <cstdio>

#include <pugixml.hpp>

#include "2DControl/CtlBase.h"
#include "2DControl/layout/LayoutFactory.h"
#include "2DControl/layout/LayoutNodeReaders.h"
#include "2DControl/layout/XmlAttrSet.h"

namespace Ctl2D {

// Fails only when ReadRect fails, and that happens before any tip is built, so a false result
// leaves no tip names to forget. A name that cannot be read leaves node->name as it was. A name
// that is read gets m_prefix in front: prefix "bag_" and name "ok" give "bag_ok".
bool CXMLInterfacePharse::ReadCommonSteps(const CXmlAttrSet& attrs, bool takesTip, SNodeCommon* node, STip* tip) {
    if (!ReadRect(attrs, &node->rect))
        return false;
    std::string name;
    if (ReadName(attrs, &name))
        node->name = m_prefix + name;
    // A tip that cannot be read or built is dropped; the node is still made.
    if (takesTip && attrs.Has("tip_xml")) {
        // Find cannot return null here, because Has has just found the same attribute.
        node->tipXml = attrs.Find("tip_xml");
        BuildTip(attrs, nullptr, tip);
    }
    return true;
}

// Settles who owns the tip once the body has run. With a control, the window passes from the STip
// to the control. Without one it stays in the STip, a local of RunCreator, and ends with it.
CCtlBase* CXMLInterfacePharse::Finish(CCtlBase* control, STip* tip) {
    if (!control) {
        // The tip window goes with the node; the names of its controls go with it.
        ForgetNames(tip->names);
        return nullptr;
    }
    // With no new window, whatever m_tipWnd the control already has is left in place.
    if (tip->window) {
        // The old window has to be deleted before the pointer is overwritten, since its address
        // would be lost afterwards; deleting null does nothing. release() makes the STip give up
        // the new window, so it is not destroyed a second time when the STip ends.
        delete control->m_tipWnd;
        control->m_tipWnd = tip->window.release();
    }
    return control;
}

// Takes one node from attributes to control: the common steps fill a fresh Record, the body reads
// the rest and calls the factory, and Finish hands over the tip. The body receives the Record by
// reference and returns the control, or null when none was made. It runs before this function
// returns, so the creators' lambdas can capture their parameters by reference.
template <class Record, class Body>
CCtlBase* CXMLInterfacePharse::RunCreator(const CXmlAttrSet& attrs, bool takesTip, Body body) {
    Record node;
    STip tip;
    if (!ReadCommonSteps(attrs, takesTip, &node, &tip))
        return nullptr;
    CCtlBase* control = nullptr;
    // Unwinding destroys the STip but does not call ForgetNames, so the catch does that before it
    // passes the exception on. Finish stays outside the try; the names are therefore forgotten
    // once, whether the body throws or returns null.
    try {
        control = body(node);
    } catch (...) {
        ForgetNames(tip.names);
        throw;
    }
    return Finish(control, &tip);
}

// The pattern of most creators: the factory is called only after the reader has accepted the
// attributes, so a refused node returns null without a control being made. The element parameter
// stays unnamed where the factory does not need the node itself.
CCtlBase* CXMLInterfacePharse::CreateStatic(const pugi::xml_node&, const CXmlAttrSet& attrs, CCtlBase* parent) {
    return RunCreator<SStaticNode>(attrs, true, [&](SStaticNode& node) {
        return ReadStaticNode(attrs, &node) ? MakeStaticCtl(node, parent) : nullptr;
    });
}

CCtlBase* CXMLInterfacePharse::CreatePopMenu(const pugi::xml_node&, const CXmlAttrSet& attrs, CCtlBase* parent) {
    return RunCreator<SStaticNode>(attrs, true, [&](SStaticNode& node) {
        // The result of ReadBackground is not tested, so the background does not decide whether
        // the menu is made. A pop menu uses the same record type as a static control.
        ReadBackground(attrs, &node);
        return MakePopMenuCtl(node, parent);
    });
}

CCtlBase* CXMLInterfacePharse::CreateButton(const pugi::xml_node&, const CXmlAttrSet& attrs, CCtlBase* parent) {
    return RunCreator<SButtonNode>(attrs, true, [&](SButtonNode& node) {
        // The kind is set before the read, so the reader and the factory both receive a record
        // that says which button it is. The three button creators differ only in this value.
        node.kind = EButtonNodeKind::kButton;
        return ReadButtonNode(attrs, &node) ? MakeButtonCtl(node, parent) : nullptr;
    });
}

CCtlBase* CXMLInterfacePharse::CreateComboButton(const pugi::xml_node&, const CXmlAttrSet& attrs, CCtlBase* parent) {
    return RunCreator<SButtonNode>(attrs, true, [&](SButtonNode& node) {
        node.kind = EButtonNodeKind::kComboButton;
        return ReadButtonNode(attrs, &node) ? MakeButtonCtl(node, parent) : nullptr;
    });
}

CCtlBase* CXMLInterfacePharse::Create3StateButton(const pugi::xml_node&, const CXmlAttrSet& attrs, CCtlBase* parent) {
    return RunCreator<SButtonNode>(attrs, true, [&](SButtonNode& node) {
        node.kind = EButtonNodeKind::kCheckBox;
        return ReadButtonNode(attrs, &node) ? MakeButtonCtl(node, parent) : nullptr;
    });
}

CCtlBase* CXMLInterfacePharse::CreateLabel(const pugi::xml_node&, const CXmlAttrSet& attrs, CCtlBase* parent) {
    return RunCreator<SLabelNode>(attrs, true, [&](SLabelNode& node) {
        return ReadLabelNode(attrs, &node) ? MakeLabelCtl(node, parent) : nullptr;
    });
}

CCtlBase* CXMLInterfacePharse::CreateLabel2(const pugi::xml_node&, const CXmlAttrSet& attrs, CCtlBase* parent) {
    return RunCreator<SLabelNode>(attrs, true, [&](SLabelNode& node) {
        // Set ahead of ReadLabelNode for the same reason as the button kind; it is the one
        // difference from CreateLabel.
        node.second = true;
        return ReadLabelNode(attrs, &node) ? MakeLabelCtl(node, parent) : nullptr;
    });
}

CCtlBase* CXMLInterfacePharse::CreateComboBox(const pugi::xml_node& element, const CXmlAttrSet& attrs,
                                              CCtlBase* parent) {
    // The return type is spelled out because the lambda returns nullptr in one place and a pointer
    // in another, and the compiler cannot deduce one type from both.
    return RunCreator<SComboBoxNode>(attrs, true, [&](SComboBoxNode& node) -> CCtlBase* {
        if (!ReadComboBoxNode(attrs, &node))
            return nullptr;
        // A new combo box holds ten sample entries until its screen fills it.
        for (int i = 0; i < 10; ++i) {
            // The longest possible result is "Test_" plus eleven characters of an int and the
            // terminator, 17 bytes, so 24 bytes hold it without truncation. The loop makes
            // "Test_0" to "Test_9".
            char text[24];
            std::snprintf(text, sizeof(text), "Test_%d", i);
            node.initialItems.emplace_back(text);
        }
        // The factory comes last so that the record it receives already holds the entries. It also
        // takes the XML element, as do the list, scroll bar and slider factories.
        return MakeComboBoxCtl(node, element, parent);
    });
}

CCtlBase* CXMLInterfacePharse::CreateEdit(const pugi::xml_node&, const CXmlAttrSet& attrs, CCtlBase* parent) {
    return RunCreator<SEditNode>(attrs, true, [&](SEditNode& node) {
        return ReadEditNode(attrs, &node) ? MakeEditCtl(node, parent) : nullptr;
    });
}

CCtlBase* CXMLInterfacePharse::CreateReportList(const pugi::xml_node& element, const CXmlAttrSet& attrs,
                                                CCtlBase* parent) {
    return RunCreator<SReportListNode>(attrs, true, [&](SReportListNode& node) {
        return ReadReportListNode(attrs, &node) ? MakeReportListCtl(node, element, parent) : nullptr;
    });
}

CCtlBase* CXMLInterfacePharse::CreateTextList(const pugi::xml_node& element, const CXmlAttrSet& attrs,
                                              CCtlBase* parent) {
    return RunCreator<STextListNode>(attrs, true, [&](STextListNode& node) {
        return ReadTextListNode(attrs, &node) ? MakeTextListCtl(node, element, parent) : nullptr;
    });
}

CCtlBase* CXMLInterfacePharse::CreateScrollBarV(const pugi::xml_node& element, const CXmlAttrSet& attrs,
                                                CCtlBase* parent) {
    return RunCreator<SScrollBarNode>(attrs, true, [&](SScrollBarNode& node) {
        // Direction comes from the creator and not from this function reading an attribute; both
        // scroll bar creators share one record, reader and factory.
        node.vertical = true;
        return ReadScrollBarNode(attrs, &node) ? MakeScrollBarCtl(node, element, parent) : nullptr;
    });
}

CCtlBase* CXMLInterfacePharse::CreateScrollBarH(const pugi::xml_node& element, const CXmlAttrSet& attrs,
                                                CCtlBase* parent) {
    return RunCreator<SScrollBarNode>(attrs, true, [&](SScrollBarNode& node) {
        node.vertical = false;
        return ReadScrollBarNode(attrs, &node) ? MakeScrollBarCtl(node, element, parent) : nullptr;
    });
}

CCtlBase* CXMLInterfacePharse::CreateSlider(const pugi::xml_node& element, const CXmlAttrSet& attrs, CCtlBase* parent) {
    return RunCreator<SSliderNode>(attrs, true, [&](SSliderNode& node) {
        return ReadSliderNode(attrs, &node) ? MakeSliderCtl(node, element, parent) : nullptr;
    });
}

CCtlBase* CXMLInterfacePharse::CreateProgressBar(const pugi::xml_node&, const CXmlAttrSet& attrs, CCtlBase* parent) {
    return RunCreator<SProgressBarNode>(attrs, true, [&](SProgressBarNode& node) {
        return ReadProgressBarNode(attrs, &node) ? MakeProgressBarCtl(node, parent) : nullptr;
    });
}

CCtlBase* CXMLInterfacePharse::CreateNumLabel(const pugi::xml_node&, const CXmlAttrSet& attrs, CCtlBase* parent) {
    return RunCreator<SNumLabelNode>(attrs, true, [&](SNumLabelNode& node) {
        return ReadNumLabelNode(attrs, &node) ? MakeNumLabelCtl(node, parent) : nullptr;
    });
}

CCtlBase* CXMLInterfacePharse::CreateMovie(const pugi::xml_node&, const CXmlAttrSet& attrs, CCtlBase* parent) {
    // With takesTip false a tip_xml attribute is ignored: the STip stays empty and Finish leaves
    // the control's m_tipWnd alone. The web browser and the beatup note do the same.
    return RunCreator<SMovieNode>(attrs, false, [&](SMovieNode& node) {
        return ReadMovieNode(attrs, &node) ? MakeMovieCtl(node, parent) : nullptr;
    });
}

CCtlBase* CXMLInterfacePharse::CreateWebBrowse(const pugi::xml_node&, const CXmlAttrSet& attrs, CCtlBase* parent) {
    return RunCreator<SWebBrowseNode>(attrs, false, [&](SWebBrowseNode& node) {
        return ReadWebBrowseNode(attrs, &node) ? MakeWebBrowseCtl(node, parent) : nullptr;
    });
}

CCtlBase* CXMLInterfacePharse::CreateTab(const pugi::xml_node& element, const CXmlAttrSet& attrs, CCtlBase* parent) {
    return RunCreator<STabNode>(attrs, true, [&](STabNode& node) -> CCtlBase* {
        ReadBackground(attrs, &node);
        // The tab has to exist before ParseChildren runs, because the children receive it as their
        // parent. If a child step fails, the creator returns null just as it does when the tab
        // could not be made, and Finish then forgets the tip's names.
        CCtlBase* tab = MakeTabCtl(node, parent);
        // The tab's children are made (and registered) before the tab itself.
        if (!tab || !ParseChildren(element, tab))
            return nullptr;
        return tab;
    });
}

CCtlBase* CXMLInterfacePharse::CreateAvtShow(const pugi::xml_node&, const CXmlAttrSet& attrs, CCtlBase* parent) {
    return RunCreator<SAvtShowNode>(attrs, true, [&](SAvtShowNode& node) {
        ReadBackground(attrs, &node);
        return MakeAvtShowCtl(node, parent);
    });
}

CCtlBase* CXMLInterfacePharse::CreateBeatupNote(const pugi::xml_node&, const CXmlAttrSet& attrs, CCtlBase* parent) {
    // Works in two stages around the factory: one group of attributes is needed to make the
    // display, the other is read into the same record afterwards and then applied. A failure in
    // either read gives null.
    return RunCreator<SBeatupNoteNode>(attrs, false, [&](SBeatupNoteNode& node) -> CCtlBase* {
        if (!ReadBeatupNoteBefore(attrs, &node))
            return nullptr;
        CCtlBase* display = MakeBeatupNoteCtl(node, parent);
        // The settings after the create are read only for a display that was made.
        if (!display || !ReadBeatupNoteAfter(attrs, &node))
            return nullptr;
        // The factory ran before the second read, so the values from that read reach the display
        // only through this call.
        ApplyBeatupNoteSettings(node, display);
        return display;
    });
}

} // namespace Ctl2D
