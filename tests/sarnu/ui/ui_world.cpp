// What the screens ask of the actors, kept to what the tests look at.
#include "sarnu/play/p_mobj.h"
#include "sarnu/play/p_player.h"

namespace tw::sarnu {

void MapObject::Think() {}
void MapObject::VisitReferences(FunctionRef<void(ThinkerRef&)>) {}

void P_ShowMessage(Player& player, std::string_view text, Priority) { player.message = text; }

}  // namespace tw::sarnu
