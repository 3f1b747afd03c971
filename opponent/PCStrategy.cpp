/*
 * Picks the computer's card strategy from the game's level alone.
 */
#include "opponent/PCStrategy.h"

#include "core/GameState.h"
#include "core/MatchMe.h"

PCStrategy PC_Strategy_For(const GameState& g) {
    return g.Level == kMatchMeLevel ? PCStrategy::Careful : PCStrategy::KnownSetOrRandom;
}
