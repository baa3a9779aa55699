// The About panel: the title, version and credit line, the scrolling
// credits with their links, and the share, rate and privacy buttons.
#include "engine/widgets/ScrollView.h"
#include "scenes/GameData.h"
#include "scenes/GameScreenPanels.h"
#include "scenes/SceneKit.h"
#include "ui/about/Canvas_About.h"
#include "ui/screens/Canvas.h"

namespace lumora::panels {

using namespace kit;

namespace {

// Shared by the view's box, the scrollbar and the ScrollView, which have to agree on it.
constexpr float kViewHeight = 480;
// Room for a credit of two lines.
constexpr float kCreditHeight = 100;

// A credit entry of the list, its caption from the language records, opening
// its download page when tapped.
Ref<TextLabel> Credit(GameObject& content, float& y, const char* name, const std::string& binding,
                      std::function<void()> handler) {
    // `y` is the entry's top edge, while the box is placed by its centre. With y = 170 the centre
    // is 220 and the box 92 high, so 4 units stay free above and below, and the next entry starts
    // at 270.
    TextLabel& label = TextButton(content, name, {440, y + kCreditHeight / 2}, {840, kCreditHeight - 8}, 34, binding,
                                  std::move(handler));
    label.color = look::kButtonAccent;
    y += kCreditHeight;
    return RefTo(label);
}

// Takes a slot 80 high at `y`, centres a 70-high label in it and moves `y` to the slot's end. No
// caption is given here; the caller keeps the label in the Canvas.
TextLabel& Heading(GameObject& content, float& y) {
    TextLabel& label = Label(content, "Heading", {440, y + 40}, {840, 70}, 40);
    label.bold = true;
    y += 80;
    return label;
}

// Stacks headings and entries downwards, each helper advancing `y` by the height it used, so that
// an entry can be added or taken out without moving the others by hand.
void BuildCredits(GameObject& panel, Canvas& c, Canvas_About& about, const AppConfig& app) {
    GameObject& view = panel.AddChild("Credits");
    UiRect::Box(view, {0, 0}, {880, kViewHeight}, {500, 765});
    auto& scroll = view.AddComponent<ScrollView>();
    // A child of the view and not of the content, so it stays in place while the entries scroll.
    // It is anchored to the view's right edge, its centre 10 units beyond it.
    auto& bar = view.AddChild("Scrollbar").AddComponent<Scrollbar>();
    UiRect::Box(bar.gameObject(), {1, 0}, {14, kViewHeight}, {10, kViewHeight / 2});
    c.scrollbarAbout = RefTo(bar);

    GameObject& content = view.AddChild("Content");
    auto& contentRect = content.AddComponent<UiRect>();
    contentRect.anchorMax = {1, 0};
    // Ends as the height of the whole list. With three soundtracks: 80 + 10 + 80 + 100 for the
    // font, 80 + 200 for the sounds, 80 + 300 for the music, 930 in all, of which the view shows
    // 480.
    float y = 0;
    c.text_Downloads = RefTo(Heading(content, y));
    y += 10;
    c.text_Font = RefTo(Heading(content, y));
    // The handlers hold `about` by reference. It sits on the root object that the panel belongs
    // to, and must live as long as the labels do.
    c.text_creditFont =
        Credit(content, y, "FontCredit", "Canvas_About.Link_FontDownload", [&about] { about.Link_FontDownload(); });
    c.text_Sounds = RefTo(Heading(content, y));
    c.text_creditSound1 =
        Credit(content, y, "Credit", "Canvas_About.Link_SoundDownload1", [&about] { about.Link_SoundDownload1(); });
    c.text_creditSound2 =
        Credit(content, y, "Credit", "Canvas_About.Link_SoundDownload2", [&about] { about.Link_SoundDownload2(); });
    c.text_Soundtracks = RefTo(Heading(content, y));
    // The Canvas has a separate field for each soundtrack caption; this table lets the loop reach
    // them by index, so its order must follow the numbers of the links.
    Ref<TextLabel> Canvas::*const soundtracks[] = {&Canvas::text_creditSoundtrack1, &Canvas::text_creditSoundtrack2,
                                                   &Canvas::text_creditSoundtrack3};
    static_assert(std::size(soundtracks) == kSoundtrackCredits);
    // Stops at the shorter of the two lists. AppConfig::Read refuses any other count than
    // kSoundtrackCredits, but an AppConfig filled in by hand may hold fewer links, and the
    // captions left over then get no label.
    for (std::size_t i = 0; i < kSoundtrackCredits && i < app.soundtrackLinks.size(); ++i) {
        // Bindings and handlers count from 1, the link list from 0. The handler takes the number
        // by value because it runs long after the loop has ended.
        const int number = static_cast<int>(i) + 1;
        c.*soundtracks[i] = Credit(content, y, "Credit", BindingName("Canvas_About.Link_DownloadSoundtrack", number),
                                   [&about, number] { about.Link_DownloadSoundtrack(number); });
    }
    scroll.scrollbar = RefTo(bar);
    scroll.content = RefTo(contentRect);
    scroll.viewHeight = kViewHeight;
    // Known only now that every entry has been placed; an entry added below this line would not be
    // counted in the scrolling height.
    scroll.contentHeight = y;
}

}  // namespace

// Needs a Canvas_About on `root` already, since the lookup is dereferenced at once, and the
// Canvas's mode colours filled in, since the logo takes the second of them.
void BuildAbout(GameObject& root, Canvas& c, const GameData& data) {
    auto& about = *root.FindComponent<Canvas_About>();
    const AppConfig& app = data.app;
    about.speedScroolDownloads = app.speedScroolDownloads;
    about.str_fontDownloadLink = app.fontLink;
    about.str_soundDownloadLink1 = app.sound1Link;
    about.str_soundDownloadLink2 = app.sound2Link;
    about.str_linksSoundtracks = app.soundtrackLinks;
    about.siteLink = app.siteLink;
    about.privacyPolicyLink = app.privacyPolicyLink;
    about.storeAppLink = app.storeAppLink;
    about.storeWebLink = app.storeWebLink;
    about.playerClass = app.playerClass;

    GameObject& panel = Panel(root, "PanelAbout", {540, 890}, {1000, 1640});
    c.GO_panelAbout = panel.ref();
    // The maker's logo: the emblem's first figure, opening the maker's site.
    GameObject& logo = Switch(panel, "Logo", {500, 105}, {140, 140}, "Canvas_About.Link_Logo_Site",
                              [&about] { about.Link_Logo_Site(); });
    auto& picture = logo.AddChild("Picture").AddComponent<Image>();
    picture.sprite = "figure_4";
    picture.color = c.colorsModes[1];
    // Leaves the tap to the logo object around it, which holds the handler.
    picture.touchable = false;
    c.text_NameOfGame_Lumora = RefTo(Label(panel, "NameLumora", {500, 230}, {860, 100}, 80));
    c.text_NameOfGame_Lumora->bold = true;
    c.text_NameOfGame_Quorbit = RefTo(Label(panel, "NameQuorbit", {500, 315}, {860, 80}, 60, look::kTextSoft));
    c.text_version = RefTo(Label(panel, "Version", {500, 385}, {860, 50}, 34, look::kTextSoft));
    c.text_createdByTavrin = RefTo(Label(panel, "CreatedBy", {500, 440}, {860, 50}, 36));

    // The credits' view is 480 high around 765, so it covers 525 to 1005, between the credit line
    // ending at 465 and the share button starting at 1044.
    BuildCredits(panel, c, about, app);

    c.text_button_ShareTheGame = RefTo(ButtonLabel(panel, "ButtonShare", {500, 1100}, {800, 112},
                                                   "Canvas_About.Button_ShareTheGame",
                                                   [&about] { about.Button_ShareTheGame(); }, look::kButtonAccent, 46));
    c.text_button_RateTheGame = RefTo(ButtonLabel(panel, "ButtonRate", {500, 1225}, {800, 112},
                                                  "Canvas_About.Link_RateTheGame",
                                                  [&about] { about.Link_RateTheGame(); }, look::kButton, 46));
    c.text_button_PrivacyPolicy = RefTo(ButtonLabel(panel, "ButtonPrivacy", {500, 1350}, {800, 112},
                                                    "Canvas_About.Link_PrivacyPolicy",
                                                    [&about] { about.Link_PrivacyPolicy(); }, look::kButton, 38));
    c.text_panelAbout_Button_Back = RefTo(ButtonLabel(panel, "ButtonBack", {500, 1505}, {480, 110},
                                                      "Canvas_About.Button_Back", [&about] { about.Button_Back(); }));
}

}  // namespace lumora::panels
