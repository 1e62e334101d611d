#pragma once
// The tutorial steps, each the index of a flag under the player key "TP".

enum class TutorialStep {
    CharacterSelect = 0,
    TargetDummy1 = 1,
    TargetDummy2 = 2,
    TargetDummy3 = 3,
    QuestGuild = 4,
    FirstQuest = 5,
    TheWilds = 6,
    Campfire = 7,
    SpecialStrength = 8,
    SpecialShield = 9,
    SpecialLightning = 10,
    SpecialIce = 11,
    DuplicateEquipment = 12,
};
