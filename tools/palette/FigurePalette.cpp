/*
 * Reads the figure colours out of the game's configuration file. The text is loaded once and
 * scanned from its top for each of the three keys, and the lists are then joined by index, so
 * entry i of the result holds the i-th colour of each list.
 */
#include "palette/FigurePalette.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace lumora::assets {

namespace {
// The colours of the line `key = #rrggbb #rrggbb ...`. The game's own reader
// checks the file in full when the game starts; this only needs the lists.
std::vector<Color> ColorList(const std::filesystem::path& file, const std::string& text, const std::string& key) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string first, equals;
        // Words are split at white space, so the equals sign needs a space on both sides:
        // `colors.dim=#102030` is a single word and does not match. The first matching line wins.
        if (!(words >> first >> equals) || first != key || equals != "=") continue;
        std::vector<Color> colors;
        for (std::string word; words >> word;) {
            try {
                colors.push_back(Color::FromHex(word));
            } catch (const std::invalid_argument&) {
                throw std::runtime_error(file.string() + ": " + key + ": '" + word + "' is not a colour");
            }
        }
        // A key with nothing after its equals sign gives an empty list, which the caller rejects.
        return colors;
    }
    throw std::runtime_error(file.string() + ": " + key + " is missing");
}
}  // namespace

std::vector<FigureColor> FigurePalette(const std::filesystem::path& gameConfig) {
    std::ifstream in(gameConfig, std::ios::binary);
    if (!in) throw std::runtime_error(gameConfig.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    const std::vector<Color> saturated = ColorList(gameConfig, text.str(), "colors.saturated");
    const std::vector<Color> medium = ColorList(gameConfig, text.str(), "colors.medium");
    const std::vector<Color> dim = ColorList(gameConfig, text.str(), "colors.dim");
    // Testing one list for emptiness is enough, because the other two must have its length.
    if (saturated.empty() || medium.size() != saturated.size() || dim.size() != saturated.size()) {
        throw std::runtime_error(gameConfig.string() + ": the three intensities must list the same number of colours");
    }
    std::vector<FigureColor> palette;
    for (std::size_t i = 0; i < saturated.size(); ++i) palette.push_back({saturated[i], medium[i], dim[i]});
    return palette;
}

}  // namespace lumora::assets
