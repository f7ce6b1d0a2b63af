#pragma once
// Builds control trees from layout files: a screen into a layer's root control, a window under a
// parent, and inside them nested layout files (InterfaceWindow nodes) and tip files. Every node
// kind has a creator that reads the node's attributes and makes its control through the
// factory of its kind (LayoutFactory.h); named controls and effects are registered in the name
// table. A structural fault (unreadable file, missing coordinate, failing create, a comment
// among the walked nodes) makes the load return false; a value that does not convert raises
// CQelException with the attribute's message.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "2DControl/batch/2DBatch.h"

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace Ctl2D {

class CCtlBase;
class CCtlStatic;
class CEftBase;
class CXmlAttrSet;
class ILayoutNameTable;
struct SNodeCommon;

class CXMLInterfacePharse {
public:
    // Element levels (nested files and tips included) a load may go deep.
    static constexpr int kMaxDepth = 64;

    // The table that receives the names of the controls and effects made (none: not registered).
    explicit CXMLInterfacePharse(ILayoutNameTable* names = nullptr);
    ~CXMLInterfacePharse();
    CXMLInterfacePharse(const CXMLInterfacePharse&) = delete;
    CXMLInterfacePharse& operator=(const CXMLInterfacePharse&) = delete;

    // Fills an existing root control from a file whose root element is Screen.
    bool LoadScreen(CCtlBase* root, const char* path);
    // Adds the nodes of a file whose root element is Window to a parent.
    bool LoadWindow(CCtlBase* parent, const char* path);

    // The walk over an element's children.
    bool ParseChildren(const pugi::xml_node& element, CCtlBase* parent);

    // Creators: (node, its attribute set, parent) -> the new control, or null.
    using Creator = CCtlBase* (CXMLInterfacePharse::*)(const pugi::xml_node&, const CXmlAttrSet&, CCtlBase*);
    CCtlBase* CreateStatic(const pugi::xml_node& node, const CXmlAttrSet& attrs, CCtlBase* parent);
    CCtlBase* CreateInterfaceWindow(const pugi::xml_node& node, const CXmlAttrSet& attrs, CCtlBase* parent);
    CCtlBase* CreatePopMenu(const pugi::xml_node& node, const CXmlAttrSet& attrs, CCtlBase* parent);
    CCtlBase* CreateNumLabel(const pugi::xml_node& node, const CXmlAttrSet& attrs, CCtlBase* parent);
    CCtlBase* CreateTab(const pugi::xml_node& node, const CXmlAttrSet& attrs, CCtlBase* parent);
    CCtlBase* CreateButton(const pugi::xml_node& node, const CXmlAttrSet& attrs, CCtlBase* parent);
    CCtlBase* CreateComboButton(const pugi::xml_node& node, const CXmlAttrSet& attrs, CCtlBase* parent);
    CCtlBase* Create3StateButton(const pugi::xml_node& node, const CXmlAttrSet& attrs, CCtlBase* parent);
    CCtlBase* CreateLabel(const pugi::xml_node& node, const CXmlAttrSet& attrs, CCtlBase* parent);
    CCtlBase* CreateBeatupNote(const pugi::xml_node& node, const CXmlAttrSet& attrs, CCtlBase* parent);
    CCtlBase* CreateLabel2(const pugi::xml_node& node, const CXmlAttrSet& attrs, CCtlBase* parent);
    CCtlBase* CreateSlider(const pugi::xml_node& node, const CXmlAttrSet& attrs, CCtlBase* parent);
    CCtlBase* CreateScrollBarV(const pugi::xml_node& node, const CXmlAttrSet& attrs, CCtlBase* parent);
    CCtlBase* CreateScrollBarH(const pugi::xml_node& node, const CXmlAttrSet& attrs, CCtlBase* parent);
    CCtlBase* CreateEdit(const pugi::xml_node& node, const CXmlAttrSet& attrs, CCtlBase* parent);
    CCtlBase* CreateProgressBar(const pugi::xml_node& node, const CXmlAttrSet& attrs, CCtlBase* parent);
    CCtlBase* CreateReportList(const pugi::xml_node& node, const CXmlAttrSet& attrs, CCtlBase* parent);
    CCtlBase* CreateTextList(const pugi::xml_node& node, const CXmlAttrSet& attrs, CCtlBase* parent);
    CCtlBase* CreateComboBox(const pugi::xml_node& node, const CXmlAttrSet& attrs, CCtlBase* parent);
    CCtlBase* CreateAvtShow(const pugi::xml_node& node, const CXmlAttrSet& attrs, CCtlBase* parent);
    CCtlBase* CreateMovie(const pugi::xml_node& node, const CXmlAttrSet& attrs, CCtlBase* parent);
    CCtlBase* CreateWebBrowse(const pugi::xml_node& node, const CXmlAttrSet& attrs, CCtlBase* parent);

    // Each child of an Effects element makes one effect on the parent control.
    bool CreateEffects(const pugi::xml_node& element, CCtlBase* parent);
    CEftBase* CreateEftTransform(const CXmlAttrSet& attrs, CCtlBase* target);
    CEftBase* CreateEftScale(const CXmlAttrSet& attrs, CCtlBase* target);
    CEftBase* CreateEftAlphaBlend(const CXmlAttrSet& attrs, CCtlBase* target);
    CEftBase* CreateEftCircumgyrate(const CXmlAttrSet& attrs, CCtlBase* target);
    CEftBase* CreateEftAnimation(const CXmlAttrSet& attrs, CCtlBase* target);

    bool ReadRect(const CXmlAttrSet& attrs, SRectI* rect);
    // False when `name` is absent; the out name is the value without the prefix.
    bool ReadName(const CXmlAttrSet& attrs, std::string* name);
    // Builds the tip window of a node with `tip_xml`; false (and no window) otherwise.
    bool ReadTip(const CXmlAttrSet& attrs, std::string* file, CCtlBase** tip);
    // The tip window from the attributes of a Tip element, without parent; null on failure.
    CCtlBase* CreateTipWindow(const CXmlAttrSet& attrs);
    // Every scroll bar in the window's tree joins the window's wheel list.
    void CollectScrollBars(CCtlStatic* window);

    const std::string& GetPrefix() const { return m_prefix; }
    CCtlBase* GetScreenRoot() const { return m_screenRoot; }

private:
    using NameList = std::vector<std::pair<std::string, CCtlBase*>>;
    // A tip window being built and the names registered for the controls inside it.
    struct STip {
        std::unique_ptr<CCtlBase> window;
        NameList names;
    };

    // The steps every control creator shares before the node's own attributes: rectangle, name
    // (with the prefix) and, for nodes that take one, the tip window. False on a structural
    // failure.
    bool ReadCommonSteps(const CXmlAttrSet& attrs, bool takesTip, SNodeCommon* node, STip* tip);
    bool BuildTip(const CXmlAttrSet& attrs, std::string* file, STip* tip);
    // The common steps, then `body` (the node's own attributes and its factory) on the record,
    // then the tip window handed over or dropped.
    template <class Record, class Body>
    CCtlBase* RunCreator(const CXmlAttrSet& attrs, bool takesTip, Body body);
    // Hands the tip window to a created control; when the create failed (null) the tip window
    // is dropped and its names are forgotten. Returns `control`.
    CCtlBase* Finish(CCtlBase* control, STip* tip);
    void ForgetNames(const NameList& names);
    // The effect takes the node's name with the prefix.
    CEftBase* Named(const CXmlAttrSet& attrs, CEftBase* effect);
    void Register(const std::string& name, CCtlBase* control);
    bool LoadRoot(const char* path, const char* rootName, pugi::xml_node* root);
    bool WalkChildren(const pugi::xml_node& element, CCtlBase* parent);

    std::unique_ptr<pugi::xml_document> m_document;
    CCtlBase* m_screenRoot = nullptr;
    std::string m_prefix;
    ILayoutNameTable* m_names;
    int m_depth = 0; // walks in progress, nested files and tips included
    // While a tip file is walked: where the names registered for its controls are noted.
    NameList* m_tipNames = nullptr;
};

} // namespace Ctl2D
