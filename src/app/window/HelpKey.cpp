/*
 * Looks up the help component on the current scene's "Canvas" object and opens it, doing nothing
 * if any of these is absent.
 */
#include "app/window/HelpKey.h"

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "ui/screens/Canvas_HowToPlay.h"

namespace lumora {

void OpenHowToPlay(Engine& engine) {
    Scene* scene = engine.currentScene();
    if (!scene) return;
    Ref<GameObject> canvas = scene->Find("Canvas");
    if (auto* help = canvas ? canvas->FindComponent<Canvas_HowToPlay>() : nullptr) help->OpenFromAnywhere();
}

}  // namespace lumora
