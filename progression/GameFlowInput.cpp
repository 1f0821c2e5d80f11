/*
 * Counts the calls to Limit and Play; the counts are never reset.
 */
#include "progression/GameFlowInput.h"

namespace {
int limits = 0;
int plays = 0;
} // namespace

namespace GameFlowInput {
void Limit() { ++limits; }
void Play() { ++plays; }
int LimitCount() { return limits; }
int PlayCount() { return plays; }
} // namespace GameFlowInput
