#pragma once
// A menu button that opens an address from the configuration: a plain link, or the bug-report
// link filled with the version and A/B group ("<1>"), the operating system ("<2>") and the device
// model ("<3>"). The last two go in Base64, percent-encoded so the query stays one value.

#include "engine/core/Component.h"

#include <string>

class MenuButtonOpenURL : public engine::Component {
public:
    std::string urlConfigKey = "report a bug url";

    void buttonWasPressed();
    void bugReportButtonWasPressed();

    // The bug-report address of the template.
    static std::string bugReportURL(std::string_view addressTemplate);
};
