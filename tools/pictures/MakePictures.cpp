#include <string>

#include "common/OutputFile.h"
#include "common/Png.h"
#include "pictures/FigureRenderer.h"
#include "pictures/Figures.h"
#include "pictures/Icon.h"
#include "pictures/InterfacePictures.h"

namespace {
using namespace lumora::assets;

constexpr int kFigureSize = 256;

void Generate(const std::filesystem::path& out, const std::filesystem::path& gameConfig) {
    const std::vector<FigureColor> palette = FigurePalette(gameConfig);
    const FigureRenderer renderer(kFigureSize);
    const auto figures = Figures();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        WriteOutputFile(out / "pictures" / ("figure_" + std::to_string(i) + ".png"),
                        EncodePng(renderer.Render(figures[i].distance)));
    }
    WriteOutputFile(out / "pictures" / "cell.png", EncodePng(MakeCell()));
    WriteOutputFile(out / "pictures" / "panel.png", EncodePng(MakePanel()));
    WriteOutputFile(out / "pictures" / "glow_dot.png", EncodePng(MakeGlowDot()));
    WriteOutputFile(out / "pictures" / "heart.png", EncodePng(MakeLivesHeart(palette)));
    WriteOutputFile(out / "icon.png", EncodePng(MakeIcon(palette)));
}
}  // namespace

int main(int argc, char** argv) { return RunGenerator("PICTURES", argc, argv, "GAME_CFG", Generate); }
