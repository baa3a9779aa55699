/*
 * Answers the driver's questions about the running game, each as one JSON text, and finds buttons
 * and sliders by binding for the commands. Ask takes the words of a line, picks the matching query
 * and wraps its result or a reason for refusal in an Answer. The answers are built afresh on each
 * call from the components of the engine's current scene and from the shared Global state, so they
 * describe the moment of the call. AtRest reads the same two sources to tell whether the game is
 * waiting for the player.
 */
#include "app/driver/DriverQueries.h"

#include "app/driver/DriverEvents.h"
#include "app/driver/Json.h"
#include "game/state/Global.h"
#include "game/tile/Tile.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/ScreenLayout.h"
#include "engine/KeyNavigator.h"
#include "engine/PrefStore.h"
#include "engine/media/AudioSource.h"
#include "engine/media/GlowVolume.h"
#include "engine/text/QuotedText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "startup/LanguageController_PreloadScene.h"
#include "startup/PreloadScene_FirstStart_PrivacyPolicy.h"
#include "ui/screens/Canvas.h"
#include "ui/screens/CanvasFields.h"
#include "ui/settings/SoundPlayer.h"
#include "ui/settings/SoundtrackPlayer.h"

namespace lumora::driver {

namespace {

// Gives the first component of type T in the scene's visiting order, or null when there is no
// scene or no match. The pointer is borrowed, so look it up again rather than keep it across a
// scene load.
template <class T>
T* FindFirst(Engine& engine) {
    T* found = nullptr;
    if (Scene* scene = engine.currentScene()) {
        scene->ForEachComponent([&](Component& c) {
            // The visit has no early exit, so this test is what keeps the first match and spares
            // the later components the cast.
            if (!found) found = dynamic_cast<T*>(&c);
        });
    }
    return found;
}

Canvas* CanvasOf(Engine& engine) { return FindFirst<Canvas>(engine); }

// An empty reference becomes the bare word null and a tile becomes an array of column and row, so
// x 3, y 5 gives 3 then 5. Both are finished JSON and must be added with Raw, as Str would quote
// them.
std::string Cell(const Ref<Tile>& tile) {
    if (!tile) return "null";
    return json::Array().Raw(json::Number(tile->x)).Raw(json::Number(tile->y)).Close();
}

std::string Point(Vec2 p) { return json::Array().Raw(json::Number(p.x)).Raw(json::Number(p.y)).Close(); }

// The keys repeat the names of the Global members, and scripts read them, so renaming a key here
// changes the driver's output.
std::string GlobalFields() {
    const GlobalState& g = Global;
    json::Object o;
    o.Raw("isSound", json::Bool(g.isSound)).Raw("isMusic", json::Bool(g.isMusic));
    o.Raw("volumeMusic", json::Number(g.volumeMusic)).Raw("volumeSound", json::Number(g.volumeSound));
    o.Raw("sizeX", json::Number(g.sizeX)).Raw("sizeY", json::Number(g.sizeY));
    o.Raw("colorMode", json::Number(g.colorMode)).Raw("gameInProcess", json::Bool(g.gameInProcess));
    o.Raw("isPause", json::Bool(g.isPause)).Raw("gamePlayIsFree", json::Bool(g.gamePlayIsFree));
    o.Raw("isChangeFirstToSecondTile", json::Bool(g.isChangeFirstToSecondTile));
    o.Raw("isChangeSecondToFirstTile", json::Bool(g.isChangeSecondToFirstTile));
    o.Raw("score", json::Number(g.score)).Raw("deltaScoreOneTile", json::Number(g.deltaScoreOneTile));
    o.Raw("modeScoreMultiple", json::Number(g.modeScoreMultiple)).Raw("isHintTimer", json::Bool(g.isHintTimer));
    o.Raw("hintTimer", json::Number(g.hintTimer)).Raw("hintTimerMax", json::Number(g.hintTimerMax));
    o.Raw("isSelectedTile1", json::Bool(g.isSelectedTile1)).Raw("isSelectedTile2", json::Bool(g.isSelectedTile2));
    o.Raw("selectedTile1", Cell(g.selectedTile1)).Raw("selectedTile2", Cell(g.selectedTile2));
    o.Raw("tileForPossibleMove1", Cell(g.tileForPossibleMove1));
    o.Raw("tileForPossibleMove2", Cell(g.tileForPossibleMove2));
    o.Raw("targetPosTile1", Point(g.targetPosTile1)).Raw("targetPosTile2", Point(g.targetPosTile2));
    // The enum goes out as its number, so changing the enumerators' values changes what a script
    // reads.
    o.Raw("gameMode", json::Number(static_cast<int>(g.gameMode)));
    o.Raw("numberOfFigures", json::Number(g.numberOfFigures));
    return o.Close();
}

std::string Rgba4(const Rgba& c) {
    return json::Array()
        .Raw(json::Number(c.r))
        .Raw(json::Number(c.g))
        .Raw(json::Number(c.b))
        .Raw(json::Number(c.a))
        .Close();
}

// Maps names to labels by hand, so a further start-up label needs its own line here. Null means
// that the scene has no such controller, the name is not listed or the reference is empty.
TextLabel* StartupLabel(Engine& engine, const std::string& name) {
    auto* language = FindFirst<LanguageController_PreloadScene>(engine);
    if (!language) return nullptr;
    if (name == "text_createdBy") return language->text_createdBy.get();
    if (name == "text_privacyPolicy") return language->text_privacyPolicy.get();
    if (name == "text_button_decline") return language->text_button_decline.get();
    if (name == "text_button_accept") return language->text_button_accept.get();
    return nullptr;
}

// A null source reads as volume 0, not playing and no clip, so the object has the same three
// fields either way.
std::string Source(AudioSource* source) {
    json::Object o;
    o.Raw("volume", json::Number(source ? source->volume() : 0.0f));
    o.Raw("playing", json::Bool(source && source->IsPlaying()));
    return o.Str("clip", source ? source->clip : "").Close();
}

// True as soon as one tile carries any of the four flags. Empty cells are passed over, and a grid
// of size zero is not busy.
bool AnyTileBusy() {
    const Grid<Ref<Tile>>& grid = Global.tileArray;
    for (int y = 0; y < grid.sizeY(); ++y) {
        for (int x = 0; x < grid.sizeX(); ++x) {
            const Tile* t = grid(x, y).get();
            if (t && (t->isReadyToDestroy || t->isDestroyed || t->isReadyToFall || t->isReadyToSpawn)) return true;
        }
    }
    return false;
}

// The tile whose touch area holds the screen point.
Ref<Tile> TileAt(Engine& engine, Vec2 point) {
    // Without a scene there is nothing to lay out; Board writes the empty reference as null.
    if (!engine.currentScene()) return {};
    const ScreenLayout layout(*engine.currentScene(), engine.screen());
    const Grid<Ref<Tile>>& grid = Global.tileArray;
    for (int y = 0; y < grid.sizeY(); ++y) {
        for (int x = 0; x < grid.sizeX(); ++x) {
            const Tile* t = grid(x, y).get();
            // Tiles without a touch area, and below those without a placement, cannot be hit and
            // are passed over.
            if (!t || !t->imageTileButton) continue;
            const auto placed = layout.PlacementOf(t->imageTileButton->gameObject());
            if (placed && placed->rect.Contains(point)) return grid(x, y);
        }
    }
    return {};
}

}  // namespace

// The shown list holds the canvas fields whose objects are visible now, and stays empty in a scene
// without a canvas. The focus key is left out when there is no focus, unlike the cursor in Board,
// which is then written as null.
std::string State(Engine& engine, const std::optional<std::string>& focus) {
    json::Array shown;
    if (Canvas* canvas = CanvasOf(engine)) {
        for (const auto& field : CanvasObjectFields()) {
            const Ref<GameObject>& object = canvas->*field.member;
            if (object && object->IsShown()) shown.Str(field.name);
        }
    }
    json::Object o;
    o.Str("scene", engine.currentScene() ? engine.currentScene()->name() : "");
    o.Raw("global", GlobalFields()).Raw("shown", shown.Close());
    if (focus) o.Str("focus", *focus);
    return o.Close();
}

// Writes the rows from the highest y down, so the first string is the top row, the order set-board
// takes. With 8 rows, string 0 is y 7 and string 7 is y 0; the character index is x. An empty cell
// is a dot and adds to none of the counts.
std::string Board(Engine& engine, const std::optional<Vec2>& cursor) {
    const Grid<Ref<Tile>>& grid = Global.tileArray;
    json::Array rows, hint;
    int holes = 0, marked = 0, falling = 0, spawning = 0;
    for (int y = grid.sizeY() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < grid.sizeX(); ++x) {
            const Tile* t = grid(x, y).get();
            if (!t) {
                row += '.';
                continue;
            }
            // Each cell must stay one character wide or the columns would shift, so an ID outside
            // 0 to 9 becomes a question mark.
            row += t->ID >= 0 && t->ID <= 9 ? static_cast<char>('0' + t->ID) : '?';
            // The flags add as 0 or 1. A tile with two flags set counts in both totals, and a
            // destroyed tile still shows its ID in the row.
            holes += t->isDestroyed;
            marked += t->isReadyToDestroy;
            falling += t->isReadyToFall;
            spawning += t->isReadyToSpawn;
        }
        rows.Str(row);
    }
    // Hints are listed from y 0 upwards in grid coordinates, so a hint with y 0 lies in the last
    // string of the ids.
    for (int y = 0; y < grid.sizeY(); ++y) {
        for (int x = 0; x < grid.sizeX(); ++x) {
            if (const Tile* t = grid(x, y).get(); t && t->isHintTile) hint.Raw(Cell(grid(x, y)));
        }
    }
    json::Object o;
    o.Raw("sizeX", json::Number(grid.sizeX())).Raw("sizeY", json::Number(grid.sizeY())).Raw("ids", rows.Close());
    o.Raw("holes", json::Number(holes)).Raw("marked", json::Number(marked));
    o.Raw("falling", json::Number(falling)).Raw("spawning", json::Number(spawning));
    o.Raw("hint", hint.Close()).Raw("selected", Cell(Global.selectedTile1));
    // The cursor is null both when no cursor is shown and when it points at no tile.
    return o.Raw("cursor", cursor ? Cell(TileAt(engine, *cursor)) : "null").Close();
}

// Start-up labels are tried first and the canvas only if they gave nothing. A field whose
// reference is empty counts as not found.
std::optional<std::string> Label(Engine& engine, const std::string& name) {
    TextLabel* label = StartupLabel(engine, name);
    if (Canvas* canvas = CanvasOf(engine); canvas && !label) {
        for (const auto& field : CanvasLabelFields()) {
            if (name == field.name) label = (canvas->*field.member).get();
        }
    }
    if (!label) return std::nullopt;
    json::Object o;
    o.Str("text", label->text).Raw("rgba", Rgba4(label->color));
    // A label can be active while its own graphic is switched off, so both are needed for it to
    // count as shown.
    o.Raw("shown", json::Bool(label->IsActive() && label->enabledGraphic));
    o.Raw("touchable", json::Bool(label->touchable));
    return o.Raw("fontSize", json::Number(label->fontSize)).Close();
}

// A hidden object still gets an answer, with shown false; nothing is returned only if the name
// leads to no object at all, which Ask turns into an error.
std::optional<std::string> Shown(Engine& engine, const std::string& name) {
    const GameObject* object = nullptr;
    if (Canvas* canvas = CanvasOf(engine)) {
        for (const auto& field : CanvasObjectFields()) {
            if (name == field.name) object = (canvas->*field.member).get();
        }
    }
    if (auto* consent = FindFirst<PreloadScene_FirstStart_PrivacyPolicy>(engine);
        consent && name == "GO_panelPrivacyPolicy") {
        object = consent->GO_panelPrivacyPolicy.get();
    }
    // The fallback by scene name reaches objects that are not canvas fields, and also serves a
    // listed field whose reference is empty.
    if (!object && engine.currentScene()) object = engine.currentScene()->Find(name).get();
    if (!object) return std::nullopt;
    return json::Object().Raw("shown", json::Bool(object->IsShown())).Close();
}

std::optional<std::string> SliderState(Engine& engine, const std::string& binding) {
    Slider* slider = FindSlider(engine, binding);
    if (!slider) return std::nullopt;
    return json::Object()
        .Raw("value", json::Number(slider->value()))
        .Raw("shown", json::Bool(slider->IsActive()))
        .Close();
}

// Each value keeps its stored kind: strings are quoted, the other types go out as numbers.
std::string Prefs(Engine& engine) {
    json::Object o;
    for (const PrefStore::Entry& e : engine.prefs().entries()) {
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // The branch is settled at compile time for each type the entry can hold. A type
                // added to the variant lands in the number branch and must be one that Number
                // accepts.
                if constexpr (std::is_same_v<V, std::string>) {
                    o.Str(e.key, v);
                } else {
                    o.Raw(e.key, json::Number(v));
                }
            },
            e.value);
    }
    return o.Close();
}

// A missing player or glow component is reported as silent or off rather than as an error, so the
// query can be asked in any scene. The frame rate is the target, not a measurement.
std::string Audio(Engine& engine) {
    auto* effects = FindFirst<SoundPlayer>(engine);
    auto* music = FindFirst<SoundtrackPlayer>(engine);
    auto* glow = FindFirst<GlowVolume>(engine);
    json::Object o;
    o.Raw("effects", Source(effects ? effects->soundPlayer.get() : nullptr));
    o.Raw("music", Source(music ? music->audioPlayer.get() : nullptr));
    json::Object glowState;
    glowState.Raw("global", json::Bool(glow && glow->isGlobal)).Raw("weight", json::Number(glow ? glow->weight : 0.0f));
    o.Raw("glow", glowState.Close());
    return o.Raw("frameRate", json::Number(engine.application().TargetFrameRate())).Close();
}

// Needs at least one word, as at(0) throws on an empty list. Returning nothing means the line is
// no query and the driver may try it as a command. That includes a word such as state with extra
// words after it, whereas label, shown and slider claim the line and answer a wrong count with an
// error.
std::optional<Answer> Ask(Engine& engine, const KeyNavigator& keys, const std::vector<std::string>& w,
                          DriverEvents& events) {
    const std::string& c = w.at(0);
    // Shared by the three queries that take a name: it checks the word count, runs the look-up and
    // turns a miss into an error. The word slider alone gives "slider needs one slider binding".
    auto named = [&](auto find, const char* what) -> Answer {
        if (w.size() != 2) return {{}, c + " needs one " + what};
        const std::optional<std::string> answer = find(engine, w[1]);
        if (!answer) return {{}, "no " + std::string(what) + " named " + Excerpt(w[1])};
        return {*answer, {}};
    };
    if (c == "state" && w.size() == 1) return Answer{State(engine, keys.focus()), {}};
    if (c == "board" && w.size() == 1) return Answer{Board(engine, keys.cursor()), {}};
    if (c == "label") return named(Label, "label");
    if (c == "shown") return named(Shown, "object");
    if (c == "slider") return named(SliderState, "slider binding");
    if (c == "prefs" && w.size() == 1) return Answer{Prefs(engine), {}};
    if (c == "audio" && w.size() == 1) return Answer{Audio(engine), {}};
    if (c == "events" && w.size() == 1) return Answer{events.Take(engine.HasQuit()), {}};
    return std::nullopt;
}

// A button can answer to several bindings, hence HasBinding. The first match wins, null means
// none, and whether the button is shown is not checked here.
Button* FindButton(Engine& engine, const std::string& binding) {
    Button* found = nullptr;
    if (Scene* scene = engine.currentScene()) {
        scene->ForEachComponent([&](Component& c) {
            auto* button = dynamic_cast<Button*>(&c);
            if (!found && button && button->HasBinding(binding)) found = button;
        });
    }
    return found;
}

// A slider is matched by the name of its value-changed handler alone. SliderState and the slide
// command both come through here, so they agree on what a binding names.
Slider* FindSlider(Engine& engine, const std::string& binding) {
    Slider* found = nullptr;
    if (Scene* scene = engine.currentScene()) {
        scene->ForEachComponent([&](Component& c) {
            auto* slider = dynamic_cast<Slider*>(&c);
            if (!found && slider && slider->onValueChanged.name == binding) found = slider;
        });
    }
    return found;
}

// Settle calls this before its first frame and after each one. A game that has quit counts as at
// rest, since waiting longer would change nothing.
bool AtRest(Engine& engine) {
    if (engine.HasQuit()) return true;
    // A pending load or a running routine may still change the screen, so this comes before the
    // tests that depend on which screen is up.
    if (engine.LoadPending() || engine.routines().size() > 0) return false;
    if (auto* consent = FindFirst<PreloadScene_FirstStart_PrivacyPolicy>(engine)) {
        // The start-up screen waits for the player only on its consent panel.
        return consent->GO_panelPrivacyPolicy && consent->GO_panelPrivacyPolicy->IsShown();
    }
    // A panel over the board pauses the tiles: the game waits for the player.
    Canvas* canvas = CanvasOf(engine);
    if (!canvas || !canvas->GO_board || !canvas->GO_board->IsShown()) return true;
    // A swap in progress is marked in Global and not in the tile flags, so both have to be
    // checked.
    if (Global.isChangeFirstToSecondTile || Global.isChangeSecondToFirstTile || AnyTileBusy()) return false;
    // Even with no tile moving, the board is at rest only once play has been released.
    return Global.gamePlayIsFree;
}

}  // namespace lumora::driver
