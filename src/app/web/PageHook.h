#pragma once

namespace lumora {

class WebGame;

// The page reaches the running game through a handful of exported C
// functions (PageHook.cpp): the test hook window.lumora, the tab's
// visibility, the browser's back button and the clipboard's answer. There
// is one game per page; main() names it here once it runs.
void ConnectPage(WebGame& game);

}  // namespace lumora
