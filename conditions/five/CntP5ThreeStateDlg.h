#pragma once
#include "conditions/five/FiveRowsDlg.h"

class CCntP5ThreeState;

// Settings dialogs of the three-state conditions: the three counts, 单选排列 and 组选排列 with
// 导入; all but 升平降 show the digits of each class for the coming draw above the rows.
class CCntP5ThreeStateDlg : public CFiveRowsDlg {
public:
    struct CountIds {
        UINT check, edit, keep, exclude, tolerance;
        const char* caption;
        const char* keyword;
    };
    struct Family {
        UINT idd;
        const char* caption;
        short cy;
        UINT levelBox, levelEdit;
        CountIds counts[3];
        UINT singleTolerance, groupTolerance;
        const char* singleKeyword;
        const char* groupKeyword;
        PadKey stateKeys[4]; // the three states typing 0, 1, 2, and "*"
        UINT classEdits[3];  // 0: no class-digit boxes
        const char* classLabels[3];
        bool disableEmptyClass; // a class without digits has its count box off
    };
    CCntP5ThreeStateDlg(const Family& family, const DialogTemplate& tpl, CCntP5ThreeState* condition);
    static DialogTemplate MakeFamilyTemplate(const Family& family);
    static std::vector<Layout> FamilyRows(const Family& family, int n);

protected:
    void ApplyLayout() override;
    void AfterUpdate() override;

private:
    const Family& m_family;
    CCntP5ThreeState* m_condition;
    bool m_classEmpty[3] = {};
};

class CCntP5SpjDlg : public CCntP5ThreeStateDlg {
public:
    enum : UINT { IDD = 4028 };
    CCntP5SpjDlg();
    static const Family& Description();
};
class CCntP5CxtDlg : public CCntP5ThreeStateDlg {
public:
    enum : UINT { IDD = 4027 };
    explicit CCntP5CxtDlg(CCntP5ThreeState* condition);
    static const Family& Description();
};
class CCntP5FgzDlg : public CCntP5ThreeStateDlg {
public:
    enum : UINT { IDD = 4030 };
    explicit CCntP5FgzDlg(CCntP5ThreeState* condition);
    static const Family& Description();
};
class CCntP5LgcDlg : public CCntP5ThreeStateDlg {
public:
    enum : UINT { IDD = 4029 };
    explicit CCntP5LgcDlg(CCntP5ThreeState* condition);
    static const Family& Description();
};
class CCntP5RwlDlg : public CCntP5ThreeStateDlg {
public:
    enum : UINT { IDD = 4031 };
    explicit CCntP5RwlDlg(CCntP5ThreeState* condition);
    static const Family& Description();
};
