#pragma once
// One observer record of the notification bus: its owner and what to call.

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

#include <any>
#include <functional>

class Notification {
public:
    using Action = std::function<void(const std::any& payload)>;
    using SimpleAction = std::function<void()>;

    Notification(const engine::Object* owner, Action action, SimpleAction simpleAction)
        : theObject(owner), theAction(std::move(action)), theSimpleAction(std::move(simpleAction)) {}

    // The payload action first, then the simple one; either may be absent.
    void send(const std::any& notificationObject) const {
        if (theAction) theAction(notificationObject);
        if (theSimpleAction) theSimpleAction();
    }

    // The owner reads as none once it has been destroyed.
    engine::Handle<engine::Object> theObject;
    Action theAction;
    SimpleAction theSimpleAction;
};
