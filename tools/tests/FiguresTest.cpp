#include <gtest/gtest.h>

#include <vector>

#include "pictures/FigureRenderer.h"
#include "pictures/Figures.h"

namespace lumora::assets {
namespace {

constexpr int kSize = 96;

std::vector<bool> Silhouette(const Image& image) {
    std::vector<bool> mask;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) mask.push_back(image.At(x, y).a > 0.5f);
    }
    return mask;
}

class FigurePictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const Figure& figure : Figures()) pictures_.push_back(FigureRenderer(kSize).Render(figure.distance));
    }
    static std::vector<Image> pictures_;
};
std::vector<Image> FigurePictures::pictures_;

TEST_F(FigurePictures, TenSilhouettesThatDifferFromEachOther) {
    ASSERT_EQ(pictures_.size(), 10u);
    // Players who cannot tell the colours apart go by outline alone, so
    // every pair must differ in a good share of the picture, not a few pixels.
    for (std::size_t a = 0; a < pictures_.size(); ++a) {
        for (std::size_t b = a + 1; b < pictures_.size(); ++b) {
            const std::vector<bool> first = Silhouette(pictures_[a]), second = Silhouette(pictures_[b]);
            int differing = 0;
            for (std::size_t i = 0; i < first.size(); ++i) differing += first[i] != second[i];
            EXPECT_GT(differing, kSize * kSize / 25) << Figures()[a].name << " and " << Figures()[b].name;
        }
    }
}

TEST_F(FigurePictures, LeaveAMarginAndFillMostOfTheTile) {
    for (std::size_t f = 0; f < pictures_.size(); ++f) {
        int left = kSize, right = 0, top = kSize, bottom = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                if (pictures_[f].At(x, y).a <= 0) continue;
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
            }
        }
        SCOPED_TRACE(Figures()[f].name);
        EXPECT_GE(std::min(left, top), kSize * 6 / 100);
        EXPECT_LT(std::max(right, bottom), kSize * 94 / 100);
        // Squarish figures stop short of the margin to look as heavy as the
        // others, but none is drawn at a fraction of the tile.
        EXPECT_GE(std::max(right - left, bottom - top), kSize * 2 / 3);
    }
}

TEST_F(FigurePictures, AreNearWhiteWithADarkerRim) {
    for (std::size_t f = 0; f < pictures_.size(); ++f) {
        const Image& image = pictures_[f];
        double inner = 0, rim = 0;
        int innerCount = 0, rimCount = 0;
        for (int y = 1; y + 1 < kSize; ++y) {
            for (int x = 1; x + 1 < kSize; ++x) {
                if (image.At(x, y).a < 1) continue;
                const bool onRim = image.At(x - 1, y).a < 1 || image.At(x + 1, y).a < 1 || image.At(x, y - 1).a < 1 ||
                                   image.At(x, y + 1).a < 1;
                (onRim ? rim : inner) += image.At(x, y).r;
                ++(onRim ? rimCount : innerCount);
            }
        }
        SCOPED_TRACE(Figures()[f].name);
        ASSERT_GT(rimCount, 0);
        ASSERT_GT(innerCount, 0);
        // Light enough that the game's colour multiply gives the true hue.
        EXPECT_GT(inner / innerCount, 0.85);
        EXPECT_LT(rim / rimCount, inner / innerCount - 0.05);
    }
}

}  // namespace
}  // namespace lumora::assets
