/*
 * Gives a test a live parent window: building a TestDialog points the skin at SUITE_DIR when that
 * is set, then creates and shows the dialog, and destruction tears the window down.
 */
#pragma once
#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "testing/DialogDriver.h"
#include "testing/MessageRecorder.h"
#include "toolkit/controls/Skin.h"
#include <cstdlib>
#include <memory>

// A modeless dialog made from a template, standing in for the controls' parent.
struct TestDialog {
    explicit TestDialog(std::vector<DialogItem> items, short cx = 300, short cy = 200)
        : tpl{9000, "test", 0, 0, cx, cy, WS_POPUP | WS_CAPTION, 0, nullptr, 0, std::move(items)} {
        if (const char* suite = std::getenv("SUITE_DIR"))
            skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
        dialog.CreateIndirect(&tpl);
        dialog.ShowWindow(SW_SHOW);
    }
    ~TestDialog() { dialog.DestroyWindow(); }
    // Declared ahead of dialog so that the template outlives it, since CreateIndirect is given its
    // address.
    DialogTemplate tpl;
    CDialog dialog;
    DialogDriver driver{&dialog};
};
