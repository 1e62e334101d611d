#pragma once
// The timelines the session driver plays during a fight: entrances, attacks, kills, misses and
// shielded misses, the next enemy, the fade between camps, the enemy's idle and the potions.

struct PlayfieldParts;
class PlaytimeOverseer;

void buildFightTimelines(const PlayfieldParts& parts, PlaytimeOverseer& overseer);
