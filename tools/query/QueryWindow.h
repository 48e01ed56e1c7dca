#pragma once
#include "interfaces/IFunctionWnd.h"
#include "platform/DialogTemplate.h"
#include "toolkit/controls/BaseChildDialog.h"

class IParse;

// What the four query windows share: the function id for the close message and the main number
// analyser their component hands them.
class CQueryWindow : public CBaseChildDialog {
public:
    CQueryWindow(const DialogTemplate& tpl, CWnd* parent, FunctionId id, IParse* parse)
        : CBaseChildDialog(tpl, parent), m_functionId(id), m_parse(parse) {}
    virtual void Refresh() = 0;
    FunctionId GetFunctionId() const { return m_functionId; }

protected:
    // WM_FUNCWND_CLOSE to the parent, sent.
    void SendClose();
    void Enable(UINT id, bool on);
    bool IsEnabled(UINT id);
    void Show(UINT id, bool on);

    FunctionId m_functionId;
    IParse* m_parse;
};
