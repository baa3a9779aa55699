// The options panel: three switches with their sliders, the colour
// intensity and the language.
#include <tuple>

#include "engine/widgets/Slider.h"
#include "scenes/GameScreenPanels.h"
#include "scenes/SceneKit.h"
#include "ui/screens/Canvas.h"
#include "ui/settings/Canvas_Options.h"

namespace lumora::panels {

using namespace kit;

namespace {

// The same blue as look::kButtonAccent, at a little over half its opacity.
constexpr Rgba kSwitchLit{0.33f, 0.55f, 1.0f, 0.55f};

// Describes one row as data, so a single builder serves all three. The member pointers say which
// Canvas_Options methods the row calls and which Canvas fields it fills; a wrong pointer still
// compiles if its type fits.
struct SwitchRow {
    const char* name;
    float top;
    const char* toggleBinding;
    void (Canvas_Options::*toggle)();
    const char* sliderBinding;
    void (Canvas_Options::*slide)();
    Ref<TextLabel> Canvas::*caption;
    Ref<TextLabel> Canvas::*on;
    Ref<TextLabel> Canvas::*off;
    Ref<Slider> Canvas::*slider;
    Ref<GameObject> Canvas::*sliderObject;
};

// A caption, an On | Off switch and, under it, the volume slider (0 to 5).
void BuildSwitchRow(GameObject& panel, Canvas& c, Canvas_Options& options, const SwitchRow& row) {
    // The caption covers x 40 to 420 and the switch 420 to 980, so they meet without overlapping.
    // Both are centred 50 pixels below the row's top.
    TextLabel& caption = Label(panel, std::string(row.name) + "Caption", {230, row.top + 50}, {380, 80}, 44);
    caption.align = TextAlign::Left;
    c.*row.caption = RefTo(caption);
    // Copied out of the row, because row refers to an array local to BuildOptions and the handler
    // is called long after that array is gone.
    auto toggle = row.toggle;
    GameObject& onOff = Switch(panel, std::string(row.name) + "Switch", {700, row.top + 50}, {560, 100},
                               row.toggleBinding, [&options, toggle] { (options.*toggle)(); });
    // Both halves are made the same way here. Inside the 560 by 100 switch, On covers x 8 to 276
    // and Off 284 to 552, which leaves a border of 8 pixels all round and 8 between them.
    for (auto [name, x, field] : {std::tuple{"On", 142.0f, row.on}, std::tuple{"Off", 418.0f, row.off}}) {
        // The state in force sits on a lit half of the switch: the half is
        // drawn under its label and fades with it, as a button's plate does.
        const float centre = x;  // a lambda cannot capture a structured binding everywhere yet
        GameObject& half = Box(onOff, name, [centre](GameObject& o) { UiRect::Box(o, {0, 0}, {268, 84}, {centre, 50}); });
        auto& lit = half.AddComponent<Image>();
        lit.color = kSwitchLit;
        // The half and its label let touches through to the switch's plate, so a press on either
        // side runs the same toggle handler.
        lit.touchable = false;
        auto& state = half.AddComponent<TextLabel>();
        state.fontSize = 34;
        state.color = look::kText;
        state.bold = true;
        state.touchable = false;
        c.*field = RefTo(state);
    }

    GameObject& sliderObject = panel.AddChild(std::string(row.name) + "Slider");
    // Covers top + 110 to top + 180: 10 pixels under the switch, and 50 above the next row, since
    // rows start 230 apart.
    UiRect::Box(sliderObject, {0, 0}, {820, 70}, {500, row.top + 145});
    auto& slider = sliderObject.AddComponent<Slider>();
    slider.minValue = 0;
    // Taken from Canvas_Options so that the slider's range and the controller's volume scale
    // cannot drift apart.
    slider.maxValue = Canvas_Options::kVolumeScale;
    auto slide = row.slide;
    // The slider passes its new value, but the slide methods take no argument, so it is dropped
    // here. The method pointer is copied for the same reason as the toggle's.
    slider.onValueChanged = {row.sliderBinding, [&options, slide](float) { (options.*slide)(); }};
    // Canvas keeps both the component and its object, so code can work with the value or with the
    // whole slider object.
    c.*row.slider = RefTo(slider);
    c.*row.sliderObject = sliderObject.ref();
}

}  // namespace

// One Canvas_Options component handles every control of the panel and must be found from root
// beforehand. The handlers hold a reference to it, so it has to outlive them.
void BuildOptions(GameObject& root, Canvas& c) {
    auto& options = *root.FindComponent<Canvas_Options>();
    GameObject& panel = Panel(root, "PanelOptions", {540, 890}, {1000, 1640});
    c.GO_panelOptions = panel.ref();
    c.text_panelOptions_Options = RefTo(Label(panel, "Title", {500, 110}, {860, 100}, 66));
    c.text_panelOptions_Options->bold = true;

    // The binding strings repeat the method names as plain text, which the compiler does not
    // compare, so a renamed method needs its string changed too. The third row starts at 660 and
    // its slider ends at 840, above the colour caption's edge at 900.
    const SwitchRow rows[] = {
        {"Sound", 200, "Canvas_Options.Button_Sound_On_Off", &Canvas_Options::Button_Sound_On_Off,
         "Canvas_Options.Slider_Sound_ChangeVolume", &Canvas_Options::Slider_Sound_ChangeVolume,
         &Canvas::text_panelOptions_Sound, &Canvas::text_soundOn, &Canvas::text_soundOff, &Canvas::slider_soundVolume,
         &Canvas::GO_slider_soundVolume},
        {"Music", 430, "Canvas_Options.Button_Music_On_Off", &Canvas_Options::Button_Music_On_Off,
         "Canvas_Options.Slider_Music_CangeVolume", &Canvas_Options::Slider_Music_CangeVolume,
         &Canvas::text_panelOptions_Music, &Canvas::text_musicOn, &Canvas::text_musicOff, &Canvas::slider_musicVolume,
         &Canvas::GO_slider_musicVolume},
        {"Lumora", 660, "Canvas_Options.Button_Lumora_On_Off", &Canvas_Options::Button_Lumora_On_Off,
         "Canvas_Options.Slider_Lumora_ChangeVolume", &Canvas_Options::Slider_Lumora_ChangeVolume,
         &Canvas::text_panelOptions_LumoraLight, &Canvas::text_lumoraOn, &Canvas::text_lumoraOff,
         &Canvas::slider_lumoraVolume, &Canvas::GO_slider_lumoraVolume},
    };
    for (const SwitchRow& row : rows) BuildSwitchRow(panel, c, options, row);

    TextLabel& colours = Label(panel, "ColorModeCaption", {500, 940}, {860, 80}, 46);
    c.text_ShapesColorMode = RefTo(colours);
    struct Intensity {
        const char* name;
        int number;
        float x;
        Ref<TextLabel> Canvas::*label;
    };
    // The numbers run down from left to right, 3, 2, 1, and are what the handler receives; the
    // position on screen plays no part. Each button is 306 wide at steps of 325, which leaves 19
    // pixels between them.
    for (const Intensity& i : {Intensity{"Saturated", 3, 175, &Canvas::text_Saturated},
                               Intensity{"Medium", 2, 500, &Canvas::text_Medium}, Intensity{"Dim", 1, 825, &Canvas::text_Dim}}) {
        const int number = i.number;
        // The last argument turns the blink off, because these labels show the choice through
        // their alpha and a blink would disturb it.
        TextLabel& label = ButtonLabel(panel, std::string("ColorMode") + i.name, {i.x, 1050}, {306, 110},
                                       BindingName("Canvas_Options.Button_ColorMode_On_Medium_Off", number),
                                       [&options, number] { options.Button_ColorMode_On_Medium_Off(number); },
                                       look::kButtonAccent, 29, false);
        c.*i.label = RefTo(label);
    }

    TextLabel& language = Label(panel, "LanguageCaption", {500, 1190}, {860, 70}, 46);
    c.text_panelOptions_Language = RefTo(language);
    // Arrows are symbols, not words: the same in every language.
    ButtonLabel(panel, "LanguageLeft", {160, 1290}, {130, 110}, "Canvas_Options.Button_ChoseLanguage_Left",
                [&options] { options.Button_ChoseLanguage_Left(); }, look::kButton, 50)
        .text = "◀";
    // Covers x 250 to 750, 25 pixels from the arrow on either side. This label goes into Canvas,
    // while the arrows are given their text on the spot and stored nowhere.
    c.text_panelOptions_selectedLanguage = RefTo(Label(panel, "SelectedLanguage", {500, 1290}, {500, 100}, 50));
    c.text_panelOptions_selectedLanguage->bold = true;
    ButtonLabel(panel, "LanguageRight", {840, 1290}, {130, 110}, "Canvas_Options.Button_ChoseLanguage_Right",
                [&options] { options.Button_ChoseLanguage_Right(); }, look::kButton, 50)
        .text = "▶";

    c.text_panelOptions_button_Back = RefTo(ButtonLabel(panel, "ButtonBack", {500, 1480}, {480, 120},
                                                        "Canvas_Options.Button_Back",
                                                        [&options] { options.Button_Back(); }));
}

}  // namespace lumora::panels
