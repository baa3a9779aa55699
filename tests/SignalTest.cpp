/*
 * Checks that a signal calls its listeners in connection order and passes over those whose object
 * was removed. Each test builds its own Listeners, and both components write to one journal, so a
 * single comparison shows who heard what and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Signal.h"

namespace lumora {
namespace {

using testing::TestWorld;

// Writes what it hears into a shared journal; may remove an object when it hears.
class Listener : public Component {
public:
    Listener(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void Hear(int value) {
        journal_.push_back(name_ + ":" + std::to_string(value));
        if (victim) scene().Remove(victim);
    }
    Ref<GameObject> victim;

private:
    std::vector<std::string>& journal_;
    std::string name_;
};

struct Listeners {
    Listeners()
        : world([this](Scene& s) {
              a = RefTo(s.CreateObject("A").AddComponent<Listener>(journal, "a"));
              b = RefTo(s.CreateObject("B").AddComponent<Listener>(journal, "b"));
          }) {
        world.Frames(1);
        signal.Connect(a, &Listener::Hear);
        signal.Connect(b, &Listener::Hear);
    }
    // Must stay declared before world, as must a and b: its callback uses all three, and the
    // components' reference to the journal has to outlive them.
    std::vector<std::string> journal;
    Ref<Listener> a, b;
    TestWorld world;
    Signal<int> signal;
};

TEST(Signal, EveryListenerHearsEachEmitInTheOrderConnected) {
    Listeners l;
    l.signal.Emit(1);
    l.signal.Emit(2);
    EXPECT_EQ(l.journal, (std::vector<std::string>{"a:1", "b:1", "a:2", "b:2"}));
}

TEST(Signal, ARemovedListenerHearsNothingEvenOnceItsMemoryIsFreed) {
    Listeners l;
    l.world.scene().Remove(l.a->gameObject().ref());
    // No frame has run since the removal, so this emit covers a removed listener before the frames
    // below.
    l.signal.Emit(1);
    l.world.Frames(2);  // the removed object's memory is gone by now
    l.signal.Emit(2);
    EXPECT_EQ(l.journal, (std::vector<std::string>{"b:1", "b:2"}));
}

TEST(Signal, AListenerRemovedByAnEarlierHandlerOfTheSameEmitIsSkipped) {
    Listeners l;
    // a is connected first: it journals a:1, then removes b before the signal gets there, so b:1
    // never appears.
    l.a->victim = l.b->gameObject().ref();
    l.signal.Emit(1);
    l.world.Frames(2);
    l.signal.Emit(2);
    EXPECT_EQ(l.journal, (std::vector<std::string>{"a:1", "a:2"}));
}

}  // namespace
}  // namespace lumora
