/*
 * Gives callers one shared set of hooks, built on first use.
 */
#include "gameplay/wardrobe/WardrobeHooks.h"

WardrobeHooks& WardrobeHooks::current() {
    static WardrobeHooks hooks;
    return hooks;
}
