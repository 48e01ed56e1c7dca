/*
 * Checks the skin pictures in two ways. The first test reads the BMP headers of the drawn files
 * directly, without the skin loader, and compares size and colour depth with a table. The second
 * writes its own small picture, loads it through the skin functions and checks that bitmaps are
 * independent of each other and that a changed or deleted file is noticed. The skin folder is a
 * shared setting, so it must be set before the first load.
 */
#include "platform/Path.h"
#include "toolkit/controls/Skin.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

// Width and height from a BMP header; false when the file is missing or not a BMP.
bool BmpSize(const std::string& path, int& width, int& height, int& bits) {
    std::ifstream in(path, std::ios::binary);
    // A BMP starts with a 14-byte file header and a 40-byte info header. A shorter file fails the
    // read, and the output arguments then keep their old values.
    unsigned char h[54] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h) || h[0] != 'B' || h[1] != 'M')
        return false;
    // Joins four little-endian bytes: 4C 02 00 00 gives 76 + 2 * 256 = 588. The top byte is
    // widened to unsigned first, so that shifting it cannot run into the sign bit of an int.
    auto get32 = [&](int at) {
        return int32_t(h[at] | h[at + 1] << 8 | h[at + 2] << 16 | uint32_t(h[at + 3]) << 24);
    };
    width = get32(18);
    // The height is signed; a picture stored top row first has a negative one and would not match
    // the table.
    height = get32(22);
    bits = h[28] | h[29] << 8;
    return true;
}

} // namespace

// The build step draws every picture the controls and their callers load, in the layouts they cut.
TEST(SkinPictures, PicturesHaveTheSizesTheirUsersCut) {
    const char* suite = std::getenv("SUITE_DIR");
    // Must stop the test here, as a std::string cannot be built from a null pointer.
    ASSERT_NE(suite, nullptr);
    struct Row {
        const char* name;
        int width, height;
    } rows[] = {
        {"StatSep.bmp", 2, 17},       {"StatDrag.bmp", 18, 23},    {"StatBack.bmp", 4, 30},
        {"FlxNav.bmp", 14, 100},      {"FlxDets.bmp", 200, 7},     {"ToolPop.bmp", 60, 38},
        {"ToolLeft.bmp", 10, 38},     {"ToolSep.bmp", 2, 26},      {"MenuSep.bmp", 2, 15},
        {"ToolNor.bmp", 588, 30},     {"ToolDis3.bmp", 504, 30},   {"ToolHot2.bmp", 588, 30},
        {"ArrDml75.bmp", 75, 21},     {"ArrHnt75.bmp", 75, 21},    {"DlgCap.bmp", 13, 29},
        {"DlgClose.bmp", 135, 24},    {"Button.bmp", 28, 21},      {"ScrollVUp.bmp", 16, 64},
        {"ScrollVDown.bmp", 16, 64},  {"ScrollHLeft.bmp", 64, 16}, {"ScrollHRight.bmp", 64, 16},
        {"ScrollVGrip.bmp", 16, 60},  {"ScrollHGrip.bmp", 60, 16}, {"ScrollVThumb.bmp", 16, 21},
        {"ScrollHThumb.bmp", 21, 16}, {"ScrollVTrack.bmp", 16, 1}, {"ScrollHTrack.bmp", 1, 16},
        {"Checked.bmp", 26, 13},      {"Radio.bmp", 26, 13},       {"Num0.bmp", 44, 22},
        {"Num50.bmp", 44, 22},        {"Num33.bmp", 44, 22},       {"NumN.bmp", 44, 22},
        {"TreeBack.BMP", 64, 64},     {"FlxOpBtn.bmp", 32, 16},    {"FlxOpBk.bmp", 28, 20},
        {"EditFlt.bmp", 16, 16},      {"FltEdit.bmp", 16, 16},     {"ArrowDown.bmp", 16, 16},
        {"BlueBtn.bmp", 28, 21},      {"GridHead.bmp", 4, 40},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int width = 0, height = 0, bits = 0;
        // A missing picture ends the test, while a wrong size is only recorded and the loop goes
        // on to the next row.
        ASSERT_TRUE(BmpSize(std::string(suite) + "/Skin/" + row.name, width, height, bits))
            << "picture is drawn";
        EXPECT_EQ(width, row.width);
        EXPECT_EQ(height, row.height);
        EXPECT_EQ(bits, 24);
    }
}

namespace {

// Drops the alpha byte, so expected colours made with qRgb, whose alpha is 255, need the same
// mask. A bitmap without an image gives 0, which is none of the colours used here.
QRgb PixelOf(const CBitmap& bitmap) {
    return bitmap.GetImage() ? bitmap.GetImage()->pixel(0, 0) & 0xFFFFFF : 0;
}

} // namespace

// Pictures read again and again (a face per button) come from one reading, yet each bitmap is its
// own and a changed file is read anew.
TEST(SkinPictures, ReadOnceKeptApartAndReadAgainWhenChanged) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.path() + "/Face.bmp";
    auto write = [&](int width, QRgb colour) {
        QImage picture(width, 1, QImage::Format_RGB32);
        picture.fill(colour);
        return picture.save(file, "BMP");
    };
    ASSERT_TRUE(write(2, qRgb(200, 0, 0)));
    skin::SetSkinFolder(FromOsPath(folder.path().toStdString()));
    CBitmap first, second;
    ASSERT_TRUE(skin::LoadSkinBitmap(first, "Face.bmp"));
    ASSERT_TRUE(skin::LoadSkinBitmap(second, "Face.bmp"));
    {
        // The bitmap is selected out again and the DC ends with this block, before the pixels are
        // read.
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        CBitmap* old = dc.SelectObject(&first);
        dc.FillSolidRect(0, 0, 2, 1, RGB(0, 0, 255));
        dc.SelectObject(old);
    }
    EXPECT_EQ(PixelOf(first), qRgb(0, 0, 255) & 0xFFFFFF);
    EXPECT_EQ(PixelOf(second), qRgb(200, 0, 0) & 0xFFFFFF) << "drawing into one bitmap leaves the other";
    CBitmap third;
    // Loaded after the drawing: if the first bitmap shared its pixels with a kept copy, this one
    // would come out blue.
    ASSERT_TRUE(skin::LoadSkinBitmap(third, "Face.bmp"));
    EXPECT_EQ(PixelOf(third), qRgb(200, 0, 0) & 0xFFFFFF) << "nor the picture as read";

    // Both width and colour change, so a stale copy would show in either check below.
    ASSERT_TRUE(write(3, qRgb(0, 160, 0)));
    CBitmap changed;
    ASSERT_TRUE(skin::LoadSkinBitmap(changed, "Face.bmp"));
    EXPECT_EQ(skin::BitmapSize(&changed).cx, 3) << "a changed file is read again";
    EXPECT_EQ(PixelOf(changed), qRgb(0, 160, 0) & 0xFFFFFF);

    // With the file gone, a picture kept from the earlier loads must not be handed out in its
    // place.
    ASSERT_TRUE(QFile::remove(file));
    CBitmap missing;
    EXPECT_FALSE(skin::LoadSkinBitmap(missing, "Face.bmp")) << "a picture gone is not loaded";
    skin::SetSkinFolder("");
}
