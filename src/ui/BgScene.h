#pragma once
// One background: nothing, or a layout of the UI package loaded into the UI manager's
// background layer (layer 0) with its picture folder, released again when the object goes.
#include <string>

class CEffectInstance;

class CBgScene {
public:
    CBgScene() = default;
    // Registers the folder's pictures and loads the layout into the background layer.
    CBgScene(const char* picFolder, const char* layout);
    virtual ~CBgScene();
    CBgScene(const CBgScene&) = delete;
    CBgScene& operator=(const CBgScene&) = delete;

    // Per-frame step.
    virtual void Update() {}

    // The 3D effect instances the background owns (none here).
    virtual int GetEffectCount() const { return 0; }
    virtual CEffectInstance* GetEffect(int /*index*/) { return nullptr; }

    const std::string& GetPicFolder() const { return m_picFolder; }
    const std::string& GetLayout() const { return m_layout; }
    bool HasLayout() const { return !m_layout.empty(); }

private:
    std::string m_picFolder;
    std::string m_layout;
};
