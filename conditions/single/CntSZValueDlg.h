#pragma once
#include "conditions/single/SZRowsDlg.h"

// Settings dialog of the number, tail, sum and span conditions: seven rows (three class pairs,
// 012路 and 大中小 boxes, the distance and value lists).
class CCntSZValueDlg : public CSZRowsDlg {
public:
    enum Kind { CODE, TAIL, SUM, SPAN };
    explicit CCntSZValueDlg(Kind kind);
    static const DialogTemplate& Template(Kind kind);
    static std::vector<ItemRow> Rows(Kind kind);

protected:
    bool OpenOwnPad(UINT id) override;

private:
    Kind m_kind;
};
