#pragma once
// How eagerly an offer tile wants to be shown when its screen arrives.

enum class SpecialOfferShowType { never = 0, rarely = 1, sometimes = 2, often = 3, always = 4, fallback = 5 };
