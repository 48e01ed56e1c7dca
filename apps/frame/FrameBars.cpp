/*
 * Builds a main frame's menu bar, tool bar and rebar together with the picture lists they draw
 * from. Pictures are laid over a key colour that the image lists turn into transparency.
 * CreateMenuBar has to succeed before CreateToolBar, which gives the menu bar its pictures and
 * places it in the rebar above the tool bar. The bars are handed pointers to the lists, so the
 * lists are filled first.
 */
#include "apps/frame/FrameBars.h"
#include "interfaces/IConfig.h"
#include "platform/Dc.h"
#include "platform/File.h"
#include "platform/Icon.h"
#include "toolkit/controls/FrameCommon.h"
#include "toolkit/controls/Skin.h"

namespace appframe {
namespace {
constexpr COLORREF kKey = RGB(255, 0, 255);
constexpr int kIcon = 16;

// The picture of a command, 16 x 16 over the colour key: the theme's, else the skin strip's.
bool CommandPicture(ToolPicture picture, bool disabled, CBitmap& out) {
    if (LoadThemeIcon(ThemeIconName(picture), kIcon, disabled, kKey, out))
        return true;
    CBitmap strip;
    if (!skin::LoadSkinBitmap(strip, disabled ? "ToolIconsDis.bmp" : "ToolIcons.bmp"))
        return false;
    // The bitmap object must be empty before a new bitmap can be created in it.
    out.DeleteObject();
    if (!out.CreateBitmap(kIcon, kIcon, 1, 32, nullptr))
        return false;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&out);
    // The strip holds 16-pixel squares in ToolPicture order, so picture 2 is cut from x = 32 to
    // 48.
    skin::DrawBitmap(&dc, &strip, CRect(picture * kIcon, 0, (picture + 1) * kIcon, kIcon),
                     CRect(0, 0, kIcon, kIcon));
    dc.SelectObject(old);
    return true;
}

// A state's strip of buttons with each button's picture laid on its face.
void FillButtons(CImageList& list, const char* strip, const std::vector<ToolPicture>& buttons,
                 bool disabled) {
    list.DeleteImageList();
    list.Create(CBaseToolBar::kButtonWidth, CBaseToolBar::kButtonHeight, ILC_COLOR24 | ILC_MASK, 5, 1);
    CBitmap faces;
    // Without the strip the list exists but stays empty.
    if (!skin::LoadSkinBitmap(faces, strip))
        return;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&faces);
    for (size_t i = 0; i < buttons.size(); ++i) {
        CBitmap picture;
        // A button whose picture cannot be had keeps its bare face.
        if (CommandPicture(buttons[i], disabled, picture))
            skin::DrawBitmap(&dc, &picture, CRect(0, 0, kIcon, kIcon),
                             CRect(CPoint(int(i) * CBaseToolBar::kButtonWidth + 4, 7), CSize(kIcon, kIcon)),
                             kKey);
    }
    // The bitmap has to be out of the device context before the image list can read it.
    dc.SelectObject(old);
    // One call adds all the buttons: the list cuts the wide bitmap into images of kButtonWidth
    // each, in button order.
    list.Add(&faces, kKey);
}
} // namespace

const char* ThemeIconName(ToolPicture picture) {
    // Indexed by ToolPicture, so the order here must follow that enumeration.
    static const char* const kNames[kToolPictures] = {"go-down",
                                                      "accessories-text-editor",
                                                      "preferences-system",
                                                      "x-office-spreadsheet",
                                                      "edit-find",
                                                      "go-home",
                                                      "help-browser",
                                                      "application-exit"};
    return picture >= 0 && picture < kToolPictures ? kNames[picture] : "";
}

BOOL FrameBars::CreateMenuBar(CWnd* frame, IConfig* config, UINT menuId,
                              std::function<const char*(UINT)> prompts, const char* logo) {
    const char* images = config ? config->GetPath(CFG_PATH_IMAGE) : nullptr;
    // The file name is appended directly, so the configured path has to end in a separator.
    // Without a path the bare name is used.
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
    menuImages.DeleteImageList();
    menuImages.Create(kIcon, kIcon, ILC_COLOR24 | ILC_MASK, kToolPictures, 1);
    for (int k = 0; k < kToolPictures; ++k) {
        // A picture that cannot be had keeps its place in the list, blank.
        CBitmap picture;
        if (!CommandPicture(ToolPicture(k), false, picture) &&
            picture.CreateBitmap(kIcon, kIcon, 1, 32, nullptr)) {
            CDC dc;
            dc.CreateCompatibleDC(nullptr);
            CBitmap* old = dc.SelectObject(&picture);
            // Filled with nothing but the key colour, the picture becomes fully transparent, and
            // the images after it keep the index that equals their ToolPicture value.
            dc.FillSolidRect(0, 0, kIcon, kIcon, kKey);
            dc.SelectObject(old);
        }
        menuImages.Add(&picture, kKey);
    }
    menuBar.SetImageList(&menuImages);
    for (const auto& [id, image] : spec.menuImages)
        menuBar.SetCommandImage(id, image);
    if (!toolBar.CreateToolBar(frame, spec.resourceId))
        return FALSE;
    // The order matches spec.pictures, and index 3 is the one that takes the disabled pictures.
    CImageList* lists[4] = {&toolNormal, &toolHot, &toolPressed, &toolDisabled};
    for (int s = 0; s < 4; ++s)
        FillButtons(*lists[s], spec.pictures[s], spec.buttons, s == 3);
    toolBar.SetNormalImageList(&toolNormal);
    toolBar.SetHotImageList(&toolHot);
    toolBar.SetPressedImageList(&toolPressed);
    toolBar.SetDisabledImageList(&toolDisabled);
    toolBar.SetMenuImageList(&menuImages);
    for (const ButtonText& t : spec.texts)
        toolBar.SetButtonMenuText(t.id, t.text, t.image);
    reBar.Create(frame, 0, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP,
                 spec.reBarId);
    reBar.MoveWindow(0, 0, 200, 200);
    // RBBS_BREAK starts a new row for each bar, so the menu sits above the tools, and without
    // grippers the user has no handle to drag them by.
    reBar.AddBar(&menuBar, nullptr, nullptr, RBBS_BREAK | RBBS_NOGRIPPER);
    reBar.AddBar(&toolBar, nullptr, nullptr, RBBS_BREAK | RBBS_NOGRIPPER);
    return TRUE;
}

} // namespace appframe
