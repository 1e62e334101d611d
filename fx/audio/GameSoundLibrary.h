#pragma once
// The game's sound library: which keys play which of the shipped clips (data/sounds/), with
// their curves, mixer groups and loop flags. game/ calls this before the sound boot step.

class SoundController;
struct SoundLibraryTemplate;

// The library of the shipped game; clips are loaded through the audio service's loader
// ("sounds/<file>"), and a clip that fails to load leaves its event silent.
SoundLibraryTemplate makeGameSoundLibrary();

// Sets the controller's library template to makeGameSoundLibrary().
void buildSoundLibrary(SoundController& controller);
