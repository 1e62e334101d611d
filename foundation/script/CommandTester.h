#pragma once
// A developer component for trying scripts: before its first frame it registers the built-in
// commands and runs the script "bootstrap" of the loaded configuration text in one go. It does not
// load the text itself.

#include "engine/core/Component.h"

class CommandTester : public engine::Component {
public:
    void start() override { bootstrap(); }
    void bootstrap();
};
