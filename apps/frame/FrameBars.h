#pragma once
#include "platform/ImageList.h"
#include "toolkit/controls/BaseMenuBar.h"
#include "toolkit/controls/BaseToolBar.h"
#include <functional>
#include <vector>

class IConfig;

namespace appframe {

// The pictures of the frames' commands: the desktop theme's icon where one is installed, else the
// skin's drawing (Skin\ToolIcons.bmp, one 16 x 16 picture each in this order). They are also the
// images of the menu image list, by this index.
enum ToolPicture {
    PicDownload,
    PicInput,
    PicDisplay,
    PicChart,
    PicPicking,
    PicLauncher,
    PicHelp,
    PicExit,
    kToolPictures
};
// The freedesktop icon name of a picture.
const char* ThemeIconName(ToolPicture picture);

// A tool-bar button's text in the overflow menu and its image there (-1: none).
struct ButtonText {
    UINT id;
    const char* text;
    int image;
};

// What a frame's tool bar is made of.
struct ToolBarSpec {
    UINT resourceId;
    const char* pictures[4];          // skin strips: normal, hot, pressed, disabled
    std::vector<ToolPicture> buttons; // each button's picture, in button order (separators aside)
    std::vector<ButtonText> texts;    // overflow-menu entries
    std::vector<std::pair<UINT, ToolPicture>> menuImages; // command -> its menu image
    UINT reBarId;
};

// The menu bar and the tool bar of a frame in their band container, with the image lists they draw.
class FrameBars {
public:
    // The logo of the image folder ("vw_adv.bmp" unless the application names its own), the
    // site it opens and the menu bar. FALSE when the menu bar cannot be made.
    BOOL CreateMenuBar(CWnd* frame, IConfig* config, UINT menuId, std::function<const char*(UINT)> prompts,
                       const char* logo = nullptr);
    // The menu images, the tool bar with its four image lists and the band container holding
    // both bars. FALSE when the tool bar cannot be made.
    BOOL CreateToolBar(CWnd* frame, const ToolBarSpec& spec);

    CBaseMenuBar menuBar;
    CBaseToolBar toolBar;
    CBaseReBar reBar;
    CImageList toolNormal, toolHot, toolPressed, toolDisabled, menuImages;
};

} // namespace appframe
