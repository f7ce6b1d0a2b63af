/*
 * Sorts a mail's kind byte into its class by range tests whose order matters.
 */
#include "data/player/MailHeader.h"

EMailKind MailKindOf(uint8_t kind)
{
    if (kind == 0 || (kind >= 19 && kind <= 98))
        return EMailKind::Plain;
    // 0 has already returned, so this means 1 to 18.
    if (kind <= 18)
        return EMailKind::Stationery;
    if (kind == 99)
        return EMailKind::DissolveRequest;
    if (kind <= 119)
        return EMailKind::LoversRequest;
    if (kind == 200)
        return EMailKind::BillOpen;
    if (kind == 201)
        return EMailKind::BillRefused;
    if (kind == 202)
        return EMailKind::BillPaid;
    return EMailKind::RingChange;
}
