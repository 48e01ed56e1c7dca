#pragma once
#include "components/codedata/CodeSet.h"
#include "components/codedata/WorkSteps.h"
#include "interfaces/IMakeCodeWnd.h"
#include "toolkit/controls/BaseButton.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseChildDialog.h"
#include "toolkit/controls/BaseComboBox.h"
#include "toolkit/controls/BaseEdit.h"
#include "toolkit/controls/BaseTabCtrl.h"
#include <memory>
#include <vector>

class IZovMain;

// Numbers typed by the user: digits one per character, cards one of "A23456789TJQK" (either
// case), other families runs of digits cut into two-digit numbers from the left; everything
// else separates. False when a number lies outside lo..hi.
bool ParseTypedNumbers(const char* text, uint32_t family, int lo, int hi, std::vector<uint8_t>* out);

// The number-making window: random picks, bankers and wheels fill the set it was given; its
// buttons tell the parent (WM_MAKECODE_NOTIFY) to take the numbers, filter, check or close it.
class CMakeCodeDlg : public CBaseChildDialog {
public:
    enum : UINT {
        IDD = 5010,
        IDC_TAB = 1200,
        IDC_RANDOM_LABEL = 1210, IDC_RANDOM_COUNT, IDC_RANDOM_UNIQUE, IDC_RANDOM_INFO,
        IDC_BANKER_LABEL = 1220, IDC_BANKERS, IDC_DRAG_LABEL, IDC_DRAGS, IDC_BANKER_HINT,
        IDC_WHEEL_LABEL = 1230, IDC_WHEEL_NUMBERS, IDC_GUARANTEE_LABEL, IDC_GUARANTEE, IDC_WHEEL_COUNT,
        IDC_WHEEL_RESULT, IDC_WHEEL_HINT,
        IDC_APPEND = 1240, IDC_MAKE, IDC_FILTER, IDC_CHECKPRIZE, IDC_CLOSE, IDC_SET_COUNT,
    };
    enum Page { PAGE_RANDOM = 0, PAGE_BANKERS = 1, PAGE_WHEEL = 2 };

    CMakeCodeDlg(CodeSet* numbers, CWnd* parent);
    static const DialogTemplate& Template();

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;

    // What "生成" does on the current page; true when the set was filled and the parent told.
    bool MakeNumbers();
    // Computes the wheel of the typed numbers and shows its size; false (with a message) when
    // the input does not allow one.
    bool ComputeWheel();
    int WheelSize() const { return m_wheelReady ? int(m_wheel.size()) : -1; }
    void UpdateSetCount();

private:
    CodeSet* m_set;
    CBaseTabCtrl m_tab;
    CBaseEdit m_count, m_bankers, m_drags, m_wheelNumbers;
    CBaseCheckBox m_unique, m_append;
    CBaseComboBox m_guarantee;
    CBaseButton m_make, m_filter, m_check, m_close, m_compute;
    std::vector<std::vector<uint8_t>> m_wheel; // tickets as indexes into m_wheelChosen
    std::vector<uint8_t> m_wheelChosen;
    bool m_wheelReady = false;
    int m_shownCount = -1;   // the count the label shows
    LotteryFormat m_lottery; // the open lottery, read when the window is made

    bool Balls() const;
    void Notify(int code);
    void Tell(const char* text);
    void ResetWheel();
    bool TypedNumbers(int editId, const char* what, std::vector<uint8_t>* out);
    int MakeInto(CodeSet& work, int page, WorkSteps* steps);
    CString m_randomInfo; // what the random page says of the tickets there are
};

// The IMakeCodeWnd component.
class CMakeCodeWnd final : public IMakeCodeWnd {
public:
    CMakeCodeWnd();
    ~CMakeCodeWnd() override;
    static bool IsOwn(void* object);

    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Create(IZovMain* host, ICodeData* numbers, HWND parent) override;
    void Resize() override;
    void GetClientRect(RECT* out) override;
    HWND GetHwnd() override;

    CMakeCodeDlg* Window() { return m_window.get(); }

private:
    std::unique_ptr<CMakeCodeDlg> m_window;
};
