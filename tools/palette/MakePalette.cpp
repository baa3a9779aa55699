/*
 * Command-line generator whose one result is the file palette.txt in the output folder that
 * Generate receives.
 */
#include "common/OutputFile.h"
#include "palette/FigurePalette.h"

namespace {
void Generate(const std::filesystem::path& out) {
    using namespace lumora::assets;
    WriteOutputFile(out / "palette.txt", PaletteText(FigurePalette()));
}
}  // namespace

int main(int argc, char** argv) { return lumora::assets::RunGenerator("PALETTE", argc, argv, Generate); }
