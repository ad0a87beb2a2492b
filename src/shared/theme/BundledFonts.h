#pragma once

// Roboto travels with the program as a resource; this makes it known to the font system and the
// default typeface of the application. Safe to call more than once.
class BundledFonts {
 public:
  static bool load();
};
