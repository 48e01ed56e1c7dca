#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include "components/services/Pic.h"
#include "components/services/Progress.h"
#include "components/services/ServicesModule.h"
#include "platform/Path.h"
#include "testing/TempSuiteFolder.h"

namespace {

template <class I> I* Make(const ComponentKey& key) {
    void* object = nullptr;
    EXPECT_EQ(zovother::CreateServiceObject(&key, &object), 1);
    return static_cast<I*>(object);
}

template <class I> void Release(I* object) {
    void* p = object;
    zovother::ReleaseServiceObject(&p);
}

}  // namespace

TEST(Progress, StepItStopsAtTheTop) {
    IProgress* progress = Make<IProgress>(ProgressComponentKey());
    EXPECT_EQ(progress->GetPos(), -1) << "before Create";
    EXPECT_EQ(progress->GetRangeMax(), -1);
    EXPECT_EQ(progress->StepIt(), 1) << "no dialog is no cancel";
    ASSERT_EQ(progress->Create("统计", TRUE), 1);
    progress->SetRange(10);
    EXPECT_EQ(progress->GetRangeMax(), 10);
    EXPECT_EQ(progress->SetPos(9), 1);
    progress->SetStep(5);
    EXPECT_EQ(progress->StepIt(), 1);
    EXPECT_EQ(progress->GetPos(), 10) << "a step past the top sets the top";
    EXPECT_EQ(progress->StepIt(), 1);
    EXPECT_EQ(progress->GetPos(), 10) << "and stays there";
    progress->Close();
    EXPECT_EQ(progress->GetPos(), -1);
    EXPECT_EQ(progress->PumpMessages(), 0);
    Release(progress);
}

TEST(Progress, ConfirmedCancelIsReportedByEveryCall) {
    IProgress* progress = Make<IProgress>(ProgressComponentKey());
    progress->Create(nullptr, TRUE);
    progress->SetRange(100);
    static_cast<zovother::CProgress*>(progress)->ConfirmCancel();
    EXPECT_EQ(progress->SetPos(5), 0);
    EXPECT_EQ(progress->StepIt(), 0);
    EXPECT_EQ(progress->PumpMessages(), 1);
    EXPECT_EQ(progress->GetPos(), -1) << "the cancel closed the dialog";
    Release(progress);

    progress = Make<IProgress>(ProgressComponentKey());
    progress->Create(nullptr, FALSE);
    static_cast<zovother::CProgress*>(progress)->ConfirmCancel();
    EXPECT_EQ(progress->PumpMessages(), 0) << "without confirmCancel a cancel does nothing";
    EXPECT_EQ(progress->GetPos(), 0);
    Release(progress);
}

TEST(Picture, LoadsTheCommonFormats) {
    CTempSuiteFolder folder;
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (const char* format : {"bmp", "png", "jpg", "ico"})
        ASSERT_TRUE(image.save(QString::fromStdString(folder.Join(std::string("p.") + format)), format));
    // Qt reads GIF but does not write it: a 1 x 1 picture made by hand.
    const char gif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                       ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";
    ASSERT_TRUE(folder.WriteFile("p.gif", std::string(gif, sizeof gif - 1)));
    struct Row {
        const char* file;
        int width, height;
    } rows[] = {{"p.bmp", 40, 20}, {"p.png", 40, 20}, {"p.jpg", 40, 20}, {"p.ico", 40, 20}, {"p.gif", 1, 1}};
    IZovPic* pic = Make<IZovPic>(PicComponentKey());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        ASSERT_EQ(pic->LoadFile(FromOsPath(folder.Join(row.file))), 1);
        int width = 0, height = 0;
        EXPECT_EQ(pic->GetSize(nullptr, &width, &height), 1);
        EXPECT_EQ(width, row.width);
        EXPECT_EQ(height, row.height);
    }
    int height = 0;
    pic->GetSize(nullptr, nullptr, &height);
    EXPECT_EQ(height, 1) << "only the height pointer given";
    Release(pic);
}

TEST(Picture, FailedLoadsLeaveTheObjectEmpty) {
    CTempSuiteFolder folder;
    ASSERT_TRUE(folder.WriteFile("bad.bmp", "BM this is no picture"));
    ASSERT_TRUE(folder.WriteFile("empty.png", ""));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(QString::fromStdString(folder.Join("ok.png")), "png"));
    auto* pic = static_cast<zovother::CPic*>(Make<IZovPic>(PicComponentKey()));
    struct Row {
        const char* name;
        const char* file;
    } rows[] = {{"not a picture", "bad.bmp"}, {"empty file", "empty.png"}, {"missing file", "none.png"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(pic->LoadFile(FromOsPath(folder.Join("ok.png"))), 1);
        EXPECT_EQ(pic->LoadFile(FromOsPath(folder.Join(row.file))), 0);
        EXPECT_TRUE(pic->Path().IsEmpty()) << "the previous picture is released in any case";
        EXPECT_EQ(pic->GetSize(nullptr, nullptr, nullptr), 0);
    }
    EXPECT_EQ(pic->LoadFile(nullptr), 0);
    Release(static_cast<IZovPic*>(pic));
}

TEST(Picture, SizeFollowsEachAxisResolution) {
    CTempSuiteFolder folder;
    QImage image(96, 48, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(QString::fromStdString(folder.Join("p.png")), "png"));
    auto* pic = static_cast<zovother::CPic*>(Make<IZovPic>(PicComponentKey()));
    ASSERT_EQ(pic->LoadFile(FromOsPath(folder.Join("p.png"))), 1);
    int hmWidth = 0, hmHeight = 0;
    pic->GetHimetricSize(&hmWidth, &hmHeight);
    EXPECT_EQ(hmWidth, 2540) << "one inch at the picture's 96 dpi";
    EXPECT_EQ(hmHeight, 1270);
    int width = 0, height = 0;
    pic->GetSizeAt(600, 300, &width, &height);
    EXPECT_EQ(width, 600);
    EXPECT_EQ(height, 150);
    Release(static_cast<IZovPic*>(pic));
}
