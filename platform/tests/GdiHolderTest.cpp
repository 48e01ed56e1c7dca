/*
 * Checks that a class can hold font, bitmap and region objects as plain members, starting empty
 * and being created in place, and that destroying the holder releases the region's handle.
 */
#include <gtest/gtest.h>
#include "platform/Gdi.h"

// This file must see none of the Qt types the GDI objects keep inside.
#if defined(QFONT_H) || defined(QIMAGE_H) || defined(QREGION_H)
#error "a test of holding GDI objects by value must not include the Qt headers"
#endif

namespace {
struct Holder {
    CFont font;
    CBitmap bitmap;
    CRgn region;
};
} // namespace

TEST(Gdi, AClassHoldsFontsBitmapsAndRegionsByValueWithoutQtHeaders) {
    auto holder = std::make_unique<Holder>();
    EXPECT_EQ(holder->font.GetSafeHandle(), nullptr);
    ASSERT_TRUE(holder->region.CreateRectRgn(0, 0, 10, 10));
    EXPECT_TRUE(holder->region.PtInRegion(5, 5));
    ASSERT_TRUE(holder->bitmap.CreateBitmap(4, 3, 1, 32, nullptr));
    EXPECT_EQ(holder->bitmap.GetBitmapDimension(), CSize(4, 3));
    // Saved before the reset, since the region member cannot be asked afterwards.
    HGDIOBJ region = holder->region.GetSafeHandle();
    holder.reset();
    EXPECT_EQ(CGdiObject::FromHandle(region), nullptr) << "the holder's end releases what it held";
}
