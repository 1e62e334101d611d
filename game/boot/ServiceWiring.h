#pragma once
// Hooks by which lower layers reach higher ones, connected once at start-up.

void wireGameServices();
