#include "Scripts/Bot/BotFighter.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/navigation/NavMesh.h"
#include "platform/render/Camera.h"

namespace orvo {

namespace {

constexpr float kBlocked = -1.0e6f;
// Below this much danger, and with nothing to pick up, standing still is as good as moving.
constexpr float kCalm = 0.02f;
// A point counts as floor when the surface lies within this much of it, sideways.
constexpr float kSurfaceSlack = 0.3f;
// Moving less than this in kProgressFrames while pushing the stick means something is in the way.
constexpr float kMinProgress = 0.4f;
constexpr int kProgressFrames = 45;
constexpr int kBlockedFrames = 90;
// The boss is gone after while it stands beyond this share of the aim range.
constexpr float kBossReach = 0.7f;

float Flat(Vector3 a, Vector3 b) {
    float dx = a.x - b.x;
    float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// The nearest of `points` within `range` of `from`, or none.
const Vector3* Nearest(const std::vector<Vector3>& points, Vector3 from, float range) {
    const Vector3* best = nullptr;
    float bestDistance = range * range;
    for (const Vector3& p : points) {
        float d = Flat(p, from);
        if (d < bestDistance) {
            bestDistance = d;
            best = &p;
        }
    }
    return best;
}

Vector3 FlatDirection(Vector3 from, Vector3 to) {
    Vector3 d{to.x - from.x, 0.0f, to.z - from.z};
    float length = d.magnitude();
    return length > 1e-4f ? d / length : Vector3::zero();
}

}  // namespace

BotFighter::BotFighter(const BotSettings& settings, uint32_t seed)
    : settings_(settings), rng_(seed), walkable_(&BotFighter::OnSurface) {}

Vector3 BotFighter::Direction(int index, int steps) {
    float angle = static_cast<float>(index) * (360.0f / static_cast<float>(steps)) * Mathf::Deg2Rad;
    return {Mathf::Sin(angle), 0.0f, Mathf::Cos(angle)};
}

bool BotFighter::OnSurface(Vector3 point) {
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(point, hit, 1.0f, NavMesh::AllAreas)) return false;
    return Flat(hit.position, point) <= kSurfaceSlack * kSurfaceSlack;
}

Vector2 BotFighter::StickFor(Vector3 d) {
    // The game turns the stick by the camera's yaw; the inverse turn gives the stick.
    Camera* cam = Camera::main();
    float yaw = cam ? cam->transform().eulerAngles().y : 0.0f;
    Vector3 local = Quaternion::Euler(0.0f, -yaw, 0.0f) * d;
    return {local.x, local.z};
}

float BotFighter::Danger(const BotSituation& s, Vector3 at) const {
    float range = settings_.dangerRadius * settings_.dangerRadius;
    float danger = 0.0f;
    for (const BotSituation::Threat& t : s.threats) {
        if (Flat(t.position, s.player) > range) continue;
        danger += t.weight / Mathf::Max(Flat(t.position, at), 0.25f);
    }
    return danger;
}

int BotFighter::ChooseHeading(const BotSituation& s, const Walkable& walkable, int previous) const {
    const Vector3* pickup = nullptr;
    if (s.health < settings_.hurtBelow)
        pickup = Nearest(s.hearts, s.player, settings_.pickupRadius);
    if (!pickup) pickup = Nearest(s.experience, s.player, settings_.pickupRadius);
    Vector3 toPickup = pickup ? FlatDirection(s.player, *pickup) : Vector3::zero();

    // A boss out of reach of the attack is gone after: killing it ends the loop.
    Vector3 toBoss = Vector3::zero();
    float reach = settings_.aimRange * kBossReach;
    for (const BotSituation::Threat& t : s.threats) {
        if (t.boss && Flat(t.position, s.player) > reach * reach)
            toBoss = FlatDirection(s.player, t.position);
    }
    float here = Danger(s, s.player);
    if (here < kCalm && !pickup && toBoss.sqrMagnitude() == 0.0f) return -1;

    int best = -1;
    float bestScore = kBlocked;
    Vector3 held = previous >= 0 ? Direction(previous, kHeadings) : Vector3::zero();
    for (int k = 0; k < kHeadings; ++k) {
        Vector3 h = Direction(k, kHeadings);
        Vector3 near = s.player + h * (settings_.lookAhead * 0.5f);
        Vector3 far = s.player + h * settings_.lookAhead;
        if (!walkable(near) || !walkable(far)) continue;
        float danger = Danger(s, far);
        float score = -danger;
        if (pickup) score += settings_.pickupPull * Vector3::Dot(h, toPickup) / (1.0f + danger);
        score += settings_.bossPull * Vector3::Dot(h, toBoss) / (1.0f + danger);
        score += settings_.keepHeading * Vector3::Dot(h, held);
        if (k == blockedHeading_ && blockedFrames_ > 0) score -= 10.0f;
        if (score > bestScore) {
            bestScore = score;
            best = k;
        }
    }
    return best;
}

Vector3 BotFighter::ChooseAim(const BotSituation& s) const {
    const BotSituation::Threat* target = nullptr;
    float bestDistance = settings_.aimRange * settings_.aimRange;
    for (const BotSituation::Threat& t : s.threats) {
        float d = Flat(t.position, s.player);
        if (d < bestDistance) {
            bestDistance = d;
            target = &t;
        }
    }
    for (const BotSituation::Threat& t : s.threats) {
        if (t.boss && Flat(t.position, s.player) < settings_.aimRange * settings_.aimRange)
            target = &t;
    }
    if (!target) return Vector3::zero();
    Vector3 d = FlatDirection(s.player, target->position);
    // Held in steps, as a thumb would, so that the stick does not jitter with every move.
    float angle = Mathf::Atan2(d.x, d.z) * Mathf::Rad2Deg;
    int step = static_cast<int>(std::lround(angle / (360.0f / kAimSteps)));
    return Direction((step + kAimSteps) % kAimSteps, kAimSteps);
}

void BotFighter::TrackProgress(const BotSituation& s) {
    if (blockedFrames_ > 0) --blockedFrames_;
    if (heading_ < 0) {
        progressFrames_ = 0;
        progressFrom_ = s.player;
        return;
    }
    if (++progressFrames_ < kProgressFrames) return;
    if (Flat(s.player, progressFrom_) < kMinProgress * kMinProgress) {
        blockedHeading_ = heading_;
        blockedFrames_ = kBlockedFrames;
        // A nudge to either side gets round most corners.
        heading_ = (heading_ + (rng_() % 2 ? 4 : kHeadings - 4)) % kHeadings;
    }
    progressFrames_ = 0;
    progressFrom_ = s.player;
}

void BotFighter::Think(const BotSituation& s) {
    heading_ = ChooseHeading(s, walkable_, heading_);
    aim_ = ChooseAim(s);
}

void BotFighter::Fight(InputSystem& input, const BotSituation& s) {
    TrackProgress(s);
    if (frame_++ % settings_.thinkEveryFrames == 0) Think(s);
    Vector3 move = heading_ >= 0 ? Direction(heading_, kHeadings) : Vector3::zero();
    input.Move().SetValue(StickFor(move));
    input.Aim().SetValue(StickFor(aim_.sqrMagnitude() > 0.0f ? aim_ : move));
    input.Attack().SetHeld(true);
}

void BotFighter::Rest(InputSystem& input) {
    input.Move().SetValue({});
    input.Aim().SetValue({});
    input.Attack().SetHeld(false);
    heading_ = -1;
    frame_ = 0;
}

}  // namespace orvo
