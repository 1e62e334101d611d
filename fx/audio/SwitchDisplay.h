#pragma once
// Shows the "on" or the "off" object of an options switch; the hidden one goes first so the two
// never show together.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

inline void showSwitchState(bool on, const engine::Handle<engine::GameObject>& onObject,
                            const engine::Handle<engine::GameObject>& offObject) {
    engine::GameObject* shown = on ? onObject.get() : offObject.get();
    engine::GameObject* hidden = on ? offObject.get() : onObject.get();
    if (on) {
        if (hidden) hidden->setActive(false);
        if (shown) shown->setActive(true);
    } else {
        if (shown) shown->setActive(true);
        if (hidden) hidden->setActive(false);
    }
}
