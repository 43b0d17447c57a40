// The names that the files of sequences are written in.
#pragma once

#include "morvant/data/actions.h"
#include "morvant/data/sprites.h"
#include "morvant/data/states.h"

namespace tw::morvant::sequences {

using Sequence = StateSequence<State, Sprite, Action>;
using enum Action;

}  // namespace tw::morvant::sequences
