#pragma once
#include "conditions/ball1/BallRowsDlg.h"

// The settings dialog of the count conditions: count rows (edits with the pad 0..n), the
// arrangement and combination rows (multi-line edits with their pads and 导入) and the shape row
// (boxes C, B, A: the map order), laid out for the open lottery.
// The pad keys the rows point at, made before the rows.
struct CBallCountDlgKeys {
    std::vector<PadKey> m_arrangeKeys, m_combineKeys;
};

class CBallCountDlg : private CBallCountDlgKeys, public CBallRowsDlg {
public:
    enum RowKind { COUNT_EDIT, ARRANGE_EDIT, COMBINE_EDIT, SHAPE_BOXES };
    enum Layout { TWO_STATE, BIG_SMALL, MOD3, ZONE3 };
    struct Row {
        int item;
        RowKind kind;
        UINT check, value, keep, exclude, tolerance;
        const char* label;
        const char* keyword;
        UINT import; // 导入 of a multi-line row
    };
    struct Member {
        UINT templateId;
        const char* caption;
        Layout layout;
        Row rows[6];
        int rowCount;
        PadKey arrangeKeys[3]; // the class keys of the arrangement pad, before "*" and ","
        int arrangeKeyCount;
        UINT shapeBoxes[3]; // A, B, C
        bool combineComma;  // the combination pad has a "," key
    };
    explicit CBallCountDlg(const Member& member);

protected:
    bool BandShown(int band) const override;
    void AfterLayout() override;

private:
    static std::vector<BallDlgRow> RowsOf(const Member& m, std::vector<PadKey>* arrangeKeys,
                                          std::vector<PadKey>* combineKeys);
    const Member& m_member;
};
