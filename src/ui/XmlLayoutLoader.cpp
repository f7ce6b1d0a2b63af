/*
 * Adapts the XML interface parser to IUILayoutLoader, so users of the factory depend only on the
 * interface.
 */
#include "ui/XmlLayoutLoader.h"

#include "2DControl/layout/XMLInterfacePharse.h"

namespace {
class CXmlLayoutLoader final : public IUILayoutLoader {
public:
    explicit CXmlLayoutLoader(Ctl2D::ILayoutNameTable* names) : m_parser(names) {}
    bool LoadScreen(Ctl2D::CCtlBase* root, const char* path) override { return m_parser.LoadScreen(root, path); }
    bool LoadWindow(Ctl2D::CCtlBase* parent, const char* path) override { return m_parser.LoadWindow(parent, path); }

private:
    // One parser serves every call and lives as long as the loader; its results are returned
    // unchanged.
    Ctl2D::CXMLInterfacePharse m_parser;
};
} // namespace

std::unique_ptr<IUILayoutLoader> MakeXmlLayoutLoader(Ctl2D::ILayoutNameTable* names)
{
    return std::make_unique<CXmlLayoutLoader>(names);
}
