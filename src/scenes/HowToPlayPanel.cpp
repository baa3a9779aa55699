// How to play: the rules in six short paragraphs, and the way back.
#include "scenes/GameScreenPanels.h"
#include "scenes/SceneKit.h"
#include "ui/screens/Canvas.h"
#include "ui/screens/Canvas_HowToPlay.h"

namespace lumora::panels {

using namespace kit;

// The Canvas_HowToPlay component must be reachable from root before this runs, since the lookup is
// dereferenced without a check. Positions inside the panel are centres counted from its top-left
// corner, so x 500 is the middle of its 1000 pixels.
void BuildHowToPlay(GameObject& root, Canvas& c) {
    auto& controller = *root.FindComponent<Canvas_HowToPlay>();
    GameObject& panel = Panel(root, "PanelHowToPlay", {540, 890}, {1000, 1640});
    c.GO_panelHowToPlay = panel.ref();
    c.text_panelHowToPlay_Title = RefTo(Label(panel, "Title", {500, 110}, {860, 100}, 66));
    c.text_panelHowToPlay_Title->bold = true;
    struct Paragraph {
        const char* name;
        float height;  // room for the longest of the three languages
        Ref<TextLabel> Canvas::*field;
    };
    const Paragraph paragraphs[] = {
        {"Swap", 206, &Canvas::text_howToPlay_swap},   {"Score", 206, &Canvas::text_howToPlay_score},
        {"Chains", 168, &Canvas::text_howToPlay_chains}, {"Hint", 128, &Canvas::text_howToPlay_hint},
        {"Lives", 206, &Canvas::text_howToPlay_lives}, {"Pause", 206, &Canvas::text_howToPlay_pause},
    };
    // Label wants a centre, so half the height is added to the running top. Swap is centred at 180
    // + 103 = 283 and covers 180 to 386, and Score starts at 400. Pause ends at 1370, leaving 50
    // pixels above the Back button, whose edge is at 1420; taller paragraphs use up that room.
    float top = 180;
    for (const Paragraph& p : paragraphs) {
        TextLabel& text = Label(panel, p.name, {500, top + p.height / 2}, {880, p.height}, 32);
        text.align = TextAlign::Left;
        c.*p.field = RefTo(text);
        top += p.height + 14;
    }
    c.text_panelHowToPlay_button_Back = RefTo(ButtonLabel(panel, "ButtonBack", {500, 1480}, {480, 120},
                                                          "Canvas_HowToPlay.Button_Back",
                                                          [&controller] { controller.Button_Back(); }));
}

}  // namespace lumora::panels
