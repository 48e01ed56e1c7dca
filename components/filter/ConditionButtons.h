#pragma once
#include "platform/Gdi.h"
#include "platform/Geometry.h"
#include "platform/Menu.h"
#include "toolkit/controls/BaseButton.h"
#include <climits>
#include <memory>
#include <vector>

class CBaseListCtrl;
class IZovFilter;

// The condition buttons of a condition window or group dialog: one per shown display item record
// of configuration value 4200 (whole-number conditions) or 4212 (tail-digit conditions), with the
// "更多>>" button for those that do not fit.
namespace conbtn {

enum : UINT {
    ID_MORE = 36960,
    ID_ARRANGE = 36976,
    ID_DISPLAY = 36992,
    kButtonWidth = 75,
    kButtonHeight = 21,
    kRowStep = 26,
    kMaxRecords = 128,
};

using Buttons = std::vector<std::unique_ptr<CBaseButton>>;

// Where the buttons of one area go.
struct Grid {
    int perRow = 1;
    int rows = 1;
    int gap = 0;
    int placed = 0;            // buttons that fit; the first hidden one has this index
    std::vector<CPoint> slots; // top left of each placed button, then of "更多>>"
    int lastRowTop = 0;        // y of the last row used
};
// n buttons in an area of width w and height h. perRowWidth and gapWidth are the widths the
// buttons are spread over (the window's width, or 10 pixels less inside a frame); the rows start
// at top and each row at left + gap. At most maxRows rows are used (at least one).
Grid ComputeGrid(int n, int perRowWidth, int gapWidth, int h, int left, int top, int maxRows = INT_MAX);

// The tail-digit conditions are offered for ball lotteries of more than one number.
bool HasTailConditions();
// The ids (condition type ids) and captions of the shown records of a configuration value.
struct Item {
    UINT id;
    CString caption;
};
std::vector<Item> ReadItems(int configId);
// Destroys the old buttons and makes one hidden owner-drawn button per shown record.
void Build(CWnd* parent, CFont* font, int configId, Buttons& out);
void HideAll(const Buttons& buttons);
bool IsConditionCommand(UINT id);

// The "添加条件%d" / "整体条件%d" submenus (runs of 9), with the tail flag a separator and the
// "尾数条件%d" submenus.
void AppendConditionSubmenus(CMenu& menu, const Buttons& whole, const Buttons& tail, bool tailFlag);
// "上移" / "下移" for row s of n rows; upBase + k moves up by k rows, downBase + k down.
void AppendMoveItems(CMenu& menu, int s, int n, UINT upBase, UINT downBase);
// "更多>>": the buttons from firstHidden on, then (after a separator when asked) the two settings.
void AppendMoreItems(CMenu& menu, const Buttons& buttons, int firstHidden, bool separator);
// "排列设置..." / "显示设置...": the IArrange dialog on settingsId; 1 when the layout changed.
int RunArrange(CWnd* parent, UINT command, int settingsId);

// The 12-pixel "宋体" font of the condition buttons.
void MakeButtonFont(CFont& font);

// Condition lists (of a group or the fixed conditions): columns "序号", "  " (enabled), "条件名",
// "保留", "容错", the summary and, with the tail flag, the hidden "β". The list never sorts
// itself: rows stand for the engine's conditions by index.
void SetupConditionColumns(CBaseListCtrl& list, int nameWidth, bool tailFlag);
void FillConditionRows(CBaseListCtrl& list, IZovFilter* filter, int group, int selected, bool tailFlag);
// A check cell of a condition row: the condition takes the flags of columns 1, 3 and 4.
void TakeRowChecks(CBaseListCtrl& list, IZovFilter* filter, int group, int row);
// Commands 全选, 全不选, 反选 of columns 1, 3, 4 (k = id - first id, 0-8) over a group.
void SetAllFlags(IZovFilter* filter, int group, int k);
BYTE FlagOfMenuOffset(int k);
bool NewFlag(int action, bool current);
int SelectedCount(const CBaseListCtrl& list);

} // namespace conbtn
