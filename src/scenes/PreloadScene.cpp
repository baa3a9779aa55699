/*
 * Builds the start-up scene and hands the settings in GameData to the components that run it. The
 * phoneFurniture flag decides two things together: whether the loader is told that consent is
 * asked, and whether the consent panel exists at all. The language component is created before
 * that panel, because the panel stores its labels there. The glow is a scene object of its own,
 * outside the Canvas, and its controller reaches it through a Ref.
 */
#include "scenes/PreloadScene.h"

#include "game/state/KeyLoader.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/media/GlowVolume.h"
#include "scenes/GameData.h"
#include "scenes/SceneKit.h"
#include "startup/LanguageController_PreloadScene.h"
#include "startup/PreloadScene_FirstStart_PrivacyPolicy.h"
#include "startup/PreloadScene_Loader.h"
#include "startup/PreloadScene_LumoraController.h"
#include "ui/common/FrameRate_Controller.h"
#include "ui/settings/LanguageController.h"

namespace lumora {

using namespace kit;

namespace {

// Like the menu's emblem but larger: figures 150 wide at steps of 180, from -360 to 360 around the
// row's middle, so the five span 870 of the screen's 1080 pixels. The colours come from the game
// data, which must hold at least five.
void BuildEmblem(GameObject& root, const GameData& data) {
    GameObject& row = Box(root, "Emblem", [](GameObject& o) { UiRect::Row(o, 620, 220); });
    for (int i = 0; i < 5; ++i) {
        auto& figure = row.AddChild("Figure" + std::to_string(i)).AddComponent<Image>();
        UiRect::Box(figure.gameObject(), {0.5f, 0.5f}, {150, 150}, {static_cast<float>(i - 2) * 180, 0});
        figure.sprite = "figure_" + std::to_string(i);
        figure.color = data.game.colorsModes[static_cast<std::size_t>(i)];
        figure.touchable = false;
    }
}

// The consent panel of a phone's first start: what it asks in one line over
// the panel, then the policy's link, decline and accept.
void BuildConsentPanel(GameObject& root, GameObject& controller, const GameData& data,
                       LanguageController_PreloadScene& language) {
    // Added to the Startup object, next to the loader, and not to the panel it controls.
    auto& consent = controller.AddComponent<PreloadScene_FirstStart_PrivacyPolicy>();
    consent.str_linkToPrivacyPolicy = data.app.privacyPolicyLink;

    GameObject& panel = Panel(root, "PanelPrivacyPolicy", {540, 1260}, {940, 440});
    consent.GO_panelPrivacyPolicy = panel.ref();
    // The negative y lifts the question out of the panel. The panel's top edge is at 1260 - 220 =
    // 1040, so the label is centred at 960 and ends at 1020, 20 pixels above it.
    language.text_consentQuestion = RefTo(Label(panel, "Question", {470, -80}, {940, 120}, 40));
    TextLabel& link = TextButton(panel, "PrivacyPolicyLink", {470, 115}, {860, 130}, 48,
                                 "PreloadScene_FirstStart_PrivacyPolicy.Button_PrivacyPolicyLink",
                                 [&consent] { consent.Button_PrivacyPolicyLink(); });
    link.color = look::kButtonAccent;
    link.bold = true;
    language.text_privacyPolicy = RefTo(link);
    // Decline covers x 50 to 430 and Accept 510 to 890, which leaves 50 pixels at each side of the
    // 940 wide panel. Only Accept has the accent colour.
    language.text_button_decline = RefTo(ButtonLabel(panel, "ButtonDecline", {240, 315}, {380, 130},
                                                     "PreloadScene_FirstStart_PrivacyPolicy.Button_DeclinePrivacyPolicy",
                                                     [&consent] { consent.Button_DeclinePrivacyPolicy(); }));
    language.text_button_accept = RefTo(ButtonLabel(panel, "ButtonAccept", {700, 315}, {380, 130},
                                                    "PreloadScene_FirstStart_PrivacyPolicy.Button_AcceptPrivacyPolicy",
                                                    [&consent] { consent.Button_AcceptPrivacyPolicy(); },
                                                    look::kButtonAccent));
}

}  // namespace

void BuildPreloadScene(Scene& scene, const GameData& data) {
    GameObject& glowObject = scene.CreateObject("VolumeLumora");
    auto& glow = glowObject.AddComponent<GlowVolume>();

    GameObject& root = scene.CreateObject("Canvas");
    UiRect::Fill(root);
    root.AddComponent<FrameRate_Controller>();
    BuildEmblem(root, data);
    TextLabel& createdBy = Label(root, "CreatedBy", {540, 860}, {900, 70}, 44, look::kTextSoft);

    GameObject& controller = root.AddChild("Startup");
    auto& loader = controller.AddComponent<PreloadScene_Loader>();
    loader.timeToLoad = data.app.timeToLoad;
    // Must follow the same flag as the consent panel below. If it were set without the panel, the
    // loader would be told of a question that has no buttons to answer it.
    loader.consentAsked = data.phoneFurniture;
    auto& language = root.AddChild("Language").AddComponent<LanguageController_PreloadScene>();
    if (data.phoneFurniture) BuildConsentPanel(root, controller, data, language);

    auto& glowController = root.AddChild("Glow").AddComponent<PreloadScene_LumoraController>();
    glowController.lumoraVolume = RefTo(glow);

    language.itemsLang = data.languages;
    // Before any language is stored, the first start speaks the device's.
    const std::string deviceLanguage = KeyLoader::LanguageForSystem(scene.engine().application().SystemLanguage());
    // RecordIndex gives no value for a language it does not know, and index 0 is used then, so
    // itemLanguage is set in every case.
    language.itemLanguage = LanguageController::RecordIndex(deviceLanguage).value_or(0);
    language.text_createdBy = RefTo(createdBy);
}

}  // namespace lumora
