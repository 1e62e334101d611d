#pragma once
// A spinner that, with uniformRotation, shows the scene's shared spinner angle instead of its
// own, so a row of identical icons turns in step. Without a shared spinner in the scene it spins
// on its own like SimpleSpinner (and says so once).

#include "engine/core/Handle.h"
#include "fx/motion/SpinnerBase.h"

namespace engine {
class Transform;
}

class SimpleSpinnerUniform : public SpinnerBase {
public:
    bool uniformRotation = true;
    engine::Handle<engine::Transform> myTransform;

    void start() override;
    void update() override;

private:
    bool reportedMissingShared_ = false;
};
