#pragma once
#include "tools/smart/SmartPageDlg.h"

// Pages 4001 (邻孤传), 4002 (复隔中) and 4003 (热温冷): one layout, their own ids and captions.
class CDigitClassPage final : public CSmartPageDlg {
public:
    // functionId 48, 49 or 50.
    CDigitClassPage(int functionId, SmartSettings* settings, CWnd* parent);
    static const DialogTemplate& Template(int functionId);

    void LoadControls() override;
    void ShowResult(const std::vector<unsigned>& result) override;

    struct Ids {
        UINT counts[3][4];    // class 0-2 with 0-3 digits
        UINT positions[3][3]; // hundreds, tens, units: class 0-2
        UINT results[3];
        const char* classes[3];
        const char* countLabels[3];
    };
    static const Ids& IdsOf(int functionId);

protected:
    void OnClicked(UINT id) override;

private:
    int32_t& Single();
    int32_t* Counts();
    int32_t* Positions();
    void Enable();

    int m_functionId;
};
