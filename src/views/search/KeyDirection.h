#pragma once

#include <Qt>

// Rows and grids are laid out from the right in right-to-left languages: the arrow that points
// toward the next card there is Left. Screens hand their key tables the key as if the page were
// laid out left to right.
inline int logicalKey(int key, bool mirrored) {
  if (!mirrored) return key;
  if (key == Qt::Key_Left) return Qt::Key_Right;
  if (key == Qt::Key_Right) return Qt::Key_Left;
  return key;
}
