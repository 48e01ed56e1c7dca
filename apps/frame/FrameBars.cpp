#include "apps/frame/FrameBars.h"
#include "interfaces/IConfig.h"
#include "platform/File.h"
#include "toolkit/controls/BaseNavigatorBar.h"
#include "toolkit/controls/FrameCommon.h"

namespace appframe {

BOOL FrameBars::CreateMenuBar(CWnd* frame, IConfig* config, UINT menuId, std::function<const char*(UINT)> prompts,
                              const char* logo) {
    const char* images = config ? config->GetPath(CFG_PATH_IMAGE) : nullptr;
    const CString folder = images ? images : "";
    // A picture of the application's own that is not installed gives way to the suite's logo.
    CString file = folder + (logo ? logo : "vw_adv.bmp");
    if (logo && GetFileAttributes(file) == INVALID_FILE_ATTRIBUTES)
        file = folder + "vw_adv.bmp";
    toolBar.SetLogoBitmap(file, 209);
    toolBar.SetLogoUrl(frame::SystemSetting(config, "WebSite"));
    if (!menuBar.Create(frame, menuId))
        return FALSE;
    menuBar.SetPromptSource(std::move(prompts));
    return TRUE;
}

BOOL FrameBars::CreateToolBar(CWnd* frame, const ToolBarSpec& spec) {
    FillMenuImages(menuImages);
    menuBar.SetImageList(&menuImages);
    for (const auto& [id, image] : spec.menuImages)
        menuBar.SetCommandImage(id, image);
    if (!toolBar.CreateToolBar(frame, spec.resourceId))
        return FALSE;
    CImageList* lists[4] = {&toolNormal, &toolHot, &toolPressed, &toolDisabled};
    for (int s = 0; s < 4; ++s)
        frame::FillToolImages(*lists[s], spec.pictures[s]);
    toolBar.SetNormalImageList(&toolNormal);
    toolBar.SetHotImageList(&toolHot);
    toolBar.SetPressedImageList(&toolPressed);
    toolBar.SetDisabledImageList(&toolDisabled);
    toolBar.SetMenuImageList(&menuImages);
    for (const ButtonText& t : spec.texts)
        toolBar.SetButtonMenuText(t.id, t.text, t.image);
    reBar.Create(frame, 0, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP, spec.reBarId);
    reBar.MoveWindow(0, 0, 200, 200);
    reBar.AddBar(&menuBar, nullptr, nullptr, RBBS_BREAK | RBBS_NOGRIPPER);
    reBar.AddBar(&toolBar, nullptr, nullptr, RBBS_BREAK | RBBS_NOGRIPPER);
    return TRUE;
}

} // namespace appframe
