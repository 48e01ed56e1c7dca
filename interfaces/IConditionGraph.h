#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "platform/Message.h"
#include "platform/Types.h"

class IZovMain;

inline ComponentKey ConditionGraphKey() {
    return ComponentKey::Make("ZovGrid.dll", "IConditionGraph");
}

// The "条件图表" dialog: the conditions of the lottery's catalogue in a tree, and beside it one
// trend grid per chosen condition with a point per marked draw in the column of its value.
// Operations in their fixed order; Destroy(1) is the deleting end (the module's release calls it).
class IConditionGraph : public IComponent {
public:
    virtual int Initialize(IZovMain* host, int, int) = 0; // 2: empties the condition list
    virtual void ClearConditions() = 0;                   // 3
    virtual void AddCondition(int code) = 0;              // 4: a ConditionItemCode; 0 is ignored
    virtual void SetTitle(const char* text) = 0;          // 5: the window title instead of "条件图表"
    virtual void MarkDraw(int drawIndex) = 0;             // 6
    virtual void MarkAllDraws(BOOL on) = 0;               // 7
    virtual INT_PTR DoModal() = 0;                        // 8
    virtual void CreateWindow() = 0;                      // 9: modeless, no parent
    virtual void DestroyWindow() = 0;                     // 10
    virtual void ShowWindow(int nCmdShow) = 0;            // 11
    virtual void Destroy(int flags) = 0;                  // 12: flags bit 0 frees the object

protected:
    ~IConditionGraph() override = default;
};
