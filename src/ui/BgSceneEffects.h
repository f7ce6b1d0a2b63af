#pragma once
// Backgrounds that own 3D effect instances: the server selection (three) and the match lobby
// (two and one more, over its layout). The instances start idle; whoever shows effects on the
// background plays them. The background stops them when it goes, as every owner of an effect
// does, so nothing of it plays on after the screen changed.
#include "system/effect/EffectInstance.h"
#include "ui/BgScene.h"

class CBgSceneServer : public CBgScene {
public:
    static constexpr int kEffectCount = 3;

    CBgSceneServer() = default;
    ~CBgSceneServer() override;

    int GetEffectCount() const override { return kEffectCount; }
    CEffectInstance* GetEffect(int index) override;

private:
    CEffectInstance m_effects[kEffectCount];
};

class CBgSceneMatchLobby : public CBgScene {
public:
    static constexpr int kEffectCount = 3;

    // Without a layout (server kinds that have none).
    CBgSceneMatchLobby() = default;
    CBgSceneMatchLobby(const char* picFolder, const char* layout) : CBgScene(picFolder, layout) {}
    ~CBgSceneMatchLobby() override;

    int GetEffectCount() const override { return kEffectCount; }
    // 0 and 1: the pair; 2: the one more.
    CEffectInstance* GetEffect(int index) override;

private:
    CEffectInstance m_pair[2];
    CEffectInstance m_extra;
};
