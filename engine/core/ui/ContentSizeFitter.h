#pragma once
// Sizes its own rectangle to what its layout sources ask for (a list's content to its rows).

#include "engine/core/Component.h"
#include "engine/core/ui/LayoutElementSource.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component, public LayoutController {
public:
    ContentSizeFitter() { joinRegistry(ListId::LayoutController); }
    LayoutController* asLayoutController() override { return this; }
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void setLayout(int axis) override;
    bool controlsSelf() const override { return true; }
};

} // namespace engine
