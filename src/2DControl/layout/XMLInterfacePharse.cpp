/*
 * Walks the XML of a layout file and turns its elements into controls under an existing parent.
 * LoadScreen and LoadWindow read the file into the shared m_document; ParseChildren then guards
 * the nesting depth, and WalkChildren looks each element up in a table that gives its creator and
 * says what happens to its children. Creators for nested files and tips come back into
 * ParseChildren, so m_depth and m_prefix belong to the whole running load, not to one file. The
 * first structural failure stops the walk and travels up as false.
 */
#include "2DControl/layout/XMLInterfacePharse.h"

#include <cstring>
#include <new>

#include <pugixml.hpp>

#include "2DControl/CtlScrollBar.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/layout/LayoutDocument.h"
#include "2DControl/layout/LayoutFactory.h"
#include "2DControl/layout/LayoutNameTable.h"
#include "2DControl/layout/LayoutNodeReaders.h"
#include "2DControl/layout/XmlAttrSet.h"
#include "system/options/GameOption.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"

namespace Ctl2D {

namespace {

enum class EWalk {
    kNone,         // the node's children are not walked (or the control reads them itself)
    kChildren,     // walked into the new control
    kWindow,       // walked, then the window's scroll bars are collected
    kEffects,      // no control: effects on the parent
};

// The creator may be null just for a kEffects row, because WalkChildren deals with that kind
// before it calls through the pointer.
struct SNodeKind {
    const char* name;
    CXMLInterfacePharse::Creator creator;
    EWalk walk;
};

using P = CXMLInterfacePharse;

// The node names the walk knows; any other element is skipped with its subtree.
const SNodeKind kNodeKinds[] = {
    {"WinMainEffect", &P::CreateStatic, EWalk::kChildren},
    {"Window", &P::CreateStatic, EWalk::kWindow},
    {"InterfaceWindow", &P::CreateInterfaceWindow, EWalk::kNone},
    {"PopMenu", &P::CreatePopMenu, EWalk::kChildren},
    {"NumLabel", &P::CreateNumLabel, EWalk::kNone},
    {"Tab", &P::CreateTab, EWalk::kNone},
    {"Button", &P::CreateButton, EWalk::kNone},
    {"ComboButton", &P::CreateComboButton, EWalk::kNone},
    {"CheckBox", &P::Create3StateButton, EWalk::kNone},
    {"Label", &P::CreateLabel, EWalk::kNone},
    {"BeatupWormNoteShow", &P::CreateBeatupNote, EWalk::kNone},
    {"Label2", &P::CreateLabel2, EWalk::kNone},
    {"Slider", &P::CreateSlider, EWalk::kNone},
    {"ScrollBarV", &P::CreateScrollBarV, EWalk::kNone},
    {"ScrollBarH", &P::CreateScrollBarH, EWalk::kNone},
    {"EditBox", &P::CreateEdit, EWalk::kNone},
    {"ProgressBar", &P::CreateProgressBar, EWalk::kNone},
    {"ReportList", &P::CreateReportList, EWalk::kNone},
    {"TextList", &P::CreateTextList, EWalk::kNone},
    {"ComboBox", &P::CreateComboBox, EWalk::kNone},
    {"AvtShow", &P::CreateAvtShow, EWalk::kNone},
    {"Movie", &P::CreateMovie, EWalk::kNone},
    {"WebBrowse", &P::CreateWebBrowse, EWalk::kNone},
    {"Effects", nullptr, EWalk::kEffects},
};
static_assert(sizeof(kNodeKinds) / sizeof(kNodeKinds[0]) == 24);

// The match is exact and case-sensitive: "label" does not find "Label".
const SNodeKind* FindKind(const char* name) {
    for (const SNodeKind& kind : kNodeKinds)
        if (!std::strcmp(kind.name, name))
            return &kind;
    return nullptr;
}

// Depth first: the control, then each child in child-list order.
void CollectBars(CCtlBase* control, std::vector<CCtlScrollBar*>* bars) {
    if (control->GetKind() == kCtlScrollBar)
        bars->push_back(static_cast<CCtlScrollBar*>(control));
    // The descent does not stop at inner windows, so a bar inside a nested Window joins the wheel
    // list of that window and of each outer Window that needs the wheel.
    for (CCtlBase* c = control->m_firstChild; c; c = c->m_nextSibling)
        CollectBars(c, bars);
}

} // namespace

CXMLInterfacePharse::CXMLInterfacePharse(ILayoutNameTable* names) : m_names(names) {
    // A plain new would throw std::bad_alloc, and the null check with its own message would not be
    // reached.
    m_document.reset(new (std::nothrow) pugi::xml_document);
    if (!m_document)
        ThrowQelException(kLayoutSource, __LINE__, "Ctl2D::CXMLInterfacePharse::CXMLInterfacePharse",
                          "解析xml文件错误！\n请安装IE6.0或以上版本,  或者安装微软XML Parser(MSXML) 3.0的最新版本。");
}

// Defined here because the header only forward-declares pugi::xml_document, and unique_ptr needs
// the complete type to delete it.
CXMLInterfacePharse::~CXMLInterfacePharse() = default;

bool CXMLInterfacePharse::LoadRoot(const char* path, const char* rootName, pugi::xml_node* root) {
    // Frees the previous tree, so node handles from an earlier LoadRoot are dead from here on.
    // Nested files and tips use documents of their own and leave this one intact during a walk.
    m_document->reset();
    if (!LoadLayoutFile(path, m_document.get()))
        return false;
    *root = m_document->child(rootName);
    return static_cast<bool>(*root);
}

bool CXMLInterfacePharse::LoadScreen(CCtlBase* root, const char* path) {
    if (!root)
        return false;
    pugi::xml_node screen;
    if (!LoadRoot(path, "Screen", &screen))
        return false;
    m_screenRoot = root;
    const CXmlAttrSet attrs(screen);
    if (const char* name = attrs.Find("name"))
        root->m_name = m_prefix + name;
    const char* background = attrs.Find("background");
    CGameOption* options = CGameOption::Get();
    // The root covers the whole game window; 800 by 600 stands in when there are no game options
    // yet.
    const SRectI rect{0, 0, options ? options->GetWindowWidth() : 800, options ? options->GetWindowHeight() : 600};
    // A static root takes the longer Create with two more arguments; another kind of root goes
    // through the base form.
    auto* rootStatic = dynamic_cast<CCtlStatic*>(root);
    const bool created = rootStatic ? rootStatic->Create(background, &rect, nullptr, -1) : root->Create(background, &rect);
    if (!created) {
        // The layer root stays with its owner, who made it; the load only fails.
        m_screenRoot = nullptr;
        return false;
    }
    return ParseChildren(screen, root);
}

// The Window element itself makes no control and its attributes are not read: its children go
// straight under the parent.
bool CXMLInterfacePharse::LoadWindow(CCtlBase* parent, const char* path) {
    if (!parent)
        return false;
    pugi::xml_node window;
    if (!LoadRoot(path, "Window", &window))
        return false;
    return ParseChildren(window, parent);
}

// With kMaxDepth at 64, the 64th nested walk enters with m_depth 63 and runs; the 65th finds 64
// and is refused.
bool CXMLInterfacePharse::ParseChildren(const pugi::xml_node& element, CCtlBase* parent) {
    // Nesting is bounded: a layout that holds itself (through xmlpath or a tip file) or nests
    // without end fails instead of exhausting the stack.
    if (m_depth >= kMaxDepth) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_ERROR, kLayoutSource, __LINE__, "Ctl2D::CXMLInterfacePharse::ParseChildren",
                       "layout nested too deeply");
        return false;
    }
    // The destructor lowers the depth on each way out, including a CQelException from an attribute
    // reader; otherwise a failed load would leave less depth for the next one on this object.
    struct SDepth {
        int& depth;
        explicit SDepth(int& d) : depth(++d) {}
        ~SDepth() { --depth; }
    } level(m_depth);
    return WalkChildren(element, parent);
}

bool CXMLInterfacePharse::WalkChildren(const pugi::xml_node& element, CCtlBase* parent) {
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        // Only elements may stand among walked nodes: a comment or a text fails the walk.
        if (child.type() != pugi::node_element)
            return false;
        const SNodeKind* kind = FindKind(child.name());
        if (!kind)
            continue;
        const CXmlAttrSet attrs(child);
        // Must come before the creator call, since this row has no creator. The effects go on the
        // control whose children are being walked.
        if (kind->walk == EWalk::kEffects) {
            if (!CreateEffects(child, parent))
                return false;
            continue;
        }
        CCtlBase* control = (this->*kind->creator)(child, attrs, parent);
        if (!control)
            return false;
        // Uses the control's stored name, prefix included. A Window is registered before its
        // children, but the contents of an InterfaceWindow come before it, as its creator has
        // already walked the nested file.
        Register(control->m_name, control);
        if (kind->walk == EWalk::kChildren || kind->walk == EWalk::kWindow) {
            if (!ParseChildren(child, control))
                return false;
        }
        if (kind->walk == EWalk::kWindow) {
            // The cast holds because the one kWindow row is made by CreateStatic; a new row with
            // this walk needs a creator that makes a CCtlStatic. Bars are collected after the
            // children exist, or the list would miss them.
            auto* window = static_cast<CCtlStatic*>(control);
            if (window->GetNeedScrollWheel())
                CollectScrollBars(window);
        }
    }
    return true;
}

void CXMLInterfacePharse::Register(const std::string& name, CCtlBase* control) {
    if (m_names)
        m_names->RegisterCtl(name.c_str(), control);
    // Noted even without a name table; the list lets a dropped tip withdraw its names.
    if (m_tipNames)
        m_tipNames->emplace_back(name, control);
}

void CXMLInterfacePharse::ForgetNames(const NameList& names) {
    if (!m_names)
        return;
    // A name is removed only while the table still gives this very control for it, so an entry
    // that now belongs to another control stays.
    for (const auto& [name, control] : names)
        if (m_names->FindRegisteredCtl(name.c_str()) == control)
            m_names->UnregisterCtl(name.c_str());
}

void CXMLInterfacePharse::CollectScrollBars(CCtlStatic* window) {
    if (!window)
        return;
    CollectBars(window, &window->GetWheelList());
}

bool CXMLInterfacePharse::ReadRect(const CXmlAttrSet& attrs, SRectI* rect) { return ReadNodeRect(attrs, rect); }

// When the attribute is absent the out string is left untouched; Named relies on this to get an
// empty name.
bool CXMLInterfacePharse::ReadName(const CXmlAttrSet& attrs, std::string* name) {
    const char* value = attrs.Find("name");
    if (!value)
        return false;
    *name = value;
    return true;
}

} // namespace Ctl2D
