#pragma once
#include "interfaces/ICondition.h"
#include "platform/Controls.h"
#include "testing/DialogDriver.h"
#include <functional>
#include <string>

namespace tritest {

// Runs the condition's Edit with script driving its dialog (of class D); the script must end it.
template <class D> int EditWith(ICondition* c, std::function<void(D*, DialogDriver&)> script) {
    DialogDriver::OnNextModal([script](CDialog* d) {
        DialogDriver driver(d);
        script(static_cast<D*>(d), driver);
        // A failed assertion leaves the script early: never leave the loop running.
        if (d->GetModalResult() == -1)
            d->EndDialog(IDABORT);
    });
    return c->Edit();
}

inline bool Checked(DialogDriver& d, int id) {
    return static_cast<CButton*>(d.Item(id))->GetCheck() != 0;
}
inline bool Enabled(DialogDriver& d, int id) {
    return d.Item(id)->IsWindowEnabled() != 0;
}
// The title of a tab.
inline std::string TabText(CTabCtrl& tabs, int index) {
    char text[64] = {};
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    tabs.GetItem(index, &item);
    return text;
}

} // namespace tritest
