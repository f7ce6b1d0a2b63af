#pragma once
// A name table for the layout parser outside the UI manager: controls and effects by name, and
// the registration order.
#include <map>
#include <string>

#include "2DControl/layout/LayoutNameTable.h"

namespace testsupport {

class LayoutNames : public Ctl2D::ILayoutNameTable {
public:
    void RegisterCtl(const char* name, Ctl2D::CCtlBase* control) override {
        controls[name] = control;
        order += std::string(name) + ";";
    }
    void RegisterEffect(const char* name, Ctl2D::CEftBase* effect) override { effects[name] = effect; }
    Ctl2D::CCtlBase* FindRegisteredCtl(const char* name) override {
        auto it = controls.find(name);
        return it == controls.end() ? nullptr : it->second;
    }
    void UnregisterCtl(const char* name) override { controls.erase(name); }
    void Clear() {
        controls.clear();
        effects.clear();
        order.clear();
    }

    std::map<std::string, Ctl2D::CCtlBase*> controls;
    std::map<std::string, Ctl2D::CEftBase*> effects;
    std::string order;
};

} // namespace testsupport
