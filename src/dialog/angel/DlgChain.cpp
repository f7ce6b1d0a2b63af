/*
 * Decides which dialog follows a closed one, from the kind of the closed dialog and the code left
 * in CDlgNav. FollowDlgChain picks the case, FromHub handles the hub, and OpenWithReturn makes the
 * moves that rewrite the code, so that a plain close of the next dialog leads back.
 */
#include "dialog/angel/DlgChain.h"

#include "system/services/DlgNav.h"

namespace {

// Opens `code` and leaves `after` as the way back.
int32_t OpenWithReturn(const DlgChainOpener& open, int32_t code, int32_t after, CDlgNav& nav)
{
    // Written before the open call, so a code stored while the dialog opens is not overwritten. It
    // stays written when `open` refuses.
    nav.m_nextCode = after;
    return open(code) ? code : NAV_NONE;
}

int32_t FromHub(const DlgChainOpener& open, CDlgNav& nav)
{
    const int32_t code = nav.m_nextCode;
    if (code == NAV_WISH) {
        // The first pool entry of the run shows the angels' gifts before the pool.
        if (nav.m_firstEntry) {
            nav.m_firstEntry = 0;
            return open(NAV_ANGEL_GIFT) ? NAV_ANGEL_GIFT : NAV_NONE;
        }
        return open(NAV_WISH) ? NAV_WISH : NAV_NONE;
    }
    // Covers 6 to 14; codes 2 to 5 open nothing from the hub.
    if (code >= NAV_COMPOSE && code <= NAV_VIP)
        return open(code) ? code : NAV_NONE;
    return NAV_NONE;
}

} // namespace

int32_t FollowDlgChain(EChainDlg closed, const DlgChainOpener& open)
{
    if (!open)
        return NAV_NONE;
    CDlgNav* nav = CDlgNav::Get();
    // Tested before `nav`, because this step reads no code.
    if (closed == CHAIN_ANGEL_GIFT)
        return open(NAV_WISH) ? NAV_WISH : NAV_NONE;
    if (!nav)
        return NAV_NONE;
    const int32_t code = nav->m_nextCode;
    switch (closed) {
    case CHAIN_HUB: return FromHub(open, *nav);
    case CHAIN_WISH:
        if (code == NAV_ANGEL_GIFT)
            return OpenWithReturn(open, NAV_ANGEL_GIFT, NAV_NONE, *nav);
        if (code == NAV_ANGEL || code == NAV_WISH_LIST || code == NAV_WISH_GIFT_LIST)
            return OpenWithReturn(open, code, NAV_WISH, *nav);
        return NAV_NONE;
    case CHAIN_ANGEL:
        if (code == NAV_WISH)
            return OpenWithReturn(open, NAV_WISH, NAV_NONE, *nav);
        // A list opened here unwinds one close at a time: it finds NAV_ANGEL, which reopens the
        // angel dialog with NAV_WISH, which reopens the pool with NAV_NONE.
        if (code == NAV_WISH_LIST || code == NAV_WISH_GIFT_LIST)
            return OpenWithReturn(open, code, NAV_ANGEL, *nav);
        return NAV_NONE;
    case CHAIN_WISH_LIST:
    case CHAIN_WISH_GIFT_LIST:
        if (code == NAV_WISH)
            return OpenWithReturn(open, NAV_WISH, NAV_NONE, *nav);
        if (code == NAV_ANGEL)
            return OpenWithReturn(open, NAV_ANGEL, NAV_WISH, *nav);
        return NAV_NONE;
    default: return NAV_NONE;
    }
}
