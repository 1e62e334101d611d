#pragma once
// The boot step of the ConfigurationTextSheet on its object: applies the cached configuration,
// then checks the server. It completes when the configuration download has started, or once the
// check has failed and the local text is in place (at once when no server is set; at most about
// five seconds when the server does not answer). It must come before the configuration step.

#include "foundation/boot/BootableComponent.h"

class ConfigurationSheetBooter : public BootableComponent {
public:
    void bootstrap(Completion completion) override;
};
