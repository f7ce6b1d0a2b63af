#include "2DControl/LayoutNameTable.h"

#include "ui/QelUIMgr.h"

namespace Ctl2D {

namespace {

// Forwards to whichever UI manager fills the process-wide slot at the time of the call.
class CUIMgrNameTable : public ILayoutNameTable {
public:
    void RegisterCtl(const char* name, CCtlBase* control) override {
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->RegisterCtl(name, control);
    }
    void RegisterEffect(const char* name, CEftBase* effect) override {
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->RegisterEffect(name, effect);
    }
    CCtlBase* FindRegisteredCtl(const char* name) override {
        CQelUIMgr* ui = CQelUIMgr::Get();
        return ui ? ui->FindCtl(name) : nullptr;
    }
    void UnregisterCtl(const char* name) override {
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->UnregisterCtl(name);
    }
};

} // namespace

ILayoutNameTable* GetUIMgrNameTable() {
    static CUIMgrNameTable table;
    return &table;
}

} // namespace Ctl2D
