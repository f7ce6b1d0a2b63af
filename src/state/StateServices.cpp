/*
 * Holds the single CStateServices, built with empty entries on first use.
 */
#include "state/StateServices.h"

CStateServices& GetStateServices()
{
    static CStateServices services;
    return services;
}
