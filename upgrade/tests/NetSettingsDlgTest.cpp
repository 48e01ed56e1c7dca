// The network settings dialog says where the proxy password will be kept.
#include "upgrade/programs/NetSettingsDlg.h"
#include "testing/DialogDriver.h"
#include "testing/Doubles/PasswordStoreDouble.h"
#include "testing/Screenshot.h"
#include "testing/TempSuiteFolder.h"
#include <gtest/gtest.h>

TEST(NetSettingsDialog, SaysWhereThePasswordIsKept) {
    CTempSuiteFolder root;
    const std::string ini = root.Join("RXUser.ini");
    // NeedVerify=1 opens the dialog with verification on, so the password note starts enabled and
    // one click on the box greys it.
    ASSERT_TRUE(root.WriteFile("RXUser.ini",
                               "[NETSETTINGS2007]\r\nConnectType=2\r\nIP=10.0.0.1\r\nPort=8080\r\n"
                               "NeedVerify=1\r\nUsername=u\r\n"));
    struct Row {
        const char* name;
        bool service;
        const char* note;
        const char* picture;
    } rows[] = {
        {"no Secret Service", false, CNetSettingsDlg::kPasswordInFile, "update-netsettings-file.png"},
        {"a Secret Service", true, CNetSettingsDlg::kPasswordInService, "update-netsettings-service.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PasswordStoreDouble store(row.service);
        bool shown = false;
        // Has to be set before Edit, which does not return until its modal dialog is closed; the
        // handler does the checking from inside.
        DialogDriver::OnNextModal([&](CDialog* d) {
            DialogDriver driver(d);
            EXPECT_EQ(driver.Text(CNetSettingsDlg::IDC_PASSWORD_NOTE), row.note);
            EXPECT_TRUE(driver.Item(CNetSettingsDlg::IDC_PASSWORD_NOTE)->IsWindowEnabled());
            EXPECT_FALSE(SaveWindowPng(d, row.picture).empty());
            driver.Click(CNetSettingsDlg::IDC_VERIFY);
            EXPECT_FALSE(driver.Item(CNetSettingsDlg::IDC_PASSWORD_NOTE)->IsWindowEnabled())
                << "greyed with the password field";
            shown = true;
            // Comes last because it closes the dialog and lets Edit return IDCANCEL.
            driver.Click(IDCANCEL);
        });
        EXPECT_EQ(CNetSettingsDlg::Edit(ini, root.Path() + "/", nullptr), IDCANCEL);
        // Without this, a dialog that never opened would skip the handler's checks and go
        // unnoticed.
        EXPECT_TRUE(shown);
    }
}
