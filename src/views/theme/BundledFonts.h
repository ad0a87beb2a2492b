#pragma once

// Roboto and Noto Sans Arabic travel with the program as resources; this makes them known to the font
// system, Roboto the default typeface of the application and Noto Sans Arabic the face that draws
// what Roboto has no letters for (Arabic), in the same weights. Safe to call more than once.
class BundledFonts {
 public:
  static bool load();
  // The face that draws Arabic text set in the theme's family.
  static const char* const kArabicFamily;
};
