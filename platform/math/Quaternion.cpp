/*
 * Builds, blends and applies rotations stored as quaternions, and converts them to and from Euler
 * angles in degrees. AngleAxis is the base for Euler, while LookRotation builds three
 * perpendicular axes and lets FromBasis turn them into a quaternion. Degenerate input such as a
 * zero axis or zero length yields the identity instead of a division by zero.
 */
#include "platform/math/Quaternion.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace orvo {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity();
    // A quaternion stores half the angle: 90 degrees about up gives (0, 0.7071, 0, 0.7071).
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = Mathf::Sin(half);
    return {n.x * s, n.y * s, n.z * s, Mathf::Cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    Quaternion qx = AngleAxis(xDeg, Vector3::right());
    Quaternion qy = AngleAxis(yDeg, Vector3::up());
    Quaternion qz = AngleAxis(zDeg, Vector3::forward());
    // The rightmost factor acts first, so a vector is turned about z, then x, then y. eulerAngles
    // relies on this order.
    return qy * qx * qz;
}

namespace {

Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 fwd) {
    // Columns of the rotation matrix are right, up, forward.
    float m00 = right.x, m01 = up.x, m02 = fwd.x;
    float m10 = right.y, m11 = up.y, m12 = fwd.y;
    float m20 = right.z, m21 = up.z, m22 = fwd.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes the root for a component that is clearly not zero, so s, four times that
    // component, is safe to divide by. Half a turn about x has trace -1 and m00 = 1, which gives s
    // = 4 and x = 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

}  // namespace

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(up, f);
    // A zero up vector ends here too. The helper axis is forward unless f lies close to it, so the
    // cross product cannot vanish.
    if (r.sqrMagnitude() < 1e-12f) {
        // Looking along the up direction: any right-hand side perpendicular to f will do.
        r = Vector3::Cross(std::fabs(f.z) < 0.9f ? Vector3::forward() : Vector3::right(), f);
    }
    r = r.normalized();
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float cosTheta = Dot(a, b);
    // q and -q are the same rotation, so flipping b changes only the path taken.
    if (cosTheta < 0.0f) {
        // Take the shorter way round.
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    float wa, wb;
    // For nearly equal rotations, less than about 3.6 degrees apart, sinTheta gets close to zero,
    // so plain linear weights are used. The final normalization restores unit length.
    if (cosTheta > 0.9995f) {
        wa = 1.0f - t;
        wb = t;
    } else {
        float theta = Mathf::Acos(cosTheta);
        float sinTheta = Mathf::Sin(theta);
        wa = Mathf::Sin((1.0f - t) * theta) / sinTheta;
        wb = Mathf::Sin(t * theta) / sinTheta;
    }
    Quaternion r{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z,
                 wa * a.w + wb * b.w};
    return r.normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as equal, which keeps the result within 0 to 180 degrees.
    // Rounding can push the dot product just above 1, where Acos would return NaN.
    float d = std::fabs(Dot(a.normalized(), b.normalized()));
    if (d > 1.0f) d = 1.0f;
    return 2.0f * Mathf::Acos(d) * Mathf::Rad2Deg;
}

// Holds only for a unit quaternion; the length is not corrected here.
Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = v + 2w (q x v) + 2 q x (q x v)
    Vector3 q{x, y, z};
    Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    float m01 = 2.0f * (q.x * q.y - q.w * q.z);
    float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    (void)m01;
    // For the y * x * z order of Euler, m12 is minus the sine of the x angle. The clamp keeps
    // rounding from leaving the range of Asin.
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex = Mathf::Asin(sx);
    float ey, ez;
    // The other branch starts about a quarter of a degree from vertical. There Euler(90, 30, 10)
    // comes back as roughly (90, 20, 0), the same rotation in other angles.
    if (std::fabs(sx) < 0.99999f) {
        ey = Mathf::Atan2(m02, m22);
        ez = Mathf::Atan2(m10, m11);
    } else {
        // Looking straight up or down: roll and yaw share one axis; keep it all in yaw.
        ey = Mathf::Atan2(-m20, m00);
        ez = 0.0f;
    }
    // Results lie in [0, 360), so an angle of -30 reads back as 330.
    return {Mathf::Repeat360(ex * Mathf::Rad2Deg), Mathf::Repeat360(ey * Mathf::Rad2Deg),
            Mathf::Repeat360(ez * Mathf::Rad2Deg)};
}

}  // namespace orvo
