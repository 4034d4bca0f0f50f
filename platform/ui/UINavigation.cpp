/*
 * Gathers the selectable widgets with their canvas rects, then picks among them by geometry alone:
 * FindNext by direction from the current rect, First by position when there is none.
 */
#include "platform/ui/UINavigation.h"

#include "platform/ui/Selectable.h"
#include "platform/ui/UILayout.h"

namespace orvo {

void UINavigation::Collect(std::vector<Candidate>& out, std::vector<const Canvas*>& scratch) {
    out.clear();
    UILayout::Walk(scratch, [&](const UILayout::Node& node) {
        Selectable* s = node.object->GetComponent<Selectable>();
        if (!s || !s->interactable || !s->navigable || !s->isEnabledInScene()) return;
        out.push_back({s, node.frame.rect});
    });
}

Selectable* UINavigation::FindNext(const CanvasRect& from, Vector2 direction,
                                   const std::vector<Candidate>& candidates,
                                   const Selectable* self) {
    // Start from the edge of the current widget, so that a wide neighbour beside a narrow one
    // is not mistaken for lying ahead.
    Vector2 c = from.center();
    Vector2 edge{c.x + direction.x * from.width * 0.5f, c.y + direction.y * from.height * 0.5f};
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (const Candidate& candidate : candidates) {
        if (candidate.selectable == self) continue;
        Vector2 toward = candidate.rect.center() - edge;
        float along = toward.x * direction.x + toward.y * direction.y;
        // Drops what lies level with the edge or behind it, which also keeps the squared distance
        // below from being zero.
        if (along <= 0.0f) continue;
        // Favours near and in line: 100 units straight ahead scores 0.01, while 100 ahead and 100
        // aside scores 100 / 20000 = 0.005, the same as 200 straight ahead.
        float score = along / toward.sqrMagnitude();
        if (score > bestScore) {
            bestScore = score;
            best = candidate.selectable;
        }
    }
    return best;
}

Selectable* UINavigation::First(const std::vector<Candidate>& candidates) {
    const Candidate* best = nullptr;
    for (const Candidate& c : candidates) {
        if (!best) {
            best = &c;
            continue;
        }
        float top = c.rect.max().y;
        float bestTop = best->rect.max().y;
        // Tops less than half a unit apart count as one row, where the smaller x wins.
        if (top > bestTop + 0.5f || (top > bestTop - 0.5f && c.rect.x < best->rect.x)) best = &c;
    }
    return best ? best->selectable : nullptr;
}

}  // namespace orvo
