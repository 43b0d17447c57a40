// Inside the renderer: the walk of the node tree from the eye outwards, which finds the visible
// pieces of walls and the sectors whose things may be seen.
#pragma once

namespace tw {

void R_WalkScene();

}  // namespace tw
