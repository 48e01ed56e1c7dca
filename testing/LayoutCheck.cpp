#include "testing/LayoutCheck.h"
#include "platform/Controls.h"
#include "platform/Gbk.h"
#include "platform/TextFit.h"
#include "platform/Wnd.h"
#include <algorithm>
#include <vector>

namespace {
CRect RectIn(CWnd* w, CWnd* parent) {
    CRect r;
    w->GetWindowRect(&r);
    parent->ScreenToClient(&r);
    return r;
}

std::string Name(CWnd* w) {
    CString text;
    w->GetWindowText(text);
    CWnd* parent = w->GetParent();
    return "control " + std::to_string(w->GetDlgCtrlID()) + " \"" + GbkToUtf8(text.str()) + "\"" +
           (parent ? " of " + std::to_string(parent->GetDlgCtrlID()) : std::string());
}

std::string At(const CRect& r) {
    return " at (" + std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.Width()) +
           "x" + std::to_string(r.Height()) + ")";
}

bool Contains(const CRect& outer, const CRect& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

bool IsGroupBox(CWnd* w) {
    char name[16] = {};
    ::GetClassName(w->m_hWnd, name, sizeof name);
    return std::string(name) == "Button" && (w->GetStyle() & BS_TYPEMASK) == BS_GROUPBOX;
}

// Where a control's text shows: from its left as wide as it needs, and a line high from its top
// (a box lower than a line shows the line's middle, within the box).
CRect TextBox(const CRect& at, int need, int line) {
    return CRect(at.left, at.top, at.left + std::min(need, at.Width()), at.top + std::min(line, at.Height()));
}

// A group box draws its frame along its left, right and bottom edges, two pixels wide.
constexpr int kGroupFrame = 2;

void Walk(CWnd* parent, std::vector<std::string>& faults) {
    std::vector<CWnd*> shown;
    for (CWnd* c = parent->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT))
        if (c->IsWindowVisible())
            shown.push_back(c);
    // The width each text needs, measured once: the pairs below ask for it again and again.
    std::vector<int> needs;
    for (CWnd* c : shown)
        needs.push_back(TextFitWidth(c));
    CRect inside;
    parent->GetClientRect(&inside);
    for (size_t i = 0; i < shown.size(); ++i) {
        CWnd* c = shown[i];
        const int need = needs[i];
        CRect r;
        c->GetClientRect(&r);
        const CRect at = RectIn(c, parent);
        CRect visible;
        if (need > 0 && visible.IntersectRect(&at, &inside) && visible != at)
            faults.push_back(Name(c) + At(at) + " is cut by the edge of its window" + At(inside));
        const int high = TextFitHeight(c);
        if (need > r.Width() && high == 0)
            faults.push_back(Name(c) + " needs " + std::to_string(need) + " px, has " +
                             std::to_string(r.Width()));
        // A wrapping text may show fewer lines than it has, but never a line cut across.
        const int line = std::max(1, TextLineHeight(c));
        if (high > r.Height() && r.Height() % line > 2)
            faults.push_back(Name(c) + " cuts a line: needs " + std::to_string(high) + " px high, has " +
                             std::to_string(r.Height()));
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t k = i + 1; k < shown.size(); ++k) {
            CWnd *a = shown[i], *b = shown[k];
            if (needs[i] == 0 && needs[k] == 0)
                continue;
            const CRect ra = RectIn(a, parent), rb = RectIn(b, parent);
            CRect both;
            if (ra.IsRectEmpty() || rb.IsRectEmpty() || !both.IntersectRect(&ra, &rb))
                continue;
            // A text inside a group box stays clear of the frame drawn over it.
            if (Contains(ra, rb) || Contains(rb, ra)) {
                const bool aOuter = Contains(ra, rb);
                CWnd* group = aOuter ? a : b;
                CWnd* inner = aOuter ? b : a;
                const int need = aOuter ? needs[k] : needs[i];
                const CRect outer = aOuter ? ra : rb, at = aOuter ? rb : ra;
                const CRect text = TextBox(at, need, std::max(1, TextLineHeight(inner)));
                if (IsGroupBox(group) && need > 0 &&
                    (text.left < outer.left + kGroupFrame || text.right > outer.right - kGroupFrame ||
                     text.bottom > outer.bottom - kGroupFrame))
                    faults.push_back(Name(inner) + At(text) + " is crossed by the frame of " + Name(group) +
                                     At(outer));
                continue;
            }
            faults.push_back(Name(a) + At(ra) + " overlaps " + Name(b) + At(rb));
        }
    for (CWnd* c : shown)
        Walk(c, faults);
}
} // namespace

std::string LayoutFaults(CWnd* window) {
    std::vector<std::string> faults;
    if (window && window->GetSafeHwnd())
        Walk(window, faults);
    std::string text;
    for (const std::string& f : faults)
        text += f + "\n";
    return text;
}
