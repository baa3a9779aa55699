#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace lumora {

class Component;

// Some of a screen's components, in creation order: those that may still
// have one kind of work (see Scene::ForEachWith). A walk visits them by
// index, so components added meanwhile are visited too; a removed one is
// cleared at once. The list is tidied only once no walk is under way, and
// only after a removal or a component found to have no such work.
class ComponentList {
public:
    void Add(Component* component) { items_.push_back(component); }
    // Clears those for which `gone(component)` holds, at once: outside a
    // walk they leave the list, so it never outgrows the screen even when
    // no walk comes between removals (a new game's board, made again).
    template <class Gone>
    void ClearWhere(Gone&& gone) {
        if (walking_ == 0) {
            std::erase_if(items_, [&](Component* c) { return !c || gone(*c); });
            return;
        }
        for (Component*& c : items_) {
            if (c && gone(*c)) c = nullptr;
        }
        stale_ = true;
    }
    // Some of the components may be left out at the next tidying.
    void MarkStale() { stale_ = true; }

    // `visit(component)` for each; at the tidying after the walk,
    // `drop(component)` tells which to leave out from now on.
    template <class Visit, class Drop>
    void ForEach(Visit&& visit, Drop&& drop) {
        ++walking_;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (Component* c = items_[i]) visit(*c);
        }
        if (--walking_ > 0 || !stale_) return;
        stale_ = false;
        std::erase_if(items_, [&](Component* c) { return !c || drop(*c); });
    }
    std::size_t size() const { return items_.size(); }

private:
    std::vector<Component*> items_;
    int walking_ = 0;
    bool stale_ = false;
};

}  // namespace lumora
