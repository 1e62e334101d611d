#pragma once
// Scene component that picks the log level when its object is created.

#include "engine/core/Component.h"
#include "foundation/log/TDebug.h"

class SetTDebug : public engine::Component {
public:
    TDebug::LogLevel editorLogLevel = TDebug::LogLevel::All; // read by nothing outside the editor
    TDebug::LogLevel buildTimeLogLevel = TDebug::LogLevel::None;

    void awake() override { TDebug::SetLogLevel(buildTimeLogLevel); }
};
