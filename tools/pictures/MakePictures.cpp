#include <string>

#include "common/OutputFile.h"
#include "common/Png.h"
#include "pictures/FigureRenderer.h"
#include "pictures/Figures.h"
#include "pictures/Icon.h"
#include "pictures/InterfacePictures.h"
#include "pictures/Shapes.h"
#include "engine/media/PictureSheet.h"

namespace {
using namespace lumora::assets;

using lumora::PictureSheet;

constexpr int kFigureSize = 256;
// The sizes desktop menus ask an icon theme for, beside the full 512.
constexpr int kIconSizes[] = {48, 64, 128, 256};
// The banner shows the icon at 96 reference pixels, at most about a hundred
// on a phone; the window manager scales the window's icon from this size.
constexpr int kBannerIconSize = 128;
constexpr int kWindowIconSize = 64;
// The page's icons: the installed app's (192 and 512, and the maskable
// one), the iPhone's home screen's and the tab's.
constexpr int kWebIconSize = 192;
constexpr int kAppleTouchIconSize = 180;
constexpr int kFaviconSize = 32;

std::vector<std::uint32_t> ToArgb(const Image& image) {
    const std::vector<std::uint8_t> rgba = image.ToRgba8();
    std::vector<std::uint32_t> argb;
    argb.reserve(rgba.size() / 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        argb.push_back(static_cast<std::uint32_t>(rgba[i + 3]) << 24 | static_cast<std::uint32_t>(rgba[i]) << 16 |
                       static_cast<std::uint32_t>(rgba[i + 1]) << 8 | rgba[i + 2]);
    }
    return argb;
}

// Written as a PNG (for the tests and the record) and kept for the game's sheet.
void AddPicture(std::vector<PictureSheet::Picture>& sheet, const std::filesystem::path& out, const std::string& name,
                const Image& image) {
    WriteOutputFile(out / "pictures" / (name + ".png"), EncodePng(image));
    sheet.push_back({name, image.width(), image.height(), ToArgb(image)});
}

// An icon file holding one PNG, which every browser reads.
std::vector<std::uint8_t> IcoOf(const std::vector<std::uint8_t>& png, int size) {
    std::vector<std::uint8_t> ico;
    const auto put16 = [&](unsigned v) { ico.insert(ico.end(), {std::uint8_t(v), std::uint8_t(v >> 8)}); };
    const auto put32 = [&](std::size_t v) { put16(unsigned(v & 0xffff)); put16(unsigned(v >> 16)); };
    put16(0);  // reserved
    put16(1);  // an icon
    put16(1);  // one picture
    ico.push_back(static_cast<std::uint8_t>(size));
    ico.push_back(static_cast<std::uint8_t>(size));
    put16(0);   // no palette, reserved
    put16(1);   // one plane
    put16(32);  // bits a pixel
    put32(png.size());
    put32(ico.size() + 4);
    ico.insert(ico.end(), png.begin(), png.end());
    return ico;
}

void WriteWebIcons(const std::filesystem::path& out, const Image& icon) {
    const Image fullBleed = MakeFullBleedIcon(icon);
    WriteOutputFile(out / "512.png", EncodePng(icon));
    WriteOutputFile(out / "192.png", EncodePng(icon.Resized(kWebIconSize, kWebIconSize)));
    WriteOutputFile(out / "maskable.png", EncodePng(fullBleed));
    WriteOutputFile(out / "apple-touch.png", EncodePng(fullBleed.Resized(kAppleTouchIconSize, kAppleTouchIconSize)));
    WriteOutputFile(out / "favicon.ico", IcoOf(EncodePng(icon.Resized(kFaviconSize, kFaviconSize)), kFaviconSize));
}

void Generate(const std::filesystem::path& out, const std::filesystem::path& gameConfig) {
    const std::vector<FigureColor> palette = FigurePalette(gameConfig);
    const FigureRenderer renderer(kFigureSize);
    const auto figures = Figures();
    std::vector<PictureSheet::Picture> sheet;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        AddPicture(sheet, out, "figure_" + std::to_string(i), renderer.Render(figures[i].distance));
    }
    AddPicture(sheet, out, "cell", MakeCell());
    AddPicture(sheet, out, "panel", MakePanel());
    AddPicture(sheet, out, "glow_dot", MakeGlowDot());
    AddPicture(sheet, out, "heart", MakeLivesHeart(palette));
    sheet.push_back({"rounded square", kShapeSize, kShapeSize, RoundedSquareShape()});
    sheet.push_back({"disc", kShapeSize, kShapeSize, DiscShape()});
    sheet.push_back({"soft dot", kShapeSize, kShapeSize, SoftDotShape()});
    const Image icon = MakeIcon(palette);
    sheet.push_back({"icon", kBannerIconSize, kBannerIconSize, ToArgb(icon.Resized(kBannerIconSize, kBannerIconSize))});
    WriteOutputFile(out / "pictures" / "atlas.sheet", PictureSheet::Pack(sheet).Encode());

    WriteOutputFile(out / "icon.png", EncodePng(icon));
    for (const int size : kIconSizes) {
        WriteOutputFile(out / "icons" / (std::to_string(size) + ".png"), EncodePng(icon.Resized(size, size)));
    }
    const Image windowIcon = icon.Resized(kWindowIconSize, kWindowIconSize);
    WriteOutputFile(out / "icons" / "window.sheet",
                    PictureSheet::Pack({{"icon", kWindowIconSize, kWindowIconSize, ToArgb(windowIcon)}}).Encode());
    WriteWebIcons(out / "web-icons", icon);
}
}  // namespace

int main(int argc, char** argv) { return RunGenerator("PICTURES", argc, argv, "GAME_CFG", Generate); }
