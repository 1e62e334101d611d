#pragma once
// Debug buttons whose actions were never written: their presses do nothing, and their counts
// are read by nothing. They stay so a tester's layout of debug buttons keeps its places.

#include "engine/core/Component.h"

class FreeSpecialsButton : public engine::Component {
public:
    int numberOfSpecials = 10;
    void buttonWasPressed() {}
};

class AdvanceLevelsButton : public engine::Component {
public:
    int campfiresToAdvance = 2;
    void buttonWasPressed() {}
};

class UnlockAllEquipmentButton : public engine::Component {
public:
    void buttonWasPressed() {}
};
