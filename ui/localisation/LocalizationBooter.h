#pragma once
// The boot step of the texts: chooses and loads the language over two frames while the boot goes
// on, and applies the "languagePatch" script once every step has run (the configuration text is
// loaded by then). It asks for bootstrapDidComplete itself.

#include "engine/core/Routine.h"
#include "foundation/boot/BootableComponent.h"

class LocalizationController;

class LocalizationBooter : public BootableComponent {
public:
    void bootstrap(Completion complete) override;
    void bootstrapDidComplete(Completion completion) override;

    Completion bootComplete;

private:
    LocalizationController* findController();
    // Chooses the language (the system's, or a random supported one), then sets it and starts
    // the precache a frame apart.
    engine::Routine slowProcess(bool randomLanguage);
};
