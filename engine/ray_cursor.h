/*
 * Moves a cursor square by square along one direction. Begin fixes the origin and direction, then
 * Step and StepBack share Move and change only current, so a walk back can stop on reaching the
 * origin.
 */
#ifndef SORVELT_ENGINE_RAY_CURSOR_H
#define SORVELT_ENGINE_RAY_CURSOR_H

#include <cstdint>

#include "engine/types.h"

// Walks one line of squares from a starting square. Directions are numbered
// 1..8 clockwise from up (towards row 1).
class RayCursor {
  public:
    RayCursor() = default;
    virtual ~RayCursor() = default;

    bool Begin(const Position* pos, int32_t dir) {
        if (!IsOnBoard(pos->x, pos->y) || !IsDirection(dir)) {
            return false;
        }
        origin = *pos;
        current = *pos;
        direction = dir;
        return true;
    }

    bool Step() { return Move(1); }
    bool StepBack() { return Move(-1); }

    Position origin;
    Position current;
    int32_t direction = 1;

    static constexpr int32_t kDirections = 8;

    static bool IsDirection(int32_t dir) {
        // Direction 0 becomes -1, a huge unsigned value, so one compare refuses both ends.
        return static_cast<uint32_t>(dir - 1) < static_cast<uint32_t>(kDirections);
    }
    static int32_t Dx(int32_t dir) { return kDx[dir - 1]; }
    static int32_t Dy(int32_t dir) { return kDy[dir - 1]; }

  private:
    // A move off the board returns false and leaves current where it was. In direction 2, Step
    // takes {3, 4} to {4, 3} and StepBack returns it.
    bool Move(int32_t sign) {
        if (!IsOnBoard(current.x, current.y) || !IsDirection(direction)) {
            return false;
        }
        const int32_t x = current.x + sign * Dx(direction);
        const int32_t y = current.y + sign * Dy(direction);
        if (!IsOnBoard(x, y)) {
            return false;
        }
        current.x = x;
        current.y = y;
        return true;
    }

    // Indexed by direction - 1; y grows downwards, so up is -1.
    static constexpr int32_t kDx[kDirections] = {0, 1, 1, 1, 0, -1, -1, -1};
    static constexpr int32_t kDy[kDirections] = {-1, -1, 0, 1, 1, 1, 0, -1};
};

#endif
