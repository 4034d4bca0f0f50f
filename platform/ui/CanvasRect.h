#pragma once

#include "platform/math/Vector2.h"

namespace orvo {

// An axis-aligned rectangle on the canvas, in canvas units with y up (x, y: bottom-left corner).
struct CanvasRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    // Where `p` lies in the rect, 0..1 on each axis (not clamped).
    Vector2 Normalized(Vector2 p) const {
        return {width != 0.0f ? (p.x - x) / width : 0.0f,
                height != 0.0f ? (p.y - y) / height : 0.0f};
    }
    CanvasRect Intersect(const CanvasRect& o) const {
        float x0 = x > o.x ? x : o.x;
        float y0 = y > o.y ? y : o.y;
        float x1 = max().x < o.max().x ? max().x : o.max().x;
        float y1 = max().y < o.max().y ? max().y : o.max().y;
        return {x0, y0, x1 > x0 ? x1 - x0 : 0.0f, y1 > y0 ? y1 - y0 : 0.0f};
    }
    bool operator==(const CanvasRect&) const = default;
};

}  // namespace orvo
