/*
 * Interpolates between vectors, steps toward a target and measures angles. The interpolations
 * clamp t to [0, 1], and lengths too small to divide by are handled before any division. Slerp
 * turns the direction by a quaternion and blends the length separately.
 */
#include "platform/math/Vector3.h"

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace orvo {

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 d = target - current;
    float sq = d.sqrMagnitude();
    // A target within reach is returned as it is, which prevents overshoot and keeps equal points
    // from dividing by zero. A negative delta fails the reach test and moves away from the target.
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    float dist = std::sqrt(sq);
    return current + d / dist * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1 or -1, where the arc cosine is undefined.
    float c = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return Mathf::Acos(c) * Mathf::Rad2Deg;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    float lenA = a.magnitude();
    float lenB = b.magnitude();
    if (lenA < 1e-6f || lenB < 1e-6f) return Lerp(a, b, t);
    Vector3 da = a / lenA;
    Vector3 db = b / lenB;
    // The length changes linearly whatever the turn: lengths 2 and 4 at t 0.5 give 3.
    float length = lenA + (lenB - lenA) * t;
    float dot = Mathf::Clamp(Dot(da, db), -1.0f, 1.0f);
    if (dot > 0.9995f) {
        // Nearly parallel: the turn is negligible, so interpolate the direction linearly.
        return Lerp(da, db, t).normalized() * length;
    }
    Vector3 axis = Cross(da, db);
    if (axis.sqrMagnitude() < 1e-12f) {
        // Opposite directions: any axis perpendicular to a will do; prefer the vertical one.
        axis = Cross(da, Vector3::up());
        if (axis.sqrMagnitude() < 1e-12f) axis = Cross(da, Vector3::right());
    }
    float angle = Mathf::Acos(dot) * Mathf::Rad2Deg;
    Vector3 dir = Quaternion::AngleAxis(angle * t, axis.normalized()) * da;
    return dir * length;
}

}  // namespace orvo
