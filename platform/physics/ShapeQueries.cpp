#include "platform/physics/ShapeQueries.h"

#include <cmath>

namespace orvo::shape_queries {

namespace {

constexpr float kTiny = 1e-6f;

float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
float Sign(float v) {
    return v < 0.0f ? -1.0f : 1.0f;
}
// Plain comparisons: the library's fmax and fmin are calls that handle NaN, not needed here.
float Max(float a, float b) {
    return a > b ? a : b;
}
float Min(float a, float b) {
    return a < b ? a : b;
}

// Signed distance from a point in a box's frame to the box: negative inside.
float BoxSignedDistance(Vector3 p, Vector3 half) {
    Vector3 q{std::fabs(p.x) - half.x, std::fabs(p.y) - half.y, std::fabs(p.z) - half.z};
    Vector3 outside{Max(q.x, 0.0f), Max(q.y, 0.0f), Max(q.z, 0.0f)};
    float inside = Min(Max(q.x, Max(q.y, q.z)), 0.0f);
    return outside.magnitude() + inside;
}

// The same for a segment along the box's y axis (an upright capsule against level geometry,
// which only ever turns about y), without a search: at a fixed x and z the distance to the box
// never falls as the height moves away from the box's middle, so the point of the segment
// nearest the middle height is the deepest. The ends are where an upright capsule rests: one
// that is as deep is kept instead.
Vector3 DeepestPointAlongY(Vector3 a, Vector3 b, Vector3 half) {
    Vector3 middle{a.x, Clamp(0.0f, Min(a.y, b.y), Max(a.y, b.y)), a.z};
    if (middle.y == a.y) return a;
    float deepest = BoxSignedDistance(middle, half);
    if (BoxSignedDistance(a, half) <= deepest) return a;
    if (middle.y != b.y && BoxSignedDistance(b, half) <= deepest) return b;
    return middle;
}

// The point of the segment (in a box's frame) nearest to, or deepest inside, the box. The
// signed distance to a box is convex, so a golden-section search finds its minimum.
Vector3 DeepestPointOfSegment(Vector3 a, Vector3 b, Vector3 half) {
    if ((b - a).sqrMagnitude() < kTiny * kTiny) return a;
    if (a.x == b.x && a.z == b.z) return DeepestPointAlongY(a, b, half);
    constexpr float kGolden = 0.6180339887f;
    float lo = 0.0f, hi = 1.0f;
    float t1 = hi - kGolden * (hi - lo), t2 = lo + kGolden * (hi - lo);
    float f1 = BoxSignedDistance(a + (b - a) * t1, half);
    float f2 = BoxSignedDistance(a + (b - a) * t2, half);
    for (int i = 0; i < 28; ++i) {
        if (f1 <= f2) {
            hi = t2;
            t2 = t1;
            f2 = f1;
            t1 = hi - kGolden * (hi - lo);
            f1 = BoxSignedDistance(a + (b - a) * t1, half);
        } else {
            lo = t1;
            t1 = t2;
            f1 = f2;
            t2 = lo + kGolden * (hi - lo);
            f2 = BoxSignedDistance(a + (b - a) * t2, half);
        }
    }
    // The ends are where an upright capsule rests; prefer them when they are as deep.
    float t = (lo + hi) * 0.5f;
    float best = BoxSignedDistance(a + (b - a) * t, half);
    if (BoxSignedDistance(a, half) <= best) return a;
    if (BoxSignedDistance(b, half) <= best) return b;
    return a + (b - a) * t;
}

// How far the segment (in a box's frame) is from the box at least, per axis: the part of the
// segment's extent on that axis nearest the box's middle, less the half size.
float AxisGap(float a, float b, float half) {
    bool crosses = (a <= 0.0f && b >= 0.0f) || (b <= 0.0f && a >= 0.0f);
    float nearest = crosses ? 0.0f : Min(std::fabs(a), std::fabs(b));
    return Max(nearest - half, 0.0f);
}

// With `out` null only whether they overlap is found, at less cost.
bool RoundInBox(const ColliderShape& round, const ColliderShape& box, Contact* out) {
    Vector3 a = box.ToBoxLocal(round.segmentA);
    Vector3 b = box.ToBoxLocal(round.segmentB);
    Vector3 half = box.halfSize;
    // Bodies near a wall but clear of it: a bound on the distance settles it without a search.
    // The margin covers the rounding of the search's own probes.
    Vector3 gap{AxisGap(a.x, b.x, half.x), AxisGap(a.y, b.y, half.y), AxisGap(a.z, b.z, half.z)};
    // Compared squared, so that the many pairs settled here take no square root.
    constexpr float kMargin = 1e-5f;
    const float clear = (round.radius + kMargin) / (1.0f - kMargin);
    const float gapSquared = gap.sqrMagnitude();
    if (gapSquared >= clear * clear) return false;
    float atLeast = std::sqrt(gapSquared);
    // A segment along the box's y axis (an upright body on a floor or by a wall) that stays
    // outside the box is exactly that far from it, and leaves along the gap itself.
    if (a.x == b.x && a.z == b.z && atLeast > kTiny) {
        if (atLeast >= round.radius) return false;
        if (!out) return true;
        Vector3 away{a.x < 0.0f ? -gap.x : gap.x, Min(a.y, b.y) < 0.0f ? -gap.y : gap.y,
                     a.z < 0.0f ? -gap.z : gap.z};
        out->normal = box.FromBoxLocalDirection(away / atLeast);
        out->depth = round.radius - atLeast;
        return true;
    }
    Vector3 p = DeepestPointOfSegment(a, b, half);
    float distance = BoxSignedDistance(p, half);
    if (distance >= round.radius) return false;
    if (!out) return true;
    Vector3 local;
    if (distance > kTiny) {
        Vector3 surface{Clamp(p.x, -half.x, half.x), Clamp(p.y, -half.y, half.y),
                        Clamp(p.z, -half.z, half.z)};
        local = (p - surface) / distance;
    } else {
        // Inside: leave through the nearest face.
        Vector3 q{std::fabs(p.x) - half.x, std::fabs(p.y) - half.y, std::fabs(p.z) - half.z};
        if (q.x >= q.y && q.x >= q.z) {
            local = {Sign(p.x), 0.0f, 0.0f};
        } else if (q.y >= q.z) {
            local = {0.0f, Sign(p.y), 0.0f};
        } else {
            local = {0.0f, 0.0f, Sign(p.z)};
        }
    }
    out->normal = box.FromBoxLocalDirection(local);
    out->depth = round.radius - distance;
    return true;
}

bool RoundInRound(const ColliderShape& a, const ColliderShape& b, Contact* out) {
    Vector3 ca, cb;
    ClosestPointsOfSegments(a.segmentA, a.segmentB, b.segmentA, b.segmentB, ca, cb);
    Vector3 d = ca - cb;
    float reach = a.radius + b.radius;
    float sq = d.sqrMagnitude();
    if (sq >= reach * reach) return false;
    if (!out) return true;
    float distance = std::sqrt(sq);
    if (distance > kTiny) {
        out->normal = d / distance;
    } else {
        Vector3 apart = a.center - b.center;
        out->normal = apart.sqrMagnitude() > kTiny * kTiny ? apart.normalized() : Vector3::up();
    }
    out->depth = reach - distance;
    return true;
}

// Separating-axis test over the 15 candidate axes, in the first box's frame: R holds the
// cosines between the two boxes' axes, so no axis needs to be built for the face tests and the
// edge-edge axes come from R alone. The axis of least overlap gives the way out; edge-edge axes
// win only when clearly shallower, so that resting boxes leave through a face.
bool BoxInBox(const ColliderShape& a, const ColliderShape& b, Contact* out) {
    constexpr float kParallel = 1e-6f;
    constexpr float kEdgePreference = 1.05f;
    float R[3][3], absR[3][3];
    // Boxes turned by quarter turns against each other (walls, floors, rooms) share their
    // face directions: the edge-edge axes then repeat the face axes and are skipped.
    bool aligned = true;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
            float magnitude = std::fabs(R[i][j]);
            absR[i][j] = magnitude + kParallel;
            aligned = aligned && (magnitude < 1e-5f || magnitude > 1.0f - 1e-5f);
        }
    }
    Vector3 between = b.center - a.center;
    const float t[3] = {Vector3::Dot(between, a.axes[0]), Vector3::Dot(between, a.axes[1]),
                        Vector3::Dot(between, a.axes[2])};
    const float ha[3] = {a.halfSize.x, a.halfSize.y, a.halfSize.z};
    const float hb[3] = {b.halfSize.x, b.halfSize.y, b.halfSize.z};

    float bestScore = INFINITY, bestDepth = 0.0f, bestDistance = 0.0f;
    Vector3 bestAxis{};
    auto consider = [&](float overlap, float distance, Vector3 axis, float score) {
        if (score < bestScore) {
            bestScore = score;
            bestDepth = overlap;
            bestDistance = distance;
            bestAxis = axis;
        }
    };
    for (int i = 0; i < 3; ++i) {
        float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        float overlap = ha[i] + rb - std::fabs(t[i]);
        if (overlap <= 0.0f) return false;
        consider(overlap, t[i], a.axes[i], overlap);
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
        float distance = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        float overlap = ra + hb[j] - std::fabs(distance);
        if (overlap <= 0.0f) return false;
        consider(overlap, distance, b.axes[j], overlap);
    }
    for (int i = 0; i < 3 && !aligned; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            float length = std::sqrt(Max(1.0f - R[i][j] * R[i][j], 0.0f));
            if (length < 1e-3f) continue;  // parallel edges: covered by the face axes
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            float distance = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            float overlap = ra + rb - std::fabs(distance);
            if (overlap <= 0.0f) return false;
            float depth = overlap / length;
            if (depth * kEdgePreference < bestScore) {
                Vector3 axis = Vector3::Cross(a.axes[i], b.axes[j]) / length;
                consider(depth, distance / length, axis, depth * kEdgePreference);
            }
        }
    }
    if (!out) return true;
    out->normal = bestDistance > 0.0f ? -bestAxis : bestAxis;
    out->depth = bestDepth;
    return true;
}

bool RaySphere(const Ray& ray, Vector3 center, float radius, float& t) {
    Vector3 oc = ray.origin - center;
    float b = Vector3::Dot(oc, ray.direction);
    float c = oc.sqrMagnitude() - radius * radius;
    if (c <= 0.0f) return false;  // starts inside
    float h = b * b - c;
    if (h < 0.0f || b > 0.0f) return false;
    t = -b - std::sqrt(h);
    return true;
}

// The curved side of a capsule: the infinite cylinder around a-b, limited to the segment.
bool RayCylinder(const Ray& ray, Vector3 a, Vector3 b, float radius, float& t) {
    Vector3 ba = b - a;
    Vector3 oa = ray.origin - a;
    float baba = Vector3::Dot(ba, ba);
    float bard = Vector3::Dot(ba, ray.direction);
    float baoa = Vector3::Dot(ba, oa);
    float k2 = baba - bard * bard;
    if (k2 < kTiny * baba) return false;  // parallel to the axis: only the caps can be hit
    float k1 = baba * Vector3::Dot(oa, ray.direction) - baoa * bard;
    float k0 = baba * Vector3::Dot(oa, oa) - baoa * baoa - radius * radius * baba;
    float h = k1 * k1 - k2 * k0;
    if (h < 0.0f) return false;
    float candidate = (-k1 - std::sqrt(h)) / k2;
    float y = baoa + candidate * bard;
    if (candidate < 0.0f || y <= 0.0f || y >= baba) return false;
    t = candidate;
    return true;
}

bool RayRound(const ColliderShape& s, const Ray& ray, float& t, Vector3& normal) {
    Vector3 ca, cb;
    ClosestPointsOfSegments(ray.origin, ray.origin, s.segmentA, s.segmentB, ca, cb);
    if ((ca - cb).sqrMagnitude() <= s.radius * s.radius) return false;  // starts inside
    float best = INFINITY, candidate = 0.0f;
    if (RaySphere(ray, s.segmentA, s.radius, candidate)) best = std::fmin(best, candidate);
    if (RaySphere(ray, s.segmentB, s.radius, candidate)) best = std::fmin(best, candidate);
    if (RayCylinder(ray, s.segmentA, s.segmentB, s.radius, candidate)) {
        best = std::fmin(best, candidate);
    }
    if (!std::isfinite(best)) return false;
    t = best;
    Vector3 point = ray.GetPoint(t);
    ClosestPointsOfSegments(point, point, s.segmentA, s.segmentB, ca, cb);
    normal = (point - cb).normalized();
    return true;
}

bool RayBox(const ColliderShape& s, const Ray& ray, float& t, Vector3& normal) {
    Vector3 o = s.ToBoxLocal(ray.origin);
    Vector3 d{Vector3::Dot(ray.direction, s.axes[0]), Vector3::Dot(ray.direction, s.axes[1]),
              Vector3::Dot(ray.direction, s.axes[2])};
    const float origin[3] = {o.x, o.y, o.z};
    const float dir[3] = {d.x, d.y, d.z};
    const float half[3] = {s.halfSize.x, s.halfSize.y, s.halfSize.z};
    if (std::fabs(o.x) <= half[0] && std::fabs(o.y) <= half[1] && std::fabs(o.z) <= half[2]) {
        return false;  // starts inside
    }
    float enter = -INFINITY, leave = INFINITY;
    int enterAxis = 0;
    float enterSign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(dir[i]) < kTiny) {
            if (std::fabs(origin[i]) > half[i]) return false;
            continue;
        }
        float t1 = (-half[i] - origin[i]) / dir[i];
        float t2 = (half[i] - origin[i]) / dir[i];
        float sign = -1.0f;  // entering through the negative face
        if (t1 > t2) {
            float swap = t1;
            t1 = t2;
            t2 = swap;
            sign = 1.0f;
        }
        if (t1 > enter) {
            enter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        leave = std::fmin(leave, t2);
        if (enter > leave) return false;
    }
    if (enter < 0.0f) return false;
    t = enter;
    normal = s.axes[enterAxis] * enterSign;
    return true;
}

}  // namespace

void ClosestPointsOfSegments(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1,
                             Vector3& c2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kTiny && e <= kTiny) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a <= kTiny) {
        t = Clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= kTiny) {
            s = Clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = Vector3::Dot(d1, d2);
            float denom = a * e - b * b;
            s = denom > kTiny ? Clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = Clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

namespace {

bool Test(const ColliderShape& a, const ColliderShape& b, Contact* out) {
    using Kind = ColliderShape::Kind;
    if (a.kind == Kind::Round && b.kind == Kind::Round) return RoundInRound(a, b, out);
    if (a.kind == Kind::Round) return RoundInBox(a, b, out);
    if (b.kind == Kind::Round) {
        if (!RoundInBox(b, a, out)) return false;
        if (out) out->normal = -out->normal;
        return true;
    }
    return BoxInBox(a, b, out);
}

}  // namespace

bool Penetration(const ColliderShape& a, const ColliderShape& b, Contact& out) {
    return Test(a, b, &out);
}

bool Overlaps(const ColliderShape& a, const ColliderShape& b) {
    return Test(a, b, nullptr);
}

bool Raycast(const ColliderShape& s, const Ray& ray, float maxDistance, float& distance,
             Vector3& normal) {
    float t = 0.0f;
    bool hit = s.kind == ColliderShape::Kind::Box ? RayBox(s, ray, t, normal)
                                                  : RayRound(s, ray, t, normal);
    if (!hit || t > maxDistance) return false;
    distance = t;
    return true;
}

}  // namespace orvo::shape_queries
