#pragma once
// The ads' and attribution's objects of the main scene, their boot steps appended to the chain.

class BootController;

void addAdServices(BootController& boot);
