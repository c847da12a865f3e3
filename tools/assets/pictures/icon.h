#pragma once

#include <QImage>

namespace zolvar::assets {

// The program's icon, `size` pixels square on a transparent ground: three
// cards fanned out over a round patch of the table's green, each showing a
// suit sign.
QImage RenderIcon(int size);

}  // namespace zolvar::assets
