#pragma once

namespace lumora {

class PrefStore;
class Application;
class AudioOutput;
class AndroidBridge;
class AdsSdk;
class Renderer;
class Log;

// The platform services one run of the game uses; the backend owns them.
struct Services {
    PrefStore& prefs;
    Application& application;
    AudioOutput& audio;
    AndroidBridge& android;
    AdsSdk& ads;
    Log& log;
    Renderer* renderer = nullptr;  // none when headless
};

}  // namespace lumora
