/*
 * Gives each test a freshly initialised command set wired to a recording host. SetUp replaces the
 * application's hooks, describes a lottery, initialises the set and then empties the record, so a
 * test sees only the calls it causes itself. Confirm and Cancel decide how a dialog ends, and
 * RunCommand on set then drives the code under test. App() is shared between tests, so TearDown
 * must undo everything that points into the fixture.
 */
#pragma once
#include "components/commands/CommandSet.h"
#include "components/commands/ZovCmdApp.h"
#include "components/commands/tests/CmdDoubles.h"
#include "platform/MessageBox.h"
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace cmdtest {

using zovcmd::App;
using zovcmd::CmdDialog;
using zovcmd::DialogRequest;

// Zeroing first leaves no stale bytes behind the name, which matters because the doubles copy the
// name field whole. A name too long for the field is cut and still terminated.
inline void NamePlayType(PlayType& entry, const char* name, int positions) {
    std::memset(&entry, 0, sizeof entry);
    std::snprintf(entry.name, sizeof entry.name, "%s", name);
    entry.positionCount = BYTE(positions);
}

// A host with the three-digit lottery open (machine, ball set and test draws recorded), two
// play types and two analysis modes of three numbers; every prompt is recorded and confirmed.
class CmdFixture : public ::testing::Test {
public:
    void SetUp() override {
        // Hooks are reset before the new ones are set; the other way round the reset would undo
        // them.
        App().ResetHooks();
        App().readModifiers = [this] { return mods; };
        App().openDocument = [this](const std::string& path) {
            opened.push_back(path);
            return viewerFound;
        };
        // Every prompt is answered with OK, so a test never waits for a user. The earlier hook is
        // kept for TearDown.
        previousHook_ = SetUiPromptHook([this](const UiPrompt& p) {
            prompts.push_back(p);
            return UiAnswer{IDOK, {}, 0};
        });
        buffer = std::make_unique<LotteryInfo>();
        std::memset(buffer.get(), 0, sizeof(LotteryInfo));
        DescribeThreeDigit();
        LotteryInfo& fc = host.config.AddLottery(LOTTERY_FC3D);
        fc.playTypeCount = 2;
        NamePlayType(fc.playTypes[0], "前二", 2);
        NamePlayType(fc.playTypes[1], "后二", 2);
        // Analysis modes are grouped by how many numbers they cover, starting at two, so three
        // numbers use slot 3 - 2 = 1, the same slot filled below.
        fc.analysisModeCount[3 - 2] = 2;
        NamePlayType(fc.analysisModes[1][0], "奖号和值", 3);
        NamePlayType(fc.analysisModes[1][1], "奖号跨度", 3);
        // The working buffer must be copied after the list record is complete, or the set would
        // start with missing play types.
        std::memcpy(buffer.get(), &fc, sizeof(LotteryInfo));
        set.Initialize(&host, buffer.get());
        // Initialisation may already have asked for services or made recorded calls; those must
        // not count in a test.
        host.record.clear();
        host.asked.clear();
    }
    void TearDown() override {
        // The hook captures this fixture, which is gone after the test. The same holds for the
        // pointers cleared below, which would otherwise lead into a destroyed host or buffer.
        SetUiPromptHook(previousHook_);
        App().instances.clear();
        App().host = nullptr;
        App().config = nullptr;
        App().drawData = nullptr;
        App().dataMan = nullptr;
        App().lotteryInfo = nullptr;
        App().ResetHooks();
    }

    void DescribeThreeDigit() {
        LotteryDescription& d = host.drawData.desc;
        std::memset(&d, 0, sizeof d);
        d.id = LOTTERY_FC3D;
        // Groups that are not given a lowest number keep the zero from memset, so this one runs
        // from 0 to 9.
        d.options = LOTTERY_OPT_MACHINE | LOTTERY_OPT_BALLSET | LOTTERY_OPT_TEST;
        d.drawDays = 0xFE;
        d.groupCount = 1;
        std::snprintf(d.groups[0].caption, 16, "%s", "开奖号码");
        d.groups[0].count = 3;
        d.groups[0].highest = 9;
        host.drawData.viewFamily = int(FAMILY_DIGIT);
        host.drawData.viewCount = host.drawData.ownCount = 3;
    }
    // The double-colour ball: red 1-33, blue 1-16 that may be analysed alone.
    void DescribeDoubleColour() {
        LotteryDescription& d = host.drawData.desc;
        std::memset(&d, 0, sizeof d);
        d.id = LOTTERY_SSQ;
        d.groupCount = 2;
        std::snprintf(d.groups[0].caption, 16, "%s", "红球号码");
        std::snprintf(d.groups[1].caption, 16, "%s", "蓝球号码");
        d.groups[0].count = 6;
        d.groups[0].lowest = 1;
        d.groups[0].highest = 33;
        d.groups[1].count = 1;
        d.groups[1].options = 1;
        d.groups[1].lowest = 1;
        d.groups[1].highest = 16;
        host.drawData.viewFamily = int(FAMILY_BALL);
        // View 0 covers the six red numbers only, while the lottery's own count is 6 + 1 = 7.
        host.drawData.viewCount = 6;
        host.drawData.ownCount = 7;
    }

    // The dialog confirms with what change leaves in the request.
    void Confirm(CmdDialog dialog, std::function<void(DialogRequest&)> change) {
        // Replaces any earlier answer for the same dialog and stays until replaced. change is
        // copied into the handler, so it may be a temporary.
        App().dialogs[int(dialog)] = [change](DialogRequest& r) {
            change(r);
            return IDOK;
        };
    }
    void Cancel(CmdDialog dialog) {
        App().dialogs[int(dialog)] = [](DialogRequest&) { return IDCANCEL; };
    }

    // Declared before buffer and set, so the set is destroyed while the host and the buffer it was
    // initialised with still exist.
    Host host;
    std::unique_ptr<LotteryInfo> buffer;
    zovcmd::CCommandSet set;
    zovcmd::KeyModifiers mods;
    std::vector<UiPrompt> prompts;
    std::vector<std::string> opened;
    bool viewerFound = true;  // whether the desktop has a program that shows an opened document

private:
    UiPromptHook previousHook_;
};

} // namespace cmdtest
