// The names that the files of sequences are written in.
#pragma once

#include "sarnu/data/actions.h"
#include "sarnu/data/sprites.h"
#include "sarnu/data/states.h"

namespace tw::sarnu::sequences {

using Sequence = StateSequence<State, Sprite, Action>;
using enum Action;

}  // namespace tw::sarnu::sequences
