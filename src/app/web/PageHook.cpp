#include "app/web/PageHook.h"

#include <emscripten.h>

#include <string>

#include "app/web/WebGame.h"

namespace lumora {

namespace {
// The page's one game, and the text of the last answer, which the page
// copies before it asks again.
WebGame* game = nullptr;
std::string answer;

const char* Answered(std::string text) {
    answer = std::move(text);
    return answer.c_str();
}
}  // namespace

void ConnectPage(WebGame& running) { game = &running; }

}  // namespace lumora

using lumora::Answered;
using lumora::game;

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* lumora_query(const char* line) {
    return Answered(game ? game->Query(line) : R"({"error": "the game has not started"})");
}

EMSCRIPTEN_KEEPALIVE const char* lumora_rect(const char* target) {
    return Answered(game ? game->Rect(target) : "null");
}

EMSCRIPTEN_KEEPALIVE const char* lumora_stats(int reset) {
    if (!game) return Answered("null");
    const char* text = Answered(game->Stats());
    if (reset) game->ResetStats();
    return text;
}

EMSCRIPTEN_KEEPALIVE void lumora_page_hidden(int hidden) {
    if (game) game->SetHidden(hidden != 0);
}

EMSCRIPTEN_KEEPALIVE void lumora_back() {
    if (game) game->BackKey();
}

EMSCRIPTEN_KEEPALIVE void lumora_shared(int copied) {
    if (game) game->SharedToClipboard(copied != 0);
}

}  // extern "C"
