#pragma once

#include "platform/core/Value.h"

#include <string>
#include <utility>

namespace platform {

class DisplayObject;

/// Something that happened to a display object. It lives for one dispatch.
class Event {
public:
    /// Sent to an object and everything in it when it becomes part of a stage, and just before it stops being one.
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    /// An EnterFrameEvent, sent once per update to everything on a stage.
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr const char* COMPLETE = "complete";

    explicit Event(std::string type, bool bubbles = false, Value data = {})
        : type_(std::move(type)), data_(std::move(data)), bubbles_(bubbles) {}
    virtual ~Event() = default;

    [[nodiscard]] const std::string& type() const { return type_; }
    [[nodiscard]] bool bubbles() const { return bubbles_; }
    [[nodiscard]] const Value& data() const { return data_; }
    /// The object it was dispatched on.
    [[nodiscard]] DisplayObject* target() const { return target_; }
    /// The object whose listeners are being called.
    [[nodiscard]] DisplayObject* currentTarget() const { return currentTarget_; }

    /// The present object's other listeners still hear it; its parents do not.
    void stopPropagation() { stopped_ = true; }
    /// No further listener hears it.
    void stopImmediatePropagation() { stopped_ = stoppedImmediately_ = true; }

private:
    friend class DisplayObject;

    std::string type_;
    Value data_;
    DisplayObject* target_ = nullptr;
    DisplayObject* currentTarget_ = nullptr;
    bool bubbles_;
    bool stopped_ = false;
    bool stoppedImmediately_ = false;
};

class EnterFrameEvent final : public Event {
public:
    explicit EnterFrameEvent(double passedTime) : Event(ENTER_FRAME), passedTime_(passedTime) {}

    /// Seconds since the last one.
    [[nodiscard]] double passedTime() const { return passedTime_; }

private:
    double passedTime_;
};

} // namespace platform
