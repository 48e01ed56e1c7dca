#pragma once
#include "toolkit/condition/BaseConditionDlg.h"

// Settings dialogs of the combination conditions: 1009 "组选组合" without controls, 1008
// "单选组合" with OK and Cancel. They show nothing and give no data, so OK is refused for the
// first catalogue item and Cancel is the way out; the record is never changed.
class CCnt3DCombinationDlg : public CBaseConditionDlg {
public:
    explicit CCnt3DCombinationDlg(bool single);
    static const DialogTemplate& Template(bool single);

    int GetSubState(int, int*, int*) override { return 1; }
    int GetSubData(int, BYTE** data, BYTE* format) override {
        *data = nullptr;
        *format = 1;
        return -1;
    }
};
