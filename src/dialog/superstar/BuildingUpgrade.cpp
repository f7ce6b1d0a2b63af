#include "dialog/superstar/BuildingUpgrade.h"

#include "data/superstar/SuperStarCompany.h"
#include "dialog/baby/CoupleDlgUi.h"

namespace staragencydlg {

uint32_t AcceptedUpgradeSeconds(uint32_t tableSeconds, uint32_t lag, const char* source, const char* function)
{
    CSuperStarCompany* holder = CSuperStarCompany::Get();
    const uint32_t divisor = uint32_t(100 + (holder ? holder->GetTechNumber(3, 0) : 0));
    if (divisor == 0)
        coupledlg::Log(source, function, "technology 3 of -100: the upgrade is not shortened");
    const uint32_t length = divisor ? tableSeconds * 100u / divisor : tableSeconds;
    return length > lag ? length - lag : 0;
}

const char* UpgradeRefusalText(int32_t result)
{
    switch (result) {
    case 1: return "星币不足！";
    case 2: return "经纪公司等级不够！";
    case 3: return "升级尚未完成，请稍后";
    default: return nullptr;
    }
}

} // namespace staragencydlg
