#pragma once
// The fight scene's scale: the camera sees 34 world units from top to bottom of a 960 pixel
// screen, and pictures are drawn at the size their files give at 540 x 960.

inline constexpr float kWorldPixelsPerUnit = 960.0f / 34.0f;
