/*
 * Ties a picture folder and a layout to an object's lifetime, loading pictures before layout and
 * releasing them in reverse.
 */
#include "ui/BgScene.h"

#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

CBgScene::CBgScene(const char* picFolder, const char* layout)
    : m_picFolder(picFolder ? picFolder : ""), m_layout(layout ? layout : "")
{
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->LoadPics(m_picFolder.c_str(), 0);
    SetCurrentPackage("Datas\\UI.bin");
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->LoadBackScreen(m_layout.c_str());
}

CBgScene::~CBgScene()
{
    // Without this return, a background that has no layout would still empty the shared background
    // layer.
    if (m_layout.empty())
        return;
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->ClearBackScreen();
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->UnloadPics(m_picFolder.c_str());
}
