// The defenders' card in the plain game and the seven.

#include "brains/goodbrain.h"

namespace zolvar {

void TGoodBrain::PlayAsDefender() {}

}  // namespace zolvar
