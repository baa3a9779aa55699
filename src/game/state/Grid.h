#pragma once

#include <cassert>
#include <vector>

namespace lumora {

// A sizeX by sizeY grid indexed (x, y): x the column from the left, y the
// row from the bottom.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int sizeX, int sizeY) : sizeX_(sizeX), sizeY_(sizeY), cells_(static_cast<std::size_t>(sizeX * sizeY)) {}

    int sizeX() const { return sizeX_; }
    int sizeY() const { return sizeY_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < sizeX_ && y < sizeY_; }

    T& operator()(int x, int y) { return cells_[Index(x, y)]; }
    const T& operator()(int x, int y) const { return cells_[Index(x, y)]; }

private:
    std::size_t Index(int x, int y) const {
        assert(Contains(x, y) && "grid cell out of range");
        return static_cast<std::size_t>(y * sizeX_ + x);
    }

    int sizeX_ = 0;
    int sizeY_ = 0;
    std::vector<T> cells_;
};

}  // namespace lumora
