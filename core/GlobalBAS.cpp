/*
 * Defines the one shared data block, filled from its members' default initialisers.
 */
#include "GlobalBAS.h"

GlobalBAS G;
