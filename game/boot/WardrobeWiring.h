#pragma once
// The wardrobe and the prize machine report their purchases to analytics above them.

void wireWardrobeServices();
