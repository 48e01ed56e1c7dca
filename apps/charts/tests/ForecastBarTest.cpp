#include "apps/charts/ForecastBar.h"
#include "apps/charts/VezadApp.h"
#include "apps/charts/tests/ChartTestSupport.h"
#include "interfaces/Lottery.h"
#include "testing/DialogDriver.h"
#include "testing/Screenshot.h"
#include "toolkit/controls/Skin.h"
#include <gtest/gtest.h>

using namespace vezad;

namespace {

class ForecastBar : public testing::Test {
protected:
    void SetUp() override {
        if (const char* suite = std::getenv("SUITE_DIR"))
            skin::SetSkinFolder((std::string(suite) + "/Skin").c_str());
        App().host = &host;
        App().drawData = &host.draws;
    }
    void TearDown() override {
        if (bar && bar->m_hWnd)
            bar->DestroyWindow();
        bar.reset();
        App().host = nullptr;
        App().drawData = nullptr;
    }
    CForecastBar* Make(uint32_t lottery, int count, int max) {
        host.draws.m_lotteryId = lottery;
        host.draws.count = count;
        host.draws.m_max = max;
        bar = std::make_unique<CForecastBar>();
        EXPECT_TRUE(bar->CreateBar(nullptr));
        bar->ShowWindow(SW_SHOW);
        return bar.get();
    }
    static std::vector<uint8_t> Current(CForecastBar* b) {
        const uint8_t* c = b->Current();
        return c ? std::vector<uint8_t>(c, c + b->NumberCount()) : std::vector<uint8_t>{};
    }
    static std::vector<std::string> ComboItems(CForecastBar* b) {
        std::vector<std::string> items;
        for (int i = 0; i < b->Variants().GetCount(); ++i) {
            CString text;
            b->Variants().GetLBText(i, text);
            items.emplace_back(text);
        }
        return items;
    }
    charttest::Host host;
    std::unique_ptr<CForecastBar> bar;
};

TEST_F(ForecastBar, ThreeDigitListAddsChecksAndDeletes) {
    CForecastBar* b = Make(LOTTERY_FC3D, 3, 9);
    DialogDriver d(b);
    EXPECT_FALSE(d.Item(3068)->IsWindowEnabled());
    EXPECT_FALSE(d.Item(3076)->IsWindowEnabled());
    EXPECT_FALSE(d.Item(3069)->IsWindowEnabled());
    {
        PromptAnswerer answers;
        answers.SetFallback(IDOK);
        d.Type("1a2", 3072); // letters are not taken
        EXPECT_EQ(std::string(d.Text(3072)), "12");
        d.Click(IDOK);
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(std::string(answers.Shown()[0].text), "必须输入 3 个数字的预测号码！");
        EXPECT_TRUE(b->Records().empty());
    }
    for (const char* number : {"112", "123"}) {
        d.SetText(3072, number);
        d.Click(IDOK);
    }
    ASSERT_EQ(b->Records().size(), 2u);
    EXPECT_EQ(b->Selected(), 1);
    EXPECT_EQ(std::string(d.Text(3072)), "");
    EXPECT_EQ(ComboItems(b), (std::vector<std::string>{"123", "132", "213", "231", "312", "321"}));
    EXPECT_EQ(Current(b), (std::vector<uint8_t>{1, 2, 3}));
    b->SelectCell(0);
    EXPECT_EQ(ComboItems(b), (std::vector<std::string>{"112", "121", "211"}));
    // A variant chosen in the combo box becomes the forecast without changing the list.
    b->Variants().SetCurSel(2);
    b->SendMessage(WM_COMMAND, MAKEWPARAM(3071, CBN_SELCHANGE), 0);
    EXPECT_EQ(Current(b), (std::vector<uint8_t>{2, 1, 1}));
    EXPECT_EQ(b->RecordText(0), "112");
    SaveWindowPng(b, "chart_forecast_bar_three_digit.png");

    b->SelectCell(1);
    d.Click(3069); // deleting the last record selects the new last one
    ASSERT_EQ(b->Records().size(), 1u);
    EXPECT_EQ(b->Selected(), 0);
    d.Click(3069);
    EXPECT_TRUE(b->Records().empty());
    EXPECT_EQ(b->Current(), nullptr);
    EXPECT_FALSE(d.Item(3068)->IsWindowEnabled());
    EXPECT_FALSE(d.Item(3073)->IsWindowEnabled());
    PromptAnswerer answers;
    answers.SetFallback(IDOK);
    b->SendMessage(WM_COMMAND, MAKEWPARAM(3073, BN_CLICKED), 0); // past the disabled button
    b->SendMessage(WM_COMMAND, MAKEWPARAM(3076, BN_CLICKED), 0);
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(std::string(answers.Shown()[0].text), "当前预测号码不存在，不能修改，只能进行添加！");
    EXPECT_EQ(std::string(answers.Shown()[1].text), "当前没有任何预测号码，不能转入缩水器！");
}

TEST_F(ForecastBar, BallListTakesNumbersFromTheChooser) {
    CForecastBar* b = Make(LOTTERY_SSQ, 6, 33);
    DialogDriver d(b);
    EXPECT_FALSE(d.Item(3072)->IsWindowVisible());
    for (const auto& pick : std::vector<std::vector<int>>{{9, 3, 17, 22, 30, 1, 33}, {2, 4, 6, 8, 10, 12}}) {
        DialogDriver::OnNextModal([pick](CDialog* dlg) {
            DialogDriver c(dlg);
            EXPECT_FALSE(c.Item(IDOK)->IsWindowEnabled());
            for (int n : pick)
                c.Click(int(CNumberChooserDlg::ButtonId(n)));
            EXPECT_TRUE(c.Item(IDOK)->IsWindowEnabled());
            EXPECT_FALSE(c.Item(int(CNumberChooserDlg::ButtonId(34)))->IsWindowVisible());
            c.Click(IDOK);
        });
        d.Click(IDOK);
    }
    ASSERT_EQ(b->Records().size(), 2u);
    // The seventh click was refused; the numbers come back ascending.
    EXPECT_EQ(b->Records()[0], (std::vector<uint8_t>{1, 3, 9, 17, 22, 30}));
    EXPECT_EQ(b->RecordText(0), "01 03 09 17 22 30");
    EXPECT_EQ(Current(b), (std::vector<uint8_t>{2, 4, 6, 8, 10, 12}));
    SaveWindowPng(b, "chart_forecast_bar_ball.png");
}

TEST_F(ForecastBar, ChooserRefusesAWrongCountOnOk) {
    host.draws.m_max = 33;
    uint8_t selection[64] = {255};
    CNumberChooserDlg dlg(6, 33, selection);
    PromptAnswerer answers;
    answers.SetFallback(IDOK);
    DialogDriver::OnNextModal([](CDialog* chooser) {
        DialogDriver c(chooser);
        c.Click(int(CNumberChooserDlg::ButtonId(5)));
        chooser->SendMessage(WM_COMMAND, IDOK, 0); // past the disabled button
        EXPECT_TRUE(chooser->IsWindowVisible());
        c.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(std::string(answers.Shown()[0].text), "必须选择 6 个号码！");
    EXPECT_EQ(selection[0], 255);
}

} // namespace
