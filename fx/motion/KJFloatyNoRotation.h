#pragma once
// The float of KJFloaty without the sway angle. Cheap enough to keep running on weak devices.

#include "fx/motion/FloatyBase.h"

class KJFloatyNoRotation : public FloatyBase {
public:
    // Off: the object goes to its parent's origin.
    void activateSecondaryMovement(bool isActive);

    void start() override;
    void update() override;
};
