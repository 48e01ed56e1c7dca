/*
 * Builds one dialog full of skinned controls, fills them with sample content, and saves pictures
 * of it with and without the skin's bitmaps. GalleryTemplate gives ids and places; CGalleryDialog,
 * while starting, attaches its members to those ids and creates the scroll bars, flex bar and
 * status bar itself, as the template does not hold them. Creating the dialog therefore already
 * exercises the controls' set-up. The skin folder is shared state, chosen before the dialog is
 * created because pictures are loaded during start-up.
 */
#include "interfaces/Messages.h"
#include "platform/Path.h"
#include "testing/Screenshot.h"
#include "testing/TempSuiteFolder.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseDialog.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseFlexBar.h"
#include "toolkit/controls/BaseGroupBox.h"
#include "toolkit/controls/BaseHistoryEdit.h"
#include "toolkit/controls/BaseListCtrl.h"
#include "toolkit/controls/BaseMenuButton.h"
#include "toolkit/controls/BaseRadioButton.h"
#include "toolkit/controls/BaseScrollBar.h"
#include "toolkit/controls/BaseScrollEdit.h"
#include "toolkit/controls/BaseStatusBar.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include "toolkit/controls/BaseTreeCtrl.h"
#include "toolkit/tests/ControlTestSupport.h"
#include <QtGui/QImage>
#include <gtest/gtest.h>

namespace {

// The runs kRadio1 to kRadio3 and kNum0 to kNum3 have to stay consecutive, because OnInitDialog
// reaches them as first id plus index: kNum0 is 1018, so kNum3 must be 1021.
enum : UINT {
    kGroupInput = 1001,
    kEdit,
    kEditOff,
    kHistory,
    kCombo,
    kLabel1,
    kLabel2,
    kLabel3,
    kGroupChoice = 1011,
    kCheck1,
    kCheck2,
    kCheckOff,
    kRadio1,
    kRadio2,
    kRadio3,
    kNum0,
    kNum1,
    kNum2,
    kNum3,
    kGroupText = 1031,
    kScrollEdit,
    kTab = 1041,
    kList,
    kTree,
    kOk = 1051,
    kCancel,
    kDisabled,
    kImage,
    kMenuButton,
};

// One dialog holding every skinned control, in the layout a settings dialog would use.
const DialogTemplate& GalleryTemplate() {
    // Built once and handed out by reference, so the constructor and Create work on the same
    // template. Positions are in dialog units, not pixels. The list and the tree share one
    // rectangle inside the tab control's, as they are the pages of its two tabs.
    static const DialogTemplate tpl{
        9100,
        "控件一览",
        0,
        0,
        470,
        330,
        WS_POPUP | WS_CAPTION | WS_SYSMENU,
        0,
        nullptr,
        0,
        {
            {kGroupInput, "Button", "输入", 6, 4, 150, 92, BS_GROUPBOX},
            {kLabel1, "Static", "号码:", 14, 20, 30, 10},
            {kEdit, "Edit", "1 2 3", 48, 18, 100, 14, WS_TABSTOP | ES_AUTOHSCROLL},
            {kLabel2, "Static", "停用:", 14, 38, 30, 10},
            {kEditOff, "Edit", "不可编辑", 48, 36, 100, 14, WS_TABSTOP | ES_AUTOHSCROLL},
            {kLabel3, "Static", "名称:", 14, 56, 30, 10},
            {kHistory, "Edit", "我的条件", 48, 54, 100, 14, WS_TABSTOP | ES_AUTOHSCROLL},
            {kCombo, "ComboBox", "", 48, 74, 100, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},

            {kGroupChoice, "Button", "选择", 162, 4, 150, 92, BS_GROUPBOX},
            {kCheck1, "Button", "容错", 170, 18, 60, 12, BS_CHECKBOX | WS_TABSTOP},
            {kCheck2, "Button", "排除", 236, 18, 60, 12, BS_CHECKBOX | WS_TABSTOP},
            {kCheckOff, "Button", "停用", 170, 34, 60, 12, BS_CHECKBOX | WS_DISABLED},
            {kRadio1, "Button", "重复数字算1个", 170, 50, 70, 12, BS_RADIOBUTTON | WS_GROUP | WS_TABSTOP},
            {kRadio2, "Button", "算多个", 244, 50, 60, 12, BS_RADIOBUTTON},
            {kRadio3, "Button", "不限", 170, 64, 60, 12, BS_RADIOBUTTON},
            {kNum0, "Button", "", 172, 78, 15, 15, BS_CHECKBOX | BS_PUSHLIKE | WS_GROUP},
            {kNum1, "Button", "", 190, 78, 15, 15, BS_CHECKBOX | BS_PUSHLIKE},
            {kNum2, "Button", "", 208, 78, 15, 15, BS_CHECKBOX | BS_PUSHLIKE},
            {kNum3, "Button", "", 226, 78, 15, 15, BS_CHECKBOX | BS_PUSHLIKE},

            {kGroupText, "Button", "文本", 318, 4, 146, 92, BS_GROUPBOX},
            {kScrollEdit, "Edit", "", 326, 18, 130, 70,
             ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP},

            {kTab, "SysTabControl32", "", 6, 102, 306, 160},
            {kList, "SysListView32", "", 12, 120, 294, 136, LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER},
            {kTree, "SysTreeView32", "", 12, 120, 294, 136, WS_BORDER},

            {kOk, "Button", "确定", 318, 266, 46, 16, WS_TABSTOP},
            {kCancel, "Button", "取消", 368, 266, 46, 16, WS_TABSTOP},
            {kDisabled, "Button", "停用", 418, 266, 46, 16, WS_DISABLED},
            {kImage, "Button", "", 318, 244, 20, 16, WS_TABSTOP},
            {kMenuButton, "Button", "重置", 342, 244, 60, 16, WS_TABSTOP},
        }};
    return tpl;
}

class CGalleryDialog : public CBaseDialog {
public:
    CGalleryDialog() : CBaseDialog(GalleryTemplate()) {}

    BOOL OnInitDialog() override {
        CBaseDialog::OnInitDialog();
        // The group ids are not consecutive (1001, 1011, 1031), so the index is chosen by
        // comparison: input gives 0, choice 1 and text 2.
        for (UINT id : {kGroupInput, kGroupChoice, kGroupText})
            groups[id - kGroupInput == 0 ? 0 : id == kGroupChoice ? 1 : 2].SubclassDlgItem(id, this);
        edit.SubclassDlgItem(kEdit, this);
        editOff.SubclassDlgItem(kEditOff, this);
        // Disabled here because its template entry lacks WS_DISABLED, unlike the third check box,
        // which is created disabled.
        editOff.EnableWindow(FALSE);
        history.SubclassDlgItem(kHistory, this);
        combo.SubclassDlgItem(kCombo, this);
        for (const char* s : {"福彩3D", "排列三", "时时彩"})
            combo.AddString(s);
        combo.SetCurSel(0);
        checks[0].SubclassDlgItem(kCheck1, this);
        checks[1].SubclassDlgItem(kCheck2, this);
        checks[2].SubclassDlgItem(kCheckOff, this);
        checks[0].SetCheck(1);
        checks[2].SetCheck(1);
        for (int i = 0; i < 3; ++i)
            radios[i].SubclassDlgItem(kRadio1 + UINT(i), this);
        radios[0].SetCheck(1);
        for (int i = 0; i < 4; ++i) {
            numbers[i].SubclassDlgItem(kNum0 + UINT(i), this);
            // A missing picture does not stop the set-up, which the test without pictures relies
            // on. SetBitmap is given the bitmap's address, so the bitmaps are members and not
            // locals of the loop.
            skin::LoadSkinBitmap(numberPictures[i], ("Num" + std::to_string(i) + ".bmp").c_str());
            numbers[i].SetBitmap(&numberPictures[i]);
        }
        numbers[1].SetCheck(1);
        numbers[3].SetCheck(1);
        scrollEdit.SubclassDlgItem(kScrollEdit, this);
        CString text;
        for (int i = 1; i <= 12; ++i) {
            CString line;
            // For i = 12 the line reads 012 084 156; the remainder by 1000 would keep the last two
            // numbers to three digits if the loop grew.
            line.Format("%03d %03d %03d\r\n", i, i * 7 % 1000, i * 13 % 1000);
            text += line;
        }
        scrollEdit.SetWindowText(text);

        tab.SubclassDlgItem(kTab, this);
        tab.SetCaptionMargin(2);
        list.SubclassDlgItem(kList, this);
        tree.SubclassDlgItem(kTree, this);
        list.InsertColumn(0, "条件名称", LVCFMT_LEFT, 120);
        list.InsertColumn(1, "当前值", LVCFMT_LEFT, 80);
        list.InsertColumn(2, "启用", LVCFMT_LEFT, 60);
        // names and values run in parallel with 14 entries each, and the loop below has the same
        // count written out, so the three have to change together.
        const char* names[] = {"和值", "跨度", "奇偶比", "大小比", "012路", "质合比", "连号",
                               "重号", "邻号", "孤号",   "冷热码", "胆码",  "杀码",   "形态"};
        const char* values[] = {"10-15", "4-7", "2:1", "1:2",    "1,2", "1:2", "0-1",
                                "0",     "1-2", "1",   "2热1冷", "3,5", "0",   "组六"};
        for (int i = 0; i < 14; ++i) {
            list.InsertItem(i, names[i]);
            list.SetItemText(i, 1, values[i]);
        }
        // The column is set as a whole first, and row 3 is then changed alone.
        list.SetColumnCheck(2, TRUE, TRUE);
        list.SetCheck(3, 2, FALSE, TRUE);
        // COLORREF(-1) has its top byte set, which RGB() cannot produce, so it differs from each
        // colour made that way.
        list.SetCellColors(1, 1, RGB(0, 0, 255), COLORREF(-1), COLORREF(-1));
        list.SetCellColors(2, 1, RGB(200, 0, 0), COLORREF(-1), COLORREF(-1));
        list.SelectItem(0, TRUE);
        HTREEITEM root = tree.InsertItem("号码分析");
        tree.InsertItem("和值走势", root);
        tree.InsertItem("跨度走势", root);
        // Done after the children are added, since a tree item without children has nothing to
        // expand.
        tree.Expand(root, TVE_EXPAND);
        // Tab 0 gets the list and tab 1 the tree; the first test expects the list visible and the
        // tree hidden after start-up.
        tab.AddTab(0, "条件列表", &list);
        tab.AddTab(1, "功能树", &tree);

        ok.SubclassDlgItem(kOk, this);
        cancel.SubclassDlgItem(kCancel, this);
        disabled.SubclassDlgItem(kDisabled, this);
        image.SubclassDlgItem(kImage, this);
        image.SetImageFile(skin::SkinFolder() + "EditFlt.bmp", RGB(255, 0, 255));
        menuButton.SubclassDlgItem(kMenuButton, this);
        menuButton.GetMenu().AppendMenu(MF_STRING, 2001, "重置输入区");
        menuButton.GetMenu().AppendMenu(MF_STRING, 2002, "重置条件设置");
        menuButton.SetDefaultCommand(2001);

        CRect client;
        // The scroll bars and the flex bar are placed in pixels, unlike the template's controls,
        // and across they count from the client area's right edge: the vertical bar is 160 - 144 =
        // 16 wide, the horizontal one 160 - 10 = 150.
        GetClientRect(&client);
        CRect v(client.right - 160, 160, client.right - 144, 290);
        vbar.Create(WS_CHILD | WS_VISIBLE | 1, &v, this, 3001, this);
        CRect h(client.right - 160, 300, client.right - 10, 316);
        hbar.Create(WS_CHILD | WS_VISIBLE, &h, this, 3002, this);
        // The range is 0 to 99 with a page of 20 and position 30. By the Win32 rule the position
        // can go up to 99 - 20 + 1 = 80, so 30 leaves room on both sides.
        SCROLLINFO info{sizeof info, SIF_ALL, 0, 99, 20, 30, 0};
        vbar.SetScrollInfo(&info, TRUE);
        hbar.SetScrollInfo(&info, TRUE);
        flex.Create(this, 6016);
        flex.MoveWindow(client.right - 120, 160, CBaseFlexBar::kWidth, 130);
        flex.SendMessage(WM_SHELL_NOTIFY, 0, 0);

        status.Create(this);
        // A dialog has no frame layout: the bar goes to the bottom by hand.
        status.MoveWindow(0, client.bottom - CBaseStatusBar::kHeight, client.Width(),
                          CBaseStatusBar::kHeight);
        const UINT panes[] = {0, 1, 2};
        // The panes have to exist before their widths and texts can be set by index.
        status.SetIndicators(panes, 3);
        status.SetPaneInfo(1, 1, SBPS_NORMAL, 150);
        status.SetPaneInfo(2, 2, SBPS_NORMAL, 140);
        status.SetPaneText(0, "就绪");
        status.SetPaneText(1, "福彩3D 第2024100期");
        status.SetPaneText(2, "共 1000 注");
        status.ResetPaneColors();
        // Comes after the reset, so that the reset cannot undo pane 1's own colour.
        status.SetPaneTextColor(1, RGB(0, 0, 160));
        return TRUE;
    }

    CBaseGroupBox groups[3];
    CBaseEdit edit, editOff;
    CBaseHistoryEdit history;
    CBaseComboBox combo;
    CBaseCheckBox checks[3];
    CBaseRadioButton radios[3];
    CBaseCheckBox numbers[4];
    CBitmap numberPictures[4];
    CBaseScrollEdit scrollEdit;
    CBaseTabCtrl tab;
    CBaseListCtrl list;
    CBaseTreeCtrl tree;
    CBaseButton ok, cancel, disabled, image;
    CBaseMenuButton menuButton;
    CBaseScrollBar vbar, hbar;
    CBaseFlexBar flex;
    CBaseStatusBar status;
};

} // namespace

// Builds the gallery and saves its picture (screenshots/toolkit_gallery.png beside the suite folder).
TEST(Gallery, EveryControlSkinnedInOneDialog) {
    if (const char* suite = std::getenv("SUITE_DIR"))
        skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
    CGalleryDialog dialog;
    // OnInitDialog runs inside this call, so the controls are attached and filled when it returns.
    ASSERT_TRUE(dialog.Create(GalleryTemplate()));
    dialog.ShowWindow(SW_SHOW);
    DialogDriver driver(&dialog);
    driver.Pump();
    EXPECT_TRUE(dialog.list.IsWindowVisible());
    EXPECT_FALSE(dialog.tree.IsWindowVisible());
    const std::string path = SaveWindowPng(&dialog, "toolkit_gallery.png");
    EXPECT_FALSE(path.empty());
    // Read back from disk, so that an unreadable file fails the test too, not just an empty path.
    QImage shot(QString::fromStdString(path));
    // Stops before a pixel is read from a null image. The point checked next is 2 pixels inside
    // the client area's top left corner, clear of the first group box, and the mask drops the
    // alpha byte.
    ASSERT_FALSE(shot.isNull());
    // The skinned background, not the platform's grey, fills the dialog.
    EXPECT_EQ(shot.pixelColor(CSkinCaption::kBorder + 2, CSkinCaption::kCaptionHeight + 2).rgb() & 0xFFFFFF,
              0xFAFCFEu);
    dialog.DestroyWindow();
}

TEST(Gallery, MissingPicturesFallBackToPlainDrawing) {
    CTempSuiteFolder empty;
    skin::SetSkinFolder(FromOsPath(empty.Path()));
    {
        // The inner block ends the dialog's life before the skin folder is switched back.
        CGalleryDialog dialog;
        ASSERT_TRUE(dialog.Create(GalleryTemplate())) << "no control fails without its pictures";
        dialog.ShowWindow(SW_SHOW);
        QImage shot = GrabWindow(&dialog);
        EXPECT_FALSE(shot.isNull());
        EXPECT_FALSE(SaveWindowPng(&dialog, "toolkit_gallery_plain.png").empty());
        dialog.DestroyWindow();
    }
    // The folder setting outlasts this test, so with SUITE_DIR set it is pointed back at the
    // suite's skin for tests that run later.
    if (const char* suite = std::getenv("SUITE_DIR"))
        skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
}
