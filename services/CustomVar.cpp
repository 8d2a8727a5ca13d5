/*
 * Defines the shared story settings with the values they start from.
 */
#include "services/CustomVar.h"

bool CustomVar::autoPlay = false;
bool CustomVar::playVoice = false;
int CustomVar::numScene = 8;
float CustomVar::dyNextPrev = 0.0f;
