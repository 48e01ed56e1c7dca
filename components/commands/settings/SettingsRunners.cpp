/*
 * Fills the application's dialog table with functions indexed by CmdDialog. Each function builds
 * its dialog on the stack, runs it modally and returns the DoModal result. Where a request carries
 * input, it is copied into the dialog before DoModal, and results go back only after IDOK, so a
 * cancelled dialog leaves the request as it was. Services are looked up through App() when a
 * dialog is run, so later changes to them are seen.
 */
#include "components/commands/settings/SettingsRunners.h"
#include "components/commands/settings/DrawFilterDlg.h"
#include "components/commands/settings/LotteryDlgs.h"
#include "components/commands/settings/MachineBallDlg.h"
#include "components/commands/settings/PartitionDlg.h"
#include "components/commands/settings/PrizeTestDlg.h"
#include "components/commands/settings/RangeDlgs.h"
#include "components/commands/settings/RwlProductDlgs.h"
#include "components/commands/settings/SettingsCommon.h"

namespace zovcmd {

// No parent: the window the user ran the command from owns the dialog, not the launcher.
void InstallAnalysisSettingDialogs(CZovCmdApp& app) {
    app.dialogs[int(CmdDialog::DrawFilter)] = [](DialogRequest&) {
        CDrawFilterDlg dlg(nullptr);
        return int(dlg.DoModal());
    };
    app.dialogs[int(CmdDialog::SelectLottery)] = [](DialogRequest& r) {
        CZovCmdApp& a = App();
        CSelectLotteryDlg dlg(a.config, a.dataMan, a.drawData, nullptr);
        int result = int(dlg.DoModal());
        if (result == IDOK)
            r.value = dlg.result;
        return result;
    };
    // Makes both play-type runners from one body. The flag is captured by value because the inner
    // function outlives the call that creates it.
    auto playTypes = [](BOOL analysis) {
        return [analysis](DialogRequest& r) {
            CZovCmdApp& a = App();
            CPlayTypeDlg dlg(a.config, a.drawData, a.lotteryInfo, nullptr);
            dlg.analysisMode = analysis;
            int result = int(dlg.DoModal());
            if (result == IDOK)
                r.value = dlg.result;
            return result;
        };
    };
    app.dialogs[int(CmdDialog::PlayType)] = playTypes(FALSE);
    app.dialogs[int(CmdDialog::AnalysisMode)] = playTypes(TRUE);
    app.dialogs[int(CmdDialog::CodeType)] = [](DialogRequest& r) {
        CCodeTypeDlg dlg(App().drawData, nullptr);
        // value carries the part in both directions.
        dlg.part = r.value;
        int result = int(dlg.DoModal());
        if (result == IDOK)
            r.value = dlg.part;
        return result;
    };
    app.dialogs[int(CmdDialog::MachineBall)] = [](DialogRequest& r) {
        CMachineBallDlg dlg(nullptr);
        dlg.machine = r.value;
        dlg.ballSet = r.second;
        // The flag is reduced to 0 or 1 for the dialog and turned back into TRUE or FALSE after
        // IDOK.
        dlg.keep = r.keep ? 1 : 0;
        int result = int(dlg.DoModal());
        if (result == IDOK) {
            r.value = dlg.machine;
            r.second = dlg.ballSet;
            r.keep = dlg.keep ? TRUE : FALSE;
        }
        return result;
    };
    app.dialogs[int(CmdDialog::TestNumber)] = [](DialogRequest& r) {
        CTestCodeDlg dlg(nullptr);
        dlg.value = r.value;
        dlg.keep = r.keep ? 1 : 0;
        int result = int(dlg.DoModal());
        if (result == IDOK) {
            r.value = dlg.value;
            r.keep = dlg.keep ? TRUE : FALSE;
        }
        return result;
    };
    app.dialogs[int(CmdDialog::DataRange)] = [](DialogRequest&) {
        CDataRangeDlg dlg(App().config, App().drawData, nullptr);
        return int(dlg.DoModal());
    };
    app.dialogs[int(CmdDialog::DataInterval)] = [](DialogRequest& r) {
        CZovCmdApp& a = App();
        // This dialog gets the draw data named in the request, not the application's own.
        CDataDivDlg dlg(r.drawData, a.pubFunc, a.input, nullptr);
        dlg.setting = r.interval;
        dlg.keep = r.keep ? 1 : 0;
        int result = int(dlg.DoModal());
        if (result == IDOK) {
            r.interval = dlg.setting;
            r.keep = dlg.keep ? TRUE : FALSE;
        }
        return result;
    };
    app.dialogs[int(CmdDialog::HotPeriods)] = [](DialogRequest& r) {
        CRwlPeriodDlg dlg(nullptr);
        dlg.count = r.value;
        // second only brings the system default in. An unchanged count ends with IDCANCEL, so
        // value is written only when the user really picked another count.
        dlg.defaultCount = r.second;
        int result = int(dlg.DoModal());
        if (result == IDOK)
            r.value = dlg.count;
        return result;
    };
    app.dialogs[int(CmdDialog::Partitions)] = [](DialogRequest& r) {
        CZovCmdApp& a = App();
        CDigitGroupsDlg dlg(a.config, a.host, a.drawData, a.input, nullptr);
        // second is input only; the caller learns nothing but the DoModal result.
        dlg.groups = r.second;
        return int(dlg.DoModal());
    };
    app.dialogs[int(CmdDialog::PrizeTest)] = [](DialogRequest&) {
        CPrizeTestDlg dlg(App().drawData, nullptr);
        return int(dlg.DoModal());
    };
    app.dialogs[int(CmdDialog::Product)] = [](DialogRequest&) {
        // The product dialog loads and stores its setting itself, so the request is not used.
        CProductDlg dlg(App().config, App().host, nullptr);
        return int(dlg.DoModal());
    };
}

} // namespace zovcmd
