#pragma once
// Makes the empty fonts that the font manager creates; the system root hands one over.
#include "system/FontD3DWin.h"

class IFontFactory {
public:
    virtual ~IFontFactory() = default;
    virtual IFont* NewFont() = 0;
};

class CFontFactoryD3D : public IFontFactory {
public:
    explicit CFontFactoryD3D(plat::gfx::Device* device) : m_device(device) {}
    IFont* NewFont() override { return new CFontD3DWin(m_device); }

private:
    plat::gfx::Device* m_device;
};
