/*
 * Writes an RXSystem.ini into a temporary folder, points the config double's install path at it,
 * and checks that OpenSupportMail shows one prompt owned by the frame when the setting gives no
 * usable address.
 */
#include "interfaces/ConfigIds.h"
#include "platform/Path.h"
#include "testing/DialogDriver.h"
#include "testing/Doubles/ConfigDouble.h"
#include "testing/TempSuiteFolder.h"
#include "toolkit/controls/FrameCommon.h"
#include <gtest/gtest.h>

// (A usable address opens the desktop's mail program, which a test does not start.)
TEST(FrameCommon, ContactUsWithoutAUsableSupportAddressSaysNoneIsSet) {
    CTempSuiteFolder folder;
    doubles::ConfigDouble config;
    config.m_paths[CFG_PATH_INSTALL] = std::string(FromOsPath(folder.Path())) + "\\";
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, "Frame", "选号软件", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), nullptr, 0));
    // The last two rows mark the limits: a bare word is refused, and so is an address followed by
    // a query part.
    struct Row {
        const char* name;
        const char* ini;
    } rows[] = {
        {"no setting", "[MAIN]\r\n"},
        {"an empty setting", "[MAIN]\r\nSupportMail=\r\n"},
        {"not an address", "[MAIN]\r\nSupportMail=support\r\n"},
        {"an address with more in it", "[MAIN]\r\nSupportMail=a@b.cn?subject=x\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(folder.WriteFile("RXSystem.ini", row.ini));
        // Made anew for each row and before the call, so its list holds this row's prompt alone.
        PromptAnswerer prompts;
        frame::OpenSupportMail(&frame, &config);
        ASSERT_EQ(prompts.Shown().size(), 1u);
        EXPECT_EQ(prompts.Shown()[0].text, CString("没有设置联系邮箱（RXSystem.ini 的 SupportMail），无法发送邮件。"));
        EXPECT_EQ(prompts.Shown()[0].owner, frame.m_hWnd);
    }
}
