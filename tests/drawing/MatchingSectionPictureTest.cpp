// SPDX-License-Identifier: MIT
// The picture Picture1 shows, as committed for each device pixel ratio: what
// a builder must be able to see in it, in the picture's own 308 by 74
// logical pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "tests/drawing/CommittedImages.h"
#include "tests/drawing/PixelKinds.h"

namespace qha::tests {
namespace {

using PixelKind = std::function<bool(QRgb)>;

// Where the picture puts things, in logical pixels.
constexpr int kWidth = 308;
constexpr int kHeight = 74;
constexpr qreal kTopCableY = 30;     // centre line of the upper cable
constexpr qreal kBottomCableY = 44;  // centre line of the lower cable
constexpr qreal kCoilStartX = 142;   // the coil's turns lie between here
constexpr qreal kCoilEndX = 252;     // and here
constexpr qreal kMidY = (kTopCableY + kBottomCableY) / 2;

// A stretch of pixels of one kind, in logical pixels.
struct Span {
    qreal from;
    qreal to;
    qreal centre() const { return (from + to) / 2; }
};

// The stretches of `kind` along a device-pixel row or column through the
// logical line `at`, between logical `from` and `to`.
std::vector<Span> spans(const QImage& image, Qt::Orientation along, qreal at, qreal from, qreal to,
                        const PixelKind& kind) {
    const qreal ratio = image.devicePixelRatio();
    const int line = int(std::floor((at + 0.5) * ratio));
    const int first = int(std::floor(from * ratio));
    const int last = std::min(int(std::ceil(to * ratio)),
                              (along == Qt::Horizontal ? image.width() : image.height()) - 1);
    std::vector<Span> found;
    bool inside = false;
    for (int i = first; i <= last; ++i) {
        const bool hit = kind(along == Qt::Horizontal ? image.pixel(i, line) : image.pixel(line, i));
        if (hit && !inside) found.push_back({i / ratio, i / ratio});
        if (hit) found.back().to = (i + 1) / ratio;
        inside = hit;
    }
    return found;
}

int countInBox(const QImage& image, qreal left, qreal top, qreal right, qreal bottom, const PixelKind& kind) {
    int count = 0;
    for (qreal y = top; y <= bottom; y += 1)
        for (qreal x = left; x <= right; x += 1) count += kind(LogicalPixel(image, x, y)) ? 1 : 0;
    return count;
}

// Every check runs on each committed file, at the ratio it is drawn for.
class MatchingSectionDrawingTest : public testing::TestWithParam<int> {
protected:
    const QImage image = LoadCommitted(PictureFile(GetParam()), GetParam());
};

TEST_P(MatchingSectionDrawingTest, IsLogically308By74In24BitColourAtTheRatio) {
    const int scale = GetParam();
    const QImage file(PictureFile(scale));
    ASSERT_FALSE(file.isNull()) << qPrintable(PictureFile(scale));
    EXPECT_EQ(file.size(), QSize(308 * scale, 74 * scale));
    EXPECT_FALSE(file.hasAlphaChannel()) << "the picture is opaque, on white";
}

TEST_P(MatchingSectionDrawingTest, CornersAreWhiteGround) {
    for (const auto& [left, top] : {std::pair{0, 0}, std::pair{304, 0}, std::pair{0, 70}, std::pair{304, 70}})
        EXPECT_EQ(countInBox(image, left, top, left + 3, top + 3, IsWhite), 16) << "corner at " << left << "," << top;
}

TEST_P(MatchingSectionDrawingTest, TwoBlueCablesRunSideBySideBeforeTheCoil) {
    for (const qreal x : {40.0, 70.0, 100.0, kCoilStartX - 30}) {
        const auto cables = spans(image, Qt::Vertical, x, 0, kHeight, IsBlue);
        ASSERT_EQ(cables.size(), 2u) << "at x " << x;
        EXPECT_NEAR(cables[0].centre(), kTopCableY + 0.5, 1.0) << "at x " << x;
        EXPECT_NEAR(cables[1].centre(), kBottomCableY + 0.5, 1.0) << "at x " << x;
        for (const Span& cable : cables) EXPECT_GE(cable.to - cable.from, 5.0) << "at x " << x;
        EXPECT_TRUE(IsWhite(LogicalPixel(image, x, kMidY))) << "the cables touch at x " << x;
    }
}

// Centre conductor and braid of both cables: four separate leads near each edge.
TEST_P(MatchingSectionDrawingTest, RedLeadsFanOutAtTheFarLeftAndFarRight) {
    for (const qreal x : {5.0, kWidth - 6.0}) {
        const auto leads = spans(image, Qt::Vertical, x, 0, kHeight, IsRed);
        ASSERT_EQ(leads.size(), 4u) << "at x " << x;
        EXPECT_LT(leads.front().centre(), kTopCableY - 12) << "at x " << x;
        EXPECT_GT(leads.back().centre(), kBottomCableY + 12) << "at x " << x;
    }
    EXPECT_EQ(countInBox(image, 40, 0, kWidth - 40, kHeight - 1, IsRed), 0) << "leads only at the ends";
}

// Each cable ends in a light connector, and the connector sits right at the
// cable's end: the blue stops where the light grey begins.
TEST_P(MatchingSectionDrawingTest, LightConnectorsCloseBothEndsOfBothCables) {
    for (const qreal y : {kTopCableY, kBottomCableY}) {
        const auto blue = spans(image, Qt::Horizontal, y, 0, kWidth, IsBlue);
        ASSERT_FALSE(blue.empty()) << "at y " << y;
        const qreal cableStart = blue.front().from;
        const qreal cableEnd = blue.back().to;
        EXPECT_GE(countInBox(image, cableStart - 10, y - 3, cableStart - 1, y + 3, IsLightGrey), 25)
            << "left end of the cable at y " << y << " starts at x " << cableStart;
        EXPECT_GE(countInBox(image, cableEnd, y - 3, cableEnd + 9, y + 3, IsLightGrey), 25)
            << "right end of the cable at y " << y << " ends at x " << cableEnd;
        EXPECT_LT(cableStart, 40) << "the left connector is near the left edge";
        EXPECT_GT(cableEnd, kWidth - 40) << "the right connector is near the right edge";
    }
}

// Between the two cables the ground is white, except in the coil, where the
// turns cross from one side of the pair to the other.
TEST_P(MatchingSectionDrawingTest, CoilCrossesBetweenTheCables) {
    EXPECT_TRUE(spans(image, Qt::Horizontal, kMidY, 35, kCoilStartX - 30, IsBlue).empty());
    qreal blue = 0;
    for (const Span& span : spans(image, Qt::Horizontal, kMidY, kCoilStartX, kCoilEndX, IsBlue))
        blue += span.to - span.from;
    EXPECT_GE(blue / (kCoilEndX - kCoilStartX), 0.6);
}

// Just above the coil's lowest row every turn shows as its own loop: count them.
TEST_P(MatchingSectionDrawingTest, CoilHasAboutFiveTurns) {
    qreal lowest = 0;
    for (qreal x = kCoilStartX - 15; x <= kCoilEndX + 15; x += 1) {
        const auto blue = spans(image, Qt::Vertical, x, kBottomCableY, kHeight, IsBlue);
        if (!blue.empty()) lowest = std::max(lowest, blue.back().to);
    }
    ASSERT_GT(lowest, kBottomCableY + 10) << "no turn reaches below the lower cable";
    const auto turns = spans(image, Qt::Horizontal, lowest - 3, kCoilStartX - 15, kCoilEndX + 15, IsBlue);
    EXPECT_NEAR(double(turns.size()), 5.0, 1.0) << "at y " << lowest - 3;
    for (std::size_t i = 1; i < turns.size(); ++i)
        EXPECT_GE(turns[i].from - turns[i - 1].to, 1.0) << "turns " << i - 1 << " and " << i << " run together";
}

// The turns stand well above and below the pair, which a straight run never does.
TEST_P(MatchingSectionDrawingTest, CoilRisesAboveAndBelowTheCablesOnlyTowardsTheRight) {
    const qreal above = kTopCableY - 10;
    const qreal below = kBottomCableY + 10;
    const qreal coilMiddle = (kCoilStartX + kCoilEndX) / 2;
    EXPECT_GT(kCoilStartX, kWidth / 3.0);
    EXPECT_FALSE(spans(image, Qt::Horizontal, above, coilMiddle - 25, coilMiddle + 25, IsBlue).empty());
    EXPECT_FALSE(spans(image, Qt::Horizontal, below, coilMiddle - 25, coilMiddle + 25, IsBlue).empty());
    EXPECT_TRUE(spans(image, Qt::Horizontal, above, 0, kWidth / 3.0, IsBlue).empty());
    EXPECT_TRUE(spans(image, Qt::Horizontal, below, 0, kWidth / 3.0, IsBlue).empty());
}

INSTANTIATE_TEST_SUITE_P(Ratios, MatchingSectionDrawingTest, testing::ValuesIn(kPictureScales),
                         [](const testing::TestParamInfo<int>& info) { return "x" + std::to_string(info.param); });

}  // namespace
}  // namespace qha::tests
