// Nested layout files (InterfaceWindow nodes) and tip files.
#include "2DControl/layout/XMLInterfacePharse.h"

#include <cstring>

#include <pugixml.hpp>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlTipWindow.h"
#include "2DControl/effects/EftAlphaBlend.h"
#include "2DControl/layout/LayoutDocument.h"
#include "2DControl/layout/LayoutNodeReaders.h"
#include "2DControl/layout/XmlAttrSet.h"
#include "ui/PicFolder.h"

namespace Ctl2D {

namespace {

// Puts the name prefix back when the nested walk ends, also when a layout error leaves it.
class CPrefixScope {
public:
    CPrefixScope(std::string* prefix, std::string value) : m_prefix(prefix), m_saved(std::move(*prefix)) {
        *m_prefix = std::move(value);
    }
    ~CPrefixScope() { *m_prefix = std::move(m_saved); }
    CPrefixScope(const CPrefixScope&) = delete;
    CPrefixScope& operator=(const CPrefixScope&) = delete;

private:
    std::string* m_prefix;
    std::string m_saved;
};

// The first child WinMainEffect of Screen whose name is "WinMainEffect", else Screen itself.
pugi::xml_node NestedRoot(const pugi::xml_document& doc) {
    const pugi::xml_node screen = doc.child("Screen");
    if (!screen)
        return {};
    for (pugi::xml_node n = screen.child("WinMainEffect"); n; n = n.next_sibling("WinMainEffect"))
        if (!std::strcmp(n.attribute("name").value(), "WinMainEffect") && n.attribute("name"))
            return n;
    return screen;
}

constexpr size_t kTipPathLimit = 255;

} // namespace

CCtlBase* CXMLInterfacePharse::CreateInterfaceWindow(const pugi::xml_node& node, const CXmlAttrSet& attrs,
                                                     CCtlBase* parent) {
    const char* path = attrs.Find("xmlpath");
    if (!path || !*path)
        return nullptr;
    const std::string folder = PicFolderOf(path);
    const CPicFolderScope folderScope(folder);
    // Each nested file has its own tree, so the outer walk goes on with its next sibling.
    pugi::xml_document doc;
    if (!LoadLayoutFile(path, &doc))
        return nullptr;
    const pugi::xml_node root = NestedRoot(doc);
    if (!root)
        return nullptr;
    CCtlBase* control = CreateStatic(node, attrs, parent);
    if (!control)
        return nullptr;
    const CPrefixScope prefixScope(&m_prefix, control->m_name + ":");
    return ParseChildren(root, control) ? control : nullptr;
}

bool CXMLInterfacePharse::ReadTip(const CXmlAttrSet& attrs, std::string* file, CCtlBase** tip) {
    STip built;
    if (!BuildTip(attrs, file, &built))
        return false;
    *tip = built.window.release();
    return true;
}

bool CXMLInterfacePharse::BuildTip(const CXmlAttrSet& attrs, std::string* file, STip* tip) {
    const char* value = attrs.Find("tip_xml");
    if (!value)
        return false;
    std::string path = std::string("Tips\\") + value;
    if (path.size() > kTipPathLimit)
        return false;
    if (file)
        *file = path;
    std::string folder = PicFolderOf(path.c_str());
    if (folder.size() < 5)
        folder = "Tips\\";
    const CPicFolderScope folderScope(folder);
    pugi::xml_document doc;
    if (!LoadLayoutFile(path.c_str(), &doc))
        return false;
    const pugi::xml_node root = doc.child("Tip");
    if (!root)
        return false;
    std::unique_ptr<CCtlBase> window(CreateTipWindow(CXmlAttrSet(root)));
    if (!window)
        return false;
    AttachFadeEffect(window.get());

    // Names registered while the tip is walked are noted, so that a tip that is dropped takes
    // its names with it instead of leaving them to controls that no longer exist.
    NameList* outer = m_tipNames;
    m_tipNames = &tip->names;
    bool walked = false;
    try {
        walked = ParseChildren(root, window.get());
    } catch (...) {
        m_tipNames = outer;
        ForgetNames(tip->names);
        throw;
    }
    m_tipNames = outer;
    if (!walked) {
        ForgetNames(tip->names);
        tip->names.clear();
        return false;
    }
    if (outer)
        outer->insert(outer->end(), tip->names.begin(), tip->names.end());
    tip->window = std::move(window);
    return true;
}

CCtlBase* CXMLInterfacePharse::CreateTipWindow(const CXmlAttrSet& attrs) {
    SRectI rect{};
    if (!ReadRect(attrs, &rect))
        return nullptr;
    std::unique_ptr<CCtlTipWindow> window(new CCtlTipWindow);
    std::string name;
    if (ReadName(attrs, &name))
        window->m_name = m_prefix + name;
    int32_t x = 0, y = 0, w = 0, h = 0;
    if (attrs.Int("label_x", &x) == EAttrRead::kOk && attrs.Int("label_y", &y) == EAttrRead::kOk) {
        attrs.Int("label_w", &w);
        attrs.Int("label_h", &h);
        const SRectI caption{x, y, x + w, y + h};
        if (CCtlLabel* label = window->GetCaption())
            label->C2DElement::Create(nullptr, &caption);
    }
    const char* background = attrs.Find("background");
    if (!window->Create(background, &rect, nullptr))
        return nullptr;
    return window.release();
}

} // namespace Ctl2D
