#pragma once
// One popup note: shown on the notifier panel as an icon, a title and a body.

#include <memory>
#include <string>

namespace engine {
class Picture;
}

struct PopupNote {
    std::shared_ptr<engine::Picture> icon;
    std::string title;
    std::string body;
};
