#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace orvo {

// An animation controller: float, integer and trigger parameters by name. The renderer reads them
// for simple procedural motion (bob while moving, squash on an attack trigger); tests read them
// back. A parameter is created the first time it is written.
class Animator : public Component {
  public:
    void SetFloat(std::string_view name, float value) { Param(name).f = value; }
    void SetInteger(std::string_view name, int value) { Param(name).i = value; }
    void SetTrigger(std::string_view name) {
        Parameter& p = Param(name);
        p.triggered = true;
        ++p.triggerCount;
        p.lastTriggerFrame = CurrentFrame();
        p.lastTriggerTime = CurrentTime();
    }
    void ResetTrigger(std::string_view name) { Param(name).triggered = false; }

    float GetFloat(std::string_view name) const {
        const Parameter* p = Find(name);
        return p ? p->f : 0.0f;
    }
    int GetInteger(std::string_view name) const {
        const Parameter* p = Find(name);
        return p ? p->i : 0;
    }
    bool IsTriggerSet(std::string_view name) const {
        const Parameter* p = Find(name);
        return p && p->triggered;
    }
    int TriggerCount(std::string_view name) const {
        const Parameter* p = Find(name);
        return p ? p->triggerCount : 0;
    }
    // Frames since the named trigger was last fired, or a large number if it never was
    // (drives the renderer's squash).
    long long FramesSinceTrigger(std::string_view name) const;
    // Seconds of scaled time since the named trigger was last fired, or a large number if it
    // never was. A paused game holds the squash where it is.
    double SecondsSinceTrigger(std::string_view name) const;

  private:
    struct Parameter {
        std::string name;
        float f = 0.0f;
        int i = 0;
        bool triggered = false;
        int triggerCount = 0;
        long long lastTriggerFrame = -1;
        double lastTriggerTime = -1.0e9;
    };
    Parameter& Param(std::string_view name) {
        for (Parameter& p : params_) {
            if (p.name == name) return p;
        }
        params_.push_back({std::string(name)});
        return params_.back();
    }
    const Parameter* Find(std::string_view name) const {
        for (const Parameter& p : params_) {
            if (p.name == name) return &p;
        }
        return nullptr;
    }
    static long long CurrentFrame();
    static double CurrentTime();
    std::vector<Parameter> params_;
};

}  // namespace orvo
