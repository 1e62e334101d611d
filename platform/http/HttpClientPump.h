#pragma once
// The hidden component that drives the HTTP client's transfers once a frame.

#include "engine/core/Component.h"

namespace platform {

class HttpClientPump : public engine::Component {
public:
    void update() override;
};

} // namespace platform
