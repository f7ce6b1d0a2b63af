/*
 * The instance is built on the first call and shared afterwards.
 */
#include "data/PartnerTeamData.h"

CPartnerTeamData& CPartnerTeamData::Instance()
{
    static CPartnerTeamData data;
    return data;
}
