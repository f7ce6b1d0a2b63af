#pragma once
// The abstract base of the UI manager: it holds the process-wide slot. The constructor stores the
// object in the slot, the destructor clears it (only when it still holds this object), so a test
// can install its own manager for its lifetime.
class IUIMgr {
public:
    IUIMgr();
    virtual ~IUIMgr();
    IUIMgr(const IUIMgr&) = delete;
    IUIMgr& operator=(const IUIMgr&) = delete;

    static IUIMgr* Get();
};
