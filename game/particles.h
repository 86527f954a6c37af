#pragma once
#include <cstdint>

void initParticles();
void burstAt(int column, int row);
void particleStep();
int particleCount();
