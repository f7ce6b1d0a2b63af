#pragma once
// The ranking's gift-pack counter: the player picks one of three packs, the server tells what the
// pack holds (six prizes with their tips), and the draw claims it; the answers name the rules
// the server applies. The layout lives in the UI manager's panel layer over the screen below.
#include <cstdint>
#include <string>

#include "dialog/DlgBase.h"

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

enum ERankRewardPack : int32_t { RANK_PACK_ENCOURAGE = 0, RANK_PACK_WINNER = 1, RANK_PACK_STAR = 2 };

class CRankRewardDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "StateWeb\\RankReward.xml";
    static constexpr int kPrizes = 6, kNameField = 51;
    enum EMsg : uint16_t { kMsgDraw = 55016, kMsgDrawAck = 55017, kMsgContents = 55018, kMsgContentsAck = 55019 };

    CRankRewardDlg() = default;
    ~CRankRewardDlg() override;

    void Create() override;
    void OnNetMsg(CMsg* msg) override;

    int32_t GetPackKind() const { return m_kind; }
    // The tip text built for the prize (what its tip control carries).
    static std::string TipText(const char* name, int16_t count, int16_t term);

private:
    void ChoosePack(int32_t kind);
    void OnChoosePack0(int code, Ctl2D::ICtlInput* sender, int value) { ChoosePack(RANK_PACK_ENCOURAGE); }
    void OnChoosePack1(int code, Ctl2D::ICtlInput* sender, int value) { ChoosePack(RANK_PACK_WINNER); }
    void OnChoosePack2(int code, Ctl2D::ICtlInput* sender, int value) { ChoosePack(RANK_PACK_STAR); }
    void OnComeBack(int code, Ctl2D::ICtlInput* sender, int value);
    void OnDraw(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPackContentsAck(CMsg& msg);
    void OnDrawAck(CMsg& msg);

    // Before any choice the draw asks for the encouragement pack.
    int32_t m_kind = RANK_PACK_ENCOURAGE;
    Ctl2D::CCtlBase* m_choose = nullptr;
    Ctl2D::CCtlBase* m_getReward = nullptr;
    Ctl2D::CCtlBase* m_prizes[kPrizes] = {};
    Ctl2D::CCtlBase* m_tips[kPrizes] = {};
};
