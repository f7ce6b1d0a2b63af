#pragma once
// Where the layout parser registers the names of the controls and effects it makes: the UI
// manager's name tables in the client, a table of the test's own in tests.
namespace Ctl2D {

class CCtlBase;
class CEftBase;

class ILayoutNameTable {
public:
    virtual ~ILayoutNameTable() = default;
    // A later registration under a name replaces the earlier one.
    virtual void RegisterCtl(const char* name, CCtlBase* control) = 0;
    virtual void RegisterEffect(const char* name, CEftBase* effect) = 0;
    // The control registered under the name, or null (nothing is remembered for the name).
    virtual CCtlBase* FindRegisteredCtl(const char* name) = 0;
    virtual void UnregisterCtl(const char* name) = 0;
};

} // namespace Ctl2D
