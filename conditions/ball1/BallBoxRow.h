#pragma once
#include "platform/DialogTemplate.h"
#include "platform/Gdi.h"
#include "toolkit/controls/BaseCheckBox.h"
#include "toolkit/controls/BaseRadioButton.h"
#include <memory>
#include <vector>

// A row of value boxes of any count (the item's byte map, one byte per box) with its row box,
// 保留/排除 pair and 容错 box: the rows the item-row tables cannot hold (sum zones, diagonal
// counts). The page owning it forwards clicks and shows, reads and enables it.
class CBallBoxRow {
public:
    struct Spec {
        int item;
        UINT check;
        std::vector<UINT> boxes;
        UINT keep, exclude, tolerance;
    };
    explicit CBallBoxRow(Spec spec) : m_spec(std::move(spec)) {}

    // Skins the row's controls on the page; picture k (when given) goes to box k.
    void Attach(CWnd* page);
    void SetPicture(size_t box, CBitmap* picture);
    void SetCaption(size_t box, const char* text);
    const Spec& spec() const { return m_spec; }

    void Reset();
    void Update();
    void Hide();
    void Show(int enabled, int keep, int inTolerance, const BYTE* data, DWORD length);
    int State(int* keep, int* inTolerance) const;
    // A new ZovAlloc map of the boxes: its size, -1 when no box is ticked.
    int Data(BYTE** data) const;

    // Template lines: the row box at top, the value boxes after it in rows of columns boxes, the
    // 保留/排除 pair and 容错 at the right.
    static short AddTemplate(std::vector<DialogItem>* items, const Spec& spec, short top, short width,
                             const char* label, const std::vector<const char*>& captions, int columns,
                             short boxWidth, DWORD boxStyle = 0);

private:
    Spec m_spec;
    CBaseCheckBox m_check, m_tolerance;
    CBaseRadioButton m_keep, m_exclude;
    std::vector<std::unique_ptr<CBaseCheckBox>> m_boxes;
};
