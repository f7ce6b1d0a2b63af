#pragma once
// Makes the empty fonts that the font manager creates; the system root hands one over.
#include "system/render/FontD3DWin.h"
#include "system/render/RenderSysD3D.h"

class IFontFactory {
public:
    virtual ~IFontFactory() = default;
    virtual IFont* NewFont() = 0;
};

// Without a device of its own the factory uses the render system's, which exists only once
// the render system is initialised (after the factory is made).
class CFontFactoryD3D : public IFontFactory {
public:
    explicit CFontFactoryD3D(plat::gfx::Device* device = nullptr) : m_device(device) {}
    IFont* NewFont() override
    {
        plat::gfx::Device* device = m_device;
        if (!device && CRenderSysD3D::Get())
            device = CRenderSysD3D::Get()->GetDevice();
        return new CFontD3DWin(device);
    }

private:
    plat::gfx::Device* m_device;
};
